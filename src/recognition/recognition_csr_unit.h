#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "recognition/recognition_csr_rules.h"

class KUVOBluetoothDeviceData;

// One CSR unit on the current plain-USB handle, read and written through
// persistent-store keys. Every read is bounded by the buffers here; a unit
// that stops answering (no reply, or the device gone) is noticed on the first
// such request and nothing more is sent to it.
namespace vl::csr {

class UnitLink {
public:
    // Byte count of the key read into `out` (0 when it cannot be read).
    int read(uint16_t key, uint8_t* out, size_t size);
    // One word when the key holds exactly one word.
    std::optional<uint16_t> readWord(uint16_t key);
    bool write(uint16_t key, std::span<const uint16_t> words);
    bool write(const PsKeyWords& k) { return write(k.key, k.words); }

    // bt_csr_read_product_id: the product, 0x4D10 when the unit does not tell.
    int productId();
    // bt_csr_read_firmware_version; fields it does not set stay 0.
    void firmwareVersion(int product, int& major, int& minor, int& secondaryType, int& secondary);
    // bt_csr_read_device_name: the name as text, "TVQ10" when unreadable.
    std::string deviceName();
    // bt_csr_read_bd_address into `address` (zero when unreadable).
    void bdAddress(std::array<uint8_t, 256>& address);

    // The unit stopped answering: no reply or the device is gone, as opposed
    // to a key it does not hold.
    bool lost() const { return lost_; }

private:
    void judge(int rc, int err);
    void judgeErrno(int err);
    bool lost_ = false;
};

// The settings a unit holds, as the record stores them.
struct UnitSettings {
    Switches switches;
    int radioTransmitGain = 0;
    int audioChannelTimeout = 0;
    std::array<uint16_t, kFmBlockWords> fm{};
    std::array<std::string, 3> speedDials;

    // Onto the record, in the record's setter order.
    void store(KUVOBluetoothDeviceData& record) const;
};

// What the settings read needs of the unit besides its product and version.
struct UnitAddress {
    std::array<uint8_t, 256>& bytes;  // key 0x0001 as read; read again for the second power table
    const std::string& lastSix;       // the record's lastSixBDAddress
};

// Reads the settings of product `p` at firmware major.minor; `deviceTarget`
// and the record's address decide the second power table of 0x4D35 and 0x4D55.
UnitSettings readSettings(UnitLink& link, int p, int major, int minor, int deviceTarget, UnitAddress address);

// Address read and power-table fix-up of a unit: the address bytes; writes
// the product group's power table when the address lies above its threshold.
// A failed write is not reported (the next key is still written).
void fixPowerTable(UnitLink& link, int deviceTarget, const std::string& lastSix);

}  // namespace vl::csr
