// Row labels and items of the camera units' all-settings rows.
#include "core/texts/setting_labels.h"
#include "core/texts/text_macros.h"

// Language order of every table: French, German, Italian, Japanese, Korean,
// Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
namespace vl::labels {
namespace {

// Provides the camera rows with their labels and with the values that go under them, such as
// modes, resolutions, intervals and recording sources, in thirteen languages each. The file-local
// tables hold the words, and the capitalised constants after the unnamed namespace are the copies
// meant for use outside. Since each constant takes its value from the table of the same name,
// wording is changed in the table alone. The texts do not refer to one another, so terms that
// several labels share, such as those for timelapse and loop recording, have to be kept alike by
// hand.
VL_TEXT_TABLE(photoMode, "Photo Mode", "Mode photo", "Fotomodus", "Modalità foto", "写真モード", "사진 모드",
              "Modo foto", "Fotomodus", "Режим фото", "拍照模式", "Valokuvatila", "Režim fotografií", "Tryb zdjęć");
VL_TEXT_TABLE(singleShot, "Single Shot", "Photo unique", "Einzelaufnahme", "Scatto singolo", "シングルショット",
              "단일 촬영", "Disparo único", "Enkele opname", "Одиночный снимок", "单张拍摄", "Yksittäiskuva",
              "Jeden snímek", "Pojedyncze zdjęcie");
// French, German, Spanish, Dutch and Finnish use the photographer's term for a series of pictures
// here and not a word-for-word rendering of "burst shot". SingleShot is its counterpart, so a new
// wording should keep the two easy to tell apart.
VL_TEXT_TABLE(burstShot, "Burst Shot", "Rafale", "Serienaufnahme", "Scatto a raffica", "連写", "연속 촬영", "Ráfaga",
              "Serieopname", "Серийная съёмка", "连拍", "Sarjakuvaus", "Sériové snímání", "Zdjęcia seryjne");
VL_TEXT_TABLE(videoMode, "Video Mode", "Mode vidéo", "Videomodus", "Modalità video", "ビデオモード", "비디오 모드",
              "Modo vídeo", "Videomodus", "Режим видео", "视频模式", "Videotila", "Režim videa", "Tryb wideo");
// Some languages borrow the English word and others have their own, such as "Zeitraffer" in German
// or "časosběr" in Czech. The label of the timelapse interval uses the same term, so a change here
// calls for one there.
VL_TEXT_TABLE(timelapseMode, "Timelapse Mode", "Mode accéléré", "Zeitraffermodus", "Modalità timelapse",
              "タイムラプスモード", "타임랩스 모드", "Modo timelapse", "Timelapsemodus", "Режим таймлапс",
              "延时摄影模式", "Aikavälikuvaustila", "Režim časosběru", "Tryb poklatkowy");
// Only English, Japanese, Korean and Chinese carry a word for "mode". The other languages name
// just the recording in a loop, which leaves the text close to the first part of their
// LoopRecordingInterval label. The two labels are told apart by the word for interval alone.
VL_TEXT_TABLE(loopRecordingMode, "Loop Recording Mode", "Enregistrement en boucle", "Endlosaufnahme",
              "Registrazione in loop", "ループ録画モード", "루프 녹화 모드", "Grabación en bucle", "Lusopname",
              "Циклическая запись", "循环录像模式", "Silmukkatallennus", "Smyčkový záznam", "Nagrywanie w pętli");
// The values that belong to this label give the frame rate as well as the picture size, although
// the label speaks of resolution only.
VL_TEXT_TABLE(videoResolution, "Video Resolution", "Résolution vidéo", "Videoauflösung", "Risoluzione video",
              "ビデオ解像度", "비디오 해상도", "Resolución de vídeo", "Videoresolutie", "Разрешение видео",
              "视频分辨率", "Videon tarkkuus", "Rozlišení videa", "Rozdzielczość wideo");
// Resolutions and frame rates read the same everywhere.
VL_TEXT_TABLE(resolution1080p30, "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps",
              "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps", "1080p/30fps",
              "1080p/30fps");
// The frame rate has to be part of the text, since 720p comes with 60 and with 30 frames per
// second and the two items would otherwise read the same.
VL_TEXT_TABLE(resolution720p60, "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps",
              "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps", "720p/60fps");
VL_TEXT_TABLE(resolution720p30, "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps",
              "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps", "720p/30fps");
// Takes up the term of TimelapseMode in each language, for example "Intervalle accéléré" beside
// "Mode accéléré" in French.
VL_TEXT_TABLE(timelapseInterval, "Timelapse Interval", "Intervalle accéléré", "Zeitrafferintervall",
              "Intervallo timelapse", "タイムラプス間隔", "타임랩스 간격", "Intervalo de timelapse",
              "Timelapse-interval", "Интервал таймлапса", "延时摄影间隔", "Aikavälikuvauksen väli",
              "Interval časosběru", "Interwał poklatkowy");
// The unit follows each language's own habit: "Sek." with a full stop in German, a Cyrillic letter
// in Russian that only looks like a Latin c, and no space between number and unit in Japanese,
// Korean and Chinese.
VL_TEXT_TABLE(oneSecond, "1 sec", "1 s", "1 Sek.", "1 sec", "1秒", "1초", "1 s", "1 sec", "1 с", "1秒", "1 s", "1 s",
              "1 s");
// Only English needs a plural form. In the other languages the unit is the same as in OneSecond
// and just the number changes.
VL_TEXT_TABLE(tenSeconds, "10 secs", "10 s", "10 Sek.", "10 sec", "10秒", "10초", "10 s", "10 sec", "10 с", "10秒",
              "10 s", "10 s", "10 s");
// Spanish leaves out the word for video, which keeps a long label short. A reader finds only
// "Intervalo de etiquetado" there, so the missing word is not a sign of a different setting.
VL_TEXT_TABLE(videoTaggingInterval, "Video Tagging Interval", "Intervalle de marquage vidéo",
              "Video-Markierungsintervall", "Intervallo marcatura video", "ビデオタグ付け間隔", "비디오 태그 간격",
              "Intervalo de etiquetado", "Interval videomarkering", "Интервал меток видео", "视频标记间隔",
              "Videon merkintäväli", "Interval označování videa", "Interwał oznaczania wideo");
// Chinese writes 分钟, the word for a length of time, where Japanese has 分 alone. The two entries
// must not be made equal just because they look alike.
VL_TEXT_TABLE(oneMinute, "1 min", "1 min", "1 Min.", "1 min", "1分", "1분", "1 min", "1 min", "1 мин", "1分钟", "1 min",
              "1 min", "1 min");
VL_TEXT_TABLE(threeMinutes, "3 mins", "3 min", "3 Min.", "3 min", "3分", "3분", "3 min", "3 min", "3 мин", "3分钟",
              "3 min", "3 min", "3 min");
// As with the seconds, the plural is an English matter: "1 min" becomes "5 mins", while German
// stays with "Min." and Polish with "min".
VL_TEXT_TABLE(fiveMinutes, "5 mins", "5 min", "5 Min.", "5 min", "5分", "5분", "5 min", "5 min", "5 мин", "5分钟",
              "5 min", "5 min", "5 min");
VL_TEXT_TABLE(loopRecordingInterval, "Loop Recording Interval", "Intervalle d'enregistrement en boucle",
              "Endlosaufnahme-Intervall", "Intervallo registrazione in loop", "ループ録画間隔", "루프 녹화 간격",
              "Intervalo de grabación en bucle", "Interval lusopname", "Интервал циклической записи", "循环录像间隔",
              "Silmukkatallennuksen väli", "Interval smyčkového záznamu", "Interwał nagrywania w pętli");
// Spanish again drops the word for video and speaks of the microphone's gain only.
VL_TEXT_TABLE(videoMicrophoneGain, "Video Microphone Gain", "Gain du micro vidéo", "Video-Mikrofonverstärkung",
              "Guadagno microfono video", "ビデオマイクゲイン", "비디오 마이크 게인", "Ganancia del micrófono",
              "Microfoonversterking video", "Усиление микрофона видео", "视频麦克风增益", "Videon mikrofonin vahvistus",
              "Zesílení mikrofonu videa", "Wzmocnienie mikrofonu wideo");
// Translated by meaning and not by the word "caption": Spanish says date in the picture, Chinese
// says date watermark. A new translation should likewise speak of a date shown in the image and
// not of a title.
VL_TEXT_TABLE(dateCaption, "Date Caption", "Date incrustée", "Datumseinblendung", "Data in sovrimpressione", "日付表示",
              "날짜 표시", "Fecha en imagen", "Datumweergave", "Отметка даты", "日期水印", "Päivämäärämerkintä",
              "Zobrazení data", "Znacznik daty");
VL_TEXT_TABLE(speakerSoundRecording, "Speaker Sound Recording", "Enregistrer le son des haut-parleurs",
              "Lautsprecherton aufnehmen", "Registrazione audio altoparlanti", "スピーカー音声録音", "스피커 소리 녹음",
              "Grabar sonido de altavoces", "Luidsprekergeluid opnemen", "Запись звука динамиков", "扬声器声音录制",
              "Kaiutinäänen tallennus", "Záznam zvuku reproduktorů", "Nagrywanie dźwięku głośników");
// The triangle and the space after it are part of the text in every language of the four source
// items. Code that draws these items must not add a marker of its own, and code that needs the
// bare word has to cut both characters off.
VL_TEXT_TABLE(recordingSourceMusic, "▶ Music", "▶ Musique", "▶ Musik", "▶ Musica", "▶ 音楽", "▶ 음악", "▶ Música",
              "▶ Muziek", "▶ Музыка", "▶ 音乐", "▶ Musiikki", "▶ Hudba", "▶ Muzyka");
// German says "UKW", its usual name for the FM band, where the other languages keep the letters
// FM.
VL_TEXT_TABLE(recordingSourceFMRadio, "▶ FM Radio", "▶ Radio FM", "▶ UKW-Radio", "▶ Radio FM", "▶ FMラジオ",
              "▶ FM 라디오", "▶ Radio FM", "▶ FM-radio", "▶ FM-радио", "▶ FM 广播", "▶ FM-radio", "▶ FM rádio",
              "▶ Radio FM");
// The word matches the one in MeshIntercomVoxSensitivity, for example "Interfono" in Italian and
// the stem "sisäpuhelin" in Finnish, so that both rows speak of the same function.
VL_TEXT_TABLE(recordingSourceIntercom, "▶ Intercom", "▶ Intercom", "▶ Intercom", "▶ Interfono", "▶ インターコム",
              "▶ 인터컴", "▶ Intercomunicador", "▶ Intercom", "▶ Интерком", "▶ 对讲", "▶ Sisäpuhelin", "▶ Interkom",
              "▶ Interkom");
VL_TEXT_TABLE(recordingSourcePhone, "▶ Phone", "▶ Téléphone", "▶ Telefon", "▶ Telefono", "▶ 電話", "▶ 전화",
              "▶ Teléfono", "▶ Telefoon", "▶ Телефон", "▶ 电话", "▶ Puhelin", "▶ Telefon", "▶ Telefon");
VL_TEXT_TABLE(autoCameraSleep, "Auto Camera Sleep", "Veille auto de la caméra", "Kamera-Ruhemodus automatisch",
              "Sospensione automatica fotocamera", "カメラ自動スリープ", "카메라 자동 절전",
              "Reposo automático de la cámara", "Automatische camerasluimer", "Автосон камеры", "相机自动休眠",
              "Kameran automaattinen lepotila", "Automatický spánek kamery", "Automatyczne uśpienie kamery");
// French, Dutch, Finnish and Polish say automatic recording and leave out the start. It is the
// beginning of a recording that is meant, as the remaining languages show.
VL_TEXT_TABLE(autoStartRecording, "Auto Start Recording", "Enregistrement automatique", "Automatischer Aufnahmestart",
              "Avvio automatico registrazione", "自動録画開始", "자동 녹화 시작", "Inicio automático de grabación",
              "Automatisch opnemen", "Автостарт записи", "自动开始录像", "Automaattinen tallennus",
              "Automatické spuštění záznamu", "Automatyczne nagrywanie");

}  // namespace

// These copies are fixed at compile time, which constinit enforces, so reading them during
// start-up is no matter of order. The file-local tables cannot be reached from other sources. Only
// these names can, given an extern declaration in the header.
constinit const TextTable PhotoMode = photoMode;
constinit const TextTable SingleShot = singleShot;
constinit const TextTable BurstShot = burstShot;
constinit const TextTable VideoMode = videoMode;
constinit const TextTable TimelapseMode = timelapseMode;
constinit const TextTable LoopRecordingMode = loopRecordingMode;
constinit const TextTable VideoResolution = videoResolution;
// The prefix is there because a C++ name cannot begin with a digit. For the same reason the number
// is spelled out in OneSecond or ThreeMinutes.
constinit const TextTable Resolution1080p30 = resolution1080p30;
constinit const TextTable Resolution720p60 = resolution720p60;
constinit const TextTable Resolution720p30 = resolution720p30;
constinit const TextTable TimelapseInterval = timelapseInterval;
constinit const TextTable OneSecond = oneSecond;
constinit const TextTable TenSeconds = tenSeconds;
constinit const TextTable VideoTaggingInterval = videoTaggingInterval;
constinit const TextTable OneMinute = oneMinute;
constinit const TextTable ThreeMinutes = threeMinutes;
constinit const TextTable FiveMinutes = fiveMinutes;
constinit const TextTable LoopRecordingInterval = loopRecordingInterval;
constinit const TextTable VideoMicrophoneGain = videoMicrophoneGain;
constinit const TextTable DateCaption = dateCaption;
constinit const TextTable SpeakerSoundRecording = speakerSoundRecording;
constinit const TextTable RecordingSourceMusic = recordingSourceMusic;
constinit const TextTable RecordingSourceFMRadio = recordingSourceFMRadio;
constinit const TextTable RecordingSourceIntercom = recordingSourceIntercom;
constinit const TextTable RecordingSourcePhone = recordingSourcePhone;
constinit const TextTable AutoCameraSleep = autoCameraSleep;
constinit const TextTable AutoStartRecording = autoStartRecording;

}  // namespace vl::labels
