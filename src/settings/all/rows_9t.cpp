// Rows of the 9T-type single-module units 0x3300, 0x5534 and 0x5538: the
// equalizer and the voice language in the 9T fields, the rest in the
// record's own switch fields.
#include <initializer_list>

#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using L = LevelSetting;
using enum SingleModuleKind;

// The voice language getter takes the product code.
template <int Code>
int32_t unitLanguageOf(const D& d) {
    // A row's getter receives only the record, so the product code is bound at compile time and
    // each code yields its own function.
    return d.GetBasicSetting9tUnitLanguage(Code);
}

// The kind keeps the address of the label, so callers must pass a table that outlives it, never a
// temporary. Only the getter, label and information text vary; the pop-up is limited to 11 names.
RowKind languageKind(const TextTable& label, RecordGetter getter, std::string_view info) {
    return {.label = &label,
            .control = RowControl::PopUp,
            .getter = getter,
            .map = ValueMap::ItemIsValue,
            .items = ItemList::HeadsetLanguageNames,
            .itemCount = 11,
            .handler = L::UnitLanguage,
            .info = {info}};
}

void putSingle(std::vector<AllSettingsRow>& out, std::initializer_list<SingleModuleKind> list) {
    for (SingleModuleKind k : list) {
        AllSettingsRow row{&singleModuleKind(k)};
        // The condition is attached here, so these three kinds get it in whichever list they
        // appear.
        if (k == ASP || k == HDV || k == HDI) row.enable = kUnlessAudioVelunde;
        out.push_back(row);
    }
}

}  // namespace

const RowKind& nineTEqualizerKind() {
    // Static because rows store a pointer to their kind; a local would leave them dangling after
    // the return.
    static const RowKind k{.label = &labels::AudioEqualizer,
                           .control = RowControl::PopUp,
                           .getter = [](const D& d) { return d.GetBasicSetting9TEqualizer(); },
                           .map = ValueMap::ItemIsValue,
                           .items = ItemList::AudioEqualizerPresets,
                           .handler = L::AudioEqualizer,
                           .info = {"stringInformationAudioEqualizer", {}, 4}};
    return k;
}

bool nineTRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    // One kind per product code, since the code is fixed inside the getter. The two headset kinds
    // differ in nothing else.
    static const RowKind unitLanguage3300 =
        languageKind(labels::UnitLanguage, &unitLanguageOf<0x3300>, "stringInformationUnitLanguage");
    static const RowKind headsetLanguage5534 =
        languageKind(labels::HeadsetLanguage, &unitLanguageOf<0x5534>, "stringInformationHeadsetLanguage");
    static const RowKind headsetLanguage5538 =
        languageKind(labels::HeadsetLanguage, &unitLanguageOf<0x5538>, "stringInformationHeadsetLanguage");
    switch (in.deviceTarget) {
    case 0x3300:
        out.push_back({&unitLanguage3300});
        out.push_back({&nineTEqualizerKind()});
        // Gives 11 rows in total, whatever fmRadioShowAndHide says; this unit has no FMG row.
        putSingle(out, {VPh, VIc, AC, ASP, HDV, HDI, VPr, ST, HC});
        return true;
    case 0x5534:
    case 0x5538:
        out.push_back({&nineTEqualizerKind()});
        putSingle(out, {VPh, VIc, AC, ASP, HDV, HDI});
        out.push_back({in.deviceTarget == 0x5534 ? &headsetLanguage5534 : &headsetLanguage5538});
        // The value 4 leaves out FMG, giving 11 rows instead of 12. The whole tail is written
        // twice because FMG sits between VPr and ST.
        if (in.fmRadioShowAndHide == 4)
            putSingle(out, {VPr, ST, HC});
        else
            putSingle(out, {VPr, FMG, ST, HC});
        return true;
    // Nothing has been appended at this point, so the caller's list is unchanged when the product
    // is not one of these.
    default: return false;
    }
}

}  // namespace vl::families
