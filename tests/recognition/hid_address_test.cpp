// The Bluetooth address stage over HID, by product family.
#include <gmock/gmock.h>

#include "link/hid_link.h"
#include "recognition/hid_address.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "sim/hid_sim.h"
#include "sim/virtual_clock.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each case opens one simulated headset, runs the address stage on it, then checks the record and
// the requests the headset received.
class HidAddressTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Runs before the members are destroyed, so the link is closed while the simulated hub
        // still exists.
        bt_hid_close();
        // open() narrows the list of codes to one product; without the reset that choice would
        // carry over into later tests.
        vl::resetHidOpenCodes();
    }
    // The address parameter is a reference to an array of exactly six bytes, so an array of
    // another length doesn't compile.
    std::shared_ptr<vl::sim::HidSimDevice> open(uint16_t code, vl::sim::HidShape shape, const uint8_t (&address)[6]) {
        auto d = hub.emplace<vl::sim::HidSimDevice>(code, shape);
        std::copy(std::begin(address), std::end(address), d->bdAddress);
        const uint16_t codes[] = {code};
        vl::setHidOpenCodes(codes, 1);
        int found = 0;
        char text[kBtHidTextSize];
        // EXPECT and not ASSERT, because the fatal form returns without a value and can't be used
        // in a function that returns the device.
        EXPECT_EQ(bt_hid_open(&found, text, sizeof text), 0);
        return d;
    }
    // The requests as "cc" or "cc:kk" (key reads and writes).
    static std::vector<std::string> trace(const vl::sim::HidSimDevice& d) {
        std::vector<std::string> out;
        for (const auto& r : d.writes()) {
            char item[16];
            // Key requests carry the key number in byte 2, so reading key 0x05 appears as "03:05"
            // and writing it as "04:05".
            if (r.command == 3 || r.command == 4)
                std::snprintf(item, sizeof item, "%02X:%02X", r.command, r.bytes[2]);
            else
                std::snprintf(item, sizeof item, "%02X", r.command);
            out.emplace_back(item);
        }
        return out;
    }

    vl::LinkSession session;  // the case runs the stage as the worker does, holding the link
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::HidKeyRequests io;
    KUVOBluetoothDeviceData record;
};

// The lower half, DA7113, lies outside both address ranges of the 0x4210 edition, so this address
// alone never leads to a variant write.
constexpr uint8_t kAddress[6] = {0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x13};

// One request fills both forms: twelve plain hex digits, and the same digits with the lower three
// bytes in brackets.
TEST_F(HidAddressTest, CommandTwoGivesBothForms) {
    auto d = open(0x5623, vl::sim::HidShape::Report1023, kAddress);
    vl::readHidBluetoothAddress(io, 0x5623, 0x5623, record);
    EXPECT_EQ(record.deviceBdAddress(), std::string("001A7DDA7113"));
    EXPECT_EQ(record.bdAddress(), std::string("001A7D[DA7113]"));
    EXPECT_THAT(trace(*d), ElementsAre("02"));
}

TEST_F(HidAddressTest, RefusedReadLeavesTheAddressEmptyAndKeepsTheOtherForm) {
    auto d = open(0x5623, vl::sim::HidShape::Report1023, kAddress);
    d->injectFault(vl::sim::HidFault::FailWrite, 1);
    // Filled beforehand to show that a failed read clears the bracketed form but leaves this one
    // untouched.
    record.setDeviceBdAddress(std::string("AABBCCDDEEFF"));
    vl::readHidBluetoothAddress(io, 0x5623, 0x5623, record);
    EXPECT_EQ(record.bdAddress(), std::string());
    EXPECT_EQ(record.deviceBdAddress(), std::string("AABBCCDDEEFF"));
}

TEST_F(HidAddressTest, SixtyTwoByteFamilies) {
    for (uint16_t code : {uint16_t{0x6800}, uint16_t{0x6A05}}) {
        SCOPED_TRACE(code);
        auto d = open(code, vl::sim::HidShape::Report62, kAddress);
        // A fresh record for each product, so the second can't pass on values left by the first.
        KUVOBluetoothDeviceData r;
        vl::readHidBluetoothAddress(io, code, code, r);
        EXPECT_EQ(r.bdAddress(), std::string("001A7D[DA7113]"));
        EXPECT_EQ(r.deviceBdAddress(), std::string("001A7DDA7113"));
        ASSERT_EQ(d->writes().size(), 1u);
        // In this report shape 0x02 is expected at byte 2, where trace() would look for a key
        // number, so the byte is checked directly.
        EXPECT_EQ(d->writes()[0].bytes[2], 0x02);
        // Close first, then remove: the next round must find only its own headset on the hub.
        bt_hid_close();
        hub.remove(*d);
    }
}

TEST_F(HidAddressTest, SixtyTwoByteSetTimingOut) {
    auto d = open(0x6A05, vl::sim::HidShape::Report62, kAddress);
    // Unlike a refused write, the request goes out and no answer comes, so the stage has to wait
    // for its timeout.
    d->injectFault(vl::sim::HidFault::NoReply, 1);
    record.setDeviceBdAddress(std::string("AABBCCDDEEFF"));
    const uint64_t start = clock->nowMs();
    vl::readHidBluetoothAddress(io, 0x6A05, 0x6A05, record);
    EXPECT_EQ(record.bdAddress(), std::string());
    EXPECT_EQ(record.deviceBdAddress(), std::string("AABBCCDDEEFF"));
    // Measured on the virtual clock: the wait for the missing answer may take at most 1000
    // simulated milliseconds.
    EXPECT_LE(clock->nowMs() - start, 1000u);
}

// The second module of the two-module set is read from slot 1, which the
// general open leaves empty: nothing is sent and the address ends in " _ ".
TEST_F(HidAddressTest, TwoModuleSetWithoutItsSecondModule) {
    auto d = open(0x4310, vl::sim::HidShape::Report1023, kAddress);
    vl::readHidBluetoothAddress(io, 0x4310, 0x4310, record);
    EXPECT_EQ(record.bdAddress(), std::string("001A7D[DA7113] _ "));
    EXPECT_THAT(trace(*d), ElementsAre("02"));
}

struct EditionCase {
    uint8_t lower[3];
    // The word key 0x05 holds before the run; variantAfter is what both the headset and the record
    // must hold afterwards.
    uint16_t variant;
    std::vector<std::string> requests;
    uint16_t variantAfter;
};

// In range, the variant is read, 11 is written if it differs, and the key is read again. With
// 333D60 and 11 already stored the write drops out but the second read stays; with 333D54 the
// first read is the last request.
TEST_F(HidAddressTest, Edition4210GetsItsVariantInItsAddressRanges) {
    const EditionCase cases[] = {
        {{0x33, 0x3D, 0x55}, 27, {"02", "03:05", "04:05", "03:05"}, 11},  // the lower bound itself
        {{0x33, 0x4B, 0x7D}, 27, {"02", "03:05", "04:05", "03:05"}, 11},  // the upper bound
        {{0x2E, 0x90, 0x60}, 0, {"02", "03:05", "04:05", "03:05"}, 11},
        {{0x33, 0x3D, 0x54}, 27, {"02", "03:05"}, 27},           // just below
        {{0x33, 0x3D, 0x60}, 11, {"02", "03:05", "03:05"}, 11},  // already 11
    };
    for (const EditionCase& c : cases) {
        // The upper three bytes stay fixed, since the ranges apply to the lower three: {0x33,
        // 0x3D, 0x55} is tested as 333D55.
        const uint8_t address[6] = {0x00, 0x1A, 0x7D, c.lower[0], c.lower[1], c.lower[2]};
        auto d = open(0x4210, vl::sim::HidShape::Report1023, address);
        d->setKeyWords(0x05, {c.variant});
        KUVOBluetoothDeviceData r;
        vl::HidKeyRequests requests;
        vl::readHidBluetoothAddress(requests, 0x4210, 0x4210, r);
        EXPECT_THAT(trace(*d), ::testing::ElementsAreArray(c.requests));
        // Checks the headset's own key, so a variant changed only in the record would fail.
        EXPECT_THAT(d->keyWords(0x05), ElementsAre(c.variantAfter));
        EXPECT_EQ(r.division82TevoValue(), c.variantAfter);
        EXPECT_THAT(*r.bdAddress(), ::testing::EndsWith(" _ "));
        bt_hid_close();
        hub.remove(*d);
    }
}

TEST_F(HidAddressTest, Edition4210VariantUnreadable) {
    // Key 0x05 is never set on this headset, so its reads fail and the variant in the record ends
    // as 0.
    auto d = open(0x4210, vl::sim::HidShape::Report1023, kAddress);
    vl::readHidBluetoothAddress(io, 0x4210, 0x4210, record);
    EXPECT_EQ(record.division82TevoValue(), 0);
    EXPECT_THAT(trace(*d), ElementsAre("02", "03:05", "03:05"));  // read once more after a failure
}

// The rule takes the product code and the lower six hex digits. Both ranges include their ends:
// 334B7D and 2E90BA pass, 334B7E and 2E90BB don't. Another product, a short text or non-hex digits
// give false, and lower-case digits count like upper-case ones.
TEST(HidAddressRules, EditionRanges) {
    EXPECT_TRUE(vl::addPSKey82TForYorvaneQuilletWith(0x4210, "333D55"));
    EXPECT_TRUE(vl::addPSKey82TForYorvaneQuilletWith(0x4210, "334B7D"));
    EXPECT_FALSE(vl::addPSKey82TForYorvaneQuilletWith(0x4210, "334B7E"));
    EXPECT_TRUE(vl::addPSKey82TForYorvaneQuilletWith(0x4210, "2E9057"));
    EXPECT_TRUE(vl::addPSKey82TForYorvaneQuilletWith(0x4210, "2E90BA"));
    EXPECT_FALSE(vl::addPSKey82TForYorvaneQuilletWith(0x4210, "2E90BB"));
    EXPECT_FALSE(vl::addPSKey82TForYorvaneQuilletWith(0x4310, "333D55"));
    EXPECT_FALSE(vl::addPSKey82TForYorvaneQuilletWith(0x4210, "33X"));
    EXPECT_FALSE(vl::addPSKey82TForYorvaneQuilletWith(0x4210, "ZZZZZZ"));
    EXPECT_TRUE(vl::addPSKey82TForYorvaneQuilletWith(0x4210, "333d55"));
}

TEST(HidAddressRules, CodeSets) {
    int table = 0, set = 0, two = 0;
    for (int code = 0; code <= 0xFFFF; ++code) {
        table += vl::isHid62TableSetCode(code);
        set += vl::isHid62SetCode(code);
        two += vl::isTwoModuleProduct(code);
        // The two 62-byte sets must not overlap: a code belongs to one of them at most.
        EXPECT_FALSE(vl::isHid62TableSetCode(code) && vl::isHid62SetCode(code)) << code;
    }
    // The counts run over all 16-bit codes, so adding a code to a set or dropping one means
    // changing its number here too.
    EXPECT_EQ(table, 49);
    EXPECT_EQ(set, 26);
    EXPECT_EQ(two, 9);
}

}  // namespace
