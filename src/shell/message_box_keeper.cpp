#include "shell/message_box_keeper.h"

#include <QMetaObject>
#include <QObject>

#include "page_base/qt_text.h"
#include "shell/message_box.h"

using vl::qtText;

MessageBoxKeeper::MessageBoxKeeper(QObject& mainThread, VIDADedozurezEreraraMessageBox& box, Answered answered)
    : mainThread_(mainThread), box_(box), answered_(std::move(answered)) {}

uint64_t MessageBoxKeeper::openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
    const std::string& message, bool warning, const std::string& cancelCaption, const std::string& okCaption, int size,
    int purpose) {
    const uint64_t ticket = ledger_.open(purpose);
    // Always queued, also from the main thread, so opens and closes from any
    // thread reach the window in the order they were asked for.
    QMetaObject::invokeMethod(
        &mainThread_,
        [this, ticket, m = qtText(message), warning, c = qtText(cancelCaption), o = qtText(okCaption), size] {
            showMessageBoxNow(ticket, m, warning, c, o, size);
        },
        Qt::QueuedConnection);
    return ticket;
}

void MessageBoxKeeper::showMessageBoxNow(uint64_t ticket, const QString& message, bool warning, const QString& cancel,
                                         const QString& ok, int size) {
    if (ledger_.openTicket() != ticket) return;  // closed or replaced before it was shown
    vl::MessageBoxSize sz = vl::messageBoxSizeFor(size, !firstSheetShown_);
    firstSheetShown_ = true;
    box_.configure(message, warning, cancel, ok, sz.width, sz.height);
    shownSheetTicket_ = ticket;
    shownSheetPurpose_ = ledger_.status();
    box_.show();
    box_.raise();
    box_.activateWindow();
}

void MessageBoxKeeper::hideMessageBoxNow(uint64_t ticket) {
    if (ticket != shownSheetTicket_) return;
    shownSheetTicket_ = 0;
    shownSheetPurpose_ = 0;
    box_.hide();
}

int MessageBoxKeeper::closeMessageBox() {
    auto [purpose, ticket] = ledger_.close(vl::MessageBoxAnswer::Closed);
    if (ticket != 0)
        QMetaObject::invokeMethod(
            &mainThread_, [this, t = ticket] { hideMessageBoxNow(t); }, Qt::QueuedConnection);
    return purpose;
}

void MessageBoxKeeper::messageBoxOK() { answerShownBox(vl::MessageBoxAnswer::OK); }

void MessageBoxKeeper::messageBoxCancel() { answerShownBox(vl::MessageBoxAnswer::Cancel); }

// The answer belongs to the box on screen. A box asked for meanwhile (its
// show still queued) is not touched and waits for an answer of its own; the
// shown box, when a newer one already replaced it, keeps the Closed its
// waiting worker saw, but its purpose's action still runs.
void MessageBoxKeeper::answerShownBox(vl::MessageBoxAnswer how) {
    const uint64_t ticket = shownSheetTicket_;
    const int purpose = shownSheetPurpose_;
    if (ticket == 0) return;
    hideMessageBoxNow(ticket);
    ledger_.closeIf(ticket, how);
    answered_(purpose, how == vl::MessageBoxAnswer::OK);
}
