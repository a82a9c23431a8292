#pragma once
#include <cstddef>
#include <cstdint>

// The BlueCore command channel (BCCMD) of the CSR headsets on the current
// plain-USB handle, and the persistent-store (PS) keys read and written over it.
// Results: 0 success, -1 failure with errno set (EIO malformed or missing
// reply, ENXIO non-zero BCCMD status), -5 a key too long to read.

enum bt_bccmd_type : uint16_t { BT_BCCMD_GET = 0, BT_BCCMD_SET = 2 };

enum bt_bccmd_varid : uint16_t {
    BT_VARID_PS_SIZE = 0x3006,
    BT_VARID_PS = 0x7003,
};

enum bt_ps_key : uint16_t {
    BT_PS_KEY_BDADDR = 0x0001,
    BT_PS_KEY_DEVICE_NAME = 0x0108,
    BT_PS_KEY_PRODUCT_ID = 0x02A3,
    BT_PS_KEY_FIRMWARE_VERSION = 0x02A4,
    BT_PS_KEY_OLD_FIRMWARE_VERSION = 0x0293,
};

inline constexpr size_t kBccmdPacketSize = 256;
inline constexpr size_t kBccmdMaxPayload = 240;
inline constexpr size_t kBccmdReplySize = 254;
inline constexpr size_t kBccmdReplyHeader = 13;
inline constexpr int kPsKeyMaxWords = 122;

// Fills `packet` (kBccmdPacketSize bytes) and returns the number of bytes the
// control transfer carries, 2*W + 4; 0 when the payload exceeds 240 bytes.
size_t bt_bccmd_build_packet(uint8_t* packet, uint16_t type, uint16_t seq, uint16_t varid, const uint8_t* payload,
                             size_t length);

// One transaction; on success `payload` (length bytes) holds the reply payload.
int bt_csr_bccmd(uint16_t type, uint16_t seq, uint16_t varid, uint8_t* payload, size_t length);
int bt_csr_bccmd_get(uint16_t varid, uint8_t* payload, size_t length);
int bt_csr_bccmd_set(uint16_t varid, uint8_t* payload, size_t length);

// Reads a key into `out` (out_size bytes). 0 with *count set; -1 failure; -5 a
// key longer than 122 words or than `out` holds (nothing is copied then).
int bt_csr_ps_key_read(uint16_t key, uint8_t* out, size_t out_size, int* count);
int bt_csr_ps_key_write(uint16_t key, const uint16_t* words, int count);
// Byte count read (0 on failure).
uint16_t bt_csr_ps_key_get(uint16_t key, uint8_t* out, size_t out_size);
uint32_t bt_csr_ps_key_get_int(uint16_t key, uint8_t* out, size_t out_size);
int bt_csr_read_device_name(uint8_t* out, size_t out_size);
int bt_csr_read_bd_address(uint8_t* out, size_t out_size);

// The same with the buffer's size taken from the array.
template <size_t N>
int bt_csr_ps_key_read(uint16_t key, uint8_t (&out)[N], int* count) {
    return bt_csr_ps_key_read(key, out, N, count);
}
template <size_t N>
int bt_csr_read_device_name(uint8_t (&out)[N]) {
    return bt_csr_read_device_name(out, N);
}
template <size_t N>
int bt_csr_read_bd_address(uint8_t (&out)[N]) {
    return bt_csr_read_bd_address(out, N);
}

// The product code; 0 key unreadable, -1 wrong length, -2 unsupported code
// (when the device name does not tell either).
int bt_csr_read_product_id();
// 0 when a version was determined, 1 when not.
int bt_csr_read_firmware_version(int product, int* major, int* minor, int* secondary_type, int* secondary);
