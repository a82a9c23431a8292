#include "resources/product_pixmap.h"

#include "app/texts/product_images.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace {

QByteArray resourceBytes(std::string_view name) {
    QFile f(vl::imageResourcePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

class ImageResources : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "image_resources_test";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance()) app_ = new QGuiApplication(argc, argv);
    }
    static inline QGuiApplication* app_ = nullptr;
};

TEST_F(ImageResources, EveryReturnableProductPictureLoads) {
    std::set<std::string> names;
    for (std::int32_t code = 0; code <= 0xFFFF; ++code) {
        for (int division : {0, 16, 27}) {
            if (auto n = vl::productImageName(code, division)) names.emplace(*n);
        }
    }
    ASSERT_GT(names.size(), 169u);
    for (const std::string& n : names) {
        const QImage img = vl::imageResource(n);
        EXPECT_FALSE(img.isNull()) << n;
        EXPECT_GE(img.width(), 64) << n;
        EXPECT_FALSE(vl::productPixmap(n).isNull()) << n;
    }
}

// Also leaves a contact sheet of every product picture for review.
TEST_F(ImageResources, ProductPicturesOnOneSheet) {
    const auto names = vl::productImageNames();
    constexpr int kCell = 128, kColumns = 16;
    const int rows = static_cast<int>((names.size() + kColumns - 1) / kColumns);
    QImage sheet(kCell * kColumns, kCell * rows, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QImage img = vl::imageResource(names[i]);
        ASSERT_FALSE(img.isNull()) << names[i];
        const QPoint at(static_cast<int>(i % kColumns) * kCell, static_cast<int>(i / kColumns) * kCell);
        p.drawImage(QRect(at, QSize(kCell, kCell)), img);
    }
    p.end();
    const QString dir = QString::fromLocal8Bit(VL_TEST_ARTIFACTS);
    QDir().mkpath(dir);
    EXPECT_TRUE(sheet.save(dir + "/product_pictures.png"));
}

TEST_F(ImageResources, EveryApplicationImageIsEmbeddedInItsFormat) {
    static const QByteArray kPng("\x89PNG\r\n\x1a\n", 8);
    for (std::string_view n : vl::applicationImageNames()) {
        ASSERT_TRUE(vl::hasImageResource(n)) << n;
        const QByteArray bytes = resourceBytes(n);
        if (endsWith(n, ".png") || endsWith(n, ".icns")) {
            EXPECT_TRUE(bytes.startsWith(kPng)) << n;  // the emblem is PNG data under its name
        } else if (endsWith(n, ".bmp")) {
            EXPECT_TRUE(bytes.startsWith("BM")) << n;
        } else {
            ADD_FAILURE() << "unexpected image type: " << n;
        }
        EXPECT_FALSE(vl::imageResource(n).isNull()) << n;
    }
}

TEST_F(ImageResources, FixedImagesHaveTheirLook) {
    const QImage bg = vl::imageResource(vl::kBackgroundImageName);
    ASSERT_FALSE(bg.isNull());
    EXPECT_GE(bg.width(), 640);
    EXPECT_FALSE(bg.hasAlphaChannel());  // a window background is opaque
    // Main button images carry the colour their name spells.
    struct { std::string_view name; QRgb rgb; } buttons[] = {
        {"23811633.png", qRgb(238, 116, 33)},
        {"238238238.png", qRgb(238, 238, 238)},
        {"219219230.png", qRgb(219, 219, 230)},
    };
    for (const auto& b : buttons) {
        const QImage img = vl::imageResource(b.name);
        ASSERT_FALSE(img.isNull()) << b.name;
        EXPECT_EQ(img.pixel(img.width() / 2, img.height() / 2) & 0xFFFFFF, b.rgb & 0xFFFFFF) << b.name;
    }
    // Two products get different pictures; revisions of one the same.
    EXPECT_NE(resourceBytes("tvq10.png"), resourceBytes("62w.png"));
    EXPECT_EQ(vl::productImageName(0x3110, 0), vl::productImageName(0x3211, 0));
}

TEST_F(ImageResources, UnknownAndUnsafeNamesGiveNothing) {
    for (std::string_view n : {"", "no-such-picture.png", "../tvq10.png", "images/tvq10.png", ".."}) {
        EXPECT_FALSE(vl::hasImageResource(n)) << n;
        EXPECT_TRUE(vl::imageResource(n).isNull()) << n;
        EXPECT_TRUE(vl::productPixmap(n).isNull()) << n;
    }
    EXPECT_TRUE(vl::imageResourcePath("").isEmpty());
    EXPECT_EQ(vl::imageResourcePath("tvq10.png"), QStringLiteral(":/images/tvq10.png"));
    // Names are case-sensitive resource names.
    EXPECT_TRUE(vl::hasImageResource("VK46Y.png"));
    EXPECT_FALSE(vl::hasImageResource("vk46y.png"));
}

}  // namespace
