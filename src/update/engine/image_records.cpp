// The records of an image container in memory, each read only where it and
// its data lie inside the buffer.
#include <cstring>

#include "update/engine/image_records.h"

namespace vl {

int imageBlockCountOf(std::span<const uint8_t> image) {
    if (image.size() < kFwImageHeaderSize) return 0;
    const uint8_t* p = image.data() + kFwImageSectionCountOffset;
    // The bytes are joined by hand, so the result does not depend on the host's byte order: 03 00
    // 00 00 gives 3. A top byte of 0x80 or more makes the count negative, which ends as 0 below.
    const auto count = int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
    if (count < 0) return 0;
    return count > kFwMaxSections ? kFwMaxSections : int(count);
}

namespace {
template <class Record>
bool readRecord(const uint8_t* image, std::size_t size, uint64_t at, Record& out) {
    if (!image || at + sizeof(Record) > size) return false;
    std::memcpy(&out, image + at, sizeof(Record));
    // Both fields are widened before the sum. In 32 bits, offset 0xFFFFFFF0 plus length 0x20 would
    // wrap to 0x10 and pass; in 64 bits it is 0x100000010 and fails.
    return uint64_t(out.offset) + uint64_t(out.length) <= size;
}
}  // namespace

bool imageBlockOf(std::span<const uint8_t> image, int index, fw_image_block& out) {
    const int count = imageBlockCountOf(image);
    if (index < 0 || index >= count) return false;
    // The extended table starts behind the whole first table, so the count moves it. With 3
    // records, index 1 lies at 36 + 3 * 32 + 312 = 444.
    const uint64_t at = kFwImageHeaderSize + uint64_t(kFwImageSectionSize) * uint64_t(count) +
                        uint64_t(kFwImageSectionExtSize) * uint64_t(index);
    return readRecord(image.data(), image.size(), at, out);
}

bool imageSectionOf(std::span<const uint8_t> image, int index, fw_image_section& out) {
    if (index < 0 || index >= imageBlockCountOf(image)) return false;
    return readRecord(image.data(), image.size(), kFwImageHeaderSize + uint64_t(kFwImageSectionSize) * uint64_t(index),
                      out);
}

}  // namespace vl
