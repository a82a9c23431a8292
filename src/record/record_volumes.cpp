/*
 * Maps a camera product code to the marker that identifies its volume, then passes that marker to
 * the caller's search.
 */
#include "record/record_volumes.h"

#include "record/KUVOBluetoothDeviceData.h"

namespace vl {

const char* tarnelVolumeMarker(int32_t device) {
    switch (device) {
    case 0x3020: return "tarnel.bin";
    case 0x3040: return "Z5ura.bin";
    case 0x3060:
    case 0x5570:
    case 0x5576: return "MISC/version.conf";
    case 0x5510: return "46Q.VER";
    case 0x5580: return "46dari.bin";
    default: return nullptr;
    }
}

}  // namespace vl

vl::RecordText KUVOBluetoothDeviceData::getTarnelDiskPathWithDevice(int32_t device, const vl::VolumeSearch& search) {
    const char* marker = vl::tarnelVolumeMarker(device);
    // Calling an empty std::function would throw, so a missing search is answered like a product
    // without a marker.
    if (marker == nullptr || !search) return std::nullopt;
    return search(marker);
}
