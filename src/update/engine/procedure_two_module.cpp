#include "update/engine/procedure_two_module.h"

#include <cctype>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/texts/controller_texts.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

enum class Table { A, B };

constexpr int kModule01Slot = 0;
constexpr int kModule02Slot = 1;

// Key 5 of module 01: a first word whose low byte is one of these marks the
// hardware on which the file-name check applies.
constexpr uint8_t kHardwareKey = 5;
constexpr uint8_t kMarkedHardware[] = {0x1B, 0x10};
constexpr std::size_t kHardwareByte = 5;  // after the word swap

// The oldest firmware the marked hardware takes.
constexpr FirmwareNameVersion kOldestOnMarkedHardware{1, 7, 5};
constexpr int kNameSecondaryType = 2;

constexpr uint64_t kPauseAfterLoaderMs = 5000;

// Reply bytes of command 0x01.
constexpr std::size_t kVersionByte = 3;

struct Section {
    uint32_t type = 0;
    uint32_t id = 0;
    std::span<const uint8_t> data;
};

// Where a section goes, and whether it starts that module's loader.
struct Route {
    int slot;
    bool marks;
};

Route routeOf(uint32_t type) {
    switch (type) {
    case 0: return {kModule01Slot, true};
    case 1: return {kModule02Slot, true};
    case 2: return {kModule01Slot, false};
    default: return {kModule02Slot, false};
    }
}

// Leading sign and digits; 0 without any (a part such as "" or "x").
int leadingNumber(std::string_view part) {
    std::size_t i = 0;
    bool negative = false;
    if (i < part.size() && (part[i] == '+' || part[i] == '-')) negative = part[i++] == '-';
    long value = 0;
    for (; i < part.size() && std::isdigit(static_cast<unsigned char>(part[i])); ++i)
        if (value < 1'000'000) value = value * 10 + (part[i] - '0');  // far above any version part
    return int(negative ? -value : value);
}

class TwoModuleRun {
public:
    TwoModuleRun(UpdateWorker& w, Table table) : w_(w), table_(table) {}

    void run() {
        // The two-module unit keeps whatever the link holds open: module 02
        // is reached in slot 1, which only the unit's own open fills.
        if (!w_.openAndIdentify(false)) return w_.failureExit();
        if (!moduleMatchesRecord(kModule01Slot) || !moduleMatchesRecord(kModule02Slot)) {
            w_.shared().updateRestoreError.store(kUpdateNotRecognized);
            w_.writeNotRecognized();
            return w_.failureExit();
        }
        if (!w_.loadImage()) return w_.failureExit();
        if (table_ == Table::A && !fileNameFitsHardware()) return w_.failureExit();
        if (!readSections()) return w_.failureExit();
        if (!modulesOpen()) return w_.failureExit();
        if (!w_.backupSettings()) return w_.failureExit();
        w_.enterWriting();
        if (!writeSections()) return w_.failureExit();
        if (!startLoaders()) return w_.failureExit();
        waitForReturn();
    }

private:
    bool fail() {
        w_.writeFailureCannotGetStatus();
        return false;
    }

    // Command 0x01 on the module's slot; a module that does not answer counts
    // as 1.0.0.0 and matches only a record holding exactly that.
    bool moduleMatchesRecord(int slot) {
        int v[4] = {1, 0, 0, 0};
        if (w_.exchange(hid::cmd::kVersion, slot))
            for (std::size_t k = 0; k < 4; ++k) v[k] = w_.status()[kVersionByte + k];
        const KUVOBluetoothDeviceData d = w_.app().dataCopy();
        const bool first = slot == kModule01Slot;
        const int32_t diff = KUVOBluetoothDeviceData::
            compareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
                v[0], v[1], v[2], v[3], first ? d.deviceVersionMajor01() : d.deviceVersionMajor02(),
                first ? d.deviceVersionMinor01() : d.deviceVersionMinor02(),
                first ? d.deviceSecondaryVersionType01() : d.deviceSecondaryVersionType02(),
                first ? d.deviceSecondaryVersion01() : d.deviceSecondaryVersion02());
        if (diff != 0)
            linkLog("update: module %s at %d.%d.%d.%d differs from the recognised one", first ? "01" : "02", v[0], v[1],
                    v[2], v[3]);
        return diff == 0;
    }

    // Key 5 of module 01 (asked twice at most) marks the hardware that takes
    // no firmware older than 1.7.5; the image's file name says which it is.
    bool fileNameFitsHardware() {
        w_.command()[2] = kHardwareKey;
        bool read = w_.exchange(hid::cmd::kKeyRead, kModule01Slot);
        if (!read) read = w_.exchange(hid::cmd::kKeyRead, kModule01Slot);
        if (!read) return true;
        bt_hid_swap_status_words(w_.status());
        const uint8_t hardware = w_.status()[kHardwareByte];
        bool marked = false;
        for (uint8_t m : kMarkedHardware) marked |= hardware == m;
        if (!marked) return true;
        const auto version = firmwareNameVersion(w_.firmwarePath());
        if (!version || !firmwareNameRefusedOnMarkedHardware(*version)) return true;
        linkLog("update: %d.%d.%d is older than this hardware takes", version->major, version->minor,
                version->secondary);
        w_.writeText([](int i) { return std::string(TavkTexts::tavk_cannot_update_82tevo(i)); });
        return false;
    }

    // Every section the run will send, read from its table: inside the
    // image, and with its digest checked when the loader read the other
    // table; checked here before anything is sent.
    bool readSections() {
        const int count = w_.imageBlockCount();
        if (!w_.requireImageRecords(twoModuleRecordsRead(table_ == Table::B, count))) return false;
        for (int i = 0; i < count; ++i) {
            if (table_ == Table::B) {
                fw_image_block b{};
                w_.imageBlock(i, b);  // present: requireImageRecords
                sections_.push_back({b.type, b.id, w_.imageData(b)});
            } else {
                fw_image_section a{};
                w_.imageSection(i, a);  // present: requireImageRecords
                sections_.push_back({a.type, a.id, w_.imageData(a)});
            }
        }
        return true;
    }

    // Every module a section goes to must be open: the exchanges on an empty
    // slot would fail only after the other module had been erased.
    bool modulesOpen() {
        for (const Section& s : sections_) {
            const int slot = routeOf(s.type).slot;
            if (hidSlotOpen(slot)) continue;
            linkLog("update: a type %u section is for module %s, which is not open", unsigned(s.type),
                    slot == kModule01Slot ? "01" : "02");
            w_.writeFailure([this](int i) { return w_.texts().tavk_string_cannot_use_device_in(i); });
            return false;
        }
        return true;
    }

    // Each section erased, written in chunks that all carry 0x06 and
    // verified, in the report as the previous command left it.
    bool writeSections() {
        for (const Section& s : sections_) {
            const Route route = routeOf(s.type);
            if (route.marks) (route.slot == kModule01Slot ? loader01_ : loader02_) = true;
            SectionWriteOptions options;
            options.slot = route.slot;
            options.report = SectionReport::Kept;
            options.lastChunkCommand = hid::cmd::kWriteChunk;
            options.startLoader = false;
            if (!w_.writeSection(s.id, s.data, options).ok()) return fail();
            linkLog("update: type %u section (id %u, %zu bytes) written to module %s", unsigned(s.type), unsigned(s.id),
                    s.data.size(), route.slot == kModule01Slot ? "01" : "02");
        }
        return true;
    }

    bool startLoaders() {
        w_.command()[2] = 0;
        if (loader01_ && !w_.exchange(hid::cmd::kStartLoader, kModule01Slot)) return fail();
        if (loader02_ && !w_.exchange(hid::cmd::kStartLoader, kModule02Slot)) return fail();
        return true;
    }

    // The headset is polled until it answers the general open again; it is
    // not kept open. Bounded: a headset that never answers ends the run as a
    // failure with the link closed.
    void waitForReturn() {
        auto& s = w_.shared();
        s.addUpdateProcessed.store(kStageLoaderStarted);
        s.updateTimerProcessed.store(0);
        UpdateWorker::pauseMs(kPauseAfterLoaderMs);
        switch (w_.pollUntilBack(w_.limits().reopenMs)) {
        case OpenOutcome::Opened: break;
        case OpenOutcome::OtherProduct: return w_.failureExit();  // written: result 2
        case OpenOutcome::NotFound: w_.writeFailureCannotGetStatus(); return w_.finish();
        }
        w_.successEnd(table_ == Table::A ? "two-module HID update, table A" : "two-module HID update, table B");
    }

    UpdateWorker& w_;
    const Table table_;
    std::vector<Section> sections_;
    bool loader01_ = false;
    bool loader02_ = false;
};

}  // namespace

std::optional<FirmwareNameVersion> firmwareNameVersion(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (const std::size_t img = name.find(".img"); img != std::string::npos) name.erase(img, 4);
    const std::size_t tailAt = name.size() > 3 ? name.size() - 3 : 0;
    if (name.find_first_of("_-", tailAt) != std::string::npos) name.erase(tailAt);
    const std::size_t v = name.find('v');
    if (v == std::string::npos) return std::nullopt;
    std::vector<std::string_view> parts;
    const std::string_view rest = std::string_view(name).substr(v + 1);
    for (std::size_t start = 0;;) {
        const std::size_t dot = rest.find('.', start);
        parts.push_back(rest.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    FirmwareNameVersion out;
    if (parts.size() == 2 || parts.size() == 3) {
        out.major = leadingNumber(parts[0]);
        out.minor = leadingNumber(parts[1]);
        if (parts.size() == 3) out.secondary = leadingNumber(parts[2]);
    }
    return out;
}

bool firmwareNameRefusedOnMarkedHardware(const FirmwareNameVersion& v) {
    const FirmwareNameVersion& o = kOldestOnMarkedHardware;
    return KUVOBluetoothDeviceData::
               downGrade82TEVOCompareVersionMajor_Minor_SecondaryVersionType_SecondaryVersion_WithVersionMajor_Minor_SecondaryVersionType_SecondaryVersion(
                   v.major, v.minor, kNameSecondaryType, v.secondary, o.major, o.minor, kNameSecondaryType,
                   o.secondary) < 0;
}

ImageRecordsRead twoModuleRecordsRead(bool tableB, int blockCount) {
    return tableB ? ImageRecordsRead{blockCount, 0} : ImageRecordsRead{0, blockCount};
}

void runTwoModuleTableAProcedure(UpdateWorker& worker) { TwoModuleRun(worker, Table::A).run(); }
void runTwoModuleTableBProcedure(UpdateWorker& worker) { TwoModuleRun(worker, Table::B).run(); }

}  // namespace vl
