/*
 * Builds the test camera filter from per-user registry switches and drives its frame thread. The
 * constructor reads the switches once to pick the pins, the picture size and the dialog answers.
 * OnActivate starts the thread, and OnRun and OnPauseFromRun keep the run time under m_runLock.
 * The thread turns that run time into frame numbers at the capture pin's frame time, counting
 * those it is late for as dropped and delivering the newest. OnDeactivate decommits the pins,
 * wakes the thread and waits for it to end.
 */
#include "standins/camera/CTestCamera.h"

#include "standins/camera/CCameraPropertyPage.h"
#include "standins/camera/CTestCrossbar.h"
#include "standins/camera/CTestTvTuner.h"
#include "standins/camera/TestCameraIds.h"
#include "framework/ComPtr.h"

#include <mmsystem.h>
#include <new>
#include <uuids.h>

namespace
{
// A switch that is absent or not a DWORD reads as 0, so every switch defaults to off.
DWORD SwitchValue(const wchar_t* name)
{
    DWORD value = 0;
    DWORD bytes = sizeof(value);
    return RegGetValueW(HKEY_CURRENT_USER, kTestCameraSwitchKey, name, RRF_RT_REG_DWORD, nullptr, &value, &bytes) ==
                   ERROR_SUCCESS
               ? value
               : 0;
}

bool SwitchOn(const wchar_t* name)
{
    return SwitchValue(name) != 0;
}

// Driver dialogs of an old-style capture driver: source, format and display.
bool IsDriverDialog(int dialog)
{
    return dialog == VfwCaptureDialog_Source || dialog == VfwCaptureDialog_Format ||
           dialog == VfwCaptureDialog_Display;
}

// The cameras of this process that exist.
LONG g_openCameras = 0;
} // namespace

IUnknown* CTestCamera::Create()
{
    // g_openCameras counts cameras constructed and not yet destroyed, so with the switch on Create
    // returns null while any camera exists.
    if (SwitchOn(kTestCameraOneInstance) && g_openCameras > 0)
        return nullptr;
    return static_cast<IBaseFilter*>(new (std::nothrow) CTestCamera());
}

CTestCamera::CTestCamera()
    : CKitFilter(CLSID_TestCamera), m_capture(this, kTestCameraCapturePin, PIN_CATEGORY_CAPTURE),
      m_interleaved(SwitchOn(kTestCameraInterleaved)), m_driverDialogs(SwitchOn(kTestCameraDriverDialogs)),
      m_missingDialogs(SwitchValue(kTestCameraMissingDialogs))
{
    InterlockedIncrement(&g_openCameras);
    if (!SwitchOn(kTestCameraNoPreview))
        m_preview.reset(new CCameraPin(this, kTestCameraPreviewPin, PIN_CATEGORY_PREVIEW));
    if (SwitchOn(kTestCameraCrossbar))
        m_analogInput.reset(
            new CAnalogInputPin(this, kTestCameraAnalogPin, MEDIATYPE_AnalogVideo, PIN_CATEGORY_ANALOGVIDEOIN));
    const DWORD width = SwitchValue(kTestCameraWidth), height = SwitchValue(kTestCameraHeight);
    // Both sizes must be nonzero; a lone width or height is ignored and the pins keep their own
    // size.
    if (width && height)
    {
        m_capture.SetSize(width, height);
        if (m_preview)
            m_preview->SetSize(width, height);
    }
    InitializeCriticalSection(&m_runLock);
}

CTestCamera::~CTestCamera()
{
    InterlockedDecrement(&g_openCameras);
    DeleteCriticalSection(&m_runLock);
}

HRESULT CTestCamera::QueryInterface(REFIID interfaceId, void** object)
{
    return CKitFilter::QueryInterface(interfaceId, object);
}

ULONG CTestCamera::AddRef()
{
    return CKitFilter::AddRef();
}

ULONG CTestCamera::Release()
{
    return CKitFilter::Release();
}

HRESULT CTestCamera::QueryFilterInterface(REFIID interfaceId, void** object)
{
    if (interfaceId == IID_ISpecifyPropertyPages)
        *object = static_cast<ISpecifyPropertyPages*>(this);
    else if (interfaceId == IID_IAMVfwCaptureDialogs && m_driverDialogs)
        *object = static_cast<IAMVfwCaptureDialogs*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT CTestCamera::GetPages(CAUUID* pages)
{
    return CCameraPropertyPage::GetPages(pages);
}

HRESULT CTestCamera::HasDialog(int dialog)
{
    // Each driver dialog value is one bit (source 1, format 2, display 4), tested against the
    // missing-dialogs switch: a switch value of 2 makes only the format dialog report S_FALSE.
    return IsDriverDialog(dialog) && !(m_missingDialogs & static_cast<DWORD>(dialog)) ? S_OK : S_FALSE;
}

HRESULT CTestCamera::ShowDialog(int dialog, HWND)
{
    return IsDriverDialog(dialog) ? S_OK : E_INVALIDARG;
}

HRESULT CTestCamera::SendDriverMessage(int, int, long, long)
{
    return E_NOTIMPL;
}

int CTestCamera::PinCount()
{
    return 1 + (m_preview ? 1 : 0) + (m_analogInput ? 1 : 0);
}

CKitPin* CTestCamera::PinAt(int index)
{
    // Absent pins are skipped without using up an index, so with no preview pin index 1 is the
    // analogue input.
    CKitPin* pins[] = {&m_capture, m_preview.get(), m_analogInput.get()};
    for (CKitPin* pin : pins)
        if (pin && index-- == 0)
            return pin;
    return nullptr;
}

void CTestCamera::OnGraphChanged(IFilterGraph* graph)
{
    // Acts only on joining a graph with an unconnected analogue input, so joining again once
    // connected adds no second tuner and crossbar.
    if (!graph || !m_analogInput || m_analogInput->IsConnected())
        return;
    // The graph holds what it took; these references go on leaving.
    ComPtr<CTestTvTuner> tuner = Adopt(new (std::nothrow) CTestTvTuner());
    ComPtr<CTestCrossbar> crossbar = Adopt(new (std::nothrow) CTestCrossbar(SwitchValue(kTestCameraCrossbarInputs)));
    if (tuner && crossbar && SUCCEEDED(graph->AddFilter(tuner.Get(), kTestTvTunerName)) &&
        SUCCEEDED(graph->AddFilter(crossbar.Get(), kTestCrossbarName)))
    {
        graph->ConnectDirect(&tuner->Output(), &crossbar->TunerInput(), nullptr);
        graph->ConnectDirect(&crossbar->VideoOutput(), m_analogInput.get(), nullptr);
    }
}

bool CTestCamera::IsLiveSource() const
{
    return true;
}

HRESULT CTestCamera::OnActivate()
{
    HRESULT result = m_capture.Activate();
    if (SUCCEEDED(result) && m_preview)
        result = m_preview->Activate();
    if (FAILED(result))
    {
        m_capture.Deactivate();
        return result;
    }
    // Counters, run time and frame numbers restart at zero on each activation, so each run stamps
    // from frame 0.
    m_capture.ResetCounters();
    m_ranMs = 0;
    m_nextFrame = 0;
    m_quit = false;
    // An auto-reset event: each SetEvent releases one wait of the frame thread.
    m_wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    // The thread starts while paused; RunTimeMs then reads -1 and the thread polls until OnRun.
    m_thread = CreateThread(nullptr, 0, &CTestCamera::ThreadMain, this, 0, nullptr);
    return m_thread ? S_OK : HRESULT_FROM_WIN32(GetLastError());
}

// Decommitting the allocators first frees a frame thread that waits for a buffer.
void CTestCamera::OnDeactivate()
{
    // Set before the thread is woken, so its loop check sees it and the wait below ends.
    m_quit = true;
    m_capture.Deactivate();
    if (m_preview)
        m_preview->Deactivate();
    if (m_thread)
    {
        SetEvent(m_wake);
        WaitForSingleObject(m_thread, INFINITE);
        CloseHandle(m_thread);
        CloseHandle(m_wake);
    }
    m_thread = m_wake = nullptr;
    m_running = false;
}

void CTestCamera::OnRun(REFERENCE_TIME)
{
    EnterCriticalSection(&m_runLock);
    m_running = true;
    m_runStartMs = timeGetTime();
    LeaveCriticalSection(&m_runLock);
    SetEvent(m_wake);
}

void CTestCamera::OnPauseFromRun()
{
    EnterCriticalSection(&m_runLock);
    // Pauses are left out of the run time: running from 0 to 1000 ms by timeGetTime, pausing, then
    // running again from 5000 makes m_ranMs 1000 and RunTimeMs 1300 at 5300. The DWORD subtraction
    // still gives the right span when timeGetTime wraps.
    m_ranMs += timeGetTime() - m_runStartMs;
    m_running = false;
    LeaveCriticalSection(&m_runLock);
}

LONGLONG CTestCamera::RunTimeMs()
{
    EnterCriticalSection(&m_runLock);
    LONGLONG ran = m_running ? m_ranMs + (timeGetTime() - m_runStartMs) : -1;
    LeaveCriticalSection(&m_runLock);
    return ran;
}

DWORD WINAPI CTestCamera::ThreadMain(void* self)
{
    // A 1 ms timer period makes the millisecond waits and timeGetTime readings of the frame thread
    // fine-grained; it is ended once the thread's loop returns.
    timeBeginPeriod(1);
    static_cast<CTestCamera*>(self)->RunFrames();
    timeEndPeriod(1);
    return 0;
}

void CTestCamera::RunFrames()
{
    while (!m_quit)
    {
        const LONGLONG ran = RunTimeMs();
        if (ran < 0)
        {
            // Not running: waits up to 20 ms or until OnRun or OnDeactivate signals, then checks
            // again.
            WaitForSingleObject(m_wake, 20);
            continue;
        }
        const LONGLONG frameMs100 = m_capture.FrameTime(); // 100-ns units
        // Frame n is due at n frame times: with 333333 (100 ns units), frame 3 is due at 999999 /
        // 10000 = 99 ms.
        const LONGLONG nextDueMs = static_cast<LONGLONG>(m_nextFrame) * frameMs100 / 10000;
        if (ran < nextDueMs)
        {
            WaitForSingleObject(m_wake, static_cast<DWORD>(nextDueMs - ran));
            continue;
        }
        DeliverDueFrames();
    }
}

// The newest frame due is delivered; older ones whose time has passed are dropped.
void CTestCamera::DeliverDueFrames()
{
    const REFERENCE_TIME frameTime = m_capture.FrameTime();
    const LONGLONG ran = RunTimeMs();
    if (ran < 0)
        return;
    // Number of the latest frame whose start has passed: at 250 ms with a frame time of 333333,
    // 2500000 / 333333 = 7, so frames from m_nextFrame up to 6 are counted dropped and frame 7 is
    // delivered.
    const unsigned due = static_cast<unsigned>(ran * 10000 / frameTime);
    for (; m_nextFrame < due; ++m_nextFrame)
        m_capture.CountDropped(m_nextFrame);
    // Capture stamps run from the frame's start to one frame time later, so frame 7 gets 2333331
    // to 2666664. The capture call waits for a buffer; the preview call does not.
    const REFERENCE_TIME start = static_cast<REFERENCE_TIME>(m_nextFrame) * frameTime;
    m_capture.DeliverFrame(m_nextFrame, true, start, start + frameTime, true);
    if (m_preview)
        m_preview->DeliverFrame(m_nextFrame, false, 0, 0, false);
    ++m_nextFrame;
}
