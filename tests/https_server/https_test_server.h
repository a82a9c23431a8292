#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/site_settings.h"

// Runs tests/https_server/https_test_server.py on 127.0.0.1 for one test
// process: certificates made by openssl in a fresh temporary folder, files served
// from a folder the test fills, faults chosen by the address (see the script).
//
//   vl::test::HttpsTestServer server;
//   ASSERT_TRUE(server.start());
//   server.writeListFile("Software", "...");
//   server.installSiteSettings();            // bases and CA bundle point here
//   ... fetch vl::net::serverBase() + "Software" ...
namespace vl::test {

class HttpsTestServer {
public:
    // The folder under each base, as on the maker's server.
    static constexpr std::string_view kFolder = "vidadedozurezererara/";

    HttpsTestServer() = default;
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // Starts the server and waits until it listens (at most ~30 s, for loaded
    // machines). A stalled reply lasts `stallSeconds`. False with a reason in
    // error() when the server could not start.
    bool start(double stallSeconds = 30.0);
    // Stops the server, puts back the site settings it replaced, removes the folder.
    void stop();
    bool running() const { return pid_ > 0; }
    const std::string& error() const { return error_; }

    int port() const { return port_; }
    int untrustedPort() const { return untrustedPort_; }
    // The served folder: the address path /a/b is the file root()/a/b.
    const std::filesystem::path& root() const { return root_; }
    // The CA that signed the trusted listener's certificate.
    std::filesystem::path caBundle() const { return dir_ / "ca.pem"; }

    // https://127.0.0.1:<port>/[_fault/<fault>/]<path>
    std::string url(std::string_view path, std::string_view fault = {}) const;
    // The default base: url("vidadedozurezererara/", fault).
    std::string base(std::string_view fault = {}) const;
    // The mainland base, a folder of its own: url("cn/vidadedozurezererara/", fault).
    std::string chinaBase(std::string_view fault = {}) const;
    // The default base on the listener whose certificate no trusted CA signed.
    std::string untrustedBase() const;

    // Writes root()/relative (folders created).
    void writeFile(const std::filesystem::path& relative, std::string_view content) const;
    // Writes a file under the default base's folder, and the same under the mainland one.
    void writeListFile(std::string_view name, std::string_view content) const;
    void writeChinaListFile(std::string_view name, std::string_view content) const;

    // Every request so far: "GET <path>", its header lines, an empty line.
    std::string requestLog() const;
    // How many requests so far began with the line `requestLine` ("GET <path>").
    std::size_t requestCount(std::string_view requestLine) const;
    // Waits until more than `seen` requests began with `requestLine`: the
    // server holds the request (a stall keeps it). False when none came
    // within `bound`.
    bool waitForRequest(std::string_view requestLine, std::size_t seen,
                        std::chrono::milliseconds bound = std::chrono::seconds(30)) const;
    // The bodies of every POST so far, in arrival order.
    std::vector<std::string> postBodies() const;

    // Points the site settings' bases (both at this server, plain or with a
    // fault) and CA bundle here; stop() puts the earlier settings back.
    void installSiteSettings(std::string_view fault = {});

private:
    std::string error_;
    std::filesystem::path dir_;
    std::filesystem::path root_;
    pid_t pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    int port_ = 0;
    int untrustedPort_ = 0;
    std::optional<SiteSettings> savedSettings_;
};

// The server of this test process, started on first use (stalls last 20 s) and
// stopped when the process ends. Check running() and error() after the call.
HttpsTestServer& sharedHttpsTestServer();

}  // namespace vl::test
