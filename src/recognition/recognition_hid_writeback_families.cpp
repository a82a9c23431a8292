/*
 * Turns a decoded settings backup into key writes for a HID headset, working through the
 * decoding's plan in order. For ordinary and 62-byte keys, a request is first checked for being
 * kept whole, then its words are built, merged with a fresh read where the headset keeps bits,
 * logged and sent. Speed-dial entries take a shorter path with ready-made units. The steps share
 * the report buffer inside the HidKeyRequests object: the log after a write and the command 0x11
 * repeat both work on what the last key write left there, so no other request may come between
 * them. Failures are collected on that object and do not end the loop.
 */
#include "recognition/recognition_hid_writeback_families.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/hid_write_62.h"
#include "link/link_log.h"

namespace vl {
namespace {

using Form = RestoreRequest::Form;
using Note = RestoreRequestNote;

constexpr int kReply62PresetLength = 2;  // echo and status
constexpr int kWrite62TimeoutMs = 10000;

// Labels a request for log lines and failure notes. Slot 0 is left out of the text: key 0x04 gives
// "key 0x04" on slot 0 and "key 0x04 slot 1" on slot 1; the first format simply ignores the
// surplus argument.
std::string keyName(const RestoreRequest& r) {
    char text[40];
    if (r.form == Form::Key62 || r.form == Form::Key62Table)
        std::snprintf(text, sizeof text, "62-byte key 0x%02X", r.key);
    else
        std::snprintf(text, sizeof text, r.slot == 0 ? "key 0x%02X" : "key 0x%02X slot %d", r.key, r.slot);
    return text;
}

// The same report once more as command 0x11, its words swapped back (least
// significant byte first); key and count stay.
void followUp(HidKeyRequests& io) {
    // Only the command byte is replaced, so the buffer must still hold the report of the key write
    // just made.
    io.command()[1] = hid::cmd::kKeyCommit;
    bt_hid_swap_command_words(io.command());
    char what[40];
    std::snprintf(what, sizeof what, "command 0x11 after key 0x%02X", io.command()[2]);
    if (!io.exchange(0)) io.noteFailedWrite(what);
}

// Word k of the request as it stands in the report (after the swap).
uint16_t requestWord(HidKeyRequests& io, size_t k) {
    const auto& c = io.command();
    // The byte at the lower offset becomes the low half: 0x12 at byte 4 and 0x34 at byte 5 give
    // 0x3412 for word 0.
    return static_cast<uint16_t>(c[4 + 2 * k] | c[5 + 2 * k] << 8);
}

bool isTable62(const RestoreRequest& r) { return r.form == Form::Key62Table; }

// A 62-byte key read: the headset's words, least significant byte first
// from byte 4; true only on a reply with status 0.
bool read62(HidKeyRequests& io, const RestoreRequest& r, std::vector<uint16_t>& words) {
    bt_hid_reply_62 reply{};
    if (!io.readKey62(isTable62(r), static_cast<uint8_t>(r.key), reply)) return false;
    // A request too long for the reply is refused before any indexing. Three words need a reply of
    // at least 11 bytes, the last byte read being number 9.
    if (5 + 2 * words.size() > reply.size()) return false;
    for (size_t k = 0; k < words.size(); ++k)
        words[k] = static_cast<uint16_t>(reply[4 + 2 * k] | reply[5 + 2 * k] << 8);
    return true;
}

// The headset's own words of a request's key, for the bits it keeps.
bool readHeadsetWords(HidKeyRequests& io, const RestoreRequest& r, std::vector<uint16_t>& words) {
    if (r.form != Form::Key) return read62(io, r, words);
    const int n = io.readKey(static_cast<uint8_t>(r.key), r.slot);
    // A reply shorter than the request fails as a whole, so no word is merged with a missing
    // value; surplus words are ignored.
    if (n < static_cast<int>(words.size())) return false;
    for (size_t k = 0; k < words.size(); ++k) words[k] = io.word(static_cast<int>(k));
    return true;
}

// Logs the final words, after merging and before sending. Absent words print as 0, so a short or
// empty list is never indexed past its end.
void noteBefore(const RestoreRequest& r, const std::vector<uint16_t>& w, const KUVOBluetoothDeviceData& current,
                const KUVOBluetoothDeviceData& backup) {
    switch (r.note) {
    case Note::WordList3124:
        linkLog("write-back 0x3124 family\n");
        linkLog("write-back 0x3124 family: %s 1.1, %d words\n",
                backup.compareVersionUpToMinorWithMajor_Minor(1, 1) < 0 ? "below" : "from", static_cast<int>(w.size()));
        break;
    case Note::WordList3310:
        for (size_t i = 0; i < w.size(); ++i)
            linkLog("word[%d] = %04X (headset %04X)\n", static_cast<int>(i), w[i],
                    static_cast<uint16_t>(current.basicSetting82T(static_cast<int>(i))));
        break;
    case Note::SmartVolume: linkLog("smart volume [%d]\n", w.empty() ? 0 : w[0]); break;
    case Note::PDate: linkLog("Set PDate[0] = %d\n", w.empty() ? 0 : w[0]); break;
    case Note::Asdp: linkLog("ASDP %X %X\n", w.size() > 0 ? w[0] : 0, w.size() > 1 ? w[1] : 0); break;
    case Note::Hex58T:
    case Note::HexAiroha:
        linkLog(r.note == Note::Hex58T ? "Set HEX 58T [%04X], 1=[%04X], 2=[%04X]\n"
                                       : "Set HEX airoha [%04X], 1=[%04X], 2=[%04X]\n",
                w.size() > 0 ? w[0] : 0, w.size() > 1 ? w[1] : 0, w.size() > 2 ? w[2] : 0);
        break;
    case Note::None:
    case Note::SaveF2: break;
    }
}

// Reads the report buffer, not the word list, so it has to run after the key write and before the
// command 0x11 step swaps the bytes again. Counts other than 3 and 5 log nothing.
void noteAfter(HidKeyRequests& io, const RestoreRequest& r, size_t n) {
    if (r.note != Note::SaveF2) return;
    if (n == 3) {
        linkLog("SAVEF2 %4.4X %4.4X %4.4X\n", requestWord(io, 0), requestWord(io, 1), requestWord(io, 2));
    } else if (n == 5) {
        linkLog("SAVEF2 %4.4X %4.4X %4.4X %4.4X %4.4X\n", requestWord(io, 0), requestWord(io, 1), requestWord(io, 2),
                requestWord(io, 3), requestWord(io, 4));
    }
}

// Key 0x03 of the 62-byte families: words least significant byte first.
void write62(HidKeyRequests& io, const RestoreRequest& r, const std::vector<uint16_t>& w) {
    // Zero-initialised, so bytes not set below go out as 0.
    bt_hid_command_report_62 command{};
    command[0] = kBtHidReportId;
    command[2] = hid::cmd62::kKeyWrite;
    command[3] = static_cast<uint8_t>(r.key);
    // The bound covers the high byte too, so a word is written whole or not at all.
    for (size_t i = 0; i < w.size() && 5 + 2 * i < command.size(); ++i) {
        command[4 + 2 * i] = static_cast<uint8_t>(w[i] & 0xFF);
        command[5 + 2 * i] = static_cast<uint8_t>(w[i] >> 8);
    }
    bt_hid_reply_62 reply{};
    // The table set takes the reply length from the link's table.
    const bool sent = io.request62(isTable62(r), command, reply, kReply62PresetLength, kWrite62TimeoutMs);
    // Having been sent is not enough: the reply is judged against the command as well, and a
    // refusal is noted like a failed transfer.
    if (!hid62WriteTaken(sent, command, reply)) io.noteFailedWrite(keyName(r));
}

void sendKey(HidKeyRequests& io, const RestoreRequest& r, const RestoreDecoding& d,
             const KUVOBluetoothDeviceData& current) {
    // Tested first, so a request kept whole costs neither a read nor a write.
    if (d.keepsAll(r)) {
        linkLog("write-back: %s kept as the headset has it\n", keyName(r).c_str());
        return;
    }
    const std::vector<RestoredWord> restored = d.words(r);
    std::vector<uint16_t> words(restored.size());
    // One word with kept bits is enough to require the read, which then covers the whole key; with
    // none, the backup's values go out without one.
    const bool merge = std::any_of(restored.begin(), restored.end(), [](const RestoredWord& w) { return w.kept != 0; });
    if (merge && !readHeadsetWords(io, r, words)) {
        // Without the headset's own bits nothing of the key is written.
        io.noteFailedWrite(keyName(r) + " (its read)");
        return;
    }
    // Until here `words` holds the headset's values, or zeros if no read was made; each is
    // replaced in place by the word to send.
    for (size_t k = 0; k < words.size(); ++k) words[k] = merge ? restored[k].over(words[k]) : restored[k].value;
    noteBefore(r, words, current, d.backup());
    if (r.form != Form::Key) {
        write62(io, r, words);
        return;
    }
    io.writeKey(static_cast<uint8_t>(r.key), words, r.slot);
    // The outcome of the write is not examined here, so this log and the command 0x11 step follow
    // either way.
    noteAfter(io, r, words.size());
    if (r.followUp) followUp(io);
}

}  // namespace

// Each break leaves only the switch, so a kept or skipped request moves on to the next one in the
// plan.
void writeBackHid(HidKeyRequests& io, const RestoreDecoding& d, const KUVOBluetoothDeviceData& current) {
    for (const RestoreRequest& r : d.plan()) {
        switch (r.form) {
        case Form::SpeedDial: {
            // No units means the entry stays untouched on the headset. The index counts from 0, so
            // entry 0 is logged as speed dial 1.
            const std::optional<std::vector<uint16_t>> units = d.speedDialUnits(r);
            if (!units) {
                linkLog("write-back: speed dial %d kept as the headset has it\n", r.speedDial + 1);
                break;
            }
            io.writeKey(static_cast<uint8_t>(r.key), *units, r.slot);
            break;
        }
        case Form::Key:
        case Form::Key62:
        case Form::Key62Table: sendKey(io, r, d, current); break;
        case Form::PsKey: break;  // a CSR unit's keys, written on its own road
        }
    }
}

// The form of the first request decides for the whole plan, and the empty test must precede
// front(). True means the plan was worked through, not that every write succeeded; it is also
// returned when every request was kept.
bool writeBackHidFamily(HidKeyRequests& io, int code, const KUVOBluetoothDeviceData& backup,
                        const KUVOBluetoothDeviceData& current, int fmRadioShowAndHide) {
    const RestoreDecoding decoding(code, backup, fmRadioShowAndHide, current);
    if (decoding.plan().empty() || decoding.plan().front().form == Form::PsKey) return false;
    writeBackHid(io, decoding, current);
    return true;
}

}  // namespace vl
