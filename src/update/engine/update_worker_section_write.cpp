// The section write with the 1023-byte report: erase, the data in chunks,
// verify, and where asked the loader start, the reopen wait and the update
// result.
#include <algorithm>
#include <cstring>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "update/engine/update_worker.h"

namespace vl {

const char* sectionWriteStepName(SectionWriteStep step) {
    switch (step) {
    case SectionWriteStep::None: return "none";
    case SectionWriteStep::Erase: return "erase";
    case SectionWriteStep::ChunkSend: return "chunk send";
    case SectionWriteStep::ChunkStatus: return "chunk status";
    case SectionWriteStep::Verify: return "verify";
    case SectionWriteStep::Loader: return "loader";
    case SectionWriteStep::Reopen: return "reopen";
    case SectionWriteStep::OtherProduct: return "back as another product";
    case SectionWriteStep::UpdateResult: return "update result";
    }
    return "unknown";
}

// Stops at the first step that fails and returns the bytes written so far with that step. Each
// later stage depends on the one before: the reopen and update result are reached only when
// startLoader is set as well.
SectionWriteResult UpdateWorker::writeSection(uint32_t sectionId, std::span<const uint8_t> data,
                                              const SectionWriteOptions& o) {
    SectionWriteResult result;
    // The run's shared report, not a fresh one: in the kept form, bytes left by earlier commands
    // go out again unless they are overwritten below.
    bt_hid_command_report& c = command_;
    // A command with byte 1 = cmd; in the cleared form nothing else survives.
    auto begin = [&](uint8_t cmd) {
        if (o.report == SectionReport::Cleared) std::fill(c.begin() + 1, c.end(), uint8_t(0));
        c[0] = uint8_t(kBtHidReportId);
        c[1] = cmd;
    };
    auto send = [&] {
        // Zeroed first so that a byte read after the exchange cannot be left over from an earlier
        // reply.
        status_.fill(0);
        return bt_hid_exchange(o.slot, c, status_) == 1;
    };
    auto fail = [&](SectionWriteStep step) {
        result.failed = step;
        linkLog("update: section %u: %s failed after %zu of %zu bytes", unsigned(sectionId), sectionWriteStepName(step),
                result.written, data.size());
        return result;
    };

    // Asked once for the whole section. A refusal is returned as a failed erase, though nothing
    // was sent.
    if (!allowsWrite("writeSection")) return fail(SectionWriteStep::Erase);
    begin(hid::cmd::kErase);
    // Only the low byte of the id is sent, so 0x0102 goes out as 2.
    c[2] = o.eraseWithSectionId ? uint8_t(sectionId & 0xFF) : uint8_t(0);
    if (!send()) return fail(SectionWriteStep::Erase);

    // Empty data skips the loop, so the verify follows the erase directly and no last-chunk
    // command is sent.
    while (result.written < data.size()) {
        const std::size_t n = std::min(kSectionChunkMax, data.size() - result.written);
        const bool last = result.written + n == data.size();
        begin(last ? o.lastChunkCommand : hid::cmd::kWriteChunk);
        // The length goes high byte first: 300 bytes give 1 and 44.
        c[2] = uint8_t(n >> 8);
        c[3] = uint8_t(n & 0xFF);
        std::memcpy(c.data() + 4, data.data() + result.written, n);
        // Send and wait are separate calls here, so the result can tell a chunk that was not sent
        // from one whose status failed.
        if (bt_hid_send_command(o.slot, c) != 1) return fail(SectionWriteStep::ChunkSend);
        if (bt_hid_wait_status(o.slot) != 1) return fail(SectionWriteStep::ChunkStatus);
        // Counted only after the chunk's status, so a failure reports just the bytes that were
        // acknowledged.
        result.written += n;
        if (o.onChunk) o.onChunk(n);
    }

    // The kept form sets only bytes 0 and 1 of the verify: bytes 2-3 still
    // hold the last chunk's length, as those headsets expect.
    begin(hid::cmd::kVerify);
    if (o.report == SectionReport::Cleared) c[2] = 0;
    if (!send()) return fail(SectionWriteStep::Verify);

    if (!o.startLoader) return result;
    begin(hid::cmd::kStartLoader);
    // In the kept form this still holds the high byte of the last chunk's length; byte 3 keeps the
    // low byte, 44 after a 300-byte chunk.
    c[2] = 0;
    if (!send()) return fail(SectionWriteStep::Loader);

    if (!o.reopenAndReadResult) return result;
    // Opened leaves the link open, which the update result command below needs.
    switch (reopenWaitQuiet(o.reopenSeconds)) {
    case OpenOutcome::Opened: break;
    case OpenOutcome::NotFound: return fail(SectionWriteStep::Reopen);
    case OpenOutcome::OtherProduct: return fail(SectionWriteStep::OtherProduct);
    }
    begin(hid::cmd::kUpdateResult);
    if (!send()) return fail(SectionWriteStep::UpdateResult);
    // Passed on as received: no value of it sets a failed step, so the caller has to judge it.
    result.updateResult = status_[3];
    linkLog("update: section %u written, %zu bytes, update result %u", unsigned(sectionId), result.written,
            unsigned(result.updateResult));
    return result;
}

}  // namespace vl
