/*
 * Hands the camera part from the archive folder to the camera's volume and reports success only
 * once the copy there has been compared with the bytes read from the archive. handOff does the
 * work and returns early at the first obstacle; updateTarnelFirmware wraps it and logs one closing
 * line for either outcome. The archive's file is deleted last, so a failed attempt can be repeated
 * from it.
 */
#include "update/engine/camera_handoff.h"

#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "config/data_paths.h"
#include "link/link_log.h"
#include "update/engine/camera_file_copy.h"
#include "update/engine/image_checks.h"
#include "volumes/camera_volume.h"
#include "volumes/volume_files.h"

namespace vl {
namespace {

// The archive folder is the user's own disk, not a volume: plain POSIX calls.
std::optional<std::vector<uint8_t>> readArchiveFile(const std::filesystem::path& path) {
    PosixVolumeFiles disk;
    std::vector<uint8_t> bytes;
    const bool read =
        disk.readFile(path.string(), kCameraReadBackPiece, kFwMaxFileSize,
                      [&bytes](const uint8_t* data, std::size_t n) { bytes.insert(bytes.end(), data, data + n); });
    if (!read) return std::nullopt;
    return bytes;
}

// Compares length and MD5 digest, streaming the volume's file so that a second full copy is not
// needed in memory. A failed read counts as different.
bool sameAsVolumeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    uint8_t expected[16];
    fw_md5(bytes.data(), bytes.size(), expected);
    fw_md5_context ctx;
    fw_md5_init(ctx);
    uint64_t total = 0;
    const bool read =
        volumeFiles().readFile(path, kCameraReadBackPiece, kFwMaxFileSize, [&](const uint8_t* data, std::size_t n) {
            fw_md5_update(ctx, data, n);
            total += n;
        });
    uint8_t digest[16];
    fw_md5_final(digest, ctx);
    return read && total == bytes.size() && std::memcmp(digest, expected, 16) == 0;
}

bool handOff(int deviceTarget) {
    const std::optional<std::string> volume = getCameraDiskPath(deviceTarget);
    if (!volume) {
        linkLog("update: no camera volume for the camera firmware");
        return false;
    }
    VolumeFiles& files = volumeFiles();
    // The volume path ends in "/", so the name is appended directly.
    const std::string final = *volume + kTarnelVolumeFileName;
    const std::string temporary = *volume + kTarnelVolumeTemporaryName;
    // A file already there is the camera's business, never replaced.
    if (files.exists(final)) {
        linkLog("update: %s already on the camera volume", kTarnelVolumeFileName);
        return false;
    }
    // The part is read whole before anything on the volume is changed, so a missing archive file
    // leaves the volume as it was.
    const std::optional<std::vector<uint8_t>> bytes = readArchiveFile(tarnelCameraPartPath());
    if (!bytes) {
        linkLog("update: camera firmware not in the archive folder");
        return false;
    }
    // A temporary file can remain from an attempt that was cut off; the new copy starts without
    // it.
    if (files.exists(temporary)) files.removeFile(temporary);
    if (!files.createFile(temporary, bytes->data(), bytes->size())) return false;
    if (!files.moveFile(temporary, final)) {
        files.removeFile(temporary);
        return false;
    }
    if (!sameAsVolumeFile(final, *bytes)) {
        linkLog("update: camera firmware on the volume differs from the archive's");
        files.removeFile(final);
        return false;
    }
    std::error_code ec;
    // The error code overload does not throw, and its result is ignored: the volume already holds
    // the checked file, so a leftover in the archive does not turn success into failure.
    std::filesystem::remove(tarnelCameraPartPath(), ec);
    return true;
}

}  // namespace

std::filesystem::path tarnelCameraPartPath() { return archiveFolder() / kTarnelCameraPartName; }
std::filesystem::path tarnelDfuPartPath() { return archiveFolder() / kTarnelDfuPartName; }

bool updateTarnelFirmware(int deviceTarget) {
    const bool ok = handOff(deviceTarget);
    linkLog(ok ? "FILE OK 2" : "ERROR");
    return ok;
}

}  // namespace vl
