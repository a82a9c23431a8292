#pragma once
#include <string>

// What the precaution page keeps with the application: whether it is shown at
// the next start, whether the rider has another input device, and the current
// user's password for a later device conversion. The password is a secret: it
// lives in memory only, is never logged or shown, and whatever is kept beyond
// the run is its encrypted form (password_codec_encrypt, Base64).
namespace vl {

class PrecautionOperations {
public:
    virtual ~PrecautionOperations() = default;

    virtual bool hidePrecaution() const = 0;
    virtual void setHidePrecaution(bool hide) = 0;
    // The plain password, in memory only; empty when another input device exists.
    virtual std::string strUserPassword() const = 0;
    virtual void setStrUserPassword(const std::string& password) = 0;
    virtual std::string strUserPasswordEncrypted() const = 0;
    virtual void setStrUserPasswordEncrypted(const std::string& encrypted) = 0;
    virtual void setHaveAlternativeInputDevices(bool have) = 0;
};

// An in-memory keeper of those values. A replaced or dropped plain password is
// overwritten before its memory is released.
class PrecautionSettingsStore : public PrecautionOperations {
public:
    PrecautionSettingsStore() = default;
    ~PrecautionSettingsStore() override;
    PrecautionSettingsStore(const PrecautionSettingsStore&) = delete;
    PrecautionSettingsStore& operator=(const PrecautionSettingsStore&) = delete;

    bool hidePrecaution() const override { return hidePrecaution_; }
    void setHidePrecaution(bool hide) override { hidePrecaution_ = hide; }
    std::string strUserPassword() const override { return password_; }
    void setStrUserPassword(const std::string& password) override;
    std::string strUserPasswordEncrypted() const override { return encrypted_; }
    void setStrUserPasswordEncrypted(const std::string& encrypted) override { encrypted_ = encrypted; }
    void setHaveAlternativeInputDevices(bool have) override { haveAlternativeInputDevices_ = have; }
    bool haveAlternativeInputDevices() const { return haveAlternativeInputDevices_; }

private:
    bool hidePrecaution_ = false;
    bool haveAlternativeInputDevices_ = true;
    std::string password_;
    std::string encrypted_;
};

// Overwrites the characters of `text`, then empties it.
void wipeString(std::string& text);

}  // namespace vl
