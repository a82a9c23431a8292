// The shell's plain parts: system version, message box sizes and answers,
// status store, product rules, and the recording fake workers use.
#include <gtest/gtest.h>

#include <unistd.h>

#include <thread>

#include "app_fakes/recording_app_services.h"
#include "core/message_box_ledger.h"
#include "core/product_rules.h"
#include "core/status_store.h"
#include "core/system_version.h"
#include "products/update_products.h"
#include "settings/settings_controls_model.h"
#include "sim/virtual_clock.h"

namespace {

TEST(SystemVersion, TheGateVersionOpensTheToolkitGates) {
    // The settings pages' "10.7 or later" gate passes for the constant the
    // manager stands as, and would not for an older one.
    constexpr vl::SystemVersion v = vl::kToolkitGateSystemVersion;
    EXPECT_TRUE(vl::systemIs107OrLater(v.primary, v.secondary));
    // Shows that the gate can fail at all; without it, a check that always said yes would pass.
    EXPECT_FALSE(vl::systemIs107OrLater(10, 6));
}

// Codes outside the table, such as 10 and -1, fall back to 530 by 355, the same as code 5, while
// code 9 has a zero size of its own. The flag adds 20 to the height and leaves the width alone, so
// code 0 goes from 115 to 135 and code 9 from 0 to 20.
TEST(MessageBoxSize, TableAndFirstOfRun) {
    struct Case {
        int code, w, h;
    } cases[] = {{0, 420, 115}, {1, 420, 135}, {2, 520, 175}, {3, 520, 205}, {4, 520, 235},  {5, 530, 355},
                 {6, 520, 265}, {7, 840, 240}, {8, 720, 180}, {9, 0, 0},     {10, 530, 355}, {-1, 530, 355}};
    for (const auto& c : cases) {
        EXPECT_EQ(vl::messageBoxSizeFor(c.code, false), (vl::MessageBoxSize{c.w, c.h})) << c.code;
        EXPECT_EQ(vl::messageBoxSizeFor(c.code, true), (vl::MessageBoxSize{c.w, c.h + 20})) << c.code;
    }
}

// Every opened box gets a ticket, and only one box is open at a time. A ticket's answer stays
// readable after its box has gone, so a slow worker can still learn how it ended.
TEST(MessageBoxLedger, TicketsEndOnceAndReplacementCountsAsClosed) {
    vl::MessageBoxLedger l;
    // No box has been opened yet, so ticket 1 is not known, which differs from known and still
    // pending.
    EXPECT_EQ(l.answer(1), vl::MessageBoxAnswer::Unknown);
    auto a = l.open(14);
    EXPECT_EQ(l.status(), 14);
    EXPECT_EQ(l.answer(a), vl::MessageBoxAnswer::Pending);
    auto b = l.open(3);  // replaces a
    EXPECT_EQ(l.answer(a), vl::MessageBoxAnswer::Closed);
    EXPECT_FALSE(l.closeIf(a, vl::MessageBoxAnswer::OK)) << "a stale ticket must not close the new box";
    EXPECT_TRUE(l.closeIf(b, vl::MessageBoxAnswer::Cancel));
    // The answer given at closing is kept under the ticket, although status() is already back to
    // 0.
    EXPECT_EQ(l.answer(b), vl::MessageBoxAnswer::Cancel);
    EXPECT_EQ(l.status(), 0);
    // With nothing open, close() returns purpose 0 and ticket 0, so a caller can tell that no box
    // was there.
    EXPECT_EQ(l.close(vl::MessageBoxAnswer::Closed), (std::pair<int, uint64_t>{0, 0}));
}

// The worker opens the box and waits for its answer while the main thread plays the user. The
// virtual clock lets the polling pass without real delays.
TEST(MessageBoxWait, WorkerPollsThroughTheClockUntilTheUserAnswers) {
    vl::sim::ScopedVirtualClock clock;
    vl::test::RecordingAppServices app;
    // Hands the ticket from the worker to the main thread. Zero means not opened yet, so the loop
    // below waits until the box exists and can be answered.
    std::atomic<uint64_t> ticket{0};
    std::atomic<int> answer{-1};
    std::thread worker([&] {
        ticket = app.openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            "Backup failed", true, "Cancel", "OK", 3, vl::kPurposeSkipSettingsBackup);
        answer = static_cast<int>(vl::waitForMessageBoxAnswer(app, ticket));
    });
    while (ticket.load() == 0) std::this_thread::yield();
    const uint64_t before = clock->nowMs();
    EXPECT_TRUE(app.answerOpenBox(vl::MessageBoxAnswer::OK));
    worker.join();
    EXPECT_EQ(answer.load(), static_cast<int>(vl::MessageBoxAnswer::OK));
    // Only a lower bound: if the answer is there at the worker's first look, the wait ends without
    // any time passing.
    EXPECT_GE(clock->nowMs(), before);
    ASSERT_EQ(app.boxCalls().size(), 1u);
    EXPECT_EQ(app.boxCalls()[0].purpose, vl::kPurposeSkipSettingsBackup);
    EXPECT_EQ(app.messageBoxStatus(), 0);
}

TEST(MessageBoxWait, TimeOutAndStopFlagEndTheWait) {
    vl::sim::ScopedVirtualClock clock;
    vl::test::RecordingAppServices app;
    auto t = app.openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat("x", false, "", "", 0, 1);
    const uint64_t start = clock->nowMs();
    // Polls every 1000 ms for at most 5000 ms. Virtual time moves by exactly that limit, and the
    // box stays open, as running out of time is not an answer.
    EXPECT_EQ(vl::waitForMessageBoxAnswer(app, t, 1000, 5000), vl::MessageBoxAnswer::Pending);
    EXPECT_EQ(clock->nowMs() - start, 5000u);
    std::atomic<bool> stop{true};
    // The stop flag is already set, so the wait returns Pending at once instead of holding up a
    // worker that should end.
    EXPECT_EQ(vl::waitForMessageBoxAnswer(app, t, 1000, 0, &stop), vl::MessageBoxAnswer::Pending);
    // Returns the purpose of the box it closed, the 1 given when it was opened, which also proves
    // that neither wait above had closed it.
    EXPECT_EQ(app.closeMessageBox(), 1);
    EXPECT_EQ(vl::waitForMessageBoxAnswer(app, t), vl::MessageBoxAnswer::Closed);
}

TEST(StatusStore, KeepsCopiesPerLanguageAndIgnoresBadIndexes) {
    vl::StatusStore s;
    std::string text = "Ready";
    s.set(text, 2);
    // Changing the caller's string afterwards must not reach the store, since a worker's text may
    // be gone by the time the line is shown.
    text = "changed";
    EXPECT_EQ(s.get(2), "Ready");
    // Languages run from 0 to 12, so 13 and -1 lie just outside. Writes there are dropped and
    // reads give an empty text.
    s.set("x", 13);
    s.set("x", -1);
    EXPECT_EQ(s.get(13), "");
    EXPECT_EQ(s.get(-1), "");
    vl::test::RecordingAppServices app;
    vl::StatusLines lines;
    // Each language's line carries its own index, so the text shown reveals which entry was
    // picked.
    for (int i = 0; i < 13; ++i) lines[static_cast<size_t>(i)] = "line " + std::to_string(i);
    app.state().languageManager = 2;
    app.setStatusLines_withWarning(lines, true);
    EXPECT_EQ(app.lastStatus().text, "line 2");
    EXPECT_TRUE(app.lastStatus().warning);
}

// One thread writes the shared fields while another reads them. The values seen on the way are not
// compared; the point is that the accesses overlap, which a race detector can then judge.
TEST(SharedState, WorkersWriteWhileTheMainThreadReads) {
    vl::test::RecordingAppServices app;
    std::thread worker([&] {
        for (int i = 0; i < 2000; ++i) {
            app.state().usbStatus = 0x5623 + (i & 1);
            app.state().strRestartDFUFirmwareFile.set(i & 1 ? "/tmp/a" : "");
            app.updateData([&](KUVOBluetoothDeviceData& r) { r.setDeviceVersionMajor(i); });
            app.state().tabModel.set(vl::TabModel{2, {1, 2, 0}, i & 1});
        }
        // Stored last and with release order. Once the reader's acquire load sees it, the worker's
        // earlier writes are visible too, and the reading loop ends.
        app.state().recognized.store(true, std::memory_order_release);
    });
    int seen = 0;
    while (!app.state().recognized.load(std::memory_order_acquire)) {
        seen += app.state().usbStatus.load() != 0;
        (void)app.state().isRestartDFU();
        (void)app.dataCopy().deviceVersionMajor();
        (void)app.state().tabModel.get();
    }
    worker.join();
    // The loop counter ends at 1999, so the last update must be the one that stays.
    EXPECT_EQ(app.dataCopy().deviceVersionMajor(), 1999);
    EXPECT_GE(seen, 0);
}

// The order of the arguments matters: 0x4D05 accepts 0x4D35 but not the other way round, so
// callers must not swap them.
TEST(ProductRules, Equivalence) {
    EXPECT_TRUE(vl::isDeviceTargetSameAs(0x5010, 0x5061));
    EXPECT_FALSE(vl::isDeviceTargetSameAs(0x5010, 0x5070));
    EXPECT_TRUE(vl::isDeviceTargetSameAs(0x4D05, 0x4D35));
    EXPECT_FALSE(vl::isDeviceTargetSameAs(0x4D35, 0x4D05)) << "one direction only";
    EXPECT_TRUE(vl::isDeviceTargetSameAs(0x5623, 0x5623));
}

TEST(ProductRules, PanelNameTrimming) {
    EXPECT_EQ(vl::devicePanelName(0x5623, "VK46Y 1.2"), "VK46Y");
    // The cut is made at the blank before the version, so a blank inside the name itself survives.
    EXPECT_EQ(vl::devicePanelName(0x5623, "VK 46Y v1.2"), "VK 46Y");
    EXPECT_EQ(vl::devicePanelName(0x5623, "VK46Y"), "VK46Y");
    EXPECT_EQ(vl::devicePanelName(0x5623, "VK46.Y"), "VK46.Y") << "a dotted name without a blank stays whole";
    // This product has a fixed panel name, and what the device reports is ignored.
    EXPECT_EQ(vl::devicePanelName(0x4112, "anything"), "Kettrel! Audio CORVEL2.0");
}

TEST(ProductRules, VersionTexts) {
    // The third argument selects how the fourth is shown: 1 appends it after rc, 2 makes it a
    // third number, and other values such as 7 drop it. A fourth argument of 0 is left out in each
    // form.
    EXPECT_EQ(vl::formatVersion(2, 0, 1, 3), "v2.0rc3");
    EXPECT_EQ(vl::formatVersion(2, 0, 1, 0), "v2.0rc");
    EXPECT_EQ(vl::formatVersion(1, 2, 2, 5), "v1.2.5");
    EXPECT_EQ(vl::formatVersion(1, 2, 2, 0), "v1.2");
    EXPECT_EQ(vl::formatVersion(1, 2, 7, 9), "v1.2");
    KUVOBluetoothDeviceData r;
    r.setDeviceVersionMajor01(1);
    r.setDeviceVersionMinor01(4);
    r.setDeviceVersionMajor02(1);
    r.setDeviceVersionMinor02(3);
    // A main version unlike both chips' versions shows which source was used: the two-chip product
    // must not print 9, the one-chip product must.
    r.setDeviceVersionMajor(9);
    EXPECT_EQ(vl::devicePanelVersion(0x4210, r), "v1.4 / v1.3") << "two chips that differ";
    r.setDeviceVersionMinor02(4);
    EXPECT_EQ(vl::devicePanelVersion(0x4210, r), "v1.4");
    EXPECT_EQ(vl::devicePanelVersion(0x5623, r), "v9.0") << "one-chip products show the main version";
    KUVOBluetoothDeviceData cam;
    cam.setDeviceVersionMajor(1);
    cam.setDeviceVersionMinor(2);
    cam.setDeviceSecondaryVersionType(3);
    cam.setDeviceSecondaryVersion(4);
    // This product puts the secondary pair first: type 3 and secondary 4, then major 1 and minor
    // 2.
    EXPECT_EQ(vl::devicePanelVersion(0x3020, cam), "v3.4.1.2");
}

// Each set at its edges: a member, a neighbour that is not one, and the
// firmware on either side of a firmware-bound member's version.
TEST(ProductRules, SettingsPagesByProductAndFirmware) {
    // One product at one firmware with the three expected answers. A firstPage of 0 means that the
    // product has no settings pages, so it goes with settingsLess being true.
    struct Case {
        int product, major, minor, secondary;
        bool settingsLess;
        int firstPage;
        bool offOnFirmwarePages;
    };
    // The firmware limits work in both directions: 0x6829 has the button off from 1.5 on, while
    // 0x6A85 has it off up to 0.8.4 and on again from 0.8.5.
    const Case cases[] = {
        {0x3010, 9, 9, 0, true, 0, false},  {0x5345, 1, 0, 0, true, 0, false},  {0x5346, 1, 0, 0, false, 7, false},
        {0x3500, 2, 1, 9, true, 0, false},  {0x3500, 2, 2, 0, false, 7, false}, {0x3560, 1, 0, 0, true, 0, false},
        {0x3570, 1, 1, 0, false, 7, false}, {0x4111, 0, 1, 0, false, 9, false}, {0x6700, 5, 0, 0, false, 9, false},
        {0x6460, 2, 0, 9, false, 9, false}, {0x6461, 2, 1, 0, false, 7, false}, {0x6620, 1, 0, 0, false, 9, false},
        {0x6491, 1, 1, 0, false, 7, false}, {0x3451, 1, 0, 0, false, 7, true},  {0x6A03, 1, 0, 0, false, 7, false},
        {0x6A86, 1, 0, 0, false, 7, true},  {0x6852, 1, 0, 0, false, 7, false}, {0x6829, 1, 4, 9, false, 7, false},
        {0x6829, 1, 5, 0, false, 7, true},  {0x6A85, 0, 8, 4, false, 7, true},  {0x6A85, 0, 8, 5, false, 7, false},
        {0x6A85, 0, 9, 0, false, 7, false},
    };
    for (const Case& c : cases) {
        KUVOBluetoothDeviceData r;
        r.setDeviceVersionMajor(c.major);
        r.setDeviceVersionMinor(c.minor);
        r.setDeviceSecondaryVersion(c.secondary);
        // Type 2 prints all three numbers, for example v0.8.4, so a failure message names the
        // exact row.
        const std::string at = vl::formatVersion(c.major, c.minor, 2, c.secondary);
        EXPECT_EQ(vl::isSettingsLessProduct(c.product, c.major, c.minor), c.settingsLess)
            << std::hex << c.product << at;
        EXPECT_EQ(vl::firstSettingsPage(c.product, c.major, c.minor), c.firstPage) << std::hex << c.product << at;
        // Takes the whole record because the secondary number can decide, as between 0.8.4 and
        // 0.8.5; the two checks above need only major and minor.
        EXPECT_EQ(vl::settingsButtonOffOnFirmwarePages(c.product, r), c.offOnFirmwarePages)
            << std::hex << c.product << at;
    }
}

// The update pages' new-device caption set is not the shell's firmware-page
// set: it holds the settings-less products as well, and 0x6852, 0x6853 and
// 0x6A03 besides.
TEST(ProductRules, NewDeviceCaptionSetAgainstTheShellsSets) {
    // Going through all 65536 codes also catches a product that is in the set but should not be,
    // which a list of samples could miss.
    for (int code = 0; code <= 0xFFFF; ++code) {
        const bool expected = vl::isSettingsLessAtEveryFirmwareProduct(code) ||
                              vl::isSettingsButtonOffOnFirmwarePagesProduct(code) || code == 0x6852 || code == 0x6853 ||
                              code == 0x6A03;
        // ASSERT stops at the first differing code instead of reporting possibly thousands of
        // them.
        ASSERT_EQ(vl::inCodes(code, vl::kNewDeviceCaptionProducts), expected) << std::hex << code;
    }
}

}  // namespace
