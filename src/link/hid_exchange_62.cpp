// The 62-byte shape: a command report out, the reply fetched as chunks of
// input report 2 and assembled in the caller's buffer.
#include <algorithm>
#include <cstring>

#include "link/clock.h"
#include "link/hid_busy_allowance.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "link/link_session.h"

// Command and payload length, without the command and status bytes. Command 0x01 stands twice,
// shorter length first: bt_hid_request_62 tries the entries in order and moves on only when a
// reply is too long, so with 8 first a 5-byte answer would time out.
const std::array<bt_hid_reply_length_entry, 27> bt_hid_reply_length_table = {{
    {0x00, 0}, {0x01, 5}, {0x01, 8}, {0x02, 6}, {0x03, 58}, {0x04, 0}, {0x05, 0}, {0x06, 2}, {0x07, 0},
    {0x08, 0}, {0x09, 0}, {0x0A, 1}, {0x0B, 0}, {0x0C, 0},  {0x0D, 0}, {0x50, 0}, {0x51, 0}, {0x52, 0},
    {0x53, 0}, {0x54, 0}, {0x55, 0}, {0x56, 0}, {0x57, 0},  {0x58, 0}, {0x59, 0}, {0x5A, 0}, {0x5B, 0},
}};

namespace vl {
namespace {

enum class Assembly { Complete, TooMuch, TimedOut, BadChunk };

struct AssemblyResult {
    Assembly outcome = Assembly::TimedOut;
    int lastChunk = 0;
    // Sum of the lengths the chunks gave, which may exceed what was expected.
    int total = 0;
};

HidHandle* slotHandle62(int slot) {
    if (slot < 0 || slot > 1) return nullptr;
    return bt_link_state.hid_slots[slot].get();
}

// The status is set to no reply because a zeroed byte would read as OK. This also wipes byte 1,
// where callers pass the expected length.
void clearReply(bt_hid_reply_62& reply) {
    reply.fill(0);
    reply[3] = BT_HID_STATUS_NO_REPLY;
}

// Polls input report 2 up to `polls` times, `intervalMs` apart, appending
// each chunk's data from reply byte 2 until `expected` bytes are in. The
// chunk's own length byte is checked against the chunk: a headset cannot
// make the link copy more than it sent, nor past the reply buffer.
AssemblyResult assemble(HidHandle* h, bt_hid_reply_62& reply, int expected, int polls, int intervalMs) {
    AssemblyResult res;
    bool first = true;
    for (int i = 0; i < polls; ++i) {
        bt_hid_input_chunk chunk{};
        chunk[0] = kBtHidInputChunkReportId;
        (void)h->getInputReport(chunk.data(), chunk.size());
        // The read's result is ignored: a failed read that leaves the zeroed chunk untouched has
        // length 0 and costs one poll, like an empty answer.
        const int length = chunk[1];
        if (length == 0) {
            clock().sleepMs(static_cast<uint64_t>(intervalMs));
            continue;
        }
        res.lastChunk = length;
        if (length > static_cast<int>(kBtHidChunkDataMax)) {
            linkLog("read input report: chunk length abnormal(cmd[0x%02x] chunk_length[%d])\n", reply[2], length);
            res.outcome = Assembly::BadChunk;
            return res;
        }
        if (first) {
            reply[0] = chunk[0];
            first = false;
        }
        const size_t room = reply.size() - 2 - static_cast<size_t>(res.total);
        std::memcpy(reply.data() + 2 + res.total, chunk.data() + 2,
                    std::min<size_t>(static_cast<size_t>(length), room));
        res.total += length;
        // Byte 1 now holds the received length in place of the expected one, so a caller must set
        // it again before reusing the buffer.
        reply[1] = static_cast<uint8_t>(std::min(res.total, 255));
        // With 7 expected, chunks of 4 and 3 complete the reply, while 4 and 5 make 9 and end as
        // TooMuch.
        if (res.total >= expected) {
            res.outcome = res.total == expected ? Assembly::Complete : Assembly::TooMuch;
            if (res.outcome == Assembly::TooMuch)
                linkLog("read input report: rest of data length abnormal(cmd[0x%02x] data_length[%d:%d:%d:%d])\n",
                        reply[2], expected, length, expected - res.total, res.total);
            return res;
        }
        clock().sleepMs(static_cast<uint64_t>(intervalMs));
    }
    res.outcome = Assembly::TimedOut;
    return res;
}

void logTimeout(int a, int b) { linkLog("hid read input report timeout(%d:%d)\n", a, b); }

// Stamps the length byte into the caller's own report, which is why the command is not const.
int write62(HidHandle* h, bt_hid_command_report_62& command) {
    command[1] = kBtHid62LengthByte;
    return h->write(command.data(), command.size()) < 0 ? 0 : 1;
}

}  // namespace
}  // namespace vl

// Adds the command and status bytes that precede the payload: 0x0A gives 1 + 2 = 3. An unknown
// command gives 0, and 0x01 gives 7 from its first entry.
int bt_hid_reply_length_62(int command) {
    for (const auto& e : bt_hid_reply_length_table)
        if (e.command == command) return e.length + 2;
    return 0;
}

int bt_hid_send_command_62(int slot, bt_hid_command_report_62& command) {
    VL_REQUIRE_LINK_SESSION();
    vl::HidHandle* h = vl::slotHandle62(slot);
    if (!h) return 0;
    return vl::write62(h, command);
}

// Collects the reply to a command sent earlier. The caller puts the expected length, command and
// status bytes included, in reply[1]; `count` is the number of polls, 1 ms apart.
int bt_hid_read_reply_62(int slot, bt_hid_reply_62& reply, int count) {
    VL_REQUIRE_LINK_SESSION();
    vl::HidHandle* h = vl::slotHandle62(slot);
    if (!h) return 0;
    const int expected = reply[1];
    vl::clock().sleepMs(1);
    if (count <= 0) {
        vl::logTimeout(0, count);
        return 0;
    }
    const vl::AssemblyResult res = vl::assemble(h, reply, expected, count, 1);
    switch (res.outcome) {
    case vl::Assembly::Complete:
        if (reply[0] != kBtHidInputChunkReportId) {
            vl::linkLog("Invalid report id %d \n", reply[0]);
            return 0;
        }
        return reply[3] == BT_HID_STATUS_OK ? 1 : 0;
    case vl::Assembly::TimedOut: vl::logTimeout(count, count); return 0;
    default: return 0;
    }
}

int bt_hid_exchange_62(int slot, bt_hid_command_report_62& command, bt_hid_reply_62& reply, int timeout_ms) {
    VL_REQUIRE_LINK_SESSION();
    vl::HidHandle* h = vl::slotHandle62(slot);
    if (!h) return 0;
    // Must be read before clearReply zeroes it.
    const int expected = reply[1];
    vl::clearReply(reply);
    if (!vl::write62(h, command)) return 0;
    // One poll every 5 ms: 1000 ms gives 200 polls. A timeout below 5 ms gives none, so the
    // command is still sent but the exchange returns 0.
    int polls = timeout_ms / 5;
    vl::clock().sleepMs(5);
    const uint64_t limit = vl::hidBusyLimitMs();
    uint64_t busySince = 0;  // when the first busy reply came
    int busyReplies = 0;
    // Whatever ends the exchange, the time it waited out busy replies is spent.
    const auto end = [&](int result) {
        if (busyReplies > 0) vl::spendHidBusy(vl::clock().nowMs() - busySince);
        return result;
    };
    for (;;) {
        if (polls <= 0) {
            vl::logTimeout(0, polls);
            return end(0);
        }
        const vl::AssemblyResult res = vl::assemble(h, reply, expected, polls, 5);
        if (res.outcome == vl::Assembly::TimedOut) {
            vl::logTimeout(polls, polls);
            return end(0);
        }
        if (res.outcome != vl::Assembly::Complete) return end(0);
        if (reply[0] != kBtHidInputChunkReportId) {
            vl::linkLog("Invalid report id %d \n", reply[0]);
            return end(0);
        }
        // A complete reply that names another command is not taken as the answer to this one.
        if (reply[2] != command[2]) {
            vl::linkLog("Invalid command (command_report->command: %d, status_response->last_command: %d) \n",
                        command[2], reply[2]);
            return end(0);
        }
        if (reply[3] == BT_HID_STATUS_OK) return end(1);
        if (reply[3] != BT_HID_STATUS_BUSY) return end(0);
        // Busy: wait afresh for the final answer (100 s), within the busy bounds.
        if (busyReplies++ == 0) busySince = vl::clock().nowMs();
        // With a run's allowance used up, `limit` is 0 and the first busy reply already ends the
        // exchange.
        if (busyReplies >= kBtHidBusyReplyLimit || vl::clock().nowMs() - busySince >= limit) {
            vl::linkLog("cmd[0x%02x] busy for %d replies, giving up\n", command[2], busyReplies);
            return end(0);
        }
        // The command is not sent again. The next round writes over the busy reply from byte 2,
        // and `expected` still holds the length that byte 1 has lost.
        polls = 20000;
    }
}

// Returns 1 for any reply of a listed length, whatever its status, so the caller has to check
// reply[3] itself.
int bt_hid_request_62(int slot, bt_hid_command_report_62& command, bt_hid_reply_62& reply) {
    VL_REQUIRE_LINK_SESSION();
    vl::HidHandle* h = vl::slotHandle62(slot);
    if (!h) return 0;
    for (const auto& entry : bt_hid_reply_length_table) {
        if (entry.command != command[2]) continue;
        const int expected = entry.length + 2;
        vl::clearReply(reply);
        if (!vl::write62(h, command)) return 0;
        vl::clock().sleepMs(1);
        const vl::AssemblyResult res = vl::assemble(h, reply, expected, 10000, 1);
        if (res.outcome == vl::Assembly::Complete) return 1;
        // Only an overlong reply leads to the next entry, with the command sent anew: 0x01
        // answered with 10 bytes overshoots 7, then matches 8 + 2. A timeout or bad chunk ends the
        // request.
        if (res.outcome != vl::Assembly::TooMuch) return 0;
    }
    // Reached when the command is not in the table, in which case nothing was sent, or when the
    // reply was too long for every entry it has.
    return 0;
}
