#pragma once
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// Makes an emulated device node of a umockdev testbed refuse opens by the
// calling thread, as the maker's nodes refuse a user when the udev rule is not
// installed: the node (umockdev backs it with a pseudo-terminal) becomes
// root's alone (0600). A root test process would still pass the check, so the
// thread's file-system identity is that of an unprivileged user for the
// guard's lifetime; the testbed's folder and the node's ioctl sockets are
// opened up so that everything else stays reachable to that user. Libraries
// that start a udev monitor (libusb-1.0) are to be started before the guard:
// a real user may start them, the emulated monitor socket is root's.
class RefusedNode {
public:
    static constexpr uid_t kUnprivileged = 65534;

    RefusedNode(const std::string& testbedRoot, const std::string& devnode) {
        namespace fs = std::filesystem;
        ::chmod(testbedRoot.c_str(), 0755);
        // Every node's ioctl socket: listing the other nodes reaches them too.
        std::error_code ec;
        for (fs::recursive_directory_iterator it(testbedRoot + "/ioctl", ec), end; !ec && it != end; it.increment(ec))
            if (it->is_socket(ec)) ::chmod(it->path().c_str(), 0777);
        ::chmod((testbedRoot + devnode).c_str(), 0600);
        if (::geteuid() == 0) {
            ::setfsuid(kUnprivileged);
            dropped_ = static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == kUnprivileged;
        }
    }
    ~RefusedNode() {
        if (dropped_) ::setfsuid(0);
    }
    RefusedNode(const RefusedNode&) = delete;
    RefusedNode& operator=(const RefusedNode&) = delete;

private:
    bool dropped_ = false;
};
