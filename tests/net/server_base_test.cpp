/*
 * Checks how the download server is chosen: the local time zone's name decides whether the
 * mainland server applies, and `serverBase` then returns one of two addresses from the site
 * settings. The zone source and the settings are process-wide, so the fixture clears the one and
 * restores the other after each test. One test sets no source, so that the name comes from the
 * `TZ` variable.
 */
#include "core/net/server_base.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "config/site_settings.h"

namespace vl::net {
namespace {

class ServerBaseTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = siteSettings(); }
    void TearDown() override {
        setTimeZoneSource({});
        setSiteSettings(saved_);
    }
    SiteSettings saved_;
};

// Names must match exactly: other letter case or a trailing space is enough to fall back to the
// world base, as an empty name does.
TEST_F(ServerBaseTest, MainlandZonesChooseTheMainlandBase) {
    struct Case {
        const char* zone;
        bool mainland;
    };
    // clang-format off
    const Case cases[] = {
        {"Asia/Shanghai", true},  {"Asia/Harbin", true},    {"Asia/Chongqing", true}, {"Asia/Kashgar", true},
        {"Asia/Urumqi", true},    {"Asia/Hong_Kong", false}, {"Asia/Taipei", false},   {"asia/shanghai", false},
        {"Asia/Shanghai ", false}, {"Europe/Paris", false},   {"", false},              {"UTC", false},
    };
    // clang-format on
    SiteSettings s;
    s.firmwareServerBase = "https://world.example/vidadedozurezererara/";
    s.firmwareServerBaseChina = "https://cn.example/vidadedozurezererara/";
    setSiteSettings(s);
    for (const auto& c : cases) {
        // The source keeps a reference into `cases`, so it must not be called after this test;
        // `TearDown` removes it.
        setTimeZoneSource([&c] { return std::string(c.zone); });
        EXPECT_EQ(isChinaServer(), c.mainland) << c.zone;
        EXPECT_EQ(serverBase(), c.mainland ? s.firmwareServerBaseChina : s.firmwareServerBase) << c.zone;
    }
}

TEST_F(ServerBaseTest, BaseAlwaysEndsWithASlash) {
    SiteSettings s;
    // The closing slash is left off on purpose, since `serverBase` has to add it.
    s.firmwareServerBase = "https://world.example/vidadedozurezererara";
    setSiteSettings(s);
    setTimeZoneSource([] { return std::string("Europe/Prague"); });
    EXPECT_EQ(serverBase(), "https://world.example/vidadedozurezererara/");
}

TEST_F(ServerBaseTest, DefaultBasesEndInTheServersFolder) {
    // A newly built object is used, so values set by other tests play no part.
    const SiteSettings defaults;
    for (const auto& base : {defaults.firmwareServerBase, defaults.firmwareServerBaseChina}) {
        EXPECT_EQ(base.rfind("https://", 0), 0u) << base;
        EXPECT_TRUE(base.ends_with("/vidadedozurezererara/")) << base;
    }
    EXPECT_NE(defaults.firmwareServerBase, defaults.firmwareServerBaseChina);
}

TEST_F(ServerBaseTest, TzVariableNamesTheZone) {
    const char* old = std::getenv("TZ");
    // Copied at once, because `setenv` may invalidate the text that `getenv` returned. Later,
    // `old` serves only to tell whether the variable was set.
    const std::string saved = old ? old : "";
    // Besides a bare name, a leading colon and a full path into the zoneinfo folder are accepted;
    // both are stripped down to the zone's name.
    for (const auto& [tz, zone] : {std::pair{"Asia/Urumqi", "Asia/Urumqi"}, std::pair{":Asia/Harbin", "Asia/Harbin"},
                                   std::pair{":/usr/share/zoneinfo/Asia/Kashgar", "Asia/Kashgar"}}) {
        ::setenv("TZ", tz, 1);
        EXPECT_EQ(localTimeZoneName(), zone) << tz;
        EXPECT_TRUE(isChinaServer()) << tz;
    }
    ::setenv("TZ", "Europe/Warsaw", 1);
    // After three mainland answers this must turn false, so the variable is read anew on each
    // call.
    EXPECT_FALSE(isChinaServer());
    // A variable that was not set is removed again, as an empty value would not be the same thing.
    if (old)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
}

}  // namespace
}  // namespace vl::net
