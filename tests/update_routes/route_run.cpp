/*
 * Builds firmware files and drives whole update runs against simulated headsets. A constructor
 * plugs in the devices for a product code and sets the app's record of them. Hooks or a refused
 * backup are then put in place, and the run writes the file to the scratch folder and calls the
 * worker on the calling thread. Once it returns, the devices, the shared status and the backup
 * path can be examined. The codes the link may open are set outside these objects and reset by
 * their destructors, so two runs should not be alive at once.
 */
#include "route_run.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fstream>

#include "config/data_paths.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "image_checks/image_builder.h"
#include "link/hid_link.h"
#include "link/link_state.h"
#include "link/usb_link.h"
#include "record/record_archive.h"
#include "sim/csr_families.h"
#include "sim/mesh_headset.h"
#include "sim/update_airoha.h"
#include "sim/update_download_mode.h"
#include "sim/update_qcc.h"
#include "sim/update_single_module.h"

namespace vl::test {
namespace {

using vl::sim::HidFirmware;

// Module 02 of the two-module headsets: a device of its own that no open of
// the link lists.
constexpr uint16_t kModule02Code = 0x4211;
constexpr HidFirmware kFirmware{1, 3, 0, 0};
constexpr HidFirmware kModule02Firmware{1, 2, 0, 0};

// Sizes in bytes. A file is the header, all first-table entries, all extended entries, then the
// data. With two records the first entries start at 36 and 68, the extended ones at 100 and 412,
// and the data at 724.
constexpr std::size_t kHeader = 36, kFirstEntry = 32, kExtendedEntry = 312;

std::vector<uint8_t> recordData(std::size_t n, int seed) {
    std::vector<uint8_t> out(n);
    // The seed sets the starting byte, so tables and records differ. The shifted term keeps the
    // bytes from repeating every 256: k = 0 and k = 256 give values 8 apart for the same seed.
    for (std::size_t k = 0; k < n; ++k) out[k] = uint8_t(k * 31 + std::size_t(seed) * 17 + (k >> 5));
    return out;
}

std::array<uint8_t, 16> md5Of(const uint8_t* data, std::size_t n) {
    std::array<uint8_t, 16> out{};
    unsigned int length = 0;
    EVP_Digest(data, n, out.data(), &length, EVP_md5(), nullptr);
    return out;
}

void setFirmware(vl::sim::HidSimDevice& d, HidFirmware f) {
    d.version[0] = f.major;
    d.version[1] = f.minor;
    d.version[2] = f.secondaryType;
    d.version[3] = f.secondary;
}

}  // namespace

// Must be built before the run starts and outlive it, because the scheduled check holds a pointer
// to this object.
RefusedBackup::RefusedBackup(const ScratchFolder& scratch, RecordingAppServices& app, vl::sim::VirtualClock& clock)
    : app_(app), clock_(clock), checksLeft_(100'000) {
    // A regular file stands where a parent folder would be needed, so nothing can be created below
    // it. The temporary stream closes at the end of its statement, so the file exists before the
    // override takes effect.
    const auto blocker = scratch.path() / "blocker";
    std::ofstream(blocker) << "x";
    setAppDataFolderOverride(blocker / "data");
    watch();
}

// Each check schedules the next one until the answer is taken or 100,000 checks have been made,
// which is 50,000 virtual seconds. The bound keeps a run that never asks from leaving an endless
// chain of events on the clock.
void RefusedBackup::watch() {
    // Looked for twice a virtual second, bounded: whenever the worker waits.
    clock_.schedule(500, [this] {
        // The time is kept only if the box accepted the answer; otherwise the next check tries
        // again.
        if (app_.messageBoxStatus() == kPurposeSkipSettingsBackup && app_.answerOpenBox(MessageBoxAnswer::Cancel)) {
            answeredAtMs_ = clock_.nowMs();
            return;
        }
        if (--checksLeft_ > 0) watch();
    });
}

// Stricter than backupWritten, which only looks for the file: the archive must also read back and
// name this product. A code without an internal name gives false.
bool backupHoldsTheRecord(uint16_t code) {
    const auto name = productInternalName(code);
    if (!name) return false;
    const BackupRead read = unarchiveRecordFromFile(settingsBackupFilePath(std::string(*name)));
    return read.ok() && read.record.deviceRecognized() == code;
}

// Lays out both tables and then the data: the first table's records in order, followed by the
// extended table's. The data map keeps the undamaged bytes even for the damaged record, so it can
// serve as the expected result.
RouteImage buildRouteImage(uint32_t product, const std::vector<RouteRecord>& records,
                           std::optional<RecordRef> damaged) {
    RouteImage image;
    image.records = records;
    const std::size_t n = records.size();
    // Throughout the loops this equals the current size of the output, so it is the file offset of
    // the next record's data.
    std::size_t at = kHeader + (kFirstEntry + kExtendedEntry) * n;
    std::vector<uint8_t>& out = image.bytes;
    out.assign(at, 0);
    const std::string name = "route image";
    // The name has to end before offset 28, where the product code goes.
    std::copy(name.begin(), name.end(), out.begin());
    putLe32(out, 28, product);
    putLe32(out, 32, uint32_t(n));
    for (ImageTable table : {ImageTable::First, ImageTable::Extended}) {
        for (std::size_t i = 0; i < n; ++i) {
            const RouteRecord& r = records[i];
            const bool extended = table == ImageTable::Extended;
            // Seeds never collide: record 0 gets 1 and 2, record 1 gets 3 and 4. Data written from
            // the wrong table therefore shows up as a mismatch.
            auto data = recordData(r.length, int(i) * 2 + (extended ? 2 : 1));
            image.data[{table, int(i)}] = data;
            const auto digest = md5Of(data.data(), data.size());
            // Comes after the digest so that the two disagree. The length is unchanged, and an
            // empty record has no byte to change, so it stays as it was.
            if (damaged == RecordRef{table, int(i)} && !data.empty()) data[data.size() / 2] ^= 0x5A;
            const std::size_t e = extended ? kHeader + kFirstEntry * n + kExtendedEntry * i : kHeader + kFirstEntry * i;
            putLe32(out, e + 0, r.type);
            putLe32(out, e + 4, r.id);
            putLe32(out, e + 8, uint32_t(at));
            putLe32(out, e + 12, uint32_t(data.size()));
            if (extended)
                for (std::size_t v = 0; v < 5; ++v) putLe32(out, e + 16 + 4 * v, r.versions[v]);
            // The digest fills the last 16 bytes of an entry in both tables: 16 to 31 of 32, or
            // 296 to 311 of 312.
            std::copy(digest.begin(), digest.end(), out.begin() + long(e + (extended ? 296 : 16)));
            out.insert(out.end(), data.begin(), data.end());
            at += data.size();
        }
    }
    return image;
}

RouteRun::RouteRun(uint16_t c, const RouteImage& image, std::optional<RecordRef> cameraRecord) : code(c) {
    // The other product must be admitted too, or a headset that comes back under that code would
    // not be opened and then found to be the wrong one.
    const uint16_t codes[] = {c, kOtherProduct};
    setHidOpenCodes(codes, 2);
    plugDevices(image, cameraRecord);
    app.recognisedForARun(c, kModeFirmwareUpdate, kFirmware.major, kFirmware.minor);
    app.updateData([](KUVOBluetoothDeviceData& record) {
        record.setDeviceVersionMajor02(kModule02Firmware.major);
        record.setDeviceVersionMinor02(kModule02Firmware.minor);
    });
}

RouteRun::~RouteRun() { resetHidOpenCodes(); }

void RouteRun::plugDevices(const RouteImage& image, std::optional<RecordRef> cameraRecord) {
    using P = UpdateProcedure;
    const P procedure = updateProcedureFor(code);
    // Registers a device twice: by holder for block contents and erase hooks, and in the list
    // whose commands are counted.
    auto keep = [this](Holder holder, std::shared_ptr<vl::sim::BlockWriterDevice> d) {
        writers_[holder] = d;
        devices_.push_back(d);
    };
    // The camera products' camera on its card, taking the camera record.
    auto camera = [&](const char* finalName) {
        // Setting the card here is what makes holdings look for a camera file; on other roads it
        // stays null.
        volumes_ = std::make_unique<vl::sim::CameraVolumeSim>();
        card_ = volumes_->addCard(code);
        auto c = std::make_shared<vl::sim::SimCamera>(card_);
        if (cameraRecord) {
            const RouteRecord& r = image.records.at(std::size_t(cameraRecord->index));
            // The first two version words become the camera's version: {2, 5, 9, 9, 9} is taken as
            // 2 and 5.
            c->acceptFirmware(finalName, image.data.at({cameraRecord->table, cameraRecord->index}), int(r.versions[0]),
                              int(r.versions[1]));
        }
        cameraFile_ = finalName;
        return c;
    };
    switch (procedure) {
    case P::TwoModuleTableA:
    case P::TwoModuleTableB: {
        auto unit = hub.emplace<vl::sim::SingleModuleHeadset>(code);
        // A second device on the hub with a code outside the admitted ones, so run opens it by
        // path.
        auto module02 = hub.emplace<vl::sim::SingleModuleHeadset>(kModule02Code);
        setFirmware(*unit, kFirmware);
        setFirmware(*module02, kModule02Firmware);
        headset_ = unit;
        keep(Holder::Headset, unit);
        keep(Holder::Module02, module02);
        return;
    }
    case P::QccIntermediate:
    case P::QccSinglePassStage90:
    case P::QccSinglePassStage4:
    case P::QccOnly:
    case P::QccMesh:
    case P::MeshModulePlusBt: {
        const auto kind = procedure == P::QccMesh            ? vl::sim::QccModuleKind::QccMesh65
                          : procedure == P::MeshModulePlusBt ? vl::sim::QccModuleKind::Airoha3220
                                                             : vl::sim::QccModuleKind::None;
        auto unit = vl::sim::addQccHeadset(hub, code, kind, kFirmware);
        unit->updateModeRequired = procedure == P::QccOnly;
        headset_ = unit;
        keep(Holder::Headset, unit);
        // Kind None may come without a module, hence the test before it is registered.
        if (unit->module()) keep(Holder::Module, unit->module());
        return;
    }
    case P::AirohaBlock:
    case P::AirohaBlockSecondForm: {
        auto unit = hub.emplace<vl::sim::AirohaHeadset>(code);
        headset_ = unit;
        keep(Holder::Headset, unit);
        return;
    }
    case P::AirohaCamera: {
        auto unit = hub.emplace<vl::sim::CameraAirohaHeadset>(code, camera("SLCAM.BRN"));
        headset_ = unit;
        keep(Holder::Headset, unit);
        return;
    }
    case P::CameraModuleProduct: {
        auto unit = hub.emplace<vl::sim::CameraModuleHeadset>(code, camera("TARNEL2.BRN"));
        headset_ = unit;
        keep(Holder::Headset, unit);
        return;
    }
    case P::AirohaMeshThenBt:
    case P::CameraMeshIm501Bt:
    case P::MeshBtVoicePrompt: {
        const auto kind =
            procedure == P::AirohaMeshThenBt ? vl::sim::MeshModuleKind::Airoha3220 : vl::sim::MeshModuleKind::Mesh3120;
        auto unit = vl::sim::addMeshHeadset(hub, code, kind, kFirmware);
        headset_ = unit;
        keep(Holder::Headset, unit);
        keep(Holder::Module, unit->module());
        return;
    }
    case P::SingleModule: {
        auto unit = hub.emplace<vl::sim::SingleModuleHeadset>(code);
        setFirmware(*unit, kFirmware);
        headset_ = unit;
        keep(Holder::Headset, unit);
        return;
    }
    case P::DownloadModeEntry: {
        auto unit = hub.emplace<vl::sim::DownloadEntryHeadset>(code);
        setFirmware(*unit, kFirmware);
        headset_ = unit;
        keep(Holder::Headset, unit);
        return;
    }
    case P::DownloadModeProducts:
    case P::CsrUsbDfu: break;
    }
    // The two procedures above belong to UsbRouteRun. The failure does not stop the test, and the
    // headset pointer stays null, so headset() must not be used after it.
    ADD_FAILURE() << "no HID headset for the road of 0x" << std::hex << code;
}

void RouteRun::openModule02() {
    // What the two-module unit's own open does: module 02 into slot 1.
    std::vector<HidDeviceInfo> list;
    hub.enumerate(list);
    for (const auto& e : list)
        if (e.productId == kModule02Code) bt_link_state.hid_slots[1] = hub.openPath(e.path);
}

void RouteRun::run(const RouteImage& image, bool holdBackImagePhase) {
    // The handle has to be in its slot before the worker starts.
    if (writers_.count(Holder::Module02)) openModule02();
    const auto path = scratch.path() / "image.img";
    // The temporary stream is flushed and closed at the end of this statement, before the worker
    // opens the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.bytes.data()), long(image.bytes.size()));
    UpdateWorker worker(app, shared, path.string());
#ifdef VL_RUN_PHASE_CHECK
    if (holdBackImagePhase) worker.holdBackImagePhaseForTests();
#else
    EXPECT_FALSE(holdBackImagePhase) << "the phase is held back in the checked trees only";
#endif
    worker.threadMethodUpdate();
}

void RouteRun::onFirstErase(std::function<void()> action) {
    // One shared action serves all devices, so an erase on the module uses it up for the headset
    // as well. Call this before run; it replaces any earlier erase hook.
    auto once = std::make_shared<std::function<void()>>(std::move(action));
    for (const auto& [holder, device] : writers_) {
        device->onErase = [once] {
            if (!*once) return;
            // Emptied before the call, so an erase caused by the action itself cannot start it
            // again.
            const auto act = std::move(*once);
            *once = nullptr;
            act();
        };
    }
}

std::map<Holder, std::vector<RouteRun::Taken>> RouteRun::holdings() const {
    std::map<Holder, std::vector<Taken>> out;
    for (const auto& [holder, device] : writers_)
        for (const auto& b : device->blocks()) out[holder].push_back({b.data, b.verified});
    if (card_)
        if (auto file = card_->readFile(cameraFile_)) out[Holder::Card].push_back({*file, true});
    return out;
}

int RouteRun::writesSince(uint64_t ms) const {
    int n = 0;
    for (const auto& d : devices_)
        for (const auto& w : d->writes()) n += w.timeMs >= ms;
    return n;
}

bool RouteRun::backupWritten() const {
    const auto name = productInternalName(code);
    return name && std::filesystem::exists(settingsBackupFilePath(std::string(*name)));
}

std::string RouteRun::failureWith(const std::string& reason) const {
    // Uses the mode at the moment of the call, so ask after the run. A missing text leaves just ".
    // " and the reason.
    const auto head = TavkTexts::tavk_status_failure_usb_in(app.state().mode.load(), code, 0);
    return std::string(head.value_or("")) + ". " + reason;
}

UsbRouteRun::UsbRouteRun(uint16_t c) : code(c) {
    bus.install();
    vl::sim::CsrHeadsetSpec spec;
    const bool overHid = updateProcedureFor(c) == UpdateProcedure::DownloadModeProducts;
    // In its download mode the headset is on the USB under the next code.
    spec.usbCode = overHid ? uint16_t(c + 1) : c;
    spec.productKey = c;
    csr = vl::sim::makeCsrHeadset(spec);
    csr->setVersionAfterUpdate({45, 0});
    tap = std::make_shared<vl::sim::DfuTap>(bus, csr);
    if (overHid) {
        const uint16_t hid[] = {c, kOtherProduct};
        setHidOpenCodes(hid, 2);
        const uint16_t probe[] = {c, uint16_t(c + 1)};
        setUsbProbeCodes(probe, std::size(probe));
        // The tap is handed over with the bus instead of being plugged in here; on the other road
        // it is on the bus from the start.
        hidHeadset = hub.emplace<vl::sim::DownloadModeHidHeadset>(c, *clock, bus, tap);
    } else {
        vl::sim::DfuTap::plug(bus, tap);
    }
    app.recognisedForARun(c, kModeFirmwareUpdate, spec.major, spec.minor);
}

UsbRouteRun::~UsbRouteRun() {
    resetHidOpenCodes();
    resetUsbProbeCodes();
}

std::vector<uint8_t> UsbRouteRun::dfuFile() const {
    char hex[8];
    // A 16-bit code gives five characters and the terminator, which fits in eight.
    std::snprintf(hex, sizeof hex, "#%04X", unsigned(code));
    return buildDfuFile(std::string(productInternalName(code).value_or("?")) + hex, recordData(3000, 7));
}

void UsbRouteRun::run(const std::vector<uint8_t>& file, bool holdBackImagePhase) {
    const auto path = scratch.path() / "fw.dfu";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), long(file.size()));
    UpdateWorker worker(app, shared, path.string());
#ifdef VL_RUN_PHASE_CHECK
    if (holdBackImagePhase) worker.holdBackImagePhaseForTests();
#else
    EXPECT_FALSE(holdBackImagePhase) << "the phase is held back in the checked trees only";
#endif
    worker.threadMethodUpdate();
}

// Set before run. Blocks and control transfers share one action, so whichever change comes first
// uses it up.
void UsbRouteRun::onFirstWrite(std::function<void()> action) {
    auto once = std::make_shared<std::function<void()>>(std::move(action));
    auto fire = [once] {
        if (!*once) return;
        const auto act = std::move(*once);
        *once = nullptr;
        act();
    };
    tap->onBlock = [fire](int, uint16_t) { fire(); };
    tap->afterControl = [fire, headset = csr](int) {
        // Control transfers that leave the headset without a recorded write are passed over, so
        // plain reads do not count as a change.
        if (!headset->writes().empty()) fire();
    };
}

bool UsbRouteRun::backupWritten() const {
    const auto name = productInternalName(code);
    return name && std::filesystem::exists(settingsBackupFilePath(std::string(*name)));
}

std::string UsbRouteRun::failureWith(const std::string& reason) const {
    // Takes the product from the app's current USB status instead of the run's own code, so the
    // text depends on when this is called.
    const auto head = TavkTexts::tavk_status_failure_usb_in(app.state().mode.load(), app.state().usbStatus.load(), 0);
    return std::string(head.value_or("")) + ". " + reason;
}

}  // namespace vl::test
