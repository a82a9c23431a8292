#pragma once
// The steps that every camera procedure shares on the camera's volume: the
// wait for the volume, the camera's version file, and the copy of a camera
// firmware block (under a temporary name, renamed to the name the camera
// loads, read back and compared by MD5 digest and size). The procedures
// differ only in their status tags and in what they clean up, which the plan
// of a copy names.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "update/engine/image_checks.h"

namespace vl {

class UpdateWorker;

// Pieces of the read-back digest.
inline constexpr std::size_t kCameraReadBackPiece = 1024;
// Longest version file read; the version is in its first line.
inline constexpr uint64_t kCameraVersionFileMax = 64 * 1024;

// Up to `checks` lookups of the camera volume of `target`, with a 1 s pause
// after each miss. The volume's path (ending in "/"), or nothing.
std::optional<std::string> waitForCameraVolume(int target, int checks);

// The camera's version as its volume shows it: the first two "."-separated
// fields of the text, each read as a leading decimal integer (blanks first,
// an optional sign); a missing or non-numeric field, or a missing file, is 0.
struct CameraVersion {
    int major = 0;
    int minor = 0;
    bool operator==(const CameraVersion&) const = default;
};
CameraVersion parseCameraVersionText(std::string_view text);
CameraVersion readCameraVersionFile(const std::string& path);
// 0 when the volume's version has the block's version words 0 and 1.
int compareCameraVersion(const CameraVersion& volume, const fw_image_block& block);

// Why a camera status line fails.
enum class CameraReason { CannotGetStatus, CameraUpdateFail };
std::string cameraReasonText(const UpdateWorker& worker, CameraReason reason, int language);

struct CameraCopyStep {
    std::string tag;  // e.g. "[2][0]" or "[T2][ff][2]"
    CameraReason reason = CameraReason::CannotGetStatus;
};

// What a copy writes when it fails, and what it removes first.
struct CameraCopyPlan {
    CameraCopyStep create, move, cannotOpen, digest, size;
    // After a failed read-back: the temporary file is removed too (not only
    // the final one), and a removal that does not work fails with these tags
    // (empty: the removal is not judged).
    bool cleanTemporary = true;
    std::string temporaryRemovalAfterOpen, finalRemovalAfterOpen;
    std::string temporaryRemovalAfterDigest, finalRemovalAfterDigest;
};

struct CameraFilePaths {
    std::string temporary;
    std::string final;
};

// Copy and check: true when the final file holds the block's bytes, by
// digest and size, as read back from the volume. Otherwise the failure line
// of the plan is written ("%@. %@ <tag>. %@.") and false returned; a copy
// that did not check out is not left under the final name.
bool copyCameraFirmware(UpdateWorker& worker, const CameraCopyPlan& plan, const CameraFilePaths& paths,
                        const fw_image_block& block);

}  // namespace vl
