/*
 * Checks which picture name productImageName gives for a product code and sub-model value. There
 * are three outcomes: a picture of the product's own, the emblem as fallback, or no name at all.
 * Chosen edge cases come first, then sweeps over all 16-bit codes compare the outcomes with the
 * product catalogue and with the published lists of image names. The tests handle names only; no
 * image is loaded.
 */
#include "core/texts/product_images.h"

#include "core/texts/product_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace {

using vl::productImageName;

// Products whose picture is not shown.
constexpr std::uint16_t kNoPictureCodes[] = {
    0x3451, 0x3802, 0x6816, 0x6823, 0x6829, 0x6831, 0x6834, 0x6835, 0x6836, 0x6837, 0x6839, 0x6840, 0x6841, 0x6842,
    0x6843, 0x6845, 0x6846, 0x6847, 0x6848, 0x6849, 0x684A, 0x684B, 0x684C, 0x684E, 0x684F, 0x6851, 0x6852, 0x6853,
    0x6856, 0x6A01, 0x6A02, 0x6A04, 0x6A05, 0x6A06, 0x6A07, 0x6A09, 0x6A0A, 0x6A0C, 0x6A0D, 0x6A0E, 0x6A0F, 0x6A10,
    0x6A11, 0x6A13, 0x6A14, 0x6A15, 0x6A18, 0x6A19, 0x6A1D, 0x6A82, 0x6A83, 0x6A85, 0x6A86,
};

struct ImageCase {
    std::int32_t code;
    int division;  // the record's sub-model value
    // Empty means that no picture is shown, which is a different result from the emblem.
    std::optional<std::string_view> expected;
};

void PrintTo(const ImageCase& c, std::ostream* os) {
    *os << std::hex << "code 0x" << c.code << std::dec << " division " << c.division;
}

std::string caseName(const testing::TestParamInfo<ImageCase>& info) {
    // The index alone is unique and valid as a test name, even for negative codes.
    return std::to_string(info.index);  // the printed parameter says which case it is
}

class ProductImage : public testing::TestWithParam<ImageCase> {};

TEST_P(ProductImage, Name) {
    const ImageCase& c = GetParam();
    EXPECT_EQ(productImageName(c.code, c.division), c.expected)
        << std::hex << "code 0x" << c.code << std::dec << " division " << c.division;
}

constexpr std::optional<std::string_view> none = std::nullopt;
constexpr std::string_view emblem = "vostrelin.icns";

// Only 16 and 27 select the variant of 0x4210. The value 16 + 256 = 272 would become 16 if it were
// cut to a byte, and -16 would match if the sign were dropped, so both must give the plain
// picture. 0xC210 is 0x4210 with bit 15 set and falls back to the emblem.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProductImage,
    testing::Values(
        // The only product that looks beyond its code.
        ImageCase{0x4210, 16, "82tevo.png"}, ImageCase{0x4210, 27, "82tevo.png"}, ImageCase{0x4210, 0, "82t.png"},
        ImageCase{0x4210, 17, "82t.png"}, ImageCase{0x4210, -16, "82t.png"}, ImageCase{0x4210, 16 + 256, "82t.png"},
        // The sub-model value means nothing for other codes.
        ImageCase{0x3110, 16, "62w.png"}, ImageCase{0xC210, 16, emblem},
        // Codes of one entry, revisions and chip families share one picture.
        ImageCase{0x4D10, 0, "tvq10.png"}, ImageCase{0x4D30, 0, "tvq10.png"}, ImageCase{0x4D40, 0, "tvq10.png"},
        ImageCase{0x3110, 0, "62w.png"}, ImageCase{0x3211, 0, "62w.png"}, ImageCase{0x3124, 0, "q7.png"},
        ImageCase{0x6801, 0, "q7.png"}, ImageCase{0x3020, 0, "tarnel.png"}, ImageCase{0x5623, 0, "VK46Y.png"},
        // No picture shown.
        ImageCase{0x6A86, 0, none}, ImageCase{0x3451, 0, none}, ImageCase{0x6A03, 0, "jorviks.png"},
        // The emblem: two catalogue codes, codes outside it, management mode, odd values.
        ImageCase{0x3082, 0, emblem}, ImageCase{0x5436, 0, emblem}, ImageCase{0x1234, 0, emblem},
        ImageCase{0xCD10, 0, emblem}, ImageCase{0x8000 | 0x3451, 0, emblem}, ImageCase{-1, 0, emblem},
        ImageCase{INT_MIN, 0, emblem}, ImageCase{0x14D10, 0, emblem}, ImageCase{0x6A87, 0, emblem}),
    caseName);

TEST(ProductImages, CoverTheCatalogueInTheRightShares) {
    std::set<std::int32_t> catalogueCodes;
    for (const vl::ProductEntry& e : vl::productCatalogue()) {
        for (std::uint16_t c : e.codeList()) catalogueCodes.insert(c);
    }
    const std::set<std::int32_t> noPicture(std::begin(kNoPictureCodes), std::end(kNoPictureCodes));
    // A code listed twice would collapse in the set and show up here as a smaller count.
    ASSERT_EQ(noPicture.size(), 53u);

    std::size_t own = 0, nulls = 0, fallback = 0;
    std::set<std::string_view> names;
    for (std::int32_t code = 0; code <= 0xFFFF; ++code) {
        const auto name = productImageName(code, 0);
        if (!catalogueCodes.count(code)) {
            // Codes outside the catalogue must give the emblem, not an empty result, and are left
            // out of the shares counted below.
            ASSERT_EQ(name, emblem) << std::hex << "code 0x" << code;
            continue;
        }
        if (!name) {
            ++nulls;
            // Membership together with the count of 53 below proves that the codes without a
            // picture are exactly the listed ones.
            EXPECT_TRUE(noPicture.count(code)) << std::hex << "code 0x" << code;
        } else if (*name == emblem) {
            ++fallback;
            EXPECT_TRUE(code == 0x3082 || code == 0x5436) << std::hex << "code 0x" << code;
        } else {
            ++own;
            names.insert(*name);
        }
    }
    // The three shares add up to the whole catalogue: 279 + 53 + 2 = 334 codes. The 279 codes use
    // only 169 different pictures, since revisions share them.
    EXPECT_EQ(own, 279u);
    EXPECT_EQ(nulls, 53u);
    EXPECT_EQ(fallback, 2u);
    EXPECT_EQ(names.size(), 169u);
}

TEST(ProductImages, CodesOfOneEntryShareAPicture) {
    for (const vl::ProductEntry& e : vl::productCatalogue()) {
        // May be empty; then the entry's other codes must give no picture either.
        const auto first = productImageName(e.codes[0], 0);
        for (std::uint16_t c : e.codeList()) {
            EXPECT_EQ(productImageName(c, 0), first) << e.internalName;
        }
    }
}

TEST(ProductImages, NameListsMatchWhatTheTableReturns) {
    std::set<std::string_view> returnable;
    for (std::int32_t code = 0; code <= 0xFFFF; ++code) {
        // Sub-model 16 is enough to reach the variant picture, because 27 returns the same name.
        for (int division : {0, 16}) {
            // The emblem is a fallback and not a product picture, so it is kept out of the
            // comparison with the product list.
            if (auto n = productImageName(code, division); n && *n != emblem) returnable.insert(*n);
        }
    }
    const auto listed = vl::productImageNames();
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_EQ(std::set<std::string_view>(listed.begin(), listed.end()), returnable);
    // The set comparison above hides duplicates; equal sizes rule them out.
    EXPECT_EQ(listed.size(), returnable.size());

    // Every name the window loads is listed once, and names are plain file names.
    std::set<std::string_view> all;
    for (std::string_view n : vl::applicationImageNames()) {
        EXPECT_TRUE(all.insert(n).second) << "listed twice: " << n;
        EXPECT_EQ(n.find('/'), std::string_view::npos) << n;
        EXPECT_NE(n.find('.'), std::string_view::npos) << n;
    }
    // The application list must contain every product picture as well as the fixed images.
    for (std::string_view n : returnable) EXPECT_TRUE(all.count(n)) << n;
    for (std::string_view n : {vl::kEmblemImageName, vl::kHomeImageName, vl::kBackgroundImageName}) {
        EXPECT_TRUE(all.count(n)) << n;
    }
    EXPECT_EQ(vl::mainButtonImageNames().size(), 3u);
    EXPECT_EQ(vl::languageButtonImageNames().size(), 13u);
    // The first and last positions are pinned because the flag tests in image_resources_test.cpp
    // index this list by language number, 0 to 12.
    EXPECT_EQ(vl::languageButtonImageNames()[0], "english.png");
    EXPECT_EQ(vl::languageButtonImageNames()[12], "poland.png");
}

}  // namespace
