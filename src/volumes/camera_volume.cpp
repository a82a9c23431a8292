/*
 * Finds a product's camera volume by looking up its marker and searching the mounted volumes for
 * it.
 */
#include "volumes/camera_volume.h"

#include "products/camera_products.h"
#include "volumes/mounted_volumes.h"

namespace vl {

std::optional<std::string> getCameraDiskPath(int deviceTarget) {
    const std::string_view marker = cameraVolumeMarker(deviceTarget);
    if (marker.empty()) return std::nullopt;
    return volumeCarrying(marker);
}

}  // namespace vl
