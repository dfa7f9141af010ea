#pragma once

#include <array>
#include <cstdint>

namespace core {

namespace detail {

// A table rather than comparisons: the RTF reader asks for two digits of
// every escaped byte, and a lookup has no branch to mispredict.
constexpr std::array<std::int8_t, 256> makeHexDigitTable()
{
    std::array<std::int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    for (int c = '0'; c <= '9'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c - 'A' + 10);
    return table;
}

inline constexpr std::array<std::int8_t, 256> HexDigitTable = makeHexDigitTable();

// The same digits already shifted into the high half of a byte, -1 for any
// other byte, so that two digits make a byte with one OR.
constexpr std::array<std::int16_t, 256> makeHexHighTable()
{
    std::array<std::int16_t, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        const std::int8_t d = HexDigitTable[c];
        table[c] = static_cast<std::int16_t>(d < 0 ? -1 : d * 16);
    }
    return table;
}

inline constexpr std::array<std::int16_t, 256> HexHighTable = makeHexHighTable();

} // namespace detail

// The value of one hexadecimal digit, either case; -1 for any other byte.
constexpr int hexDigitValue(char c)
{
    return detail::HexDigitTable[static_cast<unsigned char>(c)];
}

// The byte that two hexadecimal digits spell, high digit first; negative when
// either is no digit. A -1 from either table sets every bit of the result.
constexpr int hexByteValue(char high, char low)
{
    return detail::HexHighTable[static_cast<unsigned char>(high)] |
           detail::HexDigitTable[static_cast<unsigned char>(low)];
}

} // namespace core
