#pragma once
// Waiting in a page test: the main loop runs (the pages' real one-second
// timers, work a worker thread queued to the main thread) until a condition
// holds. A test waits for what it needs, never for a length of time; the bound
// only decides how soon a run that never gets there fails, and it is generous
// because a loaded machine (a sanitizer build beside other builds, ctest -j8)
// stretches a one-second tick and a worker's run many times over.
//
//   ASSERT_TRUE(vl::test::waitUntil([&] { return !page->timerActive(); }));
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>

namespace vl::test {

inline constexpr int kWaitBoundMs = 60'000;

// Runs the main loop until `done()` holds or `boundMs` of real time passed;
// returns `done()`.
template <class Done>
bool waitUntil(Done&& done, int boundMs = kWaitBoundMs) {
    const QDeadlineTimer deadline(boundMs);
    while (!done()) {
        if (deadline.hasExpired()) return done();
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);  // lets a worker thread on a busy machine get on
    }
    return true;
}

}  // namespace vl::test
