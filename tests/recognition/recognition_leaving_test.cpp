// The headset leaves the bus at each command of a clean run in turn, in every
// recognition family: the run fails with its failure line, nothing of it is
// applied, no handle stays open, and once the headset is plugged in again the
// next run reads what the clean run read. The points come from the clean
// run's own command count, so a family added as a row is covered whole.
#include <gmock/gmock.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <memory>

#include "link/usb_link.h"
#include "recognition/recognition_fixture.h"
#include "sim/csr_families.h"
#include "sim/hid_families_other.h"

namespace {

using ::testing::AnyOf;
using ::testing::StartsWith;
using vl::sim::HidShape;
using vl::sim::OtherHidTraits;

// One family's headset as the table drives it, alone on simulated buses.
class Bench {
public:
    virtual ~Bench() = default;
    virtual int commands() const = 0;  // commands it has taken so far
    virtual void leaveAt(int k) = 0;   // leaves the bus at its k-th command from now (0-based)
    virtual void plugBackIn() = 0;
    virtual int handlesOpen() const = 0;
};

// A HID headset; its mesh module counts as part of it and leaves with it.
class HidBench final : public Bench {
public:
    HidBench(vl::sim::VirtualClock& clock, uint16_t code, std::optional<OtherHidTraits> traits) : usb_(&clock) {
        usb_.install();  // nothing on plain USB
        if (traits) {
            const uint16_t codes[] = {code};
            vl::setHidOpenCodes(codes, 1);
            headset_ = vl::sim::addOtherHidHeadset(hub_, code, *traits, {2, 3});
        } else {
            vl::resetHidOpenCodes();
            headset_ = vl::sim::addHidHeadset(hub_, code, {1, 1});
        }
    }
    int commands() const override { return hub_.commands(); }
    void leaveAt(int k) override { hub_.leaveAtCommand(k); }
    // The module stays off the bus until the main unit brings it up again.
    void plugBackIn() override { hub_.replug(headset_); }
    int handlesOpen() const override { return hub_.openHandles(); }

private:
    vl::sim::HidSimHub hub_;
    vl::sim::UsbSimBus usb_;
    std::shared_ptr<vl::sim::HidSimDevice> headset_;
};

// A CSR headset on plain USB; its commands are its BCCMD requests.
class CsrBench final : public Bench {
public:
    CsrBench(vl::sim::VirtualClock& clock, const vl::sim::CsrHeadsetSpec& spec)
        : usb_(&clock),
          headset_(std::make_shared<vl::sim::VanishingCsr>(usb_, vl::sim::makeCsrHeadset(spec), INT_MAX)) {
        usb_.install();
        vl::sim::VanishingCsr::plug(usb_, headset_);
    }
    int commands() const override { return static_cast<int>(headset_->headset()->packets().size()); }
    void leaveAt(int k) override { headset_->leaveAt(k + 1); }
    void plugBackIn() override {
        headset_->leaveAt(INT_MAX);
        vl::sim::VanishingCsr::plug(usb_, headset_);
    }
    int handlesOpen() const override {
        vl::LinkSession session;
        return bt_usb_handle_count();
    }

private:
    vl::sim::HidSimHub hub_;  // no HID headset: the search goes on to plain USB
    vl::sim::UsbSimBus usb_;
    std::shared_ptr<vl::sim::VanishingCsr> headset_;
};

// The two-unit CSR headset (0x5310): two USB devices that count their BCCMD
// requests together and leave the bus together.
class CsrUnitBench final : public Bench {
public:
    CsrUnitBench(vl::sim::VirtualClock& clock, const vl::sim::CsrHeadsetSpec& first,
                 const vl::sim::CsrHeadsetSpec& second)
        : usb_(&clock) {
        usb_.install();
        for (const auto& spec : {first, second}) {
            auto unit = std::make_shared<Unit>();
            unit->bench = this;
            unit->headset = vl::sim::makeCsrHeadset(spec);
            units_.push_back(unit);
        }
        plugBackIn();
    }
    int commands() const override { return commands_; }
    void leaveAt(int k) override { leaveAt_ = commands_ + k; }
    void plugBackIn() override {
        leaveAt_ = -1;
        ids_.clear();
        for (const auto& u : units_) ids_.push_back(usb_.plug(u->headset->descriptor(), u->headset->configs(), u));
    }
    int handlesOpen() const override {
        vl::LinkSession session;
        return bt_usb_handle_count();
    }

private:
    struct Unit final : vl::sim::UsbFunction {
        CsrUnitBench* bench = nullptr;
        std::shared_ptr<vl::sim::CsrHeadset> headset;
        int control(uint8_t type, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                    uint16_t length) override {
            if (type == 0x20 && request == 0 && bench->leavesNow()) return -ENODEV;
            return headset->control(type, request, value, index, data, length);
        }
        int interruptIn(uint8_t endpoint, uint8_t* buffer, int length) override {
            return headset->interruptIn(endpoint, buffer, length);
        }
    };
    // Counts one BCCMD request; at the point, both devices leave (the request is lost).
    bool leavesNow() {
        if (commands_++ != leaveAt_) return false;
        for (int id : ids_) usb_.unplug(id);
        return true;
    }

    vl::sim::HidSimHub hub_;
    vl::sim::UsbSimBus usb_;
    std::vector<std::shared_ptr<Unit>> units_;
    std::vector<int> ids_;
    int commands_ = 0;
    int leaveAt_ = -1;
};

struct Row {
    const char* label;
    std::function<std::unique_ptr<Bench>(vl::sim::VirtualClock&)> make;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.label; }

Row hid(const char* label, uint16_t code, std::optional<OtherHidTraits> traits = std::nullopt) {
    return {label, [=](vl::sim::VirtualClock& c) { return std::make_unique<HidBench>(c, code, traits); }};
}

Row csr(const char* label, vl::sim::CsrHeadsetSpec spec) {
    return {label, [=](vl::sim::VirtualClock& c) { return std::make_unique<CsrBench>(c, spec); }};
}

Row csrUnit(const char* label, vl::sim::CsrHeadsetSpec first, vl::sim::CsrHeadsetSpec second) {
    return {label, [=](vl::sim::VirtualClock& c) { return std::make_unique<CsrUnitBench>(c, first, second); }};
}

const OtherHidTraits kGeneral{HidShape::Report1023, 0x1D, 0x5A, 0, false};
const OtherHidTraits kQccEra{HidShape::Report1023, 0x3C, 0x37, 0, false, 0x44};
const OtherHidTraits kQccMesh{HidShape::Report1023, 0x3C, 0x5A, 0, true};
const OtherHidTraits k62{HidShape::Report62, 0x02, 0x05, 0, false, 0x08};

std::vector<Row> rows() {
    return {
        hid("SwitchWord5623", 0x5623),
        hid("SwitchWord6400", 0x6400),
        hid("WordList321D", 0x321D),
        hid("Mesh3170", 0x3170),
        hid("AirohaMesh3217", 0x3217),
        hid("SingleModule5520", 0x5520, kGeneral),
        hid("TwoModule4310", 0x4310, kGeneral),
        hid("FixedName5345", 0x5345, kGeneral),
        hid("Group3500", 0x3500, kGeneral),
        hid("Qcc3052", 0x3052, kQccEra),
        hid("QccMesh5630", 0x5630, kQccMesh),
        hid("Camera5510", 0x5510, kGeneral),
        hid("SixtyTwo6A02", 0x6A02, k62),
        hid("SixtyTwoTrolk6A85", 0x6A85, k62),
        hid("SixtyTwoTable6815", 0x6815, k62),
        hid("Command10_5410", 0x5410, kGeneral),
        csr("Csr4D10", {.usbCode = 0x4D10}),
        csr("Csr4D35SecondPowerTable", {.usbCode = 0x4D35, .major = 2, .minor = 0}),
        csr("Csr5210", {.usbCode = 0x5210}),
        csrUnit("CsrTwoUnits5310", {.usbCode = 0x5310, .major = 1, .minor = 0, .address = 0x0002'5B11'1111},
                {.usbCode = 0x5310, .major = 1, .minor = 0, .address = 0x0002'5B22'2222}),
    };
}

class LeavingTest : public RecognitionTest, public ::testing::WithParamInterface<Row> {
protected:
    void TearDown() override {
        RecognitionTest::TearDown();
        vl::resetHidOpenCodes();
    }
    // A later run of the page (no first-run probe).
    std::unique_ptr<vl::RecognitionRun> recognizeOnce() {
        auto r = std::make_unique<vl::RecognitionRun>();
        vl::RecognitionRequest request;
        request.isFirst = false;
        vl::threadMethodRecognize(app, *r, request);
        return r;
    }
};

TEST_P(LeavingTest, AtEachCommandTheRunFailsAndTheNextOneReadsTheHeadset) {
    const Row& row = GetParam();
    int commands = 0;
    KUVOBluetoothDeviceData clean;
    {
        auto bench = row.make(*clock);
        auto r = recognizeOnce();
        ASSERT_EQ(r->result(), vl::kRecognitionRecognized);
        clean = r->record;
        commands = bench->commands();
    }
    ASSERT_GT(commands, 2);
    const KUVOBluetoothDeviceData before = app.dataCopy();
    for (int k = 0; k < commands; ++k) {
        SCOPED_TRACE(k);
        auto bench = row.make(*clock);
        bench->leaveAt(k);
        auto r = recognizeOnce();
        EXPECT_EQ(r->result(), vl::kRecognitionFailed);
        EXPECT_TRUE(r->doWarnThreadRecognize);
        EXPECT_THAT(r->strStatusThreadRecognize[0],
                    AnyOf(StartsWith("The device stopped responding ["), StartsWith("Device not available ["),
                          StartsWith("Cannot open USB [")));
        EXPECT_EQ(bench->handlesOpen(), 0);
        EXPECT_FALSE(r->recordComplete);
        vl::applyRecognitionRun(app, *r);
        EXPECT_TRUE(app.dataCopy() == before);
        EXPECT_FALSE(app.state().recognized.load());

        bench->plugBackIn();
        auto again = recognizeOnce();
        ASSERT_EQ(again->result(), vl::kRecognitionRecognized);
        EXPECT_TRUE(again->record == clean);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, LeavingTest, ::testing::ValuesIn(rows()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
