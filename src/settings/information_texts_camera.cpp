// Information texts of the camera settings (46Q camera units).
#include "core/texts/text_macros.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/information_text_registry.h"
#include "settings/information_texts.h"

namespace vl::MainSettingsTexts {

namespace {

// Supplies the help texts of the camera settings in 13 languages. Twelve tables sit in an unnamed
// namespace, so other source files reach them only through the accessor functions or through the
// span from cameraInformationTexts(). An accessor passes its language number to in() of one table
// and returns the view it gets; the one for the video mode first asks the device data which of two
// tables fits. Every table lists its strings in the same language order, from English to Polish,
// and each string is a bracketed title, a newline and the body.
VL_TEXT_TABLE(
    kAutoStartRecording,
    "[Auto Start Recording]\nWhen the Auto Start Recording setting is enabled, the camera will automatically start recording video when the WRT-PL7C is powered on.",
    "[Enregistrement automatique]\nLorsque le démarrage automatique de l'enregistrement est activé, la caméra commence automatiquement à filmer dès la mise sous tension du WRT-PL7C.",
    "[Automatischer Aufnahmestart]\nWenn der automatische Aufnahmestart aktiviert ist, beginnt die Kamera automatisch mit der Videoaufnahme, sobald der WRT-PL7C eingeschaltet wird.",
    "[Avvio automatico registrazione]\nQuando l'avvio automatico della registrazione è attivo, la videocamera inizia a registrare automaticamente all'accensione del WRT-PL7C.",
    "[自動録画開始]\n自動録画開始を有効にすると、WRT-PL7C の電源を入れたときにカメラが自動的に動画の録画を始めます。",
    "[자동 녹화 시작]\n자동 녹화 시작을 켜면 WRT-PL7C의 전원을 켤 때 카메라가 자동으로 동영상 녹화를 시작합니다.",
    "[Inicio automático de grabación]\nCuando el inicio automático de grabación está activado, la cámara empieza a grabar vídeo automáticamente al encender el WRT-PL7C.",
    "[Automatisch opnemen]\nAls automatisch opnemen aan staat, begint de camera automatisch video op te nemen zodra de WRT-PL7C wordt ingeschakeld.",
    "[Автостарт записи]\nЕсли включён автоматический запуск записи, камера сама начинает записывать видео при включении WRT-PL7C.",
    "[自动开始录像]\n启用自动开始录像后，WRT-PL7C 开机时摄像头会自动开始录制视频。",
    "[Automaattinen tallennus]\nKun automaattinen tallennuksen aloitus on käytössä, kamera alkaa tallentaa videota automaattisesti, kun WRT-PL7C käynnistetään.",
    "[Automatické spuštění záznamu]\nJe-li automatické spuštění záznamu zapnuté, kamera začne nahrávat video automaticky po zapnutí WRT-PL7C.",
    "[Automatyczne nagrywanie]\nGdy automatyczne rozpoczęcie nagrywania jest włączone, kamera sama zaczyna nagrywać wideo po włączeniu WRT-PL7C.");

// All 13 strings carry the burst size as the digits 10, so a change of that value can be traced by
// the number. Two neighbouring string literals with no comma between them are joined into one by
// the compiler. That would leave 12 texts in a table and move each later language up by one place,
// so after an edit count the strings as well as reading them.
VL_TEXT_TABLE(
    kPhotoMode,
    "[Photo Mode]\nYou can select the photo mode to be either single shot or burst shot. Single shot takes a single photo while burst shot takes 10 photos in one second.",
    "[Mode photo]\nVous pouvez choisir entre la prise de vue unique et la rafale. La prise de vue unique prend une seule photo, tandis que la rafale prend 10 photos en une seconde.",
    "[Fotomodus]\nSie können zwischen Einzelaufnahme und Serienaufnahme wählen. Die Einzelaufnahme macht ein einzelnes Foto, die Serienaufnahme 10 Fotos in einer Sekunde.",
    "[Modalità foto]\nÈ possibile scegliere tra scatto singolo e scatto a raffica. Lo scatto singolo scatta una sola foto, mentre la raffica scatta 10 foto in un secondo.",
    "[写真モード]\n写真モードはシングルショットかバーストショットを選べます。シングルショットは写真を 1 枚、バーストショットは 1 秒間に 10 枚撮影します。",
    "[사진 모드]\n사진 모드를 단일 촬영 또는 연속 촬영으로 선택할 수 있습니다. 단일 촬영은 사진 한 장을, 연속 촬영은 1초에 10장을 찍습니다.",
    "[Modo foto]\nPuede elegir entre disparo único y disparo en ráfaga. El disparo único toma una sola foto, mientras que la ráfaga toma 10 fotos en un segundo.",
    "[Fotomodus]\nU kunt kiezen tussen een enkele opname en een serieopname. Een enkele opname maakt één foto, een serieopname maakt 10 foto's in één seconde.",
    "[Режим фото]\nМожно выбрать одиночный снимок или серийную съёмку. Одиночный снимок делает одну фотографию, а серийная съёмка — 10 фотографий за одну секунду.",
    "[拍照模式]\n您可以选择单张拍摄或连拍模式。单张拍摄拍一张照片，连拍在一秒内拍摄 10 张照片。",
    "[Valokuvatila]\nVoit valita yksittäiskuvan tai sarjakuvauksen. Yksittäiskuva ottaa yhden kuvan, sarjakuvaus 10 kuvaa sekunnissa.",
    "[Režim fotografií]\nMůžete zvolit jednotlivý snímek nebo sériové snímání. Jednotlivý snímek pořídí jednu fotografii, sériové snímání 10 fotografií za sekundu.",
    "[Tryb zdjęć]\nMożesz wybrać zdjęcie pojedyncze lub serię zdjęć. Zdjęcie pojedyncze to jedno ujęcie, a seria to 10 zdjęć w ciągu sekundy.");

// Video mode: firmware below 2.0 knows video and timelapse mode only.
VL_TEXT_TABLE(
    kVideoModeBefore20,
    "[Video Mode]\nYou can select the video mode to be either video mode or timelapse mode. Video mode records a standard video while timelapse mode records series of photos at timed intervals and makes it into a video.",
    "[Mode vidéo]\nVous pouvez choisir entre le mode vidéo et le mode timelapse. Le mode vidéo enregistre une vidéo classique, tandis que le mode timelapse prend une série de photos à intervalles réguliers et en fait une vidéo.",
    "[Videomodus]\nSie können zwischen Videomodus und Zeitraffermodus wählen. Der Videomodus nimmt ein normales Video auf, der Zeitraffermodus nimmt in festen Abständen Fotoserien auf und macht daraus ein Video.",
    "[Modalità video]\nÈ possibile scegliere tra modalità video e modalità timelapse. La modalità video registra un video normale, mentre la modalità timelapse scatta una serie di foto a intervalli regolari e le trasforma in un video.",
    "[ビデオモード]\nビデオモードは、ビデオモードかタイムラプスモードを選べます。ビデオモードは通常の動画を録画し、タイムラプスモードは一定間隔で撮影した一連の写真から動画を作ります。",
    "[비디오 모드]\n동영상 모드를 비디오 모드 또는 타임랩스 모드로 선택할 수 있습니다. 비디오 모드는 일반 동영상을 녹화하고, 타임랩스 모드는 일정한 간격으로 사진을 연속 촬영하여 동영상으로 만듭니다.",
    "[Modo vídeo]\nPuede elegir entre el modo vídeo y el modo timelapse. El modo vídeo graba un vídeo normal, mientras que el modo timelapse toma una serie de fotos a intervalos regulares y las convierte en un vídeo.",
    "[Videomodus]\nU kunt kiezen tussen videomodus en timelapsemodus. De videomodus neemt een gewone video op, de timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt daar een video van.",
    "[Режим видео]\nМожно выбрать режим видео или режим интервальной съёмки. Режим видео записывает обычное видео, а интервальная съёмка делает серию фотографий через заданные промежутки и собирает из них видео.",
    "[视频模式]\n您可以选择视频模式或延时模式。视频模式录制普通视频，延时模式按设定的间隔拍摄一系列照片并合成视频。",
    "[Videotila]\nVoit valita videotilan tai aikavälikuvaustilan. Videotila tallentaa tavallisen videon, aikavälikuvaus ottaa kuvasarjan säännöllisin välein ja tekee siitä videon.",
    "[Režim videa]\nMůžete zvolit režim videa nebo režim časosběru. Režim videa nahrává běžné video, režim časosběru pořizuje v pravidelných intervalech sérii fotografií a vytvoří z nich video.",
    "[Tryb wideo]\nMożesz wybrać tryb wideo lub tryb poklatkowy. Tryb wideo nagrywa zwykłe wideo, a tryb poklatkowy robi serię zdjęć w ustalonych odstępach czasu i składa z nich wideo.");

// From firmware 2.0 the camera also records in a loop.
VL_TEXT_TABLE(
    kVideoModeFrom20,
    "[Video Mode]\nYou can select the video mode to be video mode, timelapse mode, or loop recording mode. Video mode records a normal video. Timelaspe mode records series of photos at timed intervals and makes it into a video. Loop recording mode constantly records videos at timed intervals, replacing old video files when memory is full.",
    "[Mode vidéo]\nVous pouvez choisir le mode vidéo, le mode timelapse ou le mode d'enregistrement en boucle. Le mode vidéo enregistre une vidéo normale. Le mode timelapse prend une série de photos à intervalles réguliers et en fait une vidéo. Le mode d'enregistrement en boucle enregistre sans cesse des vidéos par intervalles et remplace les anciens fichiers lorsque la mémoire est pleine.",
    "[Videomodus]\nSie können zwischen Videomodus, Zeitraffermodus und Loop-Aufnahmemodus wählen. Der Videomodus nimmt ein normales Video auf. Der Zeitraffermodus nimmt in festen Abständen Fotoserien auf und macht daraus ein Video. Der Loop-Aufnahmemodus nimmt ständig Videos in festen Abschnitten auf und ersetzt alte Videodateien, wenn der Speicher voll ist.",
    "[Modalità video]\nÈ possibile scegliere tra modalità video, modalità timelapse e modalità di registrazione in loop. La modalità video registra un video normale. La modalità timelapse scatta una serie di foto a intervalli regolari e le trasforma in un video. La modalità di registrazione in loop registra continuamente video a intervalli, sostituendo i file più vecchi quando la memoria è piena.",
    "[ビデオモード]\nビデオモードは、ビデオモード、タイムラプスモード、ループ録画モードから選べます。ビデオモードは通常の動画を録画します。タイムラプスモードは一定間隔で撮影した一連の写真から動画を作ります。ループ録画モードは一定間隔で動画を録画し続け、メモリーがいっぱいになると古い動画ファイルを上書きします。", "[비디오 모드]\n동영상 모드를 비디오 모드, 타임랩스 모드 또는 루프 녹화 모드로 선택할 수 있습니다. 비디오 모드는 일반 동영상을 녹화합니다. 타임랩스 모드는 일정한 간격으로 사진을 연속 촬영하여 동영상으로 만듭니다. 루프 녹화 모드는 일정한 간격으로 동영상을 계속 녹화하며, 메모리가 가득 차면 오래된 동영상 파일을 덮어씁니다.", "[Modo vídeo]\nPuede elegir el modo vídeo, el modo timelapse o el modo de grabación en bucle. El modo vídeo graba un vídeo normal. El modo timelapse toma una serie de fotos a intervalos regulares y las convierte en un vídeo. El modo de grabación en bucle graba vídeos continuamente por intervalos y sustituye los archivos antiguos cuando la memoria está llena.",
    "[Videomodus]\nU kunt kiezen tussen videomodus, timelapsemodus en lusopnamemodus. De videomodus neemt een gewone video op. De timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt daar een video van. De lusopnamemodus neemt voortdurend video's op in vaste stukken en vervangt oude videobestanden als het geheugen vol is.",
    "[Режим видео]\nМожно выбрать режим видео, режим интервальной съёмки или режим циклической записи. Режим видео записывает обычное видео. Интервальная съёмка делает серию фотографий через заданные промежутки и собирает из них видео. Циклическая запись постоянно записывает видео отрезками и заменяет старые видеофайлы, когда память заполнена.",
    "[视频模式]\n您可以选择视频模式、延时模式或循环录像模式。视频模式录制普通视频。延时模式按设定的间隔拍摄一系列照片并合成视频。循环录像模式按设定的时长持续录制视频，存储空间已满时覆盖旧的视频文件。",
    "[Videotila]\nVoit valita videotilan, aikavälikuvaustilan tai silmukkatallennustilan. Videotila tallentaa tavallisen videon. Aikavälikuvaus ottaa kuvasarjan säännöllisin välein ja tekee siitä videon. Silmukkatallennus tallentaa videota jatkuvasti jaksoissa ja korvaa vanhat videotiedostot, kun muisti on täynnä.",
    "[Režim videa]\nMůžete zvolit režim videa, režim časosběru nebo režim smyčkového záznamu. Režim videa nahrává běžné video. Režim časosběru pořizuje v pravidelných intervalech sérii fotografií a vytvoří z nich video. Smyčkový záznam nepřetržitě nahrává video v úsecích a po zaplnění paměti přepisuje staré videosoubory.",
    "[Tryb wideo]\nMożesz wybrać tryb wideo, tryb poklatkowy lub tryb nagrywania w pętli. Tryb wideo nagrywa zwykłe wideo. Tryb poklatkowy robi serię zdjęć w ustalonych odstępach czasu i składa z nich wideo. Nagrywanie w pętli stale nagrywa wideo w odcinkach i zastępuje stare pliki wideo, gdy pamięć jest pełna.");

// The three choices are fixed pairs, not two free settings: 60fps goes with 720p only, and 1080p
// comes with 30fps only. The pairs are spelled alike in all 13 languages, for example 1080p/30fps,
// so a changed pair can be replaced by a plain search. A comma inside a quoted string does not end
// a macro argument, so such lists need no escaping.
VL_TEXT_TABLE(kVideoResolution,
              "[Video Resolution]\nYou can select the video resolution to be 1080p/30fps, 720p/60fps, or 720p/30fps.",
              "[Résolution vidéo]\nVous pouvez choisir la résolution vidéo 1080p/30fps, 720p/60fps ou 720p/30fps.",
              "[Videoauflösung]\nSie können als Videoauflösung 1080p/30fps, 720p/60fps oder 720p/30fps wählen.",
              "[Risoluzione video]\nÈ possibile scegliere la risoluzione video 1080p/30fps, 720p/60fps o 720p/30fps.",
              "[ビデオ解像度]\nビデオ解像度は 1080p/30fps、720p/60fps、720p/30fps から選べます。",
              "[비디오 해상도]\n동영상 해상도를 1080p/30fps, 720p/60fps 또는 720p/30fps로 선택할 수 있습니다.",
              "[Resolución de vídeo]\nPuede elegir la resolución de vídeo 1080p/30fps, 720p/60fps o 720p/30fps.",
              "[Videoresolutie]\nU kunt de videoresolutie 1080p/30fps, 720p/60fps of 720p/30fps kiezen.",
              "[Разрешение видео]\nМожно выбрать разрешение видео 1080p/30fps, 720p/60fps или 720p/30fps.",
              "[视频分辨率]\n您可以选择视频分辨率 1080p/30fps、720p/60fps 或 720p/30fps。",
              "[Videon tarkkuus]\nVoit valita videon tarkkuudeksi 1080p/30fps, 720p/60fps tai 720p/30fps.",
              "[Rozlišení videa]\nMůžete zvolit rozlišení videa 1080p/30fps, 720p/60fps nebo 720p/30fps.",
              "[Rozdzielczość wideo]\nMożesz wybrać rozdzielczość wideo 1080p/30fps, 720p/60fps lub 720p/30fps.");

// Names two choices for the time between two photos of the timelapse mode, which the video mode
// texts describe. Going by that description, ten minutes of shooting are 600 seconds and give
// about 600 photos at 1 second or about 60 at 10 seconds. The numbers are digits in every
// language, but the unit changes its form with them (1 seconde, 10 seconden in Dutch), so a new
// value may need another ending too.
VL_TEXT_TABLE(kTimelapseInterval,
              "[Timelapse Interval]\nYou can select the timelapse interval to be either 1 second or 10 seconds.",
              "[Intervalle accéléré]\nVous pouvez choisir un intervalle timelapse de 1 seconde ou de 10 secondes.",
              "[Zeitrafferintervall]\nSie können als Zeitrafferintervall 1 Sekunde oder 10 Sekunden wählen.",
              "[Intervallo timelapse]\nÈ possibile scegliere un intervallo timelapse di 1 secondo o di 10 secondi.",
              "[タイムラプス間隔]\nタイムラプスの撮影間隔は 1 秒か 10 秒を選べます。",
              "[타임랩스 간격]\n타임랩스 간격을 1초 또는 10초로 선택할 수 있습니다.",
              "[Intervalo de timelapse]\nPuede elegir un intervalo de timelapse de 1 segundo o de 10 segundos.",
              "[Timelapse-interval]\nU kunt een timelapse-interval van 1 seconde of 10 seconden kiezen.",
              "[Интервал таймлапса]\nМожно выбрать интервал интервальной съёмки 1 секунду или 10 секунд.",
              "[延时摄影间隔]\n您可以选择 1 秒或 10 秒的延时拍摄间隔。",
              "[Aikavälikuvauksen väli]\nVoit valita aikavälikuvauksen väliksi 1 sekunnin tai 10 sekuntia.",
              "[Interval časosběru]\nMůžete zvolit interval časosběru 1 sekunda nebo 10 sekund.",
              "[Interwał poklatkowy]\nMożesz wybrać interwał trybu poklatkowego 1 sekunda lub 10 sekund.");

// Offers the same three values as kLoopRecordingInterval. The two tables share no strings, so a
// change to the choices of one setting leaves the other as it was, and a change meant for both has
// to be made in 26 strings.
VL_TEXT_TABLE(
    kVideoTaggingInterval,
    "[Video Tagging Interval]\nYou can select the video tagging interval to be 1 min, 3 mins, or 5 mins.",
    "[Intervalle de marquage vidéo]\nVous pouvez choisir un intervalle de marquage vidéo de 1 min, 3 min ou 5 min.",
    "[Video-Markierungsintervall]\nSie können als Video-Markierungsintervall 1 Min., 3 Min. oder 5 Min. wählen.",
    "[Intervallo marcatura video]\nÈ possibile scegliere un intervallo di tagging video di 1 min, 3 min o 5 min.",
    "[ビデオタグ付け間隔]\nビデオタグ付けの間隔は 1 分、3 分、5 分から選べます。",
    "[비디오 태그 간격]\n동영상 태그 간격을 1분, 3분 또는 5분으로 선택할 수 있습니다.",
    "[Intervalo de etiquetado]\nPuede elegir un intervalo de etiquetado de vídeo de 1 min, 3 min o 5 min.",
    "[Interval videomarkering]\nU kunt een interval voor videomarkering van 1 min, 3 min of 5 min kiezen.",
    "[Интервал меток видео]\nМожно выбрать интервал меток видео 1 мин, 3 мин или 5 мин.",
    "[视频标记间隔]\n您可以选择 1 分钟、3 分钟或 5 分钟的视频标记间隔。",
    "[Videon merkintäväli]\nVoit valita videon merkintäväliksi 1 min, 3 min tai 5 min.",
    "[Interval označování videa]\nMůžete zvolit interval značkování videa 1 min, 3 min nebo 5 min.",
    "[Interwał oznaczania wideo]\nMożesz wybrać interwał znakowania wideo 1 min, 3 min lub 5 min.");

// Explains a choice of the loop recording mode, which kVideoModeFrom20 describes and
// kVideoModeBefore20 does not mention. Going by that description, the camera keeps recording in
// pieces of this length and replaces old files once memory is full. Thirty minutes of recording
// then make about 30 files at 1 min, 10 at 3 mins and 6 at 5 mins.
VL_TEXT_TABLE(
    kLoopRecordingInterval,
    "[Loop Recording Interval]\nYou can select the loop recording interval to be 1 min, 3 mins, or 5 mins.",
    "[Intervalle d'enregistrement en boucle]\nVous pouvez choisir un intervalle d'enregistrement en boucle de 1 min, 3 min ou 5 min.",
    "[Endlosaufnahme-Intervall]\nSie können als Loop-Aufnahmeintervall 1 Min., 3 Min. oder 5 Min. wählen.",
    "[Intervallo registrazione in loop]\nÈ possibile scegliere un intervallo di registrazione in loop di 1 min, 3 min o 5 min.",
    "[ループ録画間隔]\nループ録画の間隔は 1 分、3 分、5 分から選べます。",
    "[루프 녹화 간격]\n루프 녹화 간격을 1분, 3분 또는 5분으로 선택할 수 있습니다.",
    "[Intervalo de grabación en bucle]\nPuede elegir un intervalo de grabación en bucle de 1 min, 3 min o 5 min.",
    "[Interval lusopname]\nU kunt een interval voor lusopname van 1 min, 3 min of 5 min kiezen.",
    "[Интервал циклической записи]\nМожно выбрать интервал циклической записи 1 мин, 3 мин или 5 мин.",
    "[循环录像间隔]\n您可以选择 1 分钟、3 分钟或 5 分钟的循环录像间隔。",
    "[Silmukkatallennuksen väli]\nVoit valita silmukkatallennuksen väliksi 1 min, 3 min tai 5 min.",
    "[Interval smyčkového záznamu]\nMůžete zvolit interval smyčkového záznamu 1 min, 3 min nebo 5 min.",
    "[Interwał nagrywania w pętli]\nMożesz wybrać interwał nagrywania w pętli 1 min, 3 min lub 5 min.");

// Lists the levels as words, from low to high, and gives neither numbers nor a default. The words
// are inflected to fit their sentence, as in Finnish matalan, keskitason and korkean, so they
// cannot be swapped one for one with labels in their base form.
VL_TEXT_TABLE(
    kVideoMicrophoneGain,
    "[Video Microphone Gain]\nYou can select the microphone gain on your video to be low, medium, or high.",
    "[Gain du micro vidéo]\nVous pouvez régler le gain du micro de vos vidéos sur faible, moyen ou élevé.",
    "[Video-Mikrofonverstärkung]\nSie können die Mikrofonverstärkung Ihrer Videos auf niedrig, mittel oder hoch stellen.",
    "[Guadagno microfono video]\nÈ possibile impostare il guadagno del microfono dei video su basso, medio o alto.",
    "[ビデオマイクゲイン]\n動画のマイクゲインは低・中・高から選べます。",
    "[비디오 마이크 게인]\n동영상의 마이크 게인을 낮음, 중간 또는 높음으로 선택할 수 있습니다.",
    "[Ganancia del micrófono]\nPuede ajustar la ganancia del micrófono de sus vídeos en baja, media o alta.",
    "[Microfoonversterking video]\nU kunt de microfoonversterking van uw video's op laag, middel of hoog zetten.",
    "[Усиление микрофона видео]\nМожно выбрать усиление микрофона для видео: низкое, среднее или высокое.",
    "[视频麦克风增益]\n您可以将视频的麦克风增益设为低、中或高。",
    "[Videon mikrofonin vahvistus]\nVoit valita videoiden mikrofonin vahvistukseksi matalan, keskitason tai korkean.",
    "[Zesílení mikrofonu videa]\nZisk mikrofonu u videa můžete nastavit na nízký, střední nebo vysoký.",
    "[Wzmocnienie mikrofonu wideo]\nMożesz ustawić wzmocnienie mikrofonu w nagraniach wideo na niskie, średnie lub wysokie.");

// Covers two things in one text: whether the date is recorded into the video, and where the date
// comes from, which is the phone once the camera is on. The camera's name stands inside each
// string and is not filled in through a placeholder, so a camera with another name needs its own
// table or an edit in all 13 strings.
VL_TEXT_TABLE(
    kDateCaption,
    "[Date Caption]\nYou can record or hide date caption during video recording. Turn on the 46Q Camera and the date will be synced with your phone automatically.",
    "[Date incrustée]\nVous pouvez afficher ou masquer la date pendant l'enregistrement vidéo. Allumez la caméra 46Q et la date sera synchronisée automatiquement avec votre téléphone.",
    "[Datumseinblendung]\nSie können das Datum bei der Videoaufnahme einblenden oder ausblenden. Schalten Sie die 46Q-Kamera ein, dann wird das Datum automatisch mit Ihrem Telefon abgeglichen.",
    "[Data in sovrimpressione]\nÈ possibile registrare o nascondere la data durante la registrazione video. Accendere la videocamera 46Q e la data verrà sincronizzata automaticamente con il telefono.",
    "[日付表示]\n動画の録画中に日付を記録するか非表示にするかを選べます。46Q カメラの電源を入れると、日付は電話と自動的に同期されます。",
    "[날짜 표시]\n동영상 녹화 중 날짜를 기록하거나 숨길 수 있습니다. 46Q 카메라를 켜면 날짜가 휴대폰과 자동으로 동기화됩니다.",
    "[Fecha en imagen]\nPuede grabar u ocultar la fecha durante la grabación de vídeo. Encienda la cámara 46Q y la fecha se sincronizará automáticamente con su teléfono.",
    "[Datumweergave]\nU kunt de datum tijdens het opnemen van video opnemen of verbergen. Zet de 46Q-camera aan en de datum wordt automatisch met uw telefoon gesynchroniseerd.",
    "[Отметка даты]\nВо время записи видео дату можно записывать или скрывать. Включите камеру 46Q, и дата автоматически синхронизируется с телефоном.",
    "[日期水印]\n录制视频时可以记录或隐藏日期。打开 46Q 摄像头后，日期将自动与您的手机同步。",
    "[Päivämäärämerkintä]\nVoit tallentaa päivämäärän videoon tai piilottaa sen videota tallennettaessa. Kun kytket 46Q-kameran päälle, päivämäärä synkronoidaan automaattisesti puhelimesi kanssa.",
    "[Zobrazení data]\nBěhem nahrávání videa můžete datum zaznamenat nebo skrýt. Zapněte kameru 46Q a datum se automaticky synchronizuje s vaším telefonem.",
    "[Znacznik daty]\nPodczas nagrywania wideo możesz zapisywać datę lub ją ukryć. Włącz kamerę 46Q, a data zostanie automatycznie zsynchronizowana z telefonem.");

// Each string holds the placeholder %@ twice, and both stand for the name of the same function. %@
// is the object placeholder of Foundation format strings; std::format does not know it. In a
// Foundation format call every %@ takes an argument of its own, so the name has to be passed
// twice. With X as the name, the English text reads "turn on X and record everything" and later
// "Turn off X if you want". Translations must keep both places, and a plain percent sign added to
// the text would have to be written %%.
VL_TEXT_TABLE(
    kSpeakerSoundRecording,
    "[Speaker Sound Recording]\nYou can choose to turn on %@ and record everything you hear through your speakers as well as your voice during video recording. Turn off %@ if you want to record your voice only.",
    "[Enregistrer le son des haut-parleurs]\nVous pouvez activer %@ pour enregistrer pendant la vidéo tout ce que vous entendez dans vos haut-parleurs ainsi que votre voix. Désactivez %@ si vous voulez enregistrer uniquement votre voix.",
    "[Lautsprecherton aufnehmen]\nSie können %@ einschalten und bei der Videoaufnahme alles aufnehmen, was Sie über Ihre Lautsprecher hören, sowie Ihre Stimme. Schalten Sie %@ aus, wenn Sie nur Ihre Stimme aufnehmen möchten.",
    "[Registrazione audio altoparlanti]\nÈ possibile attivare %@ e registrare durante il video tutto ciò che si sente dagli altoparlanti oltre alla propria voce. Disattivare %@ per registrare solo la propria voce.",
    "[スピーカー音声録音]\n%@ をオンにすると、動画の録画中にスピーカーから聞こえるすべての音と自分の声を録音できます。自分の声だけを録音したい場合は %@ をオフにしてください。",
    "[스피커 소리 녹음]\n%@ 기능을 켜면 동영상 녹화 중 스피커로 들리는 모든 소리와 자신의 목소리를 녹음할 수 있습니다. 자신의 목소리만 녹음하려면 %@ 기능을 끄십시오.",
    "[Grabar sonido de altavoces]\nPuede activar %@ y grabar durante el vídeo todo lo que oye por los altavoces además de su voz. Desactive %@ si solo quiere grabar su voz.",
    "[Luidsprekergeluid opnemen]\nU kunt %@ aanzetten en tijdens het filmen alles opnemen wat u via uw luidsprekers hoort, samen met uw stem. Zet %@ uit als u alleen uw stem wilt opnemen.",
    "[Запись звука динамиков]\nМожно включить функцию %@ и записывать во время видео всё, что вы слышите в динамиках, вместе со своим голосом. Выключите %@, если хотите записывать только свой голос.",
    "[扬声器声音录制]\n您可以打开 %@，在录制视频时录下扬声器中听到的所有声音以及您的声音。如果只想录制您的声音，请关闭 %@。",
    "[Kaiutinäänen tallennus]\nVoit ottaa %@ -toiminnon käyttöön ja tallentaa videon aikana kaiken, mitä kuulet kaiuttimista, sekä oman äänesi. Poista %@ käytöstä, jos haluat tallentaa vain oman äänesi.",
    "[Záznam zvuku reproduktorů]\nMůžete zapnout funkci %@ a během natáčení nahrávat vše, co slyšíte v reproduktorech, spolu se svým hlasem. Pokud chcete nahrávat jen svůj hlas, funkci %@ vypněte.",
    "[Nagrywanie dźwięku głośników]\nMożesz włączyć funkcję %@ i nagrywać podczas filmowania wszystko, co słyszysz w głośnikach, razem z własnym głosem. Wyłącz funkcję %@, jeśli chcesz nagrywać tylko swój głos.");

// Carries %@ twice, to be filled as in kSpeakerSoundRecording. The five minutes are written as a
// word in eleven strings and as the digit 5 in Japanese and Korean, so a search for the digit
// finds only those two. Some languages put their word for function next to the placeholder, such
// as funkci in Czech and 기능 in Korean. The grammatical ending then falls on that word, and the
// inserted name can stay unchanged.
VL_TEXT_TABLE(
    kAutoCameraSleep,
    "[Auto Camera Sleep]\nYou can choose to turn on %@ and set the camera to automatically power off after five minutes of inactivity. Turn off %@ if you do not want your camera to turn off automatically.",
    "[Veille auto de la caméra]\nVous pouvez activer %@ pour que la caméra s'éteigne automatiquement après cinq minutes d'inactivité. Désactivez %@ si vous ne voulez pas que la caméra s'éteigne automatiquement.",
    "[Kamera-Ruhemodus automatisch]\nSie können %@ einschalten, damit sich die Kamera nach fünf Minuten ohne Aktivität automatisch ausschaltet. Schalten Sie %@ aus, wenn sich Ihre Kamera nicht automatisch ausschalten soll.",
    "[Sospensione automatica fotocamera]\nÈ possibile attivare %@ perché la videocamera si spenga automaticamente dopo cinque minuti di inattività. Disattivare %@ se non si desidera che la videocamera si spenga da sola.",
    "[カメラ自動スリープ]\n%@ をオンにすると、操作がないまま 5 分たつとカメラの電源が自動的に切れます。カメラの電源を自動で切りたくない場合は %@ をオフにしてください。",
    "[카메라 자동 절전]\n%@ 기능을 켜면 5분 동안 사용하지 않을 때 카메라 전원이 자동으로 꺼집니다. 카메라가 자동으로 꺼지지 않게 하려면 %@ 기능을 끄십시오.",
    "[Reposo automático de la cámara]\nPuede activar %@ para que la cámara se apague automáticamente tras cinco minutos de inactividad. Desactive %@ si no quiere que la cámara se apague sola.",
    "[Automatische camerasluimer]\nU kunt %@ aanzetten, zodat de camera na vijf minuten zonder activiteit automatisch uitgaat. Zet %@ uit als u niet wilt dat uw camera automatisch uitgaat.",
    "[Автосон камеры]\nМожно включить функцию %@, чтобы камера автоматически выключалась через пять минут бездействия. Выключите %@, если не хотите, чтобы камера выключалась сама.",
    "[相机自动休眠]\n您可以打开 %@，让摄像头在闲置五分钟后自动关机。如果不希望摄像头自动关机，请关闭 %@。",
    "[Kameran automaattinen lepotila]\nVoit ottaa %@ -toiminnon käyttöön, jolloin kamera sammuu automaattisesti viiden minuutin käyttämättömyyden jälkeen. Poista %@ käytöstä, jos et halua kameran sammuvan automaattisesti.",
    "[Automatický spánek kamery]\nMůžete zapnout funkci %@, aby se kamera po pěti minutách nečinnosti automaticky vypnula. Pokud nechcete, aby se kamera vypínala sama, funkci %@ vypněte.",
    "[Automatyczne uśpienie kamery]\nMożesz włączyć funkcję %@, aby kamera wyłączała się automatycznie po pięciu minutach bezczynności. Wyłącz funkcję %@, jeśli nie chcesz, aby kamera wyłączała się sama.");

}  // namespace

// Hands the language number on without checking it; what a number outside the known languages
// yields is decided in the table's in(). The result is a std::string_view, which owns nothing and
// promises no terminating zero, so a caller that needs a C string has to make a copy. Its size
// counts bytes, not letters: in UTF-8 the Japanese title 自動録画開始 has 6 characters but 18 bytes.
std::string_view stringInformationAutoStartRecording(int language) { return kAutoStartRecording.in(language); }
std::string_view stringInformationPhotoMode(int language) { return kPhotoMode.in(language); }
// Needs the device data besides the language because two video modes are explained below version
// 2.0 and three from it on. The second parameter also means that this accessor does not fit a
// function pointer that takes only an int, as its neighbours do. The data is read during the call
// and nothing of it is kept here.
std::string_view stringInformationVideoMode(int language, const KUVOBluetoothDeviceData& data) {
    // Zero counts as reached, so a device for which the comparison reports equality with 2.0 gets
    // the longer text. With > in place of >=, that version would be told about two modes only.
    const bool from20 = data.compareVersionUpToMinorWithMajor_Minor(2, 0) >= 0;
    // The parentheses are needed because the dot binds tighter than ?:. Without them in() would be
    // called on kVideoModeBefore20 alone, and the other branch would be a whole table and not a
    // text. Traced through: a comparison result of 0 or 1 makes from20 true and leads to the text
    // with loop recording, while -1 leads to the one with video and timelapse mode only.
    return (from20 ? kVideoModeFrom20 : kVideoModeBefore20).in(language);
}
// Lists the same three pairs for every device, as nothing about the device comes in. A caller that
// hides one of the resolutions still gets it mentioned in this text.
std::string_view stringInformationVideoResolution(int language) { return kVideoResolution.in(language); }
// Returns the text whether or not timelapse mode is chosen; when to offer it is up to the caller.
std::string_view stringInformationTimelapseInterval(int language) { return kTimelapseInterval.in(language); }
std::string_view stringInformationVideoTaggingInterval(int language) { return kVideoTaggingInterval.in(language); }
// Has no version check, unlike stringInformationVideoMode: the loop text comes back even for a
// device below 2.0, whose video mode text does not mention loops. A caller that wants the two to
// agree must make the same comparison with 2.0 itself.
std::string_view stringInformationLoopRecordingInterval(int language) { return kLoopRecordingInterval.in(language); }
// The result tells what can be chosen, not which level is set, since no setting is passed in.
std::string_view stringInformationVideoMicrophoneGain(int language) { return kVideoMicrophoneGain.in(language); }
// This text comes back finished, with no placeholder to fill, unlike those of the two accessors
// that follow.
std::string_view stringInformationDateCaption(int language) { return kDateCaption.in(language); }
// Returns the text with both %@ still in it. The caller has to put the function name in, and must
// do so in a new string, since a string_view gives read access only.
std::string_view stringInformationSpeakerSoundRecording(int language) { return kSpeakerSoundRecording.in(language); }
// Comes back unfilled like the speaker text: shown as it is, the English version would say "turn
// on %@ and set the camera to automatically power off". The inserted name should be taken in the
// same language, or the sentence mixes two.
std::string_view stringInformationAutoCameraSleep(int language) { return kAutoCameraSleep.in(language); }

}  // namespace vl::MainSettingsTexts

namespace vl::detail {

// Lets code that walks over the texts reach the tables without knowing the accessors. It has to
// stand in this source file, because names in an unnamed namespace cannot be used from another
// one. The using directive makes them visible here, since lookup in MainSettingsTexts also finds
// the members of its unnamed namespace. A table left out of the list still serves its accessor but
// is absent from the span.
std::span<const RegisteredText> cameraInformationTexts() {
    using namespace MainSettingsTexts;
    // Has 12 rows for 12 tables but only 11 accessors, since the video mode keeps two tables
    // behind one accessor. In the macro rows the first argument is the accessor's name without
    // stringInformation, so PhotoMode goes with kPhotoMode. The two video mode rows come last, at
    // index 10 and 11, and are written out with labels of their own and a null pointer in third
    // place. Code that reads that member must be ready for null.
    static const RegisteredText entries[] = {
        VL_INFORMATION_TEXT(AutoStartRecording, kAutoStartRecording),
        VL_INFORMATION_TEXT(PhotoMode, kPhotoMode),
        VL_INFORMATION_TEXT(VideoResolution, kVideoResolution),
        VL_INFORMATION_TEXT(TimelapseInterval, kTimelapseInterval),
        VL_INFORMATION_TEXT(VideoTaggingInterval, kVideoTaggingInterval),
        VL_INFORMATION_TEXT(LoopRecordingInterval, kLoopRecordingInterval),
        VL_INFORMATION_TEXT(VideoMicrophoneGain, kVideoMicrophoneGain),
        VL_INFORMATION_TEXT(DateCaption, kDateCaption),
        VL_INFORMATION_TEXT(SpeakerSoundRecording, kSpeakerSoundRecording),
        VL_INFORMATION_TEXT(AutoCameraSleep, kAutoCameraSleep),
        RegisteredText{"stringInformationVideoMode[below 2.0]", &kVideoModeBefore20, nullptr, false},
        RegisteredText{"stringInformationVideoMode[from 2.0]", &kVideoModeFrom20, nullptr, false},
    };
    // The array turns into a span of a pointer and a length, and the length comes from the array
    // type, so a new row needs no count to be updated. This works only because entries is static:
    // an automatic array would end with the call and leave the span pointing at dead storage.
    return entries;
}

}  // namespace vl::detail
