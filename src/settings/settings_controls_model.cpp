/*
 * Turns a product code and the headset's record into what the basic settings page lays out, fills
 * in and shows. One table, chosen by product code and firmware version, gives the rows and their
 * heights; controlsLayout expands it into frames, and controlValues reads the record for the rows
 * that layout places or values. refreshState works out row visibility and button states from a
 * second set of product rules, then for products without the all-settings page cuts the rows down
 * to those the layout knows. The two rule sets name the same products separately, so a row added
 * to one usually needs adding to the other. The functions here keep no state; the caller passes
 * the previously shown rows back in.
 */
#include "settings/settings_controls_model.h"

#include "products/settings_products.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {

namespace {

using R = BasicRow;

// The 82T column of the value table: the two-module products.
bool uses82T(int c) { return isTwoModuleProduct(c); }
// The 62W column of the value table: the TVQ5 packed set and 0x4D76.
bool uses62W(int c) { return is62WPackedProduct(c); }

// A row and the y of its label. The control and info frames are offsets from this y, so moving a
// row means changing one number.
struct RowAt {
    BasicRow row;
    int y;
};

// One line of the layout table.
struct LayoutLine {
    // Listed from the top down: larger y is higher on the page, and neighbouring slots are 25
    // apart (226, 201, 176 and so on).
    std::vector<RowAt> rows;
    // Must hold a value whenever rows is not empty, because controlsLayout dereferences it for
    // each row. It may stay empty when there are no rows.
    std::optional<RowStyle> style;
    // The y of the EDR note, which is 34 high. At 140 it reaches up to 174, just under an EDR row
    // at 176, so the next row has to start at 115.
    std::optional<int> noteEDRy;
    // Passed on as noteApply. The entries with row style C leave it false, as do the 6420 set and
    // 0x6430.
    bool note = false;
    std::optional<Frame> allSettings;
    // Rows that get no frame here but whose value is still read from the record; refreshState also
    // counts them as present.
    std::vector<BasicRow> alsoValued;
};

constexpr Frame kAllSettingsWide{137, 76, 250, 19};
// Uses the x, width and height of a row label, so the all-settings button takes the next free grid
// slot: rows at 226 and 201 put it at 176.
Frame allSettingsInSlot(int y) { return {50, y, 207, 17}; }

// Shared by the two-module products and by 0x4210 from firmware 1.1, so a change here moves the
// rows of both.
std::vector<RowAt> rows82T() {
    return {{R::HandsfreeVOX, 226},
            {R::Sidetone, 201},
            {R::MotionSensorSensitivity, 176},
            {R::AudioConcurra, 151},
            {R::AudioConcurraSensitivity, 126},
            {R::NavigationAppOverlay, 101}};
}

// The first matching test wins, so the order matters wherever product sets overlap. No value means
// an unknown product, which differs from an entry without rows.
std::optional<LayoutLine> layoutLine(int c, const KUVOBluetoothDeviceData& data) {
    // True when the record's firmware is older than major.minor. The tests climb, so a branch
    // after below(4, 0) and before below(4, 1) covers exactly 4.0.
    auto below = [&](int major, int minor) { return data.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0; };
    using S = RowStyle;
    if (isTvq10SetProduct(c) || isWbz10SetProduct(c) || is5020SetProduct(c)) {
        if (below(4, 0))
            return LayoutLine{{{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}}, S::A, 140, true, {}, {}};
        if (below(4, 1))
            return LayoutLine{
                {{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}, {R::PLC, 115}}, S::A, 140, true, {}, {}};
        if (below(4, 2)) {
            // Firmware 4.1: the note still fills the space under EDR, so PLC and BitpoolRate sit
            // at 115 and 90, and MicrophoneBoost lands in the lowest slot, 65.
            std::vector<RowAt> rows{
                {R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}, {R::PLC, 115}, {R::BitpoolRate, 90}};
            if (isTvq10SetProduct(c)) rows.push_back({R::MicrophoneBoost, 65});
            return LayoutLine{rows, S::A, 140, true, {}, {}};
        }
        // From 4.2 the EDR note and the PLC row are gone, so BitpoolRate moves up from 90 to 151
        // and the controls switch to style B.
        std::vector<RowAt> rows{{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}, {R::BitpoolRate, 151}};
        if (isTvq10SetProduct(c)) {
            if (below(5, 0)) {
                rows.push_back({R::MicrophoneBoost, 126});
            } else {
                // From 5.0 Sidetone takes slot 126 and pushes MicrophoneBoost down to 101.
                rows.push_back({R::Sidetone, 126});
                rows.push_back({R::MicrophoneBoost, 101});
            }
        } else if (isWbz10SetProduct(c) && !below(5, 0)) {
            rows.push_back({R::Sidetone, 126});
        }
        return LayoutLine{rows, S::B, {}, true, {}, {}};
    }
    if (isTvq5SetProduct(c)) {
        // Before 1.2 the note sits at 165, between EDR at 201 and PLC at 140. IntercomVOX has no
        // row in this set, but its value is still read.
        if (below(1, 2))
            return LayoutLine{
                {{R::HandsfreeVOX, 226}, {R::EDR, 201}, {R::PLC, 140}}, S::A, 165, true, {}, {R::IntercomVOX}};
        std::vector<RowAt> rows{{R::HandsfreeVOX, 226}, {R::EDR, 201}, {R::BitpoolRate, 176}};
        if (!below(2, 0)) rows.push_back({R::Sidetone, 151});
        return LayoutLine{rows, S::B, {}, true, {}, {R::IntercomVOX}};
    }
    const std::vector<RowAt> fourRows{{R::HandsfreeVOX, 226}, {R::EDR, 201}, {R::BitpoolRate, 176}, {R::Sidetone, 151}};
    const std::vector<RowAt> fiveRows{
        {R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}, {R::BitpoolRate, 151}, {R::Sidetone, 126}};
    // No firmware test here: these products get the same four rows at every version, which is why
    // refreshState has to filter the version-based rows of basicRows.
    if (isTvq5PackedSetProduct(c) || c == 0x6000) return LayoutLine{fourRows, S::B, {}, true, {}, {}};
    // Same four rows as above, but the intercom VOX value is read as well.
    if (c == 0x4D85) return LayoutLine{fourRows, S::B, {}, true, {}, {R::IntercomVOX}};
    if (c == 0x4D76 || isFiveRowSetProduct(c)) return LayoutLine{fiveRows, S::B, {}, true, {}, {}};
    if (isThreeRowSetProduct(c))
        return LayoutLine{
            {{R::HandsfreeVOX, 226}, {R::EDR, 201}, {R::BitpoolRate, 176}}, S::B, {}, true, {}, {R::IntercomVOX}};
    if (c == 0x2020) {
        auto rows = fiveRows;
        // Firmware 1.1 adds HushwellControl in the slot below Sidetone, 25 under 126.
        if (!below(1, 1)) rows.push_back({R::HushwellControl, 101});
        return LayoutLine{rows, S::B, {}, true, {}, {}};
    }
    if (c == 0x2120 || c == 0x4021) return LayoutLine{{{R::HandsfreeVOX, 201}}, S::B, {}, true, {}, {}};
    if (c == 0x4040) return LayoutLine{{{R::Sidetone, 226}}, S::B, {}, true, {}, {}};
    if (c == 0x4D21) return LayoutLine{{{R::Sidetone, 201}}, S::B, {}, true, {}, {}};
    if (is4110SetProduct(c)) return LayoutLine{{{R::EDR, 226}, {R::BitpoolRate, 201}}, S::B, {}, true, {}, {}};
    if (c == 0x4120)
        return LayoutLine{{{R::EDR, 226},
                           {R::BitpoolRate, 201},
                           {R::Sidetone, 176},
                           {R::HushwellControl, 151},
                           {R::AutoGainControl, 126}},
                          S::B,
                          {},
                          true,
                          {},
                          {}};
    if (is6110SetProduct(c))
        return LayoutLine{{{R::EDR, 226}, {R::BitpoolRate, 201}, {R::Sidetone, 176}, {R::HushwellControl, 151}},
                          S::B,
                          {},
                          true,
                          {},
                          {}};
    if (is6420SetProduct(c)) return LayoutLine{{{R::HandsfreeVOX, 226}, {R::EDR, 201}}, S::B, {}, false, {}, {}};
    if (c == 0x6430) return LayoutLine{{{R::HandsfreeVOX, 226}}, S::B, {}, false, {}, {}};
    // No rows and so no style, but RTG and ACT are listed as valued; without that controlValues
    // would leave both unset and refreshState would hide them.
    if (c == 0x5210) return LayoutLine{{}, {}, {}, true, {}, {R::RTG, R::ACT}};
    if (isTwoModuleProductOtherThan4210(c)) return LayoutLine{rows82T(), S::C, {}, false, kAllSettingsWide, {}};
    // Three stages: below 1.1 there are four rows, 1.1 has all six, and from 1.2 the all-settings
    // button is added to the same six.
    if (c == 0x4210) {
        if (below(1, 1))
            return LayoutLine{{{R::HandsfreeVOX, 226},
                               {R::Sidetone, 201},
                               {R::AudioConcurra, 176},
                               {R::AudioConcurraSensitivity, 151}},
                              S::C,
                              {},
                              false,
                              {},
                              {}};
        if (below(1, 2)) return LayoutLine{rows82T(), S::C, {}, false, {}, {}};
        return LayoutLine{rows82T(), S::C, {}, false, kAllSettingsWide, {}};
    }
    // clang-format off
    if (isNewerSetProduct(c))
        return LayoutLine{{{R::AudioBoost, 226}, {R::HandsfreeVOX, 201}, {R::IntercomVOX, 176}, {R::BitpoolRate, 151},
                           {R::Sidetone, 126}, {R::HushwellControl, 101}},
                          S::C, {}, false, kAllSettingsWide, {}};
    // clang-format on
    if (is3030SetProduct(c))
        return LayoutLine{
            {{R::BitpoolRate, 226}, {R::HushwellControl, 201}}, S::C, {}, false, allSettingsInSlot(176), {}};
    if (is5522SetProduct(c))
        return LayoutLine{{{R::AudioBoost, 226}, {R::BitpoolRate, 201}, {R::HushwellControl, 176}},
                          S::C,
                          {},
                          false,
                          allSettingsInSlot(151),
                          {}};
    if (is5526SetProduct(c))
        return LayoutLine{{{R::AudioBoost, 226},
                           {R::HandsfreeVOX, 201},
                           {R::IntercomVOX, 176},
                           {R::BitpoolRate, 151},
                           {R::HushwellControl, 126}},
                          S::C,
                          {},
                          false,
                          allSettingsInSlot(101),
                          {}};
    // An entry without rows still makes the layout known, so the page buttons get their frames.
    // Returning no value instead would leave them unplaced.
    if (isButtonsOnlySetProduct(c)) return LayoutLine{};
    return std::nullopt;
}

// Places the control beside a label at y. For y = 226 the control starts at 224 in style A, 223 in
// B and 221 in C, where it is also 23 high instead of 18.
Frame controlFrame(RowStyle style, int y) {
    switch (style) {
    case RowStyle::A: return {289, y - 2, 182, 18};
    case RowStyle::B: return {289, y - 3, 182, 18};
    case RowStyle::C: return {289, y - 5, 182, 23};
    }
    // Reached only by a style value outside the three enumerators.
    return {};
}

// Decides whether controlValues may fill in a row: true for a row with a frame and for one that is
// merely valued.
bool placedOrValued(const ControlsLayout& layout, BasicRow row) {
    for (const PlacedRow& p : layout.rows)
        if (p.row == row) return true;
    for (BasicRow r : layout.alsoValued)
        if (r == row) return true;
    return false;
}

// Column of an on/off matrix: rule 0 rows show Enable for a non-zero value,
// rule 1 rows (the record holds 1 for off) show Disable for it.
int columnEnableWhenSet(int value) { return value == 0 ? 1 : 0; }
// Column 0 is Enable and column 1 is Disable. A stored 1 therefore gives column 1 here, while
// columnEnableWhenSet gives column 0 for it; swapping the two helpers would show the switch
// inverted.
int columnDisableWhenSet(int value) { return value != 0 ? 1 : 0; }

}  // namespace

// Expands the table entry into frames. The buttons have the same place for each known product; the
// rows, notes and all-settings button come from the entry.
ControlsLayout controlsLayout(int c, const KUVOBluetoothDeviceData& data) {
    ControlsLayout out;
    auto line = layoutLine(c, data);
    // An unknown product returns before known is set. controlValues then yields no values, and
    // refreshState leaves its rows unfiltered.
    if (!line) return out;
    out.known = true;
    out.btnDefault = {282, 243, 109, 19};
    out.btnCancel = {396, 243, 109, 19};
    out.btnBack = {7, 7, 140, 19};
    out.btnSave = {185, 7, 155, 19};
    out.btnNewDevice = {375, 7, 140, 19};
    const bool tvq10Mic64 = isTvq10SetProduct(c);
    for (const RowAt& r : line->rows) {
        PlacedRow p{r.row, {50, r.y, 207, 17}, std::nullopt, controlFrame(*line->style, r.y)};
        // The two VOX rows get no info frame. For the others it starts two points below the
        // label's y, whatever the row style.
        if (r.row != R::HandsfreeVOX && r.row != R::IntercomVOX) p.info = Frame{257, r.y - 2, 19, 17};
        // The lowest row of the six-row layout sits one point higher than the grid.
        if (tvq10Mic64 && r.row == R::MicrophoneBoost && r.y == 65) {
            // Style A would give 65 - 2 = 63 for both the control and the info frame; both are set
            // to 64 while the label stays at 65. The info frame exists here because
            // MicrophoneBoost is not a VOX row.
            p.control.y = 64;
            p.info->y = 64;
        }
        out.rows.push_back(p);
    }
    if (line->noteEDRy) out.noteEDR = Frame{50, *line->noteEDRy, 424, 34};
    out.noteApply = line->note;
    out.allSettings = line->allSettings;
    out.alsoValued = line->alsoValued;
    return out;
}

// Reads the record into columns and indexes for the page. What the layout neither places nor
// values stays unset, so the caller can tell "no such row" from "off".
ControlValues controlValues(int c, const ControlsLayout& layout, const KUVOBluetoothDeviceData& d) {
    ControlValues v;
    if (!layout.known) return v;
    // These flags choose which group of record fields a product's values come from. Reading a 62W
    // or 82T product through the plain getters would show fields that its settings are not taken
    // from.
    const bool t82 = uses82T(c), w62 = uses62W(c);
    // Stores a column only if the layout has the row and the product has a source for it. The
    // argument is evaluated before this check, so the getter runs even for an absent row.
    auto set = [&](BasicRow row, std::optional<int> column) {
        if (placedOrValued(layout, row) && column) v.column[static_cast<int>(row)] = column;
    };
    using O = std::optional<int>;
    set(R::HandsfreeVOX, columnEnableWhenSet(t82   ? d.getBasicSetting82TVOXPhone()
                                             : w62 ? d.GetBasicSetting62WVOXPhone()
                                                   : d.handsfreeVOX()));
    set(R::IntercomVOX, t82           ? O{}
                        : c == 0x4D76 ? O{columnEnableWhenSet(d.GetBasicSetting62WVOXIntercom())}
                        : w62         ? O{}
                                      : O{columnEnableWhenSet(d.intercomVOX())});
    set(R::EDR, t82 ? O{} : O{columnDisableWhenSet(w62 ? d.GetBasicSettingEDR() : d.edr())});
    set(R::PLC, t82 || w62 ? O{} : O{columnEnableWhenSet(d.plc())});
    set(R::BitpoolRate,
        t82 ? O{} : O{columnEnableWhenSet(w62 ? d.GetBasicSetting62WHighQulityA2DP() : d.bitpoolRate())});
    set(R::MicrophoneBoost, t82 || w62 ? O{} : O{columnEnableWhenSet(d.microphoneBoost())});
    set(R::Sidetone, columnEnableWhenSet(t82   ? d.getBasicSetting82TSidetone()
                                         : w62 ? d.GetBasicSetting62WSidetone()
                                               : d.sidetone()));
    set(R::HushwellControl, t82 || w62 ? O{} : O{columnDisableWhenSet(d.hushwellControl())});
    set(R::AutoGainControl, t82 || w62 ? O{} : O{columnDisableWhenSet(d.autoGainControl())});
    set(R::AudioBoost, t82 || w62 ? O{} : O{columnDisableWhenSet(d.audioBoost())});
    if (t82) {
        set(R::AudioConcurra, columnEnableWhenSet(d.getBasicSetting82TAudioConcurra()));
        set(R::NavigationAppOverlay, columnEnableWhenSet(d.getBasicSetting82TNavigationAppOverlay()));
        // The record counts from 1 and the pop-up from 0, so a stored 1 selects item 0.
        if (placedOrValued(layout, R::MotionSensorSensitivity))
            v.motionSensorIndex = d.getBasicSetting82TMotionSensorSensitivity() - 1;
        // The pop-up runs opposite to the record: a stored 10 selects item 0 and a stored 1
        // selects item 9. Writing the choice back has to apply the same reversal.
        if (placedOrValued(layout, R::AudioConcurraSensitivity))
            v.audioConcurraSensitivityIndex = 10 - d.getBasicSetting82TAudioConcurraSensitivity();
    }
    // RTG and ACT are read from plain record fields, so products of the two packed groups skip
    // them.
    if (!t82 && !w62) {
        set(R::RTG, KUVOBluetoothDeviceData::getIndexFromRTG(d.radioTransmitGain()));
        if (placedOrValued(layout, R::ACT)) v.act = d.audioChannelTimeout();
    }
    return v;
}

// Links a row to the setting its change handler writes. The order of the two VOX rows is easy to
// mix up: intercom is IVOX, hands-free is HVOX.
std::optional<OnOffSetting> onOffSettingOf(BasicRow r) {
    using S = OnOffSetting;
    switch (r) {
    case BasicRow::IntercomVOX: return S::IVOX;
    case BasicRow::HandsfreeVOX: return S::HVOX;
    case BasicRow::EDR: return S::EDR;
    case BasicRow::PLC: return S::PLC;
    case BasicRow::BitpoolRate: return S::BitpoolRate;
    case BasicRow::MicrophoneBoost: return S::MicrophoneBoost;
    case BasicRow::Sidetone: return S::Sidetone;
    case BasicRow::HushwellControl: return S::HushwellControl;
    case BasicRow::AutoGainControl: return S::AutoGainControl;
    case BasicRow::AudioBoost: return S::AudioBoost;
    case BasicRow::AudioConcurra: return S::AudioConcurra;
    case BasicRow::NavigationAppOverlay: return S::NavigationAppOverlay;
    // Rows that are not on/off switches, such as the two sensitivity pop-ups, RTG, ACT and the EDR
    // note, have no on/off setting.
    default: return std::nullopt;
    }
}

// The second test is needed because the minor number restarts: 11.0 fails secondary >= 7 but is
// later than 10.7. 10.6 fails both tests.
bool systemIs107OrLater(int primary, int secondary) { return (primary >= 10 && secondary >= 7) || primary >= 11; }

namespace {

RowSet rowsOf(std::initializer_list<BasicRow> rows) {
    // The braces clear the flags first, so rows not in the list read as false.
    RowSet s{};
    for (BasicRow r : rows) s[static_cast<int>(r)] = true;
    return s;
}

// Rows an all-settings product shows on a system before 10.7.
RowSet allSettingsRowsOldSystem(int c, const KUVOBluetoothDeviceData& data) {
    const RowSet six = rowsOf({R::HandsfreeVOX, R::Sidetone, R::MotionSensorSensitivity, R::AudioConcurra,
                               R::AudioConcurraSensitivity, R::NavigationAppOverlay});
    if (isTwoModuleProductOtherThan4210(c)) return six;
    if (c == 0x4210)
        return data.compareVersionUpToMinorWithMajor_Minor(1, 1) < 0
                   ? rowsOf({R::HandsfreeVOX, R::Sidetone, R::AudioConcurra, R::AudioConcurraSensitivity})
                   : six;
    if (is3030SetProduct(c) || is5522SetProduct(c)) return rowsOf({R::BitpoolRate, R::HushwellControl, R::AudioBoost});
    // This set shows none of the basic rows on an older system.
    if (is5560SetProduct(c)) return {};
    return rowsOf({R::HandsfreeVOX, R::IntercomVOX, R::BitpoolRate, R::Sidetone, R::HushwellControl, R::AudioBoost});
}

// Rows every other product shows.
RowSet basicRows(int c, const KUVOBluetoothDeviceData& data) {
    auto below = [&](int major, int minor) { return data.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0; };
    if (isThreeRowSetProduct(c)) return rowsOf({R::HandsfreeVOX, R::EDR, R::BitpoolRate});
    if (c == 0x2020)
        return below(1, 1)
                   ? rowsOf({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::BitpoolRate, R::Sidetone})
                   : rowsOf({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::BitpoolRate, R::Sidetone, R::HushwellControl});
    if (inCodes(c, {0x2120, 0x4021, 0x6430})) return rowsOf({R::HandsfreeVOX});
    if (inCodes(c, {0x4040, 0x4D21})) return rowsOf({R::Sidetone});
    if (is4110SetProduct(c)) return rowsOf({R::EDR, R::BitpoolRate});
    if (c == 0x4120) return rowsOf({R::EDR, R::BitpoolRate, R::Sidetone, R::HushwellControl, R::AutoGainControl});
    if (isTvq5SetProduct(c) || isTvq5PackedSetProduct(c)) {
        // Also reached by the packed TVQ5 units, whose layout has neither PLC nor the note;
        // refreshState removes both for them.
        if (below(1, 2)) return rowsOf({R::HandsfreeVOX, R::EDR, R::EDRNote, R::PLC});
        if (below(2, 0)) return rowsOf({R::HandsfreeVOX, R::EDR, R::BitpoolRate});
        return rowsOf({R::HandsfreeVOX, R::EDR, R::BitpoolRate, R::Sidetone});
    }
    if (isTvq10SetProduct(c) || isWbz10SetProduct(c) || is5020SetProduct(c)) {
        // The three rows common to all firmware versions of these sets; the steps below add the
        // rest by version.
        RowSet s = rowsOf({R::HandsfreeVOX, R::IntercomVOX, R::EDR});
        auto add = [&](std::initializer_list<BasicRow> rows) {
            for (BasicRow r : rows) s[static_cast<int>(r)] = true;
        };
        // Example: a TVQ10 product on 4.1 gets the EDR note, PLC, BitpoolRate and MicrophoneBoost
        // on top of the common three, while on 4.0 it gets just the note and PLC.
        if (below(4, 2)) {
            add({R::EDRNote});
            if (!below(4, 0)) add({R::PLC});
            if (!below(4, 1)) add({R::BitpoolRate});
            if (!below(4, 1) && isTvq10SetProduct(c)) add({R::MicrophoneBoost});
            return s;
        }
        add({R::BitpoolRate});
        if (isTvq10SetProduct(c)) add({R::MicrophoneBoost});
        // The 5020 set never gains Sidetone, matching layoutLine, which adds that row only for the
        // other two sets.
        if (!below(5, 0) && !is5020SetProduct(c)) add({R::Sidetone});
        return s;
    }
    if (inCodes(c, {0x4D75, 0x4D76, 0x5011}))
        return rowsOf({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::BitpoolRate, R::Sidetone});
    if (inCodes(c, {0x4D85, 0x6000})) return rowsOf({R::HandsfreeVOX, R::EDR, R::BitpoolRate, R::Sidetone});
    if (c == 0x5210) return rowsOf({R::RTG, R::ACT});
    if (is6110SetProduct(c)) return rowsOf({R::EDR, R::BitpoolRate, R::Sidetone, R::HushwellControl});
    if (is6420SetProduct(c)) return rowsOf({R::HandsfreeVOX, R::EDR});
    // Products not named above start with every row. If their layout is known, the caller cuts
    // this down to the rows it has; otherwise all stay shown.
    RowSet all;
    all.fill(true);
    return all;
}

}  // namespace

// Works out the page state in two steps: what depends on product, system and language comes first,
// so that it also holds while processing; row visibility and the enabling of the page buttons
// follow only when idle.
RefreshState refreshState(const RefreshInputs& in, const KUVOBluetoothDeviceData& data, const RowSet& previous) {
    RefreshState st;
    const int c = in.deviceTarget;
    const bool allSettings = isAllSettingsProduct(c);
    const bool newSystem = systemIs107OrLater(in.osPrimary, in.osSecondary);
    if (allSettings) {
        if (newSystem) {
            st.allSettingsShown = st.allSettingsEnabled = true;
            st.tableShown = true;
        }
    } else {
        st.noteApplyButtonShown = st.noteApplyButtonEnabled = in.language == 1 || in.language == 7 || in.language == 8;
        st.noteApplyShown = true;
    }
    if (in.onProcessing) {
        // Nothing is shown or hidden; what could be pressed is disabled.
        st.busy = true;
        // The caller's last row set is handed back so that rows do not flicker during processing.
        // The early return also leaves pageButtonsEnabled and saveEnabled at their defaults.
        st.rowsShown = previous;
        st.allSettingsEnabled = false;
        st.noteApplyButtonEnabled = false;
        return st;
    }
    if (allSettings && newSystem) {
        // On 10.7 or later these products show the table, so the single rows are all hidden.
        st.rowsShown = {};
        if (isWithoutDefaultAndCancel(c)) st.defaultCancelShown = false;
    } else if (allSettings) {
        st.rowsShown = allSettingsRowsOldSystem(c, data);
    } else {
        st.rowsShown = basicRows(c, data);
        // A row the product's layout neither places nor values has no frame
        // and no value on the page, and the save carries nothing of it: the packed
        // TVQ5 units lay out their later rows even below firmware 1.2, where
        // the table above names the PLC row and the EDR note.
        const ControlsLayout layout = controlsLayout(c, data);
        if (layout.known) {
            RowSet placed{};
            for (const PlacedRow& p : layout.rows) placed[static_cast<int>(p.row)] = true;
            for (BasicRow r : layout.alsoValued) placed[static_cast<int>(r)] = true;
            // The note is not among the layout's rows; its own frame tells whether it is placed.
            // Without this line the filter below would hide it for each known product.
            placed[static_cast<int>(R::EDRNote)] = layout.noteEDR.has_value();
            // The filter can only remove rows. IntercomVOX on a TVQ5 product is valued but not
            // named by basicRows, so it stays hidden.
            for (int r = 0; r < kBasicRowCount; ++r) st.rowsShown[r] = st.rowsShown[r] && placed[r];
        }
    }
    st.pageButtonsEnabled = true;
    // Save can be pressed only once something has changed, while the other page buttons are
    // enabled whenever the page is idle.
    st.saveEnabled = in.settingsChanged;
    return st;
}

}  // namespace vl
