#pragma once
// The records of an image container in memory, read only where they and
// their data lie inside it, and the records each road reads of an image.
#include <cstdint>
#include <span>

#include "update/engine/image_checks.h"

namespace vl {

// An image container in memory: its block count (0 when negative or too
// short, capped at kFwMaxSections) and record `index` of its extended table,
// only when the record and its data lie inside the buffer.
int imageBlockCountOf(std::span<const uint8_t> image);
bool imageBlockOf(std::span<const uint8_t> image, int index, fw_image_block& out);
// Record `index` of its first table, on the same terms.
bool imageSectionOf(std::span<const uint8_t> image, int index, fw_image_section& out);

// What a road reads of an image before it writes anything: the first
// `extended` records of the extended table and the first `first` records of
// the first table.
struct ImageRecordsRead {
    int extended = 0;
    int first = 0;
};
// The records the road of `productCode` reads from an image of `blockCount`
// records (none for the USB DFU road, whose file is no image container). Its
// procedure requires exactly these; a downloaded file is checked for them
// before it replaces the one in place.
ImageRecordsRead imageRecordsRead(int productCode, int blockCount);
// Whether `image` holds `read`: every record inside the image, and those of
// the table the loader did not check (it checks the extended one when
// `loaderReadsExtended`) matching their digests.
bool imageHoldsRecords(std::span<const uint8_t> image, const ImageRecordsRead& read, bool loaderReadsExtended);

}  // namespace vl
