// Report exchanges with an opened HID slot, in the three shapes.
#include <algorithm>
#include <array>
#include <cstring>

#include "link/clock.h"
#include "link/hid_busy_allowance.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "link/link_session.h"

namespace vl {
namespace {

HidHandle* slotHandle(int slot) {
    if (slot < 0 || slot > 1) return nullptr;
    return bt_link_state.hid_slots[slot].get();
}

// One status report into `buf`. A report shorter than the buffer leaves no
// stale bytes of an earlier reply behind; one without a status byte counts
// as no report. Returns the bytes read, 0 when none came in time, -1 on error.
int readStatus(HidHandle* h, uint8_t* buf, size_t size, int timeoutMs = kBtHidReadTimeoutMs) {
    buf[2] = BT_HID_STATUS_NO_REPLY;
    int r = h->read(buf, size, timeoutMs);
    if (r <= 0) {
        buf[2] = BT_HID_STATUS_NO_REPLY;
        return r;
    }
    size_t got = std::min(static_cast<size_t>(r), size);
    if (got < 3) {
        std::memset(buf + 1, 0, size - 1);
        buf[2] = BT_HID_STATUS_NO_REPLY;
        return 0;
    }
    std::memset(buf + got, 0, size - got);
    return static_cast<int>(got);
}

// Reads status reports while the headset answers busy, up to the busy bounds
// (a run's allowance, when a worker holds one). False when the first read
// failed or timed out; `lastLength` is the length of the last report read (0
// after a failed read).
bool readUntilNotBusy(HidHandle* h, uint8_t* buf, size_t size, int& lastLength) {
    lastLength = readStatus(h, buf, size);
    if (lastLength <= 0) return false;
    const uint64_t start = clock().nowMs();
    const uint64_t limit = hidBusyLimitMs();
    int busyReplies = 0;
    while (buf[2] == BT_HID_STATUS_BUSY) {
        if (++busyReplies > kBtHidBusyReplyLimit || clock().nowMs() - start >= limit) {
            linkLog("com[%d] busy for %d replies, giving up\n", buf[1], busyReplies - 1);
            break;  // still busy: the caller sees a failure status
        }
        lastLength = readStatus(h, buf, size);
        if (lastLength <= 0) lastLength = 0;  // status 0xFF ends the loop
    }
    if (busyReplies > 0) spendHidBusy(clock().nowMs() - start);
    return true;
}

// The steps the 1023/67 and the 65-byte shapes share.
template <size_t N>
int sendReport(int slot, const std::array<uint8_t, N>& command) {
    HidHandle* h = slotHandle(slot);
    if (!h) return 0;
    return h->write(command.data(), command.size()) < 0 ? 0 : 1;
}

// Write, then read while busy. False when the slot is empty, the write failed
// or no first report came; `length` as readUntilNotBusy leaves it.
template <size_t N, size_t M>
bool writeThenRead(int slot, const std::array<uint8_t, N>& command, std::array<uint8_t, M>& status, int& length) {
    HidHandle* h = slotHandle(slot);
    if (!h) return false;
    status[2] = BT_HID_STATUS_NO_REPLY;
    if (h->write(command.data(), command.size()) < 0) return false;
    return readUntilNotBusy(h, status.data(), status.size(), length);
}

// Reads into a buffer of its own until not busy: 1 when the status is 0.
template <size_t M>
int waitStatus(int slot) {
    HidHandle* h = slotHandle(slot);
    if (!h) return 0;
    std::array<uint8_t, M> status{};
    int length = 0;
    if (!readUntilNotBusy(h, status.data(), status.size(), length)) return 0;
    return status[2] == BT_HID_STATUS_OK ? 1 : 0;
}

// A key read answered with more words than the reply carries is malformed.
bool keyReplyFits(uint8_t command, const uint8_t* buf, int length) {
    if (command != 0x03 || buf[2] != BT_HID_STATUS_OK) return true;
    if (length < 5) return false;
    return buf[4] <= (length - 5) / 2;
}

}  // namespace

int hidKeyReadWords(const bt_hid_status_report& status, uint16_t* words, size_t max_words) {
    const size_t n = status[4];
    if (n > (kBtHidStatusReportSize - 5) / 2) return -1;
    const size_t copied = std::min(n, max_words);
    for (size_t i = 0; i < copied; ++i) words[i] = static_cast<uint16_t>(status[5 + 2 * i] << 8 | status[6 + 2 * i]);
    return static_cast<int>(copied);
}

}  // namespace vl

// ------------------------------------------------------------ 1023/67 shape

int bt_hid_send_command(int slot, const bt_hid_command_report& command) {
    VL_REQUIRE_LINK_SESSION();
    return vl::sendReport(slot, command);
}

int bt_hid_exchange(int slot, const bt_hid_command_report& command, bt_hid_status_report& status) {
    VL_REQUIRE_LINK_SESSION();
    int length = 0;
    if (!vl::writeThenRead(slot, command, status, length)) return 0;
    vl::linkLog("com[%d] lsatcom[%d] status[%d]\n", command[1], status[1], status[2]);
    if (status[2] != BT_HID_STATUS_OK) return 0;
    if (!vl::keyReplyFits(command[1], status.data(), length)) {
        vl::linkLog("com[%d] key reply of %d words does not fit its %d bytes\n", command[1], status[4], length);
        return 0;
    }
    return 1;
}

int bt_hid_wait_status(int slot) {
    VL_REQUIRE_LINK_SESSION();
    return vl::waitStatus<kBtHidStatusReportSize>(slot);
}

int bt_hid_exchange_retry(int slot, const bt_hid_command_report& command, bt_hid_status_report& status, int count) {
    VL_REQUIRE_LINK_SESSION();
    vl::HidHandle* h = vl::slotHandle(slot);
    if (!h) return 0;
    status[2] = BT_HID_STATUS_NO_REPLY;
    if (h->write(command.data(), command.size()) < 0) return 0;
    const int firstWait = std::clamp(count, 0, kBtHidReadTimeoutMs);
    int r = vl::readStatus(h, status.data(), status.size(), firstWait);
    if (r <= 0) {
        vl::linkLog("com[%d] lsatcom[%d] status[%d] timeout\n", command[1], status[1], status[2]);
        return 0;
    }
    const uint64_t start = vl::clock().nowMs();
    const uint64_t limit = vl::hidBusyLimitMs();
    int busyReplies = 0;
    while (status[2] == BT_HID_STATUS_BUSY) {
        if (++busyReplies > kBtHidBusyReplyLimit || vl::clock().nowMs() - start >= limit) break;
        vl::clock().sleepMs(1000);
        if (busyReplies >= count) {
            vl::linkLog("count on %d\n", busyReplies);
            if (h->write(command.data(), command.size()) < 0) return 0;
        } else {
            vl::linkLog("count off\n");
        }
        r = vl::readStatus(h, status.data(), status.size());
        if (r <= 0) break;
    }
    if (busyReplies > 0) vl::spendHidBusy(vl::clock().nowMs() - start);
    vl::linkLog("com[%d] lsatcom[%d] status[%d]\n", command[1], status[1], status[2]);
    return status[2] == BT_HID_STATUS_OK ? 1 : 0;
}

void bt_swap_words(int count, uint16_t* words) {
    if (!words) return;
    for (int i = 0; i < count; ++i) words[i] = static_cast<uint16_t>(words[i] << 8 | words[i] >> 8);
}

namespace {
void swapByteWords(uint8_t* base, size_t count) {
    for (size_t i = 0; i < count; ++i) std::swap(base[2 * i], base[2 * i + 1]);
}
}  // namespace

void bt_hid_swap_command_words(bt_hid_command_report& command) {
    const size_t n = std::min<size_t>(command[3], (command.size() - 4) / 2);
    swapByteWords(command.data() + 4, n);
}

void bt_hid_swap_status_words(bt_hid_status_report& status) {
    const size_t n = std::min<size_t>(status[4], (status.size() - 5) / 2);
    swapByteWords(status.data() + 5, n);
}

// --------------------------------------------------------------- 65 shape

int bt_hid_send_command_65(int slot, const bt_hid_command_report_65& command) {
    VL_REQUIRE_LINK_SESSION();
    return vl::sendReport(slot, command);
}

int bt_hid_wait_status_65(int slot) {
    VL_REQUIRE_LINK_SESSION();
    return vl::waitStatus<kBtHidReport65Size>(slot);
}

int bt_hid_exchange_65(int slot, const bt_hid_command_report_65& command, bt_hid_status_report_65& status) {
    VL_REQUIRE_LINK_SESSION();
    int length = 0;
    if (!vl::writeThenRead(slot, command, status, length)) return 0;
    return status[2] == BT_HID_STATUS_OK ? 1 : 0;
}
