#pragma once
#include <initializer_list>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_rows.h"

// One function per product family of the catalogue: fills `out` and returns
// true when the family lists the code; false leaves `out` untouched.
namespace vl::families {

// The row kinds of the single-module units that keep their settings in the
// record's own switch fields; several families share them.
enum class SingleModuleKind { AB, SVC, VPh, VIc, AC, ASP, HDV, HDI, VS3, VS5, VPr, FMG, HQ, ST, HC };
const RowKind& singleModuleKind(SingleModuleKind k);
// "Audio Equalizer" in the 9T settings field, the five presets.
const RowKind& nineTEqualizerKind();
// Enabled unless the record's audioVelunde (Audio Concurra on these units) is exactly 1.
inline constexpr EnableCondition kUnlessAudioVelunde{[](const KUVOBluetoothDeviceData& d) { return d.audioVelunde(); },
                                                     EnableCondition::Test::NotExactlyOne};

// Marks the rows of these kinds in `out` unsaved: the product's save carries
// nothing of their setting (AllSettingsRow::unsaved).
void markUnsaved(std::vector<AllSettingsRow>& out, std::initializer_list<const RowKind*> kinds);

bool hidSingleModuleRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool cameraRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool qccRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool series55And56Rows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool airohaRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool twoModuleRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool nineTRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool yqAudioAndTrolkRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool ambriqAnd5710Rows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool series60Rows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool series54Rows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
// The units whose settings live in the 62W, 74 and 74T fields of the packed
// settings words (row kinds in rows_62w_kinds.h).
bool meshAccessoryRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool remainingMeshRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool series62WRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool dmestaRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool small62WRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);

}  // namespace vl::families
