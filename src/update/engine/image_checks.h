#pragma once
// Checks that a firmware file must pass before the update worker writes it
// into a headset: the firmware image container (header, section table, an MD5
// digest per section) and the DFU file (CRC-32 trailer, product text).
//
// Both loaders read the whole file into one buffer allocated with malloc. On
// success the caller owns it and releases it with fw_image_free(); on failure
// the out-pointer is null and the caller's message buffer (at least
// kFwMessageSize bytes) holds one of the English messages below, which the
// update page translates by their exact text.
//
// The files come from outside (a download or the user's disk): every length,
// count and offset read from them is checked against the buffer before use.
#include <cstddef>
#include <cstdint>
#include <memory>

// The caller's message buffer must hold at least this many bytes.
inline constexpr std::size_t kFwMessageSize = 256;

// Layout of the image container (all integers little-endian).
inline constexpr std::size_t kFwImageNameSize = 24;
inline constexpr std::size_t kFwImageProductIdOffset = 28;
inline constexpr std::size_t kFwImageSectionCountOffset = 32;
inline constexpr std::size_t kFwImageHeaderSize = 36;
inline constexpr std::size_t kFwImageSectionSize = 32;      // ordinary table entry
inline constexpr std::size_t kFwImageSectionExtSize = 312;  // extended table entry

// A DFU file ends in the 16-byte USB DFU 1.1 suffix, whose last 4 bytes are the CRC.
inline constexpr std::size_t kFwDfuSuffixSize = 16;
inline constexpr std::size_t kFwDfuProductTextOffset = 16;

// Ordinary section table entry.
struct fw_image_section {
    uint32_t type;
    uint32_t id;
    uint32_t offset;  // from the start of the file
    uint32_t length;
    uint8_t md5[16];
};

// Extended section table entry (the extended-layout products).
struct fw_image_section_ext {
    uint32_t type;
    uint32_t id;
    uint32_t offset;
    uint32_t length;
    uint32_t version[5];
    uint8_t reserved[260];  // bytes 168-295 of the record hold a NUL-terminated file name
    uint8_t md5[16];
};
static_assert(sizeof(fw_image_section) == kFwImageSectionSize);
static_assert(sizeof(fw_image_section_ext) == kFwImageSectionExtSize);

// The update procedures name the extended record so.
using fw_image_block = fw_image_section_ext;

// Reads the image container at `path` (UTF-8) and checks it for `product`, the
// attached device's product code. Result: the file size, or 0 with *image null
// and the message set. The message buffer is untouched on success.
std::size_t fw_image_load_check(const char* path, uint8_t** image, char* message, uint32_t product);

// fw_image_load_check with the product fixed to 0x4210.
std::size_t fw_image_load_check_4210(const char* path, uint8_t** image, char* message);

// The image checks on a buffer already in memory; never frees it. Unlike the
// loader it has no 0x5451 and 0x3143 header rules and reads 0x321C through the
// extended table. Result: size, or 0 with the message set.
std::size_t fw_image_check_buffer(const uint8_t* image, char* message, uint32_t product, std::size_t size);

// Reads a DFU file and checks its CRC and its product text against `expected`
// (internal name, '#', four upper-case hex digits). Result: the file size less
// the 16-byte suffix, with "Finished checking firmware"; or 0. On a product
// mismatch `expected` is cut at its first '#' in place.
std::size_t fw_dfu_file_load_check(const char* path, uint8_t** image, char* message, char* expected);

// The names the update procedures use for the two loaders.
inline std::size_t fw_image_load(const char* path, uint8_t** image, char* message, uint32_t product) {
    return fw_image_load_check(path, image, message, product);
}
inline std::size_t fw_dfu_file_load(const char* path, uint8_t** image, char* message, char* expected) {
    return fw_dfu_file_load_check(path, image, message, expected);
}

// Releases a buffer handed out by the loaders (null is fine).
void fw_image_free(uint8_t* image);

// CRC-32/JAMCRC (reflected 0xEDB88320, initial 0xFFFFFFFF, no final complement),
// the CRC of the DFU suffix, one byte at a time.
uint32_t fw_crc32_init();
uint32_t fw_crc32_step(uint32_t crc, uint8_t byte);

// The same CRC over a whole range, starting from 0xFFFFFFFF.
uint32_t fw_crc32(const uint8_t* data, std::size_t count);

// CRC-16 with polynomial 0x1021, initial value `start` (0 for a fresh CRC), not
// reflected, no final XOR (CRC-16/XMODEM): the block CRC of the HID block writes.
uint16_t fw_crc16_ccitt(const uint8_t* data, std::size_t count, uint16_t start = 0);

// MD5 (RFC 1321) on a context held by the caller; each digest gets a fresh
// context. fw_md5_final may be called once per fw_md5_init.
struct fw_md5_context {
    struct Impl;
    std::unique_ptr<Impl, void (*)(Impl*)> impl{nullptr, nullptr};
};
void fw_md5_init(fw_md5_context& ctx);
void fw_md5_update(fw_md5_context& ctx, const void* data, std::size_t count);
void fw_md5_final(uint8_t out[16], fw_md5_context& ctx);

namespace vl {

// Largest firmware file the loaders read. Real images are a few megabytes; a
// larger file is refused with "Cannot allocate file buffer" before any
// allocation, so a bogus path (a disk image, say) cannot exhaust memory.
inline constexpr std::size_t kFwMaxFileSize = 64u * 1024u * 1024u;

// Most sections an image may declare; real images have a handful. With the
// rule that the sections add up to no more than the file, this bounds the
// digest work to one pass over the file.
inline constexpr int32_t kFwMaxSections = 1024;

// Which table the image of `product` is read through. `count321C` is the
// in-memory check's variant of the set.
bool fw_is_extended_layout(uint32_t product, bool count321C = false);

// The loader's checks on a buffer (with the 0x5451 and 0x3143 rules): size or 0.
std::size_t fw_image_check_loaded(const uint8_t* image, std::size_t size, char* message, uint32_t product);

// The DFU checks on a buffer: size - 16 or 0; message and `expected` as in
// fw_dfu_file_load_check.
std::size_t fw_dfu_check_buffer(const uint8_t* image, std::size_t size, char* message, char* expected);

// The MD5 digest of one range.
void fw_md5(const uint8_t* data, std::size_t count, uint8_t out[16]);

}  // namespace vl
