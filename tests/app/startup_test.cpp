// Start-up and shutdown against a private data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "config/data_paths.h"
#include "core/configuration_archive.h"
#include "page_fakes.h"
#include "qt_test_env.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_rows.h"
#include "settings/information_text_registry.h"
#include "shell/app_delegate.h"
#include "shell/main_window.h"

namespace {

// One relaunch request as the delegate passed it to its launcher callback. The tests record it
// here instead of starting a process, so they can check both how many relaunches were asked for
// and what was asked.
struct Launch {
    QString program;
    QStringList arguments;
};

// Members are built before SetUp() runs, so the private data folder is already in place when a
// test writes an archive or builds a delegate. Each test starts with an empty folder and an empty
// launch list.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override { vl::test::qtApp(); }

    // The launcher only records its request and returns true, which reports success to the
    // delegate. It captures this fixture, so the delegate must not outlive it; the tests keep
    // theirs in a local variable. Anything start-up should find on disk has to be written before
    // this call, because building the delegate already does part of the start-up work.
    std::unique_ptr<VIDADedozurezEreraraAppDelegate> makeDelegate() {
        return std::make_unique<VIDADedozurezEreraraAppDelegate>(pages.factory(),
                                                                 [this](const QString& p, const QStringList& a) {
                                                                     launches.push_back({p, a});
                                                                     return true;
                                                                 });
    }

    // Declared first so that it is destroyed last, after the fake pages and the recorded launches.
    vl::test::ScopedDataFolder folder;
    vl::test::FakePages pages;
    std::vector<Launch> launches;
};

TEST_F(StartUp, FirstStartShowsDeviceSelectionInEnglish) {
    auto delegate = makeDelegate();
    auto* c = delegate->appController();
    EXPECT_EQ(c->mode(), 0) << "no page before start-up";
    delegate->applicationDidFinishLaunching();
    EXPECT_EQ(c->mode(), vl::kModeDeviceSelection);
    EXPECT_EQ(c->shownMode(), vl::kModeDeviceSelection);
    EXPECT_EQ(pages.log.front(), "3:enterOnStartUp");
    EXPECT_EQ(c->state().languageManager.load(), 0);
    EXPECT_EQ(c->state().strManagerVersion.get(), "v1.0");
    EXPECT_EQ(c->state().deviceTarget.load(), 0);
    EXPECT_TRUE(c->state().applyToLanguageFirmware.load());
    EXPECT_FALSE(c->state().restartToRecover.load());
    // A plain first start must not begin a recognition run; only a pending recovery does, see
    // StartUpRecover.
    EXPECT_EQ(pages.recognition->runs, 0u);
    EXPECT_EQ(c->getStrStatus(), "Press NEXT to proceed.");
}

TEST_F(StartUp, RemovesTheTemporaryDownloadFile) {
    const auto temp = vl::temporaryDownloadFilePath();
    std::ofstream(temp) << "partial download";
    // Without this check the test would also pass if the file had never been written.
    ASSERT_TRUE(std::filesystem::exists(temp));
    auto delegate = makeDelegate();
    // applicationDidFinishLaunching() has not been called, so the removal belongs to building the
    // delegate.
    EXPECT_FALSE(std::filesystem::exists(temp));
    // The data folders are private.
    auto perms = std::filesystem::status(vl::archiveFolder()).permissions();
    // Owner bits are ignored: 0700 leaves nothing under the 077 mask and passes, while 0750 leaves
    // 050 and fails.
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

struct RecoverCase {
    const char* name;
    const char* restartFile;  // pending restart-DFU file
    // Stored as modeRestartToRecover and expected back as the recognition page's callerMode(): 5
    // for the update cases, 6 for the restore case.
    int callerMode;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const RecoverCase& c, std::ostream* os) { *os << c.name; }

// StartUp already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class StartUpRecover : public StartUp, public ::testing::WithParamInterface<RecoverCase> {};

TEST_P(StartUpRecover, ShowsRecognitionStartsOneRunAndClearsTheFields) {
    const RecoverCase& rc = GetParam();
    vl::ConfigurationValues v;
    v.deviceTarget = 0x5623;
    v.restartToRecover = true;
    v.modeRestartToRecover = rc.callerMode;
    v.strRestartDFUFirmwareFile = rc.restartFile;
    ASSERT_TRUE(vl::writeConfigurationArchive(v));

    auto delegate = makeDelegate();
    auto* c = delegate->appController();
    delegate->applicationDidFinishLaunching();
    EXPECT_EQ(c->mode(), vl::kModeDeviceRecognition);
    EXPECT_EQ(c->shownMode(), vl::kModeDeviceRecognition);
    EXPECT_EQ(pages.recognition->callerMode(), rc.callerMode);
    EXPECT_EQ(pages.recognition->runs, 1u) << "exactly one recognition run";
    // Start-up has consumed the request. If the fields stayed set, the shutdown below would ask
    // for another relaunch.
    EXPECT_FALSE(c->state().restartToRecover.load());
    EXPECT_EQ(c->state().modeRestartToRecover.load(), 0);

    // Quitting writes them cleared and does not relaunch.
    delegate->applicationWillTerminate();
    EXPECT_TRUE(launches.empty());
    auto read = vl::readConfigurationArchive();
    EXPECT_FALSE(read.values.restartToRecover);
    EXPECT_EQ(read.values.modeRestartToRecover, 0);
    // Only the recovery fields are cleared; the chosen device survives the restart.
    EXPECT_EQ(read.values.deviceTarget, 0x5623);
}

INSTANTIATE_TEST_SUITE_P(Pending, StartUpRecover,
                         ::testing::Values(RecoverCase{"update_without_file", "", 5},
                                           RecoverCase{"update_with_file", "/tmp/fw.kuvo", 5},
                                           RecoverCase{"restore_without_file", "", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, ShutdownRelaunchesOnlyWhenARestartIsPending) {
    // Both passes share one data folder, and the second reads the archive the first wrote. With
    // false first, neither start finds a pending recovery.
    for (bool pending : {false, true}) {
        launches.clear();
        auto delegate = makeDelegate();
        auto* c = delegate->appController();
        delegate->applicationDidFinishLaunching();
        // Set after start-up, because start-up clears these fields itself.
        c->state().restartToRecover = pending;
        c->state().modeRestartToRecover = pending ? 5 : 0;
        delegate->applicationWillTerminate();
        delegate->applicationWillTerminate();  // termination work runs once
        // Fatal on a mismatch, since launches[0] is read next.
        ASSERT_EQ(launches.size(), pending ? 1u : 0u);
        if (pending) {
            EXPECT_EQ(launches[0].program, QCoreApplication::applicationFilePath());
            EXPECT_TRUE(launches[0].arguments.isEmpty());
            // The new instance will find the recovery in the archive.
            auto read = vl::readConfigurationArchive();
            EXPECT_TRUE(read.values.restartToRecover);
            EXPECT_EQ(read.values.modeRestartToRecover, 5);
        }
    }
}

TEST_F(StartUp, StoredLanguageAndTargetComeBack) {
    vl::ConfigurationValues v;
    v.strLanguageManager = "GERMAN";
    v.languageManager = 2;
    v.deviceTarget = 0x4D10;
    // The opposite of the first-start default, as are the language and target above, so a value
    // that failed to load would show up as its default.
    v.applyToLanguageFirmware = false;
    ASSERT_TRUE(vl::writeConfigurationArchive(v));
    auto delegate = makeDelegate();
    delegate->applicationDidFinishLaunching();
    auto* c = delegate->appController();
    EXPECT_EQ(c->state().languageManager.load(), 2);
    EXPECT_EQ(c->state().deviceTarget.load(), 0x4D10);
    EXPECT_FALSE(c->state().applyToLanguageFirmware.load());
    EXPECT_EQ(c->mode(), vl::kModeDeviceSelection);
}

// The content begins like a binary property list but does not continue as one, so a look at the
// leading bytes alone would not expose it. The result must match a first start.
TEST_F(StartUp, DamagedArchiveGivesDefaults) {
    std::ofstream(vl::configurationFilePath(), std::ios::binary) << "bplist00 this is not an archive";
    auto delegate = makeDelegate();
    delegate->applicationDidFinishLaunching();
    EXPECT_EQ(delegate->appController()->mode(), vl::kModeDeviceSelection);
    EXPECT_EQ(delegate->appController()->state().strManagerVersion.get(), "v1.0");
}

// The program's start-up installs the settings pages' information texts as
// the all-settings sheet's source: a row's box shows its setting's text, not
// its label.
TEST_F(StartUp, InstallsTheInformationTextsOfTheAllSettingsSheet) {
    // The source is shared by the whole test binary, and a delegate built by an earlier test may
    // have installed it. Resetting it makes the fallback to the label visible below.
    vl::setInformationTextSource(nullptr);
    KUVOBluetoothDeviceData data;
    data.setDeviceRecognized(0x5623);
    data.setDeviceVersionMajor_Minor(2, 0);
    const vl::RowChoiceInputs in{.deviceTarget = 0x5623, .data = &data};
    const auto row = vl::allSettingsRowAt(in, 1);
    ASSERT_TRUE(row.has_value());
    // Pins row 1 to the setting whose texts are compared below; if the row order changes, the test
    // stops here and not at a confusing text mismatch.
    ASSERT_EQ(row->kind->info.op, "stringInformationVOXPhone");
    EXPECT_EQ(vl::informationFor(row, vl::kGerman, &data).text, "[VOX Telefon]") << "no source yet: the label";

    auto delegate = makeDelegate();
    for (int l = 0; l < 13; ++l)
        EXPECT_EQ(vl::informationFor(row, l, &data).text, vl::pageInformationText("stringInformationVOXPhone", l, data))
            << l;
    // rfind() with position 0 can only match at the start, so a result of 0 means "begins with":
    // the label in brackets, a line break, then the explanation.
    EXPECT_EQ(vl::informationFor(row, vl::kEnglish, &data).text.rfind("[VOX Phone]\nIf enabled", 0), 0u);
}

}  // namespace
