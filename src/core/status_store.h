#pragma once
#include <mutex>
#include <string>

#include "core/app_services.h"

// The status line's text in all thirteen interface languages at once, so a
// language change can re-show the same status. Guarded: workers fill it too.
namespace vl {

class StatusStore {
public:
    void set(const std::string& text, int language);  // out-of-range index ignored
    std::string get(int language) const;              // "" for an out-of-range index
    void setAll(const StatusLines& lines);
    void clear();

private:
    mutable std::mutex mutex_;
    StatusLines lines_;
};

}  // namespace vl
