#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sim/csr_headset.h"
#include "sim/usb_sim.h"

// CSR headsets of the product families as the recognition worker meets them:
// a key store holding everything a family may be asked for (identity,
// version, address, settings word, the old VOX keys and EDR block, FM block,
// speed dials, transmit gain, channel time-out), and helpers to read back
// what a run sent.
namespace vl::sim {

struct CsrHeadsetSpec {
    uint16_t usbCode = 0x4D10;                          // the code it enumerates with
    std::optional<uint16_t> productKey = std::nullopt;  // key 0x02A3; none: the USB code
    bool productKeyAbsent = false;                      // key 0x02A3 missing altogether
    int major = 4, minor = 3;                           // key 0x02A4 as major * 10 + minor
    int secondaryType = 0, secondary = 0;
    std::optional<std::string> name = std::string("VK-CSR");  // key 0x0108; none: absent
    uint64_t address = 0x0002'5B12'3456;                      // 48-bit address, key 0x0001
    std::optional<uint16_t> settingsWord = 0x0759;            // key 0x028E word 0 (word 1 is 0)
    uint16_t intercomVoxKey = 1, handsfreeVoxKey = 0;         // keys 0x0298, 0x0299
    bool edrFeaturesClear = true;                             // key 0x00EF holds the block with the EDR bits clear
    std::optional<std::array<uint16_t, 15>> fmBlock = std::nullopt;  // key 0x029F; none: standardFmBlock()
    std::array<std::string, 3> speedDials{"0123456789", "112", ""};  // "" : key absent
    uint16_t radioTransmitGain = 16;                                 // key 0x02AC
    uint16_t audioChannelTimeoutMs = 30000;                          // key 0x02AA
};

std::array<uint16_t, 15> standardFmBlock();

// The key words of a 48-bit address (bytes 0..7 as the unit lays them out).
std::vector<uint16_t> csrAddressKey(uint64_t address);

std::shared_ptr<CsrHeadset> makeCsrHeadset(const CsrHeadsetSpec& spec);

// The BCCMD traffic a headset received, in order: "R:xxxx" for a key read
// (its size query, sent also for a key the unit lacks), "W:xxxx" for a key
// write (key in hexadecimal); other variables are left out.
std::vector<std::string> csrTrace(const CsrHeadset& headset);

// Sits between the bus and a headset and drops the headset off the bus
// when its `requests`-th BCCMD request arrives (that request is lost too).
class VanishingCsr final : public UsbFunction {
public:
    VanishingCsr(UsbSimBus& bus, std::shared_ptr<CsrHeadset> headset, int requests)
        : bus_(bus), headset_(std::move(headset)), left_(requests) {}
    // Plugs the headset in behind this function (again, after it dropped
    // off: a new bus id, its key store as it was left); the bus id.
    static int plug(UsbSimBus& bus, const std::shared_ptr<VanishingCsr>& fn);
    // Drops off at the `requests`-th BCCMD request from now instead.
    void leaveAt(int requests) { left_ = requests; }
    const std::shared_ptr<CsrHeadset>& headset() const { return headset_; }

    int control(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                uint16_t length) override;
    int interruptIn(uint8_t endpoint, uint8_t* buffer, int length) override;

private:
    UsbSimBus& bus_;
    std::shared_ptr<CsrHeadset> headset_;
    int left_;
    int id_ = 0;
    bool gone_ = false;
};

}  // namespace vl::sim
