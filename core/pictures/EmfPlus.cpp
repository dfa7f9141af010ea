/*
 * Turns the EMF+ bytes kept in EMF comment records into plain structs. isEmfPlusComment comes
 * first, since EmfPlusIterator skips the key without testing it; the iterator then hands out one
 * record's data at a time, and the readPlus functions decode values from such data at an offset.
 * Paths are built on the point reader and pens on the brush reader. A path, brush or pen that does
 * not fit its bytes gives none, while lists of points or rectangles and strings are cut to what is
 * there.
 */
#include "core/pictures/EmfPlus.h"

#include "core/pictures/MetafileHeader.h"

#include <algorithm>

namespace core::pictures {
namespace {

constexpr std::uint32_t EmfPlusKey = 0x2B464D45; // "EMF+"
// An EMR_COMMENT: type, length, the data's length, then the data, which for
// EMF+ begins with its key.
constexpr std::size_t CommentData = 12;
constexpr std::size_t PlusHead = 12; // type, flags, length, the data's length

// Path point flags: types run-length encoded, points 16-bit, points relative.
constexpr std::uint32_t PathRle = 0x1000;
constexpr std::uint32_t PathCompressed = 0x4000;
constexpr std::uint32_t PathRelative = 0x0800;

constexpr std::uint32_t BrushSolid = 0;
constexpr std::uint32_t BrushHatch = 1;
constexpr std::uint32_t BrushPathGradient = 3;
constexpr std::uint32_t BrushLinearGradient = 4;

// One coordinate of a relative point: 7 bits signed in one byte, or 15 bits
// signed in two when the first byte's high bit is set.
bool readRelative(const ByteReader& r, std::size_t& at, float& value)
{
    // The offset moves only once a whole coordinate has been read, so a failed call leaves it
    // where it was.
    if (at >= r.size())
        return false;
    const std::uint8_t first = r.u8(at);
    if (!(first & 0x80)) {
        // Shifting left drops the flag bit and puts bit 6 in the sign's place; the shift back
        // spreads the sign. So 0x3F gives 63, 0x40 gives -64 and 0x7F gives -1.
        value = static_cast<float>(static_cast<std::int8_t>(first << 1) >> 1);
        at += 1;
        return true;
    }
    if (at + 1 >= r.size())
        return false;
    const int raw = ((first & 0x7F) << 8) | r.u8(at + 1);
    // Bit 14 is the sign here: the bytes FF FE make raw 0x7FFE, which becomes -2.
    value = static_cast<float>(raw & 0x4000 ? raw - 0x8000 : raw);
    at += 2;
    return true;
}

} // namespace

bool isEmfPlusComment(const Record& record)
{
    return record.is(EmfRecord::Comment) && record.bytes.u32(CommentData) == EmfPlusKey;
}

bool hasEmfPlusHeader(std::string_view emf)
{
    const std::optional<EmfHeader> header = readEmfHeader(emf);
    if (!header)
        return false;
    // GDI+ writes its header in the first comment, right after the EMF's.
    RecordIterator records(MetafileFormat::Emf, emf, header->firstRecord);
    Record first;
    if (!records.next(first) || !isEmfPlusComment(first))
        return false;
    // The comment has to open with the Header record; a Header further along in it does not count.
    EmfPlusIterator plus(first);
    EmfPlusRecordView r;
    return plus.next(r) && r.is(EmfPlusRecord::Header);
}

EmfPlusIterator::EmfPlusIterator(const Record& comment)
{
    // The comment's data, as long as it says and no longer than the record.
    const std::size_t length = comment.bytes.u32(8);
    // Taking the 12 bytes off the record's size needs a record at least that long, which the key
    // test in isEmfPlusComment stands for. The four bytes of the key are dropped below, so offset
    // 0 is the first EMF+ record.
    const std::string_view data =
        comment.bytes.span(CommentData, std::min(length, comment.bytes.size() - CommentData));
    m_bytes = ByteReader(data.size() >= 4 ? data.substr(4) : std::string_view());
}

bool EmfPlusIterator::next(EmfPlusRecordView& record)
{
    if (m_at + PlusHead > m_bytes.size())
        return false;
    const std::uint32_t size = m_bytes.u32(m_at + 4);
    const std::uint32_t dataSize = m_bytes.u32(m_at + 8);
    // The test for a size below 12 comes first, so that size - PlusHead cannot wrap, and it also
    // means each step moves forward. A record of size 28 may hold at most 16 bytes of data. After
    // a bad record the position goes to the end, so later calls return false as well.
    if (size < PlusHead || size > m_bytes.size() - m_at || dataSize > size - PlusHead) {
        m_at = m_bytes.size();
        return false;
    }
    record.type = m_bytes.u16(m_at);
    record.flags = m_bytes.u16(m_at + 2);
    record.data = ByteReader(m_bytes.span(m_at + PlusHead, dataSize));
    // Steps by the record's full size, not by its data size, so padding after the data is passed
    // over.
    m_at += size;
    return true;
}

std::vector<PlusPoint> readPlusPoints(const ByteReader& r, std::size_t at, std::uint32_t count,
                                      bool compressed, bool relative, std::size_t* end)
{
    std::vector<PlusPoint> points;
    // Never more points than the bytes could hold at one byte a coordinate.
    const std::size_t fit = at < r.size() ? (r.size() - at) / 2 : 0;
    // The reserve is bounded because the count comes from the file: a count of a million with 8
    // bytes left reserves room for 4 points.
    points.reserve(std::min<std::size_t>(count, fit));
    PlusPoint last;
    for (std::uint32_t i = 0; i < count; ++i) {
        PlusPoint p;
        // Relative wins when both flags are set. The first offset is taken from (0, 0), so it is
        // the point itself; offsets (10, 5) and (-2, 1) give the points (10, 5) and (8, 6).
        if (relative) {
            float dx = 0;
            float dy = 0;
            if (!readRelative(r, at, dx) || !readRelative(r, at, dy))
                break;
            p = {last.x + dx, last.y + dy};
        } else if (compressed) {
            if (at + 4 > r.size())
                break;
            p = {float(r.i16(at)), float(r.i16(at + 2))};
            at += 4;
        } else {
            if (at + 8 > r.size())
                break;
            p = {r.f32(at), r.f32(at + 4)};
            at += 8;
        }
        points.push_back(p);
        last = p;
    }
    // When the bytes ran out this is where reading stopped, possibly between an x and its y, so
    // callers compare the number of points with the count before they use it.
    if (end)
        *end = at;
    return points;
}

std::vector<PlusRect> readPlusRects(const ByteReader& r, std::size_t at, std::uint32_t count,
                                    bool compressed)
{
    // Four 16-bit integers or four floats. A last rectangle that is only partly there is left out:
    // 40 bytes of floats give two rectangles.
    const std::size_t each = compressed ? 8 : 16;
    const std::size_t fit = at < r.size() ? (r.size() - at) / each : 0;
    std::vector<PlusRect> rects;
    rects.reserve(std::min<std::size_t>(count, fit));
    for (std::size_t i = 0; i < std::min<std::size_t>(count, fit); ++i, at += each) {
        if (compressed)
            rects.push_back({float(r.i16(at)), float(r.i16(at + 2)), float(r.i16(at + 4)),
                             float(r.i16(at + 6))});
        else
            rects.push_back({r.f32(at), r.f32(at + 4), r.f32(at + 8), r.f32(at + 12)});
    }
    return rects;
}

std::optional<PlusPath> readPlusPath(const ByteReader& r, std::size_t at)
{
    if (at + 12 > r.size())
        return std::nullopt;
    // The count and flags sit at 4 and 8, the points start at 12, and the types follow directly
    // where the points end.
    const std::uint32_t count = r.u32(at + 4);
    const std::uint32_t flags = r.u32(at + 8);
    PlusPath path;
    std::size_t typesAt = 0;
    path.points =
        readPlusPoints(r, at + 12, count, flags & PathCompressed, flags & PathRelative, &typesAt);
    // With points missing, typesAt would not be where the types begin, so the path is refused
    // rather than cut.
    if (path.points.size() != count)
        return std::nullopt;
    path.types.reserve(path.points.size());
    if (flags & PathRle) {
        // Runs: a count (its low six bits) and the type it repeats.
        for (std::size_t i = typesAt; i + 1 < r.size() && path.types.size() < count; i += 2) {
            const std::size_t run = r.u8(i) & 0x3F;
            // The bytes 03 01 add three line points. A run longer than the points still without a
            // type is cut at the count, and a run of 0 adds nothing but still uses up its two
            // bytes.
            for (std::size_t k = 0; k < run && path.types.size() < count; ++k)
                path.types.push_back(r.u8(i + 1));
        }
    } else {
        for (std::size_t i = 0; i < count && typesAt + i < r.size(); ++i)
            path.types.push_back(r.u8(typesAt + i));
    }
    if (path.types.size() != count)
        return std::nullopt;
    return path;
}

std::optional<PlusBrush> readPlusBrush(const ByteReader& r, std::size_t at, std::size_t* end)
{
    if (at + 12 > r.size())
        return std::nullopt;
    PlusBrush b;
    b.type = r.u32(at + 4);
    // Offsets in the cases below count from here, just after the brush's type.
    const std::size_t d = at + 8;
    std::size_t past = d;
    switch (b.type) {
    case BrushSolid:
        b.color = r.u32(d);
        past = d + 4;
        break;
    case BrushHatch:
        b.hatch = r.u32(d);
        b.color = r.u32(d + 4);
        b.otherColor = r.u32(d + 8);
        past = d + 12;
        break;
    case BrushPathGradient:
        // Flags, wrap mode, then the centre's colour: it stands for the rest.
        b.color = b.otherColor = r.u32(d + 8);
        past = d + 12;
        break;
    case BrushLinearGradient:
        // The rectangle begins 8 bytes in and the two colours follow it. The brush takes 40 bytes,
        // 8 more than the fields kept here, and must have them all to be accepted.
        b.rect = {r.f32(d + 8), r.f32(d + 12), r.f32(d + 16), r.f32(d + 20)};
        b.color = r.u32(d + 24);
        b.otherColor = r.u32(d + 28);
        past = d + 40;
        break;
    default:
        // Textures: their image is not kept, a grey stands in.
        b.color = b.otherColor = 0xFFC0C0C0;
        break;
    }
    // Each case sets its own length, so the check waits until the type is known; a brush that
    // would end past the data is dropped with what was read into it.
    if (past > r.size())
        return std::nullopt;
    if (end)
        *end = past;
    return b;
}

std::optional<PlusPen> readPlusPen(const ByteReader& r, std::size_t at)
{
    if (at + 20 > r.size())
        return std::nullopt;
    PlusPen pen;
    const std::uint32_t flags = r.u32(at + 8);
    pen.unit = r.u32(at + 12);
    pen.width = r.f32(at + 16);
    std::size_t p = at + 20;
    // The optional fields, in the order of their flags: fixed sizes, then
    // counted arrays and sized caps.
    static constexpr std::uint32_t Fixed[] = {24, 4, 4, 4, 4, 4, 4, 4};
    // Every field that is present must be stepped over, even when unused, or the brush behind them
    // is read from the wrong place. With flags 0x21, bit 0 skips 24 bytes, the line style is read
    // at offset 44 and the brush starts at 48.
    for (int bit = 0; bit < 8; ++bit) {
        if (!(flags & (1u << bit)))
            continue;
        if (bit == 5)
            pen.lineStyle = r.i32(p);
        p += Fixed[bit];
    }
    // A count, then that many 4-byte values: two dashes take 4 + 8 = 12 bytes. The count is
    // widened before it is multiplied, so a 64-bit size_t keeps the product whole.
    if (flags & 0x0100) // dash lengths
        p += 4 + std::size_t{r.u32(p)} * 4;
    if (flags & 0x0200) // alignment
        p += 4;
    if (flags & 0x0400) // compound line
        p += 4 + std::size_t{r.u32(p)} * 4;
    // Caps give their length in bytes, not in elements, so it is not multiplied.
    if (flags & 0x0800) // custom start cap
        p += 4 + std::size_t{r.u32(p)};
    if (flags & 0x1000) // custom end cap
        p += 4 + std::size_t{r.u32(p)};
    // A count or cap length that carries p past the data ends here: without its brush the pen is
    // refused.
    const std::optional<PlusBrush> brush = p < r.size() ? readPlusBrush(r, p) : std::nullopt;
    if (!brush)
        return std::nullopt;
    pen.brush = *brush;
    return pen;
}

std::u16string readUtf16(const ByteReader& r, std::size_t at, std::size_t length)
{
    std::u16string s;
    // Cut before the reserve, so a huge length costs nothing. With 11 bytes left at most 5 units
    // are read and the odd byte is ignored.
    length = std::min(length, at < r.size() ? (r.size() - at) / 2 : 0);
    s.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        s.push_back(static_cast<char16_t>(r.u16(at + i * 2)));
    return s;
}

std::optional<PlusFont> readPlusFont(const ByteReader& r, std::size_t at)
{
    if (at + 24 > r.size())
        return std::nullopt;
    PlusFont f;
    f.emSize = r.f32(at + 4);
    f.unit = r.u32(at + 8);
    f.style = r.i32(at + 12);
    // The length at 20 counts UTF-16 units. A name that runs past the data is shortened, and the
    // font is still returned.
    f.family = readUtf16(r, at + 24, r.u32(at + 20));
    return f;
}

std::optional<PlusStringFormat> readPlusStringFormat(const ByteReader& r, std::size_t at)
{
    if (at + 20 > r.size())
        return std::nullopt;
    return PlusStringFormat{r.u32(at + 4), r.u32(at + 12), r.u32(at + 16)};
}

} // namespace core::pictures
