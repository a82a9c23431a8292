// Every product group of src/products that took over lists and one-by-one
// comparisons from the subsystems selects, over all 65,536 codes, exactly what
// those conditions selected, written here as they stood at their sites.
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "products/camera_products.h"
#include "products/common_products.h"
#include "products/record_products.h"
#include "products/settings_products.h"

namespace vl::test {
namespace {

using Condition = std::function<bool(int)>;

// The two conditions agree on every 16-bit code; at least one code is chosen.
void expectSameCodes(const Condition& named, const Condition& before, const char* what) {
    // Counts the codes the old condition accepts, so that agreement between two conditions that
    // accept nothing can't pass.
    int chosen = 0;
    // The counter is an int because a 16-bit one would wrap from 0xFFFF to 0 and never reach the
    // end value.
    for (int c = 0; c < 0x10000; ++c) {
        // A failed ASSERT returns from this helper only: the first differing code of a group is
        // reported, in hex, and the calls after it in the test still run.
        ASSERT_EQ(named(c), before(c)) << what << " at 0x" << std::hex << c;
        chosen += before(c) ? 1 : 0;
    }
    // Reached only when all codes agreed, so the count holds for both conditions.
    EXPECT_GT(chosen, 0) << what;
}

// Takes a table as a span, so tables of different lengths go through one signature. Both ends of a
// CodeRange belong to it: {0x5410, 0x5410} is the single code 0x5410.
bool inTable(int c, std::span<const CodeRange> table) { return inCodes(c, table); }

// Where a group has both a predicate and a table, each is compared with written-out codes and not
// with the other, so a code added to just one of them fails here.
TEST(ProductGroups, EachGroupSelectsWhatItsSitesTested) {
    // The change handlers and the all-settings rows compared the codes one by
    // one; recognition, change detection and the default record listed them;
    // the save table and the save frame kept their own arrays.
    expectSameCodes(
        is62VProduct, [](int c) { return c == 0x3142 || c == 0x3143; }, "62V");
    // clang-format off
    expectSameCodes([](int c) { return inTable(c, k62VProducts); },
                    [](int c) { return inCodes(c, {{0x3142, 0x3143}}); }, "62V table");
    // Single braces list separate codes: 0x3113 is not chosen here. Double braces, as in the table
    // checks, hold first and last codes, and {{0x3112, 0x3114}} would take it in.
    expectSameCodes(is3112SetProduct, [](int c) { return inCodes(c, {0x3112, 0x3114}); }, "0x3112 set");
    expectSameCodes(is3500SetProduct, [](int c) { return inCodes(c, {0x3500, 0x3540}); }, "0x3500 set");
    // A table can't be called like a predicate, so a lambda turns it into a Condition.
    expectSameCodes([](int c) { return inTable(c, k3500SetProducts); },
                    [](int c) { return inCodes(c, {{0x3500, 0x3500}, {0x3540, 0x3540}}); }, "0x3500 set table");
    // The negated chain equals three comparisons joined by "or": for 0x3320 the first inequality
    // is false, the whole "and" is false, and the negation selects the code.
    expectSameCodes(isDmestaProduct, [](int c) { return !(c != 0x3320 && c != 0x3310 && c != 0x3330); },
                    "DMESTA units");
    expectSameCodes(is5410SetProduct, [](int c) { return inCodes(c, {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420}); },
                    "0x5410 set");
    // clang-format on
    expectSameCodes([](int c) { return inTable(c, k5410SetProducts); },
                    [](int c) {
                        // Six pairs of equal ends instead of one range: {0x5410, 0x5420} would
                        // also select the codes between them, such as 0x5411 and 0x541A.
                        return inCodes(c, {{0x5410, 0x5410},
                                           {0x5412, 0x5412},
                                           {0x5414, 0x5414},
                                           {0x5416, 0x5416},
                                           {0x5418, 0x5418},
                                           {0x5420, 0x5420}});
                    },
                    "0x5410 set table");
    expectSameCodes(
        is5424SetProduct,
        [](int c) {
            // The set starts at 0x5424, so 0x5422 falls between this set and the 0x5410 set and
            // belongs to neither. The same seven codes return in the VK1 smart volume check below.
            return inCodes(c, {0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5436});
        },
        "0x5424 set");
    expectSameCodes([](int c) { return inTable(c, k5424SetProducts); },
                    [](int c) {
                        return inCodes(c, {{0x5424, 0x5424},
                                           {0x5426, 0x5426},
                                           {0x5428, 0x5428},
                                           {0x5430, 0x5430},
                                           {0x5432, 0x5432},
                                           {0x5434, 0x5434},
                                           {0x5436, 0x5436}});
                    },
                    "0x5424 set table");
    // The two codes are neighbours, which is why the table check that follows needs just one
    // range.
    expectSameCodes(
        is5552SetProduct, [](int c) { return c == 0x5552 || c == 0x5553; }, "0x5552 set");
    // clang-format off
    expectSameCodes([](int c) { return inTable(c, k5552SetProducts); },
                    [](int c) { return inCodes(c, {{0x5552, 0x5553}}); }, "0x5552 set table");
    expectSameCodes(is5560SetProduct, [](int c) { return c == 0x5560 || c == 0x5562; }, "0x5560 set");
    // 0x5623 lies between the two codes and must stay out, so the table check below uses two pairs
    // and not one range.
    expectSameCodes(hasSmartVolumeKey, [](int c) { return inCodes(c, {0x5622, 0x5624}); }, "smart volume key");
    // clang-format on
    expectSameCodes([](int c) { return inTable(c, kSmartVolumeKeyProducts); },
                    [](int c) {
                        return inCodes(c, {{0x5622, 0x5622}, {0x5624, 0x5624}});
                    },
                    "smart volume key table");
    expectSameCodes(
        is5630SetProduct, [](int c) { return c == 0x5630 || c == 0x5632; }, "0x5630 set");
    // clang-format off
    expectSameCodes([](int c) { return inTable(c, k5630SetProducts); },
                    [](int c) { return inCodes(c, {{0x5630, 0x5630}, {0x5632, 0x5632}}); }, "0x5630 set table");
    // These three codes fill part of the gap that the six-preset list below leaves between 0x6018
    // and 0x6026.
    expectSameCodes(is6020SetProduct, [](int c) { return inCodes(c, {0x6020, 0x6022, 0x6024}); }, "0x6020 set");
    // clang-format on
    expectSameCodes([](int c) { return inTable(c, k6020SetProducts); },
                    [](int c) {
                        return inCodes(c, {{0x6020, 0x6020}, {0x6022, 0x6022}, {0x6024, 0x6024}});
                    },
                    "0x6020 set table");
    expectSameCodes(
        is6038SetProduct, [](int c) { return c == 0x6038 || c == 0x6039; }, "0x6038 set");
    expectSameCodes([](int c) { return inTable(c, k6038SetProducts); },
                    [](int c) {
                        // One range with two neighbouring codes, the same selection as the two
                        // comparisons in the predicate check above.
                        return inCodes(c, {{0x6038, 0x6039}});
                    },
                    "0x6038 set table");
    expectSameCodes(
        is6042SetProduct, [](int c) { return c == 0x6042 || c == 0x6043; }, "0x6042 set");
    // The handler conditions below join this predicate to other codes, so a change to the set also
    // shows up in their checks.
    expectSameCodes(
        is6500SetProduct, [](int c) { return c == 0x6500 || c == 0x6510; }, "0x6500 set");
    expectSameCodes([](int c) { return inTable(c, k6500SetProducts); },
                    [](int c) {
                        return inCodes(c, {{0x6500, 0x6500}, {0x6510, 0x6510}});
                    },
                    "0x6500 set table");
    expectSameCodes(
        is6821SetProduct, [](int c) { return c == 0x6821 || c == 0x6825; }, "0x6821 set");
}

// clang-format off
TEST(ProductGroups, SetsTakenOverWhereTheySelectTheSameCodes) {
    expectSameCodes(isBackgroundVolumeProduct, [](int c) { return inCodes(c, {0x6461, 0x6481, 0x6491, 0x6620}); },
                    "background volume");
    expectSameCodes(is62WPackedProduct, [](int c) { return inCodes(c, {0x4D06, 0x4D16, 0x4D76, 0x4D86}); },
                    "packed 62W");
    expectSameCodes(isSixPresetProduct,
                    [](int c) {
                        // The list is not continuous: it goes from 0x6018 straight to 0x6026,
                        // leaving out 0x6020, 0x6022 and 0x6024, which form a group of their own.
                        return inCodes(c, {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032,
                                           0x6034, 0x6036});
                    },
                    "six presets");
    // A single constant is wrapped as a condition too, which proves over the whole code space that
    // it equals 0x3020 and nothing else.
    expectSameCodes([](int c) { return c == kTarnelProductCode; }, [](int c) { return c == 0x3020; }, "Tarnel");
}
// clang-format on

TEST(ProductGroups, HandlerConditionsThatJoinAGroupToOtherCodes) {
    // VOX Phone, Voice Prompt and FM Station Guide of the 62W words.
    // clang-format off
    expectSameCodes([](int c) { return is62WPackedProduct(c) || is6500SetProduct(c); },
                    [](int c) { return inCodes(c, {0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x6500, 0x6510}); }, "VOX Phone");
    // 0x3150 and 0x3161 stand on both sides, so what is really compared is the part that the group
    // predicate supplies: 0x6500 and 0x6510.
    expectSameCodes([](int c) { return inCodes(c, {0x3150, 0x3161}) || is6500SetProduct(c); },
                    [](int c) { return inCodes(c, {0x3150, 0x3161, 0x6500, 0x6510}); }, "Voice Prompt");
    // Two groups are joined here: 0x3142 and 0x3143 must come from is62VProduct, 0x6500 and 0x6510
    // from is6500SetProduct, and the two middle codes are spelled out on both sides.
    expectSameCodes([](int c) { return is62VProduct(c) || inCodes(c, {0x3150, 0x3161}) || is6500SetProduct(c); },
                    [](int c) { return inCodes(c, {0x3142, 0x3143, 0x3150, 0x3161, 0x6500, 0x6510}); },
                    "FM Station Guide");
    // clang-format on
    // Smart Volume Control in the VK1 word.
    expectSameCodes(
        isVk1SmartVolumeWordProduct,
        [](int c) {
            // isVk1SmartVolumeProduct is used as it stands, so this check fixes the relation
            // between the two groups: the word group is that one plus the seven codes of the
            // 0x5424 set. A code added to the smaller group must reach the word group as well.
            return isVk1SmartVolumeProduct(c) || inCodes(c, {0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5436});
        },
        "VK1 smart volume word");
}

}  // namespace
}  // namespace vl::test
