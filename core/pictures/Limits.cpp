/*
 * Holds font sizes and pen widths to what the output can show, and hands out object table slots,
 * lowest free one first. Slots come from the heap of released ones before a fresh one is taken,
 * which works because every released slot lies below m_fresh.
 */
#include "core/pictures/Limits.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace core::pictures {

OutputBounds::OutputBounds(int width, int height)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)),
      m_diagonal(std::hypot(double(m_width), double(m_height)))
{
}

double OutputBounds::fontPixels(double pixels) const
{
    if (!std::isfinite(pixels))
        return 1;
    return std::clamp(std::abs(pixels), 1.0, m_diagonal);
}

double OutputBounds::penWidth(double pixels) const
{
    if (!std::isfinite(pixels))
        return 0;
    return std::min(std::abs(pixels), m_diagonal);
}

bool OutputBounds::exceeds(double boxWidth, double boxHeight) const
{
    // Written as negated comparisons so that a NaN extent counts as too large.
    return !(boxWidth <= right() - left()) || !(boxHeight <= bottom() - top());
}

ObjectSlots::ObjectSlots(std::uint32_t count) : m_used(std::min(count, MaxObjects), false)
{
}

bool ObjectSlots::acquire(std::uint32_t& slot)
{
    if (!m_freed.empty()) {
        // Moves the smallest slot to the back; the same std::greater must be used in release, or
        // the heap order breaks.
        std::pop_heap(m_freed.begin(), m_freed.end(), std::greater<>());
        slot = m_freed.back();
        m_freed.pop_back();
    } else if (m_fresh < m_used.size()) {
        slot = m_fresh++;
    } else {
        return false;
    }
    m_used[slot] = true;
    return true;
}

void ObjectSlots::release(std::uint32_t slot)
{
    // Releasing a free slot again must do nothing, or the heap would hold it twice and give it to
    // two objects.
    if (!inUse(slot))
        return;
    m_used[slot] = false;
    m_freed.push_back(slot);
    std::push_heap(m_freed.begin(), m_freed.end(), std::greater<>());
}

} // namespace core::pictures
