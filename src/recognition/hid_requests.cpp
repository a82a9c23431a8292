#include "recognition/hid_requests.h"

#include <algorithm>
#include <cstdio>

#include "link/hid_catalogue.h"
#include "link/link_log.h"

namespace vl {

void HidKeyRequests::begin(uint8_t command) {
    command_.fill(0);
    command_[0] = kBtHidReportId;
    command_[1] = command;
}

void HidKeyRequests::markLost(int command) {
    if (lost_) return;
    lost_ = true;
    lostCommand_ = command;
    linkLog("headset stopped answering at com[%d]\n", command);
}

// `answer`: the reply answers this request with a final status. `silent`: no
// report at all, or only busy ones.
void HidKeyRequests::judge(bool answer, bool silent, int command) {
    if (firstCommand_ < 0) firstCommand_ = command;
    lastCommand_ = command;
    if (answer) answered_ = true;
    if (silent || hidSlotGone(0)) markLost(command);
}

bool HidKeyRequests::exchange(int slot) {
    if (lost_) return false;
    status_.fill(0);
    status_[2] = BT_HID_STATUS_NO_REPLY;
    const bool ok = bt_hid_exchange(slot, command_, status_) == 1;
    const uint8_t st = status_[2];
    const bool silent = st == BT_HID_STATUS_NO_REPLY || st == BT_HID_STATUS_BUSY;
    // A report that echoes another command is an earlier answer, not this one's.
    const bool ours = status_[1] == command_[1];
    // Status 0 that the link still failed is a malformed key reply, not an answer.
    const bool answer = ours && !silent && (ok || st != BT_HID_STATUS_OK);
    if (!ours && !silent) linkLog("com[%d] answered as com[%d]: not its reply\n", command_[1], status_[1]);
    // Slot 1 is a second module that may simply not be there.
    if (slot == 0) judge(answer, silent, command_[1]);
    return ok && ours;
}

bool HidKeyRequests::request62(bool tableSet, bt_hid_command_report_62& command, bt_hid_reply_62& reply,
                               int presetLength, int timeoutMs) {
    if (lost_) return false;
    bool ok;
    if (tableSet) {
        ok = bt_hid_request_62(0, command, reply) == 1;
    } else {
        reply[1] = static_cast<uint8_t>(presetLength);
        ok = bt_hid_exchange_62(0, command, reply, timeoutMs) == 1;
    }
    // A whole reply from input report 2 (the exchange form fails a refusal,
    // which still came whole).
    const bool whole = ok || (!tableSet && reply[1] == presetLength);
    const bool complete = whole && reply[0] == kBtHidInputChunkReportId;
    const bool ours = complete && reply[2] == command[2];
    const uint8_t st = reply[3];
    const bool answer = ours && st != BT_HID_STATUS_BUSY && st != BT_HID_STATUS_NO_REPLY;
    if (complete && !ours) linkLog("cmd[0x%02x] answered as cmd[0x%02x]: not its reply\n", command[2], reply[2]);
    // The link waits out busy replies only for the exchange form; a reply
    // still busy then has used up the run's busy allowance.
    const bool stillBusy = !tableSet && ours && st == BT_HID_STATUS_BUSY;
    judge(answer, stillBusy, command[2]);
    return ok && ours;
}

bool HidKeyRequests::readKey62(bool tableSet, uint8_t key, bt_hid_reply_62& reply) {
    constexpr int kReadPresetLength = 60;  // echo, status and 58 payload bytes
    constexpr int kReadTimeoutMs = 500;
    bt_hid_command_report_62 command{};
    command[0] = kBtHidReportId;
    command[2] = hid::cmd62::kKeyRead;
    command[3] = key;
    reply.fill(0);
    return request62(tableSet, command, reply, kReadPresetLength, kReadTimeoutMs) && reply[3] == BT_HID_STATUS_OK;
}

void HidKeyRequests::finish() {
    if (lost_) return;
    if (hidSlotGone(0)) {
        markLost(lastCommand_);
    } else if (!answered_) {
        linkLog("no request of the run was answered\n");
        markLost(firstCommand_ < 0 ? 0 : firstCommand_);
    }
}

int HidKeyRequests::readKey(uint8_t key, int slot) {
    begin(hid::cmd::kKeyRead);
    command_[2] = key;
    if (!exchange(slot)) return -1;
    bt_hid_swap_status_words(status_);
    return std::min<int>(status_[4], kHidStatusWordsMax);
}

uint16_t HidKeyRequests::word(int k) const {
    k = std::clamp(k, 0, kHidStatusWordsMax - 1);
    return static_cast<uint16_t>(status_[static_cast<size_t>(5 + 2 * k)] | status_[static_cast<size_t>(6 + 2 * k)]
                                                                               << 8);
}

bool HidKeyRequests::writeKey(uint8_t key, std::span<const uint16_t> words, int slot) {
    begin(hid::cmd::kKeyWrite);
    command_[2] = key;
    const size_t n = std::min<size_t>(words.size(), 255);
    command_[3] = static_cast<uint8_t>(n);
    for (size_t i = 0; i < n; ++i) {
        command_[4 + 2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        command_[5 + 2 * i] = static_cast<uint8_t>(words[i] >> 8);
    }
    bt_hid_swap_command_words(command_);
    if (exchange(slot)) return true;
    char what[32];
    std::snprintf(what, sizeof what, slot == 0 ? "key 0x%02X" : "key 0x%02X slot %d", key, slot);
    noteFailedWrite(what);
    return false;
}

void HidKeyRequests::noteFailedWrite(std::string what) {
    ++failedWriteCount_;
    if (failedWrites_.size() < kFailedWritesKept) failedWrites_.push_back(std::move(what));
}

}  // namespace vl
