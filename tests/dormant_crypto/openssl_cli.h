#pragma once
// `openssl enc` and `openssl base64` run from the tests as the independent
// reference for the ciphers and Base64.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "image_checks/tool_run.h"

namespace vl::test {

inline std::string hex(const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : bytes) {
        s += kDigits[b >> 4];
        s += kDigits[b & 0xF];
    }
    return s;
}

// ECB without padding; `cipher` such as "-des-ede3". Single DES lives in
// OpenSSL 3's legacy provider.
inline std::optional<std::vector<uint8_t>> opensslEnc(const std::string& cipher, const std::vector<uint8_t>& key,
                                                      const std::vector<uint8_t>& data, bool decrypt,
                                                      bool legacy = false) {
    TempDir dir;
    writeFile(dir.path("in"), data);
    const std::string cmd = "openssl enc " + cipher + (decrypt ? " -d" : "") +
                            (legacy ? " -provider legacy -provider default" : "") + " -K " + hex(key) + " -nopad -in " +
                            shellQuote(dir.path("in")) + " -out " + shellQuote(dir.path("out"));
    const auto r = runTool(cmd);
    if (r.status != 0) return std::nullopt;
    return readFile(dir.path("out"));
}

// `openssl base64 -A`: one line, no line breaks.
inline std::string opensslBase64(const std::vector<uint8_t>& data, bool oneLine = true) {
    TempDir dir;
    writeFile(dir.path("in"), data);
    auto r = runTool("openssl base64" + std::string(oneLine ? " -A" : "") + " -in " + shellQuote(dir.path("in")));
    if (oneLine)
        while (!r.output.empty() && (r.output.back() == '\n' || r.output.back() == '\r')) r.output.pop_back();
    return r.status == 0 ? r.output : std::string("<openssl failed>");
}

inline std::optional<std::vector<uint8_t>> opensslBase64Decode(const std::string& text) {
    TempDir dir;
    writeFile(dir.path("in"), std::vector<uint8_t>(text.begin(), text.end()));
    const auto r =
        runTool("openssl base64 -d -A -in " + shellQuote(dir.path("in")) + " -out " + shellQuote(dir.path("out")));
    if (r.status != 0) return std::nullopt;
    return readFile(dir.path("out"));
}

}  // namespace vl::test
