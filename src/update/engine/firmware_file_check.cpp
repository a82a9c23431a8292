/*
 * Runs a firmware file through the loaders' checks without sending anything, and returns a verdict
 * with the message of a refusal. The update procedure of `deviceTarget` picks the way: an image
 * container, the camera product's container with a DFU file inside, or a plain DFU file. The DFU
 * ways share one helper that tries each product name in turn. Buffers from the loaders are owned
 * here and freed on every way out.
 */
#include "update/engine/firmware_file_check.h"

#include "products/camera_products.h"

#include <array>
#include <cstdio>
#include <memory>
#include <span>

#include "update/engine/image_checks.h"
#include "update/engine/procedure_csr_dfu.h"
#include "update/engine/update_worker.h"

namespace vl {
namespace {

using Message = std::array<char, kFwMessageSize>;
using Image = std::unique_ptr<uint8_t, void (*)(uint8_t*)>;

bool writtenThroughUsbDfu(int deviceTarget) {
    const UpdateProcedure p = updateProcedureFor(deviceTarget);
    return p == UpdateProcedure::CsrUsbDfu || p == UpdateProcedure::DownloadModeProducts;
}

// Runs one DFU check under the product name of each code the update tries in
// turn; passes at the first name the check accepts.
template <class Check>
bool passesUnderSomeCode(int recognized, int deviceTarget, Message& message, Check check) {
    for (const int code : csrDfuFileCodes(recognized, deviceTarget)) {
        // The name is written afresh for each code into a writable buffer, because a refusing DFU
        // check cuts the text at its '#'. Names longer than 63 characters are shortened.
        std::array<char, 64> expected{};
        std::snprintf(expected.data(), expected.size(), "%s", csrDfuNameText(recognized, code).c_str());
        // Cleared on each round, so after a full refusal the message is that of the last name
        // tried.
        message.fill(0);
        if (check(expected.data())) return true;
    }
    return false;
}

bool dfuBytesPass(const uint8_t* bytes, std::size_t size, int recognized, int deviceTarget, Message& message) {
    return passesUnderSomeCode(recognized, deviceTarget, message, [&](char* expected) {
        return fw_dfu_check_buffer(bytes, size, message.data(), expected) != 0;
    });
}

bool dfuFilePasses(const std::filesystem::path& file, int recognized, int deviceTarget, Message& message) {
    return passesUnderSomeCode(recognized, deviceTarget, message, [&](char* expected) {
        uint8_t* loaded = nullptr;
        const std::size_t size = fw_dfu_file_load_check(file.c_str(), &loaded, message.data(), expected);
        // Takes ownership before the result is tested. On refusal the loader leaves a null
        // pointer, for which nothing is freed.
        const Image owned(loaded, fw_image_free);
        return size != 0 && loaded;
    });
}

}  // namespace

FirmwareFileVerdict checkFirmwareFileForUpdate(const std::filesystem::path& file, int deviceTarget, int recognized) {
    Message message{};
    bool accepted = false;
    if (!writtenThroughUsbDfu(deviceTarget)) {
        uint8_t* loaded = nullptr;
        const std::size_t size = fw_image_load_check(file.c_str(), &loaded, message.data(), uint32_t(deviceTarget));
        const Image owned(loaded, fw_image_free);
        accepted = size != 0 && loaded;
        // The road's own records, from the table the loader did not read too.
        if (accepted) {
            const std::span<const uint8_t> image(loaded, size);
            const ImageRecordsRead read = imageRecordsRead(deviceTarget, imageBlockCountOf(image));
            accepted = imageHoldsRecords(image, read, fw_is_extended_layout(uint32_t(deviceTarget)));
            // The loader accepted the file and so left the message empty; a refusal found only
            // here has to supply its own.
            if (!accepted) std::snprintf(message.data(), message.size(), "Firmware corrupted");
        }
    } else if (recognized == kTarnelProductCode) {
        uint8_t* loaded = nullptr;
        // The container is checked against the camera product's code, not `deviceTarget`, which
        // only chose the procedure.
        const std::size_t size = fw_image_load_check(file.c_str(), &loaded, message.data(), kTarnelProductCode);
        const Image owned(loaded, fw_image_free);
        if (size != 0 && loaded) {
            const auto parts = tarnelContainerParts({loaded, size});
            if (parts) {
                accepted =
                    dfuBytesPass(loaded + parts->dfu.offset, parts->dfu.length, recognized, deviceTarget, message);
            } else {
                std::snprintf(message.data(), message.size(), "Firmware corrupted");
            }
        }
    } else {
        accepted = dfuFilePasses(file, recognized, deviceTarget, message);
    }
    message.back() = 0;
    FirmwareFileVerdict verdict;
    verdict.accepted = accepted;
    // The message is passed on only for a refusal: an accepted DFU file leaves "Finished checking
    // firmware" in the buffer.
    if (!accepted) verdict.message = message.data();
    return verdict;
}

}  // namespace vl
