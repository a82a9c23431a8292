// The run's image as records: those of the table the loader checked, and
// those of the other table once their digests were checked here; and the
// release of the image.
#include <cstring>
#include <span>

#include "link/link_log.h"
#include "update/engine/image_checks.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

constexpr const char* kMsgCorrupted = "Firmware corrupted";

}  // namespace

void UpdateWorker::freeImage() {
    fw_image_free(image_);
    image_ = nullptr;
    imageSize_ = 0;
}

int UpdateWorker::imageBlockCount() const {
    return image_ ? imageBlockCountOf({image_, imageSize_}) : 0;
}

bool UpdateWorker::otherTableChecked(bool extended, int index) const {
    if (extended == loaderReadsExtended_) return true;  // the loader checked it
    return index >= 0 && std::size_t(index) < otherTableChecked_.size() && otherTableChecked_[std::size_t(index)];
}

bool UpdateWorker::imageBlock(int index, fw_image_block& out) const {
    return image_ && imageBlockOf({image_, imageSize_}, index, out) && otherTableChecked(true, index);
}

bool UpdateWorker::imageSection(int index, fw_image_section& out) const {
    return image_ && imageSectionOf({image_, imageSize_}, index, out) && otherTableChecked(false, index);
}

bool UpdateWorker::requireRecords(bool extended, int count) {
    const char* table = extended ? "extended" : "first";
    for (int i = 0; i < count; ++i) {
        fw_image_block block{};
        fw_image_section section{};
        // Read without the digest rule: this is where the other table gets it.
        const std::span<const uint8_t> image{image_, image_ ? imageSize_ : 0};
        const bool inside = extended ? imageBlockOf(image, i, block) : imageSectionOf(image, i, section);
        if (!inside) {
            linkLog("update: the image has no record %d in its %s table (needs %d)", i, table, count);
            refuseCorruptedImage();
            return false;
        }
        if (extended == loaderReadsExtended_) continue;
        uint8_t digest[16];
        const uint8_t* stored = extended ? block.md5 : section.md5;
        const std::span<const uint8_t> data = extended ? imageData(block) : imageData(section);
        fw_md5(data.data(), data.size(), digest);
        if (std::memcmp(digest, stored, sizeof digest) != 0) {
            linkLog("update: record %d of the %s table does not match its digest", i, table);
            refuseCorruptedImage();
            return false;
        }
        otherTableChecked_[std::size_t(i)] = true;
    }
    return true;
}

bool UpdateWorker::requireImageBlocks(int count) { return requireRecords(true, count); }

bool UpdateWorker::requireImageSections(int count) { return requireRecords(false, count); }

void UpdateWorker::refuseCorruptedImage() {
    markImageRefused();
    shared_.updateRestoreError.store(kUpdateImageRejected);
    writeLoaderMessage(kMsgCorrupted);
}

}  // namespace vl
