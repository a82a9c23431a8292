/*
 * Holds back a close request while an operation runs and repeats it from a timer afterwards.
 */
#include "shell/close_when_idle.h"

CloseWhenIdle::CloseWhenIdle(std::function<bool()> busy, std::function<void()> close, QObject* parent)
    : QObject(parent), busy_(std::move(busy)), close_(std::move(close)) {
    timer_.setInterval(kPollMs);
    connect(&timer_, &QTimer::timeout, this, &CloseWhenIdle::poll);
}

bool CloseWhenIdle::mayCloseNow() {
    if (!busy_()) {
        pending_ = false;
        timer_.stop();
        return true;
    }
    pending_ = true;
    timer_.start();
    return false;
}

void CloseWhenIdle::poll() {
    if (busy_()) return;
    // The wait ends before close_() runs, because closing the window calls mayCloseNow() again.
    timer_.stop();
    pending_ = false;
    close_();
}
