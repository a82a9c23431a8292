// Capability probes: which products read the headset, what they send, and
// how the answer follows the key reply.
#include <gmock/gmock.h>

#include "link/hid_link.h"
#include "recognition/capability_probes.h"
#include "sim/hid_sim.h"
#include "sim/virtual_clock.h"

namespace {

class ProbeTest : public ::testing::Test {
protected:
    void TearDown() override {
        bt_hid_close();
        vl::resetHidOpenCodes();
    }
    std::shared_ptr<vl::sim::HidSimDevice> open(uint16_t code) {
        auto d = hub.emplace<vl::sim::HidSimDevice>(code);
        const uint16_t codes[] = {code};
        vl::setHidOpenCodes(codes, 1);
        int found = 0;
        char text[kBtHidTextSize];
        EXPECT_EQ(bt_hid_open(&found, text, sizeof text), 0);
        return d;
    }
    vl::LinkSession session;  // the case runs the stage as the worker does, holding the link
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
};

struct FmCase {
    uint16_t code;
    std::vector<uint16_t> key6;  // empty: the key is absent (the read fails)
    int answer;
    bool reads;
};

TEST_F(ProbeTest, FmRadio) {
    const FmCase cases[] = {
        {0x3124, {2, 1}, vl::kFmRadioHidden, true},
        {0x3124, {2, 1, 0}, vl::kFmRadioShown, true},  // three words: not the hardware version reply
        {0x3050, {1, 0}, vl::kFmRadioShown, true},
        {0x3144, {}, vl::kFmRadioShown, true},
        {0x5623, {2, 1}, vl::kFmRadioShown, false},
        {0x3170, {2, 1}, vl::kFmRadioShown, false},
    };
    for (const FmCase& c : cases) {
        SCOPED_TRACE(c.code);
        auto d = open(c.code);
        if (!c.key6.empty()) d->setKeyWords(0x06, c.key6);
        EXPECT_EQ(vl::get_device_info_for_fm_radio_with_pskey(c.code), c.answer);
        const auto writes = d->writes();
        ASSERT_EQ(writes.size(), c.reads ? 1u : 0u);
        if (c.reads) {
            EXPECT_EQ(writes[0].bytes[1], 0x03);
            EXPECT_EQ(writes[0].bytes[2], 0x06);
            EXPECT_EQ(writes[0].bytes[3], 2);
        }
        bt_hid_close();
        hub.remove(*d);
    }
}

struct HdCase {
    uint16_t code;
    std::vector<uint16_t> key5, key6, key12;
    int answer;
    size_t requests;
};

TEST_F(ProbeTest, HdSpeaker) {
    const HdCase cases[] = {
        {0x5570, {}, {1, 2}, {}, 0, 1},  // exactly two words: 0 whatever word 2 holds
        {0x5570, {}, {1, 2, 5, 0}, {}, 2, 1}, {0x3110, {}, {1, 2, 0, 0}, {}, 0, 1},
        {0x4210, {0x1B}, {}, {}, 1, 1},  // no key 0x12 read
        {0x4210, {0x0B}, {}, {}, 1, 1},       {0x4210, {5}, {}, {0, 2}, 2, 2},
        {0x4210, {5}, {}, {0, 1}, 6, 2},      {0x4210, {5}, {}, {0, 0}, 0, 2},
        {0x4210, {5}, {}, {3, 1}, 7, 2},      {0x4210, {5}, {}, {3, 4}, 2, 2},
        {0x4210, {}, {}, {}, 0, 2},  // both reads fail
        {0x5623, {}, {1, 2, 3, 4}, {}, 0, 0},
    };
    for (const HdCase& c : cases) {
        SCOPED_TRACE(c.code);
        auto d = open(c.code);
        if (!c.key5.empty()) d->setKeyWords(0x05, c.key5);
        if (!c.key6.empty()) d->setKeyWords(0x06, c.key6);
        if (!c.key12.empty()) d->setKeyWords(0x12, c.key12);
        EXPECT_EQ(vl::get_device_info_for_hd_speaker_with_pskey(c.code), c.answer);
        EXPECT_EQ(d->writes().size(), c.requests);
        bt_hid_close();
        hub.remove(*d);
    }
}

}  // namespace
