/*
 * Builds a simulated mesh headset, writes firmware images for it and runs the update worker on
 * them, tracing the commands that reach the main unit and its module. Preparation comes first,
 * since it creates the unit and stores the product code from which the backup path, status texts
 * and camera file names are looked up. An image then goes into the scratch folder, the worker runs
 * over it, and the trace, the shared fields and the expected texts are there to compare.
 */
#include "mesh_run_fixture.h"

#include <algorithm>
#include <fstream>

#include "config/data_paths.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "link/clock.h"
#include "link/hid_link.h"
#include "products/camera_products.h"
#include "products/update_mesh_products.h"
#include "record/record_archive.h"
#include "update/engine/image_checks.h"

namespace vl::test {

// Without the shift term the bytes would repeat every 256, so data written 256 bytes off could
// still match. With it, seed 1 gives 11 at index 0 but 13 at index 256.
std::vector<uint8_t> meshPattern(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 37 + seed * 11 + (i >> 7));
    return out;
}

MeshImage typicalMeshImage(uint16_t code) {
    MeshImage image;
    const SectionSpec bt0(meshPattern(2500, 1), 0, 1);
    // Both branches keep id 2; only the type differs, 1 where the main unit takes all records and
    // 2 elsewhere.
    const SectionSpec bt1(meshPattern(1300, 2), isMeshIm501AllBtRecordsProduct(code) ? 1 : 2, 2);
    const SectionSpec mesh(meshPattern(500, 3), 4, 4);
    const SectionSpec im501(meshPattern(240, 5), 5, 5);
    switch (updateProcedureFor(code)) {
    case UpdateProcedure::AirohaMeshThenBt:
        // The Airoha mesh block: its type is the module's block number, id 1
        // asks for the block's version first.
        image.records = {bt0, bt1, SectionSpec(meshPattern(300, 3), 7, 1)};
        image.meshIndex = 2;
        break;
    case UpdateProcedure::CameraMeshIm501Bt:
        if (isMeshIm501CameraProduct(code)) {
            image.records = {bt0, bt1, SectionSpec(meshPattern(700, 6), 3, 3), mesh, im501};
            image.cameraIndex = 2;
            image.meshIndex = 3;
        } else {
            image.records = {bt0, bt1, mesh, im501};
            image.meshIndex = 2;
        }
        // The iM501 block directly follows the mesh block in both lists: index 4 with a camera
        // block, 3 without.
        image.im501Index = image.meshIndex + 1;
        break;
    default:
        if (isMeshVoicePromptSingleBtBlockProduct(code)) {
            image.records = {bt0, mesh};
            image.meshIndex = 1;
        } else {
            image.records = {bt0, bt1, mesh};
            image.meshIndex = 2;
        }
        break;
    }
    return image;
}

MeshRun::MeshRun() = default;

// The open codes are set outside this object, so they are reset here to keep one run's codes from
// reaching the next.
MeshRun::~MeshRun() { resetHidOpenCodes(); }

void MeshRun::prepare(uint16_t c, int mode, uint16_t alsoOpen) {
    code = c;
    const uint16_t codes[] = {c, alsoOpen};
    // A zero alsoOpen means none; the count of 1 then keeps the zero out of the open set.
    setHidOpenCodes(codes, alsoOpen ? 2 : 1);
    const auto kind = updateProcedureFor(c) == UpdateProcedure::AirohaMeshThenBt ? vl::sim::MeshModuleKind::Airoha3220
                                                                                 : vl::sim::MeshModuleKind::Mesh3120;
    unit = vl::sim::addMeshHeadset(hub, c, kind, vl::sim::HidFirmware{1, 1, 0, 0});
    auto trace = [this](MeshDevice device, bool wide) {
        return [this, device, wide](const vl::sim::HidSimRequest& r) {
            // Wide requests carry the argument one byte later. A request too short to hold it is
            // recorded as -1, which no real byte can equal.
            const std::size_t at = wide ? 3 : 2;
            events.push_back({device, r.command, r.bytes.size() > at ? r.bytes[at] : -1,
                              shared.addUpdateProcessed.load(), std::filesystem::exists(backupPath()),
                              vl::clock().nowMs()});
        };
    };
    if (isMeshIm501CameraProduct(c)) {
        volumes = std::make_unique<vl::sim::CameraVolumeSim>();
        card = volumes->addCard(c);
        camera = std::make_shared<vl::sim::SimCamera>(card);
        // The camera is told to accept exactly the typical image's camera block, so a test that
        // writes another block must arrange for that itself.
        const MeshImage image = typicalMeshImage(c);
        camera->acceptFirmware(cameraFinalName(), image.records[std::size_t(image.cameraIndex)].data, kImageRecordMajor,
                               kImageRecordMinor);
        unit->camera = camera;
    }
    unit->onCommand = trace(MeshDevice::MainUnit, false);
    module().onCommand = trace(MeshDevice::Module, kind == vl::sim::MeshModuleKind::Airoha3220);
    app.recognisedForARun(c, mode, 1, 1);
}

std::filesystem::path MeshRun::writeImage(uint32_t product, const std::vector<SectionSpec>& records,
                                          const std::string& name) {
    const auto bytes = buildImage("mesh image", product, true, records, [](const std::vector<uint8_t>& d) {
        std::array<uint8_t, 16> out{};
        vl::fw_md5(d.data(), d.size(), out.data());
        return out;
    });
    const auto path = dir / name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    return path;
}

void MeshRun::run(const std::filesystem::path& image, UpdateWorkerLimits limits) {
    startMs = vl::clock().nowMs();
    UpdateWorker worker(app, shared, image.string(), nullptr, limits);
    // Called directly on this thread, so the end time is read only after the worker has returned.
    worker.threadMethodUpdate();
    endMs = vl::clock().nowMs();
}

// A product without an internal name gives an empty path, which the trace records as no backup.
std::filesystem::path MeshRun::backupPath() const {
    const auto name = productInternalName(code);
    return name ? settingsBackupFilePath(std::string(*name)) : std::filesystem::path();
}

int MeshRun::count(MeshDevice device, int command) const {
    int n = 0;
    for (const auto& e : events) n += e.device == device && e.command == command;
    return n;
}

std::string MeshRun::withReason(const std::string& reason) const {
    const auto head = TavkTexts::tavk_status_failure_usb_in(app.state().mode.load(), code, 0);
    return std::string(head.value_or("")) + ". " + reason;
}

// The tag is joined without a separator, so it must bring its own leading space.
std::string MeshRun::failure(const std::string& tag) const { return withReason("Cannot get status" + tag); }

std::string MeshRun::failureTryAgain(const std::string& tag) const {
    return withReason("Cannot get status. " + std::string(TavkTexts::tavk_string_try_again_in(0)) + "." + tag);
}

std::string MeshRun::cameraFailure(const std::string& reason, const std::string& tag) const {
    return withReason(reason + " " + tag + ". " + std::string(TavkTexts::tavk_string_try_again_in(0)) + ".");
}

// The lookup result is dereferenced unchecked here and in the next two methods, so the code must
// be a camera product's.
std::string MeshRun::cameraFinalName() const { return std::string(cameraFirmwareFilesFor(code)->final); }
std::string MeshRun::cameraTemporaryName() const { return std::string(cameraFirmwareFilesFor(code)->temporary); }
std::string MeshRun::cameraVersionFileName() const { return std::string(cameraFirmwareFilesFor(code)->versionFile); }

// Needs a prepared camera product, as card is null otherwise; names must match exactly, including
// case.
bool MeshRun::onCard(const std::string& name) const {
    const auto all = card->files();
    return std::find(all.begin(), all.end(), name) != all.end();
}

std::string MeshRun::notRecognized() const {
    return withReason(std::string(TavkTexts::tavk_string_not_recognized_device_in(0)));
}

}  // namespace vl::test
