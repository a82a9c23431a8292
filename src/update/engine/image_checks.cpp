#include "update/engine/image_checks.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#include <boost/crc.hpp>

#include "config/vendor.h"
#include "products/update_products.h"

namespace {

constexpr const char* kMsgCannotAccess = "Cannot access firmware";
constexpr const char* kMsgCannotAllocate = "Cannot allocate file buffer";
constexpr const char* kMsgCannotOpen = "Cannot open firmware";
constexpr const char* kMsgCannotLoad = "Cannot load firmware";
constexpr const char* kMsgCorrupted = "Firmware corrupted";
constexpr const char* kMsgFinished = "Finished checking firmware";

void setMessage(char* message, const char* text) {
    if (message) std::snprintf(message, kFwMessageSize, "%s", text);
}

// The suffix's signature "UFD" (bytes 8-10 of the 16, stored reversed) and
// its length byte. A CRC alone holds over a valid file with zero bytes
// appended, which would then be sent as firmware, suffix and all. Only the
// standard 16-byte suffix is taken: the sender strips exactly that many.
bool hasDfuSuffix(const uint8_t* image, std::size_t size) {
    const uint8_t* suffix = image + size - kFwDfuSuffixSize;
    return suffix[8] == 'U' && suffix[9] == 'F' && suffix[10] == 'D' && suffix[11] == kFwDfuSuffixSize;
}

uint32_t readLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The code after the '#' of an expected text ("TVQ10#4D10"); -1 without one.
long expectedCode(const char* want) {
    const char* hash = std::strchr(want, '#');
    if (!hash || !hash[1]) return -1;
    char* end = nullptr;
    const long code = std::strtol(hash + 1, &end, 16);
    return end && *end == '\0' && code >= 0 && code <= 0xFFFF ? code : -1;
}

// A file whose name field is blank carries no name to compare, so its suffix
// ids (idProduct at bytes 2-3, idVendor at 4-5 of the 16, little-endian) are
// all it says of its product. As dfu-util does, 0xFFFF matches any device;
// ids naming the maker's vendor must name the product expected, in its
// application or as its loader (bit 15 set). Another vendor's ids say
// nothing of the maker's products and pass.
bool blankNameSuffixFits(const uint8_t* image, std::size_t size, const char* want) {
    const uint8_t* suffix = image + size - kFwDfuSuffixSize;
    const unsigned product = unsigned(suffix[2]) | unsigned(suffix[3]) << 8;
    const unsigned vendor = unsigned(suffix[4]) | unsigned(suffix[5]) << 8;
    if (vendor != vl::kMakerVendorId || product == 0xFFFF) return true;
    const long code = expectedCode(want);
    return code >= 0 && (product == unsigned(code) || product == (unsigned(code) | 0x8000u));
}

// Which header rules apply: the loader's, or the in-memory check's.
struct Rules {
    bool loaderIdRules;  // the 0x5451 and 0x3143 exceptions
    bool count321C;      // 0x321C read through the extended table
};

// 0x4210/0x4220: a name field with bytes after the name's NUL is an image
// whose product id is not meaningful.
bool nameFieldHasTrailingBytes(const uint8_t* name) {
    const void* nul = std::memchr(name, 0, kFwImageNameSize);
    if (!nul) return false;  // a name of 24 characters
    for (auto p = static_cast<const uint8_t*>(nul) + 1; p < name + kFwImageNameSize; ++p)
        if (*p != 0) return true;
    return false;
}

// Version of a 0x3232 image offered to a 0x3233 unit, from the first 15
// characters of its name: each '.', 'v' or 'd' at positions 0-13 directly
// followed by digits opens a group; four groups weigh 10^6, 10^4, 10^2, 1.
bool versionAllowsCrossImage(const uint8_t* name) {
    constexpr std::size_t kScanned = 15;
    std::size_t len = 0;
    while (len < kScanned && name[len] != 0) ++len;
    constexpr uint64_t kWeights[4] = {1000000, 10000, 100, 1};
    // Saturate each group so a long digit run cannot overflow the sum; any
    // value this large is already far past the threshold.
    constexpr uint64_t kCap = 1000000000000ull;
    uint64_t sum = 0;
    int groups = 0;
    for (std::size_t i = 0; i + 1 < kScanned && i < len && groups < 4; ++i) {
        const char c = char(name[i]);
        if (c != '.' && c != 'v' && c != 'd') continue;
        std::size_t j = i + 1;
        if (j >= len || name[j] < '0' || name[j] > '9') continue;
        uint64_t value = 0;
        for (; j < len && name[j] >= '0' && name[j] <= '9'; ++j)
            value = value >= kCap ? kCap : value * 10 + (name[j] - '0');
        sum += (value >= kCap ? kCap : value) * kWeights[groups++];
    }
    return sum >= 1020301;
}

bool productIdPasses(const uint8_t* image, uint32_t product, const Rules& rules) {
    const uint32_t id = readLe32(image + kFwImageProductIdOffset);
    if (product == 0x4210 || product == 0x4220) {
        if (nameFieldHasTrailingBytes(image)) return true;
        return id == 0 || id == 0x4210 || id == 0x4220;
    }
    if (product == 0x3233 && id == 0x3232) return versionAllowsCrossImage(image);
    if (rules.loaderIdRules) {
        if (product == 0x5451) return true;
        if (product == 0x3143) return id == 0x3142;
    }
    return id == product;
}

std::size_t checkImage(const uint8_t* image, std::size_t size, char* message, uint32_t product, const Rules& rules) {
    if (!image || size < kFwImageHeaderSize) {
        setMessage(message, kMsgCorrupted);
        return 0;
    }
    if (!productIdPasses(image, product, rules)) {
        setMessage(message, kMsgCorrupted);
        return 0;
    }
    const auto count = int32_t(readLe32(image + kFwImageSectionCountOffset));
    if (count <= 0) return size;
    if (count > vl::kFwMaxSections) {
        setMessage(message, kMsgCorrupted);
        return 0;
    }
    const bool extended = vl::fw_is_extended_layout(product, rules.count321C);
    const uint64_t n = uint64_t(count);
    const uint64_t tableStart = kFwImageHeaderSize + (extended ? kFwImageSectionSize * n : 0);
    const uint64_t entrySize = extended ? kFwImageSectionExtSize : kFwImageSectionSize;
    // Both tables lie before the data; an extended image must hold the
    // ordinary table too, as the update procedures read both.
    if (tableStart + entrySize * n > size) {
        setMessage(message, kMsgCorrupted);
        return 0;
    }
    const std::size_t md5At = extended ? offsetof(fw_image_section_ext, md5) : offsetof(fw_image_section, md5);
    uint64_t total = 0;
    for (uint64_t i = 0; i < n; ++i) {
        const uint8_t* entry = image + tableStart + i * entrySize;
        const uint64_t offset = readLe32(entry + 8);
        const uint64_t length = readLe32(entry + 12);
        total += length;
        // 64-bit sums of 32-bit fields cannot wrap. Sections that together
        // exceed the file can only overlap over and over: refused, so the
        // digest work stays within one pass over the file.
        if (offset + length > size || total > size) {
            setMessage(message, kMsgCorrupted);
            return 0;
        }
        uint8_t digest[16];
        vl::fw_md5(image + offset, std::size_t(length), digest);
        if (std::memcmp(digest, entry + md5At, 16) != 0) {
            setMessage(message, kMsgCorrupted);
            return 0;
        }
    }
    return size;
}

// Steps 1-4 shared by both loaders: size, allocate, open, one read.
uint8_t* loadWholeFile(const char* path, char* message, std::size_t& size) {
    size = 0;
    struct stat st {};
    // Only a regular file: a FIFO or device node could block the worker or
    // never end.
    if (!path || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) {
        setMessage(message, kMsgCannotAccess);
        return nullptr;
    }
    if (st.st_size <= 0 || uint64_t(st.st_size) > vl::kFwMaxFileSize) {
        // An empty file is too short to be firmware; an oversized one is
        // refused before any allocation.
        setMessage(message, st.st_size <= 0 ? kMsgCorrupted : kMsgCannotAllocate);
        return nullptr;
    }
    const auto fileSize = std::size_t(st.st_size);
    auto* buffer = static_cast<uint8_t*>(std::malloc(fileSize));
    if (!buffer) {
        setMessage(message, kMsgCannotAllocate);
        return nullptr;
    }
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::free(buffer);
        setMessage(message, kMsgCannotOpen);
        return nullptr;
    }
    // read() may legitimately return less than asked (signals); keep going
    // until the size found by stat is in or the file ends early.
    std::size_t got = 0;
    while (got < fileSize) {
        const ssize_t r = ::read(fd, buffer + got, fileSize - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += std::size_t(r);
    }
    ::close(fd);
    if (got != fileSize) {
        std::free(buffer);
        setMessage(message, kMsgCannotLoad);
        return nullptr;
    }
    size = fileSize;
    return buffer;
}

// Shared tail of both loaders: hand the buffer over or free it.
std::size_t handOver(uint8_t* buffer, std::size_t result, uint8_t** image) {
    if (result == 0) {
        std::free(buffer);
        buffer = nullptr;
    }
    if (image)
        *image = buffer;
    else
        std::free(buffer);
    return result;
}

constexpr std::array<uint32_t, 256> makeCrc32Table() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto kCrc32Table = makeCrc32Table();

}  // namespace

struct fw_md5_context::Impl {
    EVP_MD_CTX* ctx = nullptr;
};

void fw_md5_init(fw_md5_context& ctx) {
    ctx.impl = {new fw_md5_context::Impl{EVP_MD_CTX_new()}, [](fw_md5_context::Impl* p) {
                    EVP_MD_CTX_free(p->ctx);
                    delete p;
                }};
    if (!ctx.impl->ctx || EVP_DigestInit_ex(ctx.impl->ctx, EVP_md5(), nullptr) != 1) std::abort();
}

void fw_md5_update(fw_md5_context& ctx, const void* data, std::size_t count) {
    if (count == 0) return;
    if (!ctx.impl || EVP_DigestUpdate(ctx.impl->ctx, data, count) != 1) std::abort();
}

void fw_md5_final(uint8_t out[16], fw_md5_context& ctx) {
    unsigned int len = 0;
    if (!ctx.impl || EVP_DigestFinal_ex(ctx.impl->ctx, out, &len) != 1 || len != 16) std::abort();
    ctx.impl.reset();
}

uint32_t fw_crc32_init() { return 0xFFFFFFFFu; }

uint32_t fw_crc32_step(uint32_t crc, uint8_t byte) { return (crc >> 8) ^ kCrc32Table[(crc ^ byte) & 0xFF]; }

// zlib's crc32 is the same CRC with the final complement (CRC-32/ISO-HDLC),
// so the suffix's CRC is its complement.
uint32_t fw_crc32(const uint8_t* data, std::size_t count) {
    if (count == 0) return fw_crc32_init();
    return ~static_cast<uint32_t>(crc32_z(0L, data, count));
}

uint16_t fw_crc16_ccitt(const uint8_t* data, std::size_t count, uint16_t start) {
    boost::crc_optimal<16, 0x1021, 0, 0, false, false> crc(start);
    if (count) crc.process_bytes(data, count);
    return crc.checksum();
}

void fw_image_free(uint8_t* image) { std::free(image); }

std::size_t fw_image_load_check(const char* path, uint8_t** image, char* message, uint32_t product) {
    if (image) *image = nullptr;
    std::size_t size = 0;
    uint8_t* buffer = loadWholeFile(path, message, size);
    if (!buffer) return 0;
    return handOver(buffer, vl::fw_image_check_loaded(buffer, size, message, product), image);
}

std::size_t fw_image_load_check_4210(const char* path, uint8_t** image, char* message) {
    return fw_image_load_check(path, image, message, 0x4210);
}

std::size_t fw_image_check_buffer(const uint8_t* image, char* message, uint32_t product, std::size_t size) {
    return checkImage(image, size, message, product, Rules{false, true});
}

std::size_t fw_dfu_file_load_check(const char* path, uint8_t** image, char* message, char* expected) {
    if (image) *image = nullptr;
    std::size_t size = 0;
    uint8_t* buffer = loadWholeFile(path, message, size);
    if (!buffer) return 0;
    return handOver(buffer, vl::fw_dfu_check_buffer(buffer, size, message, expected), image);
}

namespace vl {

bool fw_is_extended_layout(uint32_t product, bool count321C) {
    if (count321C && product == 0x321C) return true;
    return product <= 0xFFFF && inCodes(static_cast<int>(product), kExtendedImageLayoutProducts);
}

std::size_t fw_image_check_loaded(const uint8_t* image, std::size_t size, char* message, uint32_t product) {
    return checkImage(image, size, message, product, Rules{true, false});
}

std::size_t fw_dfu_check_buffer(const uint8_t* image, std::size_t size, char* message, char* expected) {
    // Smallest file that can be sent: 16 leading bytes and the suffix. A
    // shorter one would give a negative download length.
    if (!image || size < kFwDfuProductTextOffset + kFwDfuSuffixSize) {
        setMessage(message, kMsgCorrupted);
        return 0;
    }
    if (fw_crc32(image, size - 4) != readLe32(image + size - 4) || !hasDfuSuffix(image, size)) {
        setMessage(message, kMsgCorrupted);
        return 0;
    }
    const char* want = expected ? expected : "";
    const std::size_t wantLen = std::strlen(want);
    // The product text is compared only within the bytes before the suffix.
    const std::size_t room = size - kFwDfuSuffixSize - kFwDfuProductTextOffset;
    const uint8_t* text = image + kFwDfuProductTextOffset;
    const bool matches = wantLen <= room && std::memcmp(text, want, wantLen) == 0;
    const bool tvq10Blank =
        text[0] == ' ' && std::strncmp(want, "TVQ10", 5) == 0 && blankNameSuffixFits(image, size, want);
    if (!matches && !tvq10Blank) {
        if (expected) {
            if (char* hash = std::strchr(expected, '#')) *hash = '\0';
        }
        if (message) std::snprintf(message, kFwMessageSize, "Firmware not for %s", want);
        return 0;
    }
    setMessage(message, kMsgFinished);
    return size - kFwDfuSuffixSize;
}

void fw_md5(const uint8_t* data, std::size_t count, uint8_t out[16]) {
    fw_md5_context ctx;
    fw_md5_init(ctx);
    fw_md5_update(ctx, data, count);
    fw_md5_final(out, ctx);
}

}  // namespace vl
