#pragma once
// The records of an image container in memory, read only where they and
// their data lie inside it.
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

}  // namespace vl
