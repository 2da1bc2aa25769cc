#pragma once

// The processor time this thread has spent since start(), page faults
// included, without the time it waited for a processor: on a busy machine
// it tells the cost of a piece of work apart from the wait around it.
class ThreadCpuTimer {
public:
    ThreadCpuTimer() { start(); }
    void start();
    double elapsedMs() const;

private:
    double m_startMs = 0;
};
