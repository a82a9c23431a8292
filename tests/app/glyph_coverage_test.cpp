// Every character of every text the manager can show has a glyph in the fonts
// the window resolves for each interface language: a machine without a font
// for Japanese, Chinese or Korean fails here instead of showing boxes.
//
// The texts are the string literals of the sources (every text table of every
// subsystem is made of them), so a table added anywhere is covered too.
#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "app/manager_update_worker.h"
#include "app/ui/app_delegate.h"
#include "app/ui/main_window.h"
#include "qt_test_env.h"

namespace {

namespace fs = std::filesystem;

// The contents of the string literals of one C++ source (escapes left out).
std::string literalsOf(const std::string& src) {
    std::string out;
    const size_t n = src.size();
    auto isWord = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; };
    for (size_t i = 0; i < n; ++i) {
        const char ch = src[i];
        if (ch == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n') ++i;
        } else if (ch == '/' && i + 1 < n && src[i + 1] == '*') {
            const size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 1;
        } else if (ch == '\'') {
            // A digit separator (60'000) or a character literal.
            if (i > 0 && std::isxdigit(static_cast<unsigned char>(src[i - 1])) && i + 1 < n &&
                std::isxdigit(static_cast<unsigned char>(src[i + 1])))
                continue;
            for (++i; i < n && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
        } else if (ch == '"' && i > 0 && src[i - 1] == 'R' && (i < 2 || !isWord(src[i - 2]) || src[i - 2] == '8')) {
            const size_t open = src.find('(', i);
            if (open == std::string::npos) break;
            const std::string close = ")" + src.substr(i + 1, open - i - 1) + "\"";
            const size_t end = src.find(close, open);
            if (end == std::string::npos) break;
            out += src.substr(open + 1, end - open - 1) + "\n";
            i = end + close.size() - 1;
        } else if (ch == '"') {
            for (++i; i < n && src[i] != '"'; ++i) {
                if (src[i] == '\\') {
                    ++i;
                    continue;
                }
                out += src[i];
            }
            out += '\n';
        }
    }
    return out;
}

// The characters (other than controls) of every literal under src/.
std::set<char32_t> sourceCharacters() {
    std::set<char32_t> all;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(VL_SOURCE_DIR) / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const QString literals = QString::fromUtf8(literalsOf(text.str()));
        for (char32_t cp : literals.toUcs4()) {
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
    EXPECT_EQ(literalsOf("a = \"x\\\"y\"; // \"no\"\n/* \"no\" */ int b = 60'000; char c = '\"'; s = R\"(r\"aw)\";"),
              "xy\nr\"aw\n");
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

const char* const kLanguageNames[vl::kLanguageCount] = {"english", "french", "german",  "italian", "japanese",
                                                         "korean",  "spanish", "dutch",  "russian", "chinese",
                                                         "finnish", "czech",  "polish"};

INSTANTIATE_TEST_SUITE_P(Languages, GlyphCoverage, ::testing::Range(0, vl::kLanguageCount),
                         [](const auto& info) { return std::string(kLanguageNames[info.param]); });

}  // namespace
