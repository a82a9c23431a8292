// The CSR DFU road's download: the DFU file block by block to every device
// of the unit, each block after the device's busy phase, then the settling
// and the final empty block with the manifestation it starts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>

#include "link/clock.h"
#include "link/dfu.h"
#include "link/link_log.h"
#include "update/engine/procedure_csr_dfu_run.h"

namespace vl::csr_dfu {

// ------------------------------------------------------------------ G. download

// Polls while the device reports one of `passing` with no error, each poll
// after the time-out it asked for; false when it stays in them past the bound.
bool CsrDfuRun::pollWhile(DfuDevice& d, std::initializer_list<uint8_t> passing, bool& requestFailed) {
    const uint64_t deadline = clock().nowMs() + limits_.busyWaitMs;
    for (;;) {
        requestFailed = !getStatus(d, 0);
        if (requestFailed) return false;
        if (d.status.bStatus() != 0) return true;
        if (std::find(passing.begin(), passing.end(), d.status.bState()) == passing.end()) return true;
        if (clock().nowMs() >= deadline) return false;
        sleepMs(std::max<uint32_t>(pollMs(d), 1));
    }
}

// Out of the busy and manifest phases of a block.
bool CsrDfuRun::waitNotBusy(DfuDevice& d, bool& requestFailed) {
    return pollWhile(d, {kDfuDnBusy, kDfuManifest}, requestFailed);
}

bool CsrDfuRun::download() {
    const int span = this->span();
    for (std::size_t k = 0; k < devices_.size(); ++k) {
        const int i = int(k);
        DfuDevice& d = devices_[k];
        int retries = limits_.downloadRetries;
        std::size_t sent = 0;
        d.blocks = 0;
        while (sent < size_) {
            bool requestFailed = false;
            const bool ready = waitNotBusy(d, requestFailed);
            if (requestFailed || !ready) {
                if (retries-- > 0) {
                    sleepMs(1000);
                    continue;
                }
                return fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 5 [%d]", i),
                            Exit::Finish);
            }
            if (d.status.bStatus() != 0) {
                if (retries-- > 0) {
                    bt_dfu_clear_status(d.handle.get(), 0);
                    sleepMs(1000);
                    continue;
                }
                const int st = d.status.bStatus(), state = d.status.bState();
                return fail(text(&UpdateWorkerTexts::tavk_string_aborting_in),
                            tag(" (status %d & state %d) [%d]", st, state, i), Exit::Finish);
            }
            if (sent > 0 && d.status.bState() == kDfuIdle) {
                // The loader dropped what it had (an abort or a cleared
                // error): start the file again from its first block, at
                // the cost of a retry so a loader that keeps dropping it
                // cannot hold the run.
                if (retries-- <= 0) {
                    const int st = d.status.bStatus(), state = d.status.bState();
                    return fail(text(&UpdateWorkerTexts::tavk_string_aborting_in),
                                tag(" (status %d & state %d) [%d]", st, state, i), Exit::Finish);
                }
                linkLog("update: device %d idle after %d blocks, starting over", i, d.blocks);
                sent = 0;
                d.blocks = 0;
            }
            const int length = int(std::min<std::size_t>(size_ - sent, kCsrDfuBlockSize));
            const int r = w_.dfuDownload(d.handle.get(), d.blocks, sent, length);
            if (r < 0 || r > length) {
                if (retries-- > 0) {
                    sleepMs(1000);
                    continue;
                }
                return fail(text(&UpdateWorkerTexts::tavk_string_cannot_update_next_block_in), tag(" [%d]", i),
                            Exit::Finish);
            }
            if (r == 0) {
                // A zero-byte reply would end the download on the device's side.
                if (retries-- > 0) {
                    sleepMs(1000);
                    continue;
                }
                return fail(text(&UpdateWorkerTexts::tavk_string_cannot_update_next_block_in), tag(" [%d]", i),
                            Exit::Finish);
            }
            sleepMs(10);
            const int p =
                int((uint64_t(kCsrDfuBlockSize) * uint64_t(d.blocks) + uint64_t(r)) * uint64_t(span) / uint64_t(size_));
            int percent = base() + p;
            if (n_ == 2) percent = k == 0 ? base() + p / 2 : base() + span / 2 + p / 2;
            s_.updateProcessed.store(std::max(percent, s_.updateProcessed.load()));
            sent += std::size_t(r);
            d.blocks += 1;
        }
        sleepMs(1000);
    }
    s_.updateProcessed.store(endOfDownload());
    // From here the unit may come back as the product its new firmware
    // was made for (a file named for the alternate code).
    w_.addUsbUnitProduct(fileCode_);
    return true;
}

// ------------------------------------------------------------------ H. settling and final block

bool CsrDfuRun::settleAndFinalBlock() {
    uint64_t total = 0;
    for (std::size_t k = 0; k < devices_.size(); ++k) {
        if (!getStatus(devices_[k], 0))
            return fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 6 [%d]", int(k)),
                        Exit::Finish);
        total += pollMs(devices_[k]);
    }
    total = std::min(total, limits_.settleMaxMs);
    std::minstd_rand random(uint32_t(clock().nowMs()));
    const int end = endOfDownload(), k = settleSpan();
    for (uint64_t elapsed = 0; elapsed < total;) {
        const uint64_t step = std::min<uint64_t>(random() % 5000 + 1, total - elapsed);
        sleepMs(step);
        elapsed += step;
        s_.updateProcessed.store(end + int(elapsed * uint64_t(k) / (total + 65000)));
    }
    for (std::size_t n = 0; n < devices_.size(); ++n) {
        const int i = int(n);
        DfuDevice& d = devices_[n];
        // The last block's own busy phase must be over before the empty
        // block: USB DFU 1.1 takes a zero-length DNLOAD only in
        // dfuDNLOAD-IDLE (in dfuDNLOAD-SYNC or dfuIDLE it stalls).
        bool requestFailed = false;
        if (!waitNotBusy(d, requestFailed) || d.status.bStatus() != 0 || d.status.bState() != kDfuDnloadIdle) {
            if (requestFailed)
                return fail(text(&UpdateWorkerTexts::tavk_string_cannot_get_status_in), tag(" 6 [%d]", i),
                            Exit::Finish);
            const int st = d.status.bStatus(), state = d.status.bState();
            return fail(text(&UpdateWorkerTexts::tavk_string_aborting_in),
                        tag(" (status %d & state %d) [%d]", st, state, i), Exit::Finish);
        }
        if (w_.dfuDownload(d.handle.get(), d.blocks, 0, 0) < 0)
            return fail(text(&UpdateWorkerTexts::tavk_string_cannot_send_final_block_in), tag(" [%d]", i),
                        Exit::Finish);
        // Manifestation: the loader checks and commits the image during the
        // status polls that follow the empty block. Under USB DFU 1.1 it
        // answers dfuMANIFEST-SYNC or dfuMANIFEST until it is done, then
        // dfuMANIFEST-WAIT-RESET, or dfuIDLE when it is manifestation tolerant.
        if (!pollWhile(d, {kDfuManifestSync, kDfuManifest}, requestFailed)) {
            if (requestFailed) {
                linkLog("update: device %d stopped answering after the final block", i);
                continue;  // a loader that resets itself once manifested
            }
            return fail(text(&UpdateWorkerTexts::tavk_string_cannot_send_final_block_in), tag(" [%d]", i),
                        Exit::Finish);
        }
        if (d.status.bStatus() != 0 || (d.status.bState() != kDfuManifestWaitReset && d.status.bState() != kDfuIdle)) {
            const int st = d.status.bStatus(), state = d.status.bState();
            return fail(text(&UpdateWorkerTexts::tavk_string_aborting_in),
                        tag(" (status %d & state %d) [%d]", st, state, i), Exit::Finish);
        }
    }
    return true;
}

}  // namespace vl::csr_dfu
