/*
 * Saves the three speed-dial entries to the headset over a transport chosen by product code.
 * threadMethodSaveSpeedDial gives the shared run helper the path and a callback to saveSpeedDial,
 * which runs saveBody and then closes the HID link. saveBody either writes persistent-store keys
 * for the changed entries or, once the HID prologue has passed, sends each entry through
 * writeEntryHid. Both routes take the text from the working copy, and speedDialUnits turns it into
 * words for every path except the 62-byte report.
 */
#include "settings/speed_dial_save_worker.h"

#include <algorithm>

#include "link/bccmd.h"
#include "link/hid_link.h"
#include "settings/block_save_frame.h"
#include "settings/save_link_steps.h"

namespace vl {
namespace {

using save::BlockPath;

constexpr CodeRange kReport62[] = {
    {0x6800, 0x6800}, {0x6804, 0x6806}, {0x6808, 0x6808}, {0x6810, 0x6812}, {0x6814, 0x6815}, {0x6817, 0x6817},
    {0x6821, 0x6823}, {0x6825, 0x6825}, {0x6828, 0x6829}, {0x6834, 0x683A}, {0x6840, 0x6843}, {0x6846, 0x6850},
    {0x6856, 0x6856}, {0x6A01, 0x6A07}, {0x6A09, 0x6A0A}, {0x6A0C, 0x6A11}, {0x6A13, 0x6A15}, {0x6A18, 0x6A19},
    {0x6A1D, 0x6A1D}, {0x6A82, 0x6A83}, {0x6A85, 0x6A86}};
constexpr CodeRange kKeys37[] = {
    {0x3052, 0x3052}, {0x3072, 0x3072}, {0x3082, 0x3082}, {0x3085, 0x3085}, {0x3150, 0x3150}, {0x3161, 0x3161},
    {0x321B, 0x321B}, {0x3340, 0x3343}, {0x3350, 0x3350}, {0x3360, 0x3360}, {0x3370, 0x3370}, {0x3380, 0x3380},
    {0x3400, 0x3400}, {0x3410, 0x3410}, {0x3420, 0x3420}, {0x3430, 0x3430}, {0x3701, 0x3701}, {0x4D06, 0x4D06},
    {0x4D16, 0x4D16}, {0x4D76, 0x4D76}, {0x4D86, 0x4D86}, {0x5440, 0x5446}, {0x5451, 0x5451}, {0x5552, 0x5553},
    {0x5589, 0x5598}, {0x5630, 0x5630}, {0x5632, 0x5632}, {0x6038, 0x6039}, {0x6042, 0x6043}, {0x6461, 0x6461},
    {0x6481, 0x6481}, {0x6491, 0x6491}, {0x6500, 0x6500}, {0x6510, 0x6510}, {0x6600, 0x6600}, {0x6610, 0x6610},
    {0x6620, 0x6620}, {0x6700, 0x6700}, {0x6900, 0x6900}, {0x6910, 0x6910}};
// The mesh codes checked against chip 01.
constexpr CodeRange kMesh[] = {{0x3110, 0x3110}, {0x3112, 0x3112}, {0x3114, 0x3114}, {0x3116, 0x3116}, {0x3118, 0x3118},
                               {0x3128, 0x3128}, {0x3132, 0x3132}, {0x3134, 0x3134}, {0x3136, 0x3136}, {0x3140, 0x3140},
                               {0x3146, 0x3146}, {0x3148, 0x3148}, {0x3154, 0x3154}, {0x3156, 0x3156}, {0x3170, 0x3170},
                               {0x3210, 0x321A}, {0x321C, 0x321C}, {0x3223, 0x3223}, {0x3232, 0x3233}, {0x3240, 0x3240},
                               {0x3260, 0x3260}, {0x3264, 0x3264}, {0x3320, 0x3320}, {0x3800, 0x3800}, {0x3802, 0x3802},
                               {0x3900, 0x3900}};
constexpr CodeRange kKeys5AOther[] = {
    {0x3030, 0x3030}, {0x3032, 0x3032}, {0x3040, 0x3040}, {0x3050, 0x3050}, {0x3060, 0x3060}, {0x321D, 0x321D},
    {0x3300, 0x3300}, {0x3310, 0x3310}, {0x3330, 0x3330}, {0x5410, 0x5410}, {0x5412, 0x5412}, {0x5414, 0x5414},
    {0x5416, 0x5416}, {0x5418, 0x5418}, {0x5420, 0x5420}, {0x5424, 0x5424}, {0x5426, 0x5426}, {0x5428, 0x5428},
    {0x5430, 0x5430}, {0x5432, 0x5432}, {0x5434, 0x5434}, {0x5436, 0x5436}, {0x5510, 0x5510}, {0x5520, 0x5520},
    {0x5522, 0x5522}, {0x5524, 0x5524}, {0x5526, 0x5526}, {0x5530, 0x5530}, {0x5532, 0x5532}, {0x5534, 0x5534},
    {0x5536, 0x5536}, {0x5538, 0x5538}, {0x5550, 0x5550}, {0x5570, 0x5570}, {0x5576, 0x5576}, {0x5580, 0x5580},
    {0x5610, 0x5612}, {0x5620, 0x5624}, {0x5710, 0x5710}, {0x5720, 0x5720}, {0x5722, 0x5722}, {0x5910, 0x5910},
    {0x5920, 0x5920}, {0x6010, 0x6010}, {0x6012, 0x6012}, {0x6014, 0x6014}, {0x6016, 0x6016}, {0x6018, 0x6018},
    {0x6020, 0x6020}, {0x6022, 0x6022}, {0x6024, 0x6024}, {0x6026, 0x6026}, {0x6028, 0x6028}, {0x6030, 0x6030},
    {0x6032, 0x6032}, {0x6034, 0x6034}, {0x6036, 0x6036}, {0x6112, 0x6112}, {0x6114, 0x6114}, {0x6210, 0x6210},
    {0x6400, 0x6400}};
// kMesh stays a table of its own because kPaths needs it twice: as part of this list and alone as
// its last member.
constexpr std::span<const CodeRange> kKeys5A[] = {kMesh, kKeys5AOther};
const save::BlockPathTable kPaths{twoModuleProducts(), kReport62, kKeys37, kKeys5A, kMesh};

constexpr int kEntries = 3;
constexpr uint8_t kFirstKeyVersioned = 0x5A;  // paths A and D
constexpr uint8_t kFirstKeyPlain = 0x37;      // path C
// Entries 0, 1 and 2 go out as items 5, 6 and 7.
constexpr uint8_t kFirstItem62 = 5;
constexpr uint16_t kFirstPsKey = 0x2280;
// That leaves 57 characters of text, so a number of 20 characters is never cut.
constexpr size_t kMaxText62 = kBtHidReport62Size - 4 - 1;  // bytes 4..61 with the terminating zero

BlockPath pathOf(int product) { return save::blockPathOf(kPaths, product); }

bool writeEntryHid(BlockPath path, int index, const KUVOBluetoothDeviceData& c) {
    if (path == BlockPath::Report62) {
        const auto& text = c.speedDialAt(index);
        // An absent entry is sent as empty text: the payload is then the single terminating zero,
        // and the item still goes out.
        const std::string s = text.value_or("");
        const size_t n = std::min(s.size(), kMaxText62);
        std::vector<uint8_t> payload(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
        payload.push_back(0);
        auto report = save::report62(static_cast<uint8_t>(kFirstItem62 + index), payload);
        return save::hidWrite62(0, report);
    }
    std::vector<uint16_t> units = speedDialUnits(c, index);
    // An empty entry: no unit for the two-module units, one zero unit for the others.
    if (units.empty() && path != BlockPath::TwoModule) units.push_back(0);
    // The two key ranges differ only in their start: entry 2 goes to 0x39 on the path without a
    // check and to 0x5C on the others.
    const uint8_t first = path == BlockPath::KeyWithoutCheck ? kFirstKeyPlain : kFirstKeyVersioned;
    return save::hidWriteKey(0, static_cast<uint8_t>(first + index), units);
}

int saveBody(BlockPath path, const SettingsSaveRequest& r) {
    if (path == BlockPath::PersistentStore) {
        const save::PersistentStoreCodes codes{kBlockSaveCannotOpenUsb, kBlockSaveManagementMode,
                                               kBlockSaveNotRecognized};
        return save::persistentStoreSave(r.usbStatus, r.data, codes, [&](int) {
            for (int i = 0; i < kEntries; ++i) {
                // Zeroed on each pass, because the whole array is written whatever the length:
                // "112" gives three units followed by zeros, with nothing left over from the entry
                // before.
                SpeedDialUnits words{};
                const auto units = speedDialUnits(r.dataCurrent, i);
                // Only entries that differ from the application's record are written.
                if (units == speedDialUnits(r.data, i)) continue;
                // The copy cannot overrun: speedDialUnits returns at most kSpeedDialUnits units.
                std::copy(units.begin(), units.end(), words.begin());
                // The first failed key ends the loop, unlike the HID path below. Keys written
                // before it keep their new values.
                if (bt_csr_ps_key_write(static_cast<uint16_t>(kFirstPsKey + i), words.data(), kSpeedDialUnits) != 0)
                    return static_cast<int>(kBlockSaveWriteFailed);
            }
            return static_cast<int>(kBlockSaveOK);
        });
    }
    // Drops a link left open earlier, so that the prologue starts from a closed one.
    bt_hid_close();
    // A nonzero code from the prologue becomes the result of the save, and no entry is written.
    if (const int rc = save::blockHidPrologue(kPaths, path, r); rc != 0) return rc;
    // Every entry is tried, even after one failed.
    bool allWritten = true;
    // The call must stay to the left of &&: the other way round, a first failure would
    // short-circuit the remaining writes.
    for (int i = 0; i < kEntries; ++i) allWritten = writeEntryHid(path, i, r.dataCurrent) && allWritten;
    return allWritten ? kBlockSaveOK : kBlockSaveWriteFailed;
}

}  // namespace

std::vector<uint16_t> speedDialUnits(const KUVOBluetoothDeviceData& current, int index) {
    SpeedDialUnits units{};
    // The converter reports its length in bytes, two for each unit, so 6 bytes mean 3 units. The
    // clamp keeps a negative or too large length inside the array.
    const int bytes = KUVOBluetoothDeviceData::getSpeedDialArray_FromString(units, current.speedDialAt(index));
    const int count = std::clamp(bytes / 2, 0, kSpeedDialUnits);
    return {units.begin(), units.begin() + count};
}

// The close sits here because saveBody has several returns; each of them, success or failure,
// passes through it.
int saveSpeedDial(const SettingsSaveRequest& request) {
    const int rc = saveBody(pathOf(request.deviceTarget), request);
    bt_hid_close();
    return rc;
}

// The path is derived here and again in saveSpeedDial. Both start from the request's product code,
// so the two agree.
void threadMethodSaveSpeedDial(SaveRun& run, const SettingsSaveRequest& request) {
    save::runBlockSave(run, pathOf(request.deviceTarget), [&] { return saveSpeedDial(request); });
}

}  // namespace vl
