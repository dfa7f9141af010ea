#pragma once

#include <cstring>
#include <fstream>
#include <string>

// The process's memory as Linux counts it, for the benchmarks' peaks.
namespace bench {

// A line of /proc/self/status in kB, such as VmRSS or VmHWM; -1 when the
// line is missing.
inline long statusKb(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::stol(line.substr(n + 1));
    return -1;
}

// Forgets the peak so far, so that VmHWM from here on is the peak of what
// follows.
inline void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace bench
