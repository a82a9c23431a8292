#pragma once
// Whether a firmware file would pass the checks an update of the attached
// product makes when its run loads the file, before anything is sent to the
// headset: for the products written over HID the image container with every
// digest of the table the loader reads and of the records the road reads from
// the other; for those written through USB DFU the DFU file's CRC and product
// text (inside the camera product's container for its code). A downloaded
// file is checked so before it replaces the one in place.
#include <filesystem>
#include <string>

namespace vl {

struct FirmwareFileVerdict {
    bool accepted = false;
    std::string message;  // on refusal, the loader's English message
};

// `deviceTarget` chooses the update's procedure and is the product an image
// container must be for; `recognized` (the record's product code) names the
// DFU file's product, as the USB DFU road does.
FirmwareFileVerdict checkFirmwareFileForUpdate(const std::filesystem::path& file, int deviceTarget, int recognized);

}  // namespace vl
