/*
 * Checks the layout and value rules behind the basic settings rows without opening a window.
 * controlsLayout() decides from a product code and a record's firmware which rows are placed and
 * where, and controlValues() turns the record's settings into a selected column or a pop-up index
 * for them. A test builds a record with recordFor(), lays it out, changes single settings through
 * the setters and reads the values back. A stored 1 is not column 1 everywhere, which is why
 * several tests fix the direction of single switches.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "record_fixture.h"
#include "settings/settings_controls_model.h"

namespace {

using vl::BasicRow;
using R = vl::BasicRow;

// A row reduced to its code and the y of its label. The defaulted comparison lets a whole list be
// checked in one EXPECT_EQ.
struct RowY {
    BasicRow row;
    int y;
    bool operator==(const RowY&) const = default;
};

// Keeps the layout's own order, so a comparison also fails when the right rows come in a different
// order.
std::vector<RowY> placed(const vl::ControlsLayout& l) {
    std::vector<RowY> out;
    for (const auto& p : l.rows) out.push_back({p.row, p.label.y});
    return out;
}

// Parameterised test names may hold only letters, digits and underscores and must be unique in
// their suite, so product and firmware are joined as in p4D10_fw4_1.
std::string productName(int product, int major, int minor) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "p%04X_fw%d_%d", product, major, minor);
    return buf;
}

// An empty result means that the row was given no value, which is different from column 0.
std::optional<int> column(const vl::ControlValues& v, BasicRow row) { return v.column[static_cast<int>(row)]; }

// controlValues() has to accept the layout of an unknown product too: with no rows placed, every
// column stays empty.
TEST(ControlsLayout, UnknownProductsPlaceNothing) {
    for (int code : {0x0001, 0xCD10, 0x5310}) {
        const auto data = recordFor(code, 1, 0);
        const auto layout = vl::controlsLayout(code, data);
        EXPECT_FALSE(layout.known) << std::hex << code;
        EXPECT_TRUE(layout.rows.empty());
        const auto values = vl::controlValues(code, layout, data);
        for (const auto& c : values.column) EXPECT_FALSE(c.has_value());
    }
}

// A product can be known and still place no rows, so callers must test known and not whether rows
// is empty.
TEST(ControlsLayout, ButtonsOnlyProductMovesThePageButtons) {
    const auto layout = vl::controlsLayout(0x6800, recordFor(0x6800, 1, 0));
    ASSERT_TRUE(layout.known);
    EXPECT_TRUE(layout.rows.empty());
    EXPECT_FALSE(layout.noteApply);
    EXPECT_FALSE(layout.allSettings);
    EXPECT_EQ(layout.btnSave, (vl::Frame{185, 7, 155, 19}));
    EXPECT_EQ(layout.btnDefault, (vl::Frame{282, 243, 109, 19}));
}

// One product and firmware with its expected layout. An empty noteEDRy means that no EDR note is
// placed, an empty allSettings that there is no More Settings button.
struct LayoutCase {
    int product, major, minor;
    std::vector<RowY> rows;
    std::optional<int> noteEDRy;
    std::optional<vl::Frame> allSettings;
};

const vl::Frame kWide{137, 76, 250, 19};
// Shared by 0x4210 on 1.1 and 1.2, which differ only in the More Settings button. The rows go down
// in steps of 25, from 226 to 101.
const std::vector<RowY> k82TRows{{R::HandsfreeVOX, 226},
                                 {R::Sidetone, 201},
                                 {R::MotionSensorSensitivity, 176},
                                 {R::AudioConcurra, 151},
                                 {R::AudioConcurraSensitivity, 126},
                                 {R::NavigationAppOverlay, 101}};

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layouts, RowsNotesAndMoreSettings) {
    const auto& c = GetParam();
    const auto layout = vl::controlsLayout(c.product, recordFor(c.product, c.major, c.minor));
    ASSERT_TRUE(layout.known);
    EXPECT_EQ(placed(layout), c.rows);
    EXPECT_EQ(layout.noteEDR.has_value(), c.noteEDRy.has_value());
    // A difference in presence is already reported above; testing both optionals keeps the
    // dereference away from an empty one.
    if (c.noteEDRy && layout.noteEDR) {
        EXPECT_EQ(layout.noteEDR->y, *c.noteEDRy);
    }
    EXPECT_EQ(layout.allSettings, c.allSettings);
}

// Rows step down by 25 until an EDR note takes up space: the note lies 36 under the EDR row and
// the next row 61 under it. On 0x4D10 4.1, EDR at 176 gives the note at 140 and PLC at 115; on
// 5.0, without the note, the next row is at 151. 0x4D05 keeps the same distances from 201, giving
// 165 and 140.
INSTANTIATE_TEST_SUITE_P(
    ByProduct, Layouts,
    // clang-format off
    ::testing::Values(
        LayoutCase{0x4D10, 3, 9, {{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}}, 140, {}},
        LayoutCase{0x4D10, 4, 1,
                   {{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}, {R::PLC, 115}, {R::BitpoolRate, 90},
                    {R::MicrophoneBoost, 65}},
                   140, {}},
        LayoutCase{0x5010, 4, 1,
                   {{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}, {R::PLC, 115}, {R::BitpoolRate, 90}},
                   140, {}},
        LayoutCase{0x4D10, 5, 0,
                   {{R::HandsfreeVOX, 226}, {R::IntercomVOX, 201}, {R::EDR, 176}, {R::BitpoolRate, 151},
                    {R::Sidetone, 126}, {R::MicrophoneBoost, 101}},
                   {}, {}},
        LayoutCase{0x4D05, 1, 1, {{R::HandsfreeVOX, 226}, {R::EDR, 201}, {R::PLC, 140}}, 165, {}},
        LayoutCase{0x4210, 1, 0,
                   {{R::HandsfreeVOX, 226}, {R::Sidetone, 201}, {R::AudioConcurra, 176},
                    {R::AudioConcurraSensitivity, 151}},
                   {}, {}},
        LayoutCase{0x4210, 1, 1, k82TRows, {}, {}}, LayoutCase{0x4210, 1, 2, k82TRows, {}, kWide},
        LayoutCase{0x3030, 1, 0, {{R::BitpoolRate, 226}, {R::HushwellControl, 201}}, {}, vl::Frame{50, 176, 207, 17}},
        LayoutCase{0x2120, 1, 0, {{R::HandsfreeVOX, 201}}, {}, {}}),
    // clang-format on
    [](const auto& info) { return productName(info.param.product, info.param.major, info.param.minor); });

// Microphone Boost leaves the grid by one point: a label at 65 would put the control at 63, but 64
// is expected. PLC, rows[3], follows the grid with 115 and 113. The ASSERT confirms that the last
// row is the one meant before its frames are compared.
TEST(ControlsLayout, MicrophoneBoostOfTheSixRowLayoutSitsAt64) {
    const auto layout = vl::controlsLayout(0x4D10, recordFor(0x4D10, 4, 1));
    const auto& mic = layout.rows.back();
    ASSERT_EQ(mic.row, R::MicrophoneBoost);
    EXPECT_EQ(mic.label, (vl::Frame{50, 65, 207, 17}));
    EXPECT_EQ(mic.control, (vl::Frame{289, 64, 182, 18}));
    ASSERT_TRUE(mic.info);
    EXPECT_EQ(*mic.info, (vl::Frame{257, 64, 19, 17}));
    // Every other row keeps the grid: style A is two points under the label.
    EXPECT_EQ(layout.rows[3].control, (vl::Frame{289, 113, 182, 18}));
    EXPECT_FALSE(layout.rows[0].info) << "VOX rows have no information button";
}

// For EDR the column equals the stored value. Both states are tried on one record, which shows
// that the value is read anew at each call.
TEST(ControlValues, EdrIsSelectedOnTheDisableCellWhenSet) {
    auto data = recordFor(0x4D10, 3, 9);
    const auto layout = vl::controlsLayout(0x4D10, data);
    data.setEdr(1);
    EXPECT_EQ(column(vl::controlValues(0x4D10, layout, data), R::EDR), 1);
    data.setEdr(0);
    EXPECT_EQ(column(vl::controlValues(0x4D10, layout, data), R::EDR), 0);
}

// Hushwell and Sidetone are both set to 1 and must land in opposite columns, 1 and 0, so one
// shared conversion for all switches would fail here.
TEST(ControlValues, HushwellIsInvertedSidetoneIsNot) {
    auto data = recordFor(0x4120, 1, 0);
    data.setHushwellControl(1);
    data.setSidetone(1);
    data.setAutoGainControl(0);
    const auto v = vl::controlValues(0x4120, vl::controlsLayout(0x4120, data), data);
    EXPECT_EQ(column(v, R::HushwellControl), 1);
    EXPECT_EQ(column(v, R::Sidetone), 0);
    EXPECT_EQ(column(v, R::AutoGainControl), 0);
    EXPECT_FALSE(column(v, R::HandsfreeVOX)) << "a row the product does not place takes no value";
}

// The Audio Concurra pop-up lists the highest sensitivity first, index = 10 - sensitivity: 10
// gives 0, 5 gives 5 and 1 gives 9. The motion sensor's list starts with its value 1 at index 0.
TEST(ControlValues, PopUpIndexes) {
    auto data = recordFor(0x4310, 1, 0);
    const auto layout = vl::controlsLayout(0x4310, data);
    struct {
        int sensitivity, expectedIndex;
    } concurra[] = {{10, 0}, {1, 9}, {5, 5}};
    for (auto c : concurra) {
        data.setBasicSetting82TAudioConcurraSensitivity(c.sensitivity);
        EXPECT_EQ(vl::controlValues(0x4310, layout, data).audioConcurraSensitivityIndex, c.expectedIndex);
    }
    data.setBasicSetting82TMotionSensorSensitivity(1);
    EXPECT_EQ(vl::controlValues(0x4310, layout, data).motionSensorIndex, 0);
    data.setBasicSetting82TVOXPhone(1);
    EXPECT_EQ(column(vl::controlValues(0x4310, layout, data), R::HandsfreeVOX), 0);
}

// 0x5210 places no rows in the layout, yet its transmit gain and channel timeout still take
// values. 12 and 17 select the outer columns, 15 the middle one, and 13, which has no column of
// its own, also falls to the middle.
TEST(ControlValues, TransmitGainAndChannelTimeout) {
    auto data = recordFor(0x5210, 1, 0);
    const auto layout = vl::controlsLayout(0x5210, data);
    EXPECT_TRUE(layout.rows.empty());
    struct {
        int gain, col;
    } gains[] = {{12, 0}, {15, 1}, {17, 2}, {13, 1}};
    for (auto g : gains) {
        data.setRadioTransmitGain(g.gain);
        EXPECT_EQ(column(vl::controlValues(0x5210, layout, data), R::RTG), g.col) << g.gain;
    }
    // The timeout is passed on as the number itself, not as a column.
    data.setAudioChannelTimeout(5);
    EXPECT_EQ(vl::controlValues(0x5210, layout, data).act, 5);
}

// Packed words and plain fields are given opposite values, so reading the wrong source would show
// up as the other column.
TEST(ControlValues, PackedFamilyReadsThe62WWords) {
    auto data = recordFor(0x4D76, 1, 0);
    data.SetBasicSetting62WVOXIntercom(1);
    data.setIntercomVOX(0);
    data.SetBasicSettingEDR(1);
    data.setEdr(0);
    const auto v = vl::controlValues(0x4D76, vl::controlsLayout(0x4D76, data), data);
    EXPECT_EQ(column(v, R::IntercomVOX), 0);
    EXPECT_EQ(column(v, R::EDR), 1);
    // 0x4D85 values its hidden VOX Intercom row from the plain switch.
    auto d85 = recordFor(0x4D85, 1, 0);
    d85.setIntercomVOX(1);
    EXPECT_EQ(column(vl::controlValues(0x4D85, vl::controlsLayout(0x4D85, d85), d85), R::IntercomVOX), 0);
}

}  // namespace
