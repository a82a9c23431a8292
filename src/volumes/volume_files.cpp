#include "volumes/volume_files.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace vl {
namespace {

std::atomic<VolumeFiles*> gFiles{nullptr};

PosixVolumeFiles& posixFiles() {
    static PosixVolumeFiles files;
    return files;
}

// Flushes the folder that holds `path`, so a new or renamed entry is on the card.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now; false when close(2) reports a failure (a write that did not make it).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

}  // namespace

bool PosixVolumeFiles::exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool PosixVolumeFiles::removeFile(const std::string& path) {
    if (::unlink(path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    return errno == ENOENT;
}

ssize_t PosixVolumeFiles::writeSome(int fd, const uint8_t* data, std::size_t size) { return ::write(fd, data, size); }

ssize_t PosixVolumeFiles::readSome(int fd, uint8_t* buffer, std::size_t size) { return ::read(fd, buffer, size); }

bool PosixVolumeFiles::createFile(const std::string& path, const uint8_t* data, std::size_t size) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644));
    if (fd.get() < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < size) {
        const ssize_t n = writeSome(fd.get(), data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += std::size_t(n);
    }
    ok = ok && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    if (!ok) {
        // A card that filled up or went away: nothing half written stays.
        ::unlink(path.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

bool PosixVolumeFiles::moveFile(const std::string& from, const std::string& to) {
    // Never replaces: a file already under the final name stays as it is.
    if (::syscall(SYS_renameat2, AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno != EINVAL && errno != ENOSYS) return false;
        // A file system without the flag: test first, then rename.
        if (exists(to) || ::rename(from.c_str(), to.c_str()) != 0) return false;
    }
    syncFolderOf(to);
    return true;
}

bool PosixVolumeFiles::readFile(const std::string& path, std::size_t pieceSize, uint64_t maxBytes,
                                const std::function<void(const uint8_t*, std::size_t)>& piece) {
    if (pieceSize == 0) return false;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.get() < 0) return false;
    // The pages just written are clean after the flush: dropping them makes
    // the reads below come from the card.
    ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_DONTNEED);
    std::vector<uint8_t> buffer(pieceSize);
    uint64_t total = 0;
    for (;;) {
        const ssize_t n = readSome(fd.get(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        total += uint64_t(n);
        if (total > maxBytes) return false;
        piece(buffer.data(), std::size_t(n));
    }
}

std::optional<uint64_t> PosixVolumeFiles::fileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return uint64_t(st.st_size);
}

VolumeFiles& volumeFiles() {
    VolumeFiles* f = gFiles.load(std::memory_order_acquire);
    return f ? *f : posixFiles();
}

VolumeFiles* setVolumeFiles(VolumeFiles* files) { return gFiles.exchange(files, std::memory_order_acq_rel); }

}  // namespace vl
