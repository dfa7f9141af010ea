#pragma once

#include "core/rtf/Document.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace core::rtf {

// Keeps each distinct value once in a list of the document's (its character
// or paragraph formats) and answers with its index there. Formats change back
// and forth between a few: the last one found answers most questions without
// hashing.
template <typename T, typename Hash>
class Interner
{
public:
    explicit Interner(std::vector<T>& values) : m_values(values) {}

    std::uint32_t intern(const T& value)
    {
        if (m_last < m_values.size() && m_values[m_last] == value)
            return m_last;
        const auto [it, added] =
            m_index.try_emplace(value, static_cast<std::uint32_t>(m_values.size()));
        if (added)
            m_values.push_back(value);
        m_last = it->second;
        return it->second;
    }

private:
    std::vector<T>& m_values;
    std::uint32_t m_last = 0;
    std::unordered_map<T, std::uint32_t, Hash> m_index;
};

struct CharFormatHash
{
    std::size_t operator()(const CharFormat& c) const
    {
        std::size_t h = 0;
        for (const int v :
             {c.font, c.fontSize, c.color, c.highlight, c.background, c.shading, c.shadingColor,
              c.link, c.picture, c.spacing, c.baselineShift, c.kerning,
              int(c.bold) | int(c.italic) << 1 | int(c.strike) << 2 | int(c.caps) << 3 |
                  int(c.smallCaps) << 4,
              int(c.underline), int(c.vertical)})
            h = h * 1000003u ^ static_cast<std::size_t>(v);
        return h;
    }
};

struct ParaFormatHash
{
    std::size_t operator()(const ParaFormat& p) const
    {
        std::size_t h = 0;
        for (const int v :
             {int(p.alignment), p.leftIndent, p.rightIndent, p.firstIndent, p.spaceBefore,
              p.spaceAfter, p.lineSpacing, p.outlineLevel, p.list, p.listLevel, p.nesting,
              p.background, int(p.inTable) | int(p.lineMultiple) << 1,
              static_cast<int>(p.tabs.size())})
            h = h * 1000003u ^ static_cast<std::size_t>(v);
        return h;
    }
};

using CharFormatInterner = Interner<CharFormat, CharFormatHash>;
using ParaFormatInterner = Interner<ParaFormat, ParaFormatHash>;

} // namespace core::rtf
