#pragma once
// The words of the job line: "-type" and every flag name, each written here once. The
// descriptions of the kinds and destinations (ScreenJobLine.h, MediaJobLine.h) pair
// them with their records' members; the reader and the tasks manager's writer both
// read those descriptions.
namespace JobFlagName
{
inline constexpr wchar_t kType[] = L"-type";

// A screen line's head and tail.
inline constexpr wchar_t kDestination[] = L"-esParam";
inline constexpr wchar_t kSelectionType[] = L"-escType";
inline constexpr wchar_t kSize[] = L"-size";
inline constexpr wchar_t kDuration[] = L"-duration";
inline constexpr wchar_t kFrequence[] = L"-freq";
inline constexpr wchar_t kCaptureCursor[] = L"-captCursor";

// Shared by destinations and recordings.
inline constexpr wchar_t kFile[] = L"-file";
inline constexpr wchar_t kPath[] = L"-path";
inline constexpr wchar_t kImageType[] = L"-imgType";
inline constexpr wchar_t kOverwrite[] = L"-overwrite";
inline constexpr wchar_t kSubject[] = L"-subject";
inline constexpr wchar_t kName[] = L"-name";
inline constexpr wchar_t kCreateUnique[] = L"-createUnique";

// Destinations.
inline constexpr wchar_t kEditorPath[] = L"-editorPath";
inline constexpr wchar_t kServer[] = L"-server";
inline constexpr wchar_t kFrom[] = L"-from";
inline constexpr wchar_t kTo[] = L"-to";
inline constexpr wchar_t kCc[] = L"-cc";
inline constexpr wchar_t kBody[] = L"-body";
inline constexpr wchar_t kImageAttached[] = L"-imgAttached";
inline constexpr wchar_t kUid[] = L"-UID";
inline constexpr wchar_t kPrinterName[] = L"-prtName";
inline constexpr wchar_t kDriverName[] = L"-drvName";
inline constexpr wchar_t kPortName[] = L"-portName";
inline constexpr wchar_t kOrientation[] = L"-orient";
inline constexpr wchar_t kCopies[] = L"-numCopies";
inline constexpr wchar_t kFaxServer[] = L"-svrName";
inline constexpr wchar_t kRecipientNumber[] = L"-recipNum";
inline constexpr wchar_t kRecipientName[] = L"-recipName";
inline constexpr wchar_t kRecipientCompany[] = L"-recipComp";
inline constexpr wchar_t kRecipientDepartment[] = L"-recipDepart";
inline constexpr wchar_t kNote[] = L"-note";
inline constexpr wchar_t kCoverPageName[] = L"-covPgName";
inline constexpr wchar_t kUseCoverPage[] = L"-useCovPg";
inline constexpr wchar_t kConnection[] = L"-connStr";
inline constexpr wchar_t kTable[] = L"-table";
inline constexpr wchar_t kBlobColumn[] = L"-blobCol";
inline constexpr wchar_t kExtraColumns[] = L"-extraCol";
inline constexpr wchar_t kMakeCurrent[] = L"-makeCurrent";
inline constexpr wchar_t kDisplayType[] = L"-displayType";
inline constexpr wchar_t kWebServer[] = L"-webSvr";
inline constexpr wchar_t kHostAddress[] = L"-hostAddr";
inline constexpr wchar_t kPort[] = L"-port";
inline constexpr wchar_t kLogin[] = L"-login";
inline constexpr wchar_t kPassword[] = L"-pwd";
inline constexpr wchar_t kWebPath[] = L"-webPath";

// The type flags of the recordings and playings: 1 a recording, 0 a playing.
inline constexpr wchar_t kTrainingType[] = L"-cbtType";
inline constexpr wchar_t kAudioType[] = L"-audioType";
inline constexpr wchar_t kVideoType[] = L"-videoType";
inline constexpr wchar_t kMovieType[] = L"-presType";

// Recordings and playings.
inline constexpr wchar_t kFileType[] = L"-fileType";
inline constexpr wchar_t kSound[] = L"-sound";
inline constexpr wchar_t kDevice[] = L"-device";
inline constexpr wchar_t kFormat[] = L"-format";
inline constexpr wchar_t kPinName[] = L"-pinName";
inline constexpr wchar_t kSkipMouse[] = L"-skipMouse";
inline constexpr wchar_t kSkipKeyboard[] = L"-skipKb";
inline constexpr wchar_t kRepeat[] = L"-repeat";
inline constexpr wchar_t kAppToLaunch[] = L"-appToLaunch";
inline constexpr wchar_t kCommandLine[] = L"-cmdLine";
inline constexpr wchar_t kLeft[] = L"-left";
inline constexpr wchar_t kTop[] = L"-top";
inline constexpr wchar_t kWidth[] = L"-width";
inline constexpr wchar_t kHeight[] = L"-height";
inline constexpr wchar_t kDelayTime[] = L"-delayTime";
inline constexpr wchar_t kVideoDevice[] = L"-videoDevice";
inline constexpr wchar_t kFramesRate[] = L"-framesRate";
inline constexpr wchar_t kPreview[] = L"-preview";
inline constexpr wchar_t kAudio[] = L"-audio";
inline constexpr wchar_t kAudioDevice[] = L"-audioDevice";
inline constexpr wchar_t kAudioFormat[] = L"-audioFormat";
inline constexpr wchar_t kAudioPinName[] = L"-audioPinName";
} // namespace JobFlagName
