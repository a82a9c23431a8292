#pragma once
// DES and triple DES block ciphers (FIPS 46-3), ECB: each 8-byte block on
// its own. Key parity bits are ignored. Only the three-key triple-DES members
// serve the password codec; the others complete the family.
#include <cstdint>

struct des_context {
    uint64_t esk[16];  // encryption round keys, 48 bits each in the low bits
    uint64_t dsk[16];  // the same, reversed, for decryption
};

struct des3_context {
    uint64_t esk[48];  // E-K1, D-K2, E-K3
    uint64_t dsk[48];  // D-K3, E-K2, D-K1
};

// 16 encryption round keys from one 8-byte key.
void des_key_schedule(uint64_t sk[16], const uint8_t key[8]);
void des_set_key(des_context& ctx, const uint8_t key[8]);
// One block through the 16 rounds with the given schedule.
void des_crypt_block(const uint64_t sk[16], const uint8_t in[8], uint8_t out[8]);
void des_encrypt_block(const des_context& ctx, const uint8_t in[8], uint8_t out[8]);
void des_decrypt_block(const des_context& ctx, const uint8_t in[8], uint8_t out[8]);

// K1 = key[0..7], K2 = key[8..15]; K1 serves again as the third key.
void des3_set_two_keys(des3_context& ctx, const uint8_t key[16]);
// K1, K2, K3 = key[0..7], key[8..15], key[16..23].
void des3_set_three_keys(des3_context& ctx, const uint8_t key[24]);
// One block through three DES passes with 48 round keys.
void des3_crypt_block(const uint64_t sk[48], const uint8_t in[8], uint8_t out[8]);
void des3_encrypt_block(const des3_context& ctx, const uint8_t in[8], uint8_t out[8]);
void des3_decrypt_block(const des3_context& ctx, const uint8_t in[8], uint8_t out[8]);

// Overwrites key material so it does not linger in freed memory.
void des_wipe(void* p, unsigned long size);
