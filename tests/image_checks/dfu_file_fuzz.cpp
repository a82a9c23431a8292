// Fuzz target of the DFU file check. Input: length L of the expected product
// text (1 byte), L bytes of it, then the file.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "update/engine/image_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t textLen = data[0];
    if (size < 1 + textLen) return 0;
    std::string expected(reinterpret_cast<const char*>(data + 1), textLen);
    expected = expected.c_str();  // a C string ends at its first NUL
    const size_t n = size - 1 - textLen;
    std::unique_ptr<uint8_t[]> file(new uint8_t[n ? n : 1]);
    if (n) std::memcpy(file.get(), data + 1 + textLen, n);
    char message[kFwMessageSize];
    const size_t r = vl::fw_dfu_check_buffer(file.get(), n, message, expected.data());
    if (r != 0 && r + 16 != n) __builtin_trap();
    return 0;
}
