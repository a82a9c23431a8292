/*
 * Simulates camera cards as real directories, where mounting and unmounting rename a folder
 * between its mount path and an ".offline" twin. CameraVolumeSim stands in as volume lister and
 * file operations for its lifetime: list() reports the mounted cards, and writeSome traces a
 * descriptor to its card and applies that card's fault. A delayed mount takes place when a call
 * finds its deadline passed on vl::clock(). Where the simulator's mutex and a card's are both
 * held, the simulator's is taken first.
 */
#include "sim/camera_volume_sim.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "link/clock.h"
#include "products/camera_products.h"

namespace vl::sim {
namespace fs = std::filesystem;

namespace {

bool under(const fs::path& file, const fs::path& folder) {
    // The added "/" keeps CARD1 from matching files in CARD10 or in CARD1.offline.
    const std::string f = file.string(), d = folder.string() + "/";
    return f.compare(0, d.size(), d) == 0;
}

}  // namespace

// ------------------------------------------------------------------ card

CameraCard::CameraCard(fs::path mountPoint, int product)
    : mountPoint_(std::move(mountPoint)), offline_(mountPoint_.string() + ".offline"), product_(product) {
    // Only the offline folder is created; the mount path first appears through the rename.
    fs::create_directories(offline_);
    const std::string marker(vl::cameraVolumeMarker(product));
    if (marker == "DCIM") {
        fs::create_directories(offline_ / marker);
    } else if (!marker.empty()) {
        // A version-file marker starts at 1.0; the others only need to exist.
        writeText(marker, vl::cameraFirmwareFilesFor(product) ? "1.0" : "camera");
    }
}

// Goes by mounted_ alone and applies no due mount, so it points to where the files are at this
// moment.
fs::path CameraCard::contentRoot() const { return mounted_ ? mountPoint_ : offline_; }

bool CameraCard::mountedLocked() {
    if (!mounted_ && mountAtMs_ != 0 && vl::clock().nowMs() >= mountAtMs_) {
        // Cleared before the rename, so a failed mount is not retried until mountAfter is called
        // again.
        mountAtMs_ = 0;
        std::error_code ec;
        fs::rename(offline_, mountPoint_, ec);
        mounted_ = !ec;
        if (mounted_) ++mounts_;
    }
    return mounted_;
}

bool CameraCard::mounted() {
    std::lock_guard l(mutex_);
    return mountedLocked();
}

int CameraCard::mounts() const {
    std::lock_guard l(mutex_);
    return mounts_;
}

void CameraCard::mountAfter(uint64_t delayMs) {
    std::lock_guard l(mutex_);
    // A mount already pending keeps its first deadline.
    if (fault == CardFault::NeverMounts || mounted_ || mountAtMs_ != 0) return;
    // At least 1, because 0 means no mount is pending; the call below then mounts at once if the
    // deadline has already come.
    mountAtMs_ = std::max<uint64_t>(vl::clock().nowMs() + delayMs, 1);
    mountedLocked();
}

void CameraCard::mountNow() { mountAfter(0); }

void CameraCard::unmountLocked() {
    // Cancels a pending mount too, so a camera switched off during the delay does not get its
    // volume afterwards.
    mountAtMs_ = 0;
    if (!mounted_) return;
    std::error_code ec;
    fs::rename(mountPoint_, offline_, ec);
    mounted_ = false;
}

void CameraCard::unmount() {
    std::lock_guard l(mutex_);
    unmountLocked();
}

// Writes straight to the folder and not through writeSome, so faults and the written_ count do not
// apply.
void CameraCard::writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::lock_guard l(mutex_);
    const fs::path at = contentRoot() / name;
    fs::create_directories(at.parent_path());
    std::ofstream(at, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void CameraCard::writeText(const std::string& name, const std::string& text) {
    writeFile(name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::optional<std::vector<uint8_t>> CameraCard::readFile(const std::string& name) const {
    std::lock_guard l(mutex_);
    std::ifstream in(contentRoot() / name, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void CameraCard::removeFile(const std::string& name) {
    std::lock_guard l(mutex_);
    std::error_code ec;
    fs::remove(contentRoot() / name, ec);
}

std::vector<std::string> CameraCard::files() const {
    std::lock_guard l(mutex_);
    std::vector<std::string> out;
    const fs::path root = contentRoot();
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        if (it->is_regular_file()) out.push_back(fs::relative(it->path(), root).string());
    // Directory iteration has no defined order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// ------------------------------------------------------------------ volumes

CameraVolumeSim::CameraVolumeSim() {
    static int serial = 0;
    // The process id separates parallel test runs, and the serial separates simulators within one
    // process.
    root_ = fs::temp_directory_path() /
            ("vl_camera_volumes_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::remove_all(root_);
    fs::create_directories(root_);
    previousLister_ = vl::setMountedVolumeLister([this] { return list(); });
    previousFiles_ = vl::setVolumeFiles(this);
}

// Puts the earlier hooks back before deleting the folder. Nested simulators must be destroyed in
// reverse order, or a stale hook is restored.
CameraVolumeSim::~CameraVolumeSim() {
    vl::setVolumeFiles(previousFiles_);
    vl::setMountedVolumeLister(previousLister_);
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::shared_ptr<CameraCard> CameraVolumeSim::addCard(int product) {
    std::lock_guard l(mutex_);
    // Numbered by all entries, fixed volumes included: a card added after one addVolume is CARD1.
    auto card = std::make_shared<CameraCard>(root_ / ("CARD" + std::to_string(entries_.size())), product);
    entries_.push_back({card, {}});
    return card;
}

void CameraVolumeSim::addVolume(const fs::path& path, bool removable, bool writable, bool unmountable) {
    std::lock_guard l(mutex_);
    entries_.push_back({nullptr, {path.string(), removable, writable, unmountable}});
}

std::vector<vl::MountedVolume> CameraVolumeSim::list() {
    std::lock_guard l(mutex_);
    std::vector<vl::MountedVolume> out;
    for (const Entry& e : entries_) {
        if (!e.card) {
            out.push_back(e.fixed);
        } else if (e.card->mounted()) {
            out.push_back({e.card->path(), true, e.card->fault != CardFault::ReadOnly, true});
        }
    }
    return out;
}

std::shared_ptr<CameraCard> CameraVolumeSim::cardOf(int fd) {
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no terminator, so one byte is kept free for it.
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    if (n <= 0) return nullptr;
    target[n] = 0;
    const fs::path file(target);
    std::lock_guard l(mutex_);
    // The offline folder is checked too, since an open descriptor follows its file through the
    // rename and writeSome must still find the card to return EIO.
    for (const Entry& e : entries_)
        if (e.card && (under(file, e.card->mountPoint_) || under(file, e.card->offline_))) return e.card;
    return nullptr;
}

ssize_t CameraVolumeSim::writeSome(int fd, const uint8_t* data, std::size_t size) {
    const std::shared_ptr<CameraCard> card = cardOf(fd);
    if (!card) return PosixVolumeFiles::writeSome(fd, data, size);
    std::unique_lock l(card->mutex_);
    if (!card->mountedLocked()) {
        errno = EIO;  // the volume went away under an open file
        return -1;
    }
    std::size_t n = size;
    std::vector<uint8_t> bytes(data, data + size);
    switch (card->fault) {
    case CardFault::Full:
        if (card->written_ >= card->capacityBytes) {
            errno = ENOSPC;
            return -1;
        }
        // With capacity 1000 and 900 written, a request for 300 is cut to 100, and the next one
        // fails with ENOSPC. Removing files does not lower written_.
        n = std::min<std::size_t>(n, std::size_t(card->capacityBytes - card->written_));
        break;
    case CardFault::CorruptCopy:
        // Changes the middle byte of each call's data, in the copy, so the caller's buffer stays
        // intact.
        if (!bytes.empty()) bytes[bytes.size() / 2] ^= 0x5A;
        break;
    case CardFault::UnmountMidCopy:
        if (!card->midCopyDone_) {
            // A first write of 4096 puts down 2048 and returns that count after the unmount, so
            // the caller's next write gets EIO. midCopyDone_ lets a retry after a remount go
            // through.
            n = std::max<std::size_t>(1, size / 2);
            const ssize_t w = PosixVolumeFiles::writeSome(fd, bytes.data(), n);
            card->midCopyDone_ = true;
            card->unmountLocked();
            return w;
        }
        break;
    default: break;
    }
    const ssize_t w = PosixVolumeFiles::writeSome(fd, bytes.data(), n);
    if (w > 0) card->written_ += uint64_t(w);
    return w;
}

}  // namespace vl::sim
