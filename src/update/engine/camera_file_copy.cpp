/*
 * Puts a camera firmware block on the camera's volume and proves that it arrived, with the volume
 * wait and version reading that go with it. A copy runs in a fixed order: permission to write,
 * create under the temporary name, rename, digest of the file read back, then size. Each step that
 * fails ends the copy through `fail`, which writes the status line named by the caller's plan.
 * File access goes through volumeFiles() and the pauses through clock().
 */
#include "update/engine/camera_file_copy.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "core/texts/controller_texts.h"
#include "link/clock.h"
#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/update_worker.h"
#include "volumes/camera_volume.h"
#include "volumes/volume_files.h"

namespace vl {
namespace {

constexpr uint64_t kVolumeCheckPauseMs = 1000;

// A leading integer as a text-to-number conversion reads it: blanks, an
// optional sign, digits; saturated instead of overflowing.
int leadingInteger(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && std::isspace(static_cast<unsigned char>(field[i]))) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        // Clamping inside the loop keeps the next multiplication by ten within long long, however
        // many digits follow. "99999999999" gives 2147483647, and with a minus sign -2147483647.
        if (value > INT_MAX) value = INT_MAX;
    }
    return int(negative ? -value : value);
}

enum class ReadBack { Matches, CannotOpen, DigestDiffers };

// Digests the file piece by piece, so it is never held whole in memory. After a failed read the
// digest covers only what came in, so the read result is judged before the comparison.
ReadBack readBack(const std::string& path, const uint8_t expected[16]) {
    fw_md5_context ctx;
    fw_md5_init(ctx);
    const bool read =
        volumeFiles().readFile(path, kCameraReadBackPiece, kFwMaxFileSize,
                               [&ctx](const uint8_t* data, std::size_t n) { fw_md5_update(ctx, data, n); });
    uint8_t digest[16];
    fw_md5_final(digest, ctx);
    if (!read) return ReadBack::CannotOpen;
    return std::memcmp(digest, expected, 16) == 0 ? ReadBack::Matches : ReadBack::DigestDiffers;
}

// Returns false in every case, so that a caller can log, write the line and leave in one return
// statement.
bool fail(UpdateWorker& w, const CameraCopyStep& step) {
    linkLog("update: camera file step %s failed", step.tag.c_str());
    const CameraReason reason = step.reason;
    // The text is handed over as a function of the language, so the worker can ask for it in the
    // language it needs.
    w.writeTaggedFailureTryAgain([&w, reason](int i) { return cameraReasonText(w, reason, i); }, step.tag);
    return false;
}

// Removes `path` when it exists; false (with the line written) when a judged
// removal does not work.
bool removeJudged(UpdateWorker& w, const std::string& path, const std::string& tag) {
    VolumeFiles& files = volumeFiles();
    if (!files.exists(path)) return true;
    // The removal is tried before the tag is looked at: an empty tag does not skip it, it only
    // makes a failed one count as done.
    if (files.removeFile(path) || tag.empty()) return true;
    return fail(w, {tag, CameraReason::CannotGetStatus});
}

}  // namespace

std::optional<std::string> waitForCameraVolume(int target, int checks) {
    // The pause follows the last miss too, so 3 checks without a volume take about 3 s. With
    // `checks` at 0 or below there is no lookup and the result is empty.
    for (int i = 0; i < checks; ++i) {
        if (auto path = getCameraDiskPath(target)) return path;
        clock().sleepMs(kVolumeCheckPauseMs);
    }
    linkLog("update: no camera volume for 0x%04X after %d checks", unsigned(target), checks);
    return std::nullopt;
}

CameraVersion parseCameraVersionText(std::string_view text) {
    CameraVersion v;
    const std::size_t dot = text.find('.');
    // Without a dot, `dot` is npos and substr takes the whole text: "7" gives 7.0, while "1.12.3"
    // gives 1.12 and drops the third field.
    v.major = leadingInteger(text.substr(0, dot));
    if (dot == std::string_view::npos) return v;
    const std::string_view rest = text.substr(dot + 1);
    v.minor = leadingInteger(rest.substr(0, rest.find('.')));
    return v;
}

CameraVersion readCameraVersionFile(const std::string& path) {
    std::string text;
    const bool read = volumeFiles().readFile(
        path, kCameraReadBackPiece, kCameraVersionFileMax,
        [&text](const uint8_t* data, std::size_t n) { text.append(reinterpret_cast<const char*>(data), n); });
    // A read that fails part way gives 0.0 as well; the text collected so far is not parsed.
    if (!read) return {};
    return parseCameraVersionText(text);
}

int compareCameraVersion(const CameraVersion& volume, const fw_image_block& block) {
    return KUVOBluetoothDeviceData::compareVersionUpToMinorMajor_Minor_WithMajor_Minor(
        volume.major, volume.minor, int32_t(block.version[0]), int32_t(block.version[1]));
}

std::string cameraReasonText(const UpdateWorker& worker, CameraReason reason, int language) {
    if (reason == CameraReason::CameraUpdateFail)
        return std::string(TavkTexts::tavk_string_camera_update_fail_in(language));
    return worker.texts().tavk_string_cannot_get_status_in(language);
}

// Exactly one failure line is written for each failed copy: a judged removal that fails writes its
// own and returns at once, before the line of the read-back is reached.
bool copyCameraFirmware(UpdateWorker& w, const CameraCopyPlan& plan, const CameraFilePaths& paths,
                        const fw_image_block& block) {
    VolumeFiles& files = volumeFiles();
    // The camera's firmware file is a write step of the run: nothing lands on
    // the card outside the writing phase.
    if (!w.allowsWrite("camera file")) return fail(w, plan.create);
    // The worker's image reader checked that the block lies inside the image.
    const std::span<const uint8_t> data = w.imageData(block);
    if (!files.createFile(paths.temporary, data.data(), data.size())) return fail(w, plan.create);
    if (!files.moveFile(paths.temporary, paths.final)) return fail(w, plan.move);

    const ReadBack back = readBack(paths.final, block.md5);
    if (back != ReadBack::Matches) {
        const bool unreadable = back == ReadBack::CannotOpen;
        // The rename normally leaves no temporary file, and removeJudged then returns true at its
        // existence check. The tags differ by whether the file could not be read or its digest was
        // wrong.
        if (plan.cleanTemporary &&
            !removeJudged(w, paths.temporary,
                          unreadable ? plan.temporaryRemovalAfterOpen : plan.temporaryRemovalAfterDigest))
            return false;
        if (!removeJudged(w, paths.final, unreadable ? plan.finalRemovalAfterOpen : plan.finalRemovalAfterDigest))
            return false;
        return fail(w, unreadable ? plan.cannotOpen : plan.digest);
    }
    const std::optional<uint64_t> size = files.fileSize(paths.final);
    // A size that cannot be had counts as a mismatch. The removal that follows is not judged, so
    // the size line is written whether or not it works.
    if (!size || *size != block.length) {
        if (files.exists(paths.final)) files.removeFile(paths.final);
        return fail(w, plan.size);
    }
    linkLog("update: camera file %s written and read back (%u bytes)", paths.final.c_str(), unsigned(block.length));
    return true;
}

}  // namespace vl
