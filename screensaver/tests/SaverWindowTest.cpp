// The picture show in this process: a saver window as the preview child of a test window,
// with the settings in a private HKEY_CURRENT_USER and the picture folder of the test;
// the settings dialog's icons (Wine answers no other process's icon question) and sliders;
// the running flag of a full-screen window.
#include "framework/AppMessageBox.h"
#include "framework/Handles.h"
#include "screensaver/CDlgSettings.h"
#include "screensaver/CVellScreenSaverWnd.h"
#include "screensaver/ScreenSaverLayout.h"
#include "screensaver/resource.h"
#include "screensaver/tests/SaverTestSupport.h"
#include "testing/CStringPrinter.h"
#include "testing/PrivateUserRegistry.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"

#include <commctrl.h>
#include <gtest/gtest.h>

using namespace saver_test;

namespace
{
auto* const g_registry = testing::AddGlobalTestEnvironment(new PrivateUserRegistry);

const COLORREF kTop = RGB(220, 30, 40);
const COLORREF kBottom = RGB(20, 60, 230);
const COLORREF kBlack = RGB(0, 0, 0);

// A saver window that tells when it is deleted.
class CountedSaverWnd : public CVellScreenSaverWnd
{
public:
    explicit CountedSaverWnd(bool& deleted) : m_deleted(deleted) {}
    ~CountedSaverWnd() override { m_deleted = true; }

private:
    bool& m_deleted;
};

class SaverWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteTreeW(HKEY_CURRENT_USER, kScreenSaverKey);
        WriteBytes(m_folder / L"v1.2.bmp", TwoToneBitmap(80, 60, kTop, kBottom));
        HKEY key = nullptr;
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, kScreenSaverKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
        RegCloseKey(key);
        SetText(HKEY_LOCAL_MACHINE, L"ImgPath", m_folder.Path() + L"\\");
        SetText(HKEY_CURRENT_USER, L"Image", L"v1.2");
    }
    void TearDown() override
    {
        if (m_parent)
            DestroyWindow(m_parent);
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kScreenSaverKey, L"ImgPath");
        RegDeleteTreeW(HKEY_CURRENT_USER, kScreenSaverKey);
    }

    // The saver window in a shown test window of the size at the screen's top-left.
    CVellScreenSaverWnd* Start(int width, int height, CVellScreenSaverWnd* window = nullptr)
    {
        m_parent = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                   nullptr, nullptr);
        ShowWindow(m_parent, SW_SHOWNOACTIVATE);
        if (!window)
            window = new CVellScreenSaverWnd();
        if (!window->Create(m_parent, RECT{}))
            return nullptr;
        window->ReadAndRestart();
        return window;
    }

    COLORREF Pixel(int x, int y) const { return WindowPixel(m_parent, x, y); }

    TestFolder m_folder;
    HWND m_parent = nullptr;
};
} // namespace

TEST_F(SaverWindowTest, ThePictureShowsCentredAtItsOwnSizeOnBlack)
{
    CVellScreenSaverWnd* window = Start(300, 200);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(CString(L"v1.2"), window->LoadedName());
    const RECT expected = {110, 70, 190, 130};
    EXPECT_TRUE(EqualRect(&expected, &window->PictureRectangle()));
    EXPECT_EQ(kTop, Pixel(150, 75));
    EXPECT_EQ(kBottom, Pixel(150, 125));
    EXPECT_EQ(kBlack, Pixel(100, 100));
    EXPECT_EQ(kBlack, Pixel(150, 135));
}

TEST_F(SaverWindowTest, TheLogoStandsInForTheLogoNameNoNameAndAMissingFirstPicture)
{
    for (const wchar_t* image : {L"<Vellumor Logo>", L"", L"missing"})
    {
        SetText(HKEY_CURRENT_USER, L"Image", image);
        CVellScreenSaverWnd* window = Start(200, 150);
        ASSERT_NE(nullptr, window);
        EXPECT_EQ(CString(kScreenSaverLogoName), window->LoadedName()) << CString(image).ToAnsi();
        EXPECT_TRUE(window->HasPicture());
        DestroyWindow(m_parent);
        m_parent = nullptr;
    }
}

TEST_F(SaverWindowTest, AMissingPictureKeepsTheOneShownAndAnEmptyPoolShowsTheLogo)
{
    CVellScreenSaverWnd* window = Start(200, 150);
    ASSERT_NE(nullptr, window);
    SetText(HKEY_CURRENT_USER, L"Image", L"gone");
    window->ReadAndRestart();
    EXPECT_EQ(CString(L"v1.2"), window->LoadedName());

    WriteBytes(m_folder / L"ImgPoolFiles.txt", "");
    SetNumber(HKEY_CURRENT_USER, L"IsImagePool", 1);
    SetText(HKEY_CURRENT_USER, L"ImagePoolFiles", L"ImgPoolFiles.txt");
    window->ReadAndRestart();
    EXPECT_EQ(CString(kScreenSaverLogoName), window->LoadedName());
    EXPECT_TRUE(window->Current().pool);
}

TEST_F(SaverWindowTest, TheMosaicRevealsItsCellsInTheFixedOrder)
{
    SetNumber(HKEY_CURRENT_USER, L"Effects", SSE_MOSAIC);
    SetNumber(HKEY_CURRENT_USER, L"Matrix", 0);
    SetNumber(HKEY_CURRENT_USER, L"OrigSize", 0);
    CVellScreenSaverWnd* window = Start(100, 100);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(kBlack, Pixel(30, 30));
    window->MosaicStep(); // cell 6: column 1, row 1
    EXPECT_EQ(kTop, Pixel(30, 30));
    EXPECT_EQ(kBlack, Pixel(30, 70)); // cell 16 comes second
    window->MosaicStep();
    EXPECT_EQ(kBottom, Pixel(30, 70));
    while (window->MosaicCount() < 25)
        window->MosaicStep();
    EXPECT_EQ(kTop, Pixel(99, 0));
    EXPECT_EQ(kBottom, Pixel(0, 99));
}

TEST_F(SaverWindowTest, AnimatedEffectsDrawThePictureUpright)
{
    SetNumber(HKEY_CURRENT_USER, L"OrigSize", 0);
    for (DWORD effect : {SSE_WATER, SSE_FIRE})
    {
        SetNumber(HKEY_CURRENT_USER, L"Effects", effect);
        // Random numbers of 0: the fire sparks on every cell of its start row.
        CVellScreenSaverWnd* window = Start(120, 90, new CVellScreenSaverWnd([] { return 0; }));
        ASSERT_NE(nullptr, window);
        window->WaterFrame(); // flat water: the picture as it is
        EXPECT_EQ(kTop, Pixel(60, 10)) << effect;
        EXPECT_EQ(kBottom, Pixel(60, 80)) << effect;
        if (effect == SSE_FIRE)
        {
            // Each pixel goes 30/256 of the way to its heat's colour: at the bottom row the
            // first frame's heat is 254 x 5 / 7 (five hot cells of seven); the top is cold,
            // which is black.
            window->OverlayFrame();
            const auto blended = [](COLORREF pixel, DWORD colour) {
                const auto towards = [](int from, int to) { return from + (to - from) * 30 / 256; };
                return RGB(towards(GetRValue(pixel), (colour >> 16) & 0xFF),
                           towards(GetGValue(pixel), (colour >> 8) & 0xFF), towards(GetBValue(pixel), colour & 0xFF));
            };
            EXPECT_EQ(blended(kBottom, CFireRoutine::PaletteColour(254 * 5 / 7)), Pixel(60, 89));
            EXPECT_EQ(blended(kTop, 0), Pixel(60, 0));
        }
        DestroyWindow(m_parent);
        m_parent = nullptr;
    }
}

TEST_F(SaverWindowTest, ARevealStopsForARestartAndForTheWindowsEndLeavingTheHeapWhole)
{
    SetNumber(HKEY_CURRENT_USER, L"Effects", SSE_IN_OUT);
    SetNumber(HKEY_CURRENT_USER, L"OrigSize", 0);
    bool deleted = false;
    CVellScreenSaverWnd* window = Start(640, 480, new CountedSaverWnd(deleted));
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(PumpUntil([&] { return window->IsRevealRunning(); }));
    window->ReadAndRestart(); // the memory DC is remade under the running reveal
    ASSERT_TRUE(PumpUntil([&] { return window->IsRevealRunning(); }));
    DestroyWindow(m_parent); // the window goes mid-reveal and deletes itself
    m_parent = nullptr;
    EXPECT_TRUE(deleted);

    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    for (DWORD i = 0; i < count && i < 64; ++i)
        EXPECT_TRUE(HeapValidate(heaps[i], 0, nullptr)) << i;
}

namespace
{
// Counts the message boxes, answering each, while it lives.
class BoxCounter
{
public:
    BoxCounter()
        : m_previous(AppSetMessageBoxHandler([this](const CString& text, const CString&, UINT) {
              ++count;
              lastText = text;
              return IDOK;
          }))
    {
    }
    ~BoxCounter() { AppSetMessageBoxHandler(m_previous); }
    int count = 0;
    CString lastText;

private:
    MessageBoxHandler m_previous;
};

// The width of the icon's colour picture; 0 without an icon.
int IconWidth(HICON icon)
{
    ICONINFO info = {};
    if (!icon || !GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap = {};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}
} // namespace

TEST_F(SaverWindowTest, TheSettingsDialogShowsTheSaversIconAtBothSizes)
{
    CDlgSettings dialog(nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    const auto icon = [&](WPARAM size) {
        return reinterpret_cast<HICON>(SendMessageW(dialog.GetSafeHwnd(), WM_GETICON, size, 0));
    };
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), IconWidth(icon(ICON_BIG)));
    EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), IconWidth(icon(ICON_SMALL)));
    DestroyWindow(dialog.GetSafeHwnd());
}

TEST_F(SaverWindowTest, TheSettingsDialogSavesSlidersMovedByKeysAndReadsThemAgainOnOk)
{
    SetNumber(HKEY_CURRENT_USER, L"Effects", SSE_WATER);
    CDlgSettings dialog(nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    HWND parameter = GetDlgItem(dialog.GetSafeHwnd(), IDC_SETTINGS_PARAM_SLIDER);
    HWND switchTime = GetDlgItem(dialog.GetSafeHwnd(), IDC_SETTINGS_SWITCH_SLIDER);
    const auto press = [](HWND slider, WPARAM key) {
        SendMessageW(slider, WM_KEYDOWN, key, 0);
        SendMessageW(slider, WM_KEYUP, key, 0);
    };
    press(parameter, VK_END);
    EXPECT_EQ(10000u, ReadNumber(L"FreqWater"));
    press(parameter, VK_HOME);
    press(parameter, VK_NEXT);
    EXPECT_EQ(static_cast<DWORD>(SendMessageW(parameter, TBM_GETPOS, 0, 0)), ReadNumber(L"FreqWater"));
    EXPECT_LT(3000u, ReadNumber(L"FreqWater"));
    press(switchTime, VK_END);
    EXPECT_EQ(20000u, ReadNumber(L"ImagePoolSlider"));

    // Positions set without a word from the sliders are taken by OK.
    SendMessageW(parameter, TBM_SETPOS, TRUE, 4321);
    SendMessageW(switchTime, TBM_SETPOS, TRUE, 3);
    SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    EXPECT_EQ(4321u, ReadNumber(L"FreqWater"));
    EXPECT_EQ(13000u, ReadNumber(L"ImagePoolSlider"));
    DestroyWindow(dialog.GetSafeHwnd());
}

TEST_F(SaverWindowTest, TheSettingsDialogSavesThePoolWhenItsPicturesChangeAndTellsAFailureOnce)
{
    const CString poolFile = m_folder / L"ImgPoolFiles.txt";
    WriteBytes(poolFile, (m_folder / L"a.bmp" + L"\r\n" + m_folder / L"b.bmp" + L"\r\n").ToAnsi(CP_UTF8));
    BoxCounter boxes;
    // Another program holds the file open: the dialog reads it and cannot replace it.
    const auto hold = [&] {
        return CreateFileW(poolFile, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    };
    CKernelHandle held(hold());
    ASSERT_TRUE(held.IsValid());
    CDlgSettings dialog(nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    HWND list = GetDlgItem(dialog.GetSafeHwnd(), IDC_SETTINGS_POOL_LIST);
    HWND remove = GetDlgItem(dialog.GetSafeHwnd(), IDC_SETTINGS_REMOVE);
    const auto click = [&](UINT id) {
        SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog.GetSafeHwnd(), id)));
    };
    ASSERT_EQ(2, ListView_GetItemCount(list));
    EXPECT_EQ(1, boxes.count) << "The first save fails.";

    // Selecting rows tells the dialog of several item changes each: the pool stays as it
    // was, nothing is saved and no box comes.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kScreenSaverKey, L"ImagePoolSlider");
    for (int row : {0, 1, 0})
        ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_TRUE(IsWindowEnabled(remove));
    EXPECT_EQ(0xFFFFFFFFu, ReadNumber(L"ImagePoolSlider"));
    EXPECT_EQ(1, boxes.count);

    // Removing the selected rows changes the pool: saved, and the same failure is not told again.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    click(IDC_SETTINGS_REMOVE);
    EXPECT_EQ(1, ListView_GetItemCount(list));
    EXPECT_EQ(10000u, ReadNumber(L"ImagePoolSlider"));
    EXPECT_EQ(1, boxes.count);

    // Once the file is free a change writes it; a failure after that is told again.
    held.Reset();
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    click(IDC_SETTINGS_REMOVE);
    EXPECT_EQ(std::string("\xEF\xBB\xBF"), ReadBytes(poolFile));
    held.Reset(hold());
    click(IDC_SETTINGS_ORIG_SIZE);
    EXPECT_EQ(2, boxes.count);

    held.Reset();
    DestroyWindow(dialog.GetSafeHwnd());
}

// OK after a failure already told: the failed save is told again and the dialog stays
// open; once the file can be written OK saves it and closes.
TEST_F(SaverWindowTest, OkTellsAFailedSaveAgainAndStaysOpen)
{
    const CString poolFile = m_folder / L"ImgPoolFiles.txt";
    WriteBytes(poolFile, (m_folder / L"a.bmp" + L"\r\n").ToAnsi(CP_UTF8));
    BoxCounter boxes;
    // Another program holds the file open: the dialog cannot replace it.
    CKernelHandle held(CreateFileW(poolFile, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   0, nullptr));
    ASSERT_TRUE(held.IsValid());
    CDlgSettings dialog(nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    HWND window = dialog.GetSafeHwnd();
    ShowWindow(window, SW_SHOWNOACTIVATE);
    ASSERT_EQ(1, boxes.count) << "The first save fails.";

    for (int press = 2; press <= 3; ++press)
    {
        SendMessageW(window, WM_COMMAND, IDOK, 0);
        EXPECT_EQ(press, boxes.count) << "OK tells the failed save.";
        EXPECT_TRUE(IsWindowVisible(window)) << "The dialog closed on a failed save.";
    }

    held.Reset();
    SendMessageW(window, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(3, boxes.count);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(std::string("\xEF\xBB\xBF") + (m_folder / L"a.bmp").ToAnsi(CP_UTF8) + "\r\n", ReadBytes(poolFile));
    DestroyWindow(window);
}

// OK with settings the registry does not take: the failure is told, the dialog stays
// open; once the registry takes them OK saves them and closes.
TEST_F(SaverWindowTest, OkTellsAFailedSettingsWriteAndStaysOpen)
{
    // The settings' key cannot be made while its parent lives in memory only: the system
    // makes no lasting key below such a key.
    CString parent = kScreenSaverKey;
    parent = parent.Left(parent.ReverseFind(L'\\'));
    RegDeleteTreeW(HKEY_CURRENT_USER, parent);
    HKEY inMemory = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, parent, 0, nullptr, REG_OPTION_VOLATILE,
                                             KEY_ALL_ACCESS, nullptr, &inMemory, nullptr));
    RegCloseKey(inMemory);
    BoxCounter boxes;
    CDlgSettings dialog(nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    HWND window = dialog.GetSafeHwnd();
    ShowWindow(window, SW_SHOWNOACTIVATE);
    ASSERT_EQ(1, boxes.count) << "The first save fails.";

    SendMessageW(window, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(2, boxes.count) << "OK did not tell the failed save.";
    EXPECT_EQ(CString(L"There was an error saving the screen saver settings in the registry."), boxes.lastText);
    EXPECT_TRUE(IsWindowVisible(window)) << "The dialog closed on a failed save.";

    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTreeW(HKEY_CURRENT_USER, parent));
    SendMessageW(window, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(2, boxes.count);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(10000u, ReadNumber(L"ImagePoolSlider")) << "OK closed without saving the settings.";
    DestroyWindow(window);
}

TEST(SaverWindow, TheRunningFlagIsResetHoweverAFullScreenSaverEnds)
{
    const auto running = [] {
        BOOL flag = FALSE;
        SystemParametersInfoW(SPI_GETSCREENSAVERRUNNING, 0, &flag, 0);
        return flag != FALSE;
    };
    // Ended from elsewhere, and by the closing broadcast: neither passes the close check.
    for (UINT message : {UINT(WM_CLOSE), CScreenSaverWndBase::ClosingMessage()})
    {
        auto* window = new CScreenSaverWndBase();
        ASSERT_TRUE(window->Create(nullptr, RECT{0, 0, 200, 150}));
        HWND handle = window->GetSafeHwnd();
        EXPECT_TRUE(running());
        SendMessageW(handle, message, 0, 0);
        EXPECT_TRUE(PumpUntil([&] { return !IsWindow(handle); }));
        EXPECT_FALSE(running()) << message;
    }
}
