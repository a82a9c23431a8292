/*
 * Carries out the steps that the QCC update procedures share, all through the worker's command and
 * status buffers. A step that fails has its status line written before it returns; the section
 * write and the reopen then report a QccStepEnd, which takeQccExit turns into the matching exit.
 * The status bytes are read right after the exchange that filled them, before another command goes
 * out.
 */
#include "update/engine/qcc_sections.h"

#include <algorithm>

#include "link/hid_catalogue.h"
#include "link/link_log.h"

namespace vl {

void takeQccExit(UpdateWorker& worker, QccStepEnd end) {
    if (end == QccStepEnd::FailureExit) worker.failureExit();
    if (end == QccStepEnd::Finish) worker.finish();
}

bool qccExchange(UpdateWorker& worker, uint8_t cmd) {
    // The buffer may still hold bytes of an earlier command, such as chunk data, which would
    // otherwise go out with this one.
    std::fill(worker.command().begin(), worker.command().end(), uint8_t(0));
    return worker.exchange(cmd);
}

bool qccMeshStateIdle(UpdateWorker& worker) {
    if (!qccExchange(worker, hid::cmd::kModeQuery)) {
        worker.writeFailureCannotGetStatus("[01][qm]");
        return false;
    }
    linkLog("update: mesh state %u", unsigned(worker.status()[3]));
    if (worker.status()[3] == 0) return true;
    worker.writeFailureCannotGetStatus("[02][qm]");
    return false;
}

QccStepEnd reopenRecognised(UpdateWorker& worker, int seconds, std::string_view tag) {
    // Whatever came back must be the headset being written.
    switch (worker.reopenWait(seconds, tag)) {
    case OpenOutcome::Opened: return QccStepEnd::Done;
    case OpenOutcome::NotFound: return QccStepEnd::Finish;
    case OpenOutcome::OtherProduct: break;
    }
    // Only OtherProduct gets here. The wait has already written its status, so no second message
    // is added.
    return QccStepEnd::FailureExit;
}

// What follows the loader start runs only if the whole section write succeeded: the wait of 6
// seconds, the identity check, then the update result. A headset that does not return gives
// Finish, while a failed erase, chunk, verify, loader start or result gives FailureExit.
QccStepEnd writeQccSection(UpdateWorker& worker, uint8_t eraseArgument, std::span<const uint8_t> data,
                           const QccSectionTags& tags) {
    SectionWriteOptions options;
    options.report = SectionReport::Cleared;
    options.eraseWithSectionId = true;  // the argument given, 0 included
    options.lastChunkCommand = hid::cmd::kWriteLastChunk;
    options.startLoader = true;
    options.reopenAndReadResult = false;  // the reopen below also checks the identity
    const SectionWriteResult r = worker.writeSection(eraseArgument, data, options);
    std::string_view tag;
    switch (r.failed) {
    case SectionWriteStep::None: break;
    case SectionWriteStep::Erase: tag = tags.erase; break;
    case SectionWriteStep::ChunkSend: tag = tags.chunkSend; break;
    case SectionWriteStep::ChunkStatus: tag = tags.chunkStatus; break;
    case SectionWriteStep::Verify: tag = tags.verify; break;
    default: tag = tags.loader; break;  // the last step asked for
    }
    if (!r.ok()) {
        worker.writeFailureCannotGetStatus(tag);
        return QccStepEnd::FailureExit;
    }

    const QccStepEnd back = reopenRecognised(worker, kQccLoaderReopenSeconds, tags.reopen);
    if (back != QccStepEnd::Done) return back;
    // Only the exchange's success counts; the value goes to the log.
    if (!qccExchange(worker, hid::cmd::kUpdateResult)) {
        worker.writeFailureCannotGetStatus(tags.result);
        return QccStepEnd::FailureExit;
    }
    linkLog("update: section written (erase %u, %zu bytes), update result %u", unsigned(eraseArgument), r.written,
            unsigned(worker.status()[3]));
    return QccStepEnd::Done;
}

}  // namespace vl
