#pragma once
// Base64 (RFC 4648 alphabet) encoders and decoders and the URL
// percent-encoder used by the password codec and the request token.
// Every output is bounded by the size its caller passes.
#include <cstddef>
#include <cstdint>

// Standard Base64 into a new malloc'd NUL-terminated string (the caller
// frees it). Result: the allocated size, 4 * ceil(count / 3) + 1; a count of 0
// or less gives the empty string and 1.
std::size_t base64_encode_alloc(const uint8_t* bytes, long count, char** out);

// Decodes NUL-terminated `text`, skipping every character outside the
// alphabet ('=', blanks, line breaks, non-ASCII bytes); four characters give
// three bytes, a trailing two or three give one or two. Bytes beyond
// `capacity` are dropped. Result: the number of bytes written.
std::size_t base64_decode_lenient(const char* text, uint8_t* buffer, std::size_t capacity);

// The byte-order flag of the ordered pair (off at start; process-wide).
void base64_set_group_order(bool reversed);
bool base64_group_order();

// As base64_encode_alloc, into `out` of at least 4 * ceil(count / 3)
// characters (no terminator). With the flag set each complete 3-byte group is
// read in reverse (third byte most significant); a last part group is encoded
// in the standard order, so that its bytes survive a round trip.
void base64_encode_ordered(const uint8_t* bytes, std::size_t count, char* out);

// Decodes NUL-terminated `text` of complete 4-character groups ('=' only in
// the last group's third and fourth places) into `out` of `capacity` bytes,
// mirroring the encoder's group order. Result: the text's length with
// *decodedLength set; or -1 and *decodedLength 0 when the text is malformed
// or does not fit, with nothing read past its terminator.
long base64_decode_ordered(const char* text, uint8_t* out, std::size_t capacity, std::size_t* decodedLength);

// Keeps 'a'-'z', 'A'-'Z', '0'-'9', '-', '.', '_'; every other byte becomes
// '%' and two upper-case hex digits. `out` holds `capacity` bytes (three
// times the text's length + 1 always suffices); it is NUL-terminated.
// Result: the number of characters written, or 0 with `out` empty when the
// encoded text would not fit.
std::size_t url_percent_encode(const char* text, char* out, std::size_t capacity);
