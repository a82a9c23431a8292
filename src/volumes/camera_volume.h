#pragma once
// The camera volume of the product being updated or recognised.
#include <optional>
#include <string>

namespace vl {

// getCameraDiskPath: the first mounted volume that is removable, writable and
// can be unmounted and carries the marker of `deviceTarget` (the
// controller's target); its path followed by "/". Nothing for a product
// without a marker, or when no such volume is mounted.
std::optional<std::string> getCameraDiskPath(int deviceTarget);

}  // namespace vl
