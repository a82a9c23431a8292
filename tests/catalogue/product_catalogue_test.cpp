/*
 * Pins down the product catalogue, the table that maps 16-bit product codes to a display name and
 * an internal name. One group of tests compares the table's keys, counts and name rules with fixed
 * expectations, so adding or removing an entry means updating the numbers here. The other group
 * looks codes up through findProduct, productName and the two name helpers, including a sweep over
 * the whole 16-bit range. The sweep builds its own code-to-entry map from the table and uses that
 * as the reference.
 */
#include "core/texts/product_catalogue.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vl::productName;

// The published keys of the catalogue: the codes of each entry joined by "/".
// clang-format off
constexpr std::string_view kKeys[] = {
    "0x2010", "0x2011", "0x2020", "0x2030", "0x2110", "0x2120", "0x2210", "0x2310", "0x3010",
    "0x3020", "0x3030", "0x3032", "0x3040", "0x3050", "0x3052", "0x3060", "0x3070", "0x3072",
    "0x3080", "0x3082", "0x3085", "0x3110", "0x3112", "0x3114", "0x3116", "0x3118", "0x3124",
    "0x3126", "0x3128", "0x3132", "0x3134", "0x3136", "0x3140", "0x3142/0x3143", "0x3144",
    "0x3146", "0x3148", "0x3150", "0x3152", "0x3154", "0x3156", "0x3161", "0x3170", "0x3210",
    "0x3211", "0x3212", "0x3213", "0x3214", "0x3215", "0x3216", "0x3217", "0x3218", "0x3219",
    "0x321A", "0x321B", "0x321C", "0x321D", "0x3223", "0x3232", "0x3233", "0x3240", "0x3260",
    "0x3264", "0x3300", "0x3310", "0x3320", "0x3330", "0x3340", "0x3341", "0x3342", "0x3343",
    "0x3350", "0x3360", "0x3370", "0x3380", "0x3400", "0x3410", "0x3420", "0x3430", "0x3451",
    "0x3500", "0x3540", "0x3550", "0x3560", "0x3570", "0x3701", "0x3800", "0x3802", "0x3900",
    "0x4010", "0x4020", "0x4021", "0x4023", "0x4025", "0x4030", "0x4040", "0x4050", "0x4110",
    "0x4111", "0x4112", "0x4113", "0x4120", "0x4210", "0x4310", "0x4330", "0x4410", "0x4430",
    "0x4510", "0x4530", "0x4610", "0x4D05/0x4D35/0x4D55", "0x4D06", "0x4D10/0x4D30/0x4D40",
    "0x4D15/0x4D45/0x4D65", "0x4D16", "0x4D20/0x4D50", "0x4D21", "0x4D75", "0x4D76", "0x4D85",
    "0x4D86", "0x5010/0x5060/0x5061", "0x5011", "0x5020/0x5070", "0x5030/0x5080",
    "0x5040/0x5050", "0x5210", "0x5310", "0x5320", "0x5330", "0x5345", "0x5410", "0x5412",
    "0x5414", "0x5416", "0x5418", "0x5420", "0x5424", "0x5426", "0x5428", "0x5430", "0x5432",
    "0x5434", "0x5436", "0x5440", "0x5441/0x5451", "0x5442", "0x5443", "0x5444", "0x5445",
    "0x5446", "0x5510", "0x5520", "0x5522", "0x5524", "0x5526", "0x5530", "0x5532", "0x5534",
    "0x5536", "0x5538", "0x5550", "0x5552", "0x5553", "0x5560", "0x5562", "0x5564", "0x5570",
    "0x5576", "0x5580", "0x5589", "0x5590", "0x5591", "0x5592", "0x5593", "0x5594", "0x5595",
    "0x5596", "0x5597", "0x5598", "0x5610", "0x5611", "0x5612", "0x5620", "0x5621", "0x5622",
    "0x5623", "0x5624", "0x5630", "0x5632", "0x5710", "0x5720", "0x5722", "0x5910", "0x5920",
    "0x6000", "0x6010", "0x6012", "0x6014", "0x6016", "0x6018", "0x6020", "0x6022", "0x6024",
    "0x6026", "0x6028", "0x6030", "0x6032", "0x6034", "0x6036", "0x6038", "0x6039", "0x6042",
    "0x6043", "0x6110", "0x6111", "0x6112", "0x6114", "0x6120", "0x6121", "0x6210", "0x6310",
    "0x6320", "0x6330", "0x6335", "0x6400", "0x6420", "0x6430", "0x6440", "0x6450", "0x6460",
    "0x6461", "0x6470", "0x6480", "0x6481", "0x6490", "0x6491", "0x6500", "0x6510", "0x6600",
    "0x6610", "0x6620", "0x6700", "0x6800", "0x6801", "0x6802", "0x6803", "0x6804", "0x6805",
    "0x6806", "0x6808", "0x6810", "0x6811", "0x6812", "0x6814", "0x6815", "0x6816", "0x6817",
    "0x6821", "0x6822", "0x6823", "0x6824", "0x6825", "0x6828", "0x6829", "0x6831", "0x6834",
    "0x6835", "0x6836", "0x6837", "0x6838", "0x6839", "0x683A", "0x6840", "0x6841", "0x6842",
    "0x6843", "0x6845", "0x6846", "0x6847", "0x6848", "0x6849", "0x684A", "0x684B", "0x684C",
    "0x684D", "0x684E", "0x684F", "0x6850", "0x6851", "0x6852", "0x6853", "0x6856", "0x6900",
    "0x6910", "0x6A01", "0x6A02", "0x6A03", "0x6A04", "0x6A05", "0x6A06", "0x6A07", "0x6A09",
    "0x6A0A", "0x6A0C", "0x6A0D", "0x6A0E", "0x6A0F", "0x6A10", "0x6A11", "0x6A13", "0x6A14",
    "0x6A15", "0x6A18", "0x6A19", "0x6A1D", "0x6A82", "0x6A83", "0x6A85", "0x6A86",
};
// clang-format on

std::string keyOf(const vl::ProductEntry& e) {
    // Rebuilds an entry's key in the form used by kKeys, with codes in the entry's own order:
    // 0x4D10, 0x4D30 and 0x4D40 become 0x4D10/0x4D30/0x4D40. Digits are upper case and padded to
    // four, as the comparison is by exact text.
    std::string key;
    // Room for 0x, four digits and the terminator, seven bytes in all, which a 16-bit code cannot
    // exceed.
    char buf[8];
    for (std::uint16_t c : e.codeList()) {
        std::snprintf(buf, sizeof buf, "0x%04X", c);
        if (!key.empty()) key += '/';
        key += buf;
    }
    return key;
}

struct NameCase {
    // Wider than a real code, so that negative values and values above 0xFFFF can be tried.
    std::int32_t code;
    // Zero asks for the display name, anything else for the internal name.
    int flag;
    // Empty when the lookup must find no entry.
    std::optional<std::string_view> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NameCase.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << std::hex << "code 0x" << c.code << std::dec << " flag " << c.flag;
}

// GoogleTest requires unique test names made of letters, digits and underscores. The leading index
// makes them unique, since code 0x2010 is tried with several non-zero flags that all read as
// internal. The first case becomes 0_code4D10_display, and a code of -1 prints as FFFFFFFF through
// the unsigned cast, avoiding a minus sign.
std::string caseName(const testing::TestParamInfo<NameCase>& info) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%zu_code%X_%s", info.index, static_cast<unsigned>(info.param.code),
                  info.param.flag != 0 ? "internal" : "display");
    return buf;
}

class CatalogueName : public testing::TestWithParam<NameCase> {};

TEST_P(CatalogueName, LooksUpExactly) {
    const NameCase& c = GetParam();
    // Both sides are optionals: an empty one equals only another empty one, and two filled ones
    // are compared by their characters.
    EXPECT_EQ(productName(c.code, c.flag), c.expected)
        << std::hex << "code 0x" << c.code << " flag " << std::dec << c.flag;
}

constexpr std::optional<std::string_view> none = std::nullopt;

// The codes of the masked entry, 0x5040 and 0x5050, differ only in bit 4, so the neighbours check
// that no other bit is ignored: 0x5041 differs in bit 0 and 0xD040 in bit 15. The values 0x15040
// and 0x14D10 would turn into the valid codes 0x5040 and 0x4D10 if the lookup cut its argument to
// 16 bits, so they must find nothing.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CatalogueName,
    testing::Values(
        // Three codes, one entry, one name for both purposes.
        NameCase{0x4D10, 0, "TVQ10"}, NameCase{0x4D10, 1, "TVQ10"}, NameCase{0x4D30, 0, "TVQ10"},
        NameCase{0x4D30, 1, "TVQ10"}, NameCase{0x4D40, 0, "TVQ10"}, NameCase{0x4D40, 1, "TVQ10"},
        // The masked entry, and its neighbours that must not match.
        NameCase{0x5040, 0, "WBZ10H-FM"}, NameCase{0x5050, 1, "WBZ10H-FM"}, NameCase{0x5041, 0, none},
        NameCase{0x5051, 1, none}, NameCase{0xD040, 0, none}, NameCase{0xD050, 1, none}, NameCase{0x15040, 0, none},
        // Single codes near the masked one keep their own entries.
        NameCase{0x5060, 0, "WBZ10"}, NameCase{0x5070, 0, "WBZ10H"}, NameCase{0x5030, 0, "WBZ10-FM"},
        // Display and internal name differ; any non-zero flag asks for the internal one.
        NameCase{0x2010, 0, "ZV.LNK"}, NameCase{0x2010, 1, "ZV-LNK"}, NameCase{0x2010, 7, "ZV-LNK"},
        NameCase{0x2010, -1, "ZV-LNK"}, NameCase{0x2010, INT_MIN, "ZV-LNK"},
        // Revisions under one display name.
        NameCase{0x3110, 0, "62W"}, NameCase{0x3110, 1, "62W"}, NameCase{0x3211, 0, "62W"},
        NameCase{0x3211, 1, "62WV2"}, NameCase{0x3124, 0, "V7 AVI"}, NameCase{0x3124, 1, "Q7_EVO"},
        NameCase{0x6801, 0, "V7 AVI"}, NameCase{0x6801, 1, "AIROHAQ7EVO"}, NameCase{0x3060, 0, "V7 Ada"},
        NameCase{0x3060, 1, "Q7_Pro"},
        // Other rows the rest of the manager relies on.
        NameCase{0x4010, 0, "Tolva"}, NameCase{0x4010, 1, "Tolva"}, NameCase{0x4D21, 0, "Banrevo"},
        NameCase{0x4D21, 1, "VARNHOLD_TVQ10R"}, NameCase{0x5441, 0, "YQ VELKORN R"},
        NameCase{0x5441, 1, "QCC_YQVELKORNR"}, NameCase{0x5451, 0, "YQ VELKORN R"},
        NameCase{0x5451, 1, "QCC_YQVELKORNR"}, NameCase{0x3020, 0, "TARNEL"}, NameCase{0x3020, 1, "TARNEL"},
        NameCase{0x4210, 0, "82T"}, NameCase{0x4210, 1, "82T"}, NameCase{0x5623, 0, "VK46Y"},
        NameCase{0x5623, 1, "VK46Y"},
        // Outside the table: management mode, below, above, negative, wide.
        NameCase{0xCD10, 0, none}, NameCase{0xCD10, 1, none}, NameCase{0x1FFF, 0, none}, NameCase{0x6A87, 1, none},
        NameCase{-1, 0, none}, NameCase{-1, 1, none}, NameCase{INT_MIN, 0, none}, NameCase{0x14D10, 0, none},
        NameCase{0, 0, none}),
    caseName);

TEST(Catalogue, HoldsExactlyThePublishedKeysInOrder) {
    const auto table = vl::productCatalogue();
    // Has to be an assertion that stops the test, because the loop indexes kKeys with the table's
    // size.
    ASSERT_EQ(table.size(), std::size(kKeys));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(keyOf(table[i]), kKeys[i]) << "entry " << i;
    }
}

TEST(Catalogue, EveryCodeMapsToItsOwnEntryAndNoOtherCodeMapsAtAll) {
    // Holds the address of each owning entry. The sweep compares addresses, so findProduct must
    // return a pointer into the very table that productCatalogue exposes, not to a copy.
    std::map<std::int32_t, const vl::ProductEntry*> owner;
    for (const vl::ProductEntry& e : vl::productCatalogue()) {
        for (std::uint16_t c : e.codeList()) {
            // The insertion fails when the code is already present, which reveals a code claimed
            // by two entries.
            EXPECT_TRUE(owner.emplace(c, &e).second) << "code in two entries: " << c;
        }
    }
    // The 320 entries have one code each plus 14 further ones, spread over the nine multi-code
    // entries and the masked one: 320 + 14 = 334.
    EXPECT_EQ(owner.size(), 334u);
    for (std::int32_t code = 0; code <= 0xFFFF; ++code) {
        const auto it = owner.find(code);
        const vl::ProductEntry* expected = it == owner.end() ? nullptr : it->second;
        // Each code is tried twice, as it is and with bit 15 set. For 0x4D10 the second try is
        // 0xCD10 and must give null. Where the bit is already set, both tries are the same number
        // and so must agree.
        ASSERT_EQ(vl::findProduct(code), expected) << std::hex << "code 0x" << code;
        // Firmware management mode is never looked up with bit 15 set.
        ASSERT_EQ(vl::findProduct(code | 0x8000), (code & 0x8000) ? expected : nullptr)
            << std::hex << "code 0x" << (code | 0x8000);
    }
}

TEST(Catalogue, ShapeOfTheTable) {
    std::size_t sameName = 0, multiCode = 0, maskedEntries = 0;
    std::map<std::string_view, int> displayUses;
    for (const vl::ProductEntry& e : vl::productCatalogue()) {
        sameName += e.displayName == e.internalName;
        // The masked entry also lists more than one code, so it is left out here and counted on
        // its own below.
        multiCode += e.codeCount > 1 && !e.masked;
        maskedEntries += e.masked;
        // A name seen for the first time starts at zero.
        ++displayUses[e.displayName];
    }
    EXPECT_EQ(sameName, 110u);
    EXPECT_EQ(multiCode, 9u);
    EXPECT_EQ(maskedEntries, 1u);
    int repeated = 0;
    for (const auto& [name, uses] : displayUses) {
        EXPECT_LE(uses, 4) << name;
        // Counts names, not entries: 62W, shared by 0x3110 and 0x3211, adds one however many
        // entries carry it.
        repeated += uses > 1;
    }
    EXPECT_EQ(repeated, 41);
}

TEST(Catalogue, InternalNamesAreUniqueSafeFileStems) {
    std::set<std::string_view> seen;
    for (const vl::ProductEntry& e : vl::productCatalogue()) {
        const std::string_view n = e.internalName;
        // Uniqueness matters for internal names only. Display names may repeat, as the revisions
        // of one product show.
        EXPECT_TRUE(seen.insert(n).second) << "internal name used twice: " << n;
        ASSERT_FALSE(n.empty());
        EXPECT_LE(n.size(), vl::kMaxInternalNameLength) << n;
        EXPECT_EQ(n.find(' '), std::string_view::npos) << "blank in " << n;
        for (char ch : n) {
            // Compared by explicit ASCII ranges, so the result does not depend on the locale. A
            // dot is refused too: the entry shown as ZV.LNK has the internal name ZV-LNK.
            const bool ok = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                            ch == '_' || ch == '-';
            EXPECT_TRUE(ok) << "'" << ch << "' in " << n;
        }
        // Callers hand the names to C formatting as NUL-terminated strings.
        EXPECT_EQ(n.data()[n.size()], '\0') << n;
        // Display names need the terminator as well, but may contain blanks and dots, so the
        // character rule is not applied to them.
        EXPECT_EQ(e.displayName.data()[e.displayName.size()], '\0') << e.displayName;
        EXPECT_FALSE(e.displayName.empty());
    }
    // Every internal name is distinct, so this is also the number of entries in the table.
    EXPECT_EQ(seen.size(), 320u);
}

// Each helper must agree with the table for every code, including the second and later codes of an
// entry.
TEST(Catalogue, DisplayNameHelpersFollowTheFlag) {
    for (const vl::ProductEntry& e : vl::productCatalogue()) {
        for (std::uint16_t c : e.codeList()) {
            EXPECT_EQ(vl::productDisplayName(c), e.displayName);
            EXPECT_EQ(vl::productInternalName(c), e.internalName);
        }
    }
    EXPECT_EQ(vl::productDisplayName(0x1234), std::nullopt);
    // 0x3211 is a valid code, but with bit 15 set it becomes 0xB211 and has no name.
    EXPECT_EQ(vl::productInternalName(0x8000 | 0x3211), std::nullopt);
}

}  // namespace
