/*
 * Plans what a save sends, without talking to the headset. A product code leads to one row of a
 * constant table, the row to its blocks, and each block to a key and a list of symbolic words that
 * wordValue fills from the working copy. The recorded firmware version decides which blocks are
 * sent and how many words some of them carry. Products without a row use persistentStoreWritesFor,
 * which compares the working copy with the application's record and plans only the changed keys,
 * whereas the table path sends its blocks whether or not a value changed.
 */
#include "settings/settings_write_table.h"

#include "core/restore_write_back.h"
#include "products/common_products.h"
#include "products/record_products.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

using W = SaveWord;
// Names the words in sending order and pads the rest with Zero: words({W::W0}) is W0 and nine
// Zeros, of which a count of 1 sends just W0. The tables are constexpr, so an eleventh name stops
// the build instead of writing past the array.
constexpr std::array<W, 10> words(std::initializer_list<W> list) {
    std::array<W, 10> out{};
    out.fill(W::Zero);
    size_t i = 0;
    for (W w : list) out[i++] = w;
    return out;
}
// For blocks whose length depends on product and firmware: a count of 4 sends W0 to W3, so the
// order here has to follow the record's word order.
constexpr std::array<W, 10> kW0toW9 = {W::W0, W::W1, W::W2, W::W3, W::W4, W::W5, W::W6, W::W7, W::W8, W::W9};

// ---- product codes of the families
constexpr CodeRange k3560[] = {{0x3560, 0x3560}};
constexpr CodeRange k3570[] = {{0x3570, 0x3570}};
// Absent from k62Settings, which steps from 0x6A83 to 0x6A86, because this code sends one switch
// word under key 0x09 instead of three words under key 0x03.
constexpr CodeRange k6A85[] = {{0x6A85, 0x6A85}};
constexpr CodeRange k62Settings[] = {{0x6800, 0x6806}, {0x6808, 0x6808}, {0x6810, 0x6812}, {0x6814, 0x6817},
                                     {0x6821, 0x6825}, {0x6828, 0x6829}, {0x6831, 0x6831}, {0x6834, 0x683A},
                                     {0x6840, 0x6843}, {0x6846, 0x6853}, {0x6856, 0x6856}, {0x6A01, 0x6A07},
                                     {0x6A09, 0x6A0A}, {0x6A0C, 0x6A11}, {0x6A13, 0x6A15}, {0x6A18, 0x6A19},
                                     {0x6A1D, 0x6A1D}, {0x6A82, 0x6A83}, {0x6A86, 0x6A86}};
constexpr CodeRange k36Plain[] = {{0x3150, 0x3150}, {0x3161, 0x3161}, {0x4D06, 0x4D06},
                                  {0x4D16, 0x4D16}, {0x4D76, 0x4D76}, {0x4D86, 0x4D86}};
// Both ends of a range belong to it: {0x5589, 0x5598} takes in sixteen codes. Widening a range
// therefore moves every code in between to this family.
constexpr CodeRange k36Switch[] = {
    {0x3052, 0x3052}, {0x3072, 0x3072}, {0x3082, 0x3082}, {0x3085, 0x3085}, {0x321B, 0x321B}, {0x3340, 0x3343},
    {0x3350, 0x3350}, {0x3360, 0x3360}, {0x3370, 0x3370}, {0x3380, 0x3380}, {0x3400, 0x3400}, {0x3410, 0x3410},
    {0x3420, 0x3420}, {0x3430, 0x3430}, {0x3701, 0x3701}, {0x4023, 0x4023}, {0x4025, 0x4025}, {0x5440, 0x5446},
    {0x5451, 0x5451}, {0x5589, 0x5598}, {0x6042, 0x6043}, {0x6461, 0x6461}, {0x6481, 0x6481}, {0x6491, 0x6491},
    {0x6620, 0x6620}, {0x6900, 0x6900}, {0x6910, 0x6910}};
constexpr CodeRange kWordList4[] = {{0x321D, 0x321D}, {0x3310, 0x3310}, {0x3330, 0x3330}};
// The 0x3210 to 0x321A range stops short on purpose of the table: 0x321B belongs to k36Switch and
// 0x321D to kWordList4, which are written or checked differently.
constexpr CodeRange kChip01[] = {
    {0x3110, 0x3110}, {0x3112, 0x3112}, {0x3114, 0x3114}, {0x3116, 0x3116}, {0x3118, 0x3118}, {0x3124, 0x3124},
    {0x3126, 0x3126}, {0x3128, 0x3128}, {0x3132, 0x3132}, {0x3134, 0x3134}, {0x3136, 0x3136}, {0x3140, 0x3140},
    {0x3142, 0x3144}, {0x3146, 0x3146}, {0x3148, 0x3148}, {0x3152, 0x3152}, {0x3154, 0x3154}, {0x3156, 0x3156},
    {0x3170, 0x3170}, {0x3210, 0x321A}, {0x321C, 0x321C}, {0x3223, 0x3223}, {0x3232, 0x3233}, {0x3240, 0x3240},
    {0x3260, 0x3260}, {0x3264, 0x3264}, {0x3320, 0x3320}, {0x3800, 0x3800}, {0x3802, 0x3802}, {0x3900, 0x3900}};
constexpr CodeRange k3070[] = {{0x3070, 0x3070}, {0x3080, 0x3080}, {0x3300, 0x3300}, {0x4050, 0x4050}, {0x5534, 0x5534},
                               {0x5538, 0x5538}, {0x5564, 0x5564}, {0x5570, 0x5570}, {0x5580, 0x5580}, {0x6310, 0x6310},
                               {0x6320, 0x6320}, {0x6330, 0x6330}, {0x6335, 0x6335}};
constexpr CodeRange k3030[] = {{0x3030, 0x3030}, {0x3032, 0x3032}, {0x3040, 0x3040}, {0x3050, 0x3050}, {0x3060, 0x3060},
                               {0x5510, 0x5510}, {0x5520, 0x5520}, {0x5522, 0x5522}, {0x5524, 0x5524}, {0x5526, 0x5526},
                               {0x5530, 0x5530}, {0x5532, 0x5532}, {0x5536, 0x5536}, {0x5550, 0x5550}, {0x5560, 0x5560},
                               {0x5562, 0x5562}, {0x5576, 0x5576}, {0x5610, 0x5612}, {0x5620, 0x5624}, {0x5710, 0x5710},
                               {0x5720, 0x5720}, {0x5722, 0x5722}, {0x5910, 0x5910}, {0x5920, 0x5920}, {0x6112, 0x6112},
                               {0x6114, 0x6114}, {0x6210, 0x6210}, {0x6400, 0x6400}};
// This list and the next two are filters inside the k3030 family, not families of their own; a
// code added here has an effect only if k3030 holds it too.
constexpr CodeRange kCamera[] = {{0x5510, 0x5510}};
constexpr CodeRange kVoxAfterWord[] = {{0x5520, 0x5520}, {0x5526, 0x5526}, {0x5720, 0x5720}, {0x5722, 0x5722},
                                       {0x6112, 0x6112}, {0x6114, 0x6114}, {0x6400, 0x6400}};
// Shares no code with kVoxAfterWord, so key 0x14 goes out at most once in a save.
constexpr CodeRange kVoxFrom11[] = {{0x5622, 0x5624}};

// ---- blocks
constexpr SaveBlock kTwoModuleBlocks[] = {{0x04, 10, kW0toW9, false, SaveGate::Always, {}, SaveCount::TwoModule}};
constexpr SaveBlock k3560Blocks[] = {
    {0x20, 1, words({W::W0})}, {0x1F, 1, words({W::W1})}, {0x1E, 1, words({W::W2}), false, SaveGate::From1_4_3}};
// Differs from k3560Blocks in gating word 1 as well: below 1.4.3 a 0x3570 sends word 0 alone,
// while a 0x3560 sends words 0 and 1.
constexpr SaveBlock k3570Blocks[] = {{0x20, 1, words({W::W0})},
                                     {0x1F, 1, words({W::W1}), false, SaveGate::From1_4_3},
                                     {0x1E, 1, words({W::W2}), false, SaveGate::From1_4_3}};
constexpr SaveBlock k3500Blocks[] = {{0x20, 1, words({W::W0})}};
constexpr SaveBlock k6A85Blocks[] = {{0x09, 1, words({W::TrolkSwitches})}};
constexpr SaveBlock k62Blocks[] = {{0x03, 3, words({W::W0, W::W1, W::W2})}};
constexpr SaveBlock k36Blocks[] = {{0x36, 2, words({W::W0, W::W1})}};
constexpr SaveBlock k5630Blocks[] = {{0x36, 5, words({W::S, W::W1, W::W2, W::W3, W::W4})}};
constexpr SaveBlock k5552Blocks[] = {{0x36, 3, words({W::S, W::W1, W::W2})}};
constexpr SaveBlock k6038Blocks[] = {{0x36, 2, words({W::S, W::SS})}, {0x17, 1, words({W::V}), true}};
// Same key and length as k36Blocks, but the first word is the one getSettings40 builds instead of
// the record's packed word 0.
constexpr SaveBlock k36SwitchBlocks[] = {{0x36, 2, words({W::S, W::W1})}};
constexpr SaveBlock kWordList4Blocks[] = {{0x04, 4, words({W::W0, W::W1, W::W2, W::W3})}};
// The first block is sent just for the k62VProducts codes. The 10 in the second is not the length
// sent; settingsWordCount supplies that.
constexpr SaveBlock kChip01Blocks[] = {{0x09, 1, words({W::T}), false, SaveGate::Always, k62VProducts},
                                       {0x04, 10, kW0toW9, false, SaveGate::Always, {}, SaveCount::Chip01Group}};
// The Zero entries are real words within the count: four words go out, the second and fourth of
// them 0.
constexpr SaveBlock k6010Blocks[] = {{0x04, 4, words({W::S, W::Zero, W::W2, W::Zero}), true},
                                     {0x14, 1, words({W::V}), true}};
// The sensitivity word V goes under key 0x12 here, where the other families that send it on its
// own use 0x14 or 0x17.
constexpr SaveBlock k6020Blocks[] = {{0x04, 4, words({W::S, W::Zero, W::Zero, W::Zero}), true},
                                     {0x12, 1, words({W::V}), true}};
constexpr SaveBlock k5410Blocks[] = {
    {0x04, 2, words({W::S, W::Zero}), true}, {0x14, 1, words({W::V}), true}, {0x03, 1, words({W::SV}), true}};
// The same three keys as k5410Blocks, but with the record's word 1 in place of a zero and without
// the commit flag.
constexpr SaveBlock k5424Blocks[] = {
    {0x04, 2, words({W::S, W::W1})}, {0x14, 1, words({W::V})}, {0x03, 1, words({W::SV})}};
constexpr SaveBlock k3070Blocks[] = {{0x04, 2, words({W::S, W::W1})}};
// The switch words go to every product of the family; the other blocks pass a product filter and
// some a version gate too. A 0x5510 at 1.9 gets camera words 0 and 1 under key 0x07, and words 2
// and 3 under 0x1C only from 2.0.
constexpr SaveBlock k3030Blocks[] = {{0x04, 2, words({W::S, W::SS})},
                                     {0x07, 2, words({W::CW0, W::CW1}), false, SaveGate::Always, kCamera},
                                     {0x1C, 2, words({W::CW2, W::CW3}), false, SaveGate::From2_0, kCamera},
                                     {0x14, 1, words({W::V}), false, SaveGate::Always, kVoxAfterWord},
                                     {0x03, 1, words({W::SV}), false, SaveGate::Always, kSmartVolumeKeyProducts},
                                     {0x14, 1, words({W::V}), false, SaveGate::From1_1, kVoxFrom11}};

using C = SaveCheck;
using H = SaveChannel;
// Each row gives a label, the product codes, the check before writing, the channel, the module
// slot, the blocks and, for one row, the products that also store a background volume. Rows are
// searched from the top and the first match wins, so a code should stand in one row. Rows may
// share blocks and differ just in their check, as the two plain key 0x36 rows do.
constexpr SaveFamily kFamilies[] = {
    {"two-module", kTwoModuleProducts, C::VersionTwoModule, H::Hid1023, 1, kTwoModuleBlocks},
    {"0x3560", k3560, C::VersionChip01, H::Hid1023, 0, k3560Blocks},
    {"0x3570", k3570, C::VersionChip01, H::Hid1023, 0, k3570Blocks},
    {"0x3500", k3500SetProducts, C::VersionChip01, H::Hid1023, 0, k3500Blocks},
    {"TROLK 62-byte", k6A85, C::None, H::Hid62Exchange, 0, k6A85Blocks},
    {"62-byte settings", k62Settings, C::None, H::Hid62Request, 0, k62Blocks},
    {"key 0x36 words", k36Plain, C::None, H::Hid1023, 0, k36Blocks},
    {"key 0x36 words, ready", k6500SetProducts, C::ReadyQuery, H::Hid1023, 0, k36Blocks},
    {"0x5630", k5630SetProducts, C::ReadyQuery, H::Hid1023, 0, k5630Blocks},
    {"0x5552", k5552SetProducts, C::ReadyQuery, H::Hid1023, 0, k5552Blocks},
    {"0x6038", k6038SetProducts, C::ReadyQuery, H::Hid1023, 0, k6038Blocks},
    {"key 0x36 switch word", k36Switch, C::ReadyQuery, H::Hid1023, 0, k36SwitchBlocks, kBackgroundVolumeProducts},
    {"word list, main version", kWordList4, C::VersionMain, H::Hid1023, 0, kWordList4Blocks},
    {"word list, chip 01", kChip01, C::VersionChip01, H::Hid1023, 0, kChip01Blocks},
    {"0x6010", kSixPresetProducts, C::VersionMain, H::Hid1023, 0, k6010Blocks},
    {"0x6020", k6020SetProducts, C::VersionMain, H::Hid1023, 0, k6020Blocks},
    {"0x5410", k5410SetProducts, C::VersionMain, H::Hid1023, 0, k5410Blocks},
    {"0x5424", k5424SetProducts, C::VersionMain, H::Hid1023, 0, k5424Blocks},
    {"switch word and word 1", k3070, C::VersionMain, H::Hid1023, 0, k3070Blocks},
    {"switch words", k3030, C::VersionMain, H::Hid1023, 0, k3030Blocks},
};

// ---- persistent-store products
constexpr CodeRange kOldVoxProducts[] = {{0x4D10, 0x4D10}, {0x4D20, 0x4D20}, {0x4D30, 0x4D30}, {0x4D40, 0x4D40},
                                         {0x4D50, 0x4D50}, {0x5010, 0x5010}, {0x5020, 0x5020}, {0x5030, 0x5030},
                                         {0x5040, 0x5040}, {0x5050, 0x5050}, {0x5060, 0x5061}, {0x5070, 0x5070},
                                         {0x5080, 0x5080}};
// These use the single settings word at any firmware version; the products of the list above do so
// only from 4.0.
constexpr CodeRange kSettingsWordProducts[] = {
    {0x2010, 0x2011}, {0x2020, 0x2020}, {0x2110, 0x2110}, {0x2120, 0x2120}, {0x2210, 0x2210}, {0x2310, 0x2310},
    {0x4010, 0x4010}, {0x4020, 0x4021}, {0x4030, 0x4030}, {0x4040, 0x4040}, {0x4110, 0x4113}, {0x4120, 0x4120},
    {0x4D05, 0x4D05}, {0x4D15, 0x4D15}, {0x4D21, 0x4D21}, {0x4D35, 0x4D35}, {0x4D45, 0x4D45}, {0x4D55, 0x4D55},
    {0x4D65, 0x4D65}, {0x4D75, 0x4D75}, {0x4D85, 0x4D85}, {0x5011, 0x5011}, {0x6000, 0x6000}, {0x6110, 0x6111},
    {0x6120, 0x6121}, {0x6420, 0x6420}, {0x6430, 0x6430}, {0x6440, 0x6440}, {0x6450, 0x6450}, {0x6460, 0x6460},
    {0x6470, 0x6470}, {0x6480, 0x6480}, {0x6490, 0x6490}};
constexpr int kProductRadioAndTimeout = 0x5210;

// True strictly under the given version: below(data, 1, 1) holds at 1.0 and no longer at 1.1.
bool below(const KUVOBluetoothDeviceData& data, int major, int minor) {
    return data.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0;
}

bool gateOpen(SaveGate gate, const KUVOBluetoothDeviceData& data) {
    switch (gate) {
    case SaveGate::Always: return true;
    case SaveGate::From1_1: return !below(data, 1, 1);
    case SaveGate::From2_0: return !below(data, 2, 0);
    case SaveGate::From1_4_3: return data.compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(1, 4, 3) >= 0;
    }
    // A gate value without a case counts as closed, so its block is left out.
    return false;
}

// Keeps the low 16 bits, going through unsigned so that negative values wrap in a defined way: -1
// becomes 0xFFFF and 0x12345 becomes 0x2345.
uint16_t low16(int32_t v) { return static_cast<uint16_t>(static_cast<uint32_t>(v) & 0xFFFF); }

uint16_t wordValue(SaveWord w, const KUVOBluetoothDeviceData& c) {
    const auto i = static_cast<int>(w);
    // Uses the enumerator itself as the word index, so W0 to W9 must remain the values 0 to 9 at
    // the start of SaveWord.
    if (i <= static_cast<int>(W::W9)) return low16(c.basicSetting82T(i));
    switch (w) {
    case W::S: return c.getSettings40();
    case W::SS: return c.getSettings40Second();
    case W::T: return c.getSettingsTROLK();
    case W::V: return low16(c.basicSetting46VVOXSensitivityAt(0));
    case W::SV: return low16(c.basicSettingVK1SmartVolumeControlAt(0));
    case W::CW0: return low16(c.basicSetting46QCameraAt(0));
    case W::CW1: return low16(c.basicSetting46QCameraAt(1));
    case W::CW2: return low16(c.basicSetting46QCameraAt(2));
    case W::CW3: return low16(c.basicSetting46QCameraAt(3));
    case W::TrolkSwitches:
        // Two switches in one word: FM radio is bit 0, the smartphone switch bit 1, and any
        // non-zero field counts as on. Radio alone gives 1, both give 3.
        return static_cast<uint16_t>((c.TROLKFMRadio() != 0 ? 1 : 0) + (c.TROLKSmartphoneConnet() != 0 ? 2 : 0));
    // W::Zero ends here, and so would a new word that was given no case.
    default: return 0;
    }
}

}  // namespace

std::span<const CodeRange> twoModuleProducts() { return kTwoModuleProducts; }

// The pointer leads into a constant table and stays valid for the whole run. Null means that the
// product is saved through the persistent store.
const SaveFamily* saveFamilyOf(int product) {
    for (const SaveFamily& f : kFamilies)
        if (inCodes(product, f.codes)) return &f;
    return nullptr;
}

// clang-format off
int settingsWordCount(SaveCount rule, int product, const KUVOBluetoothDeviceData& data) {
    if (rule == SaveCount::TwoModule) {
        // The lower limit is tested first because a version below 1.1 is also below 1.2. A 0x4210
        // thus sends 3 words at 1.0, 4 at 1.1 and 10 from 1.2.
        if (product == 0x4210 && below(data, 1, 1)) return 3;
        if (product == 0x4210 && below(data, 1, 2)) return 4;
        return 10;
    }
    // Blocks with a fixed count do not come here; settingsWritesFor takes their length from the
    // table.
    if (rule != SaveCount::Chip01Group) return 0;
    switch (product) {
    // Two steps for this product: 2.0 gives 2 words, 3.4 gives 4, and 3.5 gives 5.
    case 0x3110: return below(data, 2, 1) ? 2 : below(data, 3, 5) ? 4 : 5;
    case 0x3112:
    case 0x3114: return below(data, 3, 0) ? 3 : 4;
    case 0x3124: case 0x3144: case 0x3152:
    case 0x3132: case 0x3134: case 0x3156: case 0x3210: case 0x3214: case 0x3217: case 0x3218: case 0x321C:
    // All the labels above from 0x3124 on share this return: W0 to W3 at 1.0, and W4 as well from
    // 1.1.
    case 0x3240: case 0x3900: return below(data, 1, 1) ? 4 : 5;
    case 0x3170: return below(data, 1, 2) ? 4 : 5;
    case 0x3148: case 0x3154: case 0x3211: case 0x3212: case 0x3213: case 0x3215: case 0x3216: case 0x3219:
    case 0x321A: case 0x3223: case 0x3232: case 0x3233: case 0x3260: case 0x3264: return 5;
    // A code added to kChip01 without a case of its own lands here and sends four words at any
    // version.
    default: return 4;  // 0x3116 0x3118 0x3126 0x3128 0x3136 0x3140 0x3146 0x3320 0x3800 0x3802, 0x3142 0x3143
    }
}
// clang-format on

std::vector<SettingsWrite> settingsWritesFor(const SaveFamily& family, int product,
                                             const KUVOBluetoothDeviceData& current,
                                             const KUVOBluetoothDeviceData& data) {
    // Blocks keep their table order, which is the order in which the worker sends them.
    std::vector<SettingsWrite> out;
    for (const SaveBlock& b : family.blocks) {
        // An empty filter means the block applies to the whole family.
        if (!b.only.empty() && !inCodes(product, b.only)) continue;
        if (!gateOpen(b.gate, data)) continue;
        const int count = b.countRule == SaveCount::Fixed ? b.count : settingsWordCount(b.countRule, product, data);
        SettingsWrite w{b.key, {}, b.commit};
        // The second bound keeps a count from the rules inside the ten-word array.
        for (int i = 0; i < count && i < static_cast<int>(b.words.size()); ++i)
            w.words.push_back(wordValue(b.words[static_cast<size_t>(i)], current));
        out.push_back(std::move(w));
    }
    return out;
}

std::vector<PsKeyWrite> persistentStoreWritesFor(int product, const KUVOBluetoothDeviceData& current,
                                                 const KUVOBluetoothDeviceData& data) {
    // The last number of each entry is the result code the save returns if that key fails, so
    // every setting has its own. The keys are those savedSettingName takes in decimal: 0x00EF is
    // 239, 0x028E is 654.
    std::vector<PsKeyWrite> out;
    if (current.edr() != data.edr()) {
        const auto& block = current.edr() != 0 ? kEdrOffFeatures : kEdrOnFeatures;
        out.push_back({0x00EF, {block.begin(), block.end()}, 5});
    }
    const bool oldVox = inCodes(product, kOldVoxProducts);
    // From 4.0 an old VOX product fails this test and drops into the next branch, where one
    // settings word under 0x028E replaces the two separate VOX keys.
    if (oldVox && below(data, 4, 0)) {
        if (current.intercomVOX() != data.intercomVOX()) out.push_back({0x0298, {low16(current.intercomVOX())}, 3});
        if (current.handsfreeVOX() != data.handsfreeVOX()) out.push_back({0x0299, {low16(current.handsfreeVOX())}, 4});
    } else if (oldVox || inCodes(product, kSettingsWordProducts)) {
        // The key holds two words; the second is written as 0.
        if (current.getSettings40() != data.getSettings40()) out.push_back({0x028E, {current.getSettings40(), 0}, 8});
    } else if (product == kProductRadioAndTimeout) {
        if (current.radioTransmitGain() != data.radioTransmitGain())
            out.push_back({0x02AC, {low16(current.radioTransmitGain())}, 6});
        if (current.audioChannelTimeout() != data.audioChannelTimeout()) {
            const std::optional<uint16_t> ms = channelTimeoutMilliseconds(current.audioChannelTimeout());
            // A timeout with no millisecond value is still listed, with 0 as a filler and the
            // refused flag set. The save then ends with code 7 without sending the 0; leaving the
            // entry out would let the save report success.
            out.push_back({0x02AA, {ms.value_or(0)}, 7, !ms});
        }
    }
    return out;
}

}  // namespace vl
