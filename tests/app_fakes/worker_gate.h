#pragma once
// Holds a worker thread at one point (a simulated headset's command, say)
// until the test lets it go, in real time, so the test can look at the pages
// while the worker waits there.
//
//   vl::test::WorkerGate gate;
//   unit->onCommand = [&](const auto& q) { if (q.command == 0x06 && !gate.reached()) gate.hold(); };
//   ... start the worker ... wait until gate.reached() ... look ... gate.open();
#include <condition_variable>
#include <mutex>

namespace vl::test {

class WorkerGate {
public:
    // On the worker's thread: marks the point reached and waits for open().
    void hold() {
        std::unique_lock l(m_);
        reached_ = true;
        cv_.notify_all();
        cv_.wait(l, [this] { return open_; });
    }
    bool reached() {
        std::lock_guard l(m_);
        return reached_;
    }
    void open() {
        std::lock_guard l(m_);
        open_ = true;
        cv_.notify_all();
    }
    // Shut and not reached again, for the next run.
    void rearm() {
        std::lock_guard l(m_);
        reached_ = open_ = false;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool reached_ = false, open_ = false;
};

}  // namespace vl::test
