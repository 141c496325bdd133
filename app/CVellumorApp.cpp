#include "app/CVellumorApp.h"
#include "Info/InfoGlobalFunctions.h"

#include "app/AppIds.h"
#include "app/AppSeams.h"
#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CMediaManagerAdapter.h"
#include "app/ScreenSaverFolder.h"
#include "app/StartupChecks.h"
#include "audio/WavDestClass.h"
#include "audio/WavWriterRegistration.h"
#include "capture/controller/CLocalController.h"
#include "capture/destinations/CImageDestinations.h"
#include "capture/movie/CPresentationManager.h"
#include "capture/video/CWndVideoRecorder.h"
#include "common/CInstanceCop.h"
#include "common/CMruFileManager.h"
#include "common/PathHelpers.h"
#include "framework/AppMessageBox.h"
#include "framework/AppPrintSetup.h"
#include "framework/AppProfile.h"
#include "framework/CCmdUI.h"

#include <commctrl.h>
#include <commdlg.h>
#include <cwctype>

namespace
{
const wchar_t kRegistryMaker[] = L"Talvono Software";
const int kRecentEntries = 8;

// A name longer than ".xml" that ends in it, in any case.
bool IsConfigurationFile(const wchar_t* fullPath)
{
    const CString path(fullPath);
    const int length = path.GetLength();
    return length > 4 && path.Right(4).CompareNoCase(L".xml") == 0;
}
} // namespace

const wchar_t* const CVellumorApp::kDefaultConfigName = L"DefaultConfig.xml";
const wchar_t* const CVellumorApp::kRecentSection = L"Recent Config Files";

CVellumorApp::CVellumorApp() = default;

CVellumorApp::~CVellumorApp()
{
    ExitInstance();
}

CVellumorApp* AppGetVellumorApp()
{
    return dynamic_cast<CVellumorApp*>(AppGetApp());
}

bool CVellumorApp::InitInstance()
{
    // First of all: a second start brings the first instance forward and ends here, before
    // it shows a box or changes a setting. The guard's mutex stays open for the process.
    const CInstanceCop instanceGuard(true);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    bool socketsStarted = AppWinInit(GetInstanceHandle(), nullptr, GetCmdLine(), GetCmdShow());
    AppSetRegistryKey(kRegistryMaker);
    CString title;
    title.LoadString(IDS_APP_TITLE);
    AppSetProfileName(title);
    AppSetMessageBoxCaption(title);
    PrepareRecentList();
    WriteScreenSaverFolder();
    CheckComponents(socketsStarted);
    m_frame.reset(new CMainFrame(CreateController()));
    m_captureDialogs.SetPageHost(m_frame.get());
    if (!m_frame->LoadFrame())
        return false;
    ShowWindow(m_frame->GetSafeHwnd(), SW_SHOW);
    UpdateWindow(m_frame->GetSafeHwnd());
    return true;
}

void CVellumorApp::SaveRecentList() const
{
    if (m_recentFiles)
        m_recentFiles->WriteLists();
}

void CVellumorApp::ExitInstance()
{
    m_captureDialogs.SetPageHost(nullptr);
    m_frame.reset();
    m_recentFiles.reset();
}

// The default configuration heads a list that holds nothing yet: beside the program where
// its folder can be written, otherwise in the user's data folder.
void CVellumorApp::PrepareRecentList()
{
    m_recentFiles.reset(new CMruFileManager([this](const wchar_t* path) { return OpenDocumentFile(path) != nullptr; }));
    m_recentFiles->AddMruList(ID_FILE_MRU_FIRST, kRecentSection, L"File%d", IsConfigurationFile, kRecentEntries, false,
                              0);
    const CString defaultPath = InfoGlobalFunctions::GetWritableFilePath(kDefaultConfigName);
    if (!m_recentFiles->HasRecentFile(defaultPath))
        AddToRecentFileList(defaultPath);
}

// What the capture kinds need of the system; each failure is told and the start goes on.
void CVellumorApp::CheckComponents(bool socketsStarted)
{
    TellMissingComponents(ReadSystemComponents(socketsStarted));
    RegisterWavWriter();
}

// Audio recording reaches its wave writer by the "WAV Dest" class id, which the system
// does not register: the program's own serves the user where no other is registered.
void CVellumorApp::RegisterWavWriter()
{
    bool registered = false;
    CString error;
    if (!RegisterWavWriterForUser(GetModuleDirectory() + L"\\" + kWavDestModule, registered, error))
    {
        CString text;
        text.Format(L"The wave writer of audio recording cannot be registered for the current user. Error: %s",
                    error.GetString());
        AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    }
}

std::unique_ptr<CLocalController> CVellumorApp::CreateController()
{
    CaptureManagers managers;
    managers.screen.reset(new CScreenCaptureManager(std::make_unique<CImageDestinations>(), m_captureDialogs));
    managers.training = AppCreateTrainingManager(m_captureDialogs);
    managers.audio.reset(new CAudioCaptureAdapter(std::make_unique<CAudioManager>(&m_captureDialogs)));
    auto* video = new CVideoCaptureAdapter;
    // Recordings from a capture device run in the recorder window, which asks its
    // questions through the program's dialogs.
    VideoRecorderFactory recorders = [this](const InfoVideoRecording& recording, HWND owner) {
        return std::unique_ptr<IVideoRecorder>(new CWndVideoRecorder(&recording, owner, &m_captureDialogs));
    };
    video->SetManager(std::make_unique<CVideoManager>(&m_captureDialogs, recorders, video));
    managers.video.reset(video);
    managers.movie.reset(new CPresentationManager(&m_captureDialogs));
    return std::make_unique<CLocalController>(std::move(managers));
}

bool CVellumorApp::OnCmdMsg(UINT id, CmdRequest request, CCmdUI* item)
{
    if (m_recentFiles && id >= ID_FILE_MRU_FIRST && id <= ID_FILE_MRU_LAST)
    {
        if (request == CmdRequest::Run)
            return m_recentFiles->OnOpenRecentFile(id);
        if (request == CmdRequest::Update)
            return m_recentFiles->OnUpdateRecentFile(item);
        return m_recentFiles->FindListByCommandId(id) != nullptr;
    }
    return CWinApp::OnCmdMsg(id, request, item);
}

void CVellumorApp::AddToRecentFileList(const wchar_t* path)
{
    if (m_recentFiles)
        m_recentFiles->AddToRecentFileList(path);
}

CMainFrame* CVellumorApp::OpenDocumentFile(const wchar_t* path)
{
    if (!path || !m_frame)
        return nullptr;
    return m_frame->LoadConfiguration(path) ? m_frame.get() : nullptr;
}

const CCommandMap* CVellumorApp::GetCommandMap() const
{
    static const CCommandMap map = CCommandMapOf<CVellumorApp>(CWinApp::GetCommandMap())
                                       .On(ID_APP_ABOUT, &CVellumorApp::OnAppAbout)
                                       .On(ID_TOOLS_OPTIONS, &CVellumorApp::OnOptions)
                                       .On(ID_FILE_PAGE_SETUP, &CVellumorApp::OnPageSetup);
    return &map;
}

void CVellumorApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

// The dialog edits the controller's options: the output window follows them at once and a
// later Save Configuration writes them.
void CVellumorApp::OnOptions()
{
    if (!m_frame)
        return;
    AppCreateMainDialogs()->ShowOptions(GetLocalController()->GetGlobalOptions());
    m_frame->TrimOutput();
}

// The printer chosen here is the one the output window prints to next.
void CVellumorApp::OnPageSetup()
{
    PrintSetupChoice choice;
    AppPrintSetup(m_frame ? m_frame->GetSafeHwnd() : nullptr, choice);
}
