#pragma once
// Test-side writer of firmware image containers and DFU files, kept apart
// from the checks it feeds: layouts are written out field by field here.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vl::test {

inline void putLe32(std::vector<uint8_t>& out, std::size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}

struct SectionSpec {
    SectionSpec(std::vector<uint8_t> bytes, uint32_t t = 1, uint32_t i = 0) : data(std::move(bytes)), type(t), id(i) {}
    std::vector<uint8_t> data;
    uint32_t type = 1;
    uint32_t id = 0;
    // Overrides, to build broken tables.
    std::optional<uint32_t> offset;
    std::optional<uint32_t> length;
    std::optional<std::array<uint8_t, 16>> digest;
    // The extended record's five version words (1, 2, 3, 4, 5 when not set).
    std::optional<std::array<uint32_t, 5>> versions;
};

// `digestOf` gives a section's MD5; the tests pass one backed by openssl or
// by the checks' own routine.
template <class DigestFn>
std::vector<uint8_t> buildImage(const std::string& name, uint32_t productId, bool extended,
                                const std::vector<SectionSpec>& sections, DigestFn digestOf,
                                std::optional<int32_t> countOverride = std::nullopt,
                                const std::vector<uint8_t>& nameField = {}) {
    const std::size_t n = sections.size();
    const std::size_t tables = 36 + 32 * n + (extended ? 312 * n : 0);
    std::size_t total = tables;
    for (const auto& s : sections) total += s.data.size();
    std::vector<uint8_t> out(total, 0);
    if (!nameField.empty()) {
        for (std::size_t i = 0; i < 24 && i < nameField.size(); ++i) out[i] = nameField[i];
    } else {
        for (std::size_t i = 0; i < 24 && i < name.size(); ++i) out[i] = uint8_t(name[i]);
    }
    putLe32(out, 28, productId);
    putLe32(out, 32, uint32_t(countOverride.value_or(int32_t(n))));
    std::size_t at = tables;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& s = sections[i];
        const uint32_t offset = s.offset.value_or(uint32_t(at));
        const uint32_t length = s.length.value_or(uint32_t(s.data.size()));
        const std::array<uint8_t, 16> digest = s.digest.value_or(digestOf(s.data));
        for (std::size_t k = 0; k < s.data.size(); ++k) out[at + k] = s.data[k];
        at += s.data.size();
        // Both tables carry the section; the checks read one of them.
        const std::size_t a = 36 + 32 * i;
        putLe32(out, a + 0, s.type);
        putLe32(out, a + 4, s.id);
        putLe32(out, a + 8, offset);
        putLe32(out, a + 12, length);
        for (int k = 0; k < 16; ++k) out[a + 16 + k] = digest[k];
        if (extended) {
            const std::size_t e = 36 + 32 * n + 312 * i;
            putLe32(out, e + 0, s.type);
            putLe32(out, e + 4, s.id);
            putLe32(out, e + 8, offset);
            putLe32(out, e + 12, length);
            for (int v = 0; v < 5; ++v)
                putLe32(out, e + 16 + 4 * v, s.versions ? (*s.versions)[std::size_t(v)] : uint32_t(v + 1));
            for (int k = 0; k < 16; ++k) out[e + 296 + k] = digest[k];
        }
    }
    return out;
}

// A DFU file: 16 leading bytes, the product text, the payload, then a USB DFU
// 1.1 suffix (bcdDevice, idProduct, idVendor, bcdDFU 0x0100, "UFD", length
// 16) and its CRC, computed here bit by bit.
inline uint32_t referenceJamCrc(const std::vector<uint8_t>& bytes, std::size_t count) {
    uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc;
}

inline std::vector<uint8_t> buildDfuFile(const std::string& productText, const std::vector<uint8_t>& payload,
                                         uint16_t vid = 0x1234, uint16_t pid = 0x5678) {
    std::vector<uint8_t> out;
    out.reserve(16 + productText.size() + payload.size() + 16);
    out.resize(16, 0xA5);
    for (char c : productText) out.push_back(static_cast<uint8_t>(c));
    for (uint8_t b : payload) out.push_back(b);
    const uint8_t suffix[12] = {
        0xFF, 0xFF, uint8_t(pid), uint8_t(pid >> 8), uint8_t(vid), uint8_t(vid >> 8), 0x00, 0x01, 'U', 'F', 'D', 16};
    out.insert(out.end(), suffix, suffix + 12);
    out.resize(out.size() + 4);
    putLe32(out, out.size() - 4, referenceJamCrc(out, out.size() - 4));
    return out;
}

}  // namespace vl::test
