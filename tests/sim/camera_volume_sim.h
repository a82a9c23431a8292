#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "volumes/mounted_volumes.h"
#include "volumes/volume_files.h"

// Camera volumes behind the volume layer's seam: each camera's card is a
// scratch folder that is "mounted" (listed, at its mount point) while the
// camera is on and its mount delay has passed on vl::clock(), and unmounted
// when the camera goes off. Unmounting moves the card's files away from the
// mount point, so a path taken before the unmount fails as on a real system.
//
//   vl::sim::CameraVolumeSim volumes;            // installs itself
//   auto card = volumes.addCard(0x5510);          // carries the 46Q.VER marker
//   card->mountAfter(3000);                       // the camera switched on
//   ... getCameraDiskPath(0x5510) once 3 s of virtual time have passed ...
//
// File operations go through the real POSIX calls on the scratch folders,
// with the card's faults applied to what is written.
namespace vl::sim {

enum class CardFault {
    None,
    NeverMounts,     // the camera goes on, its volume never appears
    ReadOnly,        // mounted read-only: listed as not writable
    Full,            // writes fail with ENOSPC once `capacityBytes` are on the card
    CorruptCopy,     // one byte of every file written is flipped on the card
    UnmountMidCopy,  // the volume goes away half-way through the first file written
};

class CameraVolumeSim;

// One camera's card.
class CameraCard {
public:
    CameraCard(std::filesystem::path mountPoint, int product);

    int product() const { return product_; }
    // The mount point, without a trailing "/".
    std::string path() const { return mountPoint_.string(); }

    // ---- mounting
    uint64_t mountDelayMs = 3000;  // from the camera's switch-on to the mount
    CardFault fault = CardFault::None;
    uint64_t capacityBytes = 0;         // for CardFault::Full
    void mountAfter(uint64_t delayMs);  // the camera switched on
    void mountNow();
    void unmount();
    // Applies a mount that fell due; true while mounted.
    bool mounted();
    int mounts() const;

    // ---- the card's files, mounted or not (names relative to its top)
    void writeFile(const std::string& name, const std::vector<uint8_t>& bytes);
    void writeText(const std::string& name, const std::string& text);
    std::optional<std::vector<uint8_t>> readFile(const std::string& name) const;
    void removeFile(const std::string& name);
    // Every file on the card, sorted (folders not listed).
    std::vector<std::string> files() const;

private:
    friend class CameraVolumeSim;
    std::filesystem::path contentRoot() const;  // under mutex_
    void unmountLocked();
    bool mountedLocked();

    mutable std::mutex mutex_;
    const std::filesystem::path mountPoint_;
    const std::filesystem::path offline_;  // where the files are while unmounted
    const int product_;
    bool mounted_ = false;
    uint64_t mountAtMs_ = 0;  // a pending mount (0: none)
    int mounts_ = 0;
    uint64_t written_ = 0;  // bytes written through the file operations
    bool midCopyDone_ = false;
};

class CameraVolumeSim : public vl::PosixVolumeFiles {
public:
    // Installs itself as the volume list and the file operations.
    CameraVolumeSim();
    ~CameraVolumeSim() override;
    CameraVolumeSim(const CameraVolumeSim&) = delete;
    CameraVolumeSim& operator=(const CameraVolumeSim&) = delete;

    // A card for `product` (with its marker, unmounted), listed after the
    // volumes already there.
    std::shared_ptr<CameraCard> addCard(int product);
    // Another volume in the list (the computer's own disk, another stick).
    void addVolume(const std::filesystem::path& path, bool removable, bool writable, bool unmountable);
    const std::filesystem::path& root() const { return root_; }

    std::vector<vl::MountedVolume> list();

protected:
    ssize_t writeSome(int fd, const uint8_t* data, std::size_t size) override;

private:
    std::shared_ptr<CameraCard> cardOf(int fd);

    std::mutex mutex_;
    std::filesystem::path root_;
    struct Entry {
        std::shared_ptr<CameraCard> card;  // or a fixed volume:
        vl::MountedVolume fixed;
    };
    std::vector<Entry> entries_;
    vl::MountedVolumeLister previousLister_;
    vl::VolumeFiles* previousFiles_ = nullptr;
};

}  // namespace vl::sim
