#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

// Wall and thread CPU time of timed steps, and their median, shared by the benchmarks.
namespace BenchClock {

using Clock = std::chrono::steady_clock;

inline double microsecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// CPU time of this thread, to tell the work done from the waiting on a busy machine.
inline double threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace BenchClock
