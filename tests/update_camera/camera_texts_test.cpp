// The camera's version file as the camera steps read it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "update/engine/camera_file_copy.h"

namespace vl {
namespace {

// Text without a leading number makes its own field zero and leaves the other alone: "v2.5" gives
// 0 and 5. A number too large for 32 bits stops at 2147483647. The row with an embedded zero byte
// needs its explicit length of 4, and shows that this byte ends the number 1 but not the text, as
// the 2 is still found.
TEST(CameraVersionText, FirstTwoFieldsAsLeadingIntegers) {
    struct Row {
        std::string text;
        CameraVersion version;
    };
    // clang-format off
    const Row rows[] = {
        {"2.5", {2, 5}},          {"2.5.13\n", {2, 5}},      {" 3 . 07", {3, 7}},   {"4", {4, 0}},
        {"", {0, 0}},             {"v2.5", {0, 5}},          {"2.x", {2, 0}},       {"12abc.9z", {12, 9}},
        {"-1.+2", {-1, 2}},       {".7", {0, 7}},            {"99999999999.1", {2147483647, 1}},
        {std::string("1\0.2", 4), {1, 2}},
    };
    // clang-format on
    for (const Row& r : rows) EXPECT_EQ(parseCameraVersionText(r.text), r.version) << '"' << r.text << '"';
}

TEST(CameraVersionText, MissingOrOversizedFileReadsAsZero) {
    const auto dir = std::filesystem::temp_directory_path() / ("vl_camera_version_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_EQ(readCameraVersionFile((dir / "absent").string()), (CameraVersion{0, 0}));
    std::ofstream(dir / "ok") << "1.9.2";
    EXPECT_EQ(readCameraVersionFile((dir / "ok").string()), (CameraVersion{1, 9}));
    // Three bytes over the limit. The file is rejected as a whole; reading just its beginning
    // would have given 1.9.
    std::ofstream(dir / "huge") << "1.9" << std::string(kCameraVersionFileMax, ' ');
    EXPECT_EQ(readCameraVersionFile((dir / "huge").string()), (CameraVersion{0, 0}));
    std::filesystem::remove_all(dir);
}

TEST(CameraVersionText, ComparedUpToTheMinorWithTheBlocksFirstTwoWords) {
    fw_image_block block{};
    block.version[0] = 2;
    block.version[1] = 5;
    // The third word is set to show that it has no influence: 2.5 still compares equal.
    block.version[2] = 77;
    EXPECT_EQ(compareCameraVersion({2, 5}, block), 0);
    EXPECT_LT(compareCameraVersion({2, 4}, block), 0);
    EXPECT_GT(compareCameraVersion({3, 0}, block), 0);
}

}  // namespace
}  // namespace vl
