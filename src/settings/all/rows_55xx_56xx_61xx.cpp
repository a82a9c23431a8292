// Rows of 0x5564, 0x4050, 0x6112/0x6114, 0x5424-0x5436, 0x5520, 0x5530/0x5532,
// 0x5550, 0x5610-0x5621 and 0x3161: the record's own switch fields by firmware
// class (from 2.0 with Audio Concurra and the rows it disables), the 9T unit
// language, and the Vantoris fields of 0x3161.
#include <initializer_list>

#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"
#include "settings/all/row_kinds_by_code.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using L = LevelSetting;

// Position n holds name n, so with offset 0 a stored 4 selects item 4, which shows name 4.
constexpr int kHeadsetLanguages11[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// A code that series55And56Rows passes in must also stand in this template list: find returns
// nullptr for any other code, and the token would carry that null into a row.
const RowKind* unitLanguage(int code) {
    // The base kind has no getter; make copies it once per code and fills in the getter bound to
    // that code. The table is not changed afterwards, so pointers into it stay valid.
    static const KindsByCode table =
        KindsByCode::make<NineTUnitLanguageOf, 0x5564, 0x4050, 0x5424, 0x5428, 0x5430, 0x5432, 0x5434, 0x5436>(
            {.label = &labels::UnitLanguage,
             .control = RowControl::PopUp,
             .map = ValueMap::ItemIsValue,
             .items = ItemList::HeadsetLanguageNames,
             .itemPositions = kHeadsetLanguages11,
             .handler = L::UnitLanguage,
             .info = {"stringInformationUnitLanguage"}});
    return table.find(code);
}

// The order must match the kinds array in vantoris, which is indexed by the enum value.
enum class Vantoris { ChannelSelect, UnitLanguage, RemoteUIRTT };

const RowKind& vantoris(Vantoris k) {
    // Built on first use: the label tables live in another translation unit.
    static const RowKind kinds[] = {
        // clang-format off
        {.label = &labels::ChannelSelect, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSettingVantorisMeshPublicChannel(); },
         .map = ValueMap::ItemIsValue, .items = ItemList::NumberedLevels, .itemCount = 9,
         .handler = L::MeshPublicChannel, .info = {"stringInformationMeshPublicChannel"}},
        {.label = &labels::UnitLanguage, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSettingQ4XUnitLanguage(); }, .map = ValueMap::ItemIsValue,
         .items = ItemList::HeadsetLanguageNames, .itemPositions = kHeadsetLanguages11, .handler = L::UnitLanguage,
         .info = {"stringInformationHeadsetUnitLanguage"}},
        // clang-format on
        // No text explains this switch: the row shows no information button.
        {.label = &labels::RemoteUIRTT,
         .getter = [](const D& d) { return d.GetBasicSettingVantorisRemoteUIPTT(); },
         .map = ValueMap::ZeroSelectsEnable,
         .handler = S::RemoteUIPTT,
         .hasInfoButton = false},
    };
    return kinds[static_cast<int>(k)];
}

// A row token. `C` marks the rows of the lists with Audio Concurra that it
// disables; the same settings in the older lists stay enabled.
struct Token {
    const RowKind* kind;
    // put turns this into the row's enable condition.
    bool unlessConcurra = false;
    // Lets put drop the row by a flag instead of comparing kinds.
    bool fmStationGuide = false;
};
Token t(SingleModuleKind k) { return {&singleModuleKind(k), false, k == SingleModuleKind::FMG}; }
// withFM has no effect on a row made with C; the lists use C for ASP, HDV and HDI.
Token C(SingleModuleKind k) { return {&singleModuleKind(k), true}; }
Token t(Vantoris k) { return {&vantoris(k)}; }
Token t(const RowKind* k) { return {k}; }

// Appends without clearing `out`, so one product's list can be built by two calls, as for 0x5424.
void put(std::vector<AllSettingsRow>& out, std::initializer_list<Token> list, bool withFM = true) {
    for (const Token& token : list) {
        if (token.fmStationGuide && !withFM) continue;
        AllSettingsRow row{token.kind};
        if (token.unlessConcurra) row.enable = kUnlessAudioVelunde;
        out.push_back(row);
    }
}

}  // namespace

// Returns false, with `out` untouched, for a code outside these families. Where firmware matters,
// the version checks run from the lowest up, so each branch may rely on the earlier ones having
// failed.
bool series55And56Rows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    using enum SingleModuleKind;
    const int c = in.deviceTarget;
    // Reaches put just in the lists that name it as last argument; elsewhere withFM keeps its
    // default and FMG stays.
    const bool fmShown = in.fmRadioShowAndHide != 4;
    // clang-format off
    switch (c) {
        case 0x5564:
        case 0x4050: put(out, {t(unitLanguage(c))}); return true;
        case 0x6112: put(out, {t(AB), t(VPh), t(VIc), t(AC), C(ASP), C(HDV), C(HDI), t(VS5), t(VPr), t(FMG), t(ST), t(HC)}); return true;
        case 0x6114: put(out, {t(AB), t(VPh), t(VIc), t(VS5), t(VPr), t(FMG), t(ST), t(HC)}); return true;
        case 0x5424:
        case 0x5428:
        case 0x5430:
        case 0x5432:
        case 0x5434:
        // These codes show the language row first and then fall through to the list of 0x5426,
        // which has no language row. Breaking here would leave them with a single row.
        case 0x5436: put(out, {t(unitLanguage(c))}); [[fallthrough]];
        case 0x5426:
            put(out, {t(AB), t(VPh), t(VIc), t(AC), C(ASP), C(HDV), C(HDI), t(VS5), t(SVC), t(VPr), t(FMG), t(ST), t(HC)},
                fmShown);
            return true;
        case 0x5520:
            // 1.0 has neither HDI nor FMG, 1.1 and 1.2 add HDI, and 1.3 up to 2.0 adds FMG as
            // well. From 2.0 on HQ is gone, and AC arrives with ASP and HDV.
            if (in.olderThan(1, 1)) put(out, {t(AB), t(VPh), t(VIc), t(VS5), t(VPr), t(HQ), t(ST), t(HC)});
            else if (in.olderThan(1, 3)) put(out, {t(AB), t(VPh), t(VIc), t(HDI), t(VS5), t(VPr), t(HQ), t(ST), t(HC)});
            else if (in.olderThan(2, 0))
                put(out, {t(AB), t(VPh), t(VIc), t(HDI), t(VS5), t(VPr), t(FMG), t(HQ), t(ST), t(HC)});
            else
                put(out, {t(AB), t(VPh), t(VIc), t(AC), C(ASP), C(HDV), C(HDI), t(VS5), t(VPr), t(FMG), t(ST), t(HC)},
                    fmShown);
            return true;
        case 0x5610:
        case 0x5611:
        case 0x5612:
        case 0x5620:
        case 0x5621:
            // Here FMG first appears with the 2.0 list, together with AC; firmware 1.5 takes the
            // second list, which adds just HDI to the oldest one.
            if (in.olderThan(1, 1)) put(out, {t(AB), t(VPh), t(VIc), t(VPr), t(HQ), t(ST), t(HC)});
            else if (in.olderThan(2, 0)) put(out, {t(AB), t(VPh), t(VIc), t(HDI), t(VPr), t(HQ), t(ST), t(HC)});
            else put(out, {t(AB), t(VPh), t(VIc), t(AC), C(ASP), C(HDV), C(HDI), t(VPr), t(FMG), t(ST), t(HC)});
            return true;
        case 0x5530:
        case 0x5532:
            // 0x5532 takes the middle list at every firmware, while 0x5530 moves through all
            // three: 1.3 gets the first, 1.4 the second and 2.0 the third. The code test in the
            // second condition keeps a 0x5532 at 2.0 out of the AC list.
            if (c == 0x5530 && in.olderThan(1, 4))
                put(out, {t(AB), t(VPh), t(VIc), t(HDI), t(VPr), t(HQ), t(ST), t(HC)});
            else if (c == 0x5532 || in.olderThan(2, 0))
                put(out, {t(AB), t(VPh), t(VIc), t(HDV), t(HDI), t(VPr), t(FMG), t(HQ), t(ST), t(HC)});
            else
                put(out, {t(AB), t(VPh), t(VIc), t(AC), C(ASP), C(HDV), C(HDI), t(VPr), t(FMG), t(ST), t(HC)}, fmShown);
            return true;
        // From 2.0 on the AC row governs ASP and HDV alone, since this product's list has no HDI
        // by then.
        case 0x5550:
            // "HD Intercom" is offered only below 1.2.
            if (in.olderThan(1, 2)) put(out, {t(AB), t(HDI), t(VPr), t(FMG), t(HQ), t(HC)});
            else if (in.olderThan(2, 0)) put(out, {t(AB), t(VPr), t(FMG), t(HQ), t(HC)});
            else put(out, {t(AB), t(AC), C(ASP), C(HDV), t(VPr), t(FMG), t(HC)});
            return true;
        case 0x3161: put(out, {t(Vantoris::ChannelSelect), t(Vantoris::UnitLanguage), t(Vantoris::RemoteUIRTT)}); return true;
        default: return false;
    }
    // clang-format on
}

}  // namespace vl::families
