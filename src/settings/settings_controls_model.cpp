#include "settings/settings_controls_model.h"

#include "record/KUVOBluetoothDeviceData.h"
#include "settings/settings_product_sets.h"

namespace vl {

namespace {

using R = BasicRow;

bool tvq10Set(int c) { return inCodes(c, {0x4D10, 0x4D30, 0x4D40}); }
bool wbz10Set(int c) { return inCodes(c, {0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080}); }
bool set5020(int c) { return inCodes(c, {0x5020, 0x5070}); }
bool tvq5Set(int c) { return inCodes(c, {0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65}); }
bool tvq5PackedSet(int c) { return inCodes(c, {0x4D06, 0x4D16, 0x4D86}); }
bool fiveRowSet(int c) { return inCodes(c, {0x4D75, 0x5011}); }
bool threeRowSet(int c) { return inCodes(c, {0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}); }
bool set4110(int c) { return inCodes(c, {{0x4110, 0x4113}}); }
bool set6110(int c) { return inCodes(c, {0x6110, 0x6111, 0x6120, 0x6121}); }
bool set6420(int c) { return inCodes(c, {0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}); }
bool set82T(int c) { return inCodes(c, {0x2030, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}); }
bool set3030(int c) { return inCodes(c, {0x3030, 0x3032, 0x3040, 0x3050, 0x3060}); }
bool set5522(int c) { return inCodes(c, {0x5522, 0x5524, 0x5536}); }
bool set5526(int c) {
    return inCodes(c, {0x5526, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5722, 0x5910, 0x5920, 0x6210, 0x6400});
}
bool newerSet(int c) {
    return inCodes(c, {0x3052,           0x3070,           0x3072,           0x3080,           0x3082,
                       0x3085,           0x3110,           0x3112,           0x3114,           0x3116,
                       0x3118,           0x3124,           0x3126,           0x3128,           0x3132,
                       0x3134,           0x3136,           0x3140,           0x3144,           0x3146,
                       0x3148,           0x3152,           0x3154,           0x3156,           0x3170,
                       {0x3210, 0x321D}, 0x3223,           0x3232,           0x3233,           0x3240,
                       0x3260,           0x3264,           0x3300,           0x3310,           0x3320,
                       0x3330,           {0x3340, 0x3343}, 0x3350,           0x3360,           0x3370,
                       0x3380,           0x3400,           0x3410,           0x3420,           0x3430,
                       0x3701,           0x3800,           0x3802,           0x3900,           0x4023,
                       0x4025,           0x4050,           0x5410,           0x5412,           0x5414,
                       0x5416,           0x5418,           0x5420,           0x5424,           0x5426,
                       0x5428,           0x5430,           0x5432,           0x5434,           0x5436,
                       {0x5440, 0x5446}, 0x5451,           0x5510,           0x5520,           0x5530,
                       0x5532,           0x5534,           0x5538,           0x5550,           0x5552,
                       0x5553,           0x5564,           0x5570,           0x5576,           0x5580,
                       0x5589,           {0x5590, 0x5598}, {0x5610, 0x5612}, 0x5620,           0x5621,           0x5630,
                       0x5632,           0x6010,           0x6012,           0x6014,           0x6016,
                       0x6018,           0x6020,           0x6022,           0x6024,           0x6026,
                       0x6028,           0x6030,           0x6032,           0x6034,           0x6036,
                       0x6038,           0x6039,           0x6042,           0x6043,           0x6112,
                       0x6114,           0x6310,           0x6330,           0x6335,           0x6461,
                       0x6481,           0x6491,           0x6620,           0x6900,           0x6910});
}
bool buttonsOnlySet(int c) {
    return inCodes(c, {0x3142,           0x3143,           0x3150,           0x3161,           0x5560,
                       0x5562,           0x6500,           0x6510,           {0x6800, 0x6806}, 0x6808,
                       {0x6810, 0x6812}, {0x6814, 0x6817}, {0x6821, 0x6825}, 0x6828,           0x6829,
                       0x6831,           {0x6834, 0x683A}, {0x6840, 0x6843}, {0x6846, 0x6853}, 0x6856,
                       {0x6A01, 0x6A07}, 0x6A09,           0x6A0A,           {0x6A0C, 0x6A11}, {0x6A13, 0x6A15},
                       0x6A18,           0x6A19,           0x6A1D,           0x6A82,           0x6A83,
                       0x6A85,           0x6A86});
}
// The 82T column of the value table.
bool uses82T(int c) { return set82T(c) || c == 0x4210; }
// The 62W column of the value table.
bool uses62W(int c) { return tvq5PackedSet(c) || c == 0x4D76; }

struct RowAt {
    BasicRow row;
    int y;
};

// One line of the layout table.
struct LayoutLine {
    std::vector<RowAt> rows;
    std::optional<RowStyle> style;
    std::optional<int> noteEDRy;
    bool note = false;
    std::optional<Frame> allSettings;
    std::vector<BasicRow> alsoValued;
};

constexpr Frame kAllSettingsWide{137, 76, 250, 19};
Frame allSettingsInSlot(int y) { return {50, y, 207, 17}; }

std::vector<RowAt> rows82T() {
    return {{R::HandsfreeVOX, 226}, {R::Sidetone, 201},           {R::MotionSensorSensitivity, 176},
            {R::AudioConcurra, 151}, {R::AudioConcurraSensitivity, 126}, {R::NavigationAppOverlay, 101}};
}

std::optional<LayoutLine> layoutLine(int c, const KUVOBluetoothDeviceData& data) {
    auto below = [&](int major, int minor) { return data.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0; };
    using S = RowStyle;
    if (tvq10Set(c) || wbz10Set(c) || set5020(c)) {
        if (below(4, 0))
            return LayoutLine{{{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}}, S::A, 140, true, {}, {}};
        if (below(4, 1))
            return LayoutLine{
                {{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}, {R::PLC, 115}}, S::A, 140, true, {}, {}};
        if (below(4, 2)) {
            std::vector<RowAt> rows{{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}, {R::PLC, 115},
                                    {R::BitpoolRate, 90}};
            if (tvq10Set(c)) rows.push_back({R::MicrophoneBoost, 65});
            return LayoutLine{rows, S::A, 140, true, {}, {}};
        }
        std::vector<RowAt> rows{{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}, {R::BitpoolRate, 151}};
        if (tvq10Set(c)) {
            if (below(5, 0)) {
                rows.push_back({R::MicrophoneBoost, 126});
            } else {
                rows.push_back({R::Sidetone, 126});
                rows.push_back({R::MicrophoneBoost, 101});
            }
        } else if (wbz10Set(c) && !below(5, 0)) {
            rows.push_back({R::Sidetone, 126});
        }
        return LayoutLine{rows, S::B, {}, true, {}, {}};
    }
    if (tvq5Set(c)) {
        if (below(1, 2))
            return LayoutLine{{{R::HandsfreeVOX, 226}, {R::EDR, 201}, {R::PLC, 140}}, S::A, 165, true, {}, {R::IntercomVOX}};
        std::vector<RowAt> rows{{R::HandsfreeVOX, 226}, {R::EDR, 201}, {R::BitpoolRate, 176}};
        if (!below(2, 0)) rows.push_back({R::Sidetone, 151});
        return LayoutLine{rows, S::B, {}, true, {}, {R::IntercomVOX}};
    }
    const std::vector<RowAt> fourRows{{R::HandsfreeVOX, 226}, {R::EDR, 201}, {R::BitpoolRate, 176}, {R::Sidetone, 151}};
    const std::vector<RowAt> fiveRows{{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176},
                                      {R::BitpoolRate, 151}, {R::Sidetone, 126}};
    if (tvq5PackedSet(c) || c == 0x6000) return LayoutLine{fourRows, S::B, {}, true, {}, {}};
    if (c == 0x4D85) return LayoutLine{fourRows, S::B, {}, true, {}, {R::IntercomVOX}};
    if (c == 0x4D76 || fiveRowSet(c)) return LayoutLine{fiveRows, S::B, {}, true, {}, {}};
    if (threeRowSet(c))
        return LayoutLine{{{R::HandsfreeVOX, 226}, {R::EDR, 201}, {R::BitpoolRate, 176}}, S::B, {}, true, {}, {R::IntercomVOX}};
    if (c == 0x2020) {
        auto rows = fiveRows;
        if (!below(1, 1)) rows.push_back({R::HushwellControl, 101});
        return LayoutLine{rows, S::B, {}, true, {}, {}};
    }
    if (c == 0x2120 || c == 0x4021) return LayoutLine{{{R::HandsfreeVOX, 201}}, S::B, {}, true, {}, {}};
    if (c == 0x4040) return LayoutLine{{{R::Sidetone, 226}}, S::B, {}, true, {}, {}};
    if (c == 0x4D21) return LayoutLine{{{R::Sidetone, 201}}, S::B, {}, true, {}, {}};
    if (set4110(c)) return LayoutLine{{{R::EDR, 226}, {R::BitpoolRate, 201}}, S::B, {}, true, {}, {}};
    if (c == 0x4120)
        return LayoutLine{{{R::EDR, 226}, {R::BitpoolRate, 201}, {R::Sidetone, 176}, {R::HushwellControl, 151},
                           {R::AutoGainControl, 126}},
                          S::B, {}, true, {}, {}};
    if (set6110(c))
        return LayoutLine{{{R::EDR, 226}, {R::BitpoolRate, 201}, {R::Sidetone, 176}, {R::HushwellControl, 151}},
                          S::B, {}, true, {}, {}};
    if (set6420(c)) return LayoutLine{{{R::HandsfreeVOX, 226}, {R::EDR, 201}}, S::B, {}, false, {}, {}};
    if (c == 0x6430) return LayoutLine{{{R::HandsfreeVOX, 226}}, S::B, {}, false, {}, {}};
    if (c == 0x5210) return LayoutLine{{}, {}, {}, true, {}, {R::RTG, R::ACT}};
    if (set82T(c)) return LayoutLine{rows82T(), S::C, {}, false, kAllSettingsWide, {}};
    if (c == 0x4210) {
        if (below(1, 1))
            return LayoutLine{{{R::HandsfreeVOX, 226}, {R::Sidetone, 201}, {R::AudioConcurra, 176},
                               {R::AudioConcurraSensitivity, 151}},
                              S::C, {}, false, {}, {}};
        if (below(1, 2)) return LayoutLine{rows82T(), S::C, {}, false, {}, {}};
        return LayoutLine{rows82T(), S::C, {}, false, kAllSettingsWide, {}};
    }
    if (newerSet(c))
        return LayoutLine{{{R::AudioBoost, 226}, {R::HandsfreeVOX, 201}, {R::IntercomVOX, 176}, {R::BitpoolRate, 151},
                           {R::Sidetone, 126}, {R::HushwellControl, 101}},
                          S::C, {}, false, kAllSettingsWide, {}};
    if (set3030(c))
        return LayoutLine{{{R::BitpoolRate, 226}, {R::HushwellControl, 201}}, S::C, {}, false, allSettingsInSlot(176), {}};
    if (set5522(c))
        return LayoutLine{{{R::AudioBoost, 226}, {R::BitpoolRate, 201}, {R::HushwellControl, 176}},
                          S::C, {}, false, allSettingsInSlot(151), {}};
    if (set5526(c))
        return LayoutLine{{{R::AudioBoost, 226}, {R::HandsfreeVOX, 201}, {R::IntercomVOX, 176}, {R::BitpoolRate, 151},
                           {R::HushwellControl, 126}},
                          S::C, {}, false, allSettingsInSlot(101), {}};
    if (buttonsOnlySet(c)) return LayoutLine{};
    return std::nullopt;
}

Frame controlFrame(RowStyle style, int y) {
    switch (style) {
        case RowStyle::A: return {289, y - 2, 182, 18};
        case RowStyle::B: return {289, y - 3, 182, 18};
        case RowStyle::C: return {289, y - 5, 182, 23};
    }
    return {};
}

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
int columnDisableWhenSet(int value) { return value != 0 ? 1 : 0; }

}  // namespace

ControlsLayout controlsLayout(int c, const KUVOBluetoothDeviceData& data) {
    ControlsLayout out;
    auto line = layoutLine(c, data);
    if (!line) return out;
    out.known = true;
    out.btnDefault = {282, 243, 109, 19};
    out.btnCancel = {396, 243, 109, 19};
    out.btnBack = {7, 7, 140, 19};
    out.btnSave = {185, 7, 155, 19};
    out.btnNewDevice = {375, 7, 140, 19};
    const bool tvq10Mic64 = tvq10Set(c);
    for (const RowAt& r : line->rows) {
        PlacedRow p{r.row, {50, r.y, 207, 17}, std::nullopt, controlFrame(*line->style, r.y)};
        if (r.row != R::HandsfreeVOX && r.row != R::IntercomVOX) p.info = Frame{257, r.y - 2, 19, 17};
        // The lowest row of the six-row layout sits one point higher than the grid.
        if (tvq10Mic64 && r.row == R::MicrophoneBoost && r.y == 65) {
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

ControlValues controlValues(int c, const ControlsLayout& layout, const KUVOBluetoothDeviceData& d) {
    ControlValues v;
    if (!layout.known) return v;
    const bool t82 = uses82T(c), w62 = uses62W(c);
    auto set = [&](BasicRow row, std::optional<int> column) {
        if (placedOrValued(layout, row) && column) v.column[static_cast<int>(row)] = column;
    };
    using O = std::optional<int>;
    set(R::HandsfreeVOX, columnEnableWhenSet(t82   ? d.getBasicSetting82TVOXPhone()
                                             : w62 ? d.GetBasicSetting62WVOXPhone()
                                                   : d.handsfreeVOX()));
    set(R::IntercomVOX, t82                ? O{}
                        : c == 0x4D76      ? O{columnEnableWhenSet(d.GetBasicSetting62WVOXIntercom())}
                        : w62              ? O{}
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
        if (placedOrValued(layout, R::MotionSensorSensitivity))
            v.motionSensorIndex = d.getBasicSetting82TMotionSensorSensitivity() - 1;
        if (placedOrValued(layout, R::AudioConcurraSensitivity))
            v.audioConcurraSensitivityIndex = 10 - d.getBasicSetting82TAudioConcurraSensitivity();
    }
    if (!t82 && !w62) {
        set(R::RTG, KUVOBluetoothDeviceData::getIndexFromRTG(d.radioTransmitGain()));
        if (placedOrValued(layout, R::ACT)) v.act = d.audioChannelTimeout();
    }
    return v;
}

bool systemIs107OrLater(int primary, int secondary) { return (primary >= 10 && secondary >= 7) || primary >= 11; }

bool isAllSettingsProduct(int c) {
    return inCodes(c, {0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085,
                       0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3132,
                       0x3134, 0x3136, 0x3140, {0x3142, 0x3144}, 0x3146, 0x3148, 0x3150, 0x3152,
                       0x3154, 0x3156, 0x3161, 0x3170, {0x3210, 0x321D}, 0x3223, 0x3232, 0x3233,
                       0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, {0x3340, 0x3343},
                       0x3350, 0x3360, 0x3370, 0x3380, 0x3400, 0x3410, 0x3420, 0x3430, 0x3500,
                       0x3540, 0x3560, 0x3570, 0x3701, 0x3800, 0x3802, 0x3900, 0x4023, 0x4025,
                       0x4050, 0x4210, 0x4310, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610,
                       0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428,
                       0x5430, 0x5432, 0x5434, 0x5436, {0x5440, 0x5446}, 0x5451, 0x5510, 0x5520,
                       0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550,
                       0x5552, 0x5553, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5589,
                       {0x5590, 0x5598}, {0x5610, 0x5612}, {0x5620, 0x5624}, 0x5630, 0x5632, 0x5710,
                       0x5720, 0x5722, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018,
                       0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036,
                       0x6038, 0x6039, 0x6042, 0x6043, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320,
                       0x6330, 0x6335, 0x6400, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510, 0x6620,
                       {0x6800, 0x6806}, 0x6808, {0x6810, 0x6812}, {0x6814, 0x6817}, {0x6821,
                       0x6825}, 0x6828, 0x6829, 0x6831, {0x6834, 0x683A}, {0x6840, 0x6843}, {0x6846,
                       0x6853}, 0x6856, 0x6900, 0x6910, {0x6A01, 0x6A07}, 0x6A09, 0x6A0A, {0x6A0C,
                       0x6A11}, {0x6A13, 0x6A15}, 0x6A18, 0x6A19, 0x6A1D, 0x6A82, 0x6A83, 0x6A85,
                       0x6A86});
}

bool isWithoutDefaultAndCancel(int c) {
    return inCodes(c, {0x6816, 0x6823, 0x6829, 0x6831, 0x6834, 0x6836, 0x6837, 0x6839, 0x683A, 0x6840, 0x6841, 0x6843,
                       {0x6846, 0x684C}, {0x6851, 0x6853}, 0x6856, 0x6A02, 0x6A03, {0x6A05, 0x6A07}, 0x6A0A, 0x6A0D,
                       0x6A15, 0x6A18, 0x6A1D, 0x6A82, 0x6A83, 0x6A86});
}

namespace {

RowSet rowsOf(std::initializer_list<BasicRow> rows) {
    RowSet s{};
    for (BasicRow r : rows) s[static_cast<int>(r)] = true;
    return s;
}

// Rows an all-settings product shows on a system before 10.7.
RowSet allSettingsRowsOldSystem(int c, const KUVOBluetoothDeviceData& data) {
    const RowSet six = rowsOf({R::HandsfreeVOX, R::Sidetone, R::MotionSensorSensitivity, R::AudioConcurra,
                               R::AudioConcurraSensitivity, R::NavigationAppOverlay});
    if (set82T(c)) return six;
    if (c == 0x4210)
        return data.compareVersionUpToMinorWithMajor_Minor(1, 1) < 0
                   ? rowsOf({R::HandsfreeVOX, R::Sidetone, R::AudioConcurra, R::AudioConcurraSensitivity})
                   : six;
    if (set3030(c) || set5522(c)) return rowsOf({R::BitpoolRate, R::HushwellControl, R::AudioBoost});
    if (c == 0x5560 || c == 0x5562) return {};
    return rowsOf({R::HandsfreeVOX, R::IntercomVOX, R::BitpoolRate, R::Sidetone, R::HushwellControl, R::AudioBoost});
}

// Rows every other product shows.
RowSet basicRows(int c, const KUVOBluetoothDeviceData& data) {
    auto below = [&](int major, int minor) { return data.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0; };
    if (threeRowSet(c)) return rowsOf({R::HandsfreeVOX, R::EDR, R::BitpoolRate});
    if (c == 0x2020)
        return below(1, 1) ? rowsOf({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::BitpoolRate, R::Sidetone})
                           : rowsOf({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::BitpoolRate, R::Sidetone,
                                     R::HushwellControl});
    if (inCodes(c, {0x2120, 0x4021, 0x6430})) return rowsOf({R::HandsfreeVOX});
    if (inCodes(c, {0x4040, 0x4D21})) return rowsOf({R::Sidetone});
    if (set4110(c)) return rowsOf({R::EDR, R::BitpoolRate});
    if (c == 0x4120) return rowsOf({R::EDR, R::BitpoolRate, R::Sidetone, R::HushwellControl, R::AutoGainControl});
    if (tvq5Set(c) || tvq5PackedSet(c)) {
        if (below(1, 2)) return rowsOf({R::HandsfreeVOX, R::EDR, R::EDRNote, R::PLC});
        if (below(2, 0)) return rowsOf({R::HandsfreeVOX, R::EDR, R::BitpoolRate});
        return rowsOf({R::HandsfreeVOX, R::EDR, R::BitpoolRate, R::Sidetone});
    }
    if (tvq10Set(c) || wbz10Set(c) || set5020(c)) {
        RowSet s = rowsOf({R::HandsfreeVOX, R::IntercomVOX, R::EDR});
        auto add = [&](std::initializer_list<BasicRow> rows) {
            for (BasicRow r : rows) s[static_cast<int>(r)] = true;
        };
        if (below(4, 2)) {
            add({R::EDRNote});
            if (!below(4, 0)) add({R::PLC});
            if (!below(4, 1)) add({R::BitpoolRate});
            if (!below(4, 1) && tvq10Set(c)) add({R::MicrophoneBoost});
            return s;
        }
        add({R::BitpoolRate});
        if (tvq10Set(c)) add({R::MicrophoneBoost});
        if (!below(5, 0) && !set5020(c)) add({R::Sidetone});
        return s;
    }
    if (inCodes(c, {0x4D75, 0x4D76, 0x5011}))
        return rowsOf({R::HandsfreeVOX, R::IntercomVOX, R::EDR, R::BitpoolRate, R::Sidetone});
    if (inCodes(c, {0x4D85, 0x6000})) return rowsOf({R::HandsfreeVOX, R::EDR, R::BitpoolRate, R::Sidetone});
    if (c == 0x5210) return rowsOf({R::RTG, R::ACT});
    if (set6110(c)) return rowsOf({R::EDR, R::BitpoolRate, R::Sidetone, R::HushwellControl});
    if (set6420(c)) return rowsOf({R::HandsfreeVOX, R::EDR});
    RowSet all;
    all.fill(true);
    return all;
}

}  // namespace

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
        st.noteApplyButtonShown = st.noteApplyButtonEnabled =
            in.language == 1 || in.language == 7 || in.language == 8;
        st.noteApplyShown = true;
    }
    if (in.onProcessing) {
        // Nothing is shown or hidden; what could be pressed is disabled.
        st.busy = true;
        st.rowsShown = previous;
        st.allSettingsEnabled = false;
        st.noteApplyButtonEnabled = false;
        return st;
    }
    if (allSettings && newSystem) {
        st.rowsShown = {};
        if (isWithoutDefaultAndCancel(c)) st.defaultCancelShown = false;
    } else if (allSettings) {
        st.rowsShown = allSettingsRowsOldSystem(c, data);
    } else {
        st.rowsShown = basicRows(c, data);
    }
    st.pageButtonsEnabled = true;
    st.saveEnabled = in.settingsChanged;
    return st;
}

}  // namespace vl
