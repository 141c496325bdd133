// The program's start, its windows and resources, a second start, and its end.
#include "app/AppIds.h"
#include "Info/tests/CaptureIconRows.h"
#include "app/tests/ProfileFixture.h"
#include "framework/Handles.h"
#include "testing/MachineKey.h"
#include "testing/TestPump.h"
#include "testing/TestRoot.h"

#include <shellapi.h>

#include <vector>

namespace app_test
{
namespace
{
class StartupTest : public ProfileFixture
{
};

TEST_F(StartupTest, FirstStartShowsEveryWindowAndFillsTheProfile)
{
    StartProgram();
    struct Part
    {
        UINT id;
        const wchar_t* text; // null: any
    };
    // Entries with a null text are checked only for being there and visible, not for their
    // caption.
    const Part parts[] = {
        {0xE800, L"Main Toolbar"},           {IDW_TOOLBAR_MISC, L"Miscellaneous Toolbar"},
        {0xE801, nullptr},                   {IDW_BAR_CAPTURE_TYPES, L"Capture Types"},
        {IDW_BAR_OUTPUT, L"Output"},         {100, nullptr} /* the capture-type tree */,
        {20000, nullptr} /* output window */, {0xE900, nullptr} /* the splitter */,
    };
    for (const Part& part : parts)
    {
        HWND child = program.ChildById(part.id);
        // ASSERT ends the test at the first missing child, so IsWindowVisible and TextOf never get
        // a null window.
        ASSERT_NE(nullptr, child) << part.id;
        EXPECT_TRUE(IsWindowVisible(child)) << part.id;
        if (part.text)
        {
            EXPECT_STREQ(part.text, TextOf(child).GetString());
        }
    }
    // The title only has to contain the phrase somewhere; Find gives -1 when it is absent.
    EXPECT_NE(-1, TextOf(program.Window()).Find(L"Screen Capture"));
    // The registry checks below read what this run wrote, so the program must first end with code
    // 0.
    EXPECT_EQ(0, program.Exit());

    // The recent list starts with the default configuration of the program's folder.
    EXPECT_STREQ(TestProgramFolder() + L"\\DefaultConfig.xml",
                 ReadString(HKEY_CURRENT_USER, CString(kProductKey) + L"\\Recent Config Files", L"File1"));
    EXPECT_STREQ(TestProgramFolder() + L"\\Screen Captures\\Screen Saver",
                 ReadString(HKEY_CURRENT_USER, CString(kProductKey) + L"\\ScreenSaver", L"ImgPath"));
    // WindowPos only has to exist here; its numbers are checked in the session-end test below.
    EXPECT_FALSE(ReadString(HKEY_CURRENT_USER, CString(kProductKey) + L"\\PersistWndSetts", L"WindowPos").IsEmpty());
}

// A standard user cannot write the machine's keys: the start needs none of them and names
// the screen saver's picture folder for the user alone.
TEST_F(StartupTest, AStartWritesNoKeyOfTheMachine)
{
    MachineKey product(kProductKey);
    MachineKey screenSaver(CString(kProductKey) + L"\\ScreenSaver");
    screenSaver.SetString(L"ImgPath", L"C:\\machine");
    ASSERT_TRUE(product.MakeReadOnly());
    ASSERT_TRUE(screenSaver.MakeReadOnly());
    // The user's ImgPath is removed after the machine keys are locked, so a value found later can
    // only come from this start.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, CString(kProductKey) + L"\\ScreenSaver", L"ImgPath");

    StartProgram();
    EXPECT_EQ(0, program.Exit());
    EXPECT_STREQ(TestProgramFolder() + L"\\Screen Captures\\Screen Saver",
                 ReadString(HKEY_CURRENT_USER, CString(kProductKey) + L"\\ScreenSaver", L"ImgPath"));
    EXPECT_STREQ(L"C:\\machine", screenSaver.GetString(L"ImgPath"));
}

TEST_F(StartupTest, ALaterStartKeepsAListThatHoldsEntries)
{
    const CString recentKey = CString(kProductKey) + L"\\Recent Config Files";
    // sizeof on the literal counts its terminating null, as REG_SZ data needs.
    RegSetKeyValueW(HKEY_CURRENT_USER, recentKey, L"File1", REG_SZ, L"C:\\other.xml", sizeof L"C:\\other.xml");
    StartProgram();
    EXPECT_EQ(0, program.Exit());
    EXPECT_STREQ(L"C:\\other.xml", ReadString(HKEY_CURRENT_USER, recentKey, L"File1").GetString());
    // No second entry appears: the start does not append the default configuration behind a list
    // that already has one.
    EXPECT_TRUE(ReadString(HKEY_CURRENT_USER, recentKey, L"File2").IsEmpty());
}

TEST_F(StartupTest, ASecondStartEndsAndBringsTheFirstForwardChangingNoSetting)
{
    StartProgram();
    // Other programs find a running instance by the guard's name.
    CKernelHandle guard(OpenMutexW(SYNCHRONIZE, FALSE, L"Vellumor-{57D48F99-94DB-4c7c-9DE8-59D6853CA6A2}"));
    // The mutex is opened only for SYNCHRONIZE, which is enough to show that an object of that
    // name exists.
    EXPECT_TRUE(guard) << "The running program holds no mutex of the single-instance name.";
    // The first window is minimized so that being brought forward shows up as IsIconic turning
    // false.
    ShowWindow(program.Window(), SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsIconic(program.Window()) != FALSE; }));
    // Every start writes the screen saver's folder into the user's key; a second one ends
    // before it does.
    const CString saverKey = CString(kProductKey) + L"\\ScreenSaver";
    // A marker value that no start writes: if it is still there, the second start ended before
    // writing the screen saver's folder.
    RegSetKeyValueW(HKEY_CURRENT_USER, saverKey, L"ImgPath", REG_SZ, L"C:\\marker", sizeof L"C:\\marker");
    // The second instance must exit with code 0 while the first one keeps running.
    EXPECT_EQ(0, MainProgram::StartSecondInstance());
    EXPECT_TRUE(WaitFor([&] { return !IsIconic(program.Window()); }));
    EXPECT_STREQ(L"C:\\marker", ReadString(HKEY_CURRENT_USER, saverKey, L"ImgPath").GetString());
}

// The end of the session ends the process after WM_ENDSESSION, without closing its windows:
// what the close saves is saved then.
TEST_F(StartupTest, TheEndOfTheSessionSavesTheRecentListPlacementAndBars)
{
    StartProgram();
    // A placement of 40,50 with a size of 700 by 500 gives right 740 and bottom 550, the four
    // numbers checked below.
    SetWindowPos(program.Window(), nullptr, 40, 50, 700, 500, SWP_NOZORDER | SWP_NOACTIVATE);
    DWORD_PTR answer = 0;
    // The program has to answer TRUE to the logoff query; any other answer would keep the session
    // from ending.
    ASSERT_TRUE(SendMessageTimeoutW(program.Window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL,
                                    kTestGiveUpMs, &answer));
    EXPECT_EQ(static_cast<DWORD_PTR>(TRUE), answer) << "The program lets the session end.";
    ASSERT_TRUE(SendMessageTimeoutW(program.Window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL,
                                    kTestGiveUpMs, &answer));
    // The process is ended from outside right after WM_ENDSESSION, with no WM_CLOSE, so only what
    // the program saved while answering the two messages reaches the registry.
    ASSERT_TRUE(TerminateProcess(program.Process(), 0));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(program.Process(), kTestGiveUpMs));

    EXPECT_STREQ(TestProgramFolder() + L"\\DefaultConfig.xml",
                 ReadString(HKEY_CURRENT_USER, CString(kProductKey) + L"\\Recent Config Files", L"File1"));
    const CString placement =
        ReadString(HKEY_CURRENT_USER, CString(kProductKey) + L"\\PersistWndSetts", L"WindowPos");
    // The string ",40,50,740,550" is 14 characters long, so finding it at length minus 14 means
    // the placement ends with exactly these numbers.
    EXPECT_EQ(placement.GetLength() - 14, placement.Find(L",40,50,740,550")) << placement.GetString();
    HKEY bars = nullptr;
    // Only the key's existence is checked; the places of each bar are not compared.
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, CString(kProductKey) + L"\\CtrlBars\\Bar-Summary", 0,
                                           KEY_READ, &bars))
        << "The bars' places were saved.";
    RegCloseKey(bars);
}

// A taskbar made anew (Explorer restarted) has lost the icons: the program adds its own again.
TEST_F(StartupTest, TheTrayIconComesBackWithANewTaskbar)
{
    StartProgram();
    NOTIFYICONDATAW icon = {};
    // The icon is named by the window and id 0; the V2 size is enough for NIM_MODIFY and
    // NIM_DELETE.
    icon.cbSize = NOTIFYICONDATAW_V2_SIZE;
    icon.hWnd = program.Window();
    icon.uID = 0;
    // A change of nothing succeeds exactly while the icon is there.
    ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &icon)) << "The program shows its tray icon.";
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &icon));
    ASSERT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &icon));
    DWORD_PTR answer = 0;
    // TaskbarCreated is the registered message the shell sends when a taskbar is made. Sending it
    // directly has to make the program add the icon again.
    ASSERT_TRUE(SendMessageTimeoutW(program.Window(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0, SMTO_NORMAL,
                                    kTestGiveUpMs, &answer));
    EXPECT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &icon)) << "The icon is back.";
}

// The resources as the program carries them.
class ResourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loaded as a data file, the program's resources can be read without running any of its
        // code.
        module.Reset(LoadLibraryExW(TestProgramFolder() + L"\\Vellumor.exe", nullptr, LOAD_LIBRARY_AS_DATAFILE));
        ASSERT_TRUE(module.IsValid());
    }

    // The items of a pop-up as "text=id" ("-" for a separator, "text>" for a submenu).
    static std::vector<CString> Items(HMENU menu)
    {
        std::vector<CString> items;
        for (int i = 0; i < GetMenuItemCount(menu); ++i)
        {
            wchar_t text[128] = {};
            // Texts longer than 127 characters would be cut, and the expected strings would then
            // fail.
            GetMenuStringW(menu, i, text, 128, MF_BYPOSITION);
            UINT id = GetMenuItemID(menu, i);
            CString item;
            // Submenus are checked first because GetMenuItemID gives -1 for them. An id of 0 marks
            // a separator.
            if (GetSubMenu(menu, i))
                item.Format(L"%s>", text);
            else if (id == 0)
                item = L"-";
            else
                item.Format(L"%s=%u", text, id);
            items.push_back(item);
        }
        return items;
    }
    static CString Joined(const std::vector<CString>& items)
    {
        CString all;
        for (const CString& item : items)
            all += item + L"|";
        return all;
    }

    CModuleHandle module;
};

TEST_F(ResourceTest, MainMenuHoldsEveryCommandInOrder)
{
    HMENU menu = LoadMenuW(module, MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(nullptr, menu);
    const wchar_t* const expected[] = {
        L"&Open Configuration=32876|Save &Configuration=32877|-|Page &Setup=57605|&Print...=57607|-|"
        L"&Recent Configuration Files>|-|E&xit=57665|",
        L"&Undo\tCtrl+Z=57643|-|Cu&t\tCtrl+X=57635|&Copy\tCtrl+C=57634|C&lear All\tCtrl+L=57633|"
        L"&Paste\tCtrl+V=57637|-|&Select All\tCtrl+A=57642|",
        L"Main &Toolbar=59392|&Miscellaneous Toolbar=32872|&Status Bar=59393|-|&Capture Types=32853|"
        L"&Output=286|-|&Hide=32855|",
        L"&Record=251|&Play=291|Pa&use=292|Resu&me=293|&Stop=255|-|Repeat &Last Screen Capture=284|"
        L"S&how Last Screen Capture=285|",
        L"&Errors Log=288|&Tasks Manager=289|-|&Find=290|-|&Options...=32858|",
        L"&Content...=135|-|&About ...=57664|",
    };
    const wchar_t* const titles[] = {L"&File", L"&Edit", L"&View", L"&Actions", L"&Tools", L"&Help"};
    // The bar has exactly six pop-ups; the titles and the item lists are checked by position.
    ASSERT_EQ(6, GetMenuItemCount(menu));
    for (int i = 0; i < 6; ++i)
    {
        wchar_t title[32] = {};
        GetMenuStringW(menu, i, title, 32, MF_BYPOSITION);
        EXPECT_STREQ(titles[i], title);
        EXPECT_STREQ(expected[i], Joined(Items(GetSubMenu(menu, i))).GetString());
    }
    // Position 6 of the File pop-up is Recent Configuration Files, after Open, Save, a separator,
    // Page Setup, Print and a separator. Its eight placeholders hold the ids 353 to 360.
    HMENU recent = GetSubMenu(GetSubMenu(menu, 0), 6);
    EXPECT_STREQ(L"Empty=353|Empty=354|Empty=355|Empty=356|Empty=357|Empty=358|Empty=359|Empty=360|",
                 Joined(Items(recent)).GetString());
    DestroyMenu(menu);
}

// Every row of the capture tables finds its icon in the program that shows the capture
// pages: a missing one would shift every later picture of a type list.
TEST(ProgramIconsTest, EveryCaptureRowHasItsPageIcon)
{
    // Comparing with an empty vector prints the names of the missing rows when the check fails.
    EXPECT_EQ(std::vector<std::string>{},
              MissingRowIcons(TestProgramFolder() + L"\\Vellumor.exe", &CaptureKindItem::pageIcon));
}

// RT_TOOLBAR: version, button width, height, count, then the command ids (0: separator).
std::vector<WORD> ToolBarResource(HMODULE module, UINT id)
{
    HRSRC info = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(241));
    if (!info)
        return {};
    auto* words = static_cast<const WORD*>(LockResource(LoadResource(module, info)));
    // The four header words plus words[3] command ids are copied. For the main toolbar, a count of
    // 12 gives 16 words.
    return std::vector<WORD>(words, words + 4 + words[3]);
}

TEST_F(ResourceTest, ToolbarsHoldTheirButtonsInOrder)
{
    // The main toolbar has images of 20 by 19 and 12 buttons, two of them separators. The misc
    // toolbar has 19 by 18 images and 11 buttons, three of them separators.
    const std::vector<WORD> main = {1,     20,    19,  12,  57635, 57634, 57637, 0,
                                    251,   291,   292, 293, 255,   0,     284,   285};
    const std::vector<WORD> misc = {1, 19, 18, 11, 32876, 32877, 0, 57605, 57607, 0, 288, 290, 0, 135, 57664};
    EXPECT_EQ(main, ToolBarResource(module, IDR_MAINFRAME));
    EXPECT_EQ(misc, ToolBarResource(module, IDR_TOOLBAR_MISC));
}

TEST_F(ResourceTest, AcceleratorsAndPrompts)
{
    HACCEL table = LoadAcceleratorsW(module, MAKEINTRESOURCEW(IDR_MAINFRAME));
    ASSERT_NE(nullptr, table);
    ACCEL keys[16] = {};
    // At most 16 entries are copied; the count returned is the number the table holds up to that
    // limit.
    const int count = CopyAcceleratorTableW(table, keys, 16);
    struct Key
    {
        BYTE modifiers;
        WORD key;
        WORD command;
    };
    const Key expected[] = {
        {FCONTROL, 'C', 57634},     {FCONTROL, VK_INSERT, 57634}, {FCONTROL, 'V', 57637},
        {FSHIFT, VK_INSERT, 57637}, {FCONTROL, 'X', 57635},       {FSHIFT, VK_DELETE, 57635},
        {FCONTROL, 'Z', 57643},     {FALT, VK_BACK, 57643},       {0, VK_F6, 57680},
        {FSHIFT, VK_F6, 57681},
    };
    ASSERT_EQ(10, count);
    for (int i = 0; i < count; ++i)
    {
        // Bit 0x80 of fVirt is masked out, so only the modifier bits and FVIRTKEY are compared.
        EXPECT_EQ(expected[i].modifiers | FVIRTKEY, keys[i].fVirt & ~0x80) << i;
        EXPECT_EQ(expected[i].key, keys[i].key) << i;
        EXPECT_EQ(expected[i].command, keys[i].cmd) << i;
    }
    wchar_t text[256] = {};
    // String ids match command ids: 251 is Record and 32855 is Hide, as in the menu above. The
    // text of 251 has a second part after the newline.
    LoadStringW(module, 251, text, 256);
    EXPECT_STREQ(L"Start capturing based on current selected option\nRecord", text);
    LoadStringW(module, 32855, text, 256);
    EXPECT_STREQ(L"Hide the application's main window", text);
    LoadStringW(module, 57345, text, 256);
    EXPECT_STREQ(L"Ready", text);
}
} // namespace
} // namespace app_test
