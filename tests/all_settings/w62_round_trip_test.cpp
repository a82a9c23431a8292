/*
 * Sweeps the lists in nested loops and checks rules that must hold for any row, without naming the
 * rows a list has. The first test applies a choice to `current`, fetches the row again and
 * compares its selection with the choice; the second reads the texts by language index. `data`
 * picks the list and stays unchanged, while `current` collects the choices of the rows already
 * visited, so a row is tried in the state the earlier ones left.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_rows.h"
#include "w62_tokens.h"

// Every row of every list of the 62W-word units, across the firmware classes,
// speaker types and FM flags that choose the lists: what the user picks is
// what the row then shows, so the row, the page's handler and the record's
// coding agree; and every label and item exists in all thirteen languages.
namespace {

using vl::RowChoiceInputs;
using vl::RowControl;

constexpr int kCodes[] = {0x3215, 0x3211, 0x3132, 0x3134, 0x3210, 0x321C, 0x3218, 0x3900, 0x3223, 0x3214, 0x3217,
                          0x3212, 0x3216, 0x3219, 0x321A, 0x3232, 0x3233, 0x3264, 0x3154, 0x3148, 0x3260, 0x321D,
                          0x3170, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3140, 0x3146, 0x3320, 0x3310, 0x3330,
                          0x3136, 0x3802, 0x3800, 0x3142, 0x3143, 0x3124, 0x3144, 0x3126, 0x3152, 0x3128};

struct Firmware {
    int major, minor;
};
// One version in every firmware class of these lists.
constexpr Firmware kFirmware[] = {{0, 9}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 0}, {2, 1},
                                  {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 0}, {3, 1}, {3, 3}, {3, 4}, {4, 3}};

// 43 codes, 19 firmware versions, 2 speaker types and 2 FM flags make 3268 combinations, each
// starting from a fresh copy of its headset record.
TEST(Rows62WRoundTrip, EveryChoiceReadsBackAsMade) {
    for (int code : kCodes) {
        for (const Firmware fw : kFirmware) {
            for (int speakerType : {0, 8}) {
                for (int fm : {3, 4}) {
                    const KUVOBluetoothDeviceData data = vl::test::headsetOf(code, fw.major, fw.minor);
                    KUVOBluetoothDeviceData current = data;
                    // `in` points at `current` as well, so a row fetched after a change is chosen
                    // with the changed values in view.
                    RowChoiceInputs in{.deviceTarget = code,
                                       .data = &data,
                                       .fmRadioShowAndHide = fm,
                                       .device74SpeakerType = speakerType,
                                       .current = &current};
                    const int count = vl::allSettingsRowCount(in);
                    // A list without rows would skip the loop below and pass with nothing checked.
                    ASSERT_GT(count, 0) << std::hex << code;
                    for (int r = 0; r < count; ++r) {
                        const auto row = vl::allSettingsRowAt(in, r);
                        if (!row) continue;  // a counted row without a cell
                        const vl::RowKind& kind = *row->kind;
                        SCOPED_TRACE(testing::Message() << std::hex << "0x" << code << std::dec << " " << fw.major
                                                        << "." << fw.minor << " type " << speakerType << " fm " << fm
                                                        << " row " << r << " " << vl::labelFor(kind, vl::kEnglish));
                        // An on/off row has no item texts, so its two columns are given as a
                        // number; a pop-up has as many choices as texts.
                        const int choices = kind.control == RowControl::OnOff
                                                ? 2
                                                : static_cast<int>(vl::itemTextsFor(kind, vl::kEnglish).size());
                        ASSERT_GT(choices, 0);
                        for (int choice = 0; choice < choices; ++choice) {
                            // Taken anew for each choice, so the comparison covers just this one
                            // change.
                            const KUVOBluetoothDeviceData before = current;
                            vl::applyRowChange(*row, code, choice, current, data);
                            if (row->unsaved) {
                                // Shown disabled: nothing of it would be saved, so it changes nothing.
                                EXPECT_TRUE(current == before) << "choice " << choice;
                                // The read-back below would fail here, because the row still shows
                                // its old selection.
                                continue;
                            }
                            // A change may alter which kind of row stands at this index, so the
                            // selection is read through the row as it is now.
                            const auto after = vl::allSettingsRowAt(in, r);
                            ASSERT_TRUE(after.has_value());
                            EXPECT_EQ(vl::selectionFor(*after->kind, current), choice) << "choice " << choice;
                        }
                    }
                }
            }
        }
    }
}

TEST(Rows62WRoundTrip, EveryLabelItemAndTextExistsInEveryLanguage) {
    for (int code : kCodes) {
        for (const Firmware fw : kFirmware) {
            for (int speakerType : {0, 8}) {
                const KUVOBluetoothDeviceData data = vl::test::headsetOf(code, fw.major, fw.minor);
                RowChoiceInputs in{.deviceTarget = code, .data = &data, .device74SpeakerType = speakerType};
                for (int r = 0; r < vl::allSettingsRowCount(in); ++r) {
                    const auto row = vl::allSettingsRowAt(in, r);
                    if (!row) continue;
                    const vl::RowKind& kind = *row->kind;
                    // `info.op` names the text that the information button opens, so a row with
                    // the button needs it filled.
                    EXPECT_FALSE(kind.info.op.empty()) << std::hex << code << " row " << std::dec << r;
                    EXPECT_TRUE(kind.hasInfoButton);
                    // A selection is an index shared by the languages, so a translation lacking an
                    // item would shift the meaning of those after it.
                    const auto english = vl::itemTextsFor(kind, vl::kEnglish);
                    for (int l = 0; l < vl::kUiLanguageCount; ++l) {
                        EXPECT_FALSE(vl::labelFor(kind, l).empty()) << std::hex << code << " row " << r;
                        const auto items = vl::itemTextsFor(kind, l);
                        EXPECT_EQ(items.size(), english.size());
                        for (const std::string& item : items) EXPECT_FALSE(item.empty()) << std::hex << code;
                    }
                }
            }
        }
    }
}

}  // namespace
