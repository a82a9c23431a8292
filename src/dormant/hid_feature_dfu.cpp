/*
 * Sends a firmware file to a HID device as fixed-size feature reports, asking for the device's
 * status between them. The download checks the file's suffix and CRC-32, waits for an idle device,
 * then alternates one block with one status wait until the length stated in the image is used up;
 * an empty block and a last wait close the sequence. A good status reply stores the poll time-out
 * that later waits use. That value and the running CRC-32 are process-wide, and a CRC feed is a
 * separate load and store, so one CRC run must end before another starts.
 */
#include "dormant/hid_feature_dfu.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <vector>

#include "link/clock.h"

namespace {

constexpr size_t kSuffixLength = 16;
constexpr uint64_t kStatusRetryMs = 10;
// hid_dfu_exchange: each reply within a second, busy replies for ten at most.
constexpr int kReplyTimeoutMs = 1000;
constexpr uint64_t kBusyLimitMs = 10'000;

// Taken from the latest good status reply. While it is zero, as before the first reply or after a
// reset, statusWithRetry gives up after one failed get.
std::atomic<uint32_t> g_pollTimeoutMs{0};
std::atomic<uint32_t> g_crc32{0xFFFFFFFFu};

// Table for a CRC that shifts right, low bit first. Entry 0x80 shows the method: seven plain
// shifts bring it to 1, and the eighth drops that bit and leaves 0xEDB88320.
constexpr std::array<uint32_t, 256> makeCrc32Table() {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = c & 1 ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        t[i] = c;
    }
    return t;
}
// The mirror case, shifting left with the high bit first: entry 1 starts as 0x0100, reaches 0x8000
// after seven shifts and ends as 0x1021.
constexpr std::array<uint16_t, 256> makeCrc16Table() {
    std::array<uint16_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint16_t c = uint16_t(i << 8);
        for (int k = 0; k < 8; ++k) c = c & 0x8000 ? uint16_t((c << 1) ^ 0x1021) : uint16_t(c << 1);
        t[i] = c;
    }
    return t;
}
constexpr auto kCrc32 = makeCrc32Table();
constexpr auto kCrc16 = makeCrc16Table();

// Built byte by byte, so neither the pointer's alignment nor the host's byte order matters.
uint32_t le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t nowMs() { return vl::clock().nowMs(); }

// Gets the status, retrying failed gets until the poll time-out has passed since `start`.
bool statusWithRetry(vl::HidHandle& device, uint8_t& status, uint8_t& state) {
    const uint64_t start = nowMs();
    for (;;) {
        if (hid_dfu_get_status(device, &status, &state) == 0) return true;
        // Tested after the get, so there is at least one try. With a time-out of 25 ms and gets
        // that fail at once, the tries come at about 0, 10, 20 and 30 ms.
        if (nowMs() - start >= g_pollTimeoutMs.load()) return false;
        vl::clock().sleepMs(kStatusRetryMs);
    }
}

// Block number and payload length go in low byte first: block 258 with 1017 bytes gives 01 01 02
// 01 F9 03.
void fillHeader(uint8_t* report, uint16_t block, uint16_t length) {
    report[0] = 0x01;
    report[1] = 0x01;
    report[2] = uint8_t(block);
    report[3] = uint8_t(block >> 8);
    report[4] = uint8_t(length);
    report[5] = uint8_t(length >> 8);
}

}  // namespace

// ------------------------------------------------------------------ CRCs

void dfu_crc32_seed(uint32_t value) { g_crc32.store(value); }
uint32_t dfu_crc32_value() { return g_crc32.load(); }

// Picks up the register where the last feed left it, so the chunk sizes do not affect the result.
// There is no inversion at the end, and the download compares the raw value with the suffix.
void dfu_crc32_feed(const uint8_t* bytes, size_t count) {
    uint32_t crc = g_crc32.load();
    for (size_t i = 0; i < count; ++i) crc = (crc >> 8) ^ kCrc32[(crc ^ bytes[i]) & 0xFF];
    g_crc32.store(crc);
}

// Splitting data over several calls gives the CRC of the whole. A count of 0 returns `start`
// unchanged, but a negative count returns 0.
uint16_t crc16_xmodem_continue(uint16_t start, const uint8_t* bytes, int count) {
    if (count < 0) return 0;
    uint16_t crc = start;
    for (int i = 0; i < count; ++i) crc = uint16_t((crc << 8) ^ kCrc16[((crc >> 8) ^ bytes[i]) & 0xFF]);
    return crc;
}

// Starts from 0; the ASCII digits "123456789" give 0x31C3.
uint16_t crc16_xmodem(const uint8_t* bytes, int count) {
    return count <= 0 ? 0 : crc16_xmodem_continue(0, bytes, count);
}

// ------------------------------------------------------------------ reports

uint32_t hid_dfu_last_poll_timeout() { return g_pollTimeoutMs.load(); }
void hid_dfu_reset_poll_timeout() { g_pollTimeoutMs.store(0); }

uint32_t hid_dfu_image_length(const uint8_t* bytes, size_t count) { return count < 14 ? 0 : le32(bytes + 10); }

int hid_dfu_get_status(vl::HidHandle& device, uint8_t* status, uint8_t* state) {
    uint8_t report[hid_dfu_status_length] = {0x02};
    const int n = device.getFeatureReport(report, sizeof report);
    // A short report or another report's id is no status.
    if (n < int(sizeof report) || report[0] != 0x02) {
        std::printf("failed to get status\n");
        return -12;
    }
    // A 24-bit number, low byte first: E8 03 00 is 1000 ms. Uncapped it could reach 16777215 ms,
    // more than four hours of sleep.
    const uint32_t poll = uint32_t(report[2]) | uint32_t(report[3]) << 8 | uint32_t(report[4]) << 16;
    g_pollTimeoutMs.store(std::min(poll, hid_dfu_max_poll_ms));
    // Either pointer may be null. After a failed get neither output nor the stored time-out has
    // changed.
    if (status) *status = report[1];
    if (state) *state = report[5];
    return 0;
}

// The normal wait asks at once; if the device is busy it sleeps out the poll time-out and asks
// again, and a second busy answer ends as -8. The final wait sleeps first, by the time-out of the
// previous reply, and asks once without retries.
int hid_dfu_wait_status(vl::HidHandle& device, bool final) {
    uint8_t status = 0, state = 0;
    if (final) {
        vl::clock().sleepMs(g_pollTimeoutMs.load());
        if (hid_dfu_get_status(device, &status, &state) != 0) return -12;
    } else {
        const uint64_t first = nowMs();
        if (!statusWithRetry(device, status, state)) return -12;
        if (status == HID_DFU_STATUS_OK && state == HID_DFU_DNBUSY) {
            // Time spent on the first get counts towards the wait: with a time-out of 50 ms and 10
            // ms gone, 40 ms remain.
            const uint64_t elapsed = nowMs() - first;
            const uint64_t poll = g_pollTimeoutMs.load();
            if (elapsed < poll) vl::clock().sleepMs(poll - elapsed);
            if (!statusWithRetry(device, status, state)) return -12;
        }
    }
    // Kept apart from the general -8 so that the download can answer it with a clear-status
    // report.
    if (status == HID_DFU_ERR_FIRMWARE) return -16;
    if (status == HID_DFU_STATUS_OK &&
        (state == HID_DFU_APP_IDLE || state == HID_DFU_IDLE || state == HID_DFU_DNLOAD_IDLE))
        return 0;
    std::printf("\nstatus %d / state = %d\n", status, state);
    return -8;
}

// The report goes out at full length, and its header tells how many payload bytes count. With 2000
// bytes left, two calls carry 1017 and 983. The caller puts the payload behind the header
// beforehand. Count and block number move on after a successful send, so a failed block keeps its
// number.
int hid_dfu_send_block(vl::HidHandle& device, size_t capacity, uint8_t* report, uint32_t* bytesLeft,
                       uint16_t* blockNumber) {
    const uint32_t n = uint32_t(std::min({capacity, hid_dfu_block_capacity, size_t(*bytesLeft)}));
    fillHeader(report, *blockNumber, uint16_t(n));
    if (device.sendFeatureReport(report, hid_dfu_report_length) < int(hid_dfu_report_length)) {
        std::printf("SetFeature error\n");
        return -12;
    }
    *bytesLeft -= n;
    ++*blockNumber;
    return 0;
}

// Returns 1 when the reply's third byte is 0, and 0 for a failed write, a short or missing reply,
// another code or a device busy too long. The buffers must hold hid_dfu_report_length and
// hid_dfu_reply_length bytes.
int hid_dfu_exchange(vl::HidHandle& device, const uint8_t* request, uint8_t* reply) {
    if (device.write(request, hid_dfu_report_length) <= 0) return 0;
    const uint64_t start = nowMs();
    for (;;) {
        const int n = device.read(reply, hid_dfu_reply_length, kReplyTimeoutMs);
        if (n < 3) return 0;
        if (reply[2] != 1) return reply[2] == 0 ? 1 : 0;
        if (nowMs() - start >= kBusyLimitMs) return 0;
    }
}

int hid_dfu_request_ff(vl::HidHandle& device) {
    const uint8_t report[2] = {0x03, 0xFF};
    return device.sendFeatureReport(report, sizeof report) < 0 ? -9 : 0;
}

// ------------------------------------------------------------------ download

int hid_dfu_download(vl::HidHandle& device, const char* path) {
    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file) {
        std::printf("no file\n");
        return -1;
    }
    long long size = -1;
    if (fseeko(file, 0, SEEK_END) == 0) size = ftello(file);
    if (size < 0 || size < static_cast<long long>(kSuffixLength)) {
        std::printf("file too short\n");
        std::fclose(file);
        return -1;
    }
    // Each return below goes through here, which closes the file and prints the outcome once.
    auto finish = [&](int result) {
        std::fclose(file);
        std::printf("Finished (%s %d)\n", result == 0 ? "noerr" : "err", result);
        return result;
    };

    uint8_t suffix[kSuffixLength];
    if (fseeko(file, off_t(size - kSuffixLength), SEEK_SET) != 0 ||
        std::fread(suffix, 1, sizeof suffix, file) != sizeof suffix) {
        std::printf("failed to read\n");
        return finish(-1);
    }
    const unsigned bcdDfu = unsigned(suffix[6]) | unsigned(suffix[7]) << 8;
    // The suffix states its own length in byte 11; it may be longer than 16 bytes but not longer
    // than the file.
    if (suffix[11] < kSuffixLength || suffix[11] > size || suffix[8] != 'U' || suffix[9] != 'F' || suffix[10] != 'D' ||
        bcdDfu != 0x0100) {
        std::printf("file suffix is invalid\n");
        return finish(-1);
    }

    // CRC-32 of everything but the CRC field itself.
    dfu_crc32_seed(0xFFFFFFFFu);
    if (fseeko(file, 0, SEEK_SET) != 0) {
        std::printf("failed to read\n");
        return finish(-1);
    }
    std::vector<uint8_t> chunk(64 * 1024);
    // The CRC field is the file's last four bytes. A file of 100000 bytes is fed as 65536 and then
    // 34460.
    for (long long left = size - 4; left > 0;) {
        const size_t want = size_t(std::min<long long>(left, static_cast<long long>(chunk.size())));
        if (std::fread(chunk.data(), 1, want, file) != want) {
            std::printf("failed to read\n");
            return finish(-1);
        }
        dfu_crc32_feed(chunk.data(), want);
        left -= static_cast<long long>(want);
    }
    const uint32_t crc = dfu_crc32_value();
    const uint32_t fileCrc = le32(suffix + 12);
    std::printf("CRC %X %X \n", crc, fileCrc);
    if (crc != fileCrc) return finish(-6);

    std::printf("Clear CRC\n");
    if (hid_dfu_report_length <= hid_dfu_header_length) {
        std::printf("file format is invalid no payload found\n");
        return finish(-1);
    }

    std::vector<uint8_t> report(hid_dfu_report_length, 0);
    uint8_t* const payload = report.data() + hid_dfu_header_length;
    if (fseeko(file, 0, SEEK_SET) != 0) {
        std::printf("read_failed\n");
        std::printf("\nComplete");
        return finish(-7);
    }
    size_t got = std::fread(payload, 1, hid_dfu_block_capacity, file);
    if (std::ferror(file)) {
        std::printf("read_failed\n");
        std::printf("\nComplete");
        return finish(-7);
    }
    // The length lies inside the first block, so that block is read ahead of the loop and `got`
    // carries into the first pass. File bytes beyond this length are not counted as image.
    uint32_t left = hid_dfu_image_length(payload, hid_dfu_block_capacity);
    // The header's length comes from the file: never send beyond the file.
    if (left > uint64_t(size)) {
        std::printf("file format is invalid: image length %u beyond the file's %lld bytes\n", left, size);
        return finish(-1);
    }

    int r = hid_dfu_wait_status(device, false);
    // No block has gone out yet, so the error predates this download. It is cleared once; if the
    // second wait fails too, the download ends.
    if (r == -16) {
        std::printf("CLRSTATUS\n");
        const uint8_t clear[2] = {0x03, 0x04};
        r = device.sendFeatureReport(clear, sizeof clear) < 0 ? -15 : hid_dfu_wait_status(device, false);
    }
    if (r != 0) {
        std::printf("\nComplete");
        return finish(r);
    }

    uint16_t block = 0;
    for (;;) {
        if (got < std::min<size_t>(hid_dfu_block_capacity, left)) {  // the file changed under us
            std::printf("read failed\n");
            std::printf("\nComplete");
            return finish(-7);
        }
        r = hid_dfu_send_block(device, hid_dfu_block_capacity, report.data(), &left, &block);
        if (r != 0 || left == 0) {
            std::printf("\nComplete");
            if (r != 0) return finish(r);
            // The device's verdict on the last block counts: an error there is not
            // covered by a good status after the closing block.
            r = hid_dfu_wait_status(device, false);
            if (r != 0) return finish(r);
            std::fill(report.begin(), report.end(), 0);
            // A block of length 0 tells a DFU device that the image is complete. It takes the next
            // number: after data blocks 0 to 2 it is block 3.
            fillHeader(report.data(), block, 0);
            if (device.sendFeatureReport(report.data(), report.size()) < int(report.size())) {
                std::printf("write device failed\n");
                return finish(-12);
            }
            return finish(hid_dfu_wait_status(device, true));
        }
        r = hid_dfu_wait_status(device, false);
        if (r != 0) {
            std::printf("\nComplete");
            return finish(r);
        }
        // Without this a short read would leave bytes of the previous block behind the new ones.
        // The header is written afresh at each send.
        std::fill(report.begin(), report.end(), 0);
        got = std::fread(payload, 1, hid_dfu_block_capacity, file);
        if (std::ferror(file)) {
            std::printf("read failed\n");
            std::printf("\nComplete");
            return finish(-7);
        }
    }
}
