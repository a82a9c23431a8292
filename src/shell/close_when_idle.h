#pragma once
#include <QObject>
#include <QTimer>

#include <functional>

// The window's close button while a long operation runs: the window stays
// open and the close is carried out by itself once the operation is over, so
// that the manager never ends in the middle of a firmware write, a save or a
// recognition. `busy` tells whether an operation runs; `close` closes the
// window. Main thread only.
class CloseWhenIdle : public QObject {
    Q_OBJECT
public:
    CloseWhenIdle(std::function<bool()> busy, std::function<void()> close, QObject* parent = nullptr);

    // Asked by the window before it closes: true when it may close now;
    // otherwise the close is kept pending and false is returned.
    bool mayCloseNow();
    bool pending() const { return pending_; }

    // How often a pending close looks whether the operation has ended.
    static constexpr int kPollMs = 250;

private:
    void poll();

    std::function<bool()> busy_;
    std::function<void()> close_;
    QTimer timer_;
    bool pending_ = false;
};
