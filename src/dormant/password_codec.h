#pragma once
// The password codec keeps a user's password as Base64 of its three-key
// triple-DES encryption (ECB, zero-padded to whole blocks) under the
// password key set; the request token builder makes one-time URL-safe
// tokens under the token key set (crypto_settings.h). Results are malloc'd;
// the caller frees them with std::free. Plaintext and key material left in
// temporary buffers are wiped before those are freed.
#include <cstddef>
#include <cstdint>
#include <ctime>

// Result: the allocated size of the Base64 string (its length + 1).
std::size_t password_codec_encrypt(const char* text, char** out);

// Result: the number of bytes decoded from the Base64 text; *out holds the
// plaintext, NUL-terminated after its last block.
std::size_t password_codec_decrypt(const char* text, uint8_t** out);

// A token from ten characters, made anew on each call from the current time
// in seconds. Result: the token's length.
std::size_t request_token_build(const char characters[10], char** out);

namespace vl {

// request_token_build at a given time (seconds), so tests can fix the clock.
std::size_t request_token_build_at(const char characters[10], std::time_t seconds, char** out);

// Layout of the token block before encryption: [0] block length, [1] where
// the ten reversed characters start, [2] their count (10), then filler.
inline constexpr std::size_t kTokenMinBlock = 24;
inline constexpr std::size_t kTokenMaxBlock = 64;

}  // namespace vl
