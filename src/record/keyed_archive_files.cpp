#include "record/keyed_archive.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>

// Archive files on disk: a read bounded in size and a write that replaces the
// file whole or not at all.
namespace vl::keyed {

FileReadStatus readFileBounded(const std::filesystem::path& path, std::size_t maxBytes, Bytes& out) {
    out.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return ec ? FileReadStatus::ioError : FileReadStatus::missing;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileReadStatus::ioError;
    // Read at most one byte past the limit: the size on disk may change
    // between a size query and the read.
    out.resize(maxBytes + 1);
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) {
        out.clear();
        return FileReadStatus::ioError;
    }
    if (got > maxBytes) {
        out.clear();
        return FileReadStatus::tooLarge;
    }
    out.resize(got);
    return FileReadStatus::ok;
}

namespace {

bool writeAll(int fd, const uint8_t* p, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

bool writeArchiveFile(const std::filesystem::path& path, const Bytes& bytes, std::error_code& ec) {
    ec.clear();
    if (bytes.empty()) {  // the serialiser failed
        ec = std::make_error_code(std::errc::io_error);
        return false;
    }
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) return false;
    }
    return writeFileAtomically(path, bytes, ec);
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::error_code& ec) {
    ec.clear();
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // A unique name in the same folder, so the rename stays on one file system.
    std::random_device rd;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(rd()));
    const auto temp = folder / std::string(".").append(path.filename().string()).append(suffix);

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        ec.assign(errno, std::generic_category());
        return false;
    }
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int saved = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        ec.assign(saved ? saved : EIO, std::generic_category());
        return false;
    }
    // Make the rename itself durable.
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace vl::keyed
