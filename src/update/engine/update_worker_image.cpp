// The run's image as records: those of the table the loader checked, and
// those of the other table once their digests were checked here, by the
// record check a downloaded file passes too; and the release of the image.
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

int UpdateWorker::imageBlockCount() const { return image_ ? imageBlockCountOf({image_, imageSize_}) : 0; }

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

namespace {

enum class RecordFault { None, Missing, Digest };
struct RecordsOutcome {
    RecordFault fault = RecordFault::None;
    int index = 0;
};

// Records 0 to count - 1 of one table, read without the loader's digest rule:
// each inside the image and, with `digests`, matching its digest.
RecordsOutcome checkRecords(std::span<const uint8_t> image, bool extended, int count, bool digests) {
    for (int i = 0; i < count; ++i) {
        fw_image_block block{};
        fw_image_section section{};
        const bool inside = extended ? imageBlockOf(image, i, block) : imageSectionOf(image, i, section);
        if (!inside) return {RecordFault::Missing, i};
        if (!digests) continue;
        const uint32_t offset = extended ? block.offset : section.offset;
        const uint32_t length = extended ? block.length : section.length;
        uint8_t digest[16];
        fw_md5(image.data() + offset, length, digest);
        if (std::memcmp(digest, extended ? block.md5 : section.md5, sizeof digest) != 0) {
            return {RecordFault::Digest, i};
        }
    }
    return {};
}

}  // namespace

bool imageHoldsRecords(std::span<const uint8_t> image, const ImageRecordsRead& read, bool loaderReadsExtended) {
    return checkRecords(image, true, read.extended, !loaderReadsExtended).fault == RecordFault::None &&
           checkRecords(image, false, read.first, loaderReadsExtended).fault == RecordFault::None;
}

bool UpdateWorker::requireRecords(bool extended, int count) {
    const char* table = extended ? "extended" : "first";
    const bool otherTable = extended != loaderReadsExtended_;
    // This is where the other table gets its digest rule.
    const RecordsOutcome out = checkRecords({image_, image_ ? imageSize_ : 0}, extended, count, otherTable);
    if (out.fault == RecordFault::Missing) {
        linkLog("update: the image has no record %d in its %s table (needs %d)", out.index, table, count);
        refuseCorruptedImage();
        return false;
    }
    if (out.fault == RecordFault::Digest) {
        linkLog("update: record %d of the %s table does not match its digest", out.index, table);
        refuseCorruptedImage();
        return false;
    }
    if (otherTable)
        for (int i = 0; i < count; ++i) otherTableChecked_[std::size_t(i)] = true;
    return true;
}

bool UpdateWorker::requireImageRecords(const ImageRecordsRead& read) {
    return requireRecords(true, read.extended) && requireRecords(false, read.first);
}

void UpdateWorker::refuseCorruptedImage() {
    markImageRefused();
    shared_.updateRestoreError.store(kUpdateImageRejected);
    writeLoaderMessage(kMsgCorrupted);
}

}  // namespace vl
