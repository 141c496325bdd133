/*
 * Builds the environment for the settings-page tests and takes it down again. SetUp first clears
 * the private settings registry. It then creates a visible host window and makes it the program's
 * main window. Next it builds a controller, and last the settings sheet inside the host, which is
 * given this fixture as its host. MakeController replaces any existing controller with a new one.
 * The new controller runs over a real screen manager and over supplied or fake training and movie
 * managers, plus fake audio and video managers. The remaining helpers find controls by page index
 * and id, and load a fresh copy of the stored screen settings.
 */
#include "pages/tests/SettingsHostFixture.h"

#include "capture/destinations/CImageDestinations.h"
#include "framework/AppMainWnd.h"
#include "framework/AppWindowText.h"

void SettingsHostTest::SetUp()
{
    // The page tests' registry is private to the program; every test starts from the defaults.
    RegDeleteTreeW(HKEY_CURRENT_USER, INFO_REGISTRY_ROOT);
    const RECT place = {20, 20, 580, 440};
    ASSERT_TRUE(m_host.CreateEx(0, AppRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW),
                                                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                                L"Settings host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, place, nullptr, 0));
    AppSetMainWnd(m_host);
    SetForegroundWindow(m_host);
    MakeController();
    m_sheet = std::make_unique<CPSheetCaptureSettings>(*this);
    ASSERT_TRUE(m_sheet->Create(m_host));
}

void SettingsHostTest::TearDown()
{
    // The sheet is destroyed first. The host's controller pointer is cleared before the controller
    // is freed, so a timer reaching the host after this point finds no controller.
    m_sheet.reset();
    m_host.controller = nullptr;
    m_controller.reset();
    AppSetMainWnd(nullptr);
    m_host.DestroyWindow();
}

void SettingsHostTest::MakeController(std::unique_ptr<ITrainingCaptureManager> training,
                                      std::unique_ptr<IMovieCaptureManager> movie)
{
    // Any old controller is detached from the host before it is freed, so timers never reach a
    // freed controller in between.
    m_host.controller = nullptr;
    m_controller.reset();
    CaptureManagers managers;
    managers.screen = std::make_unique<CScreenCaptureManager>(std::make_unique<CImageDestinations>(), m_dialogs);
    // A raw pointer to the fake is kept only when the fake is made here. The controller owns it
    // through the managers, so m_training is valid only while m_controller lives; when a manager
    // is supplied, the pointer is null.
    m_training = training ? nullptr : new controller_test::FakeTraining;
    managers.training = training ? std::move(training) : std::unique_ptr<ITrainingCaptureManager>(m_training);
    m_movie = movie ? nullptr : new controller_test::FakeMedia;
    managers.movie = movie ? std::move(movie) : std::unique_ptr<IMovieCaptureManager>(m_movie);
    m_audio = new FakeMediaWithRecord<InfoAudioPlaying>;
    m_video = new FakeMediaWithRecord<InfoVideoPlaying>;
    managers.audio.reset(m_audio);
    managers.video.reset(m_video);
    m_controller = std::make_unique<CLocalController>(std::move(managers));
    m_controller->SetHost(this);
    m_host.controller = m_controller.get();
}

CScreenCaptureManagerBase* SettingsHostTest::GetScreenCaptureManager()
{
    return m_controller ? m_controller->GetScreenManager() : nullptr;
}

bool SettingsHostTest::SelectRecordType(EnumSendParam type)
{
    Show(type);
    return true;
}

void SettingsHostTest::Show(int type, int activePage)
{
    m_sheet->ShowPages(type, activePage, true);
}

HWND SettingsHostTest::Item(int page, UINT id)
{
    CPropertyPage* shown = m_sheet->GetPage(page);
    return shown ? shown->GetDlgItem(id) : nullptr;
}

CString SettingsHostTest::Text(int page, UINT id)
{
    return AppGetWindowText(Item(page, id));
}

CPPageSettsCommonTime& SettingsHostTest::TimePage()
{
    CPPageSettsCommonTime* page = m_sheet->GetTimePage();
    EXPECT_NE(nullptr, page);
    return *page;
}

InfoScSettings SettingsHostTest::StoredSettings()
{
    InfoScSettings stored;
    stored.LoadFromRegistry();
    return stored;
}
