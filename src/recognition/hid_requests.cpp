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

bool HidKeyRequests::exchange(int slot) {
    if (lost_) return false;
    status_.fill(0);
    status_[2] = BT_HID_STATUS_NO_REPLY;
    if (bt_hid_exchange(slot, command_, status_)) return true;
    // Slot 1 is a second module that may simply not be there.
    if (slot == 0 && (status_[2] == BT_HID_STATUS_NO_REPLY || status_[2] == BT_HID_STATUS_BUSY)) {
        lost_ = true;
        lostCommand_ = command_[1];
        linkLog("headset stopped answering at com[%d]\n", command_[1]);
    }
    return false;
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
    return static_cast<uint16_t>(status_[static_cast<size_t>(5 + 2 * k)] |
                                 status_[static_cast<size_t>(6 + 2 * k)] << 8);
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
