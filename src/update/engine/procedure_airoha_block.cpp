/*
 * Writes the blocks of a firmware image to a headset over 62-byte reports. AirohaBlockRun::run()
 * opens the headset, checks the image and hands each block to writeBlock(), which erases, sends
 * chunks, verifies, starts the loader, reopens the device and asks for the result, in that order.
 * The camera form's camera block goes to runAirohaCameraBlock() instead.
 * writeAirohaSecondFormBlock() enters at writeBlock() directly, without the steps around it. The
 * steps share one command and one reply buffer, so a reply must be used before the next send. A
 * failed step writes its status line and returns false, and the caller takes the failure exit.
 */
#include "update/engine/procedure_airoha_block.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "update/engine/image_checks.h"
#include "update/engine/procedure_airoha_camera.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

// The camera form writes its other blocks as the first form does, without
// the QCC module's check, and hands its camera block to the camera steps.
enum class Form { First, Second, Camera };

// Waits of the first form (milliseconds; chunk replies in 1 ms polls).
constexpr int kVersionWaitMs = 10000;
constexpr int kEraseWaitMs = 10000;
// Passed to readReply62() as a number of polls, not as milliseconds: 1000 polls of 1 ms give a
// chunk's reply about one second.
constexpr int kChunkReplyPolls = 1000;
constexpr int kVerifyWaitMs = 1000;
constexpr int kLoaderWaitMs = 500;
constexpr int kDfuResultWaitMs = 500;
// Used by the first and camera forms; the second form takes its pause from
// AirohaSecondFormTarget::reopenSeconds.
constexpr int kReopenPauseSeconds = 6;
constexpr int kMeshModuleLoaderPauseSeconds = 3;
constexpr uint8_t kVerifyMode = 2;

// Reply counts from byte 2 on (echo, status, payload).
constexpr int kVersionReplyCount = 7;
// Echo and status only, for commands that answer without a payload.
constexpr int kPlainReplyCount = 2;
// Echo, status and the two CRC bytes, which land in reply bytes 4 and 5.
constexpr int kChunkReplyCount = 4;
constexpr int kDfuReplyCount = 3;

// State for one run over an image, or for a single block when writeBlock() is called from outside.
// In the second case the byte totals stay 0, so advance() leaves the displayed progress to the
// caller.
class AirohaBlockRun {
public:
    AirohaBlockRun(UpdateWorker& w, Form form, AirohaSecondFormTarget target = {})
        : w_(w), form_(form), target_(target) {}

    void run() {
        if (!w_.openAndIdentify()) return w_.failureExit();
        if (!w_.loadImage()) return w_.failureExit();
        // Comes before enterWriting(), so an image whose records cannot be read ends the run
        // before any block is erased.
        if (!w_.requireImageRecords(airohaBlockRecordsRead(w_.imageBlockCount()))) return w_.failureExit();
        if (form_ == Form::Second && !w_.backupSettings()) {
            // The "cannot make backup" status is written; nothing was sent.
            return w_.finish();
        }
        w_.enterWriting();
        // The total must be known before the first advance(), which does nothing while it is 0.
        totalBytes_ = imageBytes();
        for (int i = 0; i < w_.imageBlockCount(); ++i) {
            fw_image_block block{};
            if (!w_.imageBlock(i, block)) {
                // Checked before the writing began; a record that does not
                // lie inside the image is never sent.
                linkLog("update: block %d outside the image", i);
                w_.writeFailureCannotGetStatus();
                return w_.failureExit();
            }
            if (form_ == Form::Camera && block.type == kAirohaCameraBlockType) {
                // The camera steps write their own status lines, so only the kind of exit is
                // chosen here. A finished camera block counts with its whole length at once, while
                // the other blocks count chunk by chunk.
                const CameraBlockEnd end = runAirohaCameraBlock(w_, block);
                if (end == CameraBlockEnd::FailureExit) return w_.failureExit();
                if (end == CameraBlockEnd::Finish) return w_.finish();  // the link stays open
                advance(block.length);
                continue;
            }
            if (!writeBlock(block)) return w_.failureExit();
        }
        bt_hid_close();
        w_.successEnd(procedureName());
    }

    // Takes one block through all its steps and returns true only once the device is back and has
    // answered the result query. The order matters: the verify needs the CRC that writeChunks()
    // gathered, and the result query needs the device reopened after its loader.
    bool writeBlock(const fw_image_block& block) {
        // Set first because fail(), selector() and the reopen tags all read it. The full value
        // goes into tags and logs, while commands carry only its low byte.
        type_ = block.type;
        const uint8_t blockType = uint8_t(block.type & 0xFF);
        if (firstTransport()) {
            if (!firstFormVersion(blockType)) return false;
            // Each block runs against the headset as freshly opened; one that
            // is no longer the recognised product gets nothing written.
            if (!w_.openAndIdentify(true)) return false;
        } else if (block.id == 1) {
            // Only a block with id 1 is asked for its version; other blocks of the second form go
            // straight to the erase.
            if (!send(hid::cmd62::kVersion, blockType, kVersionReplyCount, kVersionWaitMs))
                return fail("vertion", "20");
            // versionsMatch() reads the version out of reply_, so no other command may come
            // between the query and this test.
            if (target_.skipAtImageVersion && versionsMatch(block)) {
                linkLog("update: block type %d already at the image's version, skipped", int(type_));
                // A skipped block still counts as done, since imageBytes() included it; otherwise
                // the progress would stop short by its length.
                advance(block.length);
                return true;
            }
        }

        if (!send(hid::cmd62::kErase, selector(), kPlainReplyCount, kEraseWaitMs) || !secondFormAccepted())
            return fail("erase", "0");
        // Leaves the CRC over the whole block in blockCrc_ for the verify command below.
        if (!writeChunks(block)) return false;

        // The verify carries more than a parameter byte, so it is built here and passed to
        // transact() rather than send(). v refers to command_ itself, and byte 3 stays 0 in every
        // form.
        auto& v = report(hid::cmd62::kVerifyBlock, 0);
        v[4] = kVerifyMode;
        v[5] = uint8_t(blockCrc_ & 0xFF);
        // Low byte first: a block CRC of 0x1234 goes out as 0x34 in byte 5 and 0x12 in byte 6.
        v[6] = uint8_t(blockCrc_ >> 8);
        if (!transact(v, kPlainReplyCount, kVerifyWaitMs) || !secondFormAccepted())
            return fail("verify", "1", "_Verify All Fail");

        if (!send(hid::cmd62::kStartLoader, selector(), kPlainReplyCount, kLoaderWaitMs)) return fail("runloader", "4");

        // Whatever comes back must still be what was written to: a headset
        // back as another product gets nothing more.
        char tag[64];
        if (firstTransport()) {
            std::snprintf(tag, sizeof tag, "[58][open][%d]", int(type_));
            if (w_.reopenWait(kReopenPauseSeconds, tag) != OpenOutcome::Opened) return false;
        } else {
            std::snprintf(tag, sizeof tag, "[5][ai][%d]", int(type_));
            if (w_.reopenWait(target_.reopenSeconds, tag, target_.device) != OpenOutcome::Opened) return false;
        }

        // The step depends on the query being answered; the result byte itself is only logged.
        if (!send(hid::cmd62::kDfuResult, 0, kDfuReplyCount, kDfuResultWaitMs)) return fail("dfu", "6");
        linkLog("update: block type %d written, %u bytes, CRC 0x%04X, DFU result %u", int(type_),
                unsigned(block.length), unsigned(blockCrc_), unsigned(reply_[4]));
        return true;
    }

private:
    const char* procedureName() const {
        switch (form_) {
        case Form::First: return "Airoha block update";
        case Form::Second: return "Airoha block update, second form";
        case Form::Camera: return "Airoha update with camera block";
        }
        return "";
    }
    bool firstTransport() const { return form_ != Form::Second; }

    const char* prefixOf(const char* firstTag, const char* secondTag) const {
        return firstTransport() ? firstTag : secondTag;
    }

    // "[58][erase][3]" or "[0][ai][3]", with an optional suffix.
    bool fail(const char* firstTag, const char* secondTag, const char* suffix = "") {
        // Returns false in every case so that a step can end with "return fail(...)". For a block
        // of type 3, fail("verify", "1", "_Verify All Fail") writes "[58][verify][3]_Verify All
        // Fail" in the first and camera forms and "[1][ai][3]_Verify All Fail" in the second.
        char tag[96];
        if (firstTransport())
            std::snprintf(tag, sizeof tag, "[58][%s][%d]%s", firstTag, int(type_), suffix);
        else
            std::snprintf(tag, sizeof tag, "[%s][ai][%d]%s", secondTag, int(type_), suffix);
        linkLog("update: block type %d failed at %s", int(type_), prefixOf(firstTag, secondTag));
        w_.writeFailureCannotGetStatus(tag);
        return false;
    }

    uint64_t imageBytes() const {
        uint64_t total = 0;
        for (int i = 0; i < w_.imageBlockCount(); ++i) {
            fw_image_block b{};
            // A record that cannot be read adds nothing here; run() stops when it reaches that
            // record.
            if (w_.imageBlock(i, b)) total += b.length;
        }
        return total;
    }

    // Share of the image's block bytes done, below 100 until the success end.
    void advance(uint64_t bytes) {
        doneBytes_ += bytes;
        if (totalBytes_ == 0) return;
        // With 1000 bytes in total, 500 done give 500 * 99 / 1000 = 49, and all 1000 give 99. The
        // 64-bit product keeps large images from overflowing.
        const int percent = int(std::min<uint64_t>(99, doneBytes_ * 99 / totalBytes_));
        // The stored value is only ever raised, so a share below what is already shown does not
        // move the progress back.
        if (percent > w_.shared().updateProcessed.load()) w_.shared().updateProcessed.store(percent);
    }

    // A fresh report with command, byte 3 and everything else zero.
    bt_hid_command_report_62& report(uint8_t cmd, uint8_t parameter) {
        // Cleared on each use, because a shorter command would otherwise carry bytes left over
        // from the one before.
        command_.fill(0);
        command_[0] = uint8_t(kBtHidReportId);
        command_[2] = cmd;
        command_[3] = parameter;
        return command_;
    }

    // One command of the current form: the first form waits for `count`
    // bytes and needs status 0; the second form takes the link's reply length.
    bool send(uint8_t cmd, uint8_t parameter, int count, int waitMs) {
        auto& c = report(cmd, parameter);
        return transact(c, count, waitMs);
    }
    bool transact(bt_hid_command_report_62& c, int count, int waitMs) {
        if (firstTransport()) {
            reply_.fill(0);
            // Byte 1 tells the exchange how many bytes to expect from byte 2 on, so it is set
            // after the clearing.
            reply_[1] = uint8_t(count);
            return w_.exchange62(c, reply_, waitMs);
        }
        // This path takes neither count nor waitMs; the values that callers pass matter only to
        // the other two forms.
        return w_.request62(c, reply_);
    }
    // Writing steps of the second form also need the headset's status 0: a
    // headset that refused an erase, a chunk or the verify must never have
    // its loader started on that block.
    bool secondFormAccepted() const { return firstTransport() || reply_[3] == BT_HID_STATUS_OK; }

    // The first and camera forms name the block by the low byte of its type in the erase and
    // loader commands; the second form sends 0 there.
    uint8_t selector() const { return firstTransport() ? uint8_t(type_ & 0xFF) : uint8_t(0); }

    // The version goes to the log only; the QCC module's device must answer.
    bool firstFormVersion(uint8_t blockType) {
        // The camera form skips this branch, so a block of type 3 is asked for its version through
        // the headset like the others. writeBlock() opens the headset again afterwards, which
        // takes the link back from the module.
        if (form_ == Form::First && block_type_is_qcc(blockType)) {
            // Not tested: a module that is not there fails the query below.
            bt_hid_close();
            (void)w_.openDevice(HidDevice::QccModule);
            // The module is asked through the worker's own command and status buffers, not
            // command_ and reply_, and its version has four parts where the block query gives
            // five.
            w_.command().fill(0);
            if (!w_.exchange(hid::cmd::kVersion)) return fail("qccver", "");
            const auto& s = w_.status();
            linkLog("update: QCC module version %u.%u.%u.%u", s[3], s[4], s[5], s[6]);
            return true;
        }
        if (!send(hid::cmd62::kVersion, blockType, kVersionReplyCount, kVersionWaitMs)) return fail("vertion", "");
        linkLog("update: block type %d version %u.%u.%u.%u.%u", int(type_), reply_[4], reply_[5], reply_[6], reply_[7],
                reply_[8]);
        return true;
    }

    static bool block_type_is_qcc(uint8_t blockType) { return blockType == kAirohaQccBlockType; }

    // A word above 255 never equals a byte.
    bool versionsMatch(const fw_image_block& block) const {
        // Compares all five parts with reply bytes 4 to 8; one difference is enough to have the
        // block written.
        for (int k = 0; k < 5; ++k)
            if (block.version[k] != uint32_t(reply_[4 + std::size_t(k)])) return false;
        return true;
    }

    bool writeChunks(const fw_image_block& block) {
        // writeAirohaChunks() continues from the value it is given, so each block has to start at
        // 0.
        blockCrc_ = 0;
        const AirohaChunkExchange exchange =
            firstTransport() ? airohaFirstFormChunkExchange(w_)
                             : AirohaChunkExchange([this](bt_hid_command_report_62& c, bt_hid_reply_62& r) {
                                   // Status is tested along with the exchange, so a refused chunk
                                   // and a failed transfer both come back as Send and read as a
                                   // write failure.
                                   return w_.request62(c, r) && r[3] == BT_HID_STATUS_OK ? AirohaChunkFailure::None
                                                                                         : AirohaChunkFailure::Send;
                               });
        switch (writeAirohaChunks(w_.imageData(block), blockCrc_, exchange, [this](std::size_t n) { advance(n); })) {
        case AirohaChunkFailure::None: return true;
        case AirohaChunkFailure::Send: return fail("write", "1");
        case AirohaChunkFailure::Read: return fail("read", "1");
        case AirohaChunkFailure::Crc: return fail("crc", "1", "_Write CRC Check Fail");
        }
        return false;
    }

    UpdateWorker& w_;
    const Form form_;
    const AirohaSecondFormTarget target_;
    uint32_t type_ = 0;
    uint16_t blockCrc_ = 0;
    uint64_t totalBytes_ = 0;
    uint64_t doneBytes_ = 0;
    bt_hid_command_report_62 command_{};
    bt_hid_reply_62 reply_{};
};

}  // namespace

uint16_t airohaBlockCrc(const uint8_t* data, std::size_t count, uint16_t crc) {
    return fw_crc16_ccitt(data, count, crc);
}

AirohaChunkExchange airohaFirstFormChunkExchange(UpdateWorker& worker) {
    // Captures the worker by reference, so the returned function must not outlive it.
    return [&worker](bt_hid_command_report_62& command, bt_hid_reply_62& reply) {
        if (!worker.sendChunk62(command)) return AirohaChunkFailure::Send;
        // Cleared so that the CRC of the previous chunk cannot be taken for the answer to this
        // one.
        reply.fill(0);
        reply[1] = uint8_t(kChunkReplyCount);
        if (!worker.readReply62(reply, kChunkReplyPolls)) return AirohaChunkFailure::Read;
        return AirohaChunkFailure::None;
    };
}

// Stops at the first chunk that fails, without a retry. blockCrc then covers just the chunks
// confirmed so far. An empty block sends nothing and returns None with blockCrc unchanged.
AirohaChunkFailure writeAirohaChunks(std::span<const uint8_t> block, uint16_t& blockCrc,
                                     const AirohaChunkExchange& exchange,
                                     const std::function<void(std::size_t)>& onChunk) {
    bt_hid_command_report_62 command{};
    bt_hid_reply_62 reply{};
    const uint8_t* data = block.data();
    const std::size_t length = block.size();
    std::size_t written = 0;
    while (written < length) {
        // A block of 130 bytes goes out as chunks of 58, 58 and 14 bytes.
        const std::size_t n = std::min<std::size_t>(kAirohaChunkMax, length - written);
        command.fill(0);
        command[0] = uint8_t(kBtHidReportId);
        command[2] = hid::cmd62::kWriteChunk;
        command[3] = uint8_t(n);
        // The data starts at byte 4, so a full chunk fills bytes 4 to 61; the rest of a shorter
        // one stays zero, and byte 3 gives the real length.
        std::memcpy(command.data() + 4, data + written, n);
        if (const AirohaChunkFailure f = exchange(command, reply); f != AirohaChunkFailure::None) return f;
        // This CRC starts at 0 for each chunk, unlike blockCrc, which runs on across the block.
        const uint16_t expected = airohaBlockCrc(data + written, n);
        const uint16_t answered = uint16_t(reply[4] | (uint16_t(reply[5]) << 8));
        if (answered != expected) {
            linkLog("update: chunk at %zu: headset CRC 0x%04X, sent 0x%04X", written, unsigned(answered),
                    unsigned(expected));
            return AirohaChunkFailure::Crc;
        }
        // Folded in only after the headset confirmed the chunk, and in the order sent, because the
        // result depends on byte order.
        blockCrc = airohaBlockCrc(data + written, n, blockCrc);
        written += n;
        if (onChunk) onChunk(n);
    }
    return AirohaChunkFailure::None;
}

ImageRecordsRead airohaBlockRecordsRead(int blockCount) { return {blockCount, 0}; }

void runAirohaBlockProcedure(UpdateWorker& worker) { AirohaBlockRun(worker, Form::First).run(); }
void runAirohaBlockSecondFormProcedure(UpdateWorker& worker) { AirohaBlockRun(worker, Form::Second).run(); }
void runAirohaCameraProcedure(UpdateWorker& worker) { AirohaBlockRun(worker, Form::Camera).run(); }

bool writeAirohaSecondFormBlock(UpdateWorker& worker, const fw_image_block& block,
                                const AirohaSecondFormTarget& target) {
    // The temporary run object starts with fresh state, so nothing carries over between blocks
    // written this way.
    return AirohaBlockRun(worker, Form::Second, target).writeBlock(block);
}

bool writeAirohaMeshModuleBlock(UpdateWorker& worker, const fw_image_block& block) {
    AirohaSecondFormTarget module;
    module.device = HidDevice::AirohaMeshModule;
    module.reopenSeconds = kMeshModuleLoaderPauseSeconds;
    // A block with id 1 is still asked for its version and the module must answer, but the reply
    // no longer decides whether the block is written.
    module.skipAtImageVersion = false;
    return writeAirohaSecondFormBlock(worker, block, module);
}

}  // namespace vl
