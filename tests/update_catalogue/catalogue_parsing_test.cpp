/*
 * Checks the catalogue reader from the bottom up: splitting text into lines, classifying one line,
 * parsing its version, then the two readers that turn a whole reply into a lookup. Most tests run
 * a table of inputs and expected results in a loop and attach the input or the case name to a
 * failure. The firmware reader takes the first entry of the asked product, while the revisions
 * reader searches for the version a backup was made with. Both are given a query built by one
 * helper, and expected addresses are formed from the same base that the query carries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "update/pages/firmware_catalogue.h"

namespace vl {
namespace {

constexpr const char* kBase = "https://fw.example/vidadedozurezererara/";

// Joins without escaping, so a file name with characters such as ? or # must be passed in already
// escaped to match a real address.
std::string under(const std::string& file) { return std::string(kBase) + file; }

// Both languages start as English; a test that needs another one, or the switch between the two,
// changes the returned query. The default target is one whose versions have two numbers.
CatalogueQuery queryFor(std::string product, int32_t target = 0x4D10) {
    CatalogueQuery q;
    q.deviceTarget = target;
    q.productName = std::move(product);
    q.base = kBase;
    q.languageFirmware = "English";
    q.languageManager = "English";
    return q;
}

// Keeps the order of the variants, so comparing the result checks the catalogue order as well as
// the names.
std::vector<std::string> languagesOf(const CatalogueLookup& l) {
    std::vector<std::string> out;
    for (const auto& v : l.variants) out.push_back(v.language);
    return out;
}

TEST(CatalogueLines, SplitsAtCrLfOrElseAtLf) {
    EXPECT_EQ(catalogueLines("a\r\nb\r\nc"), (std::vector<std::string_view>{"a", "b", "c"}));
    // A line break at the end leaves an empty last line, so the count is the number of breaks plus
    // one.
    EXPECT_EQ(catalogueLines("a\nb\nc\n"), (std::vector<std::string_view>{"a", "b", "c", ""}));
    // One CR LF gives two lines, so the LF inside stays part of a line.
    EXPECT_EQ(catalogueLines("a\nb\r\nc"), (std::vector<std::string_view>{"a\nb", "c"}));
    // Empty text still gives one empty line. An empty vector is how refused text shows, as in the
    // next checks.
    EXPECT_EQ(catalogueLines(""), (std::vector<std::string_view>{""}));
    // One byte outside ASCII refuses the whole text, including the valid line before it.
    EXPECT_TRUE(catalogueLines("ok\n\xC3\xA9\n").empty());
    // The lines are views, so the text has to outlive them; this temporary lasts until the end of
    // the statement, which is enough for empty().
    EXPECT_TRUE(catalogueLines(std::string("x\n\x80", 3)).empty());
}

TEST(CatalogueLines, ReadsAtMostTheLineBound) {
    // This text has ten more line breaks than the bound, so without the cap it would split into
    // the bound plus eleven lines.
    std::string text;
    for (size_t i = 0; i < kCatalogueMaxLines + 10; ++i) text += "x\n";
    EXPECT_EQ(catalogueLines(text).size(), kCatalogueMaxLines);
}

// The kind is the number of fields: 3 for a plain entry, 4 for one with a language, 2 for a build
// number. 0 means the line is no entry, whether through its field count or through a file that
// can't be used.
TEST(CatalogueLine, KindsByFieldCount) {
    struct Case {
        const char* line;
        int kind;
    };
    const Case cases[] = {
        {"TVQ10:v3.1:a.img", 3},     {"TVQ10:v3.1:English:a.img", 4},   {"TVQ10:12", 2},    {"TVQ10", 0}, {"", 0},
        {"TVQ10:v3.1:a:b:c.img", 0}, {"TVQ10:v3.1:a:b:c:d:e:f.img", 0}, {"TVQ10:v3.1:", 0},  // no file
        {"TVQ10:v3.1:../x", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(classifyCatalogueLine(c.line, kBase).kind, c.kind) << c.line;

    const CatalogueLine four = classifyCatalogueLine("P:v1.2:German:de/p.img", kBase);
    EXPECT_EQ(four.product, "P");
    // The leading v is dropped, so the version text can go to the version parser as it is.
    EXPECT_EQ(four.version, "1.2");
    EXPECT_EQ(four.language, "German");
    EXPECT_EQ(four.file, "de/p.img");
    EXPECT_EQ(four.url, under("de/p.img"));
}

// Build numbers are read leniently: a leading blank or plus is accepted, text without digits and
// negative numbers give 0, and too large a number is held at 65535. The version parser differs
// here, as it refuses a number out of range.
TEST(CatalogueLine, BuildNumberIsItsLeadingDigitsWithinBounds) {
    struct Case {
        const char* field;
        int32_t number;
    };
    const Case cases[] = {
        {"12", 12}, {"12abc", 12}, {"abc", 0},       {"", 0},          {" 7", 7},
        {"-5", 0},  {"+9", 9},     {"65535", 65535}, {"65536", 65535}, {"99999999999999999999", 65535}};
    for (const auto& c : cases) {
        EXPECT_EQ(classifyCatalogueLine(std::string("P:") + c.field, kBase).number, c.number) << c.field;
    }
}

TEST(CatalogueLine, LinesBeyondTheLengthBoundAreNoEntry) {
    // The prefix P:v1.0: is 7 characters long. The first line is therefore 7 over the bound and
    // refused, while the second has exactly the bound's length and still counts, so the bound is
    // inclusive.
    const std::string file(kCatalogueMaxLineLength, 'a');
    EXPECT_EQ(classifyCatalogueLine("P:v1.0:" + file, kBase).kind, 0);
    EXPECT_EQ(classifyCatalogueLine("P:v1.0:" + file.substr(0, kCatalogueMaxLineLength - 7), kBase).kind, 3);
}

// Whatever the file field holds, an address is under the base or there is none.
TEST(CatalogueLine, FilesThatWouldLeaveTheBaseMakeNoEntry) {
    for (const char* line : {"P:v1.0:../fw.img", "P:v1.0:a/../../fw.img", "P:v1.0://evil.example/fw.img",
                             "P:v1.0:/etc/passwd", "P:v1.0:https://other/fw.img", "P:v1.0:English:../fw.img",
                             "P:v1.0:English://evil.example/fw.img", "P:v1.0:%2e%2e/fw.img", "P:v1.0:a%2Fb",
                             "P:v1.0:a\\b.img", "P:v1.0:a\tb.img", "P:v1.0:./fw.img", "P:v1.0:a//b.img"}) {
        EXPECT_EQ(classifyCatalogueLine(line, kBase).kind, 0) << line;
    }
    // A scheme-looking first segment is only a folder name under the base.
    const CatalogueLine odd = classifyCatalogueLine("P:v1.0:English:evil.example/fw.img", kBase);
    EXPECT_EQ(odd.kind, 4);
    EXPECT_EQ(odd.url, under("evil.example/fw.img"));
    // Characters that would end the path are escaped, not passed through.
    EXPECT_EQ(classifyCatalogueLine("P:v1.0:fw.img?x=1#y", kBase).url, under("fw.img%3Fx=1%23y"));
}

TEST(CatalogueVersionParse, TwoOrFourNumbersWithinBounds) {
    struct Case {
        int32_t target;
        const char* text;
        bool ok;
        CatalogueVersion expected;
    };
    // The sevens show which fields the parser wrote. After a failure all four must still be 7, and
    // after a two-number version the secondary pair must be.
    const CatalogueVersion kept{7, 7, 7, 7};
    const Case cases[] = {
        {0x4D10, "3.1", true, {3, 1, 7, 7}},
        {0x4D10, "3.01", true, {3, 1, 7, 7}},
        {0x4D10, "3", false, kept},
        {0x4D10, "3.1.2", false, kept},
        {0x4D10, "", false, kept},
        {0x4D10, "x.y", true, {0, 0, 7, 7}},  // numbers are their leading digits
        {0x4D10, "65535.65535", true, {65535, 65535, 7, 7}},
        {0x4D10, "65536.0", false, kept},
        {0x4D10, "-1.0", false, kept},
        {0x4D10, "99999999999.1", false, kept},
        {0x3020, "1.5.2.3", true, {2, 3, 1, 5}},
        {0x3020, "2.3", false, kept},
        {0x3020, "1.5.2.70000", false, kept},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh copy, as the parser writes into its argument and would otherwise
        // carry numbers over to the next case.
        CatalogueVersion v = kept;
        EXPECT_EQ(parseCatalogueVersion(c.target, c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
    }
}

// The selected value is an index into languages, or -1 when the entry has no language lines. The
// stored language comes last with a default, so only cases that depend on it have to name it.
struct FirmwareCase {
    const char* name;
    std::string text;
    bool found;
    CatalogueVersion version;
    std::string fileName;
    std::vector<std::string> languages;
    int selected;
    const char* languageFirmware = "English";
};

// Lines are passed over until one has the asked product and a usable file. After a three-field
// match only the very next line can add a build number. A four-field match opens a block that
// grows while four-field lines of the same product follow, and a build number directly after it
// still counts. For example TVQ10:v3.1:a.img followed by TVQ10:7 gives 3.1 with secondary 7, but
// when OTHER:7 comes next, a later TVQ10:8 is not read.
TEST(FirmwareCatalogue, UpdatePageReading) {
    // clang-format off
    const FirmwareCase cases[] = {
        {"crlf", "OTHER:v9.9:o.img\r\nTVQ10:v3.1:tvq10/fw31.img\r\nLAST:v1.0:l.img\r\n", true, {3, 1, 0, 0},
         "tvq10/fw31.img", {}, -1},
        {"lf only", "OTHER:v9.9:o.img\nTVQ10:v3.1:tvq10/fw31.img\nLAST:v1.0:l.img\n", true, {3, 1, 0, 0},
         "tvq10/fw31.img", {}, -1},
        {"listed twice: first wins", "TVQ10:v3.1:a.img\nTVQ10:v3.2:b.img\n", true, {3, 1, 0, 0}, "a.img", {}, -1},
        {"build number after the entry", "TVQ10:v3.1:a.img\nTVQ10:7\n", true, {3, 1, 0, 7}, "a.img", {}, -1},
        {"build number of another product ends reading", "TVQ10:v3.1:a.img\nOTHER:7\nTVQ10:8\n", true,
         {3, 1, 0, 0}, "a.img", {}, -1},
        {"build number before the entry is skipped", "TVQ10:5\nTVQ10:v3.1:a.img\n", true, {3, 1, 0, 0}, "a.img",
         {}, -1},
        {"build number after another entry is ignored", "OTHER:v1.0:o.img\nTVQ10:9\nTVQ10:v3.1:a.img\nTVQ10:4",
         true, {3, 1, 0, 4}, "a.img", {}, -1},
        {"another line ends the entry", "TVQ10:v3.1:a.img\n# note\nTVQ10:8\n", true, {3, 1, 0, 0}, "a.img", {},
         -1},
        {"language lines, stored language in other case",
         "TVQ10:v3.1:English:en.img\nTVQ10:v3.1:GERMAN:de.img\nTVQ10:v3.1:French:fr.img\n", true, {3, 1, 0, 0},
         "de.img", {"English", "GERMAN", "French"}, 1, "german"},
        {"language block at the end of the text", "X:v1.0:x.img\nTVQ10:v3.1:English:en.img\nTVQ10:v3.1:French:fr.img",
         true, {3, 1, 0, 0}, "en.img", {"English", "French"}, 0},
        {"version of the first language line only", "TVQ10:v3.1:English:en.img\nTVQ10:v4.0:French:fr.img", true,
         {3, 1, 0, 0}, "en.img", {"English", "French"}, 0},
        {"another product's language line ends the block",
         "TVQ10:v3.1:English:en.img\nOTHER:v1.0:English:o.img\nTVQ10:v3.1:French:fr.img", true, {3, 1, 0, 0},
         "en.img", {"English"}, 0},
        {"a three-field line ends the block", "TVQ10:v3.1:English:en.img\nTVQ10:v3.1:a.img\n", true,
         {3, 1, 0, 0}, "en.img", {"English"}, 0},
        {"language line after the entry ends reading", "TVQ10:v3.1:a.img\nTVQ10:v3.1:English:en.img\n", true,
         {3, 1, 0, 0}, "a.img", {}, -1},
        {"build number after a language block", "TVQ10:v3.1:English:en.img\nTVQ10:3\n", true, {3, 1, 0, 3},
         "en.img", {"English"}, 0},
        {"version that does not parse: entry still found", "TVQ10:v3:a.img\n", true, {0, 0, 0, 0}, "a.img", {},
         -1},
        {"version number out of bounds", "TVQ10:v99999.1:a.img\n", true, {0, 0, 0, 0}, "a.img", {}, -1},
        {"product compared with its case", "tvq10:v3.1:a.img\n", false, {}, "", {}, -1},
        {"no such product", "OTHER:v3.1:a.img\n", false, {}, "", {}, -1},
        {"empty reply", "", false, {}, "", {}, -1},
        {"error page", "<html><body>404 Not Found</body></html>\n", false, {}, "", {}, -1},
        {"non-ASCII text refused whole", "TVQ10:v3.1:a.img\n\xC3\xA9t\xC3\xA9\n", false, {}, "", {}, -1},
        {"five fields are no entry", "TVQ10:v3.1:a:b:c.img\nTVQ10:v3.2:b.img\n", true, {3, 2, 0, 0}, "b.img", {},
         -1},
        {"overlong line is skipped", "TVQ10:v3.1:" + std::string(2000, 'a') + "\nTVQ10:v3.2:b.img\n", true,
         {3, 2, 0, 0}, "b.img", {}, -1},
        {"parent path skipped", "TVQ10:v9.9:../evil.img\nTVQ10:v3.2:good.img\n", true, {3, 2, 0, 0}, "good.img",
         {}, -1},
        {"other host skipped", "TVQ10:v9.9://evil.example/fw.img\nTVQ10:v3.2:good.img\n", true, {3, 2, 0, 0},
         "good.img", {}, -1},
        {"https address skipped", "TVQ10:v9.9:https://other/fw.img\nTVQ10:v3.2:good.img\n", true, {3, 2, 0, 0},
         "good.img", {}, -1},
        {"hostile variant ends the block", "TVQ10:v3.1:English:en.img\nTVQ10:v3.1:German:../de.img\n", true,
         {3, 1, 0, 0}, "en.img", {"English"}, 0, "German"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueQuery q = queryFor("TVQ10");
        q.languageFirmware = c.languageFirmware;
        const CatalogueLookup l = readFirmwareCatalogue(c.text, q);
        EXPECT_EQ(l.found, c.found);
        EXPECT_EQ(l.version, c.version);
        // With language lines this is the file of the variant in the stored language, compared
        // without case: german picks GERMAN and de.img. If that language is not in the block, the
        // first variant is taken, as in the last case, where German falls back to English.
        EXPECT_EQ(l.fileName, c.fileName);
        EXPECT_EQ(l.url, c.fileName.empty() ? std::string{} : under(c.fileName));
        EXPECT_EQ(languagesOf(l), c.languages);
        EXPECT_EQ(l.selectedVariant, c.selected);
        for (const auto& v : l.variants) EXPECT_EQ(v.url, under(v.fileName));
    }
}

TEST(FirmwareCatalogue, CameraProductReadsFourNumbers) {
    // The version gives major 2, minor 3, type 1 and secondary 5; the line after it then puts 9 in
    // place of the 5.
    const CatalogueLookup l =
        readFirmwareCatalogue("TARNEL:v1.5.2.3:t.img\r\nTARNEL:9\r\n", queryFor("TARNEL", 0x3020));
    EXPECT_TRUE(l.found);
    // The build-number line overrides the secondary version the version gave.
    EXPECT_EQ(l.version, (CatalogueVersion{2, 3, 1, 9}));
}

// The line's product field is empty too, so a plain comparison of the two names would match. An
// empty product name has to be turned away separately.
TEST(FirmwareCatalogue, ProductWithoutAnInternalNameMatchesNothing) {
    EXPECT_FALSE(readFirmwareCatalogue(":v1.0:a.img\n", queryFor("")).found);
}

TEST(FirmwareCatalogue, InterfaceLanguagePreferenceChangesOnlyTheSelection) {
    const std::string text = "TVQ10:v3.1:English:en.img\nTVQ10:v3.1:German:de.img\nTVQ10:v3.1:French:fr.img\n";
    CatalogueQuery q = queryFor("TVQ10");
    q.languageFirmware = "German";
    q.languageManager = "french";
    q.uiLanguage = 2;  // German interface: titles in German

    // With the switch off the manager language plays no part, and the stored firmware language
    // German selects index 1.
    q.applyToLanguageFirmware = false;
    CatalogueLookup l = readFirmwareCatalogue(text, q);
    EXPECT_EQ(l.selectedVariant, 1);
    EXPECT_EQ(l.downloadFileName(), "de.img");

    // Now the manager language decides the selection, again without regard to case: french finds
    // index 2. The stored language still decides fileName, so the file shown as latest and the
    // file to download can differ.
    q.applyToLanguageFirmware = true;
    l = readFirmwareCatalogue(text, q);
    EXPECT_EQ(l.selectedVariant, 2);
    EXPECT_EQ(l.fileName, "de.img");            // fileNameLatestVersion stays
    EXPECT_EQ(l.downloadFileName(), "fr.img");  // the download takes the selected item
    EXPECT_EQ(l.downloadUrl(), under("fr.img"));
    EXPECT_EQ(l.variants[1].title, "Deutsch");
    EXPECT_EQ(l.variants[2].title, "Französisch");

    // The fallback is the variant of the stored firmware language at index 1, not the first one in
    // the list.
    q.languageManager = "Korean";  // not listed: the selection stays
    EXPECT_EQ(readFirmwareCatalogue(text, q).selectedVariant, 1);
}

TEST(FirmwareCatalogue, VariantsAreBounded) {
    std::string text;
    // Each line has its own language and file name, so the surplus can't be dropped as duplicates;
    // only the bound can hold the count down.
    for (size_t i = 0; i < kCatalogueMaxVariants + 5; ++i) {
        text += "TVQ10:v3.1:L" + std::to_string(i) + ":f" + std::to_string(i) + ".img\n";
    }
    // If surplus variants were merely passed over, this line would still be reached and would set
    // the secondary version to 4.
    text += "TVQ10:4\n";
    const CatalogueLookup l = readFirmwareCatalogue(text, queryFor("TVQ10"));
    EXPECT_EQ(l.variants.size(), kCatalogueMaxVariants);
    EXPECT_EQ(l.version.secondary, 0);  // reading stopped at the bound
}

// The numbers come in the same order as in CatalogueVersion. The last two may be left out for
// products whose versions have only major and minor.
KUVOBluetoothDeviceData backupAt(int32_t product, int32_t major, int32_t minor, int32_t type = 0,
                                 int32_t secondary = 0) {
    KUVOBluetoothDeviceData r;
    r.setDeviceRecognized(product);
    r.setDeviceVersionMajor(major);
    r.setDeviceVersionMinor(minor);
    r.setDeviceSecondaryVersionType(type);
    r.setDeviceSecondaryVersion(secondary);
    return r;
}

// Here found means that the backup's own revision was listed. The version and file name are
// expected values even when it is false, since the reader may leave an entry it passed in them.
struct RevisionCase {
    const char* name;
    std::string text;
    KUVOBluetoothDeviceData backup;
    bool found;
    CatalogueVersion version;
    std::string fileName;
    std::vector<std::string> languages;
    int selected;
    int32_t target = 0x4D10;
};

TEST(RevisionsCatalogue, RestorePageReading) {
    const std::string three = "TVQ10:v1.0:r10.img\r\nTVQ10:v1.1:r11.img\r\nTVQ10:v1.2:r12.img\r\n";
    // The 1.1 block sits between other revisions, so the reader must pass the 1.0 line, collect
    // both 1.1 languages and stop at the 1.2 line.
    const std::string variants =
        "TVQ10:v1.0:English:en10.img\nTVQ10:v1.1:English:en11.img\n"
        "TVQ10:v1.1:German:de11.img\nTVQ10:v1.2:English:en12.img\n";
    // clang-format off
    const RevisionCase cases[] = {
        {"several revisions, backup of 1.1", three, backupAt(0x4D10, 1, 1), true, {1, 1, 0, 0}, "r11.img", {}, -1},
        {"backup of a revision not listed", three, backupAt(0x4D10, 1, 3), false, {1, 2, 0, 0}, "r12.img", {}, -1},
        // The 1.2 line that completes the block leaves the version at the one found.
        {"variants of the backup's revision", variants, backupAt(0x4D10, 1, 1), true, {1, 1, 0, 0}, "en11.img",
         {"English", "German"}, 0},
        {"block at the very end without a line break", "X:v1.0:x.img\nTVQ10:v1.1:English:en.img\nTVQ10:v1.1:French:fr.img",
         backupAt(0x4D10, 1, 1), true, {1, 1, 0, 0}, "en.img", {"English", "French"}, 0},
        {"another line completes the block", "TVQ10:v1.1:English:en.img\nTVQ10:3\nTVQ10:v1.1:German:de.img\n",
         backupAt(0x4D10, 1, 1), true, {1, 1, 0, 0}, "en.img", {"English"}, 0},
        {"other products are read past", "A:v1.1:a.img\nB:v1.1:English:b.img\nTVQ10:v1.1:t.img\n",
         backupAt(0x4D10, 1, 1), true, {1, 1, 0, 0}, "t.img", {}, -1},
        {"no reply text", "", backupAt(0x4D10, 1, 1), false, {}, "", {}, -1},
        {"hostile file is no entry", "TVQ10:v1.1:../r11.img\nTVQ10:v1.1:English:https://other/x.img\n",
         backupAt(0x4D10, 1, 1), false, {}, "", {}, -1},
        {"camera: a variant must match all four numbers",
         "TARNEL:v1.4.2.3:English:a.img\nTARNEL:v1.5.2.3:English:b.img\n", backupAt(0x3020, 2, 3, 1, 5), true,
         {2, 3, 1, 5}, "b.img", {"English"}, 0, 0x3020},
        {"camera: a three-field line matches up to the minor number", "TARNEL:v0.0.2.3:c.img\n",
         backupAt(0x3020, 2, 3, 1, 5), true, {2, 3, 0, 0}, "c.img", {}, -1, 0x3020},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The product name is derived from the case's target, so a new TARNEL case must set target
        // as well as the backup's product; otherwise the query asks for TVQ10.
        const CatalogueLookup l =
            readRevisionsCatalogue(c.text, queryFor(c.target == 0x3020 ? "TARNEL" : "TVQ10", c.target), c.backup);
        EXPECT_EQ(l.found, c.found);
        EXPECT_EQ(l.version, c.version);
        EXPECT_EQ(l.fileName, c.fileName);
        EXPECT_EQ(languagesOf(l), c.languages);
        EXPECT_EQ(l.selectedVariant, c.selected);
    }
}

TEST(RevisionsCatalogue, StoredVoicePromptLanguageSelectsItsVariant) {
    const std::string text = "TVQ10:v1.1:English:en.img\nTVQ10:v1.1:German:de.img\nTVQ10:v1.1:French:fr.img\n";
    CatalogueQuery q = queryFor("TVQ10");
    // Differs in case from the listed French, which must still match. Since that is the last of
    // three variants, neither the first-variant fallback nor an English default could give index
    // 2.
    q.languageFirmware = "FRENCH";
    CatalogueLookup l = readRevisionsCatalogue(text, q, backupAt(0x4D10, 1, 1));
    EXPECT_EQ(l.selectedVariant, 2);
    EXPECT_EQ(l.fileName, "fr.img");

    // The manager language moves only the selection and with it the download, to German at index
    // 1. The file name stays with the stored French variant, the same split as on the update page.
    q.applyToLanguageFirmware = true;
    q.languageManager = "German";
    l = readRevisionsCatalogue(text, q, backupAt(0x4D10, 1, 1));
    EXPECT_EQ(l.selectedVariant, 1);
    EXPECT_EQ(l.fileName, "fr.img");
    EXPECT_EQ(l.downloadFileName(), "de.img");
}

}  // namespace
}  // namespace vl
