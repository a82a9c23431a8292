#pragma once
// Camera products: the marker that finds each one's camera volume and the
// files its camera firmware is written as.
#include <cstddef>
#include <string_view>

namespace vl {

// The CSR camera product, the Tarnel: its image container holds the DFU file
// and the camera firmware, and its versions carry their build type and number
// first (type.secondary.major.minor).
inline constexpr int kTarnelProductCode = 0x3020;

// The file or folder, relative to the top of the volume, that only the
// product's camera volume carries; empty for a product without a camera
// volume (it never finds one).
constexpr std::string_view cameraVolumeMarker(int product) {
    switch (product) {
    case 0x3020: return "tarnel.bin";
    case 0x3040: return "Z5ura.bin";
    case 0x3060:
    case 0x3232:
    case 0x3233:
    case 0x3240:
    case 0x5570:
    case 0x5576: return "MISC/version.conf";
    case 0x5510: return "46Q.VER";
    case 0x5580: return "46dari.bin";
    case 0x6835:
    case 0x6A09:
    case 0x6A10: return "DCIM";
    default: return {};
    }
}

// The files of the camera firmware on the volume of the products that update
// it from a block of their image: written under the temporary name, renamed
// to the final one that the camera loads, and the version file that shows the
// camera's version ("major.minor...").
struct CameraFirmwareFiles {
    int product;
    std::string_view temporary;
    std::string_view final;
    std::string_view versionFile;
};

inline constexpr CameraFirmwareFiles kCameraFirmwareFiles[] = {
    {0x5510, "__46q_firmware__.bin", "FWCARCAM.bin", "46Q.VER"},
    {0x5580, "__46q_pro_firmware__.bin", "SD_46DARI.bin", "46dari.bin"},
    {0x5570, "__46q_evo_firmware__.bin", "AmbaSysFW_46QEVO.bin", "MISC/version.conf"},
    {0x5576, "__wrt_pl7c_firmware__.bin", "AmbaSysFW_WRT-PL7C.bin", "MISC/version.conf"},
    {0x3060, "__q7_pro_firmware__.bin", "AmbaSysFW_Q7Pro.bin", "MISC/version.conf"},
    {0x3232, "__74q_firmware__.bin", "AmbaSysFW_74Q.bin", "MISC/version.conf"},
    {0x3233, "__74q_firmware__.bin", "AmbaSysFW_74Q.bin", "MISC/version.conf"},
    {0x3240, "__yq74q_firmware__.bin", "AmbaSysFW_YQ74Q.bin", "MISC/version.conf"},
};

// The product's entry, or nullptr.
constexpr const CameraFirmwareFiles* cameraFirmwareFilesFor(int product) {
    for (const CameraFirmwareFiles& f : kCameraFirmwareFiles)
        if (f.product == product) return &f;
    return nullptr;
}

// The camera that needs a second off-and-on cycle before its volume shows the
// new version.
constexpr bool cameraNeedsExtraCycle(int product) { return product == 0x5580; }

}  // namespace vl
