// The CSR DFU road's image step: the DFU file under the name of the product
// (or of its alternate code), and the camera product's container split into
// its DFU part and its camera part.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "link/link_log.h"
#include "products/camera_products.h"
#include "products/update_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/camera_handoff.h"
#include "update/engine/image_checks.h"
#include "update/engine/image_records.h"
#include "update/engine/procedure_csr_dfu_run.h"
#include "volumes/volume_files.h"

namespace vl::csr_dfu {
namespace {

// The Tarnel's container holds the DFU file and the camera part.
constexpr int kCameraContainerParts = 2;

}  // namespace

// ------------------------------------------------------------------ B. image

std::size_t CsrDfuRun::tryLoad(int recognized, int code) {
    return w_.loadDfuFile(path_, csrDfuNameText(recognized, code));
}

bool CsrDfuRun::rejectImage(const char* message) {
    s_.updateRestoreError.store(kUpdateImageRejected);
    w_.writeLoaderMessage(message);
    return end(Exit::Finish);
}

// The camera product's container: its DFU part goes to the headset from
// the archive folder, its camera part waits there for the hand-off.
bool CsrDfuRun::splitCameraContainer() {
    std::array<char, kFwMessageSize> message{};
    uint8_t* container = nullptr;
    const std::size_t size = fw_image_load(path_.c_str(), &container, message.data(), kTarnelProductCode);
    message.back() = 0;
    s_.updateProcessed.store(1);
    if (size == 0 || !container) {
        fw_image_free(container);
        return rejectImage(message.data());
    }
    const std::unique_ptr<uint8_t, void (*)(uint8_t*)> owned(container, fw_image_free);
    // Both parts are read from the table the loader checked (offsets
    // inside the file, digests right); a container without both is refused.
    const std::span<const uint8_t> file(container, size);
    fw_image_section parts[kCameraContainerParts]{};
    for (int k = 0; k < kCameraContainerParts; ++k)
        if (!imageSectionOf(file, k, parts[k])) return rejectImage("Firmware corrupted");
    PosixVolumeFiles disk;
    const std::string dfu = tarnelDfuPartPath().string();
    const std::string camera = tarnelCameraPartPath().string();
    if (!disk.createFile(dfu, container + parts[0].offset, parts[0].length))
        linkLog("update: DFU part not written to the archive folder");
    if (!disk.createFile(camera, container + parts[1].offset, parts[1].length))
        linkLog("update: camera part not written to the archive folder");
    path_ = dfu;
    return true;
}

bool CsrDfuRun::loadImage() {
    const int r = w_.app().dataCopy().deviceRecognized();
    if (r == kTarnelProductCode && !splitCameraContainer()) return false;
    const int code = inCodes(r, kCsrDfuTargetCodeInNameProducts) ? target_ : r;
    size_ = tryLoad(r, code);
    fileCode_ = code;
    if (size_ == 0) {
        if (const int alternate = csrDfuAlternateCode(r)) {
            size_ = tryLoad(r, alternate);
            fileCode_ = alternate;
        }
    }
    if (size_ == 0 && (r == 0x5010 || r == 0x5060)) {
        size_ = tryLoad(r, 0x5060);
        fileCode_ = 0x5060;
    }
    if (size_ == 0) return rejectImage(w_.loaderMessage());
    linkLog("update: DFU file of %zu bytes to send", size_);
    return true;
}

}  // namespace vl::csr_dfu
