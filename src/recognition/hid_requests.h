#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "link/hid_link.h"

namespace vl {

// The recognition worker's requests to the headset: the 1023/67-shape ones
// with one command report and one status report for the whole run (the
// command report cleared before each request so no step inherits argument
// bytes, a stale word count, from an earlier one), and the 62-byte ones.
//
// It also judges the run as a whole. A request on the headset (slot 0) that
// gets no report at all, only busy ones past the run's busy allowance, or
// that finds the headset gone from the bus means it no longer answers:
// lost() turns true and every later request fails at once, so a silent
// headset costs one time-out, not one per step. A reply counts as the
// headset's answer only when it answers this request (its echo) with a final
// status; a refusal is an answer, a report echoing another command is not.
// A run in which nothing was answered (finish()) is lost as well: its
// values would all be failure values.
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
    // One 62-byte request on slot 0 the way the product family sends it:
    // the table set's with bt_hid_request_62 (the reply length from the
    // link's table; true on a complete reply, whatever its status), the
    // others with bt_hid_exchange_62 with `presetLength` and `timeoutMs`
    // (true on status 0). Either way only a reply that echoes the command.
    bool request62(bool tableSet, bt_hid_command_report_62& command, bt_hid_reply_62& reply, int presetLength,
                   int timeoutMs);
    // Reads a 62-byte key on slot 0 the family's way (the exchange form with
    // the 60 bytes of echo, status and payload, within half a second); true
    // only on a reply with status 0, its payload from byte 4.
    bool readKey62(bool tableSet, uint8_t key, bt_hid_reply_62& reply);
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
    // The command the headset was lost at (for a run it answered nothing of:
    // the run's first).
    int lostCommand() const { return lostCommand_; }
    // After the run's last request: a headset that left the bus after its
    // last answer, or that answered nothing, is lost too.
    void finish();

private:
    void judge(bool answer, bool silent, int command);
    void markLost(int command);

    bt_hid_command_report command_{};
    bt_hid_status_report status_{};
    bool lost_ = false;
    int lostCommand_ = 0;
    bool answered_ = false;
    int firstCommand_ = -1;
    int lastCommand_ = 0;
    std::vector<std::string> failedWrites_;
    int failedWriteCount_ = 0;
};

// Words a 67-byte status report can carry after its count byte.
inline constexpr int kHidStatusWordsMax = static_cast<int>((kBtHidStatusReportSize - 5) / 2);

}  // namespace vl
