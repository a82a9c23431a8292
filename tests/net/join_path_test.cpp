/*
 * Pins down how a relative path is joined to an https folder address: what gets escaped, which
 * paths and bases give no value, and how long a path may be. No server or site setting is
 * involved.
 */
#include <gtest/gtest.h>

#include "core/net/https_client.h"

namespace vl::net {
namespace {

constexpr const char* kBase = "https://firmware.example/vidadedozurezererara/";

TEST(JoinBaseAndPath, KeepsPlainRelativePathsUnderTheBase) {
    struct Case {
        const char* relative;
        const char* expected;
    };
    // Characters that would end the path, `?` and `#`, are escaped, as are spaces and non-ASCII
    // bytes. An escape already present stays as it is, while a percent sign that starts none
    // becomes `%25`.
    const Case cases[] = {
        {"mac/VDM_1.7.dmg", "https://firmware.example/vidadedozurezererara/mac/VDM_1.7.dmg"},
        {"Firmware", "https://firmware.example/vidadedozurezererara/Firmware"},
        {"a b.img", "https://firmware.example/vidadedozurezererara/a%20b.img"},
        {"My%20File.img", "https://firmware.example/vidadedozurezererara/My%20File.img"},
        {"x?y#z", "https://firmware.example/vidadedozurezererara/x%3Fy%23z"},
        {"100%", "https://firmware.example/vidadedozurezererara/100%25"},
        {"host:443/x", "https://firmware.example/vidadedozurezererara/host:443/x"},
        {"v1..2.img", "https://firmware.example/vidadedozurezererara/v1..2.img"},
        {"\xC3\xA9.img", "https://firmware.example/vidadedozurezererara/%C3%A9.img"},
    };
    for (const auto& c : cases) {
        auto joined = joinBaseAndPath(kBase, c.relative);
        ASSERT_TRUE(joined.has_value()) << c.relative;
        EXPECT_EQ(*joined, c.expected);
    }
}

TEST(JoinBaseAndPath, RefusesWhatCouldLeaveTheBase) {
    // Dot segments, empty segments, backslashes and control characters are refused, also when
    // written as escapes. Dots count only as a whole segment, which is why `v1..2.img` passes
    // above.
    for (const char* relative :
         {"", "/etc/passwd", "//evil.example/x", "https://evil.example/x", "a//b", "../x", "a/../../x", "./x", "a/.",
          "..", "a\\b", "%2e%2e/x", "a%2Fb", "%5c", "a\nb", "a\rb", "a\tb", "tab%09"}) {
        EXPECT_FALSE(joinBaseAndPath(kBase, relative).has_value()) << relative;
    }
    // Even "https://evil..." as a relative path: refused only for its empty segment; a
    // scheme-like first segment is harmless under the base.
    EXPECT_EQ(*joinBaseAndPath(kBase, "https:x"), std::string(kBase) + "https:x");
}

TEST(JoinBaseAndPath, RefusesBasesThatAreNotHttpsFolders) {
    // In turn: plain HTTP, no closing slash, no host, another scheme, and a single slash after the
    // scheme.
    for (const char* base :
         {"http://firmware.example/v/", "https://firmware.example/v", "https://", "ftp://x/", "https:/x/"}) {
        EXPECT_FALSE(joinBaseAndPath(base, "Software").has_value()) << base;
    }
    // The scheme is recognised in either letter case.
    EXPECT_TRUE(joinBaseAndPath("HTTPS://firmware.example/", "Software").has_value());
}

TEST(JoinBaseAndPath, BoundsTheLength) {
    // The limit applies to the relative path alone: 1024 characters pass even though the base
    // makes the whole address longer.
    EXPECT_TRUE(joinBaseAndPath(kBase, std::string(1024, 'a')).has_value());
    EXPECT_FALSE(joinBaseAndPath(kBase, std::string(1025, 'a')).has_value());
}

}  // namespace
}  // namespace vl::net
