#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "config/vendor.h"
#include "sim/dfu_device.h"
#include "sim/usb_sim.h"

namespace vl::sim {

// The product code of a CSR headset in firmware management mode.
uint16_t csrManagementCode(uint16_t normalCode);

// A CSR BlueCore headset on plain USB. In normal mode it answers BCCMD
// requests (HCI vendor commands in class control transfers, replies as HCI
// vendor events on interrupt endpoint 0x81) from a persistent-store key store
// that records every write, and offers a DFU runtime interface. DETACH and a
// USB reset bring it back in firmware management mode with its DFU loader;
// after a completed download and the next reset it reboots into normal mode
// with the version set by setVersionAfterUpdate().
class CsrHeadset final : public UsbFunction {
public:
    enum class Reply {
        Normal,
        None,   // no event at all
        Short,  // the event cut to shortBytes()
        Late,   // each event held back until the next request has been sent
    };
    static constexpr uint8_t kDfuRuntimeInterface = 2;
    static constexpr uint16_t kStatusNoSuchVarid = 1;
    static constexpr uint16_t kStatusNoValue = 3;

    explicit CsrHeadset(uint16_t productId, uint16_t vendorId = kMakerVendorId);
    // Plugs the headset in with its current descriptors; its id on the bus.
    static int plug(UsbSimBus& bus, const std::shared_ptr<CsrHeadset>& headset);

    UsbDeviceDesc descriptor() const;
    std::vector<UsbConfigDesc> configs() const;
    bool inManagementMode() const;

    // The persistent store.
    void setKey(uint16_t key, std::vector<uint16_t> words);
    // Text keys hold two characters a word, the first in the low byte (a NUL pads an odd length).
    void setKeyText(uint16_t key, const std::string& text);
    std::optional<std::vector<uint16_t>> key(uint16_t key) const;
    void eraseKey(uint16_t key);
    struct PsWrite {
        uint16_t key;
        std::vector<uint16_t> words;
        bool operator==(const PsWrite&) const = default;
    };
    std::vector<PsWrite> writes() const;
    // Every BCCMD data stage received, byte for byte.
    std::vector<std::vector<uint8_t>> packets() const;

    // Faults.
    void setReplyMode(Reply mode, size_t shortBytes = 10);
    // The size request for `key` answers `words`, whatever the store holds.
    void claimKeySize(uint16_t key, uint16_t words);
    // Requests of `varid` are answered with a non-zero BCCMD status.
    void failVarid(uint16_t varid, uint16_t status);
    // PS-key writes are refused with BCCMD status "error" (8) and not stored.
    void failWrites(bool fail);
    // Writes of this one key are refused the same way.
    void failWritesOf(uint16_t key);
    // Bytes already waiting on the interrupt endpoint (a reply nobody read).
    void queueInterrupt(std::vector<uint8_t> bytes);

    // Firmware update.
    DfuStateMachine& dfu() { return *dfu_; }
    void setVersionAfterUpdate(std::vector<uint16_t> firmwareVersionKey);
    std::vector<uint8_t> installedImage() const;
    void setTiming(uint64_t enumerationDelayMs, uint64_t rebootDelayMs);
    // The code its DFU loader enumerates with (default: csrManagementCode).
    void setLoaderCode(uint16_t code);

    int control(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                uint16_t length) override;
    int interruptIn(uint8_t endpoint, uint8_t* buffer, int length) override;
    void usbReset() override;

private:
    int bccmd(const uint8_t* data, uint16_t length);
    void emit(std::vector<uint8_t> event);
    UsbDeviceDesc descriptorLocked() const;
    std::vector<UsbConfigDesc> configsLocked() const;

    mutable std::mutex mutex_;
    uint16_t vendorId_;
    uint16_t productId_;
    bool management_ = false;
    std::map<uint16_t, std::vector<uint16_t>> store_;
    std::map<uint16_t, uint16_t> claimedSizes_;
    std::map<uint16_t, uint16_t> failVarids_;
    bool failWrites_ = false;
    std::vector<uint16_t> failWriteKeys_;
    std::vector<PsWrite> writes_;
    std::vector<std::vector<uint8_t>> packets_;
    std::deque<std::vector<uint8_t>> interrupt_;
    std::optional<std::vector<uint8_t>> held_;
    Reply reply_ = Reply::Normal;
    size_t shortBytes_ = 10;
    std::unique_ptr<DfuStateMachine> dfu_;
    std::optional<std::vector<uint16_t>> versionAfterUpdate_;
    std::vector<uint8_t> installed_;
    uint64_t enumerationDelayMs_ = 1000;
    uint64_t rebootDelayMs_ = 3000;
    std::optional<uint16_t> loaderCode_;
};

// The two-device unit (0x5310): two BlueCores, each its own USB device, listed
// one after the other.
struct CsrUnit {
    std::shared_ptr<CsrHeadset> first, second;
    int firstId = 0, secondId = 0;
};
CsrUnit plugCsrUnit(UsbSimBus& bus, uint16_t secondCode = 0x5310);

}  // namespace vl::sim
