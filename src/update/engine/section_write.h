#pragma once
// What a caller asks of the update worker's section write, and what it found.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "link/hid_catalogue.h"

namespace vl {

// Sending one section of the image with the 1023-byte report (the section
// write): erase, the data in chunks of at most 1019 bytes (each sent, then its
// status awaited), verify, and where asked the loader start, the reopen wait
// and the update result. The options say what differs between the families.
inline constexpr std::size_t kSectionChunkMax = 1019;

// What the report holds besides the bytes a step names.
enum class SectionReport {
    // Bytes 1 to 1022 are cleared before every command, so every byte a step
    // does not name is 0 (the QCC procedures, the mesh headsets' main unit).
    Cleared,
    // Only the named bytes are set; the others keep what the previous
    // command left there: bytes beyond a short chunk hold the earlier chunk's
    // data, and the verify carries the last chunk's length in bytes 2-3 (the
    // two-module and single-module procedures).
    Kept,
};

struct SectionWriteOptions {
    int slot = 0;
    SectionReport report = SectionReport::Cleared;
    // Argument of the erase: the section's id (low byte), or 0.
    bool eraseWithSectionId = true;
    // Byte 1 of the chunk that ends the section (0x0E, or 0x06 where every
    // chunk carries the same command).
    uint8_t lastChunkCommand = hid::cmd::kWriteLastChunk;
    // Command 0x08 after the verify.
    bool startLoader = true;
    // After the loader: the reopen wait of `reopenSeconds`, then command 0x0A.
    bool reopenAndReadResult = false;
    int reopenSeconds = 6;
    // Called after every chunk the headset took, with its length.
    std::function<void(std::size_t)> onChunk;
};

// The step of the section write that failed; the caller writes its own tag.
enum class SectionWriteStep {
    None,
    Erase,
    ChunkSend,    // bt_hid_send_command
    ChunkStatus,  // bt_hid_wait_status
    Verify,
    Loader,
    Reopen,        // the headset did not come back (the link is left closed)
    OtherProduct,  // it came back as another product: result 2 and its status written
    UpdateResult,
};

struct SectionWriteResult {
    SectionWriteStep failed = SectionWriteStep::None;
    std::size_t written = 0;   // data bytes the headset took
    uint8_t updateResult = 0;  // byte 3 of the 0x0A reply, when read
    bool ok() const { return failed == SectionWriteStep::None; }
};

const char* sectionWriteStepName(SectionWriteStep step);

}  // namespace vl
