/*
 * Writes the blocks of an image's extended table to a QCC headset one after the other, in table
 * order. The three entry functions run the same class and differ only in the Form they pass, which
 * decides the stage shown while writing and whether an intermediate image may come first. run()
 * checks the records, backs up the settings and reopens the headset before the first write. The
 * steps hand back a QccStepEnd, and anything but Done goes unchanged to takeQccExit, so the step
 * that failed also chooses how the run ends.
 */
#include "update/engine/procedure_qcc_voice_prompt.h"

#include <string>

#include "config/site_settings.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "products/update_qcc_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/qcc_intermediate_image.h"
#include "update/engine/qcc_sections.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

// Stage90 and TwoStep set their own stage before writing. Stage4 sets none, so the stage stays as
// the steps before the writing left it.
enum class Form { Stage90, Stage4, TwoStep };

constexpr int kFirstReopenSeconds = 2;
constexpr uint64_t kPauseBeforeImageMs = 3000;

// The tags of the image's sections and of the intermediate image's.
constexpr QccSectionTags kImageTags{"[E]", "[B][1]", "[B][2]", "[V]", "[R]", "[B][5]", "[D]"};
// The sixth tag is the same as in kImageTags, so it does not tell by itself which of the two
// images was being written.
constexpr QccSectionTags kIntermediateTags{"[u]", "[u][1]", "[u][2]", "[u][3]", "[u][4]", "[B][5]", "[u][5]"};

class QccVoicePromptRun {
public:
    QccVoicePromptRun(UpdateWorker& w, Form form) : w_(w), form_(form) {}

    void run() {
        if (!w_.openAndIdentify()) return w_.failureExit();
        if (!w_.loadImage()) return w_.failureExit();
        // Can be read only after loadImage(). The same count sizes the record check and the write
        // loop, so writeImage() reads no record that was not checked.
        const int count = w_.imageBlockCount();
        if (!w_.requireImageRecords(qccVoicePromptRecordsRead(count))) return w_.failureExit();
        if (!w_.backupSettings()) return w_.finish();
        w_.enterWriting();
        if (const QccStepEnd end = reopenRecognised(w_, kFirstReopenSeconds, ""); end != QccStepEnd::Done)
            return takeQccExit(w_, end);

        if (form_ == Form::Stage90) setStage(kStageQccWriting);
        if (form_ == Form::TwoStep) {
            setStage(kStageWriting);
            // needsIntermediate() reads record 0 without testing the result, so an image with no
            // records must not get that far.
            if (count > 0) {
                if (const QccStepEnd end = intermediateStep(); end != QccStepEnd::Done) return takeQccExit(w_, end);
                // Runs whenever the step ends in Done, thus also when no intermediate image was
                // needed.
                UpdateWorker::pauseMs(kPauseBeforeImageMs);
            }
        }
        if (const QccStepEnd end = writeImage(count); end != QccStepEnd::Done) return takeQccExit(w_, end);

        setStage(kStageFinishing);
        w_.shared().updateProcessed.store(90);
        bt_hid_close();
        w_.successEnd("QCC Bluetooth and voice-prompt update");
    }

private:
    void setStage(int stage) {
        w_.shared().addUpdateProcessed.store(stage);
        // The timer restarts with the stage, so time spent in the previous stage does not count
        // towards the new one.
        w_.shared().updateTimerProcessed.store(0);
    }

    QccStepEnd writeImage(int count) {
        for (int i = 0; i < count; ++i) {
            fw_image_block block{};
            w_.imageBlock(i, block);  // present: requireImageRecords
            // Only the low byte of the record's id is passed on: an id of 0x0102 would go out as
            // 2.
            const QccStepEnd end = writeQccSection(w_, uint8_t(block.id & 0xFF), w_.imageData(block), kImageTags);
            if (end != QccStepEnd::Done) return end;
        }
        return QccStepEnd::Done;
    }

    // The headset's firmware is older than the product's intermediate version
    // and the image (record 0's version words) newer than it.
    bool needsIntermediate(const QccIntermediateImage& entry) const {
        // The headset's version comes from the app's record of it; no command is sent here.
        const KUVOBluetoothDeviceData data = w_.app().dataCopy();
        const bool old = data.compareVersionUpToMinorWithMajor_Minor(entry.major, entry.minor) < 0;
        fw_image_block first{};
        w_.imageBlock(0, first);
        const uint32_t major = first.version[0], minor = first.version[1];
        // The minor version counts only when the majors are equal. Against an intermediate 2.5,
        // images 2.6 and 3.0 are newer, 2.5 and 1.9 are not.
        const bool newer =
            major > uint32_t(entry.major) || (major == uint32_t(entry.major) && minor > uint32_t(entry.minor));
        linkLog("update: headset %d.%d, image %u.%u, intermediate %d.%d: %s", data.deviceVersionMajor(),
                data.deviceVersionMinor(), unsigned(major), unsigned(minor), entry.major, entry.minor,
                old && newer ? "needed" : "not needed");
        return old && newer;
    }

    // Done covers two cases: the intermediate image was written, or the product has none or does
    // not need it. The caller goes on to the real image in both.
    QccStepEnd intermediateStep() {
        const QccIntermediateImage* entry = qccIntermediateImageFor(w_.deviceTarget());
        if (!entry || !needsIntermediate(*entry)) return QccStepEnd::Done;

        IntermediateImageRequest request;
        request.base = siteSettings().firmwareServerBase;
        request.fileName = entry->fileName;
        request.product = uint32_t(w_.deviceTarget());
        request.idleMs = w_.limits().downloadIdleMs;
        request.totalMs = w_.limits().downloadTotalMs;
        const IntermediateImage image = fetchIntermediateImage(request);
        linkLog("update: intermediate image %s", image.message.c_str());
        if (image.error != IntermediateImageError::None) {
            // Nothing has been written yet; the run says why it stops.
            writeFetchFailure(image);
            return QccStepEnd::FailureExit;
        }

        // Counts the blocks of the downloaded image, not those of the image the worker loaded.
        const int count = imageBlockCountOf(image.bytes);
        for (int i = 0; i < count; ++i) {
            fw_image_block block{};
            imageBlockOf(image.bytes, i, block);  // inside the image: checked on arrival
            // A view into image.bytes, not a copy: `image` has to live until the last section is
            // written.
            const std::span<const uint8_t> data(image.bytes.data() + block.offset, block.length);
            // Each section goes out with id 0 here, whereas writeImage() passes the id from the
            // record.
            const QccStepEnd end = writeQccSection(w_, 0, data, kIntermediateTags);
            if (end != QccStepEnd::Done) return end;
        }
        if (count < 1) linkLog("update: the intermediate image has no sections");
        return QccStepEnd::Done;
    }

    void writeFetchFailure(const IntermediateImage& image) {
        const UpdateWorkerTexts& t = w_.texts();
        // A damaged image shows the message that came with the fetch. The other errors show a
        // fixed text, and any error without its own case counts as a failed download.
        switch (image.error) {
        case IntermediateImageError::Unreachable:
            w_.writeFailure([&t](int i) { return t.tavk_string_cannot_connect_to_the_server_in(i); });
            return;
        case IntermediateImageError::Damaged: w_.writeLoaderMessage(image.message.c_str()); return;
        default: w_.writeFailure([&t](int i) { return t.tavk_string_cannot_download_firmware_in(i); }); return;
        }
    }

    UpdateWorker& w_;
    const Form form_;
};

}  // namespace

// All blocks of the extended table and no section of the first one.
ImageRecordsRead qccVoicePromptRecordsRead(int blockCount) { return {blockCount, 0}; }

void runQccVoicePromptStage90Procedure(UpdateWorker& worker) { QccVoicePromptRun(worker, Form::Stage90).run(); }
void runQccVoicePromptStage4Procedure(UpdateWorker& worker) { QccVoicePromptRun(worker, Form::Stage4).run(); }
void runQccVoicePromptTwoStepProcedure(UpdateWorker& worker) { QccVoicePromptRun(worker, Form::TwoStep).run(); }

}  // namespace vl
