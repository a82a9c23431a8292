// The controller's archived fields: every value of the configuration archive
// reaches its state field and comes back from it unchanged.
#include <gtest/gtest.h>

#include "core/configuration_fields.h"

namespace {

TEST(ConfigurationFields, EveryArchivedValueRoundTripsThroughTheState) {
    vl::ConfigurationValues v;
    v.strManagerVersion = "v2.3";
    v.strLanguageManager = "German";
    v.languageManager = 2;
    v.applyToLanguageFirmware = false;
    v.deviceTarget = 0x6620;
    v.strLanguageFirmware = "French";
    v.restartToRecover = true;
    v.modeRestartToRecover = vl::kModeFirmwareRestore;
    v.strRestartDFUFirmwareFile = "firmware.img";
    v.indexRestartDFUFirmwareLanguage = 4;
    v.deviceVersionMajorRestartDFU = 1;
    v.deviceVersionMinorRestartDFU = 2;
    v.deviceSecondaryVersionTypeRestartDFU = 1;
    v.deviceSecondaryVersionRestartDFU = 7;

    vl::AppState state;
    vl::takeConfiguration(v, state);
    EXPECT_EQ(vl::configurationOf(state), v);
    EXPECT_EQ(state.deviceTarget.load(), 0x6620);
    EXPECT_TRUE(state.isRestartDFU());
}

}  // namespace
