// The frame's exchanges: every report a procedure sends to a headset goes
// through one of these, and those that change its flash are write steps.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "update/engine/procedure_unit_language.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

// The commands of each report shape that erase, write, verify or start the
// loader of a block. The last chunk's own command (0x0E) goes only through
// the chunk sends; in an exchange it is the download-mode entry.
constexpr uint8_t kFlashCommands[] = {hid::cmd::kErase, hid::cmd::kWriteChunk, hid::cmd::kVerify,
                                      hid::cmd::kStartLoader};
constexpr uint8_t kFlashCommands62[] = {hid::cmd62::kErase, hid::cmd62::kWriteChunk, hid::cmd62::kVerifyBlock,
                                        hid::cmd62::kStartLoader};
constexpr uint8_t kFlashCommands65[] = {hid::cmd65::kErase, hid::cmd65::kWriteChunk, hid::cmd65::kVerify,
                                        hid::cmd65::kStartLoader};

template <std::size_t N>
bool isFlashCommand(const uint8_t (&commands)[N], uint8_t command) {
    return std::find(std::begin(commands), std::end(commands), command) != std::end(commands);
}

// A write step, named with its command, is let through in the writing phase
// only; any other command passes.
template <std::size_t N>
bool mayGo(const UpdateWorker& w, const uint8_t (&commands)[N], const char* exchange, uint8_t command) {
    if (!isFlashCommand(commands, command)) return true;
    char step[48];
    std::snprintf(step, sizeof step, "%s of command 0x%02X", exchange, unsigned(command));
    return w.allowsWrite(step);
}

}  // namespace

bool UpdateWorker::exchange(uint8_t cmd, int slot) {
    if (!mayGo(*this, kFlashCommands, "exchange", cmd)) return false;
    command_[0] = uint8_t(kBtHidReportId);
    command_[1] = cmd;
    status_.fill(0);
    return bt_hid_exchange(slot, command_, status_) == 1;
}

bool UpdateWorker::sendChunk(int slot) {
    if (!allowsWrite("sendChunk")) return false;
    return bt_hid_send_command(slot, command_) == 1;
}

bool UpdateWorker::waitStatus(int slot) { return bt_hid_wait_status(slot) == 1; }

bool UpdateWorker::exchange62(bt_hid_command_report_62& command, bt_hid_reply_62& reply, int waitMs) {
    if (!mayGo(*this, kFlashCommands62, "exchange62", command[2])) return false;
    return bt_hid_exchange_62(0, command, reply, waitMs) == 1;
}

bool UpdateWorker::request62(bt_hid_command_report_62& command, bt_hid_reply_62& reply) {
    if (!mayGo(*this, kFlashCommands62, "request62", command[2])) return false;
    return bt_hid_request_62(0, command, reply) == 1;
}

bool UpdateWorker::sendChunk62(bt_hid_command_report_62& command) {
    if (!allowsWrite("sendChunk62")) return false;
    return bt_hid_send_command_62(0, command) == 1;
}

bool UpdateWorker::readReply62(bt_hid_reply_62& reply, int polls) { return bt_hid_read_reply_62(0, reply, polls) == 1; }

bool UpdateWorker::exchange65(const bt_hid_command_report_65& command, bt_hid_status_report_65& status) {
    if (!mayGo(*this, kFlashCommands65, "exchange65", command[1])) return false;
    return bt_hid_exchange_65(0, command, status) == 1;
}

bool UpdateWorker::sendChunk65(const bt_hid_command_report_65& command) {
    if (!allowsWrite("sendChunk65")) return false;
    return bt_hid_send_command_65(0, command) == 1;
}

bool UpdateWorker::waitStatus65() { return bt_hid_wait_status_65(0) == 1; }

bool UpdateWorker::writeUnitLanguage(UnitLanguageForm form, int code) {
    if (!allowsWrite("unitLanguage")) return false;
    return form == UnitLanguageForm::Dmesta ? bt_set_unit_language_dmesta_with(0, code)
                                            : bt_set_unit_language_with(0, code);
}

}  // namespace vl
