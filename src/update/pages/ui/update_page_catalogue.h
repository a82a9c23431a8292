#pragma once
#include <memory>
#include <string>
#include <vector>

#include "update/pages/catalogue_worker.h"
#include "update/pages/firmware_catalogue.h"

class QComboBox;

namespace vl {

class UpdatePageHost;
struct UpdatePageFields;

// The page's side of the catalogue read (threadMethodReadLatest:): it
// starts the catalogue worker with copies of what it reads, takes the
// outcome over on the main thread, and keeps the firmware found with its
// voice-prompt language variants, index for index with the items of the
// language pop-up.
class UpdatePageCatalogue {
public:
    UpdatePageCatalogue(UpdatePageHost& host, UpdatePageFields& fields, QComboBox& popUpLanguageFirmware);
    ~UpdatePageCatalogue();  // stops a read still running and waits for it

    // Forgets the firmware found; `checkNewUpdate` says whether the next read
    // decides newUpdateFound (false after a language change).
    void resetLatest(bool checkNewUpdate);
    // Enters `newState` (kReadingFirmware on the update page, kReadingRevisions
    // on the restore page), refreshes both and starts the worker, which ends
    // by setting that page's end flag.
    void startCatalogueRead(int newState);
    // The finished read's outcome, once: the variants into the pop-up, the
    // decision into the page's fields.
    void applyCatalogueOutcome();
    void cancel();

    // Both variant lists and the pop-up emptied.
    void emptyLanguageLists();
    // The selected variant's language and file (empty without a selection).
    std::string selectedLanguage() const;
    std::string selectedFileName() const;
    // The file a download takes: the catalogue's, or the selected variant's
    // once chooseSelectedFile() took it.
    const std::string& downloadFileName() const { return downloadFileName_; }
    void chooseSelectedFile();
    // Where a file of the catalogue is fetched from.
    std::string downloadUrlFor(const std::string& fileName) const;
    // The base the catalogue was read from: its files, redirects included, stay under it.
    std::string downloadBase() const;

    const CatalogueLookup& latest() const { return latest_; }
    // A 0x5060 whose address asks for a message instead of the sheet.
    bool addressInSettingsKeyRange() const { return addressInSettingsKeyRange_; }
    // The last read got a catalogue from the server.
    bool replied() const { return catalogueReplied_; }

private:
    UpdatePageHost& host_;
    UpdatePageFields& fields_;
    QComboBox& popUp_;
    std::unique_ptr<CatalogueWorker> catalogue_;
    bool catalogueApplied_ = true;
    bool catalogueReplied_ = false;
    bool checkNewUpdate_ = true;
    bool addressInSettingsKeyRange_ = false;
    CatalogueLookup latest_;
    std::vector<std::string> arrFileNamesLatestVersion_;
    std::vector<std::string> arrLanguageFirmware_;
    std::string downloadFileName_;
    std::string base_;
};

}  // namespace vl
