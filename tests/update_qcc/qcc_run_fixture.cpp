/*
 * Builds QCC update images with the blocks they should leave in flash, and runs one whole update
 * against a simulated headset. A test calls prepare() first, since it sets the code and the device
 * that the other steps read, then writeImage() and run(). Meanwhile the command hooks append to
 * `events`, stamping each command with the stage, box and backup state of that moment. The
 * optional page timer shares the progress fields with the worker, so it has to be started before
 * run().
 */
#include "qcc_run_fixture.h"

#include <fstream>

#include "config/data_paths.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "link/clock.h"
#include "link/hid_link.h"
#include "products/update_qcc_products.h"
#include "record/record_archive.h"
#include "update/engine/image_checks.h"
#include "update/pages/update_progress.h"

namespace vl::test {

// 29 is odd, so the first term alone repeats every 256 bytes; the i >> 6 term breaks that, and a
// chunk written at the wrong offset shows up. With seed 1, byte 0 is 13 and byte 256 is 13 + 0 + 4
// = 17.
std::vector<uint8_t> qccPattern(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 29 + seed * 13 + (i >> 6));
    return out;
}

// `records` is what goes into the file, while `mainUnit` and `module` are what the flash should
// hold afterwards, in erase order. The two differ where a section is skipped or goes to the
// module.
QccImage typicalQccImage(uint16_t code) {
    QccImage image;
    const SectionSpec bt(qccPattern(2600, 1), 0, 1);
    const SectionSpec voicePrompts(qccPattern(1800, 2), 1, 2);
    switch (updateProcedureFor(code)) {
    case UpdateProcedure::QccOnly:
        // Only section 0 is written; the second one must stay away.
        image.records = {bt, voicePrompts};
        image.mainUnit = {{0, bt.data}};
        break;
    case UpdateProcedure::QccMesh: {
        const SectionSpec mesh(qccPattern(300, 3), 4, 4);
        image.records = {bt, mesh};
        image.mainUnit = {{0, bt.data}};
        image.module = {{0, mesh.data}};
        break;
    }
    case UpdateProcedure::MeshModulePlusBt: {
        // The Airoha mesh block: its type is the module's block number, id 1
        // asks for the block's version first.
        const SectionSpec mesh(qccPattern(300, 3), 7, 1);
        if (isMeshPlusBtProcedureCProduct(code)) {
            image.records = {voicePrompts, bt, mesh};
            // Voice prompts come first here and both blocks expect selector 0, so only order and
            // data tell them apart.
            image.mainUnit = {{0, voicePrompts.data}, {0, bt.data}};
        } else {
            image.records = {bt, mesh};
            image.mainUnit = {{0, bt.data}};
        }
        image.module = {{0, mesh.data}};
        break;
    }
    default:
        // Every section of the extended table, erased by its id.
        image.records = {bt, voicePrompts};
        // The selectors 1 and 2 are the last arguments of the two specs above, not positions in
        // the table.
        image.mainUnit = {{1, bt.data}, {2, voicePrompts.data}};
        break;
    }
    return image;
}

std::vector<uint8_t> qccImageBytes(uint32_t product, const std::vector<SectionSpec>& records) {
    return buildImage("qcc image", product, true, records, [](const std::vector<uint8_t>& d) {
        std::array<uint8_t, 16> out{};
        vl::fw_md5(d.data(), d.size(), out.data());
        return out;
    });
}

QccRun::QccRun() = default;

// The open codes set by prepare() outlive this object, so they are reset here to keep them from
// reaching the next test.
QccRun::~QccRun() { resetHidOpenCodes(); }

void QccRun::prepare(uint16_t c, int mode, vl::sim::HidFirmware firmware, uint16_t alsoOpen) {
    code = c;
    const uint16_t codes[] = {c, alsoOpen};
    // With `alsoOpen` 0 the count is 1, so the zero in the second slot is not passed on as a code.
    setHidOpenCodes(codes, alsoOpen ? 2 : 1);
    const UpdateProcedure procedure = updateProcedureFor(c);
    const auto kind = procedure == UpdateProcedure::QccMesh            ? vl::sim::QccModuleKind::QccMesh65
                      : procedure == UpdateProcedure::MeshModulePlusBt ? vl::sim::QccModuleKind::Airoha3220
                                                                       : vl::sim::QccModuleKind::None;
    unit = vl::sim::addQccHeadset(hub, c, kind, firmware);
    unit->updateModeRequired = procedure == UpdateProcedure::QccOnly;
    unit->buttonRoad = isQccButtonRoadProduct(c);
    auto trace = [this](QccDevice device, bool wide) {
        return [this, device, wide](const vl::sim::HidSimRequest& r) {
            // A request too short to hold the argument records -1: a wide one of 3 bytes has no
            // byte 3.
            const std::size_t at = wide ? 3 : 2;
            events.push_back({device, r.command, r.bytes.size() > at ? r.bytes[at] : -1,
                              shared.addUpdateProcessed.load(), std::filesystem::exists(backupPath()),
                              shared.openedMessageBox.load(), vl::clock().nowMs()});
        };
    };
    unit->onCommand = trace(QccDevice::MainUnit, false);
    // module() dereferences the pointer, so a headset without a module must be skipped.
    if (unit->module()) module().onCommand = trace(QccDevice::Module, kind == vl::sim::QccModuleKind::Airoha3220);
    app.recognisedForARun(c, mode, firmware.major, firmware.minor);
}

std::filesystem::path QccRun::writeImage(uint32_t product, const std::vector<SectionSpec>& records,
                                         const std::string& name) {
    const auto bytes = qccImageBytes(product, records);
    const auto path = dir / name;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return path;
}

void QccRun::run(const std::filesystem::path& image, UpdateWorkerLimits limits) {
    startMs = vl::clock().nowMs();
    UpdateWorker worker(app, shared, image.string(), nullptr, limits);
    // Runs on the calling thread, so the results can be read as soon as run() returns.
    worker.threadMethodUpdate();
    endMs = vl::clock().nowMs();
    // A tick still scheduled then returns at once and does not schedule another.
    ticking_ = false;
}

void QccRun::tickLikeThePage() {
    ticking_ = true;
    (*clock).schedule(1000, [this] { tick(); });
}

// Copies the shared fields, lets the product's rule advance them, and stores back the three that
// the later code reads as moved: percent, timer count and stage. The recorded tick therefore shows
// the values after the step.
void QccRun::tick() {
    if (!ticking_) return;
    UpdateProgressFields f;
    f.addUpdateProcessed = shared.addUpdateProcessed.load();
    f.updateProcessed = shared.updateProcessed.load();
    f.updateTimerProcessed = shared.updateTimerProcessed.load();
    f.updateTimerPercentToProcess = shared.updateTimerPercentToProcess.load();
    f.updateTimerProcessTime = shared.updateTimerProcessTime.load();
    f.openedMessageBox = shared.openedMessageBox.load();
    static UpdateProgressState state;  // carried over from run to run, as the page's is
    advanceUpdateProgress(code, f, state);
    shared.updateProcessed.store(f.updateProcessed);
    shared.updateTimerProcessed.store(f.updateTimerProcessed);
    shared.addUpdateProcessed.store(f.addUpdateProcessed);
    ticks.push_back({vl::clock().nowMs(), f.addUpdateProcessed, f.updateProcessed, f.openedMessageBox});
    (*clock).schedule(1000, [this] { tick(); });
}

// A code without an internal name gives an empty path, which exists() reports as absent, so such a
// run records no backup.
std::filesystem::path QccRun::backupPath() const {
    const auto name = productInternalName(code);
    return name ? settingsBackupFilePath(std::string(*name)) : std::filesystem::path();
}

int QccRun::count(QccDevice device, int command) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& e : events) n += e.device == device && e.command == command;
    return n;
}

std::vector<ExpectedBlock> QccRun::blocksOf(const vl::sim::BlockWriterDevice& device) {
    std::vector<ExpectedBlock> out;
    for (const auto& b : device.blocks()) out.push_back({b.selector, b.data, b.verified});
    return out;
}

// Takes the mode from the application state and the code from prepare(), so call it after that.
// With the tag "[B][8]", failure() yields the head, then ". Cannot get status[B][8]", with no
// space before the tag.
std::string QccRun::withReason(const std::string& reason) const {
    const auto head = TavkTexts::tavk_status_failure_usb_in(app.state().mode.load(), code, 0);
    return std::string(head.value_or("")) + ". " + reason;
}

std::string QccRun::failure(const std::string& tag) const { return withReason("Cannot get status" + tag); }

std::string QccRun::failureTryAgain(const std::string& tag) const {
    return withReason("Cannot get status. " + std::string(TavkTexts::tavk_string_try_again_in(0)) + "." + tag);
}

std::string QccRun::notRecognized(const std::string& tag) const {
    return withReason(std::string(TavkTexts::tavk_string_not_recognized_device_in(0)) + tag);
}

}  // namespace vl::test
