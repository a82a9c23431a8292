// How the USB DFU road counts the devices on the bus, one row per stray
// device or lingering loader: every DFU device of the maker is counted, so a
// loader beyond the unit's own (one naming no product, code 0, included) ends
// the run before anything is sent to any of them; the wait for DFU mode does
// not cut what it collected down to the unit's count; and a loader with code
// 0 is never taken for the headset back in normal mode.
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "csr_dfu_fixture.h"
#include "sim/dfu_device.h"

namespace vl::test {
namespace {

using vl::sim::DfuSimDevice;

struct CountCase {
    const char* name;
    // Before the headset is plugged in, and after.
    std::function<void(class CsrDfuDeviceCount&)> before, after;
    std::string reason, tag;
    bool fileSent;     // the download reached the headset's own loader
    bool keysWritten;  // the key fix-ups came before the count that refused the run
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CsrDfuDeviceCount : public CsrDfuUpdate, public ::testing::WithParamInterface<CountCase> {
public:
    // What the rows arm.
    using CsrDfuUpdate::clock;
    using CsrDfuUpdate::headset;
    using CsrDfuUpdate::tap;

    // A loader of the maker's that names no product.
    void plugStray() {
        auto stray = std::make_shared<DfuSimDevice>(kMakerVendorId, 0);
        DfuSimDevice::plug(bus, stray);
        strays.push_back(stray);
    }
    std::vector<std::shared_ptr<DfuSimDevice>> strays;
};

TEST_P(CsrDfuDeviceCount, EndsAsAFailureWithNothingSentToAStray) {
    const CountCase& c = GetParam();
    if (c.before) c.before(*this);
    prepare(0x4D10);
    if (c.after) c.after(*this);
    run(dfuFile(3000));

    expectEndedWithoutBox();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_NE(shared.updateProcessed.load(), 100);
    EXPECT_EQ(line(), english(c.reason, c.tag));
    EXPECT_LE(elapsedMs, 15u * 60 * 1000);
    for (const auto& stray : strays) {
        EXPECT_EQ(stray->dfu().requestCount(), 0) << "a request reached the stray loader";
        EXPECT_TRUE(stray->dfu().image().empty());
    }
    if (c.fileSent) {
        EXPECT_EQ(headset->dfu().image(), sent()) << "the file manifested in the headset's loader";
        EXPECT_TRUE(headset->inManagementMode());
    } else {
        EXPECT_EQ(tap->blocksSeen(), 0);
        EXPECT_TRUE(headset->installedImage().empty());
    }
    EXPECT_EQ(!headset->writes().empty(), c.keysWritten) << "the key fix-ups";
}

const CountCase kCounts[] = {
    // The headset's own loader names no product and stays after the
    // download (its reboot never comes): it is not the headset back in
    // normal mode, and the run ends as a failure, not at 100 %.
    {"OwnLoaderWithCodeZeroLeftAfterTheDownload", nullptr,
     [](CsrDfuDeviceCount& t) {
         t.headset->setLoaderCode(0);
         t.tap->onBlock = [&t](int, uint16_t) { t.tap->ignoreResets(-1); };
     },
     "Cannot identify device", " [0 / 1]", true, true},
    // Another of the maker's devices in its loader, ahead of the headset on
    // the bus and after it: the count sees it before anything is sent.
    {"StrayCodeZeroLoaderAheadOfTheHeadset", [](CsrDfuDeviceCount& t) { t.plugStray(); }, nullptr, "Cannot get device",
     " [2 / 1]", false, false},
    {"StrayCodeZeroLoaderAfterTheHeadset", nullptr, [](CsrDfuDeviceCount& t) { t.plugStray(); }, "Cannot get device",
     " [2 / 1]", false, false},
    // One that appears once the headset is identified: the DFU stage's own
    // count refuses it.
    {"StrayLoaderAppearingBeforeTheDfuStage", nullptr,
     [](CsrDfuDeviceCount& t) {
         t.tap->afterControl = [&t](int) {
             if (t.strays.empty() && !t.headset->writes().empty()) t.plugStray();
         };
     },
     "Cannot get device", " [2 / 1]", false, true},
    // One loader too many in the wait for DFU mode: not cut down to the
    // unit's count, the wait fails with what it collected.
    {"OneDeviceTooManyInTheWaitForDfuMode", nullptr,
     [](CsrDfuDeviceCount& t) {
         t.tap->onReset = [&t] {
             if (t.strays.empty()) (*t.clock).schedule(0, [&t] { t.plugStray(); });
         };
     },
     "Cannot identify device", " [2 / 1]", false, true},
};

INSTANTIATE_TEST_SUITE_P(Bus, CsrDfuDeviceCount, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
