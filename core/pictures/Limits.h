#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The bounds a picture's numbers are held to before anything is drawn or
// allocated for them. A guide is untrusted input: none of these may be left
// to what a picture's header or records claim.
namespace core::pictures {

// One picture holds at most this many pixels once decoded: 16 million, four
// times a 2560 x 1600 screenshot, 64 MB as 32-bit pixels. A header that claims
// more is refused before a pixel is decoded.
inline constexpr std::int64_t MaxPicturePixels = 16'000'000;

// The bitmaps a metafile's records hold decode to at most this many pixels in
// all, each at most MaxPicturePixels: a picture of many large bitmaps costs
// its time and memory once, not once a record.
inline constexpr std::int64_t MaxMetafileBitmapPixels = 4 * MaxPicturePixels;

// A bitmap side is at most this long: 2^24 pixels, so that every row's byte
// count and every product of two sides stays well inside 64 bits.
inline constexpr std::int64_t MaxBitmapSide = std::int64_t{1} << 24;

// Object tables hold at most this many slots: a WMF header counts them in 16
// bits, and an EMF a word processor writes needs a few dozen.
inline constexpr std::uint32_t MaxObjects = 65536;

// Saved device states nest at most this deep; deeper saves are not kept.
// Writers save and restore in pairs, a few levels deep.
inline constexpr std::size_t MaxSavedStates = 1024;

// A metafile is played for at most this many records. The largest drawings
// word processors write hold tens of thousands; past this a picture only
// costs time (a 64 MB metafile of the smallest records holds 11 million).
inline constexpr std::size_t MaxRecords = 1'000'000;

// Text is stretched at most this much wider than high, or narrower: glyphs
// are rendered one image each, which a wild stretch makes gigabytes wide.
inline constexpr double MaxTextStretch = 8;

// What a picture drawn at `width` x `height` device pixels can show, and so
// the most that any size handed to the painter needs to be. A font taller
// than the picture's diagonal shows no whole glyph; a pen wider than it
// covers the picture; a shape reaching further off the picture than its
// diagonal shows nothing more than one clipped there. Sizes come in device
// pixels and go out bounded.
class OutputBounds
{
public:
    OutputBounds(int width, int height);

    double diagonal() const { return m_diagonal; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // A font's pixel size: at least 1, at most the diagonal.
    double fontPixels(double pixels) const;
    // A pen's width: at most the diagonal; 0 stays a one-pixel pen.
    double penWidth(double pixels) const;
    // The box drawing is kept to: the picture, grown on each side by its
    // diagonal, so that thick pens and joins just off the picture still
    // show where they reach into it.
    double left() const { return -m_diagonal; }
    double top() const { return -m_diagonal; }
    double right() const { return m_width + m_diagonal; }
    double bottom() const { return m_height + m_diagonal; }
    // Whether a device box of that extent is more than the drawing box holds
    // in either direction (shapes that large are stroked without dashes).
    bool exceeds(double boxWidth, double boxHeight) const;

private:
    int m_width;
    int m_height;
    double m_diagonal;
};

// The slots of a WMF object table, where records name no slot: a new object takes the lowest free
// slot, as GDI gives it; finding it costs a heap operation, not a walk over the table, so a
// metafile that creates objects by the tens of thousands plays in time proportional to its records.
class ObjectSlots
{
public:
    explicit ObjectSlots(std::uint32_t count = 0);

    std::uint32_t count() const { return static_cast<std::uint32_t>(m_used.size()); }
    // The lowest free slot, now taken; none when every slot is in use.
    bool acquire(std::uint32_t& slot);
    void release(std::uint32_t slot);
    bool inUse(std::uint32_t slot) const { return slot < m_used.size() && m_used[slot]; }

private:
    std::vector<bool> m_used;
    // Freed slots below m_fresh, as a min-heap; slots from m_fresh up were
    // never taken.
    std::vector<std::uint32_t> m_freed;
    std::uint32_t m_fresh = 0;
};

} // namespace core::pictures
