#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/message_box_ledger.h"

class QObject;
class QString;
class VIDADedozurezEreraraMessageBox;

// The window's one message box: any thread opens and closes it, and the
// window work runs on the main thread (`mainThread`'s) in the order asked
// for; the user's OK or Cancel ends the box on screen and is handed, with
// that box's purpose, to `answered`.
class MessageBoxKeeper {
public:
    using Answered = std::function<void(int purpose, bool ok)>;
    MessageBoxKeeper(QObject& mainThread, VIDADedozurezEreraraMessageBox& box, Answered answered);

    uint64_t openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(const std::string& message,
                                                                                      bool warning,
                                                                                      const std::string& cancelCaption,
                                                                                      const std::string& okCaption,
                                                                                      int size, int purpose);
    int closeMessageBox();
    int messageBoxStatus() const { return ledger_.status(); }
    vl::MessageBoxAnswer messageBoxAnswer(uint64_t ticket) const { return ledger_.answer(ticket); }
    void messageBoxOK();
    void messageBoxCancel();

private:
    void showMessageBoxNow(uint64_t ticket, const QString& message, bool warning, const QString& cancel,
                           const QString& ok, int size);
    void hideMessageBoxNow(uint64_t ticket);
    void answerShownBox(vl::MessageBoxAnswer how);

    QObject& mainThread_;
    VIDADedozurezEreraraMessageBox& box_;
    Answered answered_;
    vl::MessageBoxLedger ledger_;
    bool firstSheetShown_ = false;
    uint64_t shownSheetTicket_ = 0;
    int shownSheetPurpose_ = 0;
};
