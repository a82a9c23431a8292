#pragma once
#include <QObject>

class QTranslator;

// Qt's own texts (the file dialog's "Look in", "File name", "Save", "Cancel",
// the standard buttons) in the interface language: loads Qt's translation of
// that language from the system's Qt translations folder and puts it in place
// of the one it had; English uses Qt's built-in texts.
class VIDADedozurezEreraraQtTranslations : public QObject {
    Q_OBJECT
public:
    explicit VIDADedozurezEreraraQtTranslations(QObject* parent = nullptr);
    ~VIDADedozurezEreraraQtTranslations() override;

    // False when the language has Qt texts of its own but none could be
    // loaded (the Qt translations package is missing): Qt then shows English.
    bool useLanguage(int language);

    // The name of Qt's translation file of an interface language ("qtbase_de"),
    // empty for English and for an index outside 0 to 12.
    static QString fileOf(int language);

private:
    QTranslator* translator_ = nullptr;
};
