// Rows of the 0x60xx units: the record's own switch fields, the VOX
// sensitivity word and, on 0x6010, 0x6012 and 0x6034, the ESS bit fields.
#include <initializer_list>

#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using L = LevelSetting;

// Kinds of this family beside the shared single-module ones.
enum class Own { Concurra, SmartNavi, AutoOnOff, VoxSensitivity, EssStatus, EssSensitivity };

// The order is the stored value: with offset 0 a status of 0 shows ESSLight and 3 shows
// DisabledFunction. Reordering the labels would change what a stored status means on screen.
const TextTable* const kEssItems[] = {&labels::ESSLight, &labels::HeadlightESS, &labels::FlashingLightESS,
                                      &labels::DisabledFunction};

// Indexed by the enum value, so the array must keep the order of Own. The two sensitivity pop-ups
// use offset -1 because their values start at 1: a VOX sensitivity of 5 selects item 4, the last
// of five levels.
const RowKind& own(Own k) {
    // Built on first use: the label tables live in another translation unit.
    // clang-format off
    static const RowKind kinds[] = {
        {.label = &labels::AudioConcurraPlain, .getter = [](const D& d) { return d.audioVelunde(); },
         .handler = S::AudioVelunde, .reload = true, .info = {"stringInformationAudioConcurraOneModuleForValdrin"}},
        {.label = &labels::SmartNaviSystem, .getter = [](const D& d) { return d.smartNaviSystem(); },
         .handler = S::SmartNaviSystem, .info = {"stringInformationSmartNaviSystem"}},
        {.label = &labels::AutoOnOff, .getter = [](const D& d) { return d.autoOnOff(); }, .handler = S::AutoOnOff,
         .info = {"stringInformationAutoOnOff"}},
        {.label = &labels::VOXSensitivity, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.basicSetting46VVOXSensitivityAt(0); }, .map = ValueMap::ItemIsValue,
         .offset = -1, .items = ItemList::NumberedLevels, .itemCount = 5, .handler = L::VOXSensitivity,
         .info = {"stringInformationVOXSensitivityForValdrin"}},
        {.label = &labels::ESSConfiguration, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.getEssStatus(); }, .map = ValueMap::ItemIsValue,
         .items = ItemList::Labels, .itemLabels = kEssItems, .handler = L::ESSStatus,
         .info = {"stringInformationESSStatus"}},
        // The getter reads 1 (Low), 2 (Medium) or 3 (High).
        {.label = &labels::ESSSensitivity, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.getEssSensitivity(); }, .map = ValueMap::ItemIsValue, .offset = -1,
         .items = ItemList::GainLevelItems, .handler = L::ESSSensitivity,
         .info = {"stringInformationESSSensitivity"}},
    };
    // clang-format on
    return kinds[static_cast<int>(k)];
}

// A row token: one of the shared kinds or of this family's own.
struct Token {
    const RowKind* kind;
    // Marks the one row that put's concurraRule acts on.
    bool hdIntercom = false;
};
// The flag is set here for every HDI token; whether it has an effect is decided by the put call.
Token t(SingleModuleKind k) { return {&singleModuleKind(k), k == SingleModuleKind::HDI}; }
Token t(Own k) { return {&own(k)}; }

// concurraRule is passed as true just for the list that holds the Concurra row. In the other lists
// HD Intercom stays enabled whatever the record's audioVelunde field says, as there would be no
// row to switch it off with.
void put(std::vector<AllSettingsRow>& out, std::initializer_list<Token> list, bool concurraRule = false) {
    for (const Token& token : list) {
        AllSettingsRow row{token.kind};
        if (concurraRule && token.hdIntercom) row.enable = kUnlessAudioVelunde;
        out.push_back(row);
    }
}

}  // namespace

// Builds each list from two shared layouts, plus one short list of its own for 0x6020, 0x6022 and
// 0x6024. An unlisted code returns false and adds nothing.
bool series60Rows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    using enum SingleModuleKind;
    const Token navi = t(Own::SmartNavi), vox = t(Own::VoxSensitivity);
    // Layout without the Concurra row. Smart Navi goes in ahead of the common rows and the two ESS
    // rows come after them, so both options change the row count but not the order of the rest.
    auto basic = [&](bool withNavi, bool withEss) {
        if (withNavi) out.push_back({navi.kind});
        put(out, {t(AB), t(VPh), t(VIc), t(HDI), vox, t(VPr), t(HQ), t(ST), t(HC)});
        if (withEss) put(out, {t(Own::EssStatus), t(Own::EssSensitivity)});
    };
    // Concurra comes first, followed by Smart Navi and Auto On/Off, which are unconditional here.
    // Unlike basic, this layout has no HQ row.
    auto withConcurra = [&](bool withEss) {
        put(out, {t(Own::Concurra), navi, t(Own::AutoOnOff), t(AB), t(VPh), t(VIc), t(HDI), vox, t(VPr), t(ST), t(HC)},
            true);
        if (withEss) put(out, {t(Own::EssStatus), t(Own::EssSensitivity)});
    };
    switch (in.deviceTarget) {
    case 0x6010:
    // The negated check shows Smart Navi from 1.2 on: 1.1 starts with AB, 1.2 with Smart Navi. The
    // second argument adds the ESS rows at any firmware.
    case 0x6012: basic(!in.olderThan(1, 2), true); return true;
    case 0x6014:
    case 0x6016: basic(!in.olderThan(1, 2), false); return true;
    // Smart Navi already starts at 1.1 for this code, one minor version before the four codes
    // above.
    case 0x6018: basic(!in.olderThan(1, 1), false); return true;
    case 0x6026: basic(true, false); return true;
    case 0x6020:
    case 0x6022:
    // The reduced list has no HD Intercom and no Concurra row, so put needs no rule.
    case 0x6024: put(out, {navi, t(VPh), vox, t(VPr), t(ST), t(HC)}); return true;
    case 0x6034: withConcurra(true); return true;
    case 0x6028:
    case 0x6030:
    case 0x6032:
    case 0x6036: withConcurra(false); return true;
    default: return false;
    }
}

}  // namespace vl::families
