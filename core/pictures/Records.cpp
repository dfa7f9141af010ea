/*
 * Walks a metafile one record at a time: next reads the length and type at the current offset,
 * checks them against the bytes left, hands out the record and steps past it.
 */
#include "core/pictures/Records.h"

#include "core/pictures/Limits.h"

namespace core::pictures {

RecordIterator::RecordIterator(MetafileFormat format, std::string_view data, std::size_t first)
    : m_format(format), m_data(data), m_at(first)
{
}

bool RecordIterator::next(Record& record)
{
    if (m_done)
        return false;
    const ByteReader r(m_data);
    const bool wmf = m_format == MetafileFormat::Wmf;
    // The smallest record: a WMF's length and function (6 bytes), an EMF's
    // type and length (8 bytes).
    const std::size_t least = wmf ? 6 : 8;
    // The first test keeps the subtraction from wrapping when m_at lies past the data.
    if (m_at >= m_data.size() || m_data.size() - m_at < least) {
        m_done = true;
        m_broken = m_at < m_data.size();
        return false;
    }
    // Doubled in 64 bits, as 0xFFFFFFFF words would wrap to 0xFFFFFFFE bytes in 32.
    const std::uint64_t length = wmf ? std::uint64_t{r.u32(m_at)} * 2 : r.u32(m_at + 4);
    const std::uint32_t type = wmf ? r.u16(m_at + 4) : r.u32(m_at);
    const bool end = wmf ? type == static_cast<std::uint32_t>(WmfRecord::Eof)
                         : type == static_cast<std::uint32_t>(EmfRecord::Eof);
    // Tested before the length, so an end record stops the walk whatever length it gives.
    if (end) {
        m_done = true;
        return false;
    }
    if (length < least || length > m_data.size() - m_at || (!wmf && length % 4 != 0) ||
        m_count >= MaxRecords) {
        m_done = true;
        m_broken = true;
        return false;
    }
    record.type = type;
    record.offset = m_at;
    record.bytes = ByteReader(m_data.substr(m_at, static_cast<std::size_t>(length)));
    m_at += static_cast<std::size_t>(length);
    ++m_count;
    return true;
}

} // namespace core::pictures
