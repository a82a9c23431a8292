/*
 * Picks the first dotted number out of free text and reads the NAME= value from an os-release
 * style file; the two public functions do not call each other, and bad input gives defaults or an
 * empty string instead of an error.
 */
#include "app/system_version.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace vl {
namespace {

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

// Leading integer of `s` (as a C-style integer read does), 0 when none.
int leadingInt(const std::string& s) {
    int v = 0;
    const char* b = s.data();
    const char* e = b + s.size();
    while (b < e && (*b == ' ' || *b == '\t')) ++b;
    std::from_chars(b, e, v);
    return v;
}

}  // namespace

SystemVersion parseSystemVersion(const std::string& text) {
    SystemVersion v;
    std::istringstream in(text);
    std::string piece;
    while (in >> piece) {
        auto parts = split(piece, '.');
        if (parts.size() != 2 && parts.size() != 3) continue;
        int major = leadingInt(parts[0]);
        if (major == 0) continue;
        v.primary = major;
        v.secondary = leadingInt(parts[1]);
        v.minor = parts.size() == 3 ? leadingInt(parts[2]) : 0;
        break;
    }
    return v;
}

std::string readSystemVersionString(const std::string& osReleasePath) {
    std::ifstream in(osReleasePath);
    std::string line;
    int lines = 0;
    while (lines++ < 200 && std::getline(in, line)) {
        // Matches at position 0, so PRETTY_NAME= is passed over.
        if (line.rfind("NAME=", 0) != 0) continue;
        std::string value = line.substr(5, 200);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

}  // namespace vl
