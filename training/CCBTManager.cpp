#include "training/CCBTManager.h"

#include "audio/AudioFormats.h"
#include "vocabulary/CaptureVocabulary.h"
#include "capture/selection/ICaptureDialogs.h"
#include "common/PathHelpers.h"
#include "common/PathValidation.h"
#include "common/ProgramSearch.h"
#include "common/SystemHelpers.h"
#include "cuehook/CuehookApi.h"
#include "framework/AppGuardedHandler.h"
#include "framework/AppMainWnd.h"
#include "framework/AppMessageBox.h"
#include "framework/AppMessageLoop.h"
#include "framework/CWaitCursor.h"

#include <memory>

namespace
{
const int kResultFailed = 0;
const int kResultCancelled = 1;
const int kResultDone = 2;
const int kTrainingFileType = 2;
// The sound track recorded with a training file: its name with ".wav".
CString SoundTrackOf(const CString& trainingPath)
{
    return WithExtension(trainingPath, L".wav");
}

// With "do not overwrite" a training and its sound track take one number free for both:
// an older sound track whose training is gone is not replaced either. The training's own
// free name stands when no number is free for both.
CString FreePairPath(const CString& trainingPath, const CString& freeTraining)
{
    const int number = FreePairNumber(trainingPath, SoundTrackOf(trainingPath));
    return number ? NumberedFileName(trainingPath, number) : freeTraining;
}

// The wait cursor while the object lives, when on.
class COptionalWaitCursor
{
public:
    explicit COptionalWaitCursor(bool on)
    {
        if (on)
            m_cursor = std::make_unique<CWaitCursor>();
    }

private:
    std::unique_ptr<CWaitCursor> m_cursor;
};

// Takes the messages of one kind waiting in the thread's queue.
void DropWaiting(UINT message)
{
    MSG taken;
    while (PeekMessageW(&taken, nullptr, message, message, PM_REMOVE))
    {
    }
}

// The launch's command line: the program quoted, then the arguments as one quoted argument.
CString LaunchCommandLine(const CString& program, const InfoCBTPlaying& record)
{
    CString line = L"\"" + program + L"\"";
    if (!record.PlayCmdLine.IsEmpty())
        line += L" \"" + record.PlayCmdLine + L"\"";
    return line;
}

bool IsWindowOfProcess(HWND window, DWORD processId)
{
    DWORD owner = 0;
    return window && GetWindowThreadProcessId(window, &owner) && owner == processId;
}

// The window in front once it is the launched process's: a start slower than the delay
// brings it later. After the limit (a program that shows its window through another
// process), whatever window is in front. The thread's windows go on working meanwhile.
HWND LaunchedWindowInFront(DWORD processId)
{
    const DWORD limitMs = 30000;
    AppPumpUntil([processId] { return IsWindowOfProcess(GetForegroundWindow(), processId); }, limitMs);
    return GetForegroundWindow();
}

// A folder of the file's name would let the whole recording run and its save fail.
bool RefuseFolderName(const wchar_t* what, const CString& path, CString& error)
{
    if (!IsExistingFolder(path))
        return true;
    error.Format(L"The %s '%s' cannot be written: a folder has that name.", what, path.GetString());
    return false;
}
} // namespace

CCBTManager::CCBTManager(ICaptureDialogs* dialogs, Mode mode) : m_dialogs(dialogs), m_mode(mode)
{
}

CCBTManager::~CCBTManager()
{
    DeleteStepTimer();
}

void CCBTManager::LoadFromRegistry()
{
    m_recording.LoadFromRegistry();
    m_playing.LoadFromRegistry();
}

bool CCBTManager::IsRecording()
{
    return HkIsRecording();
}

bool CCBTManager::IsRecordingPaused()
{
    return HkIsRecordingPaused();
}

bool CCBTManager::IsPlaying()
{
    return HkIsPlaying();
}

void CCBTManager::SetRecordFlag(bool record)
{
    HkSetRecordFlag(record ? 1 : 0);
}

template <class Settings> int CCBTManager::ChooseRecord(const Settings& live, Settings& working, bool busy, CString& error)
{
    working = live;
    if (!live.IsDisplayFlagOn() || busy)
        return kResultDone;
    if (IsJob())
    {
        error = L"The training settings ask for a dialog, which an unattended job cannot show.";
        return kResultFailed;
    }
    if (!m_dialogs)
        return kResultCancelled;
    return m_dialogs->EditProperties(working, AppGetMainWnd()) == IDOK ? kResultDone : kResultCancelled;
}

int CCBTManager::ChooseRecordingRecord(InfoCBTRecording& working, CString& error)
{
    return ChooseRecord(m_recording, working, HkIsRecording() || HkIsRecordingPaused(), error);
}

int CCBTManager::ChoosePlayingRecord(InfoCBTPlaying& working, CString& error)
{
    return ChooseRecord(m_playing, working, HkIsPlaying() || HkIsPlayingPaused(), error);
}

int CCBTManager::RefuseBusy(bool busy, const wchar_t* what, CString& error)
{
    if (!busy)
        return kResultDone;
    error.Format(L"A training %s is running already.", what);
    return kResultFailed;
}

int CCBTManager::Record(CString& error)
{
    InfoCBTRecording working;
    int result = ChooseRecordingRecord(working, error);
    if (result != kResultDone)
        return result;
    if (IsJob())
    {
        if ((result = RefuseBusy(HkIsRecording(), L"recording", error)) != kResultDone)
            return result;
    }
    else if (HkIsRecording())
        return StopRecording(true, error) ? kResultDone : kResultFailed; // Record toggles
    if ((result = StartRecording(working, error)) != kResultDone)
        return result;
    RunJournalMessageLoop();
    // A Stop command has stopped and saved already, and told its own caller the result.
    if (HkIsRecording() && !StopRecording(true, error))
        return kResultFailed;
    return kResultDone;
}

int CCBTManager::StartRecording(const InfoCBTRecording& working, CString& error)
{
    if (!PrepareOutputFile(working, error))
        return kResultFailed;
    if (working.RecSound && (working.RecSoundDevice.IsEmpty() || working.RecSoundFormat.IsEmpty()))
    {
        error = L"Audio device name and/or format is empty.";
        return kResultFailed;
    }
    PrepareLoop();
    WAVEFORMATEX format{};
    ParseAudioFormat(working.RecSoundFormat, &format);
    HkSetSoundFileName(m_trainingFile);
    // The sound track starts first: its start takes a while, and no input may be taken
    // before the recording runs.
    if (!HkStartRecorder(&working.RecSoundDevice, &format, &working.RecInputPinName, working.RecSkipMouse,
                         working.RecSkipKeyboard, working.RecSound, true, &error) ||
        FAILED(HkInstallRecorder(reinterpret_cast<void*>(&CCBTManager::OnHookEvent),
                                 reinterpret_cast<DWORD_PTR>(this), kHookNotifyCallback, &error)))
    {
        // The recorder slot is left alone: it may be another program's.
        CString ignored;
        SaveTrainingFile(ignored); // ends the sound recording; with no event nothing is written
        HkStopRecorder(true);
        return kResultFailed;
    }
    if (working.RecDuration)
        StartStepTimer(working.RecDuration);
    // The program's own hot keys are off while it records, so they are recorded like any key.
    HookCBTKeyboard::UnInstallKeyboardProc();
    return kResultDone;
}

int CCBTManager::Play(CString& error)
{
    InfoCBTPlaying working;
    int result = ChoosePlayingRecord(working, error);
    if (result != kResultDone)
        return result;
    if (IsJob())
    {
        if ((result = RefuseBusy(HkIsPlaying(), L"playing", error)) != kResultDone)
            return result;
    }
    else if (HkIsPlaying())
    {
        StopPlaying(true); // Play toggles
        return kResultDone;
    }
    if ((result = StartPlaying(working, error)) != kResultDone)
        return result;
    RunJournalMessageLoop();
    StopPlaying(true);
    return kResultDone;
}

int CCBTManager::StartPlaying(const InfoCBTPlaying& working, CString& error)
{
    // The hot keys are off from here: the launch delay dispatches messages, and a hot key
    // must not start a second training inside it.
    HookCBTKeyboard::UnInstallKeyboardProc();
    PrepareLoop();
    // The file chosen in the dialog, when one was shown, is the one played.
    if (!LoadTrainingFile(working.PlayFName, error) || !LaunchTrainingApplication(working, error) ||
        !HkStartSoundPlayer(working.PlayFName, working.PlaySound, &error))
    {
        RestoreHotKeys();
        return kResultFailed;
    }
    CString ignored;
    if (FAILED(HkInstallPlayer(reinterpret_cast<void*>(&CCBTManager::OnHookEvent), reinterpret_cast<DWORD_PTR>(this),
                               kHookNotifyCallback, &error)))
    {
        HkStopSoundPlayer(&ignored);
        RestoreHotKeys();
        return kResultFailed;
    }
    if (working.PlayDuration)
        StartStepTimer(working.PlayDuration);
    if (!HkStartPlayer(working.PlaySkipMouse, working.PlaySkipKeyboard, working.PlaySound, working.PlayRepeat, &error))
    {
        DeleteStepTimer();
        HkUninstallPlayer();
        HkStopSoundPlayer(&ignored);
        RestoreHotKeys();
        return kResultFailed;
    }
    return kResultDone;
}

bool CCBTManager::StopRecording(bool freeEvents, CString& error)
{
    DeleteStepTimer();
    HkUninstallRecorder();
    RestoreHotKeys();
    const bool recorded = HkGetEventCount() > 0;
    bool saved = SaveTrainingFile(error); // also ends the sound recording
    if (saved && !recorded)
    {
        error = L"The recording holds no keyboard or mouse event, so no training file was saved.";
        saved = false;
    }
    HkStopRecorder(freeEvents);
    EndLoop();
    return saved;
}

void CCBTManager::StopPlaying(bool freeEvents)
{
    DeleteStepTimer();
    HkUninstallPlayer();
    HkStopPlayer(freeEvents);
    RestoreHotKeys();
    EndLoop();
}

void CCBTManager::RestoreHotKeys()
{
    CString error;
    if (m_mainWindow && FAILED(HookCBTKeyboard::InstallGlobalKeyboardProc(m_mainWindow, &error)))
        AppMessageBox(error, MB_OK | MB_ICONEXCLAMATION, m_mainWindow);
}

void CCBTManager::StopStep()
{
    // The stop itself runs after the loop, outside the timer's call.
    EndLoop();
}

// The hooks call it from inside the system's hook chain: a session whose handling throws
// ends as though its events had run out.
LRESULT CALLBACK CCBTManager::OnHookEvent(int code, WPARAM, LPARAM event, DWORD_PTR user)
{
    CCBTManager* manager = reinterpret_cast<CCBTManager*>(user);
    if (!manager)
        return 0;
    return AppGuardedCall([&] { return manager->OnEvent(code, event); }, [&] { return manager->EndSession(code); },
                          [&](const CString& reason) {
                              CString text;
                              text.Format(L"The training session's handling of hook code %d failed with %s; the "
                                          L"session was ended.",
                                          code, reason.GetString());
                              return text;
                          });
}

LRESULT CCBTManager::OnEvent(int code, LPARAM event)
{
    if (code != kHookCodeCtrlBreak)
    {
        int result = 0;
        if (HkIsRecording())
            result = HkOnRecordEvent(code, reinterpret_cast<EVENTMSG*>(event));
        else if (HkIsPlaying())
            result = HkOnPlayEvent(code, reinterpret_cast<EVENTMSG*>(event));
        else
            return 0;
        if (result != -1)
            return result;
    }
    // Ctrl+Break, a cancel key, a full event store or the end of the played events: the
    // stop runs after the loop, once the hook's call has returned. The playback driver
    // stops at once on the end reported to HC_SKIP, rather than play the last event on.
    return EndSession(code);
}

LRESULT CCBTManager::EndSession(int code)
{
    EndLoop();
    return code == HC_SKIP ? -1 : 0;
}

void CCBTManager::PrepareLoop()
{
    m_endLoop = false;
    // A cancel left by an earlier session must not end this one.
    DropWaiting(WM_CANCELJOURNAL);
}

void CCBTManager::RunJournalMessageLoop()
{
    // The end is a flag, checked after every message and between waits: a message box
    // that runs its own loop meanwhile cannot swallow it. The system's own cancel of the
    // journal hooks ends the loop as well.
    AppPumpUntil([this] { return m_endLoop; }, INFINITE, [this](const MSG& message) {
        if (message.message != WM_CANCELJOURNAL)
            return false;
        m_endLoop = true;
        return true;
    });
}

bool CCBTManager::PrepareOutputFile(const InfoCBTRecording& record, CString& error)
{
    CString path = record.GetFullPathFileName();
    const bool soundTaken = record.RecSound && IsNameTaken(SoundTrackOf(path));
    if ((IsNameTaken(path) || soundTaken) && !record.RecOverwrite)
    {
        CString name, extension, folder;
        SplitPath(path, name, extension, folder);
        const CString freeTraining = MakeUniqueFileName(folder, record.RecFName, kTrainingFileType, OFK_TRAINING);
        path = record.RecSound ? FreePairPath(path, freeTraining) : freeTraining;
    }
    // A device's name (the console's CONIN$ too) would take no event.
    CString name, extension, folder;
    SplitPath(path, name, extension, folder);
    if (!ValidateFileName(name + extension, error) || !RefuseFolderName(L"training file", path, error) ||
        (record.RecSound && !RefuseFolderName(L"sound track", SoundTrackOf(path), error)) ||
        !CreateDirectoryPath(path, error))
        return false;
    m_trainingFile = path;
    return true;
}


void CCBTManager::StartStepTimer(UINT seconds)
{
    DeleteStepTimer();
    m_timer.reset(new CWndTimer(this));
    m_timer->Start(seconds);
}

void CCBTManager::DeleteStepTimer()
{
    if (m_timer)
        m_timer->Stop();
    m_timer.reset();
}

bool CCBTManager::LoadTrainingFile(const CString& path, CString& error)
{
    COptionalWaitCursor wait(m_mainWindow != nullptr);
    return HkLoadCBTFile(path, &error);
}

bool CCBTManager::SaveTrainingFile(CString& error)
{
    COptionalWaitCursor wait(m_mainWindow != nullptr);
    return HkSaveCBTFile(m_trainingFile, &error);
}

bool CCBTManager::LaunchTrainingApplication(const InfoCBTPlaying& record, CString& error)
{
    CWaitCursor wait;
    if (record.PlayAppFileName.IsEmpty())
        return true;
    // A record may name its program without a path or an extension, as the Run box takes it.
    // A program counts by its attributes: a Store program's alias cannot be opened.
    if (!IsExistingFile(FindProgram(record.PlayAppFileName)))
    {
        error.Format(L"The application to be launched '%s' does not exist.", record.PlayAppFileName.GetString());
        return false;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const bool maximized = record.PlayWndWidth < 1 || record.PlayWndHeight < 1;
    if (maximized)
    {
        startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESIZE | STARTF_USEPOSITION;
        startup.wShowWindow = SW_SHOWMAXIMIZED;
    }
    DWORD processId = 0;
    if (!LaunchApplication(&startup, LaunchCommandLine(record.PlayAppFileName, record), error, &processId))
        return false;
    // The delay lets the program start; the thread's windows go on working meanwhile.
    if (record.PlayDelayTime > 0)
        AppPumpUntil([] { return false; }, static_cast<DWORD>(record.PlayDelayTime) * 1000);
    HWND front = maximized ? nullptr : LaunchedWindowInFront(processId);
    if (front)
        SetWindowPos(front, nullptr, record.PlayWndLeft, record.PlayWndTop, record.PlayWndWidth, record.PlayWndHeight,
                     SWP_SHOWWINDOW | SWP_NOZORDER);
    return true;
}
