// The pieces a front end would join: options, the image parser they choose,
// the port and the client, writing an Intel HEX file made by srec_cat into
// the simulated target's flash and verifying it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "dormant/image_parser.h"
#include "dormant/stm32_cli.h"
#include "stm32_fixture.h"

namespace vl::sim {
namespace {

// Swallows log lines; installed only while the command line is parsed.
void quiet(const char*) {}

TEST(Stm32FlashFlow, OptionsParserPortAndClientWriteAndVerifyAHexFile) {
    ScopedVirtualClock clock;
    const std::string dir = std::string(VL_TEST_ARTIFACTS) + "/dormant_stm32";
    std::system(("mkdir -p '" + dir + "'").c_str());
    Bytes data(1000);
    // 29 is odd, so the low byte of i * 29 + 7 runs through all 256 values before it repeats: 7,
    // 36, 65 and so on.
    for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 29 + 7);
    const std::string bin = dir + "/flow.bin", hex = dir + "/flow.hex";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // srec_cat reads the file.
    std::ofstream(bin, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
    // The offset puts the records at 0x08000000, yet the parser's size must come out as 1000
    // below: it has to count the data, not the address range before it.
    ASSERT_EQ(std::system(("srec_cat '" + bin + "' -binary -offset 0x08000000 -o '" + hex + "' -intel").c_str()), 0);

    stm32_cli_set_log_sink(quiet);
    std::string a[] = {"stm32boot", "-w", hex, "-v", "-b", "57600", LocalTarget::kPath};
    char* argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(), a[5].data(), a[6].data(), nullptr};
    stm32_cli_settings options;
    ASSERT_EQ(stm32_read_command_line(7, argv, options), 0);
    stm32_cli_set_log_sink(nullptr);

    const image_parser* parser = image_parser_for(options.fileName.c_str(), options.forceBinary, false);
    ASSERT_NE(parser, nullptr);
    EXPECT_STREQ(parser->name, "Intel HEX");
    void* state = parser->create();
    ASSERT_EQ(parser->open(state, options.fileName.c_str(), false), PARSER_OK);
    ASSERT_EQ(parser->size(state), data.size());
    Bytes image(data.size());
    // The length goes in as the room in the buffer and comes back as the number of bytes
    // delivered.
    unsigned int length = unsigned(image.size());
    ASSERT_EQ(parser->read(state, image.data(), &length), PARSER_OK);
    ASSERT_EQ(length, data.size());
    parser->close(state);

    // Declared after the clock and so destroyed before it: the disconnect in its destructor still
    // runs on virtual time.
    LocalTarget local;
    EXPECT_STREQ(serial_port_describe(local.port), "115200 8E1");  // the test line's own settings
    stm32_handle* h = local.connect();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(stm32_erase_pages(h, 0, stm32_address_to_page_ceiling(h, h->dev->flashStart + uint32_t(image.size()))),
              STM32_OK);
    // 256 is the most that one count byte can announce. The 1000 bytes go out as three blocks of
    // 256 and one of 232, still a multiple of 4 as the target wants.
    for (size_t at = 0; at < image.size(); at += 256) {
        const unsigned n = unsigned(std::min<size_t>(256, image.size() - at));
        ASSERT_EQ(stm32_write_block(h, h->dev->flashStart + uint32_t(at), image.data() + at, n), STM32_OK);
    }
    // Verify: read back, and the CRC over whole words.
    Bytes back(image.size());
    for (size_t at = 0; at < back.size(); at += 256) {
        const unsigned n = unsigned(std::min<size_t>(256, back.size() - at));
        ASSERT_EQ(stm32_read_block(h, h->dev->flashStart + uint32_t(at), back.data() + at, n), STM32_OK);
    }
    EXPECT_EQ(back, data);
    uint32_t crc = 0;
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(stm32_crc_range(h, h->dev->flashStart, 1000, &crc), STM32_OK);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(crc, stm32_word_crc32(0xFFFFFFFFu, data.data(), 1000));
    // A client that sent a bad frame and then recovered could still pass the data checks, so the
    // target's own list of broken rules must be empty too.
    EXPECT_TRUE(local.target->violations().empty());
    EXPECT_EQ(options.baudIndex, 7);
}

}  // namespace
}  // namespace vl::sim
