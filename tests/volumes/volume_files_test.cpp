// The file operations on a volume: a file is complete under its name or not
// there at all, a rename never replaces, reads come in bounded pieces.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "volumes/volume_files.h"

namespace vl {
namespace {
namespace fs = std::filesystem;

// Runs the create, move, read, size and remove operations against real files in a scratch folder,
// then compares what is on disk with what was handed in. Test data comes from a seeded pattern
// that wraps at 256, so seed 3 gives 3, 10, 17 and so on, and different seeds give contents that
// cannot be confused. Failures in mid-write are produced by a subclass that overrides the single
// write step, leaving the rest of the create path as it is. The last test installs that subclass
// behind the global accessor and takes it out again.
std::vector<uint8_t> bytes(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 7 + seed);
    return out;
}

// Reads past the class under test, so a fault there cannot hide itself. A file that cannot be
// opened gives an empty vector.
std::vector<uint8_t> contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A card that takes only `room` bytes, then answers ENOSPC.
class FullCard : public PosixVolumeFiles {
public:
    explicit FullCard(std::size_t room) : room_(room) {}
    int writes = 0;

protected:
    // Stands in for one write call: it may take fewer bytes than asked, and the caller has to come
    // back with the rest. With room 1000 and 4096 bytes, the first call takes 1000 and the second
    // fails with ENOSPC.
    ssize_t writeSome(int fd, const uint8_t* data, std::size_t size) override {
        ++writes;
        if (room_ == 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t n = std::min(size, room_);
        room_ -= n;
        // Passes the accepted part on to the real descriptor, so a part file really exists when
        // the next write fails.
        return PosixVolumeFiles::writeSome(fd, data, n);
    }

private:
    std::size_t room_;
};

class VolumeFilesTest : public ::testing::Test {
protected:
    VolumeFilesTest() {
        // Counts the fixtures built in this process, while the process id separates test processes
        // running at the same time. Together they give each test its own folder.
        static int serial = 0;
        dir = fs::temp_directory_path() /
              ("vl_volume_files_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~VolumeFilesTest() override {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string at(const char* name) const { return (dir / name).string(); }

    fs::path dir;
    PosixVolumeFiles files;
};

TEST_F(VolumeFilesTest, CreateWritesTheWholeFileAndReplacesAnOldOne) {
    const auto data = bytes(5000, 3);
    ASSERT_TRUE(files.createFile(at("f.bin"), data.data(), data.size()));
    EXPECT_EQ(contents(dir / "f.bin"), data);
    const auto shorter = bytes(10, 9);
    ASSERT_TRUE(files.createFile(at("f.bin"), shorter.data(), shorter.size()));
    EXPECT_EQ(contents(dir / "f.bin"), shorter) << "nothing of the longer file is left";
    // A null pointer is accepted together with size zero, and the result is an existing empty
    // file, not a missing one.
    ASSERT_TRUE(files.createFile(at("empty.bin"), nullptr, 0));
    EXPECT_EQ(files.fileSize(at("empty.bin")), 0u);
}

TEST_F(VolumeFilesTest, CreateOnAFullCardLeavesNoFile) {
    FullCard card(1000);
    const auto data = bytes(4096, 1);
    EXPECT_FALSE(card.createFile(at("f.bin"), data.data(), data.size()));
    EXPECT_GE(card.writes, 2) << "the first write took 1000 bytes, the next one failed";
    EXPECT_FALSE(fs::exists(dir / "f.bin")) << "a part file was left under the name";
}

TEST_F(VolumeFilesTest, CreateInAMissingFolderFails) {
    const auto data = bytes(10, 1);
    EXPECT_FALSE(files.createFile(at("gone/f.bin"), data.data(), data.size()));
}

TEST_F(VolumeFilesTest, MoveRenamesButNeverReplaces) {
    // The two differ in both length and seed, so the checks below can tell which file ended up
    // under which name.
    const auto a = bytes(300, 1), b = bytes(200, 2);
    ASSERT_TRUE(files.createFile(at("tmp"), a.data(), a.size()));
    ASSERT_TRUE(files.moveFile(at("tmp"), at("final")));
    EXPECT_FALSE(files.exists(at("tmp")));
    EXPECT_EQ(contents(dir / "final"), a);

    ASSERT_TRUE(files.createFile(at("tmp"), b.data(), b.size()));
    // The refused move must leave both sides as they were: the target keeps its 300 bytes and the
    // source its 200.
    EXPECT_FALSE(files.moveFile(at("tmp"), at("final")));
    EXPECT_EQ(contents(dir / "final"), a) << "the file under the final name was replaced";
    EXPECT_EQ(contents(dir / "tmp"), b);
    EXPECT_FALSE(files.moveFile(at("absent"), at("other")));
}

TEST_F(VolumeFilesTest, ReadComesInPiecesUpToTheBound) {
    const auto data = bytes(2500, 5);
    ASSERT_TRUE(files.createFile(at("f.bin"), data.data(), data.size()));
    std::vector<std::size_t> pieces;
    std::vector<uint8_t> back;
    ASSERT_TRUE(files.readFile(at("f.bin"), 1024, 1u << 20, [&](const uint8_t* p, std::size_t n) {
        pieces.push_back(n);
        back.insert(back.end(), p, p + n);
    }));
    // 2500 bytes in pieces of 1024 leave 2500 - 2048 = 452 for the last one, which is handed over
    // short and not padded.
    EXPECT_EQ(pieces, (std::vector<std::size_t>{1024, 1024, 452}));
    EXPECT_EQ(back, data);
    // The bound is one byte below the file's 2500, so the read must report failure and not pass
    // off a cut file as complete.
    EXPECT_FALSE(files.readFile(at("f.bin"), 1024, 2499, [](const uint8_t*, std::size_t) {}))
        << "a file longer than the reader takes";
    EXPECT_FALSE(files.readFile(at("absent"), 1024, 1u << 20, [](const uint8_t*, std::size_t) {}));
}

TEST_F(VolumeFilesTest, SizesExistenceAndRemoval) {
    const auto data = bytes(77, 5);
    ASSERT_TRUE(files.createFile(at("f.bin"), data.data(), data.size()));
    fs::create_directories(dir / "DCIM");
    EXPECT_EQ(files.fileSize(at("f.bin")), 77u);
    EXPECT_FALSE(files.fileSize(at("DCIM")).has_value()) << "a folder has no file size";
    EXPECT_FALSE(files.fileSize(at("absent")).has_value());
    EXPECT_TRUE(files.exists(at("DCIM")));
    EXPECT_TRUE(files.removeFile(at("f.bin")));
    EXPECT_FALSE(files.exists(at("f.bin")));
    // Removing an absent file counts as success, so a caller can clean up without checking first.
    EXPECT_TRUE(files.removeFile(at("f.bin"))) << "already gone";
}

TEST_F(VolumeFilesTest, TheSeamTakesTheInstalledOperations) {
    FullCard card(0);
    // The setter returns the operations installed before, and null means that none were. With no
    // room at all, the card fails on its very first write.
    EXPECT_EQ(setVolumeFiles(&card), nullptr);
    const auto data = bytes(10, 1);
    EXPECT_FALSE(volumeFiles().createFile(at("f.bin"), data.data(), data.size()));
    // Must run before card leaves scope, or the seam would keep a dangling pointer for later
    // tests. The checks above are EXPECTs, which do not return early, so a failed one cannot skip
    // this step.
    EXPECT_EQ(setVolumeFiles(nullptr), &card);
    EXPECT_TRUE(volumeFiles().createFile(at("f.bin"), data.data(), data.size()));
}

}  // namespace
}  // namespace vl
