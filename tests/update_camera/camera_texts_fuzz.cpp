// Fuzz target: the texts a camera step takes from outside, the camera's
// version file and the camera file name a block record carries.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "update/engine/camera_file_copy.h"
#include "update/engine/procedure_camera_module.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)vl::parseCameraVersionText(std::string_view(reinterpret_cast<const char*>(data), size));
    fw_image_block block{};
    if (size > 0) std::memcpy(&block, data, size < sizeof block ? size : sizeof block);
    if (const auto name = vl::cameraModuleFileName(block)) {
        // Whatever the record holds, the name stays one file on the card's top.
        if (name->empty() || name->size() > 128 || name->find('/') != std::string::npos || *name == "..") std::abort();
    }
    return 0;
}
