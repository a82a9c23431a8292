// Every menu path a text names ("[Menu Bar > menu > item]") exists in the
// window's menu bar in that text's language, and the recognition page's name
// inside a text is the page's title.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/page_fakes.h"
#include "app/qt_test_env.h"
#include "core/texts/controller_texts.h"
#include "core/texts/text_registry.h"
#include "recognition/recognition_texts.h"
#include "shell/app_controller.h"
#include "shell/main_window.h"

namespace vl {
namespace {

// The texts of one language that may name a menu path.
std::vector<std::string> textsIn(int language) {
    std::vector<std::string> texts = {RecognitionTexts::stringMessageCannotOpenUSBActivate(language),
                                      std::string(RecognitionTexts::stringMessageCannotOpenUSBRestart(language))};
    for (const RegisteredText& text : registeredTexts())
        if (text.table != nullptr) texts.emplace_back(text.table->in(language));
    return texts;
}

// The visible menus of the window's menu bar, each with its visible items.
std::map<std::string, std::set<std::string>> menusOf(VIDADedozurezEreraraMainWindow& window) {
    std::map<std::string, std::set<std::string>> menus;
    for (QAction* top : window.menuBar()->actions()) {
        if (!top->isVisible() || top->menu() == nullptr) continue;
        auto& items = menus[top->menu()->title().toStdString()];
        for (QAction* item : top->menu()->actions())
            if (item->isVisible() && !item->isSeparator()) items.insert(item->text().toStdString());
    }
    return menus;
}

class MenuPathsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::qtApp(); }
    void SetUp() override {
        controller_ = std::make_unique<VIDADedozurezEreraraAppController>(pages_.factory());
        controller_->awakeFromNib();
        controller_->window()->show();
        test::processEvents();
    }
    test::FakePages pages_;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller_;
};

TEST_F(MenuPathsTest, EveryMenuPathInATextIsInTheWindowsMenus) {
    // "[bar > menu > item]"; the bar's own word is free.
    const std::regex path(R"(\[([^\[\]>]+) > ([^\[\]>]+) > ([^\[\]>]+)\])");
    int found = 0;
    for (int l = 0; l < 13; ++l) {
        controller_->setLanguageManager(l);
        test::processEvents();
        const auto menus = menusOf(*controller_->window());
        for (const std::string& text : textsIn(l)) {
            // A text that falls back to English names the English menus.
            if (l != kEnglish && text == std::string(RecognitionTexts::stringMessageCannotOpenUSBRestart(kEnglish)))
                continue;
            if (l != kEnglish && text == RecognitionTexts::stringMessageCannotOpenUSBActivate(kEnglish)) continue;
            for (auto m = std::sregex_iterator(text.begin(), text.end(), path); m != std::sregex_iterator(); ++m) {
                ++found;
                const std::string menu = (*m)[2], item = (*m)[3];
                const auto it = menus.find(menu);
                ASSERT_NE(it, menus.end()) << "language " << l << ": no menu \"" << menu << "\" for " << m->str();
                EXPECT_TRUE(it->second.count(item))
                    << "language " << l << ": menu \"" << menu << "\" has no item \"" << item << "\" for " << m->str();
            }
        }
    }
    // Both recognition texts name the path in English and the ten languages they have.
    EXPECT_EQ(found, 22);
}

TEST(RecognitionTexts, TheRecognitionPageIsNamedAsItsTitleReads) {
    const std::regex page(R"(\[([^\[\]>]+)\])");
    for (int l = 0; l <= 10; ++l) {
        const std::string title(TavkTexts::tavk_string_mode_in(4, l));
        const std::string text(RecognitionTexts::stringMessageCannotOpenUSBRestart(l));
        int named = 0;
        for (auto m = std::sregex_iterator(text.begin(), text.end(), page); m != std::sregex_iterator(); ++m, ++named)
            EXPECT_EQ((*m)[1], title) << "language " << l;
        EXPECT_EQ(named, 2) << "language " << l;
    }
}

}  // namespace
}  // namespace vl
