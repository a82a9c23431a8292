// Rows of 0x5410-0x5420, 0x5720/0x5722 and 0x5910/0x5920: the record's own
// switch fields; the intercom-audio feature is named "Audio Velunde™" here.
#include <initializer_list>

#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using enum SingleModuleKind;

// None does double duty: velundeKind has no row for it, and put then leaves Audio Source Priority,
// HD Voice and HD Intercom without an enable condition.
enum class Velunde { None, YV1, YV1NoReload, General };

// Hands out pointers into a function-local static array, so a pointer stored in an AllSettingsRow
// stays valid after the call. The first two kinds differ in `reload` alone; the third differs from
// the first in its information text and box size.
const RowKind* velundeKind(Velunde v) {
    // Built on first use: the label tables live in another translation unit.
    static const RowKind kinds[] = {
        {.label = &labels::AudioVelunde,
         .getter = [](const D& d) { return d.audioVelunde(); },
         .handler = S::AudioVelunde,
         .reload = true,
         .info = {"stringInformationAudioVelundeYV1"}},
        // The oldest 0x5410 list has no row that depends on it.
        {.label = &labels::AudioVelunde,
         .getter = [](const D& d) { return d.audioVelunde(); },
         .handler = S::AudioVelunde,
         .info = {"stringInformationAudioVelundeYV1"}},
        {.label = &labels::AudioVelunde,
         .getter = [](const D& d) { return d.audioVelunde(); },
         .handler = S::AudioVelunde,
         .reload = true,
         .info = {"stringInformationAudioVelunde", {}, 6}},
    };
    // None yields nullptr, which would become a row without a kind, so a list passed with None
    // must not contain AC.
    switch (v) {
    case Velunde::None: return nullptr;
    case Velunde::YV1: return &kinds[0];
    case Velunde::YV1NoReload: return &kinds[1];
    case Velunde::General: return &kinds[2];
    }
    return nullptr;
}

// `AC` in a list stands for the product's Velunde row; with one, Audio Source
// Priority, HD Voice and HD Intercom are disabled while it is on.
void put(std::vector<AllSettingsRow>& out, std::initializer_list<SingleModuleKind> list, Velunde velunde,
         bool withFM = true) {
    for (SingleModuleKind k : list) {
        if (k == FMG && !withFM) continue;
        if (k == AC) {
            // The Velunde row itself gets no enable condition; otherwise switching it on would
            // lock the very switch that turns it off again.
            out.push_back({velundeKind(velunde)});
            continue;
        }
        AllSettingsRow row{&singleModuleKind(k)};
        if (velunde != Velunde::None && (k == ASP || k == HDV || k == HDI)) row.enable = kUnlessAudioVelunde;
        out.push_back(row);
    }
}

}  // namespace

// Appends the product's rows in display order and returns true; a code outside this family returns
// false with `out` untouched.
bool series54Rows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    // The value 4 hides the FMG row. Just 0x5418, and 0x5412 from 1.1 on, pass this flag to put;
    // the other lists go by code and firmware.
    const bool fmShown = in.fmRadioShowAndHide != 4;
    const auto G = Velunde::General;
    switch (in.deviceTarget) {
    case 0x5720:
    case 0x5722: put(out, {AB, VPh, VIc, HDI, VS5, VPr, FMG, HQ, ST, HC}, Velunde::None); return true;
    case 0x5910:
    // The negated check brings in FMG from 1.1 on; 1.0 gets the same list without it.
    case 0x5920: put(out, {AB, VPh, VIc, HDI, VPr, FMG, HQ, ST, HC}, Velunde::None, !in.olderThan(1, 1)); return true;
    case 0x5410:
        // The checks must run from the lowest version up, because 1.0 is also below 2.0. Firmware
        // 1.5 fails the first and passes the second: it gains HDV, whose enabled state follows the
        // Velunde switch, so its Velunde kind is the one that reloads the table.
        if (in.olderThan(1, 1))
            put(out, {AB, SVC, VPh, AC, VS5, VPr, ST}, Velunde::YV1NoReload);
        else if (in.olderThan(2, 0))
            put(out, {AB, SVC, VPh, AC, HDV, VS5, VPr, ST}, Velunde::YV1);
        else
            put(out, {AB, SVC, VPh, VIc, AC, ASP, HDV, HDI, VS5, VPr, ST, HC}, Velunde::YV1);
        return true;
    case 0x5414:
        if (in.olderThan(1, 1))
            put(out, {AB, SVC, VPh, VIc, AC, ASP, HDI, VS5, VPr, FMG, ST, HC}, G);
        else
            put(out, {AB, SVC, VPh, VIc, AC, ASP, HDV, HDI, VS5, VPr, FMG, ST, HC}, G);
        return true;
    case 0x5412:
        if (in.olderThan(1, 1))
            put(out, {AB, SVC, VPh, VIc, AC, ASP, HDI, VS5, VPr, FMG, ST, HC}, G);
        else
            put(out, {AB, SVC, VPh, VIc, AC, ASP, HDV, HDI, VS5, VPr, FMG, ST, HC}, G, fmShown);
        return true;
    case 0x5420: put(out, {AB, SVC, VPh, VIc, AC, ASP, HDV, HDI, VS5, VPr, FMG, ST, HC}, G); return true;
    case 0x5418: put(out, {AB, SVC, VPh, VIc, AC, ASP, HDV, HDI, VS5, VPr, FMG, ST, HC}, G, fmShown); return true;
    case 0x5416:
        // Below 1.1 there is no AC row, so ASP and HDI carry no condition; 1.1 brings AC and with
        // it their condition, and 1.2 adds HDV.
        if (in.olderThan(1, 1))
            put(out, {AB, SVC, VPh, VIc, ASP, HDI, VS5, VPr, FMG, ST, HC}, Velunde::None);
        else if (in.olderThan(1, 2))
            put(out, {AB, SVC, VPh, VIc, AC, ASP, HDI, VS5, VPr, FMG, ST, HC}, G);
        else
            put(out, {AB, SVC, VPh, VIc, AC, ASP, HDV, HDI, VS5, VPr, FMG, ST, HC}, G);
        return true;
    default: return false;
    }
}

}  // namespace vl::families
