// Fuzz target of the Base64 decoders and the password decoder: any text is
// decoded within its buffers, and the ordered decoder either refuses it or
// gives back a text that the encoder reproduces.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "dormant/password_codec.h"
#include "dormant/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* s = text.c_str();  // ends at the first NUL, as a C caller's text would
    const size_t len = std::strlen(s);

    const size_t capacity = data && size ? data[0] % 64 : 0;
    std::unique_ptr<uint8_t[]> out(new uint8_t[capacity ? capacity : 1]);
    if (base64_decode_lenient(s, out.get(), capacity) > capacity) __builtin_trap();

    for (bool reversed : {false, true}) {
        base64_set_group_order(reversed);
        std::unique_ptr<uint8_t[]> buf(new uint8_t[len ? len : 1]);
        size_t got = 0;
        const long r = base64_decode_ordered(s, buf.get(), len, &got);
        if (r >= 0) {
            if (size_t(r) != len || got > len) __builtin_trap();
            std::string again((got + 2) / 3 * 4, '\0');
            base64_encode_ordered(buf.get(), got, again.data());
            // Every group but the last comes back exactly; the last may
            // differ only in unused low bits of a part group.
            const size_t exact = len >= 4 ? len - 4 : 0;
            if (again.size() != len || again.compare(0, exact, s, exact) != 0) __builtin_trap();
        } else if (got != 0) {
            __builtin_trap();
        }
    }
    base64_set_group_order(false);

    uint8_t* plain = nullptr;
    const size_t n = password_codec_decrypt(s, &plain);
    if (!plain || n > len || plain[(n + 7) / 8 * 8] != 0) __builtin_trap();
    std::free(plain);
    return 0;
}
