/*
 * Builds the fixture that the page tests share and the helpers that drive real input. SetUp first
 * deletes the tree under INFO_REGISTRY_ROOT. It then loads the image destinations into a
 * CScreenCaptureManager and the capture records into the fixture's own map, creates a visible host
 * window and creates the property sheet in it. Tests then adjust records through Live or
 * MakeValid, build pages with Show, and reach controls by page index and id through Item, Text and
 * SetText. Live sends types from SP_CBT_RECORDING upward to the fixture's map and lower types to
 * the manager. TearDown destroys the sheet, then the host window, then the manager.
 */
#include "pages/tests/PageHostFixture.h"

#include "capture/destinations/CImageDestinations.h"
#include "Info/InfoAudioPlaying.h"
#include "Info/InfoAudioRecording.h"
#include "Info/InfoCBTPlaying.h"
#include "Info/InfoCBTRecording.h"
#include "Info/InfoPresentationPlaying.h"
#include "Info/InfoPresentationRecording.h"
#include "Info/InfoScDatabase.h"
#include "Info/InfoScEditor.h"
#include "Info/InfoScEmail.h"
#include "Info/InfoScFax.h"
#include "Info/InfoScFile.h"
#include "Info/InfoScIcq.h"
#include "Info/InfoScPrinter.h"
#include "Info/InfoScScreenSaver.h"
#include "Info/InfoScWallpaper.h"
#include "Info/InfoScWeb.h"
#include "Info/InfoVideoPlaying.h"
#include "Info/InfoVideoRecording.h"
#include "pages/CDlgProperties.h"
#include "framework/AppWindowText.h"
#include "standins/audio/TestAudioIds.h"
#include "testing/PrivateUserRegistry.h"
#include "testing/TestInput.h"

namespace
{
::testing::Environment* const registry = ::testing::AddGlobalTestEnvironment(new PrivateUserRegistry);

// Walks a key recursively and stores each value's raw bytes under its path, which is built by
// prefixing "\\" to each name. The root path is empty, so a value V in subkey S is stored as
// "\\S\\V". Names up to 256 characters and data up to 4096 bytes fit the buffers. Each enumeration
// ends at the first return other than ERROR_SUCCESS.
void Snapshot(HKEY key, const std::wstring& path, RegistrySnapshot& out)
{
    wchar_t name[256];
    BYTE data[4096];
    for (DWORD i = 0;; ++i)
    {
        // The lengths are reset on every pass because RegEnumValueW overwrites them with the
        // actual sizes; size then limits the copy to the bytes written.
        DWORD nameLength = 256, size = sizeof(data), type = 0;
        if (RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS)
            break;
        out[path + L"\\" + name].assign(data, data + size);
    }
    for (DWORD i = 0;; ++i)
    {
        DWORD nameLength = 256;
        if (RegEnumKeyExW(key, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        HKEY sub = nullptr;
        // A subkey that cannot be opened for reading is left out of the snapshot.
        if (RegOpenKeyExW(key, name, 0, KEY_READ, &sub) == ERROR_SUCCESS)
        {
            Snapshot(sub, path + L"\\" + name, out);
            RegCloseKey(sub);
        }
    }
}

} // namespace

// Returns an empty snapshot when the root key does not exist, for example right after SetUp
// deletes it.
RegistrySnapshot TakeRegistrySnapshot()
{
    RegistrySnapshot snapshot;
    HKEY root = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, INFO_REGISTRY_ROOT, 0, KEY_READ, &root) == ERROR_SUCCESS)
    {
        Snapshot(root, std::wstring(), snapshot);
        RegCloseKey(root);
    }
    return snapshot;
}

// The first loop finds added and changed values, the second finds removed ones. For example,
// before {A:1, B:2} and after {A:1, B:3, C:0} give B and C. A removed value is not already in the
// list, so nothing is reported twice.
std::vector<std::wstring> ChangedValues(const RegistrySnapshot& before, const RegistrySnapshot& after)
{
    std::vector<std::wstring> changed;
    for (const auto& value : after)
    {
        auto old = before.find(value.first);
        if (old == before.end() || old->second != value.second)
            changed.push_back(value.first);
    }
    for (const auto& value : before)
        if (!after.count(value.first))
            changed.push_back(value.first);
    return changed;
}

// Presses the modifiers in order, taps the key, then releases the modifiers in reverse order; Ctrl
// and Shift with A give Ctrl down, Shift down, A down, A up, Shift up, Ctrl up, all sent as one
// batch.
void PressKey(WORD key, std::initializer_list<WORD> modifiers)
{
    std::vector<INPUT> inputs;
    for (WORD modifier : modifiers)
        inputs.push_back(KeyStroke(modifier, false));
    inputs.push_back(KeyStroke(key, false));
    inputs.push_back(KeyStroke(key, true));
    for (auto it = modifiers.end(); it != modifiers.begin();)
        inputs.push_back(KeyStroke(*--it, true));
    ASSERT_TRUE(SendInputSettled(inputs.data(), static_cast<UINT>(inputs.size())));
}

// The root window is brought forward and the focus is asserted, since keystrokes would otherwise
// go to another control. Selecting everything first makes the typed text replace the old text, and
// empty text is produced by pressing Delete on that selection.
void TypeInto(HWND control, const std::wstring& text)
{
    SetForegroundWindow(GetAncestor(control, GA_ROOT));
    SetFocus(control);
    ASSERT_EQ(control, GetFocus());
    SendMessageW(control, EM_SETSEL, 0, -1);
    if (text.empty())
    {
        PressKey(VK_DELETE);
        return;
    }
    std::vector<INPUT> inputs;
    for (wchar_t ch : text)
        for (bool up : {false, true})
        {
            // Each character is sent as a KEYEVENTF_UNICODE down and up pair, so no keyboard
            // layout or Shift state is involved.
            INPUT input = {};
            input.type = INPUT_KEYBOARD;
            input.ki.wScan = ch;
            input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
            inputs.push_back(input);
        }
    ASSERT_TRUE(SendInputSettled(inputs.data(), static_cast<UINT>(inputs.size())));
}

// The events carry no coordinates, so they act at the cursor position set first; twice sends two
// down-up pairs, four events in all.
void ClickAt(POINT screen, bool twice)
{
    SetCursorPos(screen.x, screen.y);
    std::vector<INPUT> inputs;
    for (int i = 0; i < (twice ? 2 : 1); ++i)
        for (DWORD flag : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP})
        {
            INPUT input = {};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = flag;
            inputs.push_back(input);
        }
    ASSERT_TRUE(SendInputSettled(inputs.data(), static_cast<UINT>(inputs.size())));
}

// Counts the request, then opens the capture properties with the fixture's host window.
int PropertiesDialogs::EditProperties(SendParam& record, HWND parent)
{
    ++propertiesAsked;
    return EditCaptureProperties(m_host, record, parent);
}

void PageHostTest::SetUp()
{
    // Every destination record starts from its defaults in the private registry.
    RegDeleteTreeW(HKEY_CURRENT_USER, INFO_REGISTRY_ROOT);
    // Loading from the tree just deleted gives the destination records their defaults; the manager
    // then takes ownership of them together with m_dialogs.
    auto destinations = std::make_unique<CImageDestinations>();
    destinations->LoadFromRegistry();
    m_manager = std::make_unique<CScreenCaptureManager>(std::move(destinations), m_dialogs);
    // The capture records live in the fixture's own map rather than in the manager, and each is
    // loaded from the same emptied tree.
    m_captureRecords[SP_CBT_RECORDING] = std::make_unique<InfoCBTRecording>();
    m_captureRecords[SP_CBT_PLAYING] = std::make_unique<InfoCBTPlaying>();
    m_captureRecords[SP_AUDIO_RECORDING] = std::make_unique<InfoAudioRecording>();
    m_captureRecords[SP_AUDIO_PLAYING] = std::make_unique<InfoAudioPlaying>();
    m_captureRecords[SP_VIDEO_RECORDING] = std::make_unique<InfoVideoRecording>();
    m_captureRecords[SP_VIDEO_PLAYING] = std::make_unique<InfoVideoPlaying>();
    m_captureRecords[SP_PRESENTATION_RECORDING] = std::make_unique<InfoPresentationRecording>();
    m_captureRecords[SP_PRESENTATION_PLAYING] = std::make_unique<InfoPresentationPlaying>();
    for (auto& record : m_captureRecords)
        record.second->LoadFromRegistry();
    // COLOR_BTNFACE + 1 is the Win32 form for a system-colour brush, so the host has the
    // button-face background.
    const CString hostClass = AppRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    m_host = CreateWindowExW(0, hostClass, L"Page host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 560, 420, nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, m_host);
    // The host starts in the foreground so later synthetic input reaches it.
    SetForegroundWindow(m_host);
    m_sheet = std::make_unique<CPSheetCaptureProperties>(*this);
    ASSERT_TRUE(m_sheet->Create(m_host));
}

void PageHostTest::TearDown()
{
    // The sheet is created inside the host, so it is released before the host window is destroyed.
    m_sheet.reset();
    DestroyWindow(m_host);
    m_manager.reset();
}

// Returns null for a type that is not in the capture map.
SendParam* PageHostTest::GetCaptureRecord(EnumSendParam type)
{
    auto found = m_captureRecords.find(type);
    return found == m_captureRecords.end() ? nullptr : found->second.get();
}

SendParam& PageHostTest::Live(EnumSendParam type)
{
    // Types from SP_CBT_RECORDING upward come from the fixture's map and lower types from the
    // manager; the pointer is dereferenced directly, so the type must have a record.
    SendParam* record = type >= SP_CBT_RECORDING ? GetCaptureRecord(type) : m_manager->GetRecord(type);
    return *record;
}

// Records each selected type, shows its pages with false as the last argument, and always returns
// true.
bool PageHostTest::SelectRecordType(EnumSendParam type)
{
    m_selectedTypes.push_back(type);
    m_sheet->ShowPages(type, 0, false);
    return true;
}

void PageHostTest::Show(int type)
{
    m_sheet->ShowPages(type, 0, true);
}

IProperties& PageHostTest::Page(int index)
{
    // EXPECT_NE only reports a non-fatal failure when no page has this index.
    CPPagePropsBase* page = m_sheet->GetRecordPage(index);
    EXPECT_NE(nullptr, page);
    return *page;
}

HWND PageHostTest::Item(int page, UINT id)
{
    CPPagePropsBase* record = m_sheet->GetRecordPage(page);
    // Returns null when no page has this index, so helpers that use it get a null HWND instead of
    // a control.
    return record ? record->GetDlgItem(id) : nullptr;
}

void PageHostTest::SetText(int page, UINT id, const wchar_t* text)
{
    HWND item = Item(page, id);
    // This ASSERT returns only from SetText when the control is missing; the calling test goes on.
    ASSERT_NE(nullptr, item);
    SetWindowTextW(item, text);
}

CString PageHostTest::Text(int page, UINT id)
{
    return AppGetWindowText(Item(page, id));
}

// Fills each screen-capture record with values that pass their checks; the passing cases in the
// checks table rely on these. The editor points at the running test program because that file
// exists, and the database gets one extra column. Types without a case here go to
// MakeCaptureValid.
void PageHostTest::MakeValid(EnumSendParam type)
{
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    switch (type)
    {
    case SP_SC_FILE:
        static_cast<InfoScFile&>(Live(type)).FName = L"Shot";
        static_cast<InfoScFile&>(Live(type)).FPath = m_folder.Path();
        break;
    case SP_SC_EDITOR:
        static_cast<InfoScEditor&>(Live(type)).FName = program;
        break;
    case SP_SC_EMAIL:
    {
        auto& mail = static_cast<InfoScEmail&>(Live(type));
        mail.Server = L"mail.example";
        mail.From = L"me@example.com";
        mail.To = L"you@example.com";
        break;
    }
    case SP_SC_ICQ:
        static_cast<InfoScIcq&>(Live(type)).UID = 12345;
        break;
    case SP_SC_PRINTER:
    {
        auto& printer = static_cast<InfoScPrinter&>(Live(type));
        printer.Name = L"PDF";
        printer.DrvName = L"winspool";
        printer.PortName = L"CUPS:PDF";
        break;
    }
    case SP_SC_FAX:
    {
        auto& fax = static_cast<InfoScFax&>(Live(type));
        fax.SvrName = L"(local)";
        fax.RecName = L"Ann";
        fax.RecNumber = L"555";
        fax.UseCoverPage = false;
        break;
    }
    case SP_SC_DATABASE:
    {
        auto& database = static_cast<InfoScDatabase&>(Live(type));
        database.ConnStr = L"DSN=Test";
        database.Table = L"Shots";
        database.BlobCol = L"Image";
        CStringList names, values;
        CList<int> codes;
        names.AddTail(CString(L"Taken"));
        codes.AddTail(6);
        values.AddTail(CString(L"(AutoGenerate)"));
        database.SetExtraColInfo(names, codes, values);
        break;
    }
    case SP_SC_SCREENSAVER:
        static_cast<InfoScScreenSaver&>(Live(type)).Name = L"Saver";
        break;
    case SP_SC_WALLPAPER:
        static_cast<InfoScWallpaper&>(Live(type)).Name = L"Paper";
        break;
    case SP_SC_WEB:
    {
        auto& web = static_cast<InfoScWeb&>(Live(type));
        web.FName = L"Web";
        web.FPath = m_folder.Path();
        web.HostAddress = L"ftp://127.0.0.1";
        web.WebPath = L"/";
        web.Port = 21;
        break;
    }
    default:
        MakeCaptureValid(type);
        break;
    }
}

void PageHostTest::MakeCaptureValid(EnumSendParam type)
{
    const CString folder = m_folder.Path();
    const CString device = kTestAudioDeviceName;
    const CString pin = kTestAudioInputs[0];
    switch (type)
    {
    case SP_CBT_RECORDING:
    {
        auto& training = static_cast<InfoCBTRecording&>(Live(type));
        training.RecFName = L"Session";
        training.RecPath = folder;
        training.RecSoundDevice = device;
        training.RecSoundFormat = kStandInFormat;
        training.RecInputPinName = pin;
        break;
    }
    case SP_CBT_PLAYING:
        static_cast<InfoCBTPlaying&>(Live(type)).PlayFName = folder + L"\\Session.vtf";
        break;
    case SP_AUDIO_RECORDING:
    {
        auto& audio = static_cast<InfoAudioRecording&>(Live(type));
        audio.RecFName = L"Sound";
        audio.RecPath = folder;
        audio.RecInputDevice = device;
        audio.RecInputFormat = kStandInFormat;
        audio.RecInputPinName = pin;
        break;
    }
    case SP_AUDIO_PLAYING:
        static_cast<InfoAudioPlaying&>(Live(type)).PlayFName = folder + L"\\Sound.wav";
        break;
    case SP_VIDEO_RECORDING:
    {
        auto& video = static_cast<InfoVideoRecording&>(Live(type));
        video.RecFName = L"Clip";
        video.RecPath = folder;
        video.RecVideoDevice = kStandInCamera;
        video.RecPreview = false;
        video.RecAudioInputDevice = device;
        video.RecAudioInputFormat = kStandInFormat;
        video.RecAudioInputPinName = pin;
        break;
    }
    case SP_VIDEO_PLAYING:
    // Both player types are set up through the InfoVideoPlaying fields.
    case SP_PRESENTATION_PLAYING:
    {
        auto& playing = static_cast<InfoVideoPlaying&>(Live(type));
        playing.PlayFName = folder + L"\\Clip.avi";
        playing.PlayWndWidth = 320;
        playing.PlayWndHeight = 240;
        break;
    }
    case SP_PRESENTATION_RECORDING:
    {
        auto& movie = static_cast<InfoPresentationRecording&>(Live(type));
        movie.RecFName = L"Movie";
        movie.RecPath = folder;
        break;
    }
    default: // the other types pass with the values they have
        break;
    }
}
