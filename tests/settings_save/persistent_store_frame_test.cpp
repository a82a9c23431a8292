// The plain-USB frame the three save workers share: what the open reports
// decides before anything is checked, and both units of the two-unit headset
// are checked before either is written. A refused save leaves the headset and
// the application's record as they were.
#include "core/texts/text_table.h"
#include "save_fixture.h"
#include "settings/save_link_steps.h"
#include "settings/save_result_timer.h"
#include "settings/speed_dial_save_worker.h"

namespace {

TEST(PersistentStoreOpen, WhatTheOpenReportsDecidesFirst) {
    struct Page {
        const char* name;
        vl::save::PersistentStoreCodes codes;
    };
    const Page pages[] = {
        {"main settings",
         {vl::kSettingsSaveCannotOpenUsb, vl::kSettingsSaveManagementMode, vl::kSettingsSaveNotRecognized}},
        {"FM radio and speed dials",
         {vl::kBlockSaveCannotOpenUsb, vl::kBlockSaveManagementMode, vl::kBlockSaveNotRecognized}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        struct Row {
            int openResult;
            int codes[2];
            std::optional<int> outcome;
        };
        const Row rows[] = {
            {-1, {0, 0}, p.codes.cannotOpen},
            {-3, {0x4D10, 0}, p.codes.cannotOpen},
            // An open that names no product has not found the recognised unit: not "saved".
            {0, {0, 0}, p.codes.notRecognized},
            {0, {0, 0x5310}, p.codes.notRecognized},
            {0, {0x8010, 0}, p.codes.managementMode},
            {0, {0xCD10, 0}, p.codes.managementMode},
            {0, {0x4D10, 0}, std::nullopt},
            {0, {0x5310, 0x5310}, std::nullopt},
        };
        for (const Row& r : rows)
            EXPECT_EQ(vl::save::persistentStoreOpenOutcome(r.openResult, r.codes, p.codes), r.outcome)
                << r.openResult << " " << std::hex << r.codes[0];
    }
}

// The two-unit headset 0x5310: two CSR units on the bus, each with its own
// key store, recognised as one product on firmware 4.3.
class TwoUnitSave : public SaveTest {
protected:
    void plugUnits(vl::sim::UsbSimBus& onto, int secondMajor, uint16_t secondProductKey) {
        vl::sim::CsrHeadsetSpec spec;
        spec.usbCode = 0x5310;
        first = vl::sim::makeCsrHeadset(spec);
        spec.major = secondMajor;
        spec.productKey = secondProductKey;
        second = vl::sim::makeCsrHeadset(spec);
        vl::sim::CsrHeadset::plug(onto, first);
        vl::sim::CsrHeadset::plug(onto, second);
        recordFor(0x5310, {4, 3, 0, 0}, {});
        request.data.setEdr(1);  // both units hold the block with the EDR bits clear
        for (int i = 0; i < 3; ++i) request.data.setSpeedDialAt_with(i, spec.speedDials[static_cast<size_t>(i)]);
        request.dataCurrent = request.data;
        app.updateData([&](KUVOBluetoothDeviceData& d) { d = request.data; });
    }
    // Runs the page's timer step on the result, as the window would.
    void timerStep(vl::SavePage page, int result) {
        const int mode =
            page == vl::SavePage::DeviceSettings ? vl::kModeDeviceSettings : vl::kModeDeviceSettingsSpeedDial;
        const auto step = vl::saveTimerStep(page, result, mode, request.usbStatus, vl::kEnglish, 0);
        vl::applySaveTimerStep(app, step, request.dataCurrent);
    }

    std::shared_ptr<vl::sim::CsrHeadset> first, second;
};

TEST_F(TwoUnitSave, BothUnitsAreCheckedBeforeEitherIsWritten) {
    struct Row {
        const char* name;
        int secondMajor;
        uint16_t secondProductKey;
        bool saved;
    };
    const Row rows[] = {{"second unit on other firmware", 3, 0x5310, false},
                        {"second unit another product", 4, 0x4D20, false},
                        {"both units recognised", 4, 0x5310, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        for (vl::SavePage page : {vl::SavePage::DeviceSettings, vl::SavePage::SpeedDial}) {
            vl::sim::UsbSimBus own{&*clock};
            own.install();
            plugUnits(own, r.secondMajor, r.secondProductKey);
            vl::SaveRun run;
            int refused = 0;
            if (page == vl::SavePage::DeviceSettings) {
                request.dataCurrent.setEdr(0);
                vl::threadMethodSave(app, run, request);
                refused = vl::kSettingsSaveNotRecognized;
            } else {
                request.dataCurrent.setSpeedDialAt_with(1, std::string("555"));
                vl::threadMethodSaveSpeedDial(run, request);
                refused = vl::kBlockSaveNotRecognized;
            }
            EXPECT_EQ(run.result(), r.saved ? 0 : refused);
            timerStep(page, run.result());
            EXPECT_EQ(usbHandlesOpen(), 0);
            if (!r.saved) {
                EXPECT_TRUE(first->writes().empty()) << "the first unit was written before the second was checked";
                EXPECT_TRUE(second->writes().empty());
                // Nothing reached either unit, and the record says so.
                EXPECT_EQ(app.dataCopy().edr(), 1);
                EXPECT_EQ(app.dataCopy().speedDialAt(1), request.data.speedDialAt(1));
            } else {
                EXPECT_EQ(first->writes().size(), 1u);
                EXPECT_EQ(second->writes().size(), 1u);
                EXPECT_EQ(first->writes(), second->writes());
                if (page == vl::SavePage::DeviceSettings)
                    EXPECT_EQ(app.dataCopy().edr(), 0);
                else
                    EXPECT_EQ(app.dataCopy().speedDialAt(1), std::optional<std::string>("555"));
            }
        }
    }
    bus.install();
}

}  // namespace
