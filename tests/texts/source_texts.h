#pragma once
// The texts of the sources: every string literal under src/, adjacent literals
// joined as the compiler joins them, with the file and line it starts on. The
// text tables of every subsystem are made of them, so a check over these covers
// every text the manager can show, in every language, wherever it is defined.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vl::test {

struct SourceText {
    std::string file;  // relative to the source tree
    int line = 0;
    std::string text;
};

// The texts of one C++ source: comments and character literals left out, the
// escapes \n \t \" \' \\ decoded and any other escape dropped with its letter.
inline std::vector<SourceText> textsOf(const std::string& src, const std::string& file = {}) {
    std::vector<SourceText> out;
    const size_t n = src.size();
    int line = 1;
    bool joining = false;  // the last token was a literal: the next one continues it
    auto isWord = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; };
    auto append = [&](std::string piece) {
        if (joining) {
            out.back().text += piece;
        } else {
            out.push_back({file, line, std::move(piece)});
        }
        joining = true;
    };
    for (size_t i = 0; i < n; ++i) {
        const char ch = src[i];
        if (ch == '\n') {
            ++line;
        } else if (ch == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i + 1 < n && src[i + 1] != '\n') ++i;
        } else if (ch == '/' && i + 1 < n && src[i + 1] == '*') {
            const size_t end = src.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? n : end + 1;
            for (size_t k = i; k < stop && k < n; ++k) line += src[k] == '\n';
            i = stop;
        } else if (ch == '\'') {
            joining = false;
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
            int newlines = 0;
            for (size_t k = i; k < end; ++k) newlines += src[k] == '\n';
            append(src.substr(open + 1, end - open - 1));
            line += newlines;
            i = end + close.size() - 1;
        } else if (ch == '"') {
            std::string piece;
            for (++i; i < n && src[i] != '"'; ++i) {
                if (src[i] != '\\') {
                    piece += src[i];
                    continue;
                }
                ++i;
                if (i >= n) break;
                switch (src[i]) {
                case 'n': piece += '\n'; break;
                case 't': piece += '\t'; break;
                case '"':
                case '\'':
                case '\\': piece += src[i]; break;
                default: break;
                }
            }
            append(std::move(piece));
        } else if (isWord(ch)) {
            size_t end = i;
            while (end < n && isWord(src[end])) ++end;
            const std::string word = src.substr(i, end - i);
            // A literal's prefix (u8, R, u8R) keeps the text going; any other word ends it.
            if (!(end < n && src[end] == '"' && (word == "R" || word == "u8" || word == "u8R"))) joining = false;
            i = end - 1;
        } else if (!std::isspace(static_cast<unsigned char>(ch))) {
            joining = false;
        }
    }
    return out;
}

// Every text of every .cpp and .h under src/.
inline std::vector<SourceText> sourceTexts() {
    namespace fs = std::filesystem;
    const fs::path root(VL_SOURCE_DIR);
    std::vector<SourceText> all;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (SourceText& t : textsOf(text.str(), fs::relative(entry.path(), root).string()))
            all.push_back(std::move(t));
    }
    return all;
}

}  // namespace vl::test
