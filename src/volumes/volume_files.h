#pragma once
// File operations on a removable volume, for the camera firmware files.
//
// A camera takes its firmware from a file under a fixed name, so that name
// must never hold part of a file: the procedures write under a temporary
// name (createFile, flushed to the card before it returns) and then rename
// (moveFile, which never replaces a file and flushes the folder). The
// read-back drops the file's cached pages first, so the digest is computed
// over what the card returns.
//
// Every operation goes through volumeFiles(); tests install one that works on
// scratch folders and injects the card's faults.
#include <sys/types.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vl {

class VolumeFiles {
public:
    virtual ~VolumeFiles() = default;
    // A file or folder exists at `path`.
    virtual bool exists(const std::string& path) = 0;
    // Removes a file; true when it is gone.
    virtual bool removeFile(const std::string& path) = 0;
    // Creates (or truncates) `path` with `data`, flushed to the device. On
    // failure no file is left under `path`.
    virtual bool createFile(const std::string& path, const uint8_t* data, std::size_t size) = 0;
    // Renames `from` to `to` on the same volume; fails, touching nothing,
    // when `to` exists. The folder is flushed afterwards.
    virtual bool moveFile(const std::string& from, const std::string& to) = 0;
    // Hands the file to `piece` from its start in pieces of at most
    // `pieceSize` bytes. False when it cannot be opened, a read fails, or it
    // holds more than `maxBytes`.
    virtual bool readFile(const std::string& path, std::size_t pieceSize, uint64_t maxBytes,
                          const std::function<void(const uint8_t*, std::size_t)>& piece) = 0;
    // The file's size from its attributes; nothing when it has none.
    virtual std::optional<uint64_t> fileSize(const std::string& path) = 0;
};

// The operations on the real file system (POSIX calls).
class PosixVolumeFiles : public VolumeFiles {
public:
    bool exists(const std::string& path) override;
    bool removeFile(const std::string& path) override;
    bool createFile(const std::string& path, const uint8_t* data, std::size_t size) override;
    bool moveFile(const std::string& from, const std::string& to) override;
    bool readFile(const std::string& path, std::size_t pieceSize, uint64_t maxBytes,
                  const std::function<void(const uint8_t*, std::size_t)>& piece) override;
    std::optional<uint64_t> fileSize(const std::string& path) override;

protected:
    // One write(2) of createFile; tests replace it to play a full or
    // vanishing card. Returns what write(2) returns.
    virtual ssize_t writeSome(int fd, const uint8_t* data, std::size_t size);
    // One read(2) of readFile.
    virtual ssize_t readSome(int fd, uint8_t* buffer, std::size_t size);
};

// The installed operations (the POSIX ones unless a test installed others).
VolumeFiles& volumeFiles();
// Installs `files` (not owned); nullptr returns to the POSIX ones. Returns the previous one (nullptr: POSIX).
VolumeFiles* setVolumeFiles(VolumeFiles* files);

}  // namespace vl
