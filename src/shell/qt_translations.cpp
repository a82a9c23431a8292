/*
 * Keeps at most one Qt translator installed, the one for the interface language, and swaps it when
 * the language changes.
 */
#include "shell/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>

namespace {

// Qt's locale names of the interface languages, index 0 English ... 12 Polish.
constexpr std::array<const char*, 13> kQtLocales = {"",   "fr", "de",    "it", "ja", "ko", "es",
                                                    "nl", "ru", "zh_CN", "fi", "cs", "pl"};

}  // namespace

VIDADedozurezEreraraQtTranslations::VIDADedozurezEreraraQtTranslations(QObject* parent) : QObject(parent) {}

VIDADedozurezEreraraQtTranslations::~VIDADedozurezEreraraQtTranslations() {
    // Only the installation is undone here; the translator is a child of this object and is
    // deleted by QObject's destructor.
    if (translator_ != nullptr) QCoreApplication::removeTranslator(translator_);
}

QString VIDADedozurezEreraraQtTranslations::fileOf(int language) {
    // Index 9 gives "qtbase_zh_CN", while 13, the table's size, is already out of range.
    if (language < 1 || language >= static_cast<int>(kQtLocales.size())) return {};
    return QStringLiteral("qtbase_") + QLatin1String(kQtLocales[static_cast<size_t>(language)]);
}

bool VIDADedozurezEreraraQtTranslations::useLanguage(int language) {
    // The old translator goes first, so a failed load leaves Qt's built-in texts rather than the
    // previous language. translator_ is set again only after a successful load.
    if (translator_ != nullptr) {
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
        translator_ = nullptr;
    }
    const QString file = fileOf(language);
    if (file.isEmpty()) return true;
    auto* translator = new QTranslator(this);
    if (!translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    translator_ = translator;
    return true;
}
