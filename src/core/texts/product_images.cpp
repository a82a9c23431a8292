/*
 * Maps a USB product code to the name of the picture shown for it, and builds the lists of image
 * names from the same data. One table, sorted by code, is the source: a lookup searches it by
 * halving, while compile-time code checks its order, counts its rows and derives the sorted list
 * of distinct names and the combined list of application images. The accessors at the end only
 * hand out views of these constants, so nothing is initialised at run time, no call has to come
 * first and there is no state to lock.
 */
#include "core/texts/product_images.h"

#include <algorithm>
#include <array>

namespace vl {
namespace {

// Marks a product that has a row but shows no picture, which differs from having no row: the
// lookup returns nothing for the first and the emblem for the second. Being default-constructed,
// its data() is null, so code walking the rows must test empty() before using a name as a C
// string.
constexpr std::string_view kNoPicture{};

// Hardware revisions and editions of one product share its picture.
constexpr ProductImageRow kImages[] = {
    {0x2010, "zvlnk.png"},
    {0x2011, "zvlnk.png"},
    {0x2020, "jmera.png"},
    {0x2030, "jmera2.png"},
    {0x2110, "halvex.png"},
    {0x2120, "halvex.png"},
    {0x2210, "pellix.png"},
    {0x2310, "pellixmc.png"},
    {0x3010, "lumora.png"},
    {0x3020, "tarnel.png"},
    {0x3030, "w5.png"},
    {0x3032, "w5.png"},
    {0x3040, "w5pro.png"},
    {0x3050, "q7.png"},
    {0x3052, "q7.png"},
    {0x3060, "q7pro.png"},
    {0x3070, "w3.png"},
    {0x3072, "w3.png"},
    {0x3080, "w1.png"},
    {0x3085, "w1.png"},
    {0x3110, "62w.png"},
    {0x3112, "yq62w.png"},
    {0x3114, "stellancem.png"},
    {0x3116, "stellancem.png"},
    {0x3118, "dosmiram.png"},
    {0x3124, "q7.png"},
    {0x3126, "w5evo.png"},
    {0x3128, "orbilinem.png"},
    {0x3132, "krennelm.png"},
    {0x3134, "krennelm.png"},
    {0x3136, "trovik.png"},
    {0x3140, "brigandorm.png"},
    {0x3142, "62v.png"},
    {0x3143, "62v.png"},
    {0x3144, "62vlite.png"},
    {0x3146, "stellancem.png"},
    {0x3148, "dosmiram.png"},
    {0x3150, "calvane.png"},
    {0x3152, "calvane.png"},
    {0x3154, "norvel.png"},
    {0x3156, "norvel.png"},
    {0x3161, "relvik2.png"},
    {0x3170, "VK30.png"},
    {0x3210, "stellancem.png"},
    {0x3211, "62w.png"},
    {0x3212, "dosmiram.png"},
    {0x3213, "yq62w.png"},
    {0x3214, "krennelm.png"},
    {0x3215, "orbilinem.png"},
    {0x3216, "brigandorm.png"},
    {0x3217, "VK50.png"},
    {0x3218, "calvane.png"},
    {0x3219, "norvel.png"},
    {0x321A, "caskoh1.png"},
    {0x321B, "caskoh1.png"},
    {0x321C, "trovik.png"},
    {0x321D, "VK50S.png"},
    {0x3223, "relvik2.png"},
    {0x3232, "sightra.png"},
    {0x3233, "sightra.png"},
    {0x3240, "sightrapro.png"},
    {0x3260, "dosmiram.png"},
    {0x3264, "stellancem.png"},
    {0x3300, "fendrel.png"},
    {0x3310, "fendrel.png"},
    {0x3320, "fendrel.png"},
    {0x3330, "quillar.png"},
    {0x3340, "dmesta3.png"},
    {0x3341, "dmesta3.png"},
    {0x3342, "dmesta3.png"},
    {0x3343, "dmesta3.png"},
    {0x3350, "dmesta5.png"},
    {0x3360, "dmesta5.png"},
    {0x3370, "dmesta6.png"},
    {0x3380, "dmesta7.png"},
    {0x3400, "dmesta4.png"},
    {0x3410, "dmesta4.png"},
    {0x3420, "dmesta6r.png"},
    {0x3430, "dmesta7r.png"},
    {0x3451, kNoPicture},
    {0x3500, "relay10.png"},
    {0x3540, "relay20.png"},
    {0x3550, "relaybase.png"},
    {0x3560, "relay10.png"},
    {0x3570, "relay20.png"},
    {0x3701, "skarn.png"},
    {0x3800, "ossmira.png"},
    {0x3802, kNoPicture},
    {0x3900, "thalvik.png"},
    {0x4010, "tolva.png"},
    {0x4020, "tolva2.png"},
    {0x4021, "tolva2.png"},
    {0x4023, "tolva2.png"},
    {0x4025, "tolva2.png"},
    {0x4030, "isbern.png"},
    {0x4040, "isbern.png"},
    {0x4050, "isbern.png"},
    {0x4110, "corvel.png"},
    {0x4111, "corvel.png"},
    {0x4112, "corvel2.png"},
    {0x4113, "corvel2.png"},
    {0x4120, "wendlor.png"},
    {0x4210, "82t.png"},
    {0x4310, "stellance.png"},
    {0x4330, "stellancepro.png"},
    {0x4410, "stellanceinc.png"},
    {0x4430, "stellanceinc.png"},
    {0x4510, "orbiline2.png"},
    {0x4530, "kdn2.png"},
    {0x4610, "wzr82n.png"},
    {0x4D05, "tvq5.png"},
    {0x4D06, "tvq5.png"},
    {0x4D10, "tvq10.png"},
    {0x4D15, "tvq10s.png"},
    {0x4D16, "tvq10s.png"},
    {0x4D20, "tvq20.png"},
    {0x4D21, "banrevo.png"},
    {0x4D30, "tvq10.png"},
    {0x4D35, "tvq5.png"},
    {0x4D40, "tvq10.png"},
    {0x4D45, "tvq10s.png"},
    {0x4D50, "tvq20.png"},
    {0x4D55, "tvq5.png"},
    {0x4D65, "tvq10s.png"},
    {0x4D75, "tvq20s.png"},
    {0x4D76, "tvq20s.png"},
    {0x4D85, "tvq30.png"},
    {0x4D86, "tvq30.png"},
    {0x5010, "wbz10.png"},
    {0x5011, "wbz10.png"},
    {0x5020, "wbz10h.png"},
    {0x5030, "wbz10fm.png"},
    {0x5040, "wbz10hfm.png"},
    {0x5050, "wbz10hfm.png"},
    {0x5060, "wbz10.png"},
    {0x5061, "wbz10.png"},
    {0x5070, "wbz10h.png"},
    {0x5080, "wbz10fm.png"},
    {0x5210, "wbz20.png"},
    {0x5310, "rcx1.png"},
    {0x5320, "rcx2.png"},
    {0x5330, "rcx3.png"},
    {0x5345, "grindel.png"},
    {0x5410, "yv1.png"},
    {0x5412, "yv2.png"},
    {0x5414, "yv4.png"},
    {0x5416, "dkv01.png"},
    {0x5418, "yvr.png"},
    {0x5420, "tqworbel.png"},
    {0x5424, "solvane.png"},
    {0x5426, "solvane.png"},
    {0x5428, "solvane.png"},
    {0x5430, "solvane.png"},
    {0x5432, "yv2.png"},
    {0x5434, "yv4.png"},
    {0x5440, "yqvelkorn.png"},
    {0x5441, "yqvelkornr.png"},
    {0x5442, "velkorn.png"},
    {0x5443, "velkornr.png"},
    {0x5444, "velkorns.png"},
    {0x5445, "velkorn.png"},
    {0x5446, "velkorns.png"},
    {0x5451, "yqvelkornr.png"},
    {0x5510, "46q.png"},
    {0x5520, "46v.png"},
    {0x5522, "yqbrigandor.png"},
    {0x5524, "brigandor.png"},
    {0x5526, "stellancelite.png"},
    {0x5530, "46t.png"},
    {0x5532, "46t.png"},
    {0x5534, "46t.png"},
    {0x5536, "brigandorlite.png"},
    {0x5538, "46v.png"},
    {0x5550, "krennel.png"},
    {0x5552, "krennel.png"},
    {0x5553, "krennel.png"},
    {0x5560, "46s.png"},
    {0x5562, "46s.png"},
    {0x5564, "46s.png"},
    {0x5570, "46qevo.png"},
    {0x5576, "46qevo.png"},
    {0x5580, "46qpro.png"},
    {0x5589, "46qpro.png"},
    {0x5590, "46x.png"},
    {0x5591, "46x.png"},
    {0x5592, "46xpro.png"},
    {0x5593, "46xpro.png"},
    {0x5594, "yq46x.png"},
    {0x5595, "46x.png"},
    {0x5596, "46xmesh.png"},
    {0x5597, "46xmesh.png"},
    {0x5598, "46xduo.png"},
    {0x5610, "46yqvloft.png"},
    {0x5611, "46yorbiline.png"},
    {0x5612, "46yvglide.png"},
    {0x5620, "46yz9.png"},
    {0x5621, "46yosuko.png"},
    {0x5622, "VK1A.png"},
    {0x5623, "VK46Y.png"},
    {0x5624, "VK1S.png"},
    {0x5630, "46y.png"},
    {0x5632, "46y.png"},
    {0x5710, "dosmira.png"},
    {0x5720, "dosmiralite.png"},
    {0x5722, "dosmiralite.png"},
    {0x5910, "vorsktalvane.png"},
    {0x5920, "meridanewhipcrest.png"},
    {0x6000, "caskel.png"},
    {0x6010, "v50.png"},
    {0x6012, "v50.png"},
    {0x6014, "v50s.png"},
    {0x6016, "v50s.png"},
    {0x6018, "v50r.png"},
    {0x6020, "v30.png"},
    {0x6022, "v30.png"},
    {0x6024, "v30duo.png"},
    {0x6026, "v20.png"},
    {0x6028, "v20.png"},
    {0x6030, "v10.png"},
    {0x6032, "v10.png"},
    {0x6034, "v10lite.png"},
    {0x6036, "v60.png"},
    {0x6038, "v60.png"},
    {0x6039, "v60pro.png"},
    {0x6042, "v40.png"},
    {0x6043, "v40.png"},
    {0x6110, "rallen.png"},
    {0x6111, "rallen.png"},
    {0x6112, "rallenpro.png"},
    {0x6114, "rallenlite.png"},
    {0x6120, "ostra.png"},
    {0x6121, "ostra.png"},
    {0x6210, "46ypad.png"},
    {0x6310, "varda.png"},
    {0x6320, "vardapro.png"},
    {0x6330, "vardamesh.png"},
    {0x6335, "vardamesh.png"},
    {0x6400, "VK1M.png"},
    {0x6420, "quarn.png"},
    {0x6430, "quarnpro.png"},
    {0x6440, "quarns.png"},
    {0x6450, "quarnx.png"},
    {0x6460, "ebrel.png"},
    {0x6461, "ebrel.png"},
    {0x6470, "ebrelpro.png"},
    {0x6480, "ebrels.png"},
    {0x6481, "ebrels.png"},
    {0x6490, "ebrelx.png"},
    {0x6491, "ebrelx.png"},
    {0x6500, "duvan.png"},
    {0x6510, "duvanpro.png"},
    {0x6600, "mirel.png"},
    {0x6610, "mirelpro.png"},
    {0x6620, "mirellite.png"},
    {0x6700, "tessar.png"},
    {0x6800, "62w.png"},
    {0x6801, "q7.png"},
    {0x6802, "w5evo.png"},
    {0x6803, "stellancem.png"},
    {0x6804, "dosmiram.png"},
    {0x6805, "krennelm.png"},
    {0x6806, "orbilinem.png"},
    {0x6808, "trovik.png"},
    {0x6810, "calvane.png"},
    {0x6811, "norvel.png"},
    {0x6812, "brigandorm.png"},
    {0x6814, "zentra.png"},
    {0x6815, "zentrapro.png"},
    {0x6816, kNoPicture},
    {0x6817, "zentras.png"},
    {0x6821, "arvel.png"},
    {0x6822, "arvelpro.png"},
    {0x6823, kNoPicture},
    {0x6824, "arvels.png"},
    {0x6825, "arvelx.png"},
    {0x6828, "brast.png"},
    {0x6829, kNoPicture},
    {0x6831, kNoPicture},
    {0x6834, kNoPicture},
    {0x6835, kNoPicture},
    {0x6836, kNoPicture},
    {0x6837, kNoPicture},
    {0x6838, "delvars.png"},
    {0x6839, kNoPicture},
    {0x683A, "delvarduo.png"},
    {0x6840, kNoPicture},
    {0x6841, kNoPicture},
    {0x6842, kNoPicture},
    {0x6843, kNoPicture},
    {0x6845, kNoPicture},
    {0x6846, kNoPicture},
    {0x6847, kNoPicture},
    {0x6848, kNoPicture},
    {0x6849, kNoPicture},
    {0x684A, kNoPicture},
    {0x684B, kNoPicture},
    {0x684C, kNoPicture},
    {0x684D, "hesker.png"},
    {0x684E, kNoPicture},
    {0x684F, kNoPicture},
    {0x6850, "heskerx.png"},
    {0x6851, kNoPicture},
    {0x6852, kNoPicture},
    {0x6853, kNoPicture},
    {0x6856, kNoPicture},
    {0x6900, "gorran.png"},
    {0x6910, "gorranpro.png"},
    {0x6A01, kNoPicture},
    {0x6A02, kNoPicture},
    {0x6A03, "jorviks.png"},
    {0x6A04, kNoPicture},
    {0x6A05, kNoPicture},
    {0x6A06, kNoPicture},
    {0x6A07, kNoPicture},
    {0x6A09, kNoPicture},
    {0x6A0A, kNoPicture},
    {0x6A0C, kNoPicture},
    {0x6A0D, kNoPicture},
    {0x6A0E, kNoPicture},
    {0x6A0F, kNoPicture},
    {0x6A10, kNoPicture},
    {0x6A11, kNoPicture},
    {0x6A13, kNoPicture},
    {0x6A14, kNoPicture},
    {0x6A15, kNoPicture},
    {0x6A18, kNoPicture},
    {0x6A19, kNoPicture},
    {0x6A1D, kNoPicture},
    {0x6A82, kNoPicture},
    {0x6A83, kNoPicture},
    {0x6A85, kNoPicture},
    {0x6A86, kNoPicture},
};

// Compares each row with the one before it, hence the start at 1. The >= rejects a repeated code
// as well as a descending one. The lookup depends on this: on an unsorted table the binary search
// could miss a row that exists, and with a repeated code the later row could never be reached.
constexpr bool rowsSortedAndUnique() {
    for (std::size_t i = 1; i < std::size(kImages); ++i) {
        if (kImages[i - 1].code >= kImages[i].code) return false;
    }
    return true;
}
static_assert(rowsSortedAndUnique());

// An empty name is the only sign of a row without a picture, so one comparison serves both counts:
// with true it counts the rows whose name is not empty, with false those whose name is.
constexpr std::size_t countRows(bool withPicture) {
    std::size_t n = 0;
    for (const ProductImageRow& r : kImages) {
        if (r.imageName.empty() != withPicture) ++n;
    }
    return n;
}
// The two counts add up to the 332 rows of the table, so a row added, lost or switched between
// picture and no picture stops the build until the figure is changed deliberately. A new row that
// reuses an existing picture moves 279 to 280 and leaves the count of distinct names at 169.
static_assert(countRows(true) == 279);
static_assert(countRows(false) == 53);

// Counts a name only at its first appearance, by looking through all earlier rows. Checking just
// the neighbouring row would count too many, because repeats can lie far apart: "q7.png" stands at
// 0x3050 and 0x3052 and again at 0x3124 and 0x6801. The work grows with the square of the row
// count, but the result initialises a constexpr variable, so it is done at compile time.
constexpr std::size_t countDistinctNames() {
    std::size_t n = 0;
    for (std::size_t i = 0; i < std::size(kImages); ++i) {
        if (kImages[i].imageName.empty()) continue;
        bool seen = false;
        for (std::size_t j = 0; j < i && !seen; ++j) seen = kImages[j].imageName == kImages[i].imageName;
        if (!seen) ++n;
    }
    return n;
}
// Sizes the name array below, which therefore grows by itself when a row brings a new picture;
// only the asserted figure has to be edited by hand.
inline constexpr std::size_t kDistinctNames = countDistinctNames();
static_assert(kDistinctNames == 169);

// Gathers each picture name once, in table order, and then sorts. The extra slot is for the 0x4210
// sub-model picture, which no row carries. The count and this loop must agree on what a distinct
// name is: a surplus name would be written past the end, which fails the build during constant
// evaluation, and a missing one would leave an empty entry in the list.
constexpr auto kNames = [] {
    std::array<std::string_view, kDistinctNames + 1> names{};
    std::size_t n = 0;
    for (const ProductImageRow& r : kImages) {
        if (r.imageName.empty()) continue;
        // Only the first n slots are searched, as those after them are still empty views. Reaching
        // the end of that part means the name is new.
        if (std::find(names.begin(), names.begin() + n, r.imageName) == names.begin() + n) {
            names[n++] = r.imageName;
        }
    }
    // Here n is 169, the index of the last slot. This name is added without the duplicate test, so
    // a table row that came to use it as well would make it appear twice in the list.
    names[n] = k82TevoImageName;
    // The order is by character code, not alphabetical: digits come before capitals and capitals
    // before small letters, so "46q.png" precedes "VK1A.png", which precedes "arvel.png". A search
    // of this list has to compare in the same way.
    std::sort(names.begin(), names.end());
    return names;
}();

// The position is the key, so reordering the entries would give a button the picture of another
// state without any error.
constexpr std::array<std::string_view, 3> kMainButtonImages = {
    "23811633.png",   // enabled and on
    "238238238.png",  // enabled and off
    "219219230.png",  // disabled
};

// The index is the language number: 0 gives "english.png", 9 "chinese.png" and 12 "poland.png". A
// new language belongs at the end, since an insertion would shift the flag of every language after
// it.
constexpr std::array<std::string_view, 13> kLanguageButtonImages = {
    "english.png", "french.png",  "german.png",  "italian.png", "japanese.png", "korean.png", "spanish.png",
    "dutch.png",   "russian.png", "chinese.png", "finland.png", "czech.png",    "poland.png",
};

// Joins the lists one after another, so the whole is not sorted even though its first part is.
// With 170 product names, the five single images take indexes 170 to 174, the main buttons 175 to
// 177 and the languages 178 to 190. The 5 in the size must match the single assignments below: one
// assignment too many fails the build, but a size too large goes unnoticed and leaves empty names
// at the end.
constexpr auto kAllImages = [] {
    std::array<std::string_view, kNames.size() + 5 + kMainButtonImages.size() + kLanguageButtonImages.size()> all{};
    std::size_t n = 0;
    for (std::string_view s : kNames) all[n++] = s;
    all[n++] = kEmblemImageName;
    all[n++] = kHomeImageName;
    all[n++] = kBackgroundImageName;
    all[n++] = kLockedPadlockImageName;
    all[n++] = kCautionImageName;
    for (std::string_view s : kMainButtonImages) all[n++] = s;
    for (std::string_view s : kLanguageButtonImages) all[n++] = s;
    return all;
}();

}  // namespace

// Three outcomes have to be told apart by the caller: 0x2011 gives "zvlnk.png", 0x2012 has no row
// and gives the emblem, and 0x3451 has a row without a picture and gives nothing.
std::optional<std::string_view> productImageName(std::int32_t code, int division82TevoValue) {
    // Tested before the table because 0x4210 also has an ordinary row: with 16 or 27 the result is
    // the sub-model picture, with any other value the search goes on and finds "82t.png".
    if (code == k82TProductCode && (division82TevoValue == 16 || division82TevoValue == 27)) {
        return k82TevoImageName;
    }
    // Must come before the narrowing cast, which keeps only the low 16 bits: 0x12010 would
    // otherwise turn into 0x2010 and show that product's picture.
    if (code < 0 || code > 0xFFFF) return kEmblemImageName;
    const auto c = static_cast<std::uint16_t>(code);
    // Finds the first row whose code is not below c, which need not be an exact match: 0x4211
    // lands on the row of 0x4310.
    const auto* it = std::lower_bound(std::begin(kImages), std::end(kImages), c,
                                      [](const ProductImageRow& r, std::uint16_t v) { return r.code < v; });
    // The end test has to come first, since a code above the last row, 0x6A86, leaves no row to
    // read. The second test turns a mere neighbour into the emblem.
    if (it == std::end(kImages) || it->code != c) return kEmblemImageName;
    if (it->imageName.empty()) return std::nullopt;
    return it->imageName;
}

// This and the following accessors return views of constants with static storage, so callers may
// keep them for the life of the program and own nothing.
std::span<const ProductImageRow> productImageTable() { return kImages; }
std::span<const std::string_view> productImageNames() { return kNames; }
std::span<const std::string_view> mainButtonImageNames() { return kMainButtonImages; }
std::span<const std::string_view> languageButtonImageNames() { return kLanguageButtonImages; }
std::span<const std::string_view> applicationImageNames() { return kAllImages; }

}  // namespace vl
