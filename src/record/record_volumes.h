#pragma once
// The record's own camera-volume search (by a product code it is given). The
// record does no file-system work itself: the caller passes the search over
// the mounted volumes (vl::volumeCarrying of the volume layer).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vl {

// The first suitable mounted volume carrying `marker`, its path followed by "/".
using VolumeSearch = std::function<std::optional<std::string>(std::string_view marker)>;

// The marker file or folder that identifies the product's camera volume, or
// nullptr when the product has none.
const char* tarnelVolumeMarker(int32_t device);

}  // namespace vl
