// Every character of every text the manager can show has a glyph in the fonts
// the window resolves for each interface language: a machine without a font
// for Japanese, Chinese or Korean fails here instead of showing boxes.
//
// The texts are the string literals of the sources (every text table of every
// subsystem is made of them, source_texts.h), so a table added anywhere is
// covered too.
#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <map>
#include <set>
#include <string>

#include "../texts/source_texts.h"
#include "core/manager_update_worker.h"
#include "qt_test_env.h"
#include "shell/app_delegate.h"
#include "shell/main_window.h"

namespace {

// The characters (other than controls) of every text under src/.
std::set<char32_t> sourceCharacters() {
    std::set<char32_t> all;
    for (const vl::test::SourceText& text : vl::test::sourceTexts()) {
        for (char32_t cp : QString::fromStdString(text.text).toUcs4()) {
            // Controls, and the replacement character of bytes that are not UTF-8 (escapes, binary).
            if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0xFFFD) continue;
            all.insert(cp);
        }
    }
    return all;
}

// The characters of `chars` that the font's fallback chain draws as the missing glyph.
std::vector<char32_t> missingGlyphs(const QFont& font, const std::vector<char32_t>& chars) {
    std::vector<char32_t> missing;
    auto drawn = [&font](const QString& text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
            for (quint32 glyph : run.glyphIndexes())
                if (glyph == 0) return false;
        return true;
    };
    constexpr size_t kChunk = 64;
    for (size_t at = 0; at < chars.size(); at += kChunk) {
        const size_t end = std::min(chars.size(), at + kChunk);
        QString chunk;
        for (size_t i = at; i < end; ++i) chunk += QString::fromUcs4(&chars[i], 1);
        if (drawn(chunk)) continue;
        for (size_t i = at; i < end; ++i)
            if (!drawn(QString::fromUcs4(&chars[i], 1))) missing.push_back(chars[i]);
    }
    return missing;
}

TEST(GlyphCoverage, TheSourcesTextsAreSeen) {
    const std::set<char32_t> chars = sourceCharacters();
    // Sanity of the scan: letters of each script the tables use are found.
    for (char32_t cp : {U'é', U'ß', U'ł', U'ж', U'日', U'한', U'设', U'ー'})
        EXPECT_TRUE(chars.count(cp)) << std::hex << static_cast<unsigned>(cp);
    std::string seen;
    for (const auto& text : vl::test::textsOf(
             "a = \"x\\\"y\" \"z\"; // \"no\"\n/* \"no\" */ int b = 60'000; char c = '\"'; s = R\"(r\"aw)\";"))
        seen += text.text + "|" + std::to_string(text.line) + "\n";
    EXPECT_EQ(seen, "x\"yz|1\nr\"aw|2\n");
}

class GlyphCoverage : public ::testing::TestWithParam<int> {};

TEST_P(GlyphCoverage, EveryCharacterHasAGlyphInTheWindowsFonts) {
    vl::test::qtApp();
    vl::claimManagerUpdateCheck();
    vl::test::ScopedDataFolder folder;
    VIDADedozurezEreraraAppDelegate delegate(vl::makeApplicationPages,
                                             [](const QString&, const QStringList&) { return true; });
    delegate.applicationDidFinishLaunching();
    auto* controller = delegate.appController();
    controller->setLanguageManager(GetParam());
    vl::test::processEvents();
    auto* w = controller->window();

    const std::set<char32_t> set = sourceCharacters();
    const std::vector<char32_t> chars(set.begin(), set.end());
    // The fonts the window draws its texts in: labels, the bold main buttons.
    QFont bold = w->btnDeviceSelection->font();
    bold.setBold(true);
    for (const QFont& font : {w->tfStatus->font(), bold}) {
        std::string list;
        for (char32_t cp : missingGlyphs(font, chars)) {
            char buf[16];
            std::snprintf(buf, sizeof buf, " U+%04X", static_cast<unsigned>(cp));
            list += buf;
        }
        EXPECT_TRUE(list.empty()) << "no glyph in " << font.family().toStdString() << " or its fallbacks for" << list;
    }
}

const char* const kLanguageNames[vl::kLanguageCount] = {"english", "french",  "german", "italian", "japanese",
                                                        "korean",  "spanish", "dutch",  "russian", "chinese",
                                                        "finnish", "czech",   "polish"};

INSTANTIATE_TEST_SUITE_P(Languages, GlyphCoverage, ::testing::Range(0, vl::kLanguageCount),
                         [](const auto& info) { return std::string(kLanguageNames[info.param]); });

}  // namespace
