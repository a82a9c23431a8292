// Any keys and values give a form body that splits back into exactly those
// pairs: no byte of a value can end its field or start another.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "dormant/device_info_report.h"

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;  // the encoder writes upper case only
}

std::string decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        if (i + 2 >= text.size()) std::abort();
        const int hi = hexDigit(text[i + 1]), lo = hexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) std::abort();
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Texts separated by 0xFF bytes, taken as key, value, key, value...
    std::vector<std::string> texts(1);
    for (size_t i = 0; i < size && texts.size() <= 16; ++i) {
        if (data[i] == 0xFF) {
            texts.emplace_back();
        } else {
            texts.back().push_back(static_cast<char>(data[i]));
        }
    }
    if (texts.size() % 2 != 0) texts.emplace_back();
    vl::FormPairs pairs;
    for (size_t i = 0; i + 1 < texts.size(); i += 2) pairs.emplace_back(texts[i], texts[i + 1]);

    const std::string body = vl::deviceInfoFormBody(pairs);
    for (char c : body) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '%' || c == '&' || c == '=';
        if (!plain) std::abort();
    }
    size_t at = 0;
    for (const auto& [key, value] : pairs) {
        if (at >= body.size() || body[at] != '&') std::abort();
        const size_t end = std::min(body.find('&', at + 1), body.size());
        const std::string_view field(body.data() + at + 1, end - at - 1);
        const size_t eq = field.find('=');
        if (eq == std::string_view::npos || field.find('=', eq + 1) != std::string_view::npos) std::abort();
        if (decode(field.substr(0, eq)) != key || decode(field.substr(eq + 1)) != value) std::abort();
        at = end;
    }
    if (at != body.size()) std::abort();
    return 0;
}
