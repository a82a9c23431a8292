// Rows of the QCC units (0x33xx, 0x34xx, 0x3701, 0x4023/0x4025, 0x544x,
// 0x555x-0x559x, 0x563x, 0x60xx, 0x64xx, 0x6620, 0x69xx, the 0x3070/0x3080 and
// 0x63xx units): the record's own switch fields beside the 9T, GRELT, N57,
// QCC and VELKORN fields of the settings words.
#include <array>
#include <initializer_list>

#include "core/texts/setting_labels.h"
#include "link/link_log.h"
#include "products/settings_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"
#include "settings/all/row_kinds_by_code.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using L = LevelSetting;

// This family's own kinds beside the shared single-module ones.
// clang-format off
enum class Own {
    // The enumerators are indexes into the `kinds` array in own(), so both must keep the same
    // order. Inserting one in the middle without its array entry at the same place would give
    // every later kind the wrong row.
    AdvancedFeatures, HDSpeakerAccessory, SmartNavi, AutoOff, SimpleMode, VoxSensitivityValdrin, LanguageRTel,
    ConcurraSensitivity, QccAutoOff, VelkornVoxSensitivity, ConcurraWithQcc, BackgroundVolume, N57Language,
};
// clang-format on

constexpr int kHeadsetLanguages11[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Languages 0-10 as above, followed by 16 and 22.
constexpr int kHeadsetLanguages13[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 22};
// "Unit Language" of the language-pack units, by the headset's pack type.
constexpr int kPackNoneLanguages[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11};
// Used for pack type 2. It differs from the list below only in its first entry, 6 instead of 0.
constexpr int kPackRussianLanguages[] = {6, 13, 14, 15, 16, 17, 18, 19, 20, 21};
constexpr int kPackOtherLanguages[] = {0, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// The order is deliberately not numeric: language 3 comes second and language 1 third, so sorting
// this array would rearrange the choices.
constexpr int kRTelLanguages[] = {0, 3, 1, 4, 2, 5, 16, 22};
constexpr int kN57Languages[] = {0, 23};

// Leaves the getter unset. KindsByCode::make supplies one per product code, and the two language
// kinds in own() assign theirs afterwards. A span does not own its elements, so pass arrays that
// live as long as the program, like those above.
RowKind language(const TextTable& label, std::span<const int> positions, std::string_view info, int boxSize = 2) {
    return {.label = &label,
            .control = RowControl::PopUp,
            .map = ValueMap::ItemIsValue,
            .items = ItemList::HeadsetLanguageNames,
            .itemPositions = positions,
            .handler = L::UnitLanguage,
            .info = {info, {}, boxSize}};
}

// Five numbered levels read as value - 1.
// clang-format off
RowKind levels5(const TextTable& label, RecordGetter getter, L handler, std::string_view info) {
    // The offset turns values 1 to 5 into positions 0 to 4; a value of 3, for example, selects the
    // third level.
    return {.label = &label, .control = RowControl::PopUp, .getter = getter, .map = ValueMap::ItemIsValue,
            .offset = -1, .items = ItemList::NumberedLevels, .itemCount = 5, .handler = handler, .info = {info}};
}
// clang-format on

// The headset language of the 0x6038 units, logged as the cell shows it.
int32_t rtelLanguageShown(const D& d) {
    // Read once, so that the logged value and the returned one are the same.
    const int32_t value = d.T475Language();
    linkLog("PQPQ # %d\n", value);
    return value;
}

// Returns a reference into a static array, so tokens and rows can keep its address for the rest of
// the run. Some entries share a label and handler but read different record fields, such as
// AutoOff and QccAutoOff; choose between them by getter.
const RowKind& own(Own k) {
    // Built on first use: the label tables live in another translation unit.
    // clang-format off
    static const RowKind kinds[] = {
        {.label = &labels::AdvancedFeatures, .getter = [](const D& d) { return d.GetBasicSettingUILayer(); },
         .handler = S::UILayer, .info = {"stringInformationUILayer"}},
        {.label = &labels::HDSpeakerAccessory,
         .getter = [](const D& d) { return d.GetBasicSettingDmestaHDSpeakerAccessory(); },
         .handler = S::DmestaHDSpeakerAccessory, .reload = true, .info = {"stringInformationHDSpeakerAccessorySelect"}},
        {.label = &labels::SmartNaviSystem, .getter = [](const D& d) { return d.smartNaviSystem2(); },
         .handler = S::SmartNaviSystem2, .info = {"stringInformationSmartNaviSystem"}},
        {.label = &labels::AutoOff, .getter = [](const D& d) { return d.autoOff(); }, .handler = S::AutoOff,
         .info = {"stringInformationAutoOff"}},
        {.label = &labels::SimpleMode, .getter = [](const D& d) { return d.simpleUI(); }, .handler = S::SimpleUI,
         .info = {"stringInformationSimpleUI"}},
        levels5(labels::VOXSensitivity, [](const D& d) { return d.basicSetting46VVOXSensitivityAt(0); },
                L::VOXSensitivity, "stringInformationVOXSensitivityForValdrin"),
        [] {
            // language() takes no getter, so the kind is completed in a lambda that runs at once,
            // while the array is being initialized.
            RowKind k = language(labels::Language, kRTelLanguages, "stringInformationUnitLanguageRTel");
            k.getter = &rtelLanguageShown;
            return k;
        }(),
        levels5(labels::IntercomAudioVelundeSensitivity,
                [](const D& d) { return d.GetBasicSettingQCCAudioVelundeSensitivity(); },
                L::AudioConcurraSensitivity, "stringInformationVOXSensitivity"),
        {.label = &labels::AutoOff, .getter = [](const D& d) { return d.GetBasicSettingQccAutoOff(); },
         .handler = S::AutoOff, .info = {"stringInformationAutoOff"}},
        levels5(labels::VOXSensitivity, [](const D& d) { return d.GetBasicSettingVELKORNVOXSensitivity(); },
                L::VOXSensitivity, "stringInformationVOXSensitivity"),
        {.label = &labels::AudioConcurra, .getter = [](const D& d) { return d.audioVelunde(); },
         .handler = S::AudioVelunde, .reload = true, .info = {"stringInformationAudioConcurraWithQCC", {}, 6}},
        {.label = &labels::BackgroundVolume, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.backgroundVolume(); }, .map = ValueMap::ItemIsValue,
         .items = ItemList::NumberedLevels, .itemCount = 10, .handler = L::BackgroundVolume,
         .info = {"stringInformationBackgroundVolume"}},
        [] {
            RowKind k = language(labels::HeadsetLanguage, kN57Languages, "stringInformationHeadsetLanguage");
            // The product code is fixed here, which fits because only the 0x5596 list uses this
            // kind.
            k.getter = [](const D& d) { return d.GetBasicSettingN57UnitLanguage(0x5596); };
            return k;
        }(),
    };
    // clang-format on
    return kinds[static_cast<int>(k)];
}

// The language rows whose getter takes the product code.
const RowKind* headsetLanguage(int code) {  // headset languages 0-10
    // The codes are template arguments, so each product's getter is fixed at compile time. A case
    // in qccRows() that calls headsetLanguage() needs its code in this list as well; adding only
    // the case is not enough.
    static const KindsByCode table =
        KindsByCode::make<NineTUnitLanguageOf, 0x3085, 0x321B, 0x6042, 0x6043, 0x5589, 0x5590, 0x5591, 0x5593, 0x5597,
                          0x6900, 0x6910, 0x5442, 0x5444, 0x5445, 0x5592, 0x5594, 0x4023, 0x4025, 0x3350, 0x3360,
                          0x3370, 0x3410, 0x5441, 0x5451, 0x3380, 0x3400>(
            language(labels::HeadsetLanguage, kHeadsetLanguages11, "stringInformationHeadsetLanguage"));
    return table.find(code);
}
const RowKind* headsetLanguageWithPolishAndSlovene(int code) {
    // 0x6043 is in the table above too. qccRows() picks this one from firmware 1.1.
    static const KindsByCode table = KindsByCode::make<NineTUnitLanguageOf, 0x6043>(
        language(labels::HeadsetLanguage, kHeadsetLanguages13, "stringInformationHeadsetLanguage"));
    return table.find(code);
}
const RowKind* headsetLanguageFirst(int code) {  // the lists that open with it, larger box
    // Same languages and texts as headsetLanguage(), but with a box size of 4 instead of the
    // default 2.
    static const KindsByCode table = KindsByCode::make<NineTUnitLanguageOf, 0x5440, 0x5443, 0x5446>(
        language(labels::HeadsetLanguage, kHeadsetLanguages11, "stringInformationHeadsetLanguage", 4));
    return table.find(code);
}
const RowKind* greltHeadsetLanguage(int code) {
    // Same label, items and text as headsetLanguage(), but the value is read through the GRELT
    // getter.
    static const KindsByCode table = KindsByCode::make<GreltUnitLanguageOf, 0x5552, 0x5553>(
        language(labels::HeadsetLanguage, kHeadsetLanguages11, "stringInformationHeadsetLanguage"));
    return table.find(code);
}
const RowKind* unitLanguage(int code) {  // headset languages 0-10
    // Offers the same eleven languages as the headset rows, under the Unit Language label and with
    // its own information text.
    static const KindsByCode table =
        KindsByCode::make<NineTUnitLanguageOf, 0x3070, 0x3080, 0x6310, 0x6320, 0x6330, 0x6335>(
            language(labels::UnitLanguage, kHeadsetLanguages11, "stringInformationUnitLanguage"));
    return table.find(code);
}
// The language-pack units: the items follow the pack type of the headset.
const RowKind* packUnitLanguage(int code, int packType) {
    auto make = [](std::span<const int> positions) {
        return KindsByCode::make<NineTUnitLanguageOf, 0x3340, 0x3341, 0x3342, 0x3343, 0x3420, 0x3430>(
            language(labels::UnitLanguage, positions, "stringInformationUnitLanguage"));
    };
    // All three tables are built on the first call, whatever the pack type is then. A single
    // static table built from `packType` would keep the first headset's languages for the rest of
    // the run.
    static const std::array<KindsByCode, 3> tables = {make(kPackNoneLanguages), make(kPackRussianLanguages),
                                                      make(kPackOtherLanguages)};
    // Type 0 selects the first table and type 2 the second; every other value, 1 included, selects
    // the third.
    return tables[packType == 0 ? 0 : packType == 2 ? 1 : 2].find(code);
}

// A row token: a shared kind, this family's own, or a per-code kind.
// Audio Source Priority, HD Voice and HD Intercom are disabled while Audio
// Concurra is on, in every list of this family.
struct Token {
    // May be null, for a row that is counted but has no cell.
    const RowKind* kind;
    bool fmStationGuide = false;
};
// The only overload that can set the FM flag, so hiding FM never drops a token of another kind.
Token t(SingleModuleKind k) { return {&singleModuleKind(k), k == SingleModuleKind::FMG}; }
Token t(Own k) { return {&own(k)}; }
// Also the overload chosen for t(nullptr), since a null pointer does not convert to either enum.
Token t(const RowKind* k) { return {k}; }
Token equalizer() { return {&nineTEqualizerKind()}; }

// Appends to what is already in `out`, so consecutive calls build one list in call order.
void put(std::vector<AllSettingsRow>& out, std::initializer_list<Token> list, bool withFM = true) {
    using enum SingleModuleKind;
    for (const Token& token : list) {
        if (token.fmStationGuide && !withFM) continue;
        AllSettingsRow row{token.kind};
        // Kinds are compared by address, which relies on singleModuleKind() returning the same
        // object for the same kind. A null kind matches none of the three and passes through
        // without a condition.
        if (token.kind == &singleModuleKind(ASP) || token.kind == &singleModuleKind(HDV) ||
            token.kind == &singleModuleKind(HDI))
            row.enable = kUnlessAudioVelunde;
        out.push_back(row);
    }
}

}  // namespace

// Each case appends its rows in display order and returns true. An unknown device target returns
// false with nothing appended.
bool qccRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    using enum SingleModuleKind;
    const int c = in.deviceTarget;
    // Only the 0x5589 to 0x5594 group and 0x3070 pass this on to put(); the other lists keep their
    // FM Station Guide row regardless.
    const bool fmShown = in.fmRadioShowAndHide != 4;
    // Without a record the pack type counts as 0, which selects kPackNoneLanguages.
    const int packType = in.data != nullptr ? in.data->devicelanguagePackType() : 0;
    // The shared list of the 0x3350 to 0x5451 units; each shows a prefix.
    // clang-format off
    const auto velkornList = [&](std::size_t count) {
        // The order matters because callers ask for a prefix: 7 ends at the headset language, 8 at
        // Voice Prompt, 9 at FM Station Guide, 11 at VOX sensitivity and 12 at the equalizer. A
        // token inserted in the middle would shift all of these.
        const std::initializer_list<Token> list = {t(VPh), t(VIc), t(AC), t(ASP), t(HDV), t(HDI),
                                                   t(headsetLanguage(c)), t(VPr), t(FMG), t(ST),
                                                   t(Own::VelkornVoxSensitivity), equalizer()};
        // Tokens go through put() one at a time, so the Audio Concurra condition is still applied.
        // The size check caps a count above 12.
        for (std::size_t i = 0; i < count && i < list.size(); ++i) put(out, {list.begin()[i]});
    };
    // clang-format on
    switch (c) {
    // The cases fall through to build on each other: 0x3340 gets the accessory, the equalizer and
    // the nine common rows, 0x3341 to 0x3343 start at the equalizer, and 0x3420 and 0x3430 have
    // just the nine.
    case 0x3340: put(out, {t(Own::HDSpeakerAccessory)}); [[fallthrough]];
    case 0x3341:
    case 0x3342:
    case 0x3343: put(out, {equalizer()}); [[fallthrough]];
    case 0x3420:
    case 0x3430:
        put(out, {t(VPh), t(VIc), t(AC), t(ASP), t(HDV), t(HDI), t(packUnitLanguage(c, packType)), t(VPr),
                  t(Own::AdvancedFeatures)});
        return true;
    case 0x3085: put(out, {t(headsetLanguage(c)), t(VPr)}); return true;
    case 0x6038:
    case 0x6039:
        // These units take the AutoOff and VoxSensitivityValdrin kinds, which read other getters
        // than the QccAutoOff and VelkornVoxSensitivity kinds used further down.
        put(out, {t(AB), t(HDI), t(ST), t(HC), t(Own::SmartNavi), t(Own::AutoOff), t(Own::SimpleMode), t(VPh),
                  t(Own::VoxSensitivityValdrin), t(VPr), t(Own::LanguageRTel)});
        return true;
    case 0x5630:
    case 0x5632:
        // Four rows are counted; only the first has a cell.
        put(out, {t(Own::ConcurraSensitivity), t(nullptr), t(nullptr), t(nullptr)});
        return true;
    case 0x5552:
    case 0x5553: put(out, {equalizer(), t(HDV), t(VPr), t(FMG), t(greltHeadsetLanguage(c))}); return true;
    case 0x321B:
        put(out,
            {equalizer(), t(VPh), t(VIc), t(AC), t(ASP), t(HDV), t(HDI), t(headsetLanguage(c)), t(VPr), t(FMG), t(ST)});
        return true;
    case 0x6042:
    case 0x6043: {
        // 0x6043 at firmware 1.0 gets languages 0-10 and from 1.1 also 16 and 22; 0x6042 keeps
        // 0-10 at every version.
        const RowKind* headset =
            c == 0x6043 && !in.olderThan(1, 1) ? headsetLanguageWithPolishAndSlovene(c) : headsetLanguage(c);
        put(out, {equalizer(), t(VPh), t(VIc), t(ASP), t(HDV), t(HDI), t(headset), t(VPr), t(ST), t(Own::QccAutoOff),
                  t(Own::VelkornVoxSensitivity)});
        return true;
    }
    case 0x5589:
    case 0x5590:
    case 0x5591:
    case 0x5593:
    case 0x5597:
    case 0x6900:
    case 0x6910:
    case 0x5442:
    case 0x5444:
    // The ten codes above get the equalizer first and then share the list below, while 0x5592 and
    // 0x5594 start directly with VOX Phone.
    case 0x5445: put(out, {equalizer()}); [[fallthrough]];
    case 0x5592:
    case 0x5594:
        put(out, {t(VPh), t(VIc), t(AC), t(ASP), t(HDV), t(HDI), t(headsetLanguage(c)), t(VPr), t(FMG)}, fmShown);
        // Must follow put(), since it marks rows already in the list.
        if (isFmStationGuideUnsavedProduct(c)) markUnsaved(out, {&singleModuleKind(FMG)});
        return true;
    case 0x4023:
    case 0x4025:
        // The version matters only for 0x4023, which gains the Audio Concurra row at 2.3; 0x4025
        // has it at every version.
        if (c == 0x4023 && in.olderThan(2, 3))
            put(out, {t(VPh), t(HDV), t(HDI), t(headsetLanguage(c)), t(VPr)});
        else
            put(out, {t(VPh), t(Own::ConcurraWithQcc), t(HDV), t(HDI), t(headsetLanguage(c)), t(VPr)});
        return true;
    case 0x3350:
    case 0x3360: velkornList(7); return true;
    case 0x3370: velkornList(9); return true;
    case 0x3410: velkornList(12); return true;
    case 0x5441:
    case 0x5451: velkornList(11); return true;
    case 0x3380:
        // Stops at Voice Prompt and adds the last two rows by hand, because a longer prefix would
        // bring in FM Station Guide, which this list leaves out.
        velkornList(8);
        put(out, {t(ST), t(Own::VelkornVoxSensitivity)});
        return true;
    case 0x5440:
    case 0x5443:
    case 0x5446:
        put(out, {t(headsetLanguageFirst(c)), t(VPh), t(VIc), t(AC), t(ASP), t(HDV), t(HDI), t(ST),
                  t(Own::VelkornVoxSensitivity), t(VPr)});
        return true;
    case 0x6461:
    case 0x6481:
    case 0x6491:
    case 0x6620: put(out, {t(Own::BackgroundVolume), t(Own::ConcurraWithQcc)}); return true;
    case 0x5596:
    case 0x5595:
    case 0x5598:
        put(out, {equalizer()});
        // Only 0x5596 has a language row, placed between the equalizer and VOX Phone; that is why
        // the list is put together in three calls.
        if (c == 0x5596) put(out, {t(Own::N57Language)});
        put(out, {t(VPh), t(VIc), t(AC), t(ASP), t(HDV), t(HDI), t(VPr)});
        return true;
    case 0x3701:
        // Without an Audio Concurra text of its own, the row explains the
        // feature as these units have it: intercom beside music.
        put(out, {t(VPh), t(VIc), t(Own::ConcurraWithQcc), t(ASP), t(HDV), t(HDI), t(VPr), t(ST),
                  t(Own::VelkornVoxSensitivity)});
        return true;
    case 0x3400:
        // Firmware 1.1 adds Audio Concurra and Audio Source Priority after VOX Phone; the other
        // rows and their order stay the same.
        if (in.olderThan(1, 1))
            put(out, {equalizer(), t(VPh), t(HDV), t(HDI), t(headsetLanguage(c)), t(VPr)});
        else
            put(out, {equalizer(), t(VPh), t(AC), t(ASP), t(HDV), t(HDI), t(headsetLanguage(c)), t(VPr)});
        return true;
    // With FM hidden, this list shrinks from four rows to three, the same rows as 0x3080.
    case 0x3070: put(out, {t(unitLanguage(c)), t(VPr), t(FMG), t(ST)}, fmShown); return true;
    case 0x3080: put(out, {t(unitLanguage(c)), t(VPr), t(ST)}); return true;
    case 0x6310: put(out, {t(unitLanguage(c)), t(VPr)}); return true;
    case 0x6320:
    case 0x6330:
    case 0x6335: put(out, {t(unitLanguage(c)), t(VPh), t(HDV), t(HDI), t(VPr), t(HC)}); return true;
    default: return false;
    }
}

}  // namespace vl::families
