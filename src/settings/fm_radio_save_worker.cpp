/*
 * Saves the FM radio settings to a headset: the product code picks a transport, and a block built
 * from the working copy goes out over it. The save thread's entry hands the shared runner a
 * callback that runs the save, sends the block and closes the HID handle. The product tables drive
 * both the path choice and the block's shape, so moving a code between them changes how its save
 * behaves.
 */
#include "settings/fm_radio_save_worker.h"

#include "link/bccmd.h"
#include "link/hid_link.h"
#include "settings/block_save_frame.h"
#include "settings/save_link_steps.h"

namespace vl {
namespace {

using save::BlockPath;

// The block for this code is wrapped by report62Words under item 0x08 instead of going out as a
// key write.
constexpr CodeRange kReport62[] = {{0x6806, 0x6806}};
// Ranges include both ends. These codes take the same block under key 0x44.
constexpr CodeRange kKey44[] = {
    {0x3052, 0x3052}, {0x3072, 0x3072}, {0x3082, 0x3082}, {0x3085, 0x3085}, {0x3150, 0x3150}, {0x3161, 0x3161},
    {0x321B, 0x321B}, {0x3340, 0x3341}, {0x3350, 0x3350}, {0x3360, 0x3360}, {0x3370, 0x3370}, {0x3380, 0x3380},
    {0x3400, 0x3400}, {0x3410, 0x3410}, {0x3420, 0x3420}, {0x3430, 0x3430}, {0x3701, 0x3701}, {0x4023, 0x4023},
    {0x4025, 0x4025}, {0x4D16, 0x4D16}, {0x4D86, 0x4D86}, {0x5440, 0x5446}, {0x5451, 0x5451}, {0x5552, 0x5553},
    {0x5589, 0x5598}, {0x5630, 0x5630}, {0x5632, 0x5632}, {0x6038, 0x6039}, {0x6042, 0x6043}, {0x6500, 0x6500},
    {0x6510, 0x6510}, {0x6900, 0x6900}, {0x6910, 0x6910}};
// The mesh codes checked against chip 01.
constexpr CodeRange kMesh[] = {{0x3110, 0x3110}, {0x3112, 0x3112}, {0x3114, 0x3114}, {0x3116, 0x3116}, {0x3118, 0x3118},
                               {0x3124, 0x3124}, {0x3126, 0x3126}, {0x3128, 0x3128}, {0x3132, 0x3132}, {0x3134, 0x3134},
                               {0x3136, 0x3136}, {0x3140, 0x3140}, {0x3142, 0x3144}, {0x3146, 0x3146}, {0x3148, 0x3148},
                               {0x3152, 0x3152}, {0x3154, 0x3154}, {0x3156, 0x3156}, {0x3170, 0x3170}, {0x3210, 0x321A},
                               {0x321C, 0x321C}, {0x3232, 0x3233}, {0x3240, 0x3240}, {0x3260, 0x3260}, {0x3264, 0x3264},
                               {0x3320, 0x3320}, {0x3800, 0x3800}, {0x3802, 0x3802}, {0x3900, 0x3900}};
// These five codes carry tag 0x56E9, yet keep ten presets unless kSixPresetProducts lists them
// too.
constexpr CodeRange kSixPresetTag[] = {
    {0x5412, 0x5412}, {0x5414, 0x5414}, {0x5416, 0x5416}, {0x5418, 0x5418}, {0x5420, 0x5420}};
constexpr CodeRange kKey15Other[] = {
    {0x3030, 0x3030}, {0x3032, 0x3032}, {0x3040, 0x3040}, {0x3050, 0x3050}, {0x3060, 0x3060}, {0x3070, 0x3070},
    {0x3080, 0x3080}, {0x321D, 0x321D}, {0x3310, 0x3310}, {0x3330, 0x3330}, {0x5424, 0x5424}, {0x5426, 0x5426},
    {0x5428, 0x5428}, {0x5430, 0x5430}, {0x5432, 0x5432}, {0x5434, 0x5434}, {0x5436, 0x5436}, {0x5510, 0x5510},
    {0x5520, 0x5520}, {0x5522, 0x5522}, {0x5524, 0x5524}, {0x5526, 0x5526}, {0x5530, 0x5530}, {0x5532, 0x5532},
    {0x5534, 0x5534}, {0x5536, 0x5536}, {0x5538, 0x5538}, {0x5550, 0x5550}, {0x5560, 0x5560}, {0x5562, 0x5562},
    {0x5570, 0x5570}, {0x5576, 0x5576}, {0x5580, 0x5580}, {0x5610, 0x5612}, {0x5620, 0x5624}, {0x5710, 0x5710},
    {0x5720, 0x5720}, {0x5722, 0x5722}, {0x5910, 0x5910}, {0x5920, 0x5920}, {0x6112, 0x6112}, {0x6114, 0x6114},
    {0x6210, 0x6210}, {0x6400, 0x6400}};
// On the persistent-store path a code outside this list reports success without a write.
constexpr CodeRange kPsWriters[] = {{0x4D15, 0x4D15}, {0x4D45, 0x4D45}, {0x4D65, 0x4D65},
                                    {0x4D85, 0x4D85}, {0x5040, 0x5040}, {0x5050, 0x5050}};

// Spans over the static arrays, so the four lists join without being copied.
constexpr std::span<const CodeRange> kKey15[] = {kMesh, kSixPresetProducts, kSixPresetTag, kKey15Other};
// kMesh goes in twice: within kKey15 it selects the key path, and alone it marks the codes for the
// chip check.
const save::BlockPathTable kPaths{twoModuleProducts(), kReport62, kKey44, kKey15, kMesh};

BlockPath pathOf(int product) { return save::blockPathOf(kPaths, product); }

constexpr uint8_t kKeyBlock = 0x15;
constexpr uint8_t kKey44Block = 0x44;
constexpr uint8_t kItem62 = 0x08;
constexpr uint16_t kPsKeyFmBlock = 0x029F;

// Going through unsigned keeps negative values well defined: -1 becomes 0xFFFF and 70000 becomes
// 4464.
uint16_t low16(int32_t v) { return static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFF); }

int saveBody(BlockPath path, const SettingsSaveRequest& r) {
    const int product = r.deviceTarget;
    if (path == BlockPath::PersistentStore) {
        const save::PersistentStoreCodes codes{kBlockSaveCannotOpenUsb, kBlockSaveManagementMode,
                                               kBlockSaveNotRecognized};
        const auto block = fmRadioBlock(product, r.dataCurrent);
        // Only a block that differs from the application's record is written.
        const bool writes = inCodes(product, kPsWriters) && block != fmRadioBlock(product, r.data);
        // The callback treats an unchanged block as saved and leaves key 0x029F alone.
        return save::persistentStoreSave(r.usbStatus, r.data, codes, [&](int) {
            if (!writes) return static_cast<int>(kBlockSaveOK);
            return bt_csr_ps_key_write(kPsKeyFmBlock, block.data(), static_cast<int>(block.size())) == 0
                       ? static_cast<int>(kBlockSaveOK)
                       : static_cast<int>(kBlockSaveWriteFailed);
        });
    }
    // The HID paths start from a closed handle.
    bt_hid_close();
    // A nonzero prologue result is returned as it is, before anything is sent.
    if (const int rc = save::blockHidPrologue(kPaths, path, r); rc != 0) return rc;
    const auto block = fmRadioBlock(product, r.dataCurrent);
    bool ok = false;
    switch (path) {
    // The first argument is 1 here and 0 on the other HID paths.
    case BlockPath::TwoModule: ok = save::hidWriteKey(1, kKeyBlock, block); break;
    case BlockPath::Report62: {
        auto report = save::report62Words(kItem62, block);
        ok = save::hidWrite62(0, report);
        break;
    }
    case BlockPath::KeyWithoutCheck: ok = save::hidWriteKey(0, kKey44Block, block); break;
    default: {
        // The commit flag follows the tag: set for the codes that get 0x56E9.
        const bool commit = inCodes(product, kSixPresetProducts) || inCodes(product, kSixPresetTag);
        ok = save::hidWriteKey(0, kKeyBlock, block, commit);
        break;
    }
    }
    return ok ? kBlockSaveOK : kBlockSaveWriteFailed;
}

}  // namespace

// Word order is fixed: tag 0, frequency 1, current preset 2, presets from 3. With ten presets RDS
// is word 13 and region 14; with six they are 9 and 10.
std::vector<uint16_t> fmRadioBlock(int product, const KUVOBluetoothDeviceData& c) {
    const bool six = inCodes(product, kSixPresetProducts);
    const uint16_t tag = six || inCodes(product, kSixPresetTag) ? kFmRadioBlockTagSixPreset : kFmRadioBlockTag;
    const int presets = six ? 6 : 10;
    std::vector<uint16_t> block{tag, low16(c.fmRadioCurrentFrequency()), low16(c.fmRadioCurrentPreset())};
    for (int i = 0; i < presets; ++i) block.push_back(low16(c.fmRadioPresetsAt(i)));
    block.push_back(low16(c.fmRadioRDS()));
    block.push_back(low16(c.fmRadioRegion()));
    return block;
}

// Closing here covers each early return in saveBody.
int saveFmRadio(const SettingsSaveRequest& request) {
    const BlockPath path = pathOf(request.deviceTarget);
    const int rc = saveBody(path, request);
    bt_hid_close();
    return rc;
}

// The lambda holds request by reference, so the request must outlive the run.
void threadMethodSaveFmRadio(SaveRun& run, const SettingsSaveRequest& request) {
    save::runBlockSave(run, pathOf(request.deviceTarget), [&] { return saveFmRadio(request); });
}

}  // namespace vl
