// The CSR product rules on their own: thresholds, decoding of the transmit
// gain and time-out words, version boundaries of the speed-dial read.
#include <gtest/gtest.h>

#include "recognition/recognition_csr_rules.h"

namespace {

using vl::csr::changePSKeyPowerTableWith;

// The address text is read as a hexadecimal number, in either letter case, and must be greater
// than the product's limit. For 0x4D10 the limit itself, 2C9BD1, gives false and the next value
// gives true.
TEST(CsrRules, PowerTableThresholdIsStrict) {
    EXPECT_FALSE(changePSKeyPowerTableWith(0x4D10, "2C9BD1"));
    EXPECT_TRUE(changePSKeyPowerTableWith(0x4D10, "2C9BD2"));
    EXPECT_TRUE(changePSKeyPowerTableWith(0x4D10, "2c9bd2"));
    // This product has no power table to write, as the next test shows, so even the highest
    // six-digit value gives false.
    EXPECT_FALSE(changePSKeyPowerTableWith(0x5010, "FFFFFF"));
    EXPECT_FALSE(changePSKeyPowerTableWith(0x6120, "358E08"));
    EXPECT_TRUE(changePSKeyPowerTableWith(0x6120, "358E09"));
    // Text that does not read as a number counts as 0.
    EXPECT_FALSE(changePSKeyPowerTableWith(0x4D85, "ZZZZZZ"));
    EXPECT_FALSE(changePSKeyPowerTableWith(0x4D85, ""));
    // Only the first six characters count.
    EXPECT_FALSE(changePSKeyPowerTableWith(0x4D85, "000001FFFF"));
}

TEST(CsrRules, GroupsOfThePowerTable) {
    const auto a = vl::csr::powerTableWrites(0x5050);
    // Stops on a wrong count, since the next line indexes the third group.
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[2].words.size(), 15u);
    EXPECT_EQ(vl::csr::powerTableWrites(0x6110)[3].words.size(), 25u);
    EXPECT_EQ(vl::csr::powerTableWrites(0x6120)[3].words.size(), 19u);
    EXPECT_TRUE(vl::csr::powerTableWrites(0x5010).empty());
}

TEST(CsrRules, TransmitGainAndTimeoutWords) {
    using vl::csr::audioChannelTimeoutFrom;
    using vl::csr::radioTransmitGainFrom;
    // The words on both sides of each step are tested: 14 and 16 both become 15, while 13 gives 12
    // and 17 stays 17. A missing word also gives 15.
    EXPECT_EQ(radioTransmitGainFrom(13), 12);
    EXPECT_EQ(radioTransmitGainFrom(14), 15);
    EXPECT_EQ(radioTransmitGainFrom(16), 15);
    EXPECT_EQ(radioTransmitGainFrom(17), 17);
    EXPECT_EQ(radioTransmitGainFrom(std::nullopt), 15);
    // The word is divided by 1000 and rounded down, so 60999 gives 60. Below 3000, from 61000 on,
    // or without a word, the result is 5.
    EXPECT_EQ(audioChannelTimeoutFrom(2999), 5);
    EXPECT_EQ(audioChannelTimeoutFrom(3000), 3);
    EXPECT_EQ(audioChannelTimeoutFrom(60999), 60);
    EXPECT_EQ(audioChannelTimeoutFrom(61000), 5);
    EXPECT_EQ(audioChannelTimeoutFrom(std::nullopt), 5);
}

// The version at which speed dials begin depends on the product: 4.3 for 0x5040, 1.3 for 0x4D45.
// For 0x4040 even 9.9 does not turn them on.
TEST(CsrRules, SpeedDialsByVersion) {
    EXPECT_FALSE(vl::csr::settingsRule(0x5040, 4, 2).speedDials);
    EXPECT_TRUE(vl::csr::settingsRule(0x5040, 4, 3).speedDials);
    EXPECT_FALSE(vl::csr::settingsRule(0x4D45, 1, 2).speedDials);
    EXPECT_TRUE(vl::csr::settingsRule(0x4D45, 1, 3).speedDials);
    EXPECT_TRUE(vl::csr::settingsRule(0x4D45, 1, 3).fmBlock);
    EXPECT_FALSE(vl::csr::settingsRule(0x4040, 9, 9).speedDials);
    EXPECT_EQ(vl::csr::settingsRule(0x3020, 1, 0).word, vl::csr::SettingsRule::Word::None);
}

}  // namespace
