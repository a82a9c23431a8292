// Arbitrary command lines (words split at NUL bytes) against the option reader.
#include <cstdint>
#include <string>
#include <vector>

#include "dormant/stm32_cli.h"

namespace {
void quiet(const char*) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    stm32_cli_set_log_sink(quiet);
    std::vector<std::string> words{"stm32boot"};
    std::string word;
    for (size_t i = 0; i < size && words.size() < 64; ++i) {
        // -h ends the process by design: keep it out of the letters.
        const char c = data[i] == 'h' ? 'H' : char(data[i]);
        if (c == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    stm32_cli_settings s;
    const int r = stm32_read_command_line(int(words.size()), argv.data(), s);
    if (r != 0 && r != 1) __builtin_trap();
    if (r == 0 && (s.device.empty() || s.rxFrameMax > 256 || s.txFrameMax > 258 || s.rxFrameMax < 20 ||
                   (s.verify && s.action != STM32_ACT_WRITE) || s.baudIndex > 18 || s.pageCount > 255))
        __builtin_trap();
    stm32_cli_set_log_sink(nullptr);
    return 0;
}
