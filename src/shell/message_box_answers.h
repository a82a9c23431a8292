#pragma once
#include <functional>

class QUrl;
namespace vl {
class AppControllerInterface;
struct PageSet;
}  // namespace vl

// What the user's OK or Cancel does, by the purpose the box was opened for:
// switch pages, save or leave settings, quit or restart to recover, open a
// help address, or let a waiting update go on. Main thread only.
class MessageBoxAnswers {
public:
    MessageBoxAnswers(vl::AppControllerInterface& app, const vl::PageSet& pages,
                      std::function<void(const QUrl&)> openUrl);

    void actOnAnswer(int purpose, bool ok);

private:
    vl::AppControllerInterface& app_;
    const vl::PageSet& pages_;
    std::function<void(const QUrl&)> openUrl_;
};
