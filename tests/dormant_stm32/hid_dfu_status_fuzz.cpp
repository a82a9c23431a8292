// Arbitrary status reports and send results from a device during a download
// of a fixed small DFU file: every outcome is a listed code, every wait ends.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "dormant/hid_feature_dfu.h"
#include "sim/virtual_clock.h"

namespace {

class FuzzDevice final : public vl::HidHandle {
public:
    FuzzDevice(const uint8_t* d, size_t n) : data_(d), size_(n) {}
    int write(const uint8_t*, size_t n) override { return int(n); }
    int read(uint8_t*, size_t, int) override { return -1; }
    int getInputReport(uint8_t*, size_t) override { return -1; }
    int getFeatureReport(uint8_t* out, size_t length) override {
        vl::clock().sleepMs(1);
        if (pos_ >= size_) return -1;
        const size_t n = std::min<size_t>(data_[pos_++] % 9, length);
        for (size_t i = 0; i < n; ++i) out[i] = pos_ < size_ ? data_[pos_++] : 0;
        return int(n);
    }
    int sendFeatureReport(const uint8_t*, size_t n) override {
        vl::clock().sleepMs(1);
        if (pos_ >= size_) return -1;
        return (data_[pos_++] & 0x0F) == 0 ? -1 : int(n);
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// 2500 bytes that ask for 2100 to be sent, with a valid suffix.
std::string firmware() {
    static std::string path;
    if (!path.empty()) return path;
    char name[] = "/tmp/hid_dfu_fuzz_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return path;
    uint8_t buf[2500 + 16] = {};
    for (size_t i = 0; i < 2500; ++i) buf[i] = uint8_t(i);
    const uint32_t length = 2100;
    std::memcpy(buf + 10, &length, 4);
    const uint8_t suffix[12] = {0, 1, 0x78, 0x56, 0x34, 0x12, 0x00, 0x01, 'U', 'F', 'D', 16};
    std::memcpy(buf + 2500, suffix, 12);
    dfu_crc32_seed(0xFFFFFFFFu);
    dfu_crc32_feed(buf, 2512);
    const uint32_t crc = dfu_crc32_value();
    std::memcpy(buf + 2512, &crc, 4);
    if (::write(fd, buf, sizeof buf) != ssize_t(sizeof buf)) return path;
    ::close(fd);
    path = name;
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = firmware();
    if (path.empty()) return 0;
    vl::sim::VirtualClock clock;
    vl::setClock(&clock);
    hid_dfu_reset_poll_timeout();
    FuzzDevice device(data, size);
    FILE* saved = stdout;
    stdout = std::fopen("/dev/null", "w");
    const uint64_t start = clock.nowMs();
    const int r = hid_dfu_download(device, path.c_str());
    std::fclose(stdout);
    stdout = saved;
    const bool listed = r == 0 || r == -8 || r == -12 || r == -15 || r == -16;
    // Each status wait is bounded by twice the capped poll time-out; there are at most five.
    if (!listed || clock.nowMs() - start > 5 * 3 * uint64_t(hid_dfu_max_poll_ms) + 10'000) __builtin_trap();
    vl::setClock(nullptr);
    return 0;
}
