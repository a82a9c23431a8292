/*
 * Spawns a Python HTTPS server as a child process and gives tests the means to fill its folder,
 * build its addresses and read back what it was asked. Starting makes a temporary folder, launches
 * the script with pipes on its stdin and stdout, and blocks until a line with two port numbers
 * arrives. From then on the two processes share files: tests write below root_, and the request
 * log and POST bodies are read from disk on each call. Addresses and site settings depend on those
 * ports, so they are only useful between a successful start and the stop that resets them.
 */
#include "https_server/https_test_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace vl::test {
namespace {

// The bare name works as a fallback because posix_spawnp searches PATH for it.
std::string pythonPath() { return ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3"; }

// Resetting the descriptor to -1 makes a second call harmless, so stop() can follow a failed start
// or an earlier stop().
void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

HttpsTestServer::~HttpsTestServer() { stop(); }

bool HttpsTestServer::start(double stallSeconds) {
    if (running()) return true;
    error_.clear();
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vl-https-XXXXXX";
    if (::mkdtemp(templ.data()) == nullptr) {
        error_ = "cannot create a temporary folder";
        return false;
    }
    // Set before the remaining steps, so that after a later failure stop() or the destructor still
    // removes the folder.
    dir_ = templ;
    root_ = dir_ / "root";
    std::filesystem::create_directories(root_ / kFolder);
    std::filesystem::create_directories(root_ / "cn" / kFolder);

    int in[2], out[2];
    // Close-on-exec keeps the parent's pipe ends out of the child; the copies made by dup2 lose
    // the flag and survive as its stdin and stdout.
    if (::pipe2(in, O_CLOEXEC) != 0) {
        error_ = "pipe failed";
        return false;
    }
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        error_ = "pipe failed";
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);

    const std::string python = pythonPath();
    const std::string stall = std::to_string(stallSeconds);
    std::vector<std::string> args = {
        python,  VL_HTTPS_TEST_SERVER_SCRIPT,      "--dir",           dir_.string(), "--root", root_.string(),
        "--log", (dir_ / "requests.log").string(), "--stall-seconds", stall};
    std::vector<char*> argv;
    // These pointers refer into the strings of args, which must stay alive and unchanged until the
    // spawn returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = ::posix_spawnp(&pid, python.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    // With the child's ends closed here, a child that dies produces end of file on fromServer_
    // instead of a wait until the deadline.
    toServer_ = in[1];
    fromServer_ = out[0];
    if (rc != 0) {
        error_ = "cannot start " + python;
        closeFd(toServer_);
        closeFd(fromServer_);
        return false;
    }
    // From here running() is true, so each failure below goes through stop() to end and reap the
    // child; stop() leaves error_ as it was set.
    pid_ = pid;

    // Wait for "READY <port> <port>".
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (line.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            error_ = "the server did not get ready";
            stop();
            return false;
        }
        pollfd p{fromServer_, POLLIN, 0};
        // A timeout or an interrupted poll returns to the deadline check, so the limit of 30
        // seconds covers the whole wait, not each read.
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[256];
        ssize_t n = ::read(fromServer_, buffer, sizeof buffer);
        if (n <= 0) {
            error_ = "the server ended before it was ready (is openssl installed?)";
            stop();
            return false;
        }
        // The line may come in pieces, such as "READY 40" and then "001 40002\n"; parsing waits
        // for the newline so that no port is cut short.
        line.append(buffer, static_cast<size_t>(n));
    }
    if (std::sscanf(line.c_str(), "READY %d %d", &port_, &untrustedPort_) != 2) {
        error_ = "unexpected server line: " + line;
        stop();
        return false;
    }
    return true;
}

void HttpsTestServer::stop() {
    if (savedSettings_) {
        setSiteSettings(*savedSettings_);
        savedSettings_.reset();
    }
    closeFd(toServer_);
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        // Waiting for the child to end before the folder is removed means the server no longer
        // writes there; a wait interrupted by a signal is repeated.
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    closeFd(fromServer_);
    if (!dir_.empty()) {
        std::error_code ec;
        // The error code overload reports failure without throwing, which matters because the
        // destructor calls this method.
        std::filesystem::remove_all(dir_, ec);
        dir_.clear();
    }
    port_ = untrustedPort_ = 0;
}

std::string HttpsTestServer::url(std::string_view path, std::string_view fault) const {
    std::string u = "https://127.0.0.1:" + std::to_string(port_) + "/";
    if (!fault.empty()) u += "_fault/" + std::string(fault) + "/";
    return u + std::string(path);
}

std::string HttpsTestServer::base(std::string_view fault) const { return url(kFolder, fault); }

std::string HttpsTestServer::chinaBase(std::string_view fault) const {
    return url("cn/" + std::string(kFolder), fault);
}

std::string HttpsTestServer::untrustedBase() const {
    return "https://127.0.0.1:" + std::to_string(untrustedPort_) + "/" + std::string(kFolder);
}

void HttpsTestServer::writeFile(const std::filesystem::path& relative, std::string_view content) const {
    // The path must be relative: joining an absolute one would discard root_ and write outside the
    // served folder.
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(content.data(), static_cast<std::streamsize>(content.size()));
}

void HttpsTestServer::writeListFile(std::string_view name, std::string_view content) const {
    writeFile(std::filesystem::path(kFolder) / name, content);
}

void HttpsTestServer::writeChinaListFile(std::string_view name, std::string_view content) const {
    writeFile(std::filesystem::path("cn") / kFolder / name, content);
}

std::string HttpsTestServer::requestLog() const {
    std::ifstream f(dir_ / "requests.log", std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::size_t HttpsTestServer::requestCount(std::string_view requestLine) const {
    // Whole lines only: a request the server is still writing is not counted half.
    std::istringstream log(requestLog());
    std::size_t count = 0;
    // The comparison takes the full line, so "GET /a" does not count a request for "/ab".
    for (std::string line; std::getline(log, line);)
        if (line == requestLine) ++count;
    return count;
}

bool HttpsTestServer::waitForRequest(std::string_view requestLine, std::size_t seen,
                                     std::chrono::milliseconds bound) const {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // Take requestCount() before triggering the request and pass it as `seen`: with 2 seen, this
    // returns once the log holds 3. The count is checked before the deadline, so even a zero bound
    // looks once.
    while (requestCount(requestLine) <= seen) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

std::vector<std::string> HttpsTestServer::postBodies() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // If the folder does not exist, the error code yields an empty iteration and so an empty
    // result.
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "requests.log.posts", ec)) {
        files.push_back(entry.path());
    }
    // Directory iteration has no defined order, so the order of the bodies rests on the file names
    // comparing as text.
    std::sort(files.begin(), files.end());
    std::vector<std::string> bodies;
    for (const auto& file : files) {
        std::ifstream f(file, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        bodies.push_back(s.str());
    }
    return bodies;
}

void HttpsTestServer::installSiteSettings(std::string_view fault) {
    SiteSettings s = siteSettings();
    // Only the first call saves the settings; a later call with another fault would otherwise save
    // this server's own addresses as the ones to restore.
    if (!savedSettings_) savedSettings_ = s;
    s.firmwareServerBase = base(fault);
    s.firmwareServerBaseChina = chinaBase(fault);
    s.caBundlePath = caBundle().string();
    setSiteSettings(s);
}

HttpsTestServer& sharedHttpsTestServer() {
    // The settings' storage must outlive the server, which puts them back when it stops.
    (void)siteSettings();
    static HttpsTestServer server;
    // After a failed start error() stays set, so later calls return at once rather than repeat the
    // wait.
    if (!server.running() && server.error().empty()) server.start(/*stallSeconds=*/20);
    return server;
}

}  // namespace vl::test
