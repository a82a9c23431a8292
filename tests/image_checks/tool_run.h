#pragma once
// Runs the independent command-line tools the format tests compare against,
// and keeps each test's files in a private temporary folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vl::test {

struct ToolResult {
    int status = -1;     // exit status, or -1 when the tool could not run
    std::string output;  // standard output and standard error together
};

// Runs `command` through the shell; arguments must be quoted by the caller.
ToolResult runTool(const std::string& command);

// Single-quotes a path for the shell.
std::string shellQuote(const std::string& text);

// A fresh folder removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path path(const std::string& name) const { return dir_ / name; }

private:
    std::filesystem::path dir_;
};

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> readFile(const std::filesystem::path& path);

// "0a1b..." -> bytes; empty on any non-hex character.
std::vector<uint8_t> fromHex(const std::string& hex);

}  // namespace vl::test
