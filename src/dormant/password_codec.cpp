/*
 * Encrypts and decrypts short texts with three-key DES, each 8-byte block on its own, with base64
 * as the text form, and builds a percent-encoded request token along the same path. Both key sets
 * sit in one settings object behind a mutex; an operation copies them, builds its context and
 * wipes the copy, so new settings take effect from the next operation. The decrypted buffer and
 * the token pass to the caller, who releases them with free.
 */
#include "dormant/password_codec.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>

#include "dormant/crypto_settings.h"
#include "dormant/des.h"
#include "dormant/text_encoding.h"

namespace {

// Held for whole copies in and out, so no caller sees a key set half replaced.
std::mutex g_settingsMutex;
vl::DormantCryptoSettings g_settings;

// Does not return null: size 0 becomes 1, because calloc may give null for 0, and a failed
// allocation ends the process.
void* allocateZeroed(std::size_t size) {
    void* p = std::calloc(size ? size : 1, 1);
    if (!p) std::abort();
    return p;
}

// Frees a buffer that held plaintext or keys after overwriting it.
void wipeAndFree(void* p, std::size_t size) {
    if (!p) return;
    des_wipe(p, size);
    std::free(p);
}

// Builds the context from a key set and forgets the local copy.
void keyContext(des3_context& ctx, bool token) {
    auto settings = vl::dormantCryptoSettings();
    des3_set_three_keys(ctx, token ? settings.token_key_set.data() : settings.password_key_set.data());
    // Both sets are in the local copy, so the unused one is wiped too. The context still holds key
    // material, and the callers wipe it after their last block.
    des_wipe(settings.password_key_set.data(), settings.password_key_set.size());
    des_wipe(settings.token_key_set.data(), settings.token_key_set.size());
}

// 13 gives 16, 16 stays 16 and 0 stays 0, so empty input makes no cipher blocks.
std::size_t roundUp8(std::size_t n) { return (n + 7) / 8 * 8; }

}  // namespace

namespace vl {

DormantCryptoSettings dormantCryptoSettings() {
    std::lock_guard lock(g_settingsMutex);
    return g_settings;
}

void setDormantCryptoSettings(const DormantCryptoSettings& settings) {
    std::lock_guard lock(g_settingsMutex);
    g_settings = settings;
}

std::size_t request_token_build_at(const char characters[10], std::time_t seconds, char** out) {
    // The generator is seeded from the time in seconds on every call, so
    // calls within one second give one token.
    std::minstd_rand rng(static_cast<std::minstd_rand::result_type>(uint64_t(seconds) % 2147483647u));
    // Whole 8-byte blocks for the cipher; the + 1 lets the largest count come up. Length, filler
    // and start are drawn in this order, and another order would change the token for a given
    // second.
    const std::size_t blocks = kTokenMinBlock / 8 + rng() % ((kTokenMaxBlock - kTokenMinBlock) / 8 + 1);
    const std::size_t length = blocks * 8;
    auto* block = static_cast<uint8_t*>(allocateZeroed(length));
    for (std::size_t i = 0; i < length; ++i) block[i] = uint8_t(rng());
    const std::size_t header = 3;
    // Keeps the ten characters inside the block: a length of 24 allows 12 starts, 3 to 14, and
    // from 14 they end at byte 23, the last.
    const std::size_t start = header + rng() % (length - header - 10 + 1);
    block[0] = uint8_t(length);
    block[1] = uint8_t(start);
    block[2] = 10;
    // Stored back to front: "0123456789" lies in the block as "9876543210".
    for (std::size_t i = 0; i < 10; ++i) block[start + i] = uint8_t(characters[9 - i]);

    des3_context ctx;
    keyContext(ctx, true);
    auto* cipher = static_cast<uint8_t*>(allocateZeroed(length));
    for (std::size_t i = 0; i < length; i += 8) des3_encrypt_block(ctx, block + i, cipher + i);
    des_wipe(&ctx, sizeof ctx);
    wipeAndFree(block, length);

    char* base64 = nullptr;
    const std::size_t base64Size = base64_encode_alloc(cipher, long(length), &base64);
    std::free(cipher);
    // One character becomes three at most, as '+' becomes %2B.
    const std::size_t capacity = 3 * base64Size;
    char* token = static_cast<char*>(allocateZeroed(capacity));
    const std::size_t tokenLength = url_percent_encode(base64, token, capacity);
    std::free(base64);
    *out = token;
    return tokenLength;
}

}  // namespace vl

// Null counts as empty text. Zero bytes fill the last block and the true length is not recorded,
// so 13 characters come back from decryption as 16 bytes, three of them zero.
std::size_t password_codec_encrypt(const char* text, char** out) {
    const std::size_t length = text ? std::strlen(text) : 0;
    const std::size_t padded = roundUp8(length);
    auto* plain = static_cast<uint8_t*>(allocateZeroed(padded + 1));
    if (length) std::memcpy(plain, text, length);
    des3_context ctx;
    keyContext(ctx, false);
    auto* cipher = static_cast<uint8_t*>(allocateZeroed(padded + 1));
    for (std::size_t i = 0; i < padded; i += 8) des3_encrypt_block(ctx, plain + i, cipher + i);
    des_wipe(&ctx, sizeof ctx);
    wipeAndFree(plain, padded + 1);
    const std::size_t size = base64_encode_alloc(cipher, long(padded), out);
    std::free(cipher);
    return size;
}

std::size_t password_codec_decrypt(const char* text, uint8_t** out) {
    const std::size_t textLength = text ? std::strlen(text) : 0;
    auto* decoded = static_cast<uint8_t*>(allocateZeroed(textLength + 1));
    const std::size_t n = base64_decode_lenient(text, decoded, textLength + 1);
    const std::size_t padded = roundUp8(n);
    // The decoded bytes are copied into a whole number of zero-filled blocks.
    auto* blocks = static_cast<uint8_t*>(allocateZeroed(padded + 1));
    if (n) std::memcpy(blocks, decoded, n);
    std::free(decoded);
    des3_context ctx;
    keyContext(ctx, false);
    // The extra zero byte lets the result be read as a C string.
    auto* plain = static_cast<uint8_t*>(allocateZeroed(padded + 1));
    for (std::size_t i = 0; i < padded; i += 8) des3_decrypt_block(ctx, blocks + i, plain + i);
    des_wipe(&ctx, sizeof ctx);
    std::free(blocks);
    *out = plain;
    // This is the decoded byte count, with any zero fill from encryption, and not the text's
    // length.
    return n;
}

std::size_t request_token_build(const char characters[10], char** out) {
    return vl::request_token_build_at(characters, std::time(nullptr), out);
}
