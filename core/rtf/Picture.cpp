/*
 * Turns the words and data of one picture group into a Picture, and works out how large that
 * picture is shown. The builder gathers state between begin and finish: words go through a sorted
 * table to a field, while hex and binary data append to one byte string. Parameters are stored as
 * they come, without range checks; the size functions cope with zero, negative and huge values
 * when they read them. Those functions keep no state and share one order of work: pick a base
 * length for each side, take off the crops, then scale and clamp.
 */
#include "core/rtf/Picture.h"

#include <algorithm>
#include <array>
#include <utility>

namespace core::rtf {
namespace {

// What a word means to the builder, kept apart from PictureKind because most words set a number
// and several may share a meaning, as "macpict" and "pmmetafile" do.
enum class PictureWord : std::uint8_t
{
    Png,
    Jpeg,
    Dib,
    Bitmap,
    Metafile,
    Emf,
    OtherKind, // \macpict, \pmmetafileN: formats nobody here draws
    Width,
    Height,
    GoalWidth,
    GoalHeight,
    ScaleX,
    ScaleY,
    CropLeft,
    CropRight,
    CropTop,
    CropBottom,
    WidthBytes,
    BitsPerPixel,
    Planes
};

struct PictureWordInfo
{
    std::string_view name;
    PictureWord word;
};

// Sorted by name (checked below), searched by halving.
constexpr std::array PictureWords = std::to_array<PictureWordInfo>({
    {"dibitmap", PictureWord::Dib},         {"emfblip", PictureWord::Emf},
    {"jpegblip", PictureWord::Jpeg},        {"macpict", PictureWord::OtherKind},
    {"piccropb", PictureWord::CropBottom},  {"piccropl", PictureWord::CropLeft},
    {"piccropr", PictureWord::CropRight},   {"piccropt", PictureWord::CropTop},
    {"pich", PictureWord::Height},          {"pichgoal", PictureWord::GoalHeight},
    {"picscalex", PictureWord::ScaleX},     {"picscaley", PictureWord::ScaleY},
    {"picw", PictureWord::Width},           {"picwgoal", PictureWord::GoalWidth},
    {"pmmetafile", PictureWord::OtherKind}, {"pngblip", PictureWord::Png},
    {"wbitmap", PictureWord::Bitmap},       {"wbmbitspixel", PictureWord::BitsPerPixel},
    {"wbmplanes", PictureWord::Planes},     {"wbmwidthbytes", PictureWord::WidthBytes},
    {"wmetafile", PictureWord::Metafile},
});

// The halving search would silently miss words in an unsorted table, so a misplaced entry stops
// the build instead. Equal names would pass this check, but the search would find just the first
// of them.
static_assert(std::is_sorted(PictureWords.begin(), PictureWords.end(),
                             [](const PictureWordInfo& a, const PictureWordInfo& b) {
                                 return a.name < b.name;
                             }),
              "the picture-word table must stay sorted by name");

// Finds the exact, case-sensitive name, or gives null. The result points into the constant table,
// so it stays valid and nobody frees it.
const PictureWordInfo* lookupPictureWord(std::string_view name)
{
    const auto it =
        std::lower_bound(PictureWords.begin(), PictureWords.end(), name,
                         [](const PictureWordInfo& w, std::string_view n) { return w.name < n; });
    // lower_bound gives the first name not less than the one sought, which may be a different
    // word: "picwg" lands on "picwgoal" and must be refused. The end test comes first because the
    // end cannot be dereferenced.
    if (it == PictureWords.end() || it->name != name)
        return nullptr;
    return &*it;
}

// Picture data is mostly hex digits, megabytes of them: one table look-up a
// byte. -1 marks a byte that is no digit.
constexpr std::array<std::int16_t, 256> HexDigits = [] {
    std::array<std::int16_t, 256> t{};
    // Without this fill, bytes that are no digits would keep the value 0 and be read as the digit
    // 0.
    t.fill(-1);
    for (int i = 0; i < 10; ++i)
        t[static_cast<std::size_t>('0' + i)] = static_cast<std::int16_t>(i);
    for (int i = 0; i < 6; ++i) {
        t[static_cast<std::size_t>('a' + i)] = static_cast<std::int16_t>(10 + i);
        t[static_cast<std::size_t>('A' + i)] = static_cast<std::int16_t>(10 + i);
    }
    return t;
}();

// The picture's own size in twips. Bitmaps give it in pixels, taken at 96 per
// inch; everything else in hundredths of a millimetre, truncated toward zero.
std::int64_t ownTwips(const Picture& p, std::int32_t size)
{
    // No usable size: 0 travels on through shownSide as "unknown".
    if (size <= 0)
        return 0;
    if (p.kind == PictureKind::Dib || p.kind == PictureKind::Bitmap)
        return std::int64_t{size} * TwipsPerPixel;
    // Widened before multiplying, since a large size times the twips would overflow 32 bits. 2540
    // hundredths of a millimetre, one inch, give 1440 twips.
    return std::int64_t{size} * TwipsPerInch / HimetricPerInch;
}

// Crops come off before the scale, so they are measured on the unscaled side. A base of 3000 with
// crops of 200 and -100 leaves 2900, and a scale of 50 makes that 1450.
std::int32_t shownSide(std::int64_t base, std::int32_t cropA, std::int32_t cropB,
                       std::int32_t scale)
{
    if (base <= 0)
        return 0;
    // A scale of 0 or below means nothing; Word writes 100 for "as is".
    const std::int64_t percent = scale > 0 ? scale : 100;
    // Past the largest side at the smallest scale the result is the same,
    // and the product stays inside 64 bits.
    const std::int64_t cropped =
        std::min<std::int64_t>(base - cropA - cropB, std::int64_t{MaxPictureTwips} * 100);
    // Crops that take away the whole side give 0, the same answer as an unknown size.
    if (cropped <= 0)
        return 0;
    const std::int64_t scaled = cropped * percent / 100;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(scaled, 0, MaxPictureTwips));
}

} // namespace

// Each side picks its base separately, so a goal width can go with a height taken from the
// picture's own size.
PictureSize shownSize(const Picture& p)
{
    const std::int64_t width = p.goalWidth > 0 ? p.goalWidth : ownTwips(p, p.width);
    const std::int64_t height = p.goalHeight > 0 ? p.goalHeight : ownTwips(p, p.height);
    return {shownSide(width, p.cropLeft, p.cropRight, p.scaleX),
            shownSide(height, p.cropTop, p.cropBottom, p.scaleY)};
}

namespace {

// The shares of one side's total that its two negative crops add, from the
// side's own length: the total is the length less both crops (a negative one
// adds), the picture's part the length less the positive ones.
std::pair<double, double> padShares(std::int64_t base, std::int32_t cropA, std::int32_t cropB)
{
    // The scale is left out because it would multiply both the padding and the total, and so
    // cancel in the share. A base of 1000 with crops of -250 and 0 has a total of 1250, and the
    // first share is 0.2.
    const std::int64_t total = base - cropA - cropB;
    const std::int64_t picture = base - std::max(cropA, 0) - std::max(cropB, 0);
    // The total alone is not enough to test: a base of 1000 with crops of 1200 and -500 has a
    // total of 300, though nothing of the picture is left.
    if (base <= 0 || total <= 0 || picture <= 0)
        return {0, 0};
    // Negated in 64 bits, because the lowest 32-bit value has no positive counterpart in 32.
    return {double(std::max(-std::int64_t{cropA}, std::int64_t{0})) / double(total),
            double(std::max(-std::int64_t{cropB}, std::int64_t{0})) / double(total)};
}

} // namespace

// The base lengths must be chosen just as in shownSize, or the shares would refer to a different
// total than the size shown.
PicturePadding paddingOf(const Picture& p)
{
    const std::int64_t width = p.goalWidth > 0 ? p.goalWidth : ownTwips(p, p.width);
    const std::int64_t height = p.goalHeight > 0 ? p.goalHeight : ownTwips(p, p.height);
    const auto [left, right] = padShares(width, p.cropLeft, p.cropRight);
    const auto [top, bottom] = padShares(height, p.cropTop, p.cropBottom);
    return {left, top, right, bottom};
}

std::string describePicture(const Picture& p)
{
    // Indexed by the value of PictureKind, so the names must follow that enum's order, and a new
    // kind needs a name here.
    static constexpr std::array<std::string_view, 7> KindNames = {"unknown", "png", "jpeg", "dib",
                                                                  "wbitmap", "wmf", "emf"};
    std::string out(KindNames[static_cast<std::size_t>(p.kind)]);
    // Leaves out a value equal to its default. A bitmap of 100 by 50 pixels without data reads
    // "dib w100 h50 shown1500x750 bytes0".
    const auto field = [&out](const char* name, std::int32_t value, std::int32_t unset) {
        if (value != unset)
            (out += ' ') += name + std::to_string(value);
    };
    field("mm", p.mapping, 0);
    field("w", p.width, 0);
    field("h", p.height, 0);
    field("goalw", p.goalWidth, 0);
    field("goalh", p.goalHeight, 0);
    field("scalex", p.scaleX, 100);
    field("scaley", p.scaleY, 100);
    field("cropl", p.cropLeft, 0);
    field("cropr", p.cropRight, 0);
    field("cropt", p.cropTop, 0);
    field("cropb", p.cropBottom, 0);
    const PictureSize shown = shownSize(p);
    out += " shown" + std::to_string(shown.width) + 'x' + std::to_string(shown.height);
    out += " bytes" + std::to_string(p.data.size());
    field("fallback", p.fallback, -1);
    return out;
}

void PictureBuilder::begin()
{
    m_picture = Picture{};
    m_nibble = -1;
}

// A repeated word overwrites the earlier value, and the last kind word wins, even one that sets
// the kind back to Unknown.
void PictureBuilder::addWord(std::string_view name, std::int32_t parameter, bool hasParameter)
{
    const PictureWordInfo* info = lookupPictureWord(name);
    if (!info)
        return;
    Picture& p = m_picture;
    // A bare word counts as 0, which for a scale later means 100 percent in shownSide.
    const std::int32_t v = hasParameter ? parameter : 0;
    switch (info->word) {
    case PictureWord::Png:
        p.kind = PictureKind::Png;
        break;
    case PictureWord::Jpeg:
        p.kind = PictureKind::Jpeg;
        break;
    case PictureWord::Dib:
        p.kind = PictureKind::Dib;
        break;
    case PictureWord::Bitmap:
        p.kind = PictureKind::Bitmap;
        break;
    case PictureWord::Metafile:
        p.kind = PictureKind::Metafile;
        p.mapping = v;
        break;
    case PictureWord::Emf:
        p.kind = PictureKind::Emf;
        break;
    case PictureWord::OtherKind:
        p.kind = PictureKind::Unknown;
        break;
    case PictureWord::Width:
        p.width = v;
        break;
    case PictureWord::Height:
        p.height = v;
        break;
    case PictureWord::GoalWidth:
        p.goalWidth = v;
        break;
    case PictureWord::GoalHeight:
        p.goalHeight = v;
        break;
    case PictureWord::ScaleX:
        p.scaleX = v;
        break;
    case PictureWord::ScaleY:
        p.scaleY = v;
        break;
    case PictureWord::CropLeft:
        p.cropLeft = v;
        break;
    case PictureWord::CropRight:
        p.cropRight = v;
        break;
    case PictureWord::CropTop:
        p.cropTop = v;
        break;
    case PictureWord::CropBottom:
        p.cropBottom = v;
        break;
    case PictureWord::WidthBytes:
        p.bitmapWidthBytes = v;
        break;
    case PictureWord::BitsPerPixel:
        p.bitmapBitsPerPixel = v;
        break;
    case PictureWord::Planes:
        p.bitmapPlanes = v;
        break;
    }
}

void PictureBuilder::addHex(std::string_view text)
{
    for (const char c : text) {
        // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
        const int v = HexDigits[static_cast<unsigned char>(c)];
        if (v < 0)
            continue;
        // The first digit of a pair waits in m_nibble, also across calls, so a byte may be split
        // between two pieces of text: "4" and then "d" give 0x4d.
        if (m_nibble < 0) {
            m_nibble = v;
        } else {
            m_picture.data.push_back(static_cast<char>((m_nibble << 4) | v));
            m_nibble = -1;
        }
    }
}

void PictureBuilder::addBinary(std::string_view bytes)
{
    m_picture.data.append(bytes);
}

Picture PictureBuilder::finish()
{
    m_nibble = -1;
    Picture done = std::move(m_picture);
    // A moved-from Picture holds unspecified data, so the defaults are put back and nothing leaks
    // into the next picture.
    m_picture = Picture{};
    return done;
}

} // namespace core::rtf
