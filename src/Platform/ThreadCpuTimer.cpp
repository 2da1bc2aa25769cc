#include "Platform/ThreadCpuTimer.h"

#include <ctime>

namespace {

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

}

void ThreadCpuTimer::start()
{
    m_startMs = threadCpuMs();
}

double ThreadCpuTimer::elapsedMs() const
{
    return threadCpuMs() - m_startMs;
}
