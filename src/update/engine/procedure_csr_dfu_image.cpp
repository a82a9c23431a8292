// The CSR DFU road's image step: the DFU file under the name of the product
// (or of its alternate code), and the camera product's container split into
// its DFU part and its camera part.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "link/link_log.h"
#include "products/camera_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "update/engine/camera_handoff.h"
#include "update/engine/image_checks.h"
#include "update/engine/procedure_csr_dfu_run.h"
#include "volumes/volume_files.h"

namespace vl::csr_dfu {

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
    const auto parts = tarnelContainerParts({container, size});
    if (!parts) return rejectImage("Firmware corrupted");
    const TarnelContainerParts& part = *parts;
    PosixVolumeFiles disk;
    const std::string dfu = tarnelDfuPartPath().string();
    const std::string camera = tarnelCameraPartPath().string();
    if (!disk.createFile(dfu, container + part.dfu.offset, part.dfu.length))
        linkLog("update: DFU part not written to the archive folder");
    if (!disk.createFile(camera, container + part.camera.offset, part.camera.length))
        linkLog("update: camera part not written to the archive folder");
    path_ = dfu;
    return true;
}

bool CsrDfuRun::loadImage() {
    const int r = w_.app().dataCopy().deviceRecognized();
    if (r == kTarnelProductCode && !splitCameraContainer()) return false;
    for (const int code : csrDfuFileCodes(r, target_)) {
        size_ = tryLoad(r, code);
        fileCode_ = code;
        if (size_ != 0) break;
    }
    if (size_ == 0) return rejectImage(w_.loaderMessage());
    linkLog("update: DFU file of %zu bytes to send", size_);
    return true;
}

}  // namespace vl::csr_dfu
