// Feeds the toolkit-free picture readers arbitrary bytes and checks what they
// promise: every record they hand out lies inside the data, in order, no
// shorter than its own fields; a DIB header they accept describes pixels the
// data holds and no more than a picture may; the object table gives the
// lowest free slot, as a plain search over a small table would. No Qt is
// linked, so this runs many times faster than the target that paints.

#include "core/pictures/ByteReader.h"
#include "core/pictures/Dib.h"
#include "core/pictures/Limits.h"
#include "core/pictures/MetafileHeader.h"
#include "core/pictures/Records.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using namespace core::pictures;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void walk(MetafileFormat format, std::string_view data, std::size_t first)
{
    RecordIterator records(format, data, first);
    std::size_t next = first;
    std::size_t count = 0;
    const std::size_t least = format == MetafileFormat::Wmf ? 6 : 8;
    for (Record r; records.next(r);) {
        check(r.offset == next);
        check(r.bytes.size() >= least && r.offset + r.bytes.size() <= data.size());
        check(r.bytes.bytes().data() == data.data() + r.offset);
        check(format == MetafileFormat::Wmf || r.bytes.size() % 4 == 0);
        next = r.offset + r.bytes.size();
        check(++count <= MaxRecords);
    }
}

void dib(std::string_view data)
{
    const std::optional<DibHeader> h = readDibHeader(data);
    if (!h)
        return;
    check(h->width > 0 && h->height > 0);
    check(std::int64_t{h->width} * h->height <= MaxPicturePixels);
    check(h->pixelOffset <= data.size());
    if (h->compression == 0 || h->compression == 3 || h->compression == 6) {
        const std::uint64_t stride = (std::uint64_t(h->width) * h->bitsPerPixel + 31) / 32 * 4;
        check(stride * std::uint64_t(h->height) <= data.size() - h->pixelOffset);
    }
    check(bmpFileHeader(*h, data.size()).size() == 14);
}

// Acquire and release as the bytes say, on a table small enough to check by
// searching it.
void slots(std::string_view data)
{
    const ByteReader r(data);
    const std::uint32_t count = r.u8(0) % 64;
    ObjectSlots table(count);
    std::vector<bool> used(count, false);
    for (std::size_t i = 1; i < data.size(); ++i) {
        const std::uint8_t op = r.u8(i);
        if (op & 0x80) {
            const std::uint32_t slot = op & 0x7F;
            table.release(slot);
            if (slot < count)
                used[slot] = false;
            continue;
        }
        std::uint32_t slot = 0;
        std::uint32_t lowest = 0;
        while (lowest < count && used[lowest])
            ++lowest;
        const bool got = table.acquire(slot);
        check(got == (lowest < count));
        if (got) {
            check(slot == lowest);
            used[slot] = true;
        }
    }
}

void bounds(std::string_view data)
{
    const ByteReader r(data);
    const OutputBounds b(r.i16(0), r.i16(2));
    const double font = b.fontPixels(r.f32(4));
    const double pen = b.penWidth(r.f32(8));
    check(font >= 1 && font <= b.diagonal());
    check(pen >= 0 && pen <= b.diagonal());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
    case 0: {
        if (const std::optional<WmfHeader> h = readWmfHeader(bytes)) {
            check(h->firstRecord <= bytes.size() && h->objects <= MaxObjects);
            walk(MetafileFormat::Wmf, bytes, h->firstRecord);
            wmfWindowFrame(bytes, h->firstRecord);
        }
        const std::string emf = embeddedEmf(bytes);
        check(emf.size() <= bytes.size());
        if (const std::optional<EmfHeader> h = readEmfHeader(emf))
            walk(MetafileFormat::Emf, emf, h->firstRecord);
        break;
    }
    case 1:
        if (const std::optional<EmfHeader> h = readEmfHeader(bytes)) {
            check(h->firstRecord <= bytes.size());
            check(h->objects >= 1 && h->objects <= MaxObjects);
            if (const std::optional<Box> frame = h->deviceFrame())
                check(std::isfinite(frame->width()) && std::isfinite(frame->height()));
            walk(MetafileFormat::Emf, bytes, h->firstRecord);
        }
        break;
    case 2:
        dib(bytes);
        break;
    case 3:
        slots(bytes);
        break;
    default:
        bounds(bytes);
        break;
    }
    for (const MetafileFormat f : {MetafileFormat::Wmf, MetafileFormat::Emf})
        if (const std::optional<PixelSize> s = metafilePixels(f, bytes))
            check(s->width >= 0 && s->height >= 0);
    return 0;
}
