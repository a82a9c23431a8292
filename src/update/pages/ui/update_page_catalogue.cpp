/*
 * Runs a catalogue read on a worker thread and turns its outcome into the language pop-up, the
 * file to download and the page's fields. A read starts with copies of the controller's state; the
 * worker ends by setting a flag, after which applyCatalogueOutcome() joins it and takes the result
 * over once. The two vectors and the pop-up share one index, so they are filled and emptied
 * together.
 */
#include "update/pages/ui/update_page_catalogue.h"

#include <QComboBox>

#include "core/net/server_base.h"
#include "page_base/app_controller_interface.h"
#include "update/pages/ui/update_page_fields.h"
#include "update/pages/ui/update_page_host.h"

namespace vl {

UpdatePageCatalogue::UpdatePageCatalogue(UpdatePageHost& host, UpdatePageFields& fields,
                                         QComboBox& popUpLanguageFirmware)
    : host_(host), fields_(fields), popUp_(popUpLanguageFirmware) {}

UpdatePageCatalogue::~UpdatePageCatalogue() {
    // Cancelling first keeps the wait in reset() short. The worker holds pointers into fields_, so
    // it must be gone while those fields still exist.
    cancel();
    catalogue_.reset();
}

void UpdatePageCatalogue::cancel() {
    if (catalogue_) catalogue_->cancel();
}

void UpdatePageCatalogue::resetLatest(bool checkNewUpdate) {
    checkNewUpdate_ = checkNewUpdate;
    latest_ = {};
}

void UpdatePageCatalogue::emptyLanguageLists() {
    arrFileNamesLatestVersion_.clear();
    arrLanguageFirmware_.clear();
    popUp_.clear();
}

std::string UpdatePageCatalogue::selectedLanguage() const {
    const int i = popUp_.currentIndex();
    return (i >= 0 && i < static_cast<int>(arrLanguageFirmware_.size())) ? arrLanguageFirmware_[i] : std::string();
}

std::string UpdatePageCatalogue::selectedFileName() const {
    const int i = popUp_.currentIndex();
    return (i >= 0 && i < static_cast<int>(arrFileNamesLatestVersion_.size())) ? arrFileNamesLatestVersion_[i]
                                                                               : std::string();
}

void UpdatePageCatalogue::chooseSelectedFile() {
    // With an empty pop-up the catalogue's own file name stays in place.
    if (popUp_.count() > 0) downloadFileName_ = selectedFileName();
}

std::string UpdatePageCatalogue::downloadUrlFor(const std::string& fileName) const {
    // A variant's own address wins, then the address of the catalogue's main file, and last the
    // base joined with the name; a join that fails gives an empty string.
    for (const auto& v : latest_.variants) {
        if (v.fileName == fileName && !v.url.empty()) return v.url;
    }
    if (fileName == latest_.fileName && !latest_.url.empty()) return latest_.url;
    return net::joinBaseAndPath(downloadBase(), fileName).value_or(std::string());
}

std::string UpdatePageCatalogue::downloadBase() const { return base_.empty() ? net::serverBase() : base_; }

void UpdatePageCatalogue::startCatalogueRead(int newState) {
    // State and busy flag are set before the refresh, so that both refreshes already show the read
    // as running.
    fields_.state = newState;
    AppControllerInterface* a = host_.app();
    if (a) a->state().onProcessing = true;
    host_.refreshBoth();
    CatalogueRequest request;
    request.mode = host_.appMode();
    if (a) {
        const AppState& s = a->state();
        request.deviceTarget = s.deviceTarget.load();
        request.device = a->dataCopy();
        request.languageFirmware = s.strLanguageFirmware.get();
        request.languageManager = s.strLanguageManager.get();
        request.applyToLanguageFirmware = s.applyToLanguageFirmware.load();
        request.uiLanguage = s.languageManager.load();
    }
    if (fields_.backupInfo && fields_.backupInfo->record) request.backup = *fields_.backupInfo->record;
    request.checkNewUpdate = checkNewUpdate_;
    // A previous read of this page has ended (its flag was seen); the old
    // object is joined before a fresh one starts.
    catalogue_ = std::make_unique<CatalogueWorker>();
    catalogueApplied_ = false;
    catalogueReplied_ = false;
    CatalogueWorker::EndFlags flags;
    // A firmware read ends by writing the state itself. A restore read signals through
    // updateFinished and leaves kReadingRevisions standing, which applyCatalogueOutcome() tests to
    // choose its branch.
    if (newState == UpdatePageFields::kReadingFirmware) {
        flags.state = &fields_.state;
    } else {
        flags.updateFinished = &fields_.shared.updateFinished;
    }
    catalogue_->start(std::move(request), CatalogueWorker::Options{}, flags);
}

void UpdatePageCatalogue::applyCatalogueOutcome() {
    if (catalogueApplied_ || !catalogue_) return;
    catalogue_->wait();
    catalogueApplied_ = true;
    const CatalogueOutcome out = catalogue_->outcome();
    latest_ = out.lookup;
    emptyLanguageLists();
    for (const auto& v : latest_.variants) {
        // The vectors grow before the pop-up: the first item added to an empty QComboBox becomes
        // current and emits a signal, and a slot asking for the selection then finds entry 0.
        arrFileNamesLatestVersion_.push_back(v.fileName);
        arrLanguageFirmware_.push_back(v.language);
        popUp_.addItem(QString::fromStdString(v.title));
    }
    if (latest_.selectedVariant >= 0 && latest_.selectedVariant < popUp_.count()) {
        popUp_.setCurrentIndex(latest_.selectedVariant);
    }
    downloadFileName_ = latest_.fileName;
    addressInSettingsKeyRange_ = out.addressInSettingsKeyRange;
    catalogueReplied_ = out.replied;
    base_ = out.base;
    if (fields_.state.load() == UpdatePageFields::kReadingRevisions || host_.appMode() != kModeFirmwareUpdate) {
        // The catalogue can only withdraw the permission: if the backup reading has set it to
        // false, a good outcome doesn't bring it back.
        fields_.restorePossible = fields_.restorePossible.load() && out.restorePossible;
    } else {
        // After resetLatest(false) the earlier decision survives this one read; the next read
        // decides again.
        if (checkNewUpdate_) fields_.newUpdateFound = out.newUpdateFound;
        checkNewUpdate_ = true;
    }
}

}  // namespace vl
