#include "settings/main_settings_texts.h"

#include <array>

#include "app/texts/controller_texts.h"
#include "app/texts/format_text.h"
#include "app/texts/text_macros.h"

namespace vl::MainSettingsTexts {

namespace {

// A name table of thirteen entries indexed by the language itself.
using Names = std::array<std::string_view, 13>;

std::string_view pick(const Names& names, int language) {
    return language >= 0 && language < 13 ? names[static_cast<std::size_t>(language)] : names[0];
}

// Order: English, French, German, Italian, Japanese, Korean, Spanish, Dutch,
// Russian, Chinese, Finnish, Czech, Polish.
constexpr Names kVoxIntercom{"VOX Intercom", "VOX Intercom", "VOX-Gegensprechen", "VOX Interfono", "VOX インターコム",
                             "VOX 인터컴", "VOX Intercomunicador", "VOX Intercom", "VOX Интерком", "VOX 对讲",
                             "VOX-sisäpuhelin", "VOX Interkom", "VOX Interkom"};
constexpr Names kVoxPhone{"VOX Phone", "VOX Téléphone", "VOX-Telefon", "VOX Telefono", "VOX 電話", "VOX 전화",
                          "VOX Teléfono", "VOX Telefoon", "VOX Телефон", "VOX 电话", "VOX-puhelin", "VOX Telefon",
                          "VOX Telefon"};
constexpr Names kEDR{"EDR (Enhanced Data Rate)", "EDR (Enhanced Data Rate)", "EDR (Enhanced Data Rate)",
                     "EDR (Enhanced Data Rate)", "EDR (エンハンスト・データ・レート)", "EDR (향상된 데이터 전송률)",
                     "EDR (velocidad de datos mejorada)", "EDR (Enhanced Data Rate)", "EDR (повышенная скорость)",
                     "EDR (增强数据速率)", "EDR (tehostettu tiedonsiirto)", "EDR (zvýšená přenosová rychlost)",
                     "EDR (zwiększona szybkość transmisji)"};
constexpr Names kPLC{"PLC (Packet Loss Concealment)", "PLC (masquage des pertes)", "PLC (Paketverlust-Verdeckung)",
                     "PLC (occultamento perdita pacchetti)", "PLC (パケットロス補正)", "PLC (패킷 손실 보정)",
                     "PLC (ocultación de pérdida de paquetes)", "PLC (pakketverliesmaskering)",
                     "PLC (маскировка потери пакетов)", "PLC (丢包隐藏)", "PLC (pakettihäviön peitto)",
                     "PLC (maskování ztráty paketů)", "PLC (maskowanie utraty pakietów)"};
constexpr Names kBitpool{"High Quality A2DP", "A2DP haute qualité", "A2DP in hoher Qualität", "A2DP alta qualità",
                         "高音質 A2DP", "고음질 A2DP", "A2DP de alta calidad", "A2DP van hoge kwaliteit",
                         "A2DP высокого качества", "高品质 A2DP", "Korkealaatuinen A2DP", "Vysoce kvalitní A2DP",
                         "A2DP wysokiej jakości"};
constexpr Names kMicBoost{"Microphone Boosting", "Amplification du micro", "Mikrofonverstärkung",
                          "Amplificazione microfono", "マイクブースト", "마이크 증폭", "Amplificación del micrófono",
                          "Microfoonversterking", "Усиление микрофона", "麦克风增强", "Mikrofonin vahvistus",
                          "Zesílení mikrofonu", "Wzmocnienie mikrofonu"};
constexpr Names kSidetone{"Sidetone", "Retour de voix", "Mithörton", "Sidetone", "サイドトーン", "사이드톤",
                          "Tono local", "Zijtoon", "Самопрослушивание", "侧音", "Sivuääni", "Příposlech",
                          "Podsłuch własnego głosu"};
constexpr Names kHushwell{"Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™",
                          "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™",
                          "Hushwell Control™", "Hushwell Control™", "Hushwell Control™", "Hushwell Control™",
                          "Hushwell Control™"};
constexpr Names kAGC{"Auto Gain Control", "Contrôle automatique du gain", "Automatische Verstärkungsregelung",
                     "Controllo automatico del guadagno", "オートゲインコントロール", "자동 게인 제어",
                     "Control automático de ganancia", "Automatische versterkingsregeling",
                     "Автоматическая регулировка усиления", "自动增益控制", "Automaattinen vahvistuksen säätö",
                     "Automatické řízení zisku", "Automatyczna regulacja wzmocnienia"};
constexpr Names kAudioBoost{"Audio Boost", "Amplification audio", "Audio-Boost", "Potenziamento audio",
                            "オーディオブースト", "오디오 부스트", "Refuerzo de audio", "Audioversterking",
                            "Усиление звука", "音频增强", "Äänenvahvistus", "Zesílení zvuku", "Wzmocnienie dźwięku"};
constexpr Names kMotion{"Motion Sensor Sensitivity", "Sensibilité du capteur de mouvement",
                        "Empfindlichkeit des Bewegungssensors", "Sensibilità sensore di movimento",
                        "モーションセンサー感度", "모션 센서 감도", "Sensibilidad del sensor de movimiento",
                        "Gevoeligheid bewegingssensor", "Чувствительность датчика движения", "运动传感器灵敏度",
                        "Liiketunnistimen herkkyys", "Citlivost pohybového senzoru", "Czułość czujnika ruchu"};
constexpr Names kConcurra{"Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™",
                          "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™",
                          "Audio Concurra™", "Audio Concurra™", "Audio Concurra™", "Audio Concurra™",
                          "Audio Concurra™"};
constexpr Names kConcurraSens{"Intercom-audio Velunde Sensi...", "Sensibilité Velunde interphone...",
                              "Velunde-Empfindlichkeit Interc...", "Sensibilità Velunde interfono...",
                              "インターコム音声 Velunde 感度", "인터컴 오디오 Velunde 감도",
                              "Sensibilidad Velunde intercom...", "Gevoeligheid Velunde intercom...",
                              "Чувствительность Velunde инт...", "对讲音频 Velunde 灵敏度",
                              "Sisäpuhelimen Velunde-herkk...", "Citlivost Velunde interkomu...",
                              "Czułość Velunde interkomu..."};
constexpr Names kNavigation{"Navigation App Support", "Prise en charge des applis GPS",
                            "Unterstützung für Navi-Apps", "Supporto app di navigazione", "ナビアプリ対応",
                            "내비게이션 앱 지원", "Compatibilidad con apps de navegación",
                            "Ondersteuning navigatie-apps", "Поддержка навигационных приложений",
                            "导航应用支持", "Navigointisovellusten tuki", "Podpora navigačních aplikací",
                            "Obsługa aplikacji nawigacyjnych"};
constexpr Names kRTG{"Radio Transmit Gain", "Gain d'émission radio", "Funk-Sendeverstärkung",
                     "Guadagno di trasmissione radio", "無線送信ゲイン", "무전기 송신 게인",
                     "Ganancia de transmisión de radio", "Zendversterking radio", "Усиление передачи рации",
                     "无线电发射增益", "Radiolähetyksen vahvistus", "Zisk vysílání vysílačky",
                     "Wzmocnienie nadawania radia"};
constexpr Names kACT{"Audio Channel Timeout", "Délai du canal audio", "Zeitlimit des Audiokanals",
                     "Timeout canale audio", "オーディオチャンネルタイムアウト", "오디오 채널 시간 제한",
                     "Tiempo de espera del canal de audio", "Time-out audiokanaal", "Тайм-аут аудиоканала",
                     "音频通道超时", "Äänikanavan aikakatkaisu", "Časový limit zvukového kanálu",
                     "Limit czasu kanału audio"};

VL_TEXT_TABLE_PART(kMoreSettings, "MORE SETTINGS", 1, 10, "PLUS DE PARAMÈTRES", "WEITERE EINSTELLUNGEN",
                   "ALTRE IMPOSTAZIONI", "その他の設定", "추가 설정", "MÁS AJUSTES", "MEER INSTELLINGEN",
                   "ДОПОЛНИТЕЛЬНЫЕ НАСТРОЙКИ", "更多设置", "LISÄÄ ASETUKSIA");

VL_TEXT_TABLE(kNoteEDR,
              "If you use VARNHOLD Bluetooth onboard audio system (e.g. VARNHOLD V2300TR/TRL), please disable this option.",
              "Si vous utilisez le système audio Bluetooth embarqué VARNHOLD (p. ex. VARNHOLD V2300TR/TRL), désactivez cette option.",
              "Wenn Sie das Bluetooth-Bordaudiosystem von VARNHOLD verwenden (z. B. VARNHOLD V2300TR/TRL), deaktivieren Sie diese Option.",
              "Se utilizzate il sistema audio Bluetooth di bordo VARNHOLD (ad es. VARNHOLD V2300TR/TRL), disattivate questa opzione.",
              "VARNHOLD の Bluetooth 車載オーディオシステム (例: VARNHOLD V2300TR/TRL) をお使いの場合は、このオプションを無効にしてください。",
              "VARNHOLD 블루투스 차량 오디오 시스템(예: VARNHOLD V2300TR/TRL)을 사용하는 경우 이 옵션을 해제하십시오.",
              "Si utiliza el sistema de audio Bluetooth de a bordo VARNHOLD (p. ej. VARNHOLD V2300TR/TRL), desactive esta opción.",
              "Gebruikt u het Bluetooth-audiosysteem aan boord van VARNHOLD (bijv. VARNHOLD V2300TR/TRL), schakel deze optie dan uit.",
              "Если вы пользуетесь бортовой аудиосистемой Bluetooth VARNHOLD (например, VARNHOLD V2300TR/TRL), отключите этот параметр.",
              "如果您使用 VARNHOLD 蓝牙车载音响系统（例如 VARNHOLD V2300TR/TRL），请禁用此选项。",
              "Jos käytät VARNHOLD-Bluetooth-ajoneuvoäänijärjestelmää (esim. VARNHOLD V2300TR/TRL), poista tämä asetus käytöstä.",
              "Pokud používáte palubní audiosystém Bluetooth VARNHOLD (např. VARNHOLD V2300TR/TRL), tuto možnost vypněte.",
              "Jeśli korzystasz z pokładowego systemu audio Bluetooth VARNHOLD (np. VARNHOLD V2300TR/TRL), wyłącz tę opcję.");

VL_TEXT_TABLE(kNoteApply, "NOTE: Changes will be applied after device restarts.",
              "REMARQUE : les modifications seront appliquées au redémarrage de l'appareil.",
              "HINWEIS: Die Änderungen werden nach einem Neustart des Geräts übernommen.",
              "NOTA: le modifiche verranno applicate al riavvio del dispositivo.",
              "注意: 変更はデバイスの再起動後に反映されます。",
              "참고: 변경 사항은 장치를 다시 시작한 후에 적용됩니다.",
              "NOTA: los cambios se aplicarán cuando se reinicie el dispositivo.",
              "OPMERKING: de wijzigingen worden toegepast nadat het apparaat opnieuw is opgestart.",
              "ПРИМЕЧАНИЕ. Изменения вступят в силу после перезапуска устройства.",
              "注意：更改将在设备重新启动后生效。",
              "HUOMAUTUS: Muutokset tulevat voimaan, kun laite käynnistyy uudelleen.",
              "POZNÁMKA: Změny se projeví po restartu zařízení.",
              "UWAGA: zmiany zostaną zastosowane po ponownym uruchomieniu urządzenia.");

VL_TEXT_TABLE(kMessageACT, "Audio Channel Timeout should be between 3 and 60. Enter valid value again.",
              "Le délai du canal audio doit être compris entre 3 et 60. Saisissez une valeur valide.",
              "Das Zeitlimit des Audiokanals muss zwischen 3 und 60 liegen. Geben Sie einen gültigen Wert ein.",
              "Il timeout del canale audio deve essere compreso tra 3 e 60. Inserite un valore valido.",
              "オーディオチャンネルタイムアウトは 3～60 の範囲で指定してください。有効な値を入力し直してください。",
              "오디오 채널 시간 제한은 3에서 60 사이여야 합니다. 올바른 값을 다시 입력하십시오.",
              "El tiempo de espera del canal de audio debe estar entre 3 y 60. Introduzca un valor válido.",
              "De time-out van het audiokanaal moet tussen 3 en 60 liggen. Voer een geldige waarde in.",
              "Тайм-аут аудиоканала должен быть от 3 до 60. Введите допустимое значение.",
              "音频通道超时应在 3 到 60 之间。请重新输入有效值。",
              "Äänikanavan aikakatkaisun on oltava välillä 3–60. Anna kelvollinen arvo.",
              "Časový limit zvukového kanálu musí být mezi 3 a 60. Zadejte platnou hodnotu.",
              "Limit czasu kanału audio musi wynosić od 3 do 60. Wprowadź prawidłową wartość.");

}  // namespace

std::string_view tavk_string_more_settings_in(int language) { return kMoreSettings.in(language); }

std::string_view rowLabel(BasicRow row, int language) {
    switch (row) {
        case BasicRow::IntercomVOX: return pick(kVoxIntercom, language);
        case BasicRow::HandsfreeVOX: return pick(kVoxPhone, language);
        case BasicRow::EDR: return pick(kEDR, language);
        case BasicRow::EDRNote: return {};
        case BasicRow::PLC: return pick(kPLC, language);
        case BasicRow::BitpoolRate: return pick(kBitpool, language);
        case BasicRow::MicrophoneBoost: return pick(kMicBoost, language);
        case BasicRow::Sidetone: return pick(kSidetone, language);
        case BasicRow::HushwellControl: return pick(kHushwell, language);
        case BasicRow::AutoGainControl: return pick(kAGC, language);
        case BasicRow::AudioBoost: return pick(kAudioBoost, language);
        case BasicRow::MotionSensorSensitivity: return pick(kMotion, language);
        case BasicRow::AudioConcurra: return pick(kConcurra, language);
        case BasicRow::AudioConcurraSensitivity: return pick(kConcurraSens, language);
        case BasicRow::NavigationAppOverlay: return pick(kNavigation, language);
        case BasicRow::RTG: return pick(kRTG, language);
        case BasicRow::ACT: return pick(kACT, language);
    }
    return {};
}

std::string_view stringNoteEDR(int language) { return kNoteEDR.in(language); }
std::string_view stringNoteApply(int language) { return kNoteApply.in(language); }
std::string_view stringMessageACT(int language) { return kMessageACT.in(language); }

std::string stringACTUnit(int language) {
    return std::string(TavkTexts::tavk_string_seconds_in(language)) + " (3 ~ 60)";
}


// Information texts: English for now; their translation tables are still to come.

std::string_view stringInformationPLC(int) {
    return "[Packet Loss Concealment]\nPLC (Packet Loss Concealment) algorithm is enabled from the factory. It improves the audio quality of the intercom and mobile phone handsfree in the presence of data packet errors within the Bluetooth link. It is recommended that this setting is always enabled. However, if you feel that the audio from the intercom or mobile phone is distorted in certain circumstances, you may be able to disable this setting and check it.";
}

std::string_view stringInformationBitpoolRate(int) {
    return "[High Quality A2DP]\nThis option is enabled by default. Please disable it in case there are frequent audio disconnections while listening to music.";
}

std::string_view stringInformationMicrophoneBoost(int) {
    return "[Microphone Boosting]\nThis option is related with microphone gain setup in handsfree call and enabled by default. If the microphone boosting is disabled, you may need to speak more loudly; however, the environmental noise may become less along with the lowered microphone gain.";
}

std::string_view stringInformationSidetone(int) {
    return "[Sidetone]\nIf enabled, this function allows the listening of your own voice during an intercom or phone conversation.";
}

std::string_view stringInformationHushwellControl(int) {
    return "[Hushwell Control™]\nIf enabled, this function reduces the background noise during an intercom conversation.";
}

std::string_view stringInformationAutoGainControl(int) {
    return "[Auto Gain Control]\nYou can use the auto gain control to keep the volume of recording sounds constant regardless of the loudness. Auto gain control activates when the Bluetooth Mic connects to the Kuvo Bluetooth Dravel Pack or the Kuvo TARNEL. It is useful when you move a lot wearing the Bluetooth Mic from the recording device.";
}

std::string_view stringInformationAudioBoost(int) {
    return "[Audio Boost]\nIf enabled, this function allows the audio exploitation to the maximum levels.";
}

std::string_view stringInformationMotionSensorSensitivity(int) {
    return "[Motion Sensor Sensitivity]\nThis setting determines the sensitivity when you double tap on the surface of the 82T to enter the voice command mode.";
}

std::string_view stringInformationAudioConcurra(int) {
    return "[Audio Concurra™]\n%@ enables you to have an intercom conversation while listening to music, %@, or GPS instructions. Other audio sources are played in the background at a lower volume whenever an intercom conversation starts. When the conversation ends, the other audio resumes at normal volume. If this feature is disabled, any incoming or outgoing intercom transmissions will interrupt audio playback.";
}

std::string_view stringInformationIntercomAudioVelundeSesitivity(int) {
    return "[Intercom-audio Velunde Sensitivity]\nWhen the %@ setting is enabled, if you talk over the intercom while music is playing, then the music volume will be lowered to play in the background. You can adjust the intercom sensitivity to activate this background music mode. Level 1 has the lowest sensitivity and level 10 has the highest.";
}

std::string_view stringInformationNavigationAppOverlay(int) {
    return "[Navigation App Support]\nWhen %@ is enabled, this feature allows you to hear audible instructions from the smartphone's GPS app without lowering the volume. %@ must be enabled to use this feature.";
}

std::string_view stringInformationRTG(int) {
    return "[Radio Transmit Gain]\nRadio Transmit Gain is to adjust the microphone gain (Low, Medium, High) for radio output amplification which is audio out from %@ to connected two-way radio. Changing the Radio Transmit Gain does not affect the volume level of wired or wireless mobile phone connected to %@.";
}

std::string_view stringInformationEDR43(int) {
    return "[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any Bluetooth compatibility problems. If there are such problems, please contact technical support (%@) to disable the EDR setting.";
}

std::string_view stringInformationACT(int) {
    return "[Audio Channel Timeout]\nAudio Channel Timeout is audio idle time condition to close Bluetooth Audio Channel between %@ and Bluetooth headset. Audio channel will automatically close if there is no audio signal coming back from %@ for [Audio Channel Timeout] seconds. The default value is 5 seconds.";
}

}  // namespace vl::MainSettingsTexts
