// The camera-volume lookup over the simulated cards: the marker of each
// product, the first matching volume, and the volumes it must pass over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "products/camera_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "sim/camera_volume_sim.h"
#include "sim/virtual_clock.h"
#include "volumes/camera_volume.h"

namespace vl {
namespace {
namespace fs = std::filesystem;

// Checks which mount path getCameraDiskPath returns for a product number, using simulated cards
// instead of real media. A test adds cards or plain volumes to a simulation, mounts them, and
// compares the lookup result with the card's path plus a trailing slash. A card is found only
// while mounted, so several tests query before and after mountNow, a clock step or an unmount. The
// clock is declared before the volumes, so it is built first and destroyed last, and the
// simulation never outlives virtual time.
struct CameraVolumeLookup : ::testing::Test {
    vl::sim::ScopedVirtualClock clock;
    vl::sim::CameraVolumeSim volumes;
};

// clang-format off
TEST_F(CameraVolumeLookup, EveryCameraProductFindsItsOwnCardOnly) {
    struct Row {
        int product;
        const char* marker;
    };
    // Markers are not unique: six of these products share MISC/version.conf and three share DCIM,
    // so a marker tells card families apart rather than single products.
    const Row rows[] = {{0x3020, "tarnel.bin"},        {0x3040, "Z5ura.bin"},         {0x3060, "MISC/version.conf"},
                        {0x3232, "MISC/version.conf"}, {0x3233, "MISC/version.conf"}, {0x3240, "MISC/version.conf"},
                        {0x5510, "46Q.VER"},           {0x5570, "MISC/version.conf"}, {0x5576, "MISC/version.conf"},
                        {0x5580, "46dari.bin"},        {0x6835, "DCIM"},              {0x6A09, "DCIM"},
                        {0x6A10, "DCIM"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.product);
        EXPECT_EQ(cameraVolumeMarker(row.product), row.marker);
        // A fresh simulation per row keeps an earlier card from answering. With one shared
        // simulation, the 0x3060 card would already satisfy 0x3232 before its own card was
        // mounted.
        vl::sim::CameraVolumeSim own;  // one card of this product alone
        auto card = own.addCard(row.product);
        EXPECT_FALSE(getCameraDiskPath(row.product).has_value()) << "found before it was mounted";
        card->mountNow();
        const auto path = getCameraDiskPath(row.product);
        // Stops the test here, because the next lines dereference the optional.
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(*path, card->path() + "/");
        EXPECT_EQ(path->back(), '/');
    }
    // A product with no marker finds nothing, even beside a mounted camera card.
    vl::sim::CameraVolumeSim own;
    own.addCard(0x3060)->mountNow();
    for (int product : {0x3050, 0x5623, 0x6A01, 0})
        EXPECT_FALSE(getCameraDiskPath(product).has_value()) << std::hex << product;
}
// clang-format on

TEST_F(CameraVolumeLookup, FirstMatchingVolumeInTheListWins) {
    auto first = volumes.addCard(0x5570);
    auto second = volumes.addCard(0x5570);
    // Mounting the later card first shows that an unmounted entry ahead of it does not block the
    // search. Once the first is mounted too it wins, so list order decides and not mount time.
    second->mountNow();
    EXPECT_EQ(getCameraDiskPath(0x5570), second->path() + "/");
    first->mountNow();
    EXPECT_EQ(getCameraDiskPath(0x5570), first->path() + "/");
}

TEST_F(CameraVolumeLookup, ReadOnlyFixedOrForeignVolumesArePassedOver) {
    // The computer's own disk carrying the marker, a read-only card, a
    // removable stick that cannot be unmounted by the user.
    fs::create_directories(volumes.root() / "disk" / "MISC");
    // The folder must exist already, since ofstream creates no parents. The temporary stream
    // closes at the end of the statement, so the marker is on disk before any lookup.
    std::ofstream(volumes.root() / "disk" / "MISC" / "version.conf") << "1.0";
    fs::create_directories(volumes.root() / "stick" / "MISC");
    std::ofstream(volumes.root() / "stick" / "MISC" / "version.conf") << "1.0";
    volumes.addVolume(volumes.root() / "disk", false, true, false);
    // Differs from the disk above only in the first flag, removable. The last flag, false here, is
    // what must rule the stick out.
    volumes.addVolume(volumes.root() / "stick", true, true, false);
    auto readOnly = volumes.addCard(0x3060);
    readOnly->fault = vl::sim::CardFault::ReadOnly;
    readOnly->mountNow();
    EXPECT_FALSE(getCameraDiskPath(0x3060).has_value());
    // Added after three rejected volumes that carry the same marker, so finding it proves that the
    // search goes on past a rejected match.
    auto good = volumes.addCard(0x3060);
    good->mountNow();
    EXPECT_EQ(getCameraDiskPath(0x3060), good->path() + "/");
}

TEST_F(CameraVolumeLookup, DcimMatchesOnlyTheProductsThatUseIt) {
    volumes.addCard(0x6A09)->mountNow();
    // One 0x6A09 card answers for all three products, because DCIM is the only thing they are
    // matched by.
    for (int product : {0x6835, 0x6A09, 0x6A10})
        EXPECT_TRUE(getCameraDiskPath(product).has_value()) << std::hex << product;
    for (int product : {0x3020, 0x5510, 0x3060, 0x5580})
        EXPECT_FALSE(getCameraDiskPath(product).has_value()) << std::hex << product;
}

TEST_F(CameraVolumeLookup, ACardMountsAfterItsDelayAndItsFilesLeaveWithIt) {
    auto card = volumes.addCard(0x5510);
    card->mountDelayMs = 7000;
    card->mountAfter(card->mountDelayMs);
    // Stops one millisecond short of the 7000 ms delay; the further step of 1 reaches it exactly,
    // which pins the boundary.
    clock->advance(6999);
    EXPECT_FALSE(getCameraDiskPath(0x5510).has_value());
    clock->advance(1);
    ASSERT_EQ(getCameraDiskPath(0x5510), card->path() + "/");
    card->writeText("FWCARCAM.bin", "fw");
    EXPECT_TRUE(fs::exists(card->path() + "/FWCARCAM.bin"));
    card->unmount();
    EXPECT_FALSE(fs::exists(card->path() + "/FWCARCAM.bin")) << "an unmounted card's files are not at its mount point";
    // Vector equality depends on order: the marker comes first, then the file written after
    // mounting.
    EXPECT_EQ(card->files(), (std::vector<std::string>{"46Q.VER", "FWCARCAM.bin"})) << "but still on the card";
    EXPECT_FALSE(getCameraDiskPath(0x5510).has_value());
}

TEST_F(CameraVolumeLookup, TheRecordsOwnSearchKeepsItsNarrowerTable) {
    // The record's variant has no marker for the mesh and DCIM camera products.
    volumes.addCard(0x3232)->mountNow();
    volumes.addCard(0x6A10)->mountNow();
    // Proves that the card is mounted and visible to the wider lookup, so the empty results below
    // come from the record's table and not from a missing card.
    EXPECT_TRUE(getCameraDiskPath(0x3232).has_value());
    EXPECT_FALSE(KUVOBluetoothDeviceData::getTarnelDiskPathWithDevice(0x3232, volumeCarrying).has_value());
    EXPECT_FALSE(KUVOBluetoothDeviceData::getTarnelDiskPathWithDevice(0x6A10, volumeCarrying).has_value());
    // No 0x3060 card was added: the 0x3232 card satisfies this search through the shared
    // MISC/version.conf.
    EXPECT_TRUE(KUVOBluetoothDeviceData::getTarnelDiskPathWithDevice(0x3060, volumeCarrying).has_value())
        << "the same marker";
}

}  // namespace
}  // namespace vl
