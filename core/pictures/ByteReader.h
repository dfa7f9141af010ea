#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace core::pictures {

// Little-endian values read from a span of a picture's bytes. A read that
// passes the end gives 0, so a short record reads as zeros and never outside
// its bytes.
class ByteReader
{
public:
    ByteReader() = default;
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    std::string_view bytes() const { return m_bytes; }
    std::size_t size() const { return m_bytes.size(); }

    std::uint8_t u8(std::size_t at) const
    {
        return at < m_bytes.size() ? static_cast<std::uint8_t>(m_bytes[at]) : 0;
    }
    std::uint16_t u16(std::size_t at) const
    {
        if (!fits(at, 2))
            return 0;
        return static_cast<std::uint16_t>(u8(at) | u8(at + 1) << 8);
    }
    std::int16_t i16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) const
    {
        if (!fits(at, 4))
            return 0;
        return std::uint32_t{u8(at)} | std::uint32_t{u8(at + 1)} << 8 |
               std::uint32_t{u8(at + 2)} << 16 | std::uint32_t{u8(at + 3)} << 24;
    }
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
    // An IEEE single; infinities and NaNs read as 0, so no transform built
    // from them poisons the drawing.
    float f32(std::size_t at) const
    {
        const std::uint32_t bits = u32(at);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return std::isfinite(v) ? v : 0.0f;
    }
    // [at, at + length) where it lies inside the bytes, else empty.
    std::string_view span(std::size_t at, std::size_t length) const
    {
        if (!fits(at, length))
            return {};
        return m_bytes.substr(at, length);
    }
    // From `at` to the end, or empty.
    std::string_view rest(std::size_t at) const
    {
        return at < m_bytes.size() ? m_bytes.substr(at) : std::string_view();
    }

private:
    bool fits(std::size_t at, std::size_t length) const
    {
        return at <= m_bytes.size() && length <= m_bytes.size() - at;
    }

    std::string_view m_bytes;
};

} // namespace core::pictures
