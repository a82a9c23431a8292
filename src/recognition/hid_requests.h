#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "link/hid_link.h"

namespace vl {

// The recognition worker's requests in the 1023/67 shape: one command report
// and one status report for the whole run, the command report cleared before
// each request so no step inherits argument bytes (a stale word count) from an
// earlier one.
//
// A slot-0 request that gets no report at all (or only busy ones) means the
// headset stopped answering: lost() turns true and every later request fails
// at once, so a silent headset costs one read time-out, not one per step.
class HidKeyRequests {
public:
    // Starts a request: report id 1, `command` in byte 1, every other byte 0.
    void begin(uint8_t command);
    bt_hid_command_report& command() { return command_; }
    const bt_hid_status_report& status() const { return status_; }

    // Sends the prepared request on `slot`; true on status 0.
    bool exchange(int slot = 0);
    // Reads a persistent-store key on `slot`: the reply's word count (bounded
    // by the report) with its words swapped into place, or -1.
    int readKey(uint8_t key, int slot = 0);
    // Word k of the last swapped key reply (k below the returned count).
    uint16_t word(int k) const;
    // Writes `words` to a key (command 0x04) on `slot`; true on status 0.
    // A failed or refused write is noted (see failedWrites) and changes no
    // step: the callers send every write in order whatever came back.
    bool writeKey(uint8_t key, std::span<const uint16_t> words, int slot = 0);

    // Writes that failed or were refused since the last clearFailedWrites(),
    // named for the debug log ("key 0x04 slot 1"); at most kFailedWritesKept.
    void noteFailedWrite(std::string what);
    const std::vector<std::string>& failedWrites() const { return failedWrites_; }
    bool anyWriteFailed() const { return failedWriteCount_ > 0; }
    int failedWriteCount() const { return failedWriteCount_; }
    void clearFailedWrites() {
        failedWrites_.clear();
        failedWriteCount_ = 0;
    }
    static constexpr size_t kFailedWritesKept = 32;

    bool lost() const { return lost_; }
    int lostCommand() const { return lostCommand_; }

private:
    bt_hid_command_report command_{};
    bt_hid_status_report status_{};
    bool lost_ = false;
    int lostCommand_ = 0;
    std::vector<std::string> failedWrites_;
    int failedWriteCount_ = 0;
};

// Words a 67-byte status report can carry after its count byte.
inline constexpr int kHidStatusWordsMax = static_cast<int>((kBtHidStatusReportSize - 5) / 2);

}  // namespace vl
