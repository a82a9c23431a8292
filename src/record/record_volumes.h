#pragma once
// The record's own camera-volume search (by a product code it is given). The
// volumes come from the volume layer (volumes/mounted_volumes.h).
#include <cstdint>

#include "volumes/mounted_volumes.h"

namespace vl {

// The marker file or folder that identifies the product's camera volume, or
// nullptr when the product has none.
const char* tarnelVolumeMarker(int32_t device);

}  // namespace vl
