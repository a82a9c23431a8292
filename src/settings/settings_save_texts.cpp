#include "settings/settings_save_texts.h"

#include "core/texts/format_text.h"
#include "core/texts/text_macros.h"

namespace vl::SettingsSaveTexts {
namespace {

VL_TEXT_TABLE(kCannotSave, "Cannot save %@",
              "Impossible d'enregistrer %@", "%@ kann nicht gespeichert werden", "Impossibile salvare %@",
              "%@を保存できません", "%@을(를) 저장할 수 없습니다", "No se puede guardar %@", "Kan %@ niet opslaan",
              "Не удалось сохранить %@", "无法保存%@", "Kohdetta %@ ei voi tallentaa", "Nelze uložit %@",
              "Nie można zapisać %@");

// Setting names: thirteen entries indexed by the language itself (English first).
using Names = std::string_view[13];
constexpr Names kEdr = {"EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR", "EDR"};
constexpr Names kDeviceSetting = {"Device Setting", "Paramètres de l'appareil", "Geräteeinstellung",
                                  "Impostazioni dispositivo", "デバイス設定", "장치 설정",
                                  "Configuración del dispositivo", "Apparaatinstelling", "Настройки устройства",
                                  "设备设置", "Laiteasetukset", "Nastavení zařízení", "Ustawienia urządzenia"};
constexpr Names kVoxIntercom = {"VOX Intercom", "VOX intercom", "VOX-Intercom", "VOX interfono", "VOXインターコム",
                                "VOX 인터컴", "VOX intercomunicador", "VOX-intercom", "VOX интерком", "VOX 对讲",
                                "VOX-sisäpuhelin", "VOX interkom", "VOX interkom"};
constexpr Names kVoxPhone = {"VOX Phone", "VOX téléphone", "VOX-Telefon", "VOX telefono", "VOX電話", "VOX 전화",
                             "VOX teléfono", "VOX-telefoon", "VOX телефон", "VOX 电话", "VOX-puhelin", "VOX telefon",
                             "VOX telefon"};
constexpr Names kFmRadio = {"FM Radio Setting", "Réglages radio FM", "UKW-Radio-Einstellung", "Impostazioni radio FM",
                            "FMラジオ設定", "FM 라디오 설정", "Configuración de radio FM", "FM-radio-instelling",
                            "Настройки FM-радио", "FM 收音机设置", "FM-radion asetukset", "Nastavení rádia FM",
                            "Ustawienia radia FM"};
constexpr Names kChannelTimeout = {"Audio Channel Timeout", "Délai d'expiration du canal audio",
                                   "Zeitlimit Audiokanal", "Timeout canale audio", "オーディオチャンネルタイムアウト",
                                   "오디오 채널 시간 초과", "Tiempo de espera del canal de audio",
                                   "Time-out audiokanaal", "Тайм-аут аудиоканала", "音频通道超时",
                                   "Äänikanavan aikakatkaisu", "Časový limit zvukového kanálu",
                                   "Limit czasu kanału audio"};
constexpr Names kTransmitGain = {"Radio Transmit Gain", "Gain d'émission radio", "Funk-Sendeverstärkung",
                                 "Guadagno di trasmissione radio", "無線送信ゲイン", "무선 송신 게인",
                                 "Ganancia de transmisión de radio", "Zendversterking radio",
                                 "Усиление радиопередачи", "无线发射增益", "Radiolähetyksen vahvistus",
                                 "Zisk rádiového vysílání", "Wzmocnienie nadawania radiowego"};
constexpr Names kSpeedDial = {"Speed Dial Setting", "Réglages de numérotation rapide", "Kurzwahl-Einstellung",
                              "Impostazioni chiamata rapida", "スピードダイヤル設定", "단축 다이얼 설정",
                              "Configuración de marcación rápida", "Snelkeuze-instelling",
                              "Настройки быстрого набора", "快速拨号设置", "Pikavalinnan asetukset",
                              "Nastavení rychlé volby", "Ustawienia szybkiego wybierania"};

const Names* namesOfKey(int key) {
    switch (key) {
    case 239: return &kEdr;
    case 654: return &kDeviceSetting;
    case 664: return &kVoxIntercom;
    case 665: return &kVoxPhone;
    case 671: return &kFmRadio;
    case 682: return &kChannelTimeout;
    case 684: return &kTransmitGain;
    case 8832:
    case 8833:
    case 8834: return &kSpeedDial;
    default: return nullptr;
    }
}

}  // namespace

std::string tavk_string_cannot_save_in(int key, int language) {
    const Names* names = namesOfKey(key);
    std::string_view name;
    // The name tables are read with the language unchanged; outside 0..12 English.
    if (names != nullptr) name = (*names)[language >= 0 && language < 13 ? language : 0];
    return formatText(kCannotSave.in(language), {name});
}

}  // namespace vl::SettingsSaveTexts
