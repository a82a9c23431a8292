#pragma once
// Checks a product's row list against the expected row kinds, written in the
// tests as short tokens independent of the catalogue's own names.
#include <gtest/gtest.h>

#include <map>
#include <span>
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

// One product's list for a firmware version and the recognition flags.
struct ListCase {
    int code, major, minor, fm;
    const char* rows;                       // tokens as for expectRows
    int secondary = 0, pack = 0, info = 0;  // secondary version, language-pack type, deviceInfoStatus
};

inline void expectLists(std::span<const ListCase> cases, const KindTokens& tokens) {
    for (const ListCase& c : cases) {
        KUVOBluetoothDeviceData data = headsetWithFirmware(c.major, c.minor, 0, c.secondary);
        data.setDevicelanguagePackType(c.pack);
        const RowChoiceInputs in{
            .deviceTarget = c.code, .data = &data, .fmRadioShowAndHide = c.fm, .deviceInfoStatus = c.info};
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.code << std::dec << " " << c.major << "." << c.minor
                                        << "." << c.secondary << " fm " << c.fm << " pack " << c.pack << " info "
                                        << c.info);
        expectRows(in, tokens, c.rows);
    }
}

// The information action of one row: the page's text operation and the box size.
struct InformationCase {
    int code, row;
    const char* op;
    int boxSize;
};

inline std::string informationOpName(std::string_view op, int, const KUVOBluetoothDeviceData&) {
    return std::string(op);
}

// Checks the text operation each row's box asks for, with a text source that
// answers with the operation's own name.
inline void expectInformation(std::span<const InformationCase> cases, const KUVOBluetoothDeviceData& data) {
    struct Source {
        Source() { setInformationTextSource(&informationOpName); }
        ~Source() { setInformationTextSource(nullptr); }
    } source;
    for (const InformationCase& c : cases) {
        const RowChoiceInputs in{.deviceTarget = c.code, .data = &data};
        const auto row = allSettingsRowAt(in, c.row);
        ASSERT_TRUE(row.has_value()) << std::hex << c.code << " row " << std::dec << c.row;
        const InformationBox box = informationFor(row, kEnglish);
        EXPECT_EQ(box.text, c.op) << std::hex << c.code << " row " << std::dec << c.row;
        EXPECT_EQ(box.boxSize, c.boxSize) << std::hex << c.code << " row " << std::dec << c.row;
    }
}

}  // namespace vl::test
