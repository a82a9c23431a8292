/*
 * Checks that the pictures built in as Qt resources exist, decode and look right. Names come from
 * the product tables, and vl::imageResource, vl::productPixmap and the raw bytes read through
 * vl::imageResourcePath are compared against them. The fixture creates one QGuiApplication for the
 * suite before the tests touch pixmaps. Besides format signatures and sizes, the tests sample
 * single pixels, so a picture stored under the wrong name is noticed even though it loads. One
 * test also writes a PNG sheet to the artifacts folder.
 */
#include "resources/product_pixmap.h"

#include "core/texts/product_images.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

// A resource that cannot be opened gives an empty array, which then fails the signature checks on
// its first bytes.
QByteArray resourceBytes(std::string_view name) {
    QFile f(vl::imageResourcePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The length test must come first: for a suffix longer than the name the unsigned subtraction
// would wrap round and substr would throw std::out_of_range.
bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

class ImageResources : public testing::Test {
protected:
    // QGuiApplication keeps references to argc and argv for its whole life, so they are static
    // here rather than locals that vanish on return. An application that already exists is reused,
    // because Qt allows one per process.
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
    // The counter is wider than 16 bits so that it can pass 0xFFFF and end the loop; a 16-bit one
    // would wrap to 0.
    for (std::int32_t code = 0; code <= 0xFFFF; ++code) {
        // Sub-model 0 gives the ordinary pictures; 16 and 27 select the variant picture that code
        // 0x4210 has.
        for (int division : {0, 16, 27}) {
            if (auto n = vl::productImageName(code, division)) names.emplace(*n);
        }
    }
    // Sub-model 0 alone yields 169 pictures besides the emblem, and the emblem is returned too, so
    // the set must hold more than 169. The assertion also stops the loop below from passing on an
    // empty set.
    ASSERT_GT(names.size(), 169u);
    for (const std::string& n : names) {
        const QImage img = vl::imageResource(n);
        EXPECT_FALSE(img.isNull()) << n;
        EXPECT_GE(img.width(), 64) << n;
        // The pixmap is a separate path from the QImage above and needs the fixture's application
        // object.
        EXPECT_FALSE(vl::productPixmap(n).isNull()) << n;
    }
}

// Also leaves a contact sheet of every product picture for review.
TEST_F(ImageResources, ProductPicturesOnOneSheet) {
    const auto names = vl::productImageNames();
    constexpr int kCell = 128, kColumns = 16;
    // Rounds up so that a partly filled last row still gets its space: 33 names give (33 + 15) /
    // 16 = 3 rows.
    const int rows = static_cast<int>((names.size() + kColumns - 1) / kColumns);
    QImage sheet(kCell * kColumns, kCell * rows, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so unused cells and transparent parts need this fill.
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QImage img = vl::imageResource(names[i]);
        ASSERT_FALSE(img.isNull()) << names[i];
        // The remainder picks the column and the quotient the row: index 17 lands in column 1, row
        // 1, at (128, 128).
        const QPoint at(static_cast<int>(i % kColumns) * kCell, static_cast<int>(i / kColumns) * kCell);
        // Each picture is stretched to the square cell, whatever its own proportions.
        p.drawImage(QRect(at, QSize(kCell, kCell)), img);
    }
    // Painting must be finished before the sheet is saved below.
    p.end();
    const QString dir = QString::fromLocal8Bit(VL_TEST_ARTIFACTS);
    QDir().mkpath(dir);
    EXPECT_TRUE(sheet.save(dir + "/product_pictures.png"));
}

TEST_F(ImageResources, EveryApplicationImageIsEmbeddedInItsFormat) {
    static const QByteArray kPng("\x89PNG\r\n\x1a\n", 8);
    for (std::string_view n : vl::applicationImageNames()) {
        // Asserted before the bytes are read, so a missing image is reported as missing and not as
        // a wrong format.
        ASSERT_TRUE(vl::hasImageResource(n)) << n;
        const QByteArray bytes = resourceBytes(n);
        if (endsWith(n, ".png") || endsWith(n, ".icns")) {
            EXPECT_TRUE(bytes.startsWith(kPng)) << n;  // the emblem is PNG data under its name
        } else if (endsWith(n, ".bmp")) {
            EXPECT_TRUE(bytes.startsWith("BM")) << n;
        } else {
            // An extension other than these three fails, so a new image type needs its own branch
            // with a signature check.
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
    struct {
        std::string_view name;
        QRgb rgb;
    } buttons[] = {
        {"23811633.png", qRgb(238, 116, 33)},
        {"238238238.png", qRgb(238, 238, 238)},
        {"219219230.png", qRgb(219, 219, 230)},
    };
    for (const auto& b : buttons) {
        const QImage img = vl::imageResource(b.name);
        ASSERT_FALSE(img.isNull()) << b.name;
        // The name 23811633 reads as red 238, green 116, blue 33. The mask drops the alpha byte,
        // so the centre pixel is compared by colour alone.
        EXPECT_EQ(img.pixel(img.width() / 2, img.height() / 2) & 0xFFFFFF, b.rgb & 0xFFFFFF) << b.name;
    }
    // Two products get different pictures; revisions of one the same.
    EXPECT_NE(resourceBytes("tvq10.png"), resourceBytes("62w.png"));
    EXPECT_EQ(vl::productImageName(0x3110, 0), vl::productImageName(0x3211, 0));
}

// Whether the pixel at (fx, fy) of the picture (fractions of its size) has
// the colour, give or take the rounding of a gradient's end.
::testing::AssertionResult colourAt(const QImage& img, double fx, double fy, QColor want) {
    // The cast truncates, so fractions must stay below 1: 0.5 of a width of 128 reads column 64,
    // while 1.0 would fall outside the picture.
    const QColor got = img.pixelColor(static_cast<int>(fx * img.width()), static_cast<int>(fy * img.height()));
    const int d = std::abs(got.red() - want.red()) + std::abs(got.green() - want.green()) +
                  std::abs(got.blue() - want.blue()) + std::abs(got.alpha() - want.alpha());
    // The limit applies to the sum over the four channels, not to each: 3 off in every channel
    // gives 12 and passes, 13 off in one channel fails.
    if (d <= 12) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << fx << "," << fy << ": " << got.name(QColor::HexArgb).toStdString()
                                         << " for " << want.name(QColor::HexArgb).toStdString();
}

// Each language button picture is its language's flag, drawn at twice the
// button's flag size.
TEST_F(ImageResources, LanguageFlagsShowTheirFlags) {
    const QColor white(255, 255, 255);
    struct Probe {
        int language;
        double fx, fy;
        QColor colour;
    };
    // clang-format off
    const Probe probes[] = {
        // The Union Flag's cross of St George, upright and across, and the blue field.
        {0, 0.5, 0.5, QColor(200, 16, 46)}, {0, 0.5, 0.05, QColor(200, 16, 46)}, {0, 0.08, 0.3, QColor(1, 33, 105)},
        {1, 0.15, 0.5, QColor(0, 85, 164)}, {1, 0.5, 0.5, white}, {1, 0.85, 0.5, QColor(239, 65, 53)},
        {2, 0.5, 0.15, QColor(0, 0, 0)}, {2, 0.5, 0.5, QColor(221, 0, 0)}, {2, 0.5, 0.85, QColor(255, 206, 0)},
        {3, 0.15, 0.5, QColor(0, 146, 70)}, {3, 0.85, 0.5, QColor(206, 43, 55)},
        {4, 0.5, 0.5, QColor(188, 0, 45)}, {4, 0.15, 0.15, white},
        // Korea: red above the taegeuk's middle, blue below, white field.
        {5, 0.5, 0.31, QColor(205, 46, 58)}, {5, 0.5, 0.69, QColor(0, 71, 160)}, {5, 0.5, 0.08, white},
        {6, 0.8, 0.1, QColor(170, 21, 27)}, {6, 0.8, 0.5, QColor(241, 191, 0)},
        {7, 0.5, 0.15, QColor(174, 28, 40)}, {7, 0.5, 0.85, QColor(33, 70, 139)},
        {8, 0.5, 0.15, white}, {8, 0.5, 0.5, QColor(0, 57, 166)}, {8, 0.5, 0.85, QColor(213, 43, 30)},
        // China: the large star's centre on a 30 x 20 grid.
        {9, 0.8, 0.8, QColor(222, 41, 16)}, {9, 5 / 30.0, 5 / 20.0, QColor(255, 222, 0)},
        // Finland: the cross on an 18 x 11 grid.
        {10, 0.1, 0.15, white}, {10, 6.5 / 18, 0.15, QColor(0, 47, 108)}, {10, 0.9, 5.5 / 11, QColor(0, 47, 108)},
        {11, 0.05, 0.5, QColor(17, 69, 126)}, {11, 0.8, 0.2, white}, {11, 0.8, 0.8, QColor(215, 20, 26)},
        {12, 0.5, 0.2, white}, {12, 0.5, 0.8, QColor(220, 20, 60)},
    };
    // clang-format on
    const auto names = vl::languageButtonImageNames();
    // Size is checked for every listed flag here; the colours are then checked only at the probes.
    for (std::string_view n : names) {
        const QImage img = vl::imageResource(n);
        ASSERT_FALSE(img.isNull()) << n;
        EXPECT_EQ(img.size(), QSize(vl::kLanguageFlagWidth, vl::kLanguageFlagHeight) * vl::kLanguageFlagImageScale)
            << n;
    }
    for (const Probe& p : probes) {
        // The probe's language number is an index into the button list, so the order of that list
        // matters: 0 is English and 12 Poland.
        const std::string_view name = names[static_cast<size_t>(p.language)];
        const QImage img = vl::imageResource(name).convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(colourAt(img, p.fx, p.fy, p.colour)) << name;
    }
}

TEST_F(ImageResources, PadlockAndCautionSigns) {
    const QImage padlock = vl::imageResource(vl::kLockedPadlockImageName).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(padlock.isNull());
    EXPECT_TRUE(colourAt(padlock, 0.02, 0.02, QColor(0, 0, 0, 0))) << "transparent around the lock";
    // Positions written over 256 are fractions of the picture, so these probes still hit the same
    // spot if it is stored at another size.
    EXPECT_TRUE(colourAt(padlock, 0.5, 166 / 256.0, QColor(52, 36, 8))) << "the keyhole";
    // Unlike the other probes this one uses absolute pixels, so the picture must be more than 70
    // wide and 200 high.
    const QColor body = padlock.pixelColor(70, 200);
    EXPECT_TRUE(body.red() > 180 && body.blue() < 90) << "a brass body: " << body.name().toStdString();
    const QImage caution = vl::imageResource(vl::kCautionImageName).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(caution.isNull());
    EXPECT_TRUE(colourAt(caution, 0.02, 0.02, QColor(0, 0, 0, 0)));
    EXPECT_TRUE(colourAt(caution, 90 / 256.0, 190 / 256.0, QColor(255, 204, 0))) << "the yellow sign";
    EXPECT_TRUE(colourAt(caution, 0.5, 120 / 256.0, QColor(34, 34, 38))) << "its exclamation mark";
}

TEST_F(ImageResources, UnknownAndUnsafeNamesGiveNothing) {
    // Empty, unknown, parent-folder and subfolder names are all refused. The name images/tvq10.png
    // fails although the file lies under :/images/, because callers pass the bare file name.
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
