// The saver's settings dialog (/c) driven by real input: the effect and its parameter,
// the image pool with two pictures added through the file dialog, one selected and
// removed, OK; its owner: the window named with "/c:", else the one in front; and its
// layout at two display scales.
#include "screensaver/resource.h"
#include "screensaver/tests/SaverJobFixture.h"
#include "testing/CStringPrinter.h"
#include "testing/ScaledDisplay.h"
#include "testing/TestInput.h"
#include "testing/WindowLayout.h"

#include <commctrl.h>
#include <memory>
#include <gtest/gtest.h>

using namespace saver_test;

namespace
{
CString ReadText(const wchar_t* name)
{
    wchar_t text[MAX_PATH] = L"";
    DWORD size = sizeof(text);
    RegGetValueW(HKEY_CURRENT_USER, kScreenSaverKey, name, RRF_RT_REG_SZ, nullptr, text, &size);
    return text;
}

// Input reaches the saver's windows in the order it is sent: what a key or a click does is
// awaited as the state that follows from it.
void Key(WORD key)
{
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = key;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

// The focused control of the window's thread, in the saver's process; or null.
HWND FocusOf(HWND window)
{
    GUITHREADINFO info = {sizeof(info)};
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

// The control's text, asked of the process that owns it.
CString TextOf(HWND control)
{
    wchar_t text[MAX_PATH] = L"";
    DWORD_PTR length = 0;
    SendMessageTimeoutW(control, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(text), SMTO_NORMAL, kTestGiveUpMs,
                        &length);
    return text;
}

// Types the text into the window's focused edit, which is empty, and waits until it shows it.
bool Type(HWND window, const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        INPUT keys[2] = {};
        keys[0].type = keys[1].type = INPUT_KEYBOARD;
        keys[0].ki.wScan = keys[1].ki.wScan = text[i];
        keys[0].ki.dwFlags = KEYEVENTF_UNICODE;
        keys[1].ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        SendInput(2, keys, sizeof(INPUT));
    }
    return PumpUntil([&] { return TextOf(FocusOf(window)) == text; });
}

bool FocusIsAnEdit(HWND window)
{
    wchar_t name[32] = L"";
    GetClassNameW(FocusOf(window), name, 32);
    return CString(name).CompareNoCase(L"Edit") == 0;
}

// Whether no window of the thread of the window holds the mouse.
bool NoCapture(HWND window)
{
    GUITHREADINFO info = {sizeof(info)};
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && !info.hwndCapture;
}

// Clicks the control at the point of its window rectangle (fractions of its size) and
// waits until the saver has taken the click: once the click has passed the hooks it is in
// the saver's queue, and the second of two sent messages comes back only after the saver
// has gone back to its queue for what follows the click. The click is sent once no window
// of the saver holds the mouse: a list still dropped by the keys before it, or a control
// still pressed, would take it.
void ClickControl(HWND control, double across = 0.5, double down = 0.5)
{
    EXPECT_TRUE(PumpUntil([&] { return NoCapture(control); })) << "A window of the saver kept the mouse.";
    RECT rect;
    GetWindowRect(control, &rect);
    ClickAt(rect.left + int((rect.right - rect.left) * across), rect.top + int((rect.bottom - rect.top) * down));
    EXPECT_TRUE(InputSettled());
    for (int trip = 0; trip < 2; ++trip)
        SendMessageTimeoutW(GetAncestor(control, GA_ROOT), WM_NULL, 0, 0, SMTO_NORMAL, kTestGiveUpMs, nullptr);
}

CString ComboText(HWND combo, int index)
{
    wchar_t text[MAX_PATH] = L"";
    if (SendMessageW(combo, CB_GETLBTEXTLEN, index, 0) < MAX_PATH)
        SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

// The process's visible window of the caption, or null.
HWND FindWindowOf(const SaverProcess& process, const wchar_t* caption)
{
    for (HWND window : process.Windows())
    {
        wchar_t text[100] = L"";
        GetWindowTextW(window, text, 100);
        if (CString(text) == caption)
            return window;
    }
    return nullptr;
}
// The captions of the process's visible windows, and whether the dialog's thread holds
// the mouse, for a failure's message.
CString Captions(const SaverProcess& process)
{
    CString captions;
    for (HWND window : process.Windows())
    {
        wchar_t text[100] = L"";
        GetWindowTextW(window, text, 100);
        captions.AppendFormat(L"\"%s\"%s ", text, NoCapture(window) ? L"" : L" (holding the mouse)");
    }
    return captions;
}
} // namespace

TEST_F(SaverRunTest, TheSettingsDialogSavesEveryChangeByRealInputAndOkCloses)
{
    const CString folder = s_folder;
    ASSERT_TRUE(Exists(folder + L"\\v1.2.bmp"));
    WriteBytes(folder + L"\\second.bmp", TwoToneBitmap(40, 30, kPictureTop, kPictureBottom));
    DeleteFileW(folder + L"\\ImgPoolFiles.txt");
    RegDeleteTreeW(HKEY_CURRENT_USER, kScreenSaverKey);
    SetText(HKEY_CURRENT_USER, L"Image", L"v1.2");

    SaverProcess saver(L"/c");
    HWND dialog = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (dialog = FindWindowOf(saver, L"Vellumor Screen Saver")) != nullptr; }));
    // The dialog's defaults are saved at once: the pool is on.
    ASSERT_TRUE(PumpUntil([] { return ReadNumber(L"IsImagePool") == 1; }));
    HWND pictures = GetDlgItem(dialog, IDC_SETTINGS_PICTURE_COMBO);
    EXPECT_EQ(CString(L"<Vellumor Logo>"), ComboText(pictures, 0));
    bool listed = false;
    for (int i = 1; i < SendMessageW(pictures, CB_GETCOUNT, 0, 0); ++i)
        listed = listed || ComboText(pictures, i) == L"v1.2";
    EXPECT_TRUE(listed);

    // The effect: "Display up-down", the seventh.
    ClickControl(GetDlgItem(dialog, IDC_SETTINGS_EFFECT_COMBO));
    Key(VK_HOME);
    for (int i = 0; i < 6; ++i)
        Key(VK_DOWN);
    Key(VK_RETURN);
    ASSERT_TRUE(PumpUntil([] { return ReadNumber(L"Effects") == 6; }));

    // Its parameter: a click on the slider's track moves it a page.
    HWND parameter = GetDlgItem(dialog, IDC_SETTINGS_PARAM_SLIDER);
    const LRESULT before = SendMessageW(parameter, TBM_GETPOS, 0, 0);
    ClickControl(parameter, 0.9);
    PumpUntil([&] { return SendMessageW(parameter, TBM_GETPOS, 0, 0) != before; });
    const DWORD display = static_cast<DWORD>(SendMessageW(parameter, TBM_GETPOS, 0, 0));
    EXPECT_GT(display, 3000u);
    ASSERT_TRUE(PumpUntil([&] { return ReadNumber(L"FreqDisplay") == display; }));

    // Add two pictures by their names typed into the file dialog.
    ClickControl(GetDlgItem(dialog, IDC_SETTINGS_ADD));
    HWND open = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (open = FindWindowOf(saver, L"Open")) != nullptr; }))
        << "The saver's windows: " << Captions(saver).ToAnsi();
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == open && FocusIsAnEdit(open); }));
    ASSERT_TRUE(Type(open, folder));
    Key(VK_RETURN);
    // The box goes into the folder and empties the name.
    ASSERT_TRUE(PumpUntil([&] { return TextOf(FocusOf(open)).IsEmpty(); }));
    ASSERT_TRUE(Type(open, L"\"v1.2.bmp\" \"second.bmp\""));
    Key(VK_RETURN);
    HWND list = GetDlgItem(dialog, IDC_SETTINGS_POOL_LIST);
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 2; }));

    // A row's selection leaves the pool's pictures as they are and saves nothing; removing
    // the row saves everything: a value removed once Add's save is over is back.
    SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, kTestGiveUpMs, nullptr);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kScreenSaverKey, L"ImagePoolSlider");
    ASSERT_EQ(0xFFFFFFFFu, ReadNumber(L"ImagePoolSlider"));

    // Remove the first row ("second.bmp" sorts first).
    RECT header, rows;
    GetWindowRect(reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)), &header);
    GetWindowRect(list, &rows);
    // The row takes a click once the file dialog is gone and its owner, enabled again, is
    // in front: a click that came while the closing dialog still held the input would be
    // lost, and a second one on the same row would make a double click.
    ASSERT_TRUE(PumpUntil([&] {
        return !IsWindow(open) && IsWindowEnabled(dialog) && GetForegroundWindow() == dialog;
    })) << "The settings dialog did not come back in front after the file dialog.";
    HWND remove = GetDlgItem(dialog, IDC_SETTINGS_REMOVE);
    ClickAt(rows.left + 20, header.bottom + 8);
    EXPECT_TRUE(InputSettled());
    ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(remove) != FALSE; })) << "The row's click selected nothing.";
    ASSERT_EQ(1, SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0));
    EXPECT_EQ(0xFFFFFFFFu, ReadNumber(L"ImagePoolSlider"));
    ClickControl(remove);
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) == 1; }));
    EXPECT_TRUE(PumpUntil([] { return ReadNumber(L"ImagePoolSlider") == 10000; }));

    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == dialog; })) << "The dialog is not in front for OK.";
    ClickControl(GetDlgItem(dialog, IDOK));
    EXPECT_EQ(0u, saver.WaitForExit()) << (IsWindow(dialog) ? "The dialog is still open after OK."
                                                            : "The dialog closed and the saver did not end.");

    EXPECT_EQ(6u, ReadNumber(L"Effects"));
    EXPECT_EQ(0u, ReadNumber(L"OrigSize"));
    EXPECT_EQ(1u, ReadNumber(L"Matrix"));
    EXPECT_EQ(CString(L"v1.2"), ReadText(L"Image"));
    EXPECT_EQ(30u, ReadNumber(L"AlphaFire"));
    EXPECT_EQ(30u, ReadNumber(L"AlphaPlasma"));
    EXPECT_EQ(3000u, ReadNumber(L"FreqWater"));
    EXPECT_EQ(display, ReadNumber(L"FreqDisplay"));
    EXPECT_EQ(1u, ReadNumber(L"IsImagePool"));
    EXPECT_EQ(CString(L"ImgPoolFiles.txt"), ReadText(L"ImagePoolFiles"));
    EXPECT_EQ(10000u, ReadNumber(L"ImagePoolSlider"));
    EXPECT_EQ("\xEF\xBB\xBF" + (folder + L"\\v1.2.bmp").ToAnsi(CP_UTF8) + "\r\n",
              ReadBytes(folder + L"\\ImgPoolFiles.txt"));

    DeleteFileW(folder + L"\\second.bmp");
    DeleteFileW(folder + L"\\ImgPoolFiles.txt");
}

TEST_F(SaverRunTest, TheSettingsDialogIsOwnedByTheWindowNamedWithTheConfigureSwitchElseByTheForegroundOne)
{
    m_parent = CreateWindowExW(0, L"STATIC", L"Screen saver settings", WS_POPUP, 50, 50, 300, 200, nullptr, nullptr,
                               nullptr, nullptr);
    ShowWindow(m_parent, SW_SHOWNOACTIVATE);
    // The window in front, as Explorer's is when the user asks to configure the saver.
    std::unique_ptr<HWND__, BOOL(WINAPI*)(HWND)> front(CreateWindowExW(0, L"STATIC", L"Desktop", WS_POPUP | WS_CAPTION,
                                                                       400, 50, 300, 200, nullptr, nullptr, nullptr,
                                                                       nullptr),
                                                       &DestroyWindow);
    ShowWindow(front.get(), SW_SHOW);
    CString named;
    named.Format(L"/c:%llu", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(m_parent)));
    const std::pair<CString, HWND> cases[] = {{named, m_parent}, {L"/c", front.get()}, {L"", front.get()}};
    for (const auto& [arguments, owner] : cases)
    {
        SetForegroundWindow(front.get());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == front.get(); }));
        SaverProcess saver(arguments);
        HWND dialog = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (dialog = FindWindowOf(saver, L"Vellumor Screen Saver")) != nullptr; }))
            << "\"" << arguments.ToAnsi() << "\" shows no dialog.";
        EXPECT_EQ(owner, GetWindow(dialog, GW_OWNER)) << "\"" << arguments.ToAnsi() << "\"";
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(0u, saver.WaitForExit());
    }
}

// At 96 and at 144 DPI (the saver started after the prefix's display scale is set), every
// control of the settings dialog can be reached. The dialog grows with its font: at 144 DPI
// it is half as wide again as at 96, or the scale did not reach the saver.
TEST_F(SaverRunTest, EveryControlOfTheSettingsDialogCanBeReachedAtTwoScales)
{
    LONG widthAt96 = 0;
    for (DWORD dpi : {96u, 144u})
    {
        ScaledDisplay scaled(dpi);
        ASSERT_TRUE(scaled.IsSet());
        SaverProcess saver(L"/c");
        HWND dialog = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (dialog = FindWindowOf(saver, L"Vellumor Screen Saver")) != nullptr; }));
        RECT client = {};
        GetClientRect(dialog, &client);
        if (dpi == 96u)
            widthAt96 = client.right;
        else
            EXPECT_NEAR(widthAt96 * 3 / 2, client.right, widthAt96 / 10)
                << "The settings dialog is " << client.right << " pixels wide at 144 DPI and " << widthAt96
                << " at 96: the saver did not run at 144 DPI.";
        const std::vector<CString> unreachable = UnreachableWindows(dialog);
        EXPECT_TRUE(unreachable.empty()) << dpi << " DPI:\n" << JoinLines(unreachable).ToAnsi(CP_UTF8);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(0u, saver.WaitForExit());
    }
}
