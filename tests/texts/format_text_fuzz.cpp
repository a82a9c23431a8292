// Fuzz target: patterns and arguments of any bytes, and text operations with any
// mode, USB state and language index. Nothing may read outside its inputs or tables.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"

namespace {

// Reads up to four bytes from `at`, lowest byte first; bytes past the end count as zero, so short
// input still gives a value. The two bytes 10 4D alone give 0x4D10. The memcpy keeps the bit
// pattern, so a set top bit gives a negative number.
int readInt(const uint8_t* data, std::size_t size, std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < 4 && at + i < size; ++i) value |= static_cast<uint32_t>(data[at + i]) << (8 * i);
    int result;
    std::memcpy(&result, &value, sizeof result);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Pattern and arguments are separated by NUL bytes: pattern\0arg1\0arg2...
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Takes the pattern and at most seven arguments; whatever follows the eighth part is dropped.
    // Empty input still yields one empty part, which parts.front() relies on.
    while (parts.size() < 8) {
        const std::size_t end = input.find('\0', start);
        parts.push_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    const std::string_view pattern = parts.front();
    const std::vector<std::string_view> args(parts.begin() + 1, parts.end());
    const std::string out = vl::formatText(pattern, args);

    std::size_t longest = 0;
    for (std::string_view a : args) longest = std::max(longest, a.size());
    const std::size_t placeholders = vl::placeholdersOf(pattern).size();
    // A placeholder inserts at most one argument, so it adds at most `longest` bytes. "%1$@%1$@"
    // with the argument "abc" may reach 8 + 2 * 3 = 14 bytes and needs 6. The abort is what makes
    // the fuzzer report the input.
    if (out.size() > pattern.size() + placeholders * longest) std::abort();

    // These reuse the first twelve bytes of the pattern text.
    const int mode = readInt(data, size, 0);
    const int usb = readInt(data, size, 4);
    const int language = readInt(data, size, 8);
    using T = vl::TavkTexts;
    (void)T::tavk_status_default_usb_in(mode, usb, language);
    (void)T::tavk_status_failure_usb_in(mode, usb, language);
    (void)T::tavk_string_mode_in(mode, language);
    (void)T::tavk_string_language_in(mode, language);
    (void)T::getMessageBoxFirstButton(usb, language);
    (void)T::getMessageBoxSecondButton(usb, language, pattern);
    (void)T::tavk_language_manager_from_language_in(pattern, language);
    return 0;
}
