#pragma once
// Checks a product's row list against the expected row kinds, written in the
// tests as short tokens independent of the catalogue's own names.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_rows.h"

namespace vl::test {

struct ExpectedKind {
    std::string label;  // English
    RowControl control;
    int items;  // pop-up items in English, 0 for a switch
    bool hasInfoText = true;
    bool hasInfoButton = true;
    std::string info{};  // the information text operation, when given
    int boxSize = 0;     // the information box size, when given
};
using KindTokens = std::map<std::string, ExpectedKind>;

inline KUVOBluetoothDeviceData headsetWithFirmware(int major, int minor, int secondaryType = 0, int secondary = 0) {
    KUVOBluetoothDeviceData d;
    d.setDeviceVersionMajor(major);
    d.setDeviceVersionMinor(minor);
    d.setDeviceSecondaryVersionType(secondaryType);
    d.setDeviceSecondaryVersion(secondary);
    return d;
}

// `rows` lists the tokens in order; "-" is a counted row without a cell.
inline void expectRows(const RowChoiceInputs& in, const KindTokens& tokens, const std::string& rows) {
    std::istringstream words(rows);
    std::vector<std::string> expected;
    for (std::string w; words >> w;) expected.push_back(w);
    ASSERT_EQ(allSettingsRowCount(in), static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto row = allSettingsRowAt(in, static_cast<int>(i));
        if (expected[i] == "-") {
            EXPECT_FALSE(row.has_value()) << "row " << i;
            continue;
        }
        ASSERT_TRUE(row.has_value()) << "row " << i;
        const ExpectedKind& e = tokens.at(expected[i]);
        EXPECT_EQ(labelFor(*row->kind, kEnglish), e.label) << "row " << i;
        EXPECT_EQ(row->kind->control, e.control) << "row " << i;
        EXPECT_EQ(static_cast<int>(itemTextsFor(*row->kind, kEnglish).size()), e.items) << "row " << i;
        EXPECT_EQ(row->kind->hasInfoButton, e.hasInfoButton) << "row " << i;
        EXPECT_EQ(!row->kind->info.op.empty(), e.hasInfoText) << "row " << i << " information text";
        if (!e.info.empty()) {
            EXPECT_EQ(row->kind->info.op, e.info) << "row " << i;
        }
        if (e.boxSize != 0) {
            EXPECT_EQ(row->kind->info.boxSize, e.boxSize) << "row " << i;
        }
    }
    EXPECT_FALSE(allSettingsRowAt(in, static_cast<int>(expected.size())).has_value());
}

}  // namespace vl::test
