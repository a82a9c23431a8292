// The DFU download over HID feature reports against a simulated device, with
// files suffixed by dfu-util's dfu-suffix.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dormant/hid_feature_dfu.h"
#include "hid_feature_dfu_sim.h"
#include "sim/hid_sim.h"
#include "sim/virtual_clock.h"

using ::testing::HasSubstr;
using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

namespace vl::sim {
namespace {

using Bytes = std::vector<uint8_t>;

// Can be called as often as needed, since mkdir -p accepts a directory that already exists.
std::string dir() {
    const std::string d = std::string(VL_TEST_ARTIFACTS) + "/dormant_hid_dfu";
    std::system(("mkdir -p '" + d + "'").c_str());
    return d;
}

// The stream is a temporary that closes at the end of the statement, so the bytes are on file
// before dfu-suffix or the download opens the path.
void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A payload of `size` bytes whose header says `imageLength`, suffixed by dfu-suffix.
std::string makeFirmware(const std::string& name, size_t size, uint32_t imageLength) {
    Bytes p(size);
    // i * 13 alone repeats every 256 bytes. Adding i >> 8 shifts each page by one, so data taken
    // from a wrong offset shows up in the comparison.
    for (size_t i = 0; i < size; ++i) p[i] = uint8_t(i * 13 + (i >> 8));
    // The image length sits at offsets 10 to 13, low byte first. A payload under 14 bytes has no
    // room for it and is left as plain pattern.
    if (size >= 14) {
        p[10] = uint8_t(imageLength);
        p[11] = uint8_t(imageLength >> 8);
        p[12] = uint8_t(imageLength >> 16);
        p[13] = uint8_t(imageLength >> 24);
    }
    const std::string path = dir() + "/" + name;
    writeFile(path, p);
    // Appends the 16-byte suffix to the file in place, so a payload of 500 bytes becomes a file of
    // 516. The tests need this tool on the path.
    const std::string cmd = "dfu-suffix -v 0x1234 -p 0x5678 -d 0x0100 -a '" + path + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return path;
}

class HidDfu : public ::testing::Test {
protected:
    // The last poll time-out is kept outside the device object, so without the reset one test's
    // value would carry over into the next.
    void SetUp() override { hid_dfu_reset_poll_timeout(); }
    // Captures stdout for just the length of the download, since its messages are part of what the
    // tests check. They are left in out for the caller.
    int run(const std::string& path) {
        CaptureStdout();
        const int r = hid_dfu_download(device, path.c_str());
        out = GetCapturedStdout();
        return r;
    }
    // Picks the block reports out of everything sent, leaving out CLRSTATUS. Refused blocks are
    // included, because the device records a report before it decides on it.
    std::vector<Bytes> blocks() const {
        std::vector<Bytes> b;
        for (const auto& s : device.sent)
            if (!s.bytes.empty() && s.bytes[0] == 0x01) b.push_back(s.bytes);
        return b;
    }
    ScopedVirtualClock clock;
    HidFeatureDfuDevice device;
    std::string out;
};

TEST(HidDfuCrc, Crc16XmodemAndCrc32AgainstIndependentValues) {
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // 0x31C3 is the published check value of this CRC for the digits 1 to 9. Splitting them into 4
    // and 5 bytes has to give the same result.
    EXPECT_EQ(crc16_xmodem(digits, 9), 0x31C3);
    EXPECT_EQ(crc16_xmodem_continue(crc16_xmodem(digits, 4), digits + 4, 5), 0x31C3);
    EXPECT_EQ(crc16_xmodem(digits, 0), 0);
    EXPECT_EQ(crc16_xmodem(digits, -3), 0);
    // With no bytes to add, the running CRC comes back unchanged, but a negative length gives 0
    // instead.
    EXPECT_EQ(crc16_xmodem_continue(0x1234, digits, 0), 0x1234);
    EXPECT_EQ(crc16_xmodem_continue(0x1234, digits, -1), 0);
    // Python's binascii.crc_hqx is the same CRC from another hand.
    Bytes data(300);
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 7 ^ 0xA5);
    const std::string path = dir() + "/crc_data.bin";
    writeFile(path, data);
    // zlib inverts its CRC-32 at the end and the DFU suffix stores it without that step, so the
    // XOR takes the inversion back out.
    const std::string cmd =
        "python3 -c \"import binascii,zlib,sys; d=open(sys.argv[1],'rb').read(); "
        "print(binascii.crc_hqx(d,0), zlib.crc32(d) ^ 0xFFFFFFFF)\" '" +
        path + "'";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    unsigned long c16 = 0, c32 = 0;
    ASSERT_EQ(std::fscanf(p, "%lu %lu", &c16, &c32), 2);
    pclose(p);
    EXPECT_EQ(crc16_xmodem(data.data(), int(data.size())), c16);
    // The CRC-32 lives in shared state: it has to be seeded first, and then the feeds of 100 and
    // 200 bytes add up to the whole 300.
    dfu_crc32_seed(0xFFFFFFFFu);
    dfu_crc32_feed(data.data(), 100);
    dfu_crc32_feed(data.data() + 100, 200);
    EXPECT_EQ(dfu_crc32_value(), c32);
}

struct DownloadCase {
    size_t payload;
    uint32_t imageLength;
    std::vector<uint16_t> lengths;  // of the data blocks
};

TEST_F(HidDfu, SendsTheImageInBlocksThenTheClosingBlock) {
    // Blocks hold up to 1017 bytes. 1500 splits into 1017 and 483, while 2034 and 3051 are exact
    // multiples and get no short block after them. A length of 0 still sends one empty data block
    // before the closing one.
    const DownloadCase cases[] = {
        {100, 0, {0}},  {2100, 2034, {1017, 1017}},       {1600, 1500, {1017, 483}},
        {40, 40, {40}}, {3100, 3051, {1017, 1017, 1017}},
    };
    for (const DownloadCase& c : cases) {
        SCOPED_TRACE(c.imageLength);
        // A fresh device for each row, since block numbers, image and violations would otherwise
        // run on from the row before.
        device = HidFeatureDfuDevice{};
        const std::string path = makeFirmware("fw_" + std::to_string(c.imageLength) + ".dfu", c.payload, c.imageLength);
        const Bytes file = readFile(path);
        ASSERT_EQ(run(path), 0) << out;
        EXPECT_TRUE(device.violations.empty()) << ::testing::PrintToString(device.violations);
        const auto b = blocks();
        // One more than the data blocks, for the closing block.
        ASSERT_EQ(b.size(), c.lengths.size() + 1);
        for (size_t k = 0; k < b.size(); ++k) {
            SCOPED_TRACE(k);
            ASSERT_EQ(b[k].size(), 1023u);
            EXPECT_EQ(b[k][0], 0x01);
            EXPECT_EQ(b[k][1], 0x01);
            EXPECT_EQ(b[k][2] | b[k][3] << 8, int(k));
            const int len = b[k][4] | b[k][5] << 8;
            // The closing block takes the next number in line, says length 0 and carries 1017 zero
            // bytes, so its report is as long as the others.
            if (k == c.lengths.size()) {
                EXPECT_EQ(len, 0);
                EXPECT_EQ(std::count(b[k].begin() + 6, b[k].end(), 0), 1017);
                continue;
            }
            EXPECT_EQ(len, c.lengths[k]);
            // The report carries the file's next 1017 bytes as read, zero past the end.
            for (size_t i = 0; i < 1017; ++i) {
                // A short block still carries whatever the file holds next. With 1600 payload
                // bytes and an image of 1500, the file has 1616 bytes: block 1 states 483 but
                // holds file bytes 1017 to 1615, then zeros.
                const size_t at = k * 1017 + i;
                ASSERT_EQ(b[k][6 + i], at < file.size() ? file[at] : 0) << "byte " << i;
            }
        }
        // The device keeps as many bytes as each block states, so the surplus file bytes in the
        // last report don't end up in the image.
        EXPECT_EQ(device.image, Bytes(file.begin(), file.begin() + c.imageLength));
        EXPECT_TRUE(device.closed);
        char crcLine[64];
        // The file's last four bytes are its stored CRC, low byte first. The line printed by the
        // download shows two values, which are equal for an intact file.
        const uint32_t crc = uint32_t(file[file.size() - 4]) | uint32_t(file[file.size() - 3]) << 8 |
                             uint32_t(file[file.size() - 2]) << 16 | uint32_t(file[file.size() - 1]) << 24;
        std::snprintf(crcLine, sizeof crcLine, "CRC %X %X \n", crc, crc);
        // Searching backwards from position 0 can match only at the start, so this checks what the
        // output begins with.
        EXPECT_EQ(out.rfind(std::string(crcLine) + "Clear CRC\n", 0), 0u) << out;
        EXPECT_THAT(out, ::testing::EndsWith("\nCompleteFinished (noerr 0)\n"));
        EXPECT_EQ(dfu_crc32_value(), crc);
    }
}

TEST_F(HidDfu, FilesThatAreRefusedBeforeAnythingIsSent) {
    const std::string good = makeFirmware("good.dfu", 200, 150);
    const Bytes file = readFile(good);
    // Edits a copy of the good file and leaves its CRC as it was. A row that expects -1 is
    // therefore refused by a check that comes before the CRC comparison, which answers -6.
    auto variant = [&](const std::string& name, std::function<void(Bytes&)> change) {
        Bytes b = file;
        change(b);
        const std::string p = dir() + "/" + name;
        writeFile(p, b);
        return p;
    };
    // A 16-byte file of nothing but a valid suffix with bLength 16.
    Bytes suffixOnly(16, 0);
    const std::string bare = dir() + "/bare.bin";
    writeFile(bare, Bytes{});
    {
        // dfu-suffix refuses an empty file; build the suffix by hand and check its CRC with python below.
        suffixOnly = {0x00, 0x01, 0x78, 0x56, 0x34, 0x12, 0x00, 0x01, 'U', 'F', 'D', 16};
        dfu_crc32_seed(0xFFFFFFFFu);
        // The CRC covers the twelve bytes before it and is appended low byte first. Read as a
        // header, this file has 'D' and 16 at offsets 10 and 11, so the low half of its image
        // length is 0x1044, or 4164, already far more than its 16 bytes.
        dfu_crc32_feed(suffixOnly.data(), 12);
        const uint32_t c = dfu_crc32_value();
        for (int i = 0; i < 4; ++i) suffixOnly.push_back(uint8_t(c >> (8 * i)));
        writeFile(bare, suffixOnly);
    }
    // finishedLine is false for files refused at the very start: there the one message is the
    // whole output. The other rows also end with the line that names the code.
    struct Case {
        std::string name;
        std::string path;
        int result;
        std::vector<std::string> messages;
        bool finishedLine;
    };
    // clang-format off
    const Case cases[] = {
        {"missing", dir() + "/does-not-exist.dfu", -1, {"no file\n"}, false},
        {"too short", variant("short.bin", [](Bytes& b) { b.resize(10); }), -1, {"file too short\n"}, false},
        {"bcdDFU 0x011A", variant("bcd.dfu", [](Bytes& b) { b[b.size() - 10] = 0x1A; }), -1,
         {"file suffix is invalid\n"}, true},
        {"signature", variant("sig.dfu", [](Bytes& b) { b[b.size() - 8] = 'X'; }), -1, {"file suffix is invalid\n"},
         true},
        {"bLength 15", variant("len15.dfu", [](Bytes& b) { b[b.size() - 5] = 15; }), -1,
         {"file suffix is invalid\n"}, true},
        {"bLength beyond the file", variant("len.dfu", [](Bytes& b) { b.erase(b.begin(), b.end() - 20); b[b.size() - 5] = 40; }), -1,
         {"file suffix is invalid\n"}, true},
        {"CRC mismatch", variant("crc.dfu", [](Bytes& b) { b[20] ^= 1; }), -6, {"CRC "}, true},
        // Passes the suffix check; its "header" length then points far beyond the file.
        {"suffix only", bare, -1, {"CRC ", "Clear CRC\n", "beyond the file's 16 bytes"}, true},
        {"image longer than the file", variant("long.dfu", [](Bytes& b) { b[13] = 0x10; }), -6, {}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        device = HidFeatureDfuDevice{};
        EXPECT_EQ(run(c.path), c.result) << out;
        for (const std::string& m : c.messages) EXPECT_THAT(out, HasSubstr(m));
        if (c.finishedLine) {
            EXPECT_THAT(out, ::testing::EndsWith("Finished (err " + std::to_string(c.result) + ")\n"));
        } else {
            EXPECT_EQ(out, c.messages[0]);
        }
        // A refused file must leave the device untouched: no report sent, and not even a status
        // asked for.
        EXPECT_TRUE(device.sent.empty());
        EXPECT_EQ(device.statusGets, 0);
    }
    // The hand-made suffix agrees with an independent CRC.
    const std::string cmd =
        "python3 -c \"import zlib,sys; d=open(sys.argv[1],'rb').read(); "
        "sys.exit(0 if zlib.crc32(d[:-4]) ^ 0xFFFFFFFF == int.from_bytes(d[-4:],'little') else 1)\" '" +
        bare + "'";
    // Python exits with 0 when its CRC of the first twelve bytes matches the four stored ones.
    EXPECT_EQ(std::system(cmd.c_str()), 0);
}

TEST_F(HidDfu, ImageLengthBeyondTheFileIsRefused) {
    // Re-suffixed so the CRC is right: only the length is wrong.
    const std::string path = makeFirmware("toolong.dfu", 500, 100000);
    EXPECT_EQ(run(path), -1);
    EXPECT_THAT(out, HasSubstr("image length 100000 beyond the file's 516 bytes"));
    EXPECT_TRUE(device.sent.empty());
}

// One row: how the device misbehaves, the code the download returns for it, and how far the blocks
// got.
struct FaultCase {
    std::string name;
    std::function<void(HidFeatureDfuDevice&)> setup;
    int result;
    std::vector<std::string> messages;
    size_t blocksSent;  // block reports tried, refused ones included
    bool closed;
};

TEST_F(HidDfu, DeviceFaultsEndTheDownloadWithTheirCode) {
    // 3051 bytes make three data blocks and a closing one, so 4 blocks sent means the download ran
    // to its end.
    const std::string path = makeFirmware("faults.dfu", 3100, 3051);
    // clang-format off
    const FaultCase cases[] = {
        {"busy twice", [](HidFeatureDfuDevice& d) { d.busyPollsPerBlock = 2; }, -8, {"\nstatus 0 / state = 4\n"}, 1,
         false},
        {"error before the first block is cleared",
         [](HidFeatureDfuDevice& d) { d.initialStatus = 10; }, 0, {"CLRSTATUS\n"}, 4, true},
        {"error that survives the clear",
         [](HidFeatureDfuDevice& d) {
             // The clear is accepted but the status stays at 10, so the download stops before the
             // first block. In the next row sending the clear itself fails, and that has its own
             // code, -15 instead of -16.
             d.initialStatus = 10;
             d.clearStatusWorks = false;
         },
         -16, {"CLRSTATUS\n"}, 0, false},
        {"clear-status report fails",
         [](HidFeatureDfuDevice& d) {
             d.initialStatus = 10;
             d.failClearSend = true;
         },
         -15, {"CLRSTATUS\n"}, 0, false},
        {"status never readable", [](HidFeatureDfuDevice& d) { d.failGetStatus = -1; }, -12,
         {"failed to get status\n"}, 0, false},
        {"status readable on a retry within the poll time-out",
         [](HidFeatureDfuDevice& d) {
             // The first get succeeds and hands over the 50 ms poll time-out. The next three fail
             // at about 1 ms each, well within that time, so the retries reach a good answer.
             d.healthyGetsFirst = 1;
             d.failGetStatus = 3;
             d.pollTimeoutMs = 50;
         },
         0, {}, 4, true},
        {"short status report", [](HidFeatureDfuDevice& d) { d.shortStatus = true; }, -12, {"failed to get status\n"},
         0, false},
        {"second block refused", [](HidFeatureDfuDevice& d) { d.failSendAtBlock = 1; }, -12, {"SetFeature error\n"},
         2, false},
        {"closing block refused", [](HidFeatureDfuDevice& d) { d.failSendAtBlock = 3; }, -12,
         {"write device failed\n"}, 4, false},
        {"firmware error after a middle block", [](HidFeatureDfuDevice& d) { d.errorAfterBlock = 1; }, -16, {}, 2,
         false},
        // An error on the last block is the result, not hidden by a closing block.
        {"firmware error after the last block", [](HidFeatureDfuDevice& d) { d.errorAfterBlock = 2; }, -16, {}, 3,
         false},
        {"unexpected state after the closing block", [](HidFeatureDfuDevice& d) { d.stateAfterClose = 7; }, -8,
         {"\nstatus 0 / state = 7\n"}, 4, true},
    };
    // clang-format on
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        device = HidFeatureDfuDevice{};
        // Without this, the 50 ms from the retry row would still be in force for the rows after
        // it.
        hid_dfu_reset_poll_timeout();
        // Runs after the device was replaced, so a row's faults start from the default behaviour.
        c.setup(device);
        const uint64_t t0 = clock->nowMs();
        EXPECT_EQ(run(path), c.result) << out;
        for (const std::string& m : c.messages) EXPECT_THAT(out, HasSubstr(m));
        EXPECT_THAT(out, ::testing::EndsWith(std::string("Finished (") + (c.result ? "err " : "noerr ") +
                                             std::to_string(c.result) + ")\n"));
        EXPECT_EQ(blocks().size(), c.blocksSent);
        EXPECT_EQ(device.closed, c.closed);
        // Whatever the fault, the download gives up within ten seconds of the test clock, even if
        // the status can never be read.
        EXPECT_LT(clock->nowMs() - t0, 10'000u);
    }
}

TEST_F(HidDfu, PollTimeOutIsHonouredAndBounded) {
    // 1017 bytes fill exactly one data block, which keeps the number of waits small enough to
    // count.
    const std::string path = makeFirmware("poll.dfu", 1100, 1017);
    device.pollTimeoutMs = 300;
    const uint64_t t0 = clock->nowMs();
    ASSERT_EQ(run(path), 0) << out;
    // Busy once after the block (sleep out the 300 ms), then the final wait's 300 ms.
    EXPECT_GE(clock->nowMs() - t0, 600u);
    // Leaves under 100 ms for everything besides the two waits: the transfers take 1 ms each, so a
    // third wait of 300 ms would show.
    EXPECT_LT(clock->nowMs() - t0, 700u);
    EXPECT_EQ(hid_dfu_last_poll_timeout(), 300u);

    device = HidFeatureDfuDevice{};
    device.pollTimeoutMs = 0xFFFFFF;  // four and a half hours
    const uint64_t t1 = clock->nowMs();
    ASSERT_EQ(run(path), 0) << out;
    // The device asks for far more than the limit, and the value kept is the limit, not the
    // request.
    EXPECT_EQ(hid_dfu_last_poll_timeout(), hid_dfu_max_poll_ms);
    EXPECT_LE(clock->nowMs() - t1, 3 * uint64_t(hid_dfu_max_poll_ms));
}

TEST_F(HidDfu, RequestFfAndTheOutputReportExchange) {
    EXPECT_EQ(hid_dfu_request_ff(device), 0);
    ASSERT_EQ(device.sent.size(), 1u);
    EXPECT_EQ(device.sent[0].bytes, Bytes({0x03, 0xFF}));

    Bytes request(1023, 0);
    request[0] = 0x01;
    uint8_t reply[67];
    // The third reply byte decides. 0 is success, 1 means busy and makes the host read again, and
    // 2 ends in failure. A reply of two bytes lacks that byte and fails, and so does no reply at
    // all.
    struct Case {
        std::vector<Bytes> replies;
        int result;
    };
    const Case cases[] = {
        {{{0x02, 0x00, 0x00}}, 1},
        {{{0x02, 0x00, 0x01}, {0x02, 0x00, 0x01}, {0x02, 0x00, 0x00}}, 1},
        {{{0x02, 0x00, 0x02}}, 0},
        {{{0x02, 0x00}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        // Replaces the whole queue, so replies that the row before left unread can't answer this
        // one.
        device.replies.assign(c.replies.begin(), c.replies.end());
        device.writes.clear();
        EXPECT_EQ(hid_dfu_exchange(device, request.data(), reply), c.result);
        // The request goes out once, even in the row that reads three replies.
        ASSERT_EQ(device.writes.size(), 1u);
        EXPECT_EQ(device.writes[0].size(), 1023u);
    }
    // Busy for ever: given up after ten seconds.
    device.replies.assign(20000, Bytes{0x02, 0x00, 0x01});
    // 20000 replies at 5 ms would last 100 seconds, so it is the time limit that ends the exchange
    // and not an empty queue.
    device.replyDelayMs = 5;
    const uint64_t t0 = clock->nowMs();
    EXPECT_EQ(hid_dfu_exchange(device, request.data(), reply), 0);
    EXPECT_LE(clock->nowMs() - t0, 10'100u);

    uint8_t head[16] = {};
    // The length is read low byte first, so 78 56 34 12 gives 0x12345678. It ends at offset 13 and
    // needs 14 bytes, which is why a buffer of 13 gives 0.
    head[10] = 0x78;
    head[11] = 0x56;
    head[12] = 0x34;
    head[13] = 0x12;
    EXPECT_EQ(hid_dfu_image_length(head, 16), 0x12345678u);
    EXPECT_EQ(hid_dfu_image_length(head, 13), 0u);
}

// Through the link's HID seam: a handle the backend opened on the simulated hub.
// The hub's device answers a status get with the last status report sent to it.
TEST_F(HidDfu, RunsOnAHandleFromTheHidBackend) {
    // Declared before the device and the handle, so it is destroyed after them.
    HidSimHub hub;
    auto dev = hub.add(std::make_shared<HidSimDevice>(0x1234));
    std::vector<HidDeviceInfo> list;
    ASSERT_EQ(hidBackend().enumerate(list), 0);
    ASSERT_FALSE(list.empty());
    auto handle = hidBackend().openPath(list[0].path);
    ASSERT_NE(handle, nullptr);
    // Gives the hub's device a status to answer with before the download asks for one: no error,
    // idle, and a poll time-out of 2 ms.
    const uint8_t idle[7] = {0x02, 0x00, 0x02, 0x00, 0x00, HID_DFU_IDLE, 0x00};
    ASSERT_EQ(handle->sendFeatureReport(idle, sizeof idle), 7);
    // Drops the report just sent, which would otherwise appear as an extra 's' at the front of the
    // sequence below.
    dev->clearRequests();
    const std::string path = makeFirmware("hub.dfu", 2100, 2034);
    // run() drives the fixture's own device, so the output is captured by hand for this handle.
    CaptureStdout();
    EXPECT_EQ(hid_dfu_download(*handle, path.c_str()), 0);
    out = GetCapturedStdout();
    EXPECT_THAT(out, ::testing::EndsWith("Finished (noerr 0)\n"));
    // Status, block 0, status, block 1, status, closing block 2, status.
    std::string kinds;
    std::vector<int> blockNumbers;
    for (const HidSimRequest& r : dev->requests()) {
        if (r.kind == HidSimRequest::GetFeatureReport) {
            kinds += 'g';
            EXPECT_EQ(r.bytes.size(), 7u);
        } else if (r.kind == HidSimRequest::SendFeatureReport) {
            kinds += 's';
            // The block number is read from bytes 2 and 3 below, so a report of the wrong size
            // ends the test here.
            ASSERT_EQ(r.bytes.size(), 1023u);
            blockNumbers.push_back(r.bytes[2] | r.bytes[3] << 8);
        }
    }
    // The device reports idle at each get, so one status get is enough between two sends and no
    // busy answers lengthen the sequence.
    EXPECT_EQ(kinds, "gsgsgsg");
    EXPECT_EQ(blockNumbers, std::vector<int>({0, 1, 2}));
}

TEST(HidDfuSim, FailingRequestFf) {
    // Refuses every call, which shows what the two functions return when the handle itself fails.
    struct Refusing final : HidHandle {
        int write(const uint8_t*, size_t) override { return -1; }
        int read(uint8_t*, size_t, int) override { return -1; }
        int getInputReport(uint8_t*, size_t) override { return -1; }
        int getFeatureReport(uint8_t*, size_t) override { return -1; }
        int sendFeatureReport(const uint8_t*, size_t) override { return -1; }
    } refusing;
    EXPECT_EQ(hid_dfu_request_ff(refusing), -9);
    uint8_t req[1023] = {}, rep[67];
    // A failed write isn't told apart from a refusal by the device: both come back as 0. Request
    // 0xFF above has a code of its own, -9.
    EXPECT_EQ(hid_dfu_exchange(refusing, req, rep), 0);
}

}  // namespace
}  // namespace vl::sim
