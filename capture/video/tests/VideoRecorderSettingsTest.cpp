// The video recorder's devices, menus, settings, statistics and status line, and the
// graph's events, with the test camera (its registration changed for a test where it
// says so).
#include "capture/video/CVideoRecorderProgress.h"
#include "capture/video/CWndVideoRecorder.h"
#include "capture/video/StatusLine.h"
#include "capture/video/tests/RecorderTestSupport.h"
#include "capture/video/tests/VideoTestSupport.h"
#include "common/CMediaTypeOwner.h"
#include "common/DirectShowUtilities.h"
#include "common/SystemHelpers.h"
#include "framework/Handles.h"
#include "standins/camera/CTestCameraDevices.h"
#include "testing/CStringPrinter.h"
#include "testing/TestFolder.h"
#include "testing/TestInput.h"
#include "testing/TestPump.h"

#include <dbt.h>
#include <evcode.h>
#include <ks.h>
#include <ksmedia.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace recorder_test;
using video_test::AnsweredDialogs;

namespace
{
// Reads the text of child 1 of the recorder's status line window; texts longer than the
// 512-character buffer come back cut.
CString RecorderStatusText(const CWndVideoRecorder& recorder)
{
    wchar_t text[512] = L"";
    GetDlgItemTextW(recorder.GetStatusLine(), 1, text, 512);
    return text;
}

// The item is looked up by command id. An id the menu lacks leaves the buffer as its initial empty
// string, so the result is empty rather than stale.
CString MenuText(HMENU menu, UINT id)
{
    wchar_t text[128] = L"";
    GetMenuStringW(menu, id, text, 128, MF_BYCOMMAND);
    return text;
}

// GetMenuState returns -1 for an id the menu lacks, and -1 has the MF_GRAYED bit set. A missing
// item therefore reads as greyed.
bool IsGreyed(HMENU menu, UINT id)
{
    return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// The video capture filter's frame time now.
REFERENCE_TIME CameraFrameTime(IBaseFilter* camera)
{
    // Each step runs only if the one before it succeeded, so any failure leaves the result 0. The
    // frame time is in 100-nanosecond units: 333333 is 30 frames a second and 666666 is 15.
    IEnumPins* pins = nullptr;
    IPin* pin = nullptr;
    IAMStreamConfig* config = nullptr;
    CMediaTypeOwner type;
    REFERENCE_TIME frameTime = 0;
    // Only the first pin the enumerator yields is asked. Its current format block is read with the
    // VIDEOINFOHEADER layout.
    if (SUCCEEDED(camera->EnumPins(&pins)) && pins->Next(1, &pin, nullptr) == S_OK &&
        SUCCEEDED(pin->QueryInterface(IID_IAMStreamConfig, reinterpret_cast<void**>(&config))) &&
        SUCCEEDED(config->GetFormat(type.Receive())))
        frameTime = reinterpret_cast<VIDEOINFOHEADER*>(type->pbFormat)->AvgTimePerFrame;
    // Pointers that a failed step never filled are still null and are skipped; the others are
    // released in the reverse order they were taken.
    for (IUnknown* object : {static_cast<IUnknown*>(config), static_cast<IUnknown*>(pin), static_cast<IUnknown*>(pins)})
        if (object)
            object->Release();
    return frameTime;
}

// The status line's text strip as it paints itself, 32-bit pixels top down.
std::vector<DWORD> PaintedLine(HWND line)
{
    // The line paints itself through WM_PAINT onto its window DC. That DC is copied into a bitmap,
    // and the bitmap is read back as 32-bit pixels.
    RECT client;
    GetClientRect(line, &client);
    HDC dc = GetDC(line);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SendMessageW(line, WM_PAINT, 0, 0);
    BitBlt(memory, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    // One DWORD per client pixel: a 1000 by 30 client area gives 30000 entries.
    std::vector<DWORD> pixels(static_cast<size_t>(client.right) * client.bottom);
    BITMAPINFO info{};
    // A negative height asks GetDIBits for rows top down, so pixels[0] is the top-left pixel.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB};
    // GetDIBits needs the bitmap out of any DC, so the old object is selected back before the
    // read.
    SelectObject(memory, old);
    GetDIBits(memory, bitmap, 0, client.bottom, pixels.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(line, dc);
    return pixels;
}

// A colour as a 32-bit DIB pixel holds it.
DWORD DibPixel(COLORREF colour)
{
    // A COLORREF holds 0x00BBGGRR, while a 32-bit BI_RGB pixel read as a DWORD holds 0x00RRGGBB,
    // so red and blue are swapped. For example, RGB(200, 30, 60) is 0x003C1EC8, and as a pixel it
    // is 0x00C81E3C.
    return RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour));
}

// Every command id of the menu and its submenus.
void CollectIds(HMENU menu, std::vector<UINT>& ids)
{
    // Submenus are walked recursively. Items with id 0, such as separators, are left out, so
    // duplicates found later are real command ids.
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
    {
        if (HMENU popup = GetSubMenu(menu, i))
            CollectIds(popup, ids);
        else if (GetMenuItemID(menu, i) != 0)
            ids.push_back(GetMenuItemID(menu, i));
    }
}

// Sends an event into the graph as a filter would.
void InjectEvent(IGraphBuilder* graph, long code, LONG_PTR first, LONG_PTR second)
{
    // The graph manager's IMediaEventSink is the way filters raise events, so the recorder's event
    // handling sees this exactly as it would see a filter's event. A failed query ends the helper
    // before Notify.
    IMediaEventSink* sink = nullptr;
    ASSERT_HRESULT_SUCCEEDED(graph->QueryInterface(IID_IMediaEventSink, reinterpret_cast<void**>(&sink)));
    sink->Notify(code, first, second);
    sink->Release();
}
} // namespace

// Each test builds its recorders from m_recording, so fields set on it before MakeRecorder decide
// how the recorder starts.
class VideoRecorderSettingsTest : public ::testing::Test
{
protected:
    // A failed COM start ends the test before any recorder or camera object is made.
    void SetUp() override { ASSERT_HRESULT_SUCCEEDED(m_apartment.Result()); }

    // Declared first: the apartment outlasts every COM object of the test.
    CComApartment m_apartment;

    // Create's failure is only expected, not asserted, so the recorder still comes back and its
    // error text shows in the failure message.
    std::unique_ptr<CWndVideoRecorder> MakeRecorder(HWND owner, ICaptureDialogs* dialogs = nullptr)
    {
        // The recorder gets m_recording's address, so the fixture must outlive every recorder it
        // makes.
        auto recorder = std::make_unique<CWndVideoRecorder>(&m_recording, owner, dialogs);
        EXPECT_TRUE(recorder->Create()) << recorder->GetErrorText().GetString();
        return recorder;
    }
    // The recorder's top-level menu bar. Its submenus are reached by position elsewhere: 1 for
    // Devices, 2 for Options.
    HMENU Menu(const CWndVideoRecorder& recorder) { return GetMenu(recorder.GetSafeHwnd()); }

    // Declared before m_recording, whose initialiser reads this folder's path.
    TestFolder m_folder;
    InfoVideoRecording m_recording = CameraRecording(m_folder.Path());
    // Collects the texts of the message boxes shown and supplies the path a file dialog answers
    // with.
    AnsweredDialogs m_boxes;
    // Passed as the owner window; counts the messages the recorder sends it.
    OwnerLog m_owner;
};

TEST_F(VideoRecorderSettingsTest, WithoutACameraTheEnumeratorsBoxComesThenTheStartsText)
{
    // With an empty camera list the device class enumerator reports S_FALSE, which DirectShow
    // returns for an empty category.
    CTestCameraDevices devices;
    ASSERT_HRESULT_SUCCEEDED(devices.ListCameras({}));
    auto recorder = MakeRecorder(m_owner);

    const CString enumeratorBox =
        L"Error creating the video device class enumerator. Error: " + GetHResultText(S_FALSE);
    // Exactly one box is shown, at creation. The failed StartCapture below puts its text in the
    // error text, not in a box.
    ASSERT_EQ(1u, m_boxes.boxes.size());
    EXPECT_EQ(enumeratorBox, m_boxes.boxes[0]);
    EXPECT_EQ(0, recorder->GetVideoDeviceCount());
    EXPECT_FALSE(recorder->StartCapture());
    EXPECT_EQ(L"Cannot create the video capture filter. Error: " + GetHResultText(E_POINTER), recorder->GetErrorText());
    EXPECT_TRUE(m_owner.messages.empty());
}

// Matching ignores case ("cam b" picks item 1). An unknown name falls back to item 0, and of two
// equal names the first wins. With eleven cameras only ten are listed, so C10 is not found and
// item 0 is chosen.
TEST_F(VideoRecorderSettingsTest, TheConfiguredCameraIsMatchedOrTheFirstTakenAndTenAreListed)
{
    struct Case
    {
        std::vector<std::wstring> cameras;
        const wchar_t* configured;
        int listed;
        int chosenItem; // the checked Devices item
    };
    const Case cases[] = {
        {{L"Cam A", L"Cam B"}, L"cam b", 2, 1},
        {{L"Cam A", L"Cam B"}, L"No Such Camera", 2, 0},
        {{L"Cam A", L"Twin", L"Twin"}, L"Twin", 3, 1},
        {{L"C0", L"C1", L"C2", L"C3", L"C4", L"C5", L"C6", L"C7", L"C8", L"C9", L"C10"}, L"C10", 10, 0},
    };
    // A fresh device list and recorder for each case, so no case sees an earlier one's menu.
    for (const Case& c : cases)
    {
        CTestCameraDevices devices;
        ASSERT_HRESULT_SUCCEEDED(devices.ListCameras(c.cameras));
        // Set before MakeRecorder, because the recorder reads these at creation.
        m_recording.RecVideoDevice = c.configured;
        m_recording.RecPreview = false;
        auto recorder = MakeRecorder(m_owner);
        EXPECT_EQ(c.listed, recorder->GetVideoDeviceCount()) << c.configured;
        HMENU menu = Menu(*recorder);
        // Exactly one listed item carries the check mark: the chosen one.
        for (int i = 0; i < c.listed; ++i)
            EXPECT_EQ(i == c.chosenItem,
                      (GetMenuState(menu, ID_RECORDER_VIDEO_DEVICE_FIRST + i, MF_BYCOMMAND) & MF_CHECKED) != 0)
                << c.configured << " " << i;
        EXPECT_EQ(CString(c.cameras[c.chosenItem].c_str()), recorder->GetVideoDeviceName()) << c.configured;
        // The eleventh camera takes no audio device's id (the first audio item's).
        EXPECT_NE(L"C10", MenuText(menu, ID_RECORDER_AUDIO_DEVICE_FIRST));
    }
}

// The driver-dialog switch gives the camera three dialogs, which fill the first three dialog ids
// in order.
TEST_F(VideoRecorderSettingsTest, MenusFollowTheStateAndDriverDialogsAreOffered)
{
    CTestCameraDevices devices;
    devices.SetSwitch(kTestCameraDriverDialogs, true);
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_owner);
    HMENU menu = Menu(*recorder);
    EXPECT_EQ(L"Video Format...", MenuText(menu, ID_RECORDER_DIALOG_FIRST));
    EXPECT_EQ(L"Video Source...", MenuText(menu, ID_RECORDER_DIALOG_FIRST + 1));
    EXPECT_EQ(L"Video Display...", MenuText(menu, ID_RECORDER_DIALOG_FIRST + 2));
    // GetDialogPosition maps a dialog slot to its menu position, or -1 when the slot has no item.
    EXPECT_EQ(-1, recorder->GetDialogPosition(3)); // no filter pages beside driver dialogs

    struct Item
    {
        UINT id;
        bool greyedIdle;
        bool greyedCapturing;
    };
    // Resume is greyed both idle and capturing, because neither state is paused.
    const Item items[] = {
        {ID_RECORDER_START, false, true},
        {ID_RECORDER_STOP, true, false},
        {ID_RECORDER_PAUSE, true, false},
        {ID_RECORDER_RESUME, true, true},
        {ID_RECORDER_SET_CAPTURE_FILE, false, true},
        {ID_RECORDER_DIALOG_FIRST, false, true},
        {ID_RECORDER_VIDEO_DEVICE_FIRST, false, true},
        {ID_RECORDER_PREVIEW, false, true},
    };
    // WM_INITMENU makes the recorder recompute the greying, so it is sent again after the state
    // changes.
    SendMessageW(*recorder, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    for (const Item& item : items)
        EXPECT_EQ(item.greyedIdle, IsGreyed(menu, item.id)) << item.id;
    ASSERT_TRUE(recorder->StartCapture()) << recorder->GetErrorText().GetString();
    SendMessageW(*recorder, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    for (const Item& item : items)
        EXPECT_EQ(item.greyedCapturing, IsGreyed(menu, item.id)) << item.id;
    EXPECT_TRUE(recorder->StopCapture());
}

// S_FALSE from HasDialog is the driver's "no such dialog".
TEST_F(VideoRecorderSettingsTest, ADriverDialogIsOfferedOnlyWhenTheDriverHasIt)
{
    // The Source dialog is reported as missing, so only Format and Display are offered.
    CTestCameraDevices devices;
    devices.SetSwitch(kTestCameraDriverDialogs, true);
    devices.SetValue(kTestCameraMissingDialogs, VfwCaptureDialog_Source);
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_owner);
    HMENU menu = Menu(*recorder);
    // Positions close up: slot 2 moves from position 2 to 1 and takes the second dialog id.
    EXPECT_EQ(0, recorder->GetDialogPosition(0));
    EXPECT_EQ(-1, recorder->GetDialogPosition(1));
    EXPECT_EQ(1, recorder->GetDialogPosition(2));
    EXPECT_EQ(L"Video Format...", MenuText(menu, ID_RECORDER_DIALOG_FIRST));
    EXPECT_EQ(L"Video Display...", MenuText(menu, ID_RECORDER_DIALOG_FIRST + 1));
}

// Frame rate 15 turns 333333 into 666666. A rate of 0 shows the dialog but changes nothing, and a
// dialog whose answer is not used leaves 15 in place. A recorder without dialogs shows none.
TEST_F(VideoRecorderSettingsTest, ANewFrameRateReachesTheCameraAndZeroIsRefused)
{
    FrameRateDialogs dialogs;
    m_recording.RecPreview = true;
    auto recorder = MakeRecorder(m_owner, &dialogs);
    ASSERT_TRUE(recorder->GetVideoCaptureFilter());
    EXPECT_EQ(333333, CameraFrameTime(recorder->GetVideoCaptureFilter()));

    dialogs.rate = 15;
    SendMessageW(*recorder, WM_COMMAND, ID_RECORDER_FRAME_RATE, 0);
    EXPECT_EQ(666666, CameraFrameTime(recorder->GetVideoCaptureFilter()));
    EXPECT_TRUE(recorder->IsPreviewing());

    dialogs.rate = 0;
    SendMessageW(*recorder, WM_COMMAND, ID_RECORDER_FRAME_RATE, 0);
    // Refused: the camera keeps the 15-frames-a-second time and GetFrameRate stays 15.
    EXPECT_EQ(666666, CameraFrameTime(recorder->GetVideoCaptureFilter()));
    EXPECT_DOUBLE_EQ(15.0, recorder->GetFrameRate());
    EXPECT_EQ(2, dialogs.shown);

    dialogs.use = false;
    dialogs.rate = 10;
    // The dialog is shown (the third time) but its answer is dropped.
    SendMessageW(*recorder, WM_COMMAND, ID_RECORDER_FRAME_RATE, 0);
    EXPECT_DOUBLE_EQ(15.0, recorder->GetFrameRate());

    // Without dialogs (the job's recorder) the command opens nothing.
    auto jobRecorder = MakeRecorder(nullptr, nullptr);
    SendMessageW(*jobRecorder, WM_COMMAND, ID_RECORDER_FRAME_RATE, 0);
    EXPECT_EQ(3, dialogs.shown);
}

// A non-.avi name and a missing folder are both refused with a box, and the file stays as it was.
// An upper-case .AVI is accepted. Leaving the record's file is reported to the owner once, however
// many times the file changes after.
TEST_F(VideoRecorderSettingsTest, TheCaptureFileIsAnAviInAnExistingFolderAndLeavingTheRecordIsToldOnce)
{
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_owner);
    const CString original = recorder->GetCaptureFile();

    m_boxes.chosenPath = m_folder / L"clip.mpg";
    SendMessageW(*recorder, WM_COMMAND, ID_RECORDER_SET_CAPTURE_FILE, 0);
    ASSERT_EQ(1u, m_boxes.boxes.size());
    EXPECT_EQ(L"Invalid video file extension for current operation. A video file extension shoud be .avi.",
              m_boxes.boxes.back());
    m_boxes.chosenPath = m_folder / L"missing\\clip.avi";
    m_boxes.boxes.clear();
    SendMessageW(*recorder, WM_COMMAND, ID_RECORDER_SET_CAPTURE_FILE, 0);
    // The path helper asks whether to create the folder; the box's OK is no Yes.
    ASSERT_FALSE(m_boxes.boxes.empty());
    EXPECT_EQ(L"The path should exist in order to properly capture the video.\nFile selection ignored.",
              m_boxes.boxes.back());
    // Neither refused choice replaced the file the recorder started with.
    EXPECT_EQ(original, recorder->GetCaptureFile());

    for (const wchar_t* name : {L"OTHER.AVI", L"third.avi"})
    {
        m_boxes.chosenPath = m_folder / name;
        SendMessageW(*recorder, WM_COMMAND, ID_RECORDER_SET_CAPTURE_FILE, 0);
        EXPECT_EQ(m_boxes.chosenPath, recorder->GetCaptureFile());
    }
    // Two accepted changes, one notification: only the first leaves the record's file.
    EXPECT_EQ(1, m_owner.Count(WM_MANAGER_OTHER_FILE));
    wchar_t title[128] = L"";
    GetWindowTextW(*recorder, title, 128);
    // The window title ends with the chosen file's name.
    EXPECT_STREQ(L"Vellumor Video Recorder - third.avi", title);
    // Leaving the record's file stops the other notifications.
    ASSERT_TRUE(recorder->StartCapture());
    ASSERT_TRUE(recorder->StopCapture());
    // A capture into a file other than the record's sends the owner no start notification.
    EXPECT_EQ(0, m_owner.Count(WM_MANAGER_STARTED));
}

// EC_DEVICE_LOST carries the lost filter as its first parameter, and EC_ERRORABORT carries an
// HRESULT. Each one ends the capture and shows its box, preview goes on after the abort, and the
// owner hears of each stop.
TEST_F(VideoRecorderSettingsTest, ALostCameraOrAnAbortedGraphStopsTheCapture)
{
    auto recorder = MakeRecorder(m_owner);
    ASSERT_TRUE(recorder->StartCapture());
    InjectEvent(recorder->GetGraph(), EC_DEVICE_LOST, reinterpret_cast<LONG_PTR>(recorder->GetVideoCaptureFilter()), 0);
    ASSERT_TRUE(PumpUntil([&] { return !recorder->IsCapturing(); }));
    // The box may come after the capture has ended, so this waits without asserting, and the
    // assertion follows.
    PumpUntil([&] { return !m_boxes.boxes.empty(); });
    ASSERT_FALSE(m_boxes.boxes.empty());
    EXPECT_EQ(L"Video device lost.", m_boxes.boxes.back());

    m_boxes.boxes.clear();
    ASSERT_TRUE(recorder->StartCapture());
    InjectEvent(recorder->GetGraph(), EC_ERRORABORT, E_OUTOFMEMORY, 0);
    ASSERT_TRUE(PumpUntil([&] { return !recorder->IsCapturing(); }));
    PumpUntil([&] { return !m_boxes.boxes.empty(); });
    ASSERT_FALSE(m_boxes.boxes.empty());
    EXPECT_EQ(L"Failure during the video capture. Error: " + GetHResultText(E_OUTOFMEMORY), m_boxes.boxes.back());
    EXPECT_TRUE(recorder->IsPreviewing());
    EXPECT_EQ(2, m_owner.Count(WM_MANAGER_STOPPED));
}

// A job's recorder has no owner to show why its capture ended on its own: the stop that
// comes for that capture fails with the text, once; the next capture stops as usual.
TEST_F(VideoRecorderSettingsTest, ACaptureEndedByAFailureWithNoOwnerFailsItsStopWithTheText)
{
    const struct
    {
        long code;
        const wchar_t* text;
    } cases[] = {
        {EC_DEVICE_LOST, L"Video device lost."},
        {EC_ERRORABORT, L"Failure during the video capture. Error: "},
    };
    // No owner window, so the failure text has no box to go to.
    auto recorder = MakeRecorder(nullptr);
    for (const auto& c : cases)
    {
        ASSERT_TRUE(recorder->StartCapture());
        const LONG_PTR first = c.code == EC_DEVICE_LOST ? reinterpret_cast<LONG_PTR>(recorder->GetVideoCaptureFilter())
                                                        : static_cast<LONG_PTR>(E_OUTOFMEMORY);
        InjectEvent(recorder->GetGraph(), c.code, first, 0);
        ASSERT_TRUE(PumpUntil([&] { return !recorder->IsCapturing(); }));
        // The first stop after the failure returns false and carries the failure's text.
        EXPECT_FALSE(recorder->StopCaptureBeforeClose());
        // Find returning 0 means the error text starts with the case's text. For the abort, the
        // HRESULT's text follows it.
        EXPECT_EQ(0, recorder->GetErrorText().Find(c.text)) << recorder->GetErrorText().ToAnsi();
        // The failure is reported once: a second stop succeeds.
        EXPECT_TRUE(recorder->StopCaptureBeforeClose());
    }
    // A capture that ended normally stops without error, and no box was shown at any point.
    ASSERT_TRUE(recorder->StartCapture());
    EXPECT_TRUE(recorder->StopCaptureBeforeClose()) << recorder->GetErrorText().ToAnsi();
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// Each send is a key press and a release of the same key. A letter leaves the capture running and
// Esc ends it, and a letter still does not end it after Esc has been used.
TEST_F(VideoRecorderSettingsTest, EscStopsACaptureAndOtherKeysDoNot)
{
    auto recorder = MakeRecorder(m_owner);
    ASSERT_TRUE(recorder->StartCapture());
    SetForegroundWindow(*recorder);
    SetFocus(*recorder);
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = 'A';
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_TRUE(SendInputSettled(keys, 2));
    EXPECT_TRUE(recorder->IsCapturing());
    keys[0].ki.wVk = keys[1].ki.wVk = VK_ESCAPE;
    ASSERT_TRUE(SendInputSettled(keys, 2));
    EXPECT_TRUE(PumpUntil([&] { return !recorder->IsCapturing(); }));
    // Once Esc was pressed, a letter still stops nothing.
    ASSERT_TRUE(recorder->StartCapture());
    keys[0].ki.wVk = keys[1].ki.wVk = 'B';
    ASSERT_TRUE(SendInputSettled(keys, 2));
    EXPECT_TRUE(recorder->IsCapturing());
    EXPECT_TRUE(recorder->StopCapture());
}

// A recorder destroyed by its owner, here by leaving scope, sends no WM_CLOSE_VIDEO_WINDOW. One
// that gets WM_CLOSE sends exactly one.
TEST_F(VideoRecorderSettingsTest, OnlyAWindowThatShutsItselfDownTellsItsOwner)
{
    {
        auto replaced = MakeRecorder(m_owner);
    }
    // Lets any posted message arrive before the count is checked.
    PumpFor(100);
    EXPECT_EQ(0, m_owner.Count(WM_CLOSE_VIDEO_WINDOW));
    auto recorder = MakeRecorder(m_owner);
    SendMessageW(*recorder, WM_CLOSE, 0, 0);
    PumpFor(100);
    recorder.reset();
    PumpFor(100);
    EXPECT_EQ(1, m_owner.Count(WM_CLOSE_VIDEO_WINDOW));
}

// Values are cut to one decimal, not rounded: 31 frames in 1034 ms is 29.98 fps but shows as 29.9,
// and 31 million bytes over 1.034 s shows as 29.9 Meg/sec. A zero duration gives 0.0 for both
// rates rather than failing.
TEST(VideoRecorderStatistics, RatesAreShownWithOneDecimal)
{
    struct Case
    {
        long frames, dropped, durationMs, frameSize;
        const wchar_t* text;
    };
    const Case cases[] = {
        {300, 2, 10000, 34467, L"Captured 300 frames in 10.0 sec (2 dropped): 30.0 fps 1.0 Meg/sec"},
        {31, 0, 1034, 1000000, L"Captured 31 frames in 1.0 sec (0 dropped): 29.9 fps 29.9 Meg/sec"},
        {0, 0, 0, 0, L"Captured 0 frames in 0.0 sec (0 dropped): 0.0 fps 0.0 Meg/sec"},
        {5, 1, 0, 4000, L"Captured 5 frames in 0.0 sec (1 dropped): 0.0 fps 0.0 Meg/sec"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, CWndVideoRecorder::FinalStatistics(c.frames, c.dropped, c.durationMs, c.frameSize));
    // The running text shows 2345 ms as 2.3 sec.
    EXPECT_EQ(L"Captured 12 frames (1 dropped) 2.3sec", CWndVideoRecorder::RunningStatistics(12, 1, 2345));
}

// The progress object answers only IAMCopyCaptureFileProgress and refuses a null out-pointer with
// E_POINTER. Its counts go 1 then 0, and Progress writes the percentage to the recorder's status
// line.
TEST_F(VideoRecorderSettingsTest, TheSaveShowsItsProgressAndReportsWhatThePlatformSays)
{
    auto recorder = MakeRecorder(m_owner);
    CVideoRecorderProgress progress(recorder.get());
    void* object = nullptr;
    EXPECT_EQ(E_POINTER, progress.QueryInterface(IID_IAMCopyCaptureFileProgress, nullptr));
    EXPECT_EQ(S_OK, progress.QueryInterface(IID_IAMCopyCaptureFileProgress, &object));
    EXPECT_EQ(static_cast<IAMCopyCaptureFileProgress*>(&progress), object);
    EXPECT_EQ(E_NOINTERFACE, progress.QueryInterface(IID_IBaseFilter, &object));
    EXPECT_EQ(1u, progress.AddRef());
    EXPECT_EQ(0u, progress.Release());
    EXPECT_EQ(S_OK, progress.Progress(42));
    EXPECT_EQ(L"Save File Progress: 42%", RecorderStatusText(*recorder));

    const CString target = m_folder / L"saved.avi";
    // The save fails, and the error text names the target and the HRESULT the copy returned,
    // E_NOTIMPL here.
    EXPECT_FALSE(recorder->SaveCaptureFile(target));
    EXPECT_EQ(L"Failure saving the video file '" + target + L"'. Error: " + GetHResultText(E_NOTIMPL),
              recorder->GetErrorText());
}

TEST(VideoRecorderStatusLine, ShowsAt127CharactersAndOutlivesAnEarlierLine)
{
    // The line class is set up twice. The second line must keep working after the first is
    // destroyed.
    ASSERT_TRUE(StatusInit(GetModuleHandleW(nullptr), false));
    HWND first = CreateWindowExW(0, L"VellumorStatusClass", L"", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 30, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(first);
    ASSERT_TRUE(StatusInit(GetModuleHandleW(nullptr), true));
    HWND second = CreateWindowExW(0, L"VellumorStatusClass", L"", WS_POPUP | WS_VISIBLE, 0, 40, 1000, 30, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(second);
    DestroyWindow(first);

    // Each picture of the line's text, as painted.
    auto paint = [&](const CString& text) {
        StatusSetText(second, text);
        PumpFor(50);
        return PaintedLine(GetDlgItem(second, 1));
    };
    CString longText;
    // 200 characters cycling through the ten digits, so any cut leaves a visibly different end.
    for (int i = 0; i < 200; ++i)
        longText += static_cast<wchar_t>(L'0' + i % 10);
    const auto full = paint(longText);
    // A text of 200 and one of 127 paint the same, while 126 differs: exactly 127 characters are
    // shown.
    EXPECT_EQ(full, paint(longText.Left(127)));
    EXPECT_NE(full, paint(longText.Left(126)));
    // The sunken frame's shadow edge is painted with the button shadow colour.
    EXPECT_EQ(DibPixel(GetSysColor(COLOR_BTNSHADOW)), full[0] & 0xFFFFFF);
    DestroyWindow(second);
}

// The system tells top-level windows only; the recorder passes the change to its line.
TEST_F(VideoRecorderSettingsTest, TheStatusLineTakesASystemColourChangeFromItsWindow)
{
    // The colour is changed for the whole session, so it is put back before the result is
    // compared.
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_owner);
    HWND line = GetDlgItem(recorder->GetStatusLine(), 1);
    ASSERT_TRUE(line);
    const INT element = COLOR_BTNSHADOW;
    const COLORREF before = GetSysColor(element);
    // Picks whichever of two colours differs from the current one, so a match cannot come from the
    // old colour.
    const COLORREF changed = before == RGB(200, 30, 60) ? RGB(30, 200, 60) : RGB(200, 30, 60);
    ASSERT_TRUE(SetSysColors(1, &element, &changed));
    // Only the recorder's window is told; the line must learn the change through it.
    SendMessageW(*recorder, WM_SYSCOLORCHANGE, 0, 0);
    const DWORD painted = PaintedLine(line)[0] & 0xFFFFFF;
    // Restored right after reading, so a failing comparison still leaves the system colour as it
    // was.
    SetSysColors(1, &element, &before);
    SendMessageW(*recorder, WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(DibPixel(changed), painted);
}

// An interleaved stream turns sound off even though the recording asks for it, and greys the audio
// format and frame rate items. A camera with no preview pin still previews, through a faked
// preview, and can capture.
TEST_F(VideoRecorderSettingsTest, AnInterleavedStreamTurnsSoundOffAndACameraWithoutPreviewPinIsSplit)
{
    {
        CTestCameraDevices devices;
        devices.SetSwitch(kTestCameraInterleaved, true);
        m_recording.RecAudio = true;
        m_recording.RecAudioInputDevice = L"Test Audio Device";
        m_recording.RecAudioInputFormat = L"0,88200,2,1,44100,16,1";
        auto recorder = MakeRecorder(m_owner);
        EXPECT_FALSE(recorder->IsCaptureAudioOn());
        HMENU menu = Menu(*recorder);
        SendMessageW(*recorder, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
        EXPECT_TRUE(IsGreyed(menu, ID_RECORDER_AUDIO_FORMAT));
        EXPECT_TRUE(IsGreyed(menu, ID_RECORDER_FRAME_RATE));
    }
    CTestCameraDevices devices;
    devices.SetSwitch(kTestCameraNoPreview, true);
    m_recording.RecAudio = false;
    auto recorder = MakeRecorder(m_owner);
    EXPECT_TRUE(recorder->IsPreviewing()) << recorder->GetErrorText().GetString();
    EXPECT_TRUE(recorder->IsPreviewFaked());
    ASSERT_TRUE(recorder->StartCapture()) << recorder->GetErrorText().GetString();
    // Lets the capture run before it is stopped.
    PumpFor(500);
    EXPECT_TRUE(recorder->StopCapture());
}

// The Devices list is rebuilt only after WM_DEVICECHANGE reports an arrival or a completed removal
// of a capture-class interface. Changes with no message, of another class, or that only ask about
// removal leave the list as it was until one of those comes.
TEST_F(VideoRecorderSettingsTest, ACaptureDeviceComingOrGoingRefillsTheDevicesMenuWhenItOpensNext)
{
    CTestCameraDevices devices;
    ASSERT_HRESULT_SUCCEEDED(devices.ListCameras({L"Cam A"}));
    m_recording.RecVideoDevice = L"Cam A";
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_owner);
    HMENU devicesMenu = GetSubMenu(Menu(*recorder), 1);
    auto openDevicesMenu = [&] {
        // Opening the Devices popup, whose index is 1, is when the recorder refills the list.
        SendMessageW(*recorder, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(devicesMenu), 1);
        return recorder->GetVideoDeviceCount();
    };
    auto deviceChange = [&](WPARAM event, const GUID& deviceClass) {
        DEV_BROADCAST_DEVICEINTERFACE_W change{};
        change.dbcc_size = sizeof(change);
        change.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
        change.dbcc_classguid = deviceClass;
        SendMessageW(*recorder, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(&change));
    };
    ASSERT_EQ(1, recorder->GetVideoDeviceCount());

    ASSERT_HRESULT_SUCCEEDED(devices.ListCameras({L"Cam A", L"Cam B"}));
    EXPECT_EQ(1, openDevicesMenu()) << "nothing told the window";
    deviceChange(DBT_DEVICEARRIVAL, GUID_NULL);
    EXPECT_EQ(1, openDevicesMenu()) << "a device of another class";
    deviceChange(DBT_DEVICEQUERYREMOVE, AM_KSCATEGORY_CAPTURE);
    EXPECT_EQ(1, openDevicesMenu()) << "a question is no change";
    deviceChange(DBT_DEVICEARRIVAL, AM_KSCATEGORY_CAPTURE);
    EXPECT_EQ(2, openDevicesMenu());
    EXPECT_EQ(L"Cam B", MenuText(devicesMenu, ID_RECORDER_VIDEO_DEVICE_FIRST + 1));
    EXPECT_TRUE(GetMenuState(devicesMenu, ID_RECORDER_VIDEO_DEVICE_FIRST, MF_BYCOMMAND) & MF_CHECKED)
        << "the device in use stays checked";

    ASSERT_HRESULT_SUCCEEDED(devices.ListCameras({L"Cam A"}));
    deviceChange(DBT_DEVICEREMOVECOMPLETE, AM_KSCATEGORY_CAPTURE);
    EXPECT_EQ(1, openDevicesMenu());
    // The removed camera's item is gone: GetMenuState returns -1 for an absent id.
    EXPECT_EQ(-1, GetMenuState(devicesMenu, ID_RECORDER_VIDEO_DEVICE_FIRST + 1, MF_BYCOMMAND));
}

namespace
{
// Closes the property frame that the recorder opens (a dialog of the recorder's thread)
// with Cancel, and keeps the texts of the frame's page windows that name what they show.
// Window texts are read without messages: the recorder's thread may be waiting for
// this one.
class PropertyFrameCloser
{
public:
    // m_thread is the recorder window's thread, whose visible dialogs are the frames looked for.
    explicit PropertyFrameCloser(HWND recorder) : m_thread(GetWindowThreadProcessId(recorder, nullptr))
    {
        // The thread starts in the constructor. m_stop and m_frame have member initialisers, so
        // they are set before Run can read them.
        m_watcher = CreateThread(nullptr, 0, &PropertyFrameCloser::Run, this, 0, nullptr);
    }
    // Joins the watcher even when an assertion leaves the test early.
    ~PropertyFrameCloser() { Finish(); }

    // Stops looking (the command has returned) and waits for the thread.
    void Finish()
    {
        // Finish may be called more than once. After the first call the handle is null and nothing
        // is done.
        if (!m_watcher)
            return;
        // Set before the wait so that Watch's pump loops end. pageTexts is safe to read only after
        // this join.
        InterlockedExchange(&m_stop, 1);
        WaitForSingleObject(m_watcher, INFINITE);
        CloseHandle(m_watcher);
        m_watcher = nullptr;
    }

    std::vector<CString> pageTexts;

private:
    // The thread's entry point; it hands control to the object passed at creation.
    static DWORD WINAPI Run(void* self)
    {
        static_cast<PropertyFrameCloser*>(self)->Watch();
        return 0;
    }
    void Watch()
    {
        // A frame without the page is closed too, after the give-up limit, so that the test ends.
        HWND frame = nullptr;
        // The limited wait ends when a frame with a page text is found or when Finish is called.
        PumpUntil([&] { return m_stop || ((frame = FindFrame()) && !pageTexts.empty()); });
        if (!frame)
            PumpUntil([&] { return m_stop || (frame = FindFrame()) != nullptr; }, INFINITE);
        // Once Finish has been called, the command has returned and its frame is already gone, so
        // nothing is posted. The click is posted, not sent, so this thread never waits on the
        // recorder's thread.
        if (frame && !m_stop)
            PostMessageW(frame, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(frame, IDCANCEL)));
    }
    // Each call clears m_frame and looks again. Matching page texts are appended, so they
    // accumulate over calls.
    HWND FindFrame()
    {
        m_frame = nullptr;
        EnumWindows(
            [](HWND window, LPARAM self) {
                auto closer = reinterpret_cast<PropertyFrameCloser*>(self);
                wchar_t windowClass[16] = L"";
                // Class names longer than the buffer come back cut, which only makes them differ
                // from the dialog class name.
                GetClassNameW(window, windowClass, 16);
                if (GetWindowThreadProcessId(window, nullptr) != closer->m_thread || !IsWindowVisible(window) ||
                    lstrcmpW(windowClass, L"#32770") != 0)
                    return TRUE;
                // The first visible dialog of the recorder's thread is taken and the enumeration
                // stops.
                closer->m_frame = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(this));
        if (m_frame)
            EnumChildWindows(
                m_frame,
                [](HWND child, LPARAM self) {
                    wchar_t text[128] = L"";
                    // InternalGetWindowText reads the text without sending the child a message.
                    InternalGetWindowText(child, text, 128);
                    if (wcsncmp(text, kTestCameraPageText, wcslen(kTestCameraPageText)) == 0)
                        reinterpret_cast<PropertyFrameCloser*>(self)->pageTexts.push_back(text);
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(this));
        return m_frame;
    }

    // The recorder window's thread id, compared with each window's thread id.
    DWORD m_thread;
    HWND m_frame = nullptr;
    HANDLE m_watcher = nullptr;
    // Written by Finish through InterlockedExchange and read by the watcher's loops.
    volatile LONG m_stop = 0;
};

// The filter that the camera's preview pin feeds, with a reference; null when none.
IBaseFilter* PreviewPeer(IBaseFilter* camera)
{
    // The caller gets the reference that QueryPinInfo added to pFilter. A missing or unconnected
    // preview pin leaves info zeroed, and so returns null.
    IPin* preview = nullptr;
    IPin* peer = nullptr;
    PIN_INFO info{};
    if (SUCCEEDED(camera->FindPin(kTestCameraPreviewPin, &preview)) && SUCCEEDED(preview->ConnectedTo(&peer)))
        peer->QueryPinInfo(&info);
    if (peer)
        peer->Release();
    if (preview)
        preview->Release();
    return info.pFilter;
}
} // namespace

// Slot 3 is the capture filter's page, and slots 9 and 10 are the pin pages. Each page opens in a
// frame that shows its name. Only a pin page leaves a different renderer behind the preview pin,
// and preview goes on either way.
TEST_F(VideoRecorderSettingsTest, TheCamerasPagesOpenInAFrameAndACapturePinPageRebuildsThePreview)
{
    auto recorder = MakeRecorder(m_owner);
    ASSERT_TRUE(recorder->IsPreviewing()) << recorder->GetErrorText().GetString();
    HMENU menu = Menu(*recorder);
    const struct
    {
        int slot;
        const wchar_t* item;
        const wchar_t* page;
        bool rebuilds;
    } cases[] = {
        {3, L"Video Capture Filter...", kTestCameraName, false},
        {9, L"Video Capture Pin...", kTestCameraCapturePin, true},
        {10, L"Video Preview Pin...", kTestCameraPreviewPin, true},
    };
    for (const auto& c : cases)
    {
        const int position = recorder->GetDialogPosition(c.slot);
        ASSERT_NE(-1, position) << c.item;
        const UINT id = ID_RECORDER_DIALOG_FIRST + position;
        EXPECT_EQ(c.item, MenuText(menu, id));

        IBaseFilter* rendererBefore = PreviewPeer(recorder->GetVideoCaptureFilter());
        ASSERT_NE(nullptr, rendererBefore) << c.item;
        // Made before the command, because SendMessage does not return while the modal frame is
        // open.
        PropertyFrameCloser closer(*recorder);
        SendMessageW(*recorder, WM_COMMAND, id, 0);
        // The command has returned, so the watcher stops and its page texts can be read.
        closer.Finish();
        ASSERT_EQ(1u, closer.pageTexts.size()) << c.item;
        EXPECT_EQ(CString(kTestCameraPageText) + c.page, closer.pageTexts[0]);

        EXPECT_TRUE(recorder->IsPreviewing()) << c.item;
        IBaseFilter* rendererAfter = PreviewPeer(recorder->GetVideoCaptureFilter());
        EXPECT_NE(nullptr, rendererAfter) << c.item;
        // The reference held keeps the old renderer's address from being taken again.
        EXPECT_EQ(c.rebuilds, rendererAfter != rendererBefore) << c.item;
        // Held until the comparison is done, as the earlier comment requires.
        rendererBefore->Release();
        if (rendererAfter)
            rendererAfter->Release();
    }
}

// The crossbar and the tuner get dialog slots 4 and 5. The last Options item is a "Video Input"
// submenu with one item per video input. The tuner's input is routed first, and choosing another
// item routes it and moves the check mark.
TEST_F(VideoRecorderSettingsTest, ACrossbarInFrontOffersItsVideoInputsTheTunerFirstChosen)
{
    CTestCameraDevices devices;
    devices.SetSwitch(kTestCameraCrossbar, true);
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_owner);
    HMENU options = GetSubMenu(Menu(*recorder), 2);
    ASSERT_NE(nullptr, options);
    // The crossbar and the tuner have pages of their own.
    for (const auto& item : {std::make_pair(4, L"Video Crossbar..."), std::make_pair(5, L"TV Tuner...")})
    {
        const int position = recorder->GetDialogPosition(item.first);
        ASSERT_NE(-1, position) << item.second;
        EXPECT_EQ(item.second, MenuText(options, ID_RECORDER_DIALOG_FIRST + position));
    }

    const int count = GetMenuItemCount(options);
    wchar_t title[32] = L"";
    GetMenuStringW(options, count - 1, title, 32, MF_BYPOSITION);
    EXPECT_STREQ(L"Video Input", title);
    HMENU inputs = GetSubMenu(options, count - 1);
    ASSERT_NE(nullptr, inputs);
    ASSERT_EQ(3, GetMenuItemCount(inputs));
    const wchar_t* names[] = {L"Video Composite", L"Video SVideo", L"Video Tuner"};
    for (int i = 0; i < 3; ++i)
    {
        wchar_t name[32] = L"";
        GetMenuStringW(inputs, i, name, 32, MF_BYPOSITION);
        EXPECT_STREQ(names[i], name);
    }

    IBaseFilter* filter = nullptr;
    ASSERT_EQ(S_OK, FindFilterByName(recorder->GetGraph(), kTestCrossbarName, &filter));
    IAMCrossbar* crossbar = nullptr;
    ASSERT_HRESULT_SUCCEEDED(filter->QueryInterface(IID_IAMCrossbar, reinterpret_cast<void**>(&crossbar)));
    filter->Release();
    auto routed = [&](long output) {
        // Starts at -2, which is neither an input index nor the -1 that means no route, so a call
        // that writes nothing shows.
        long input = -2;
        crossbar->get_IsRoutedTo(output, &input);
        return input;
    };
    auto checked = [&](int position) { return (GetMenuState(inputs, position, MF_BYPOSITION) & MF_CHECKED) != 0; };
    // The tuner's input is chosen first, its sound with it.
    EXPECT_EQ(2, routed(0));
    EXPECT_EQ(3, routed(1));
    EXPECT_TRUE(checked(2));

    // Choosing item 0 routes video output 0 to input 0.
    SendMessageW(*recorder, WM_COMMAND, GetMenuItemID(inputs, 0), 0);
    EXPECT_EQ(0, routed(0));
    EXPECT_TRUE(checked(0));
    EXPECT_FALSE(checked(2));
    crossbar->Release();
}

// However many inputs the crossbar has, their items take no other command's id (MPEG-2,
// Pause and Resume follow the dialog items).
TEST_F(VideoRecorderSettingsTest, ManyVideoInputsTakeIdsOfTheirOwn)
{
    // With 40 inputs set, the submenu has 43 items. Sorting the menu's ids puts equal ones side by
    // side, so adjacent_find finds any shared id.
    CTestCameraDevices devices;
    devices.SetSwitch(kTestCameraCrossbar, true);
    devices.SetValue(kTestCameraCrossbarInputs, 40);
    m_recording.RecPreview = false;
    auto recorder = MakeRecorder(m_owner);
    HMENU menu = Menu(*recorder);
    HMENU options = GetSubMenu(menu, 2);
    HMENU inputs = GetSubMenu(options, GetMenuItemCount(options) - 1);
    ASSERT_NE(nullptr, inputs);
    ASSERT_EQ(43, GetMenuItemCount(inputs));
    std::vector<UINT> ids;
    CollectIds(menu, ids);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.end(), std::adjacent_find(ids.begin(), ids.end())) << "two items share a command id";

    // The last input is chosen. It is checked while MPEG-2 is not, Pause stays greyed, and the
    // input's own item stays enabled: none of them share its id.
    SendMessageW(*recorder, WM_COMMAND, GetMenuItemID(inputs, 42), 0);
    EXPECT_TRUE(GetMenuState(inputs, 42, MF_BYPOSITION) & MF_CHECKED);
    EXPECT_FALSE(GetMenuState(menu, ID_RECORDER_MPEG2, MF_BYCOMMAND) & MF_CHECKED);
    SendMessageW(*recorder, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
    EXPECT_TRUE(IsGreyed(menu, ID_RECORDER_PAUSE));
    EXPECT_FALSE(IsGreyed(menu, GetMenuItemID(inputs, 42)));
}
