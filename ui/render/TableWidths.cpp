#include "ui/render/TableWidths.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

std::vector<double> fitColumns(const std::vector<double>& widths,
                               const std::vector<double>& minimums, double room)
{
    std::vector<double> out = widths;
    const std::size_t n = out.size();
    const double total = std::accumulate(out.begin(), out.end(), 0.0);
    if (room > 0 && total > room && total > 0)
        for (double& w : out)
            w *= room / total;
    const double scaled = std::accumulate(out.begin(), out.end(), 0.0);

    auto floorOf = [&](std::size_t i) { return i < minimums.size() ? minimums[i] : 0.0; };
    double floors = 0;
    double lacking = 0;
    for (std::size_t i = 0; i < n; ++i) {
        floors += floorOf(i);
        lacking += std::max(0.0, floorOf(i) - out[i]);
    }
    if (lacking <= 0)
        return out;
    // The width the table takes: its own, or as much more as its words need
    // where the room has it.
    const double target = floors <= scaled                     ? scaled
                          : room <= 0 || floors <= room + 1e-9 ? floors
                                                               : 0;
    if (target <= 0)
        return out;
    // What the columns above their floors give up, each by the same share of
    // what it could spare.
    double spare = 0;
    for (std::size_t i = 0; i < n; ++i)
        spare += std::max(0.0, out[i] - floorOf(i));
    const double given = lacking - (target - scaled);
    const double share = spare > 0 ? std::clamp(given / spare, 0.0, 1.0) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (out[i] < floorOf(i))
            out[i] = floorOf(i);
        else
            out[i] -= (out[i] - floorOf(i)) * share;
    }
    return out;
}
