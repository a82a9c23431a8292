// Every row of the camera, QCC, 0x55xx-0x61xx and Airoha lists, in every
// firmware class and language-pack type: each choice the row offers is
// written by the row's handler, read back by the row as the same choice, and
// changes what the save sends to the headset.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"
#include "settings/settings_write_table.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;

const int kCodes[] = {
    // camera units
    0x5510, 0x5580, 0x5570, 0x5576,
    // QCC units
    0x3340, 0x3341, 0x3342, 0x3343, 0x3420, 0x3430, 0x3085, 0x6038, 0x6039, 0x5630, 0x5632, 0x5552, 0x5553, 0x321B,
    0x6042, 0x6043, 0x5589, 0x5590, 0x5591, 0x5593, 0x5597, 0x6900, 0x6910, 0x5442, 0x5444, 0x5445, 0x4023, 0x4025,
    0x3350, 0x3360, 0x3370, 0x3410, 0x5441, 0x5451, 0x5440, 0x5443, 0x5446, 0x6461, 0x6481, 0x6491, 0x6620, 0x5596,
    0x5595, 0x5598, 0x3380, 0x3701, 0x5592, 0x5594, 0x3400, 0x3070, 0x3080, 0x6310, 0x6320, 0x6330, 0x6335,
    // 0x4050, 0x54xx, 0x55xx, 0x56xx, 0x61xx and 0x3161
    0x5564, 0x4050, 0x6112, 0x6114, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5436, 0x5520, 0x5610, 0x5611,
    0x5612, 0x5620, 0x5621, 0x5530, 0x5532, 0x5550, 0x3161,
    // Airoha units with rows, and their neighbours
    0x6816, 0x6823, 0x6829, 0x6831, 0x6835, 0x6836, 0x6837, 0x6839, 0x683A, 0x6840, 0x6841, 0x6842, 0x6846, 0x6847,
    0x6848, 0x6849, 0x684A, 0x684C, 0x684E, 0x684F, 0x6851, 0x6856, 0x6834, 0x6843, 0x684B, 0x6852, 0x6853, 0x6801,
    0x6802, 0x6803, 0x6814, 0x6815, 0x6822, 0x6850, 0x6824, 0x6812, 0x6811, 0x6800, 0x6805, 0x6806, 0x6810, 0x6817,
    0x6838, 0x684D, 0x6821, 0x6825, 0x6808, 0x6804, 0x3150, 0x6500, 0x6510,
};

struct Firmware {
    int major, minor, secondary;
};
// One version in every class the lists test, and either side of each threshold.
const Firmware kFirmware[] = {{0, 9, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 4}, {1, 1, 0}, {1, 2, 0}, {1, 3, 0},
                              {1, 4, 0}, {2, 0, 0}, {2, 2, 0}, {2, 3, 0}, {2, 6, 0}, {3, 0, 0}};

// What the save sends for `product` from `current`: the settings blocks and,
// for the units that have one, the background volume.
std::vector<std::vector<uint16_t>> sent(int product, const KUVOBluetoothDeviceData& current,
                                        const KUVOBluetoothDeviceData& data) {
    std::vector<std::vector<uint16_t>> out;
    const vl::SaveFamily* family = vl::saveFamilyOf(product);
    if (family == nullptr) return out;
    for (const auto& w : vl::settingsWritesFor(*family, product, current, data)) {
        out.push_back(w.words);
        out.back().insert(out.back().begin(), w.key);
    }
    if (vl::inCodes(product, family->backgroundVolume))
        out.push_back({0x3F, static_cast<uint16_t>(current.backgroundVolume())});
    return out;
}

// Two choices the lists offer have no place in what the save sends: the
// settings word of 0x5591 to 0x5597 has no FM Station Guide bit, and below
// firmware 2.0 the 0x5510 save leaves out the camera word with the video mode.
bool leftOutOfTheSave(int code, const vl::RowKind& kind, const KUVOBluetoothDeviceData& data) {
    const std::string_view label = vl::labelFor(kind, vl::kEnglish);
    if (label == "FM Station Guide") return code >= 0x5591 && code <= 0x5597;
    return label == "Video Mode" && code == 0x5510 && data.compareVersionUpToMinorWithMajor_Minor(2, 0) < 0;
}

void checkRow(int code, int index, const vl::AllSettingsRow& row, const KUVOBluetoothDeviceData& data,
              KUVOBluetoothDeviceData current) {
    const vl::RowKind& kind = *row.kind;
    SCOPED_TRACE(testing::Message() << "row " << index << " \"" << vl::labelFor(kind, vl::kEnglish) << "\"");
    for (int lang = 0; lang < vl::kUiLanguageCount; ++lang) {
        EXPECT_FALSE(vl::labelFor(kind, lang).empty()) << "language " << lang;
        for (const std::string& item : vl::itemTextsFor(kind, lang)) EXPECT_FALSE(item.empty()) << "language " << lang;
    }
    EXPECT_EQ(kind.hasInfoButton, !kind.info.op.empty()) << "an information button opens a text";
    const int choices = kind.control == RowControl::OnOff ? 2
                                                           : static_cast<int>(vl::itemTextsFor(kind, vl::kEnglish).size());
    ASSERT_GE(choices, 2);
    std::vector<std::vector<uint16_t>> previous;
    for (int choice = 0; choice < choices; ++choice) {
        vl::applyRowChange(row, code, choice, current, data);
        EXPECT_EQ(vl::selectionFor(kind, current), choice) << "choice " << choice << " reads back";
        const auto now = sent(code, current, data);
        if (choice > 0 && !leftOutOfTheSave(code, kind, data)) {
            EXPECT_NE(now, previous) << "choice " << choice << " changes what the save sends";
        }
        previous = now;
    }
}

TEST(RowChangesReachTheSave, EveryRowOfEveryListedProduct) {
    for (int code : kCodes) {
        ASSERT_NE(vl::saveFamilyOf(code), nullptr) << std::hex << code << " has a HID save";
        for (const Firmware fw : kFirmware) {
            for (int pack : {0, 1, 2}) {
                KUVOBluetoothDeviceData data = vl::test::headsetWithFirmware(fw.major, fw.minor, 0, fw.secondary);
                data.setDevicelanguagePackType(pack);
                data.setDeviceRecognized(code);
                const RowChoiceInputs in{.deviceTarget = code, .data = &data};
                SCOPED_TRACE(testing::Message() << std::hex << "0x" << code << std::dec << " " << fw.major << "."
                                                << fw.minor << "." << fw.secondary << " pack " << pack);
                const auto rows = vl::allSettingsRowsFor(in);
                ASSERT_FALSE(rows.empty());
                ASSERT_NE(rows.front().kind, nullptr) << "the first row has a cell";
                for (std::size_t r = 0; r < rows.size(); ++r)
                    if (rows[r].kind != nullptr) checkRow(code, static_cast<int>(r), rows[r], data, data);
            }
        }
    }
}

}  // namespace
