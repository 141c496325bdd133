/*
 * Runs the saver's picture show in one window: timers read the settings, load a single picture or
 * the pool's next one, compose it into a memory DC and play the chosen effect. Each read fills
 * m_pending; SettingsChanged compares it with m_current, RestartShow rebuilds the show when they
 * differ, and Apply copies m_pending into m_current. Transitions run on a worker thread that draws
 * from m_memory and receives its job through CScreenSaverDataMonitor's global data, so StopReveal
 * must join that worker before m_memory is replaced or the window goes. Fire, plasma and water
 * render from m_source into the m_work DIB on frame timers, guarded by m_busy.
 */
#include "screensaver/CVellScreenSaverWnd.h"

#include "framework/AppGuardedHandler.h"
#include "framework/AppMessageBox.h"
#include "framework/AppModule.h"
#include "framework/Handles.h"
#include "screensaver/CEnBitmap.h"
#include "screensaver/CImageFlipper.h"
#include "screensaver/CImagePoolFile.h"
#include "screensaver/CScreenSaverDataMonitor.h"
#include "screensaver/ScreenSaverLayout.h"
#include "screensaver/resource.h"

#include <algorithm>
#include <future>

namespace
{
const UINT kReadPeriod = 200;
// The reveal watch polls a running transition this often, in milliseconds.
const UINT kRevealWatchPeriod = 3500;
// A finished mosaic outside a pool stays this many milliseconds before the show restarts.
const UINT kMosaicPause = 3000;
// The frame period of the animated effects is 30 ms, about 33 frames a second.
const UINT kFramePeriod = 30;

bool FileExists(const CString& path)
{
    DWORD attributes = GetFileAttributesW(path);
    // A directory of that name does not count as a picture file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace

CVellScreenSaverWnd::CVellScreenSaverWnd(RandomSource random) : m_random(std::move(random))
{
    // Both start out equal; m_started, not SettingsChanged, forces the first restart.
    m_current = m_pending;
}

CVellScreenSaverWnd::~CVellScreenSaverWnd()
{
    // The worker is joined before members it uses are destroyed.
    StopReveal();
}

void CVellScreenSaverWnd::OnCreated()
{
    SetTimer(GetSafeHwnd(), kReadTimer, kReadPeriod, nullptr);
}

void CVellScreenSaverWnd::RequestRead(UINT periodMs)
{
    // SetTimer with an existing id replaces its period, so this moves the next read rather than
    // adding one.
    SetTimer(GetSafeHwnd(), kReadTimer, periodMs, nullptr);
}

void CVellScreenSaverWnd::EnablePoolTimer(bool enable)
{
    if (enable)
        SetTimer(GetSafeHwnd(), kPoolTimer, m_current.poolTime, nullptr);
    else
        KillTimer(GetSafeHwnd(), kPoolTimer);
}

LRESULT CVellScreenSaverWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_TIMER:
        // Timers are handled completely here and never reach the base class.
        OnTimer(wParam);
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_DESTROY:
        // The worker and every timer stop before the base clears the running flag in its own
        // WM_DESTROY.
        StopReveal();
        KillTimers();
        break;
    default:
        break;
    }
    return CScreenSaverWndBase::WindowProc(message, wParam, lParam);
}

void CVellScreenSaverWnd::OnTimer(UINT_PTR id)
{
    HWND window = GetSafeHwnd();
    switch (id)
    {
    case kReadTimer:
        // A read that arrives during a mosaic step is skipped; its timer stays set and fires
        // again.
        if (m_mosaicTick)
            return;
        ReadSettings();
        // The first read always restarts the show, and later reads only when a setting that shapes
        // the picture changed; Apply takes over the other values without a restart.
        if (!m_started || SettingsChanged())
        {
            m_started = true;
            RestartShow();
        }
        Apply();
        // A handled read stops the read timer, including one RestartShow has just set; the pool
        // timer and restarts from other handlers arm it again.
        KillTimer(window, kReadTimer);
        break;
    case kMosaicTimer:
        m_mosaicTick = true;
        MosaicStep();
        m_mosaicTick = false;
        break;
    case kMosaicDoneTimer:
    case kRevealDoneTimer:
        // Both done timers are one-shot: a pool moves to its next picture, and a single picture
        // replays its effect.
        KillTimer(window, id);
        if (m_current.pool)
            NextPoolPicture();
        else
            RestartShow();
        break;
    case kRevealWatchTimer:
        // Once the transition is no longer busy, the picture holds for poolTime or freqDisplay:
        // with freqDisplay 5000 it stays 5 s after the reveal ends, plus up to one watch period of
        // lag.
        if (!m_memory || !m_memory->IsBusy())
        {
            KillTimer(window, kRevealWatchTimer);
            SetTimer(window, kRevealDoneTimer, m_current.pool ? m_current.poolTime : m_current.freqDisplay, nullptr);
        }
        break;
    case kOverlayTimer:
        OverlayFrame();
        break;
    case kDropTimer:
        WaterDrop();
        break;
    case kWaterTimer:
        WaterFrame();
        break;
    case kPoolTimer:
        if (m_current.pool)
        {
            // A read is scheduled a pool period ahead, and the name advances now; that read loads
            // the new name, and SettingsChanged sees the change and restarts.
            SetTimer(window, kReadTimer, m_current.poolTime, nullptr);
            AdvancePoolName();
        }
        break;
    default:
        break;
    }
}

void CVellScreenSaverWnd::OnPaint()
{
    // An animated effect only redraws its last frame, unless a frame is being built; the base
    // still handles the paint.
    if (IsAnimatedEffect(m_current.effect))
    {
        if (!m_work.IsEmpty() && !m_busy)
            DrawWork();
        CScreenSaverWndBase::WindowProc(WM_PAINT, 0, 0);
        return;
    }
    CScreenSaverWndBase::WindowProc(WM_PAINT, 0, 0);
    // For any other effect a paint recomposes and replays the whole show.
    RestartShow();
}

void CVellScreenSaverWnd::ReadSettings()
{
    m_pending.Read();
    const CString folder = ReadScreenSaverFolder();
    if (!m_pending.pool)
    {
        m_pending.name = m_pending.image;
        // An empty folder gives an empty path, which LoadPicture answers with the logo.
        LoadPicture(folder.IsEmpty() ? CString() : folder + L"\\" + m_pending.name + L".bmp");
        return;
    }
    // The list is reread only when a list is named; a failed read warns and keeps the previous
    // list, as does any other result.
    if (m_pending.poolListNamed)
    {
        std::vector<CString> list;
        switch (CImagePoolFile::Read(ImagePoolFilePath(folder), list))
        {
        case CImagePoolFile::ReadDone:
            m_poolList = list;
            break;
        case CImagePoolFile::ReadFailed:
            AppMessageBox(IDS_POOL_LOAD, MB_ICONEXCLAMATION, GetSafeHwnd());
            break;
        default:
            break;
        }
    }
    // The joined text lets SettingsChanged notice a rewritten list even when the current name is
    // still in it.
    m_poolText = CImagePoolFile::Join(m_poolList);
    // A name from outside the pool (the show's start, or a pool just switched on or
    // rewritten) gives way to the pool's next picture: the logo for an empty pool.
    if (std::find(m_poolList.begin(), m_poolList.end(), m_pending.name) == m_poolList.end())
        AdvancePoolName();
    LoadPicture(m_pending.name);
}

void CVellScreenSaverWnd::LoadPicture(const CString& path)
{
    const CString& name = m_pending.name;
    const bool logo = name.CompareNoCase(kScreenSaverLogoName) == 0;
    if (!path.IsEmpty() && !logo && FileExists(path))
    {
        // A picture loaded under another name is dropped; one under the same name is kept without
        // reloading.
        if (HasPicture() && m_loadedName.CompareNoCase(name) != 0)
            m_picture.Destroy();
        if (HasPicture())
            return;
        if (SUCCEEDED(m_picture.Load(path)))
        {
            m_loadedName = name;
            return;
        }
    }
    else if ((logo || name.IsEmpty()) && m_loadedName != kScreenSaverLogoName)
    {
        m_picture.Destroy();
    }
    if (HasPicture())
        return;
    // The logo is the fallback whenever no picture is held, and it is loaded as a DIB section from
    // the module's resources.
    HANDLE bitmap = LoadImageW(AppGetResourceHandle(), MAKEINTRESOURCEW(IDB_LOGO), IMAGE_BITMAP, 0, 0,
                               LR_CREATEDIBSECTION);
    if (bitmap && m_picture.Attach(static_cast<HBITMAP>(bitmap)))
        m_loadedName = kScreenSaverLogoName;
}

bool CVellScreenSaverWnd::SettingsChanged() const
{
    // Names compare case-insensitively; the alphas and the water frequency are left out because
    // Apply updates them in place.
    return m_pending.name.CompareNoCase(m_current.name) != 0 || m_poolText != m_currentPoolText ||
           m_pending.pool != m_current.pool || m_pending.effect != m_current.effect ||
           m_pending.origSize != m_current.origSize || m_pending.matrix != m_current.matrix;
}

void CVellScreenSaverWnd::Apply()
{
    // Running routines only get an alpha that changed.
    if (m_fire && m_pending.alphaFire != m_current.alphaFire)
        m_fire->SetAlpha(m_pending.alphaFire);
    if (m_plasma && m_pending.alphaPlasma != m_current.alphaPlasma)
        m_plasma->SetAlpha(m_pending.alphaPlasma);
    const bool waterChanged = m_pending.freqWater != m_current.freqWater;
    m_current = m_pending;
    m_currentPoolText = m_poolText;
    // A new drop frequency re-arms the drop timer only while water runs: 500 to 800 makes drops
    // every 800 ms.
    if (waterChanged && m_current.effect == SSE_WATER)
        SetTimer(GetSafeHwnd(), kDropTimer, m_current.freqWater, nullptr);
}

void CVellScreenSaverWnd::KillTimers()
{
    // This kills every id from kReadTimer to kPoolTimer inclusive.
    for (UINT_PTR id = kReadTimer; id <= kPoolTimer; ++id)
        KillTimer(GetSafeHwnd(), id);
}

void CVellScreenSaverWnd::RestartShow()
{
    // The worker stops first, since Compose below replaces the m_memory it draws from.
    StopReveal();
    m_mosaicCount = 0;
    KillTimers();
    if (m_water)
        m_water->ClearHeights();
    // Pending and current are compared before Apply overwrites current, so the buffers go when the
    // show switches between animated and still effects.
    if (IsAnimatedEffect(m_pending.effect) != IsAnimatedEffect(m_current.effect))
        ReleaseAnimation();
    Apply();
    RECT client;
    GetClientRect(GetSafeHwnd(), &client);
    FillRect(CClientDCHandle(GetSafeHwnd()), &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // Effect timers start only when a picture was composed.
    if (Compose())
        StartEffectTimers();
    HWND window = GetSafeHwnd();
    if (m_current.pool)
    {
        // In a pool the read and pool timers share one period.
        SetTimer(window, kReadTimer, m_current.poolTime, nullptr);
        SetTimer(window, kPoolTimer, m_current.poolTime, nullptr);
    }
    else
    {
        SetTimer(window, kReadTimer, kReadPeriod, nullptr);
    }
}

void CVellScreenSaverWnd::StartEffectTimers()
{
    HWND window = GetSafeHwnd();
    const int effect = m_current.effect;
    // Mosaic reveals one cell per tick, a transition gets the busy watch, fire and plasma get the
    // overlay frame, and water gets drops plus frames.
    if (effect == SSE_MOSAIC)
        SetTimer(window, kMosaicTimer, MosaicPeriod(m_current.MosaicSize()), nullptr);
    else if (TransitionCode(effect))
        SetTimer(window, kRevealWatchTimer, kRevealWatchPeriod, nullptr);
    else if (effect == SSE_FIRE || effect == SSE_PLASMA)
        SetTimer(window, kOverlayTimer, kFramePeriod, nullptr);
    else if (effect == SSE_WATER)
    {
        SetTimer(window, kDropTimer, m_current.freqWater, nullptr);
        SetTimer(window, kWaterTimer, kFramePeriod, nullptr);
    }
}

void CVellScreenSaverWnd::NextPoolPicture()
{
    AdvancePoolName();
    ReadSettings();
    if (SettingsChanged())
        RestartShow();
    Apply();
}

void CVellScreenSaverWnd::AdvancePoolName()
{
    if (m_poolList.empty())
    {
        m_pending.name.Empty();
        return;
    }
    // The position wraps: with three names, position 2 moves to 0.
    m_poolPosition = (m_poolPosition + 1) % static_cast<int>(m_poolList.size());
    m_pending.name = m_poolList[m_poolPosition];
}

bool CVellScreenSaverWnd::Compose()
{
    StopReveal();
    if (!HasPicture())
        return false;
    HWND window = GetSafeHwnd();
    CClientDCHandle dc(window);
    RECT client;
    GetClientRect(window, &client);
    // The memory DC is at least screen size, so it covers both the screen and a larger client
    // area.
    const int width = std::max<int>(GetSystemMetrics(SM_CXSCREEN), client.right);
    const int height = std::max<int>(GetSystemMetrics(SM_CYSCREEN), client.bottom);
    m_memory = std::make_unique<CMemoryDC>();
    if (!m_memory->CreateCopyOf(dc, width, height))
        return false;
    m_rect = PictureRect(client, m_picture.GetWidth(), m_picture.GetHeight(), m_current.origSize);
    {
        // The picture's DC is scoped, so the bitmap is deselected and the DC deleted straight
        // after the stretch.
        CCreatedDCHandle pictureDC(CreateCompatibleDC(dc));
        CSelectedObject selected(pictureDC, m_picture);
        HDC memory = m_memory->GetMainDC();
        SetStretchBltMode(memory, COLORONCOLOR);
        StretchBlt(memory, m_rect.left, m_rect.top, m_rect.right - m_rect.left, m_rect.bottom - m_rect.top, pictureDC,
                   0, 0, m_picture.GetWidth(), m_picture.GetHeight(), SRCCOPY);
    }

    const int effect = m_current.effect;
    const int rectWidth = m_rect.right - m_rect.left, rectHeight = m_rect.bottom - m_rect.top;
    // No effect and the animated ones show the composed picture at once; transitions and the
    // mosaic reveal it later.
    if (effect == SSE_NONE || IsAnimatedEffect(effect))
        m_memory->BitBltTo(dc, m_rect.left, m_rect.top, rectWidth, rectHeight, m_rect.left, m_rect.top);
    // If the animation buffers fail, the effect timers never start.
    if (IsAnimatedEffect(effect))
        return CreateAnimation();
    if (TransitionCode(effect))
        StartReveal();
    return true;
}

void CVellScreenSaverWnd::StartReveal()
{
    // The worker draws through its own client DC, kept until StopReveal has joined it.
    m_workerDC.emplace(GetSafeHwnd());
    CScreenSaverDataMonitor::Reveal reveal;
    reveal.source = m_memory.get();
    reveal.target = *m_workerDC;
    reveal.code = TransitionCode(m_current.effect);
    reveal.rect = m_rect;
    CScreenSaverDataMonitor::Global().Set(reveal);
    // Cleared before the worker exists: a stop asked from now on is never lost.
    m_memory->ClearStop();
    // The shared data is this window's until its worker has taken a copy.
    std::promise<void> taken;
    std::future<void> copied = taken.get_future();
    // The promise moves into the thread, which signals once its copy of the global job is taken.
    m_worker = std::thread([taken = std::move(taken)]() mutable {
        AppGuardedThread(L"reveal", [&] {
            CScreenSaverDataMonitor::Reveal job = CScreenSaverDataMonitor::Global().Get();
            taken.set_value();
            job.source->RunTransition(job.code, job.target, job.rect);
            return DWORD{0};
        });
    });
    // Blocking here keeps another window's StartReveal from overwriting the global job before this
    // worker has read it.
    copied.wait();
}

void CVellScreenSaverWnd::StopReveal()
{
    if (m_worker.joinable())
    {
        // The stop is requested before the join; the join blocks this thread until the transition
        // returns.
        m_memory->RequestStop();
        m_worker.join();
    }
    m_workerDC.reset();
}

bool CVellScreenSaverWnd::CreateAnimation()
{
    ReleaseAnimation();
    const int width = m_rect.right - m_rect.left, height = m_rect.bottom - m_rect.top;
    // m_source keeps the untouched picture and m_work receives each frame, both sized to the
    // picture's rectangle.
    if (!m_source.Create(width, height) || !m_work.Create(width, height))
        return false;
    m_water = std::make_unique<CWaterRoutine>(m_random);
    m_water->Create(width, height);
    m_fire = std::make_unique<CFireRoutine>(m_random);
    m_fire->SetAlpha(m_current.alphaFire);
    m_fire->Init(width, height);
    m_plasma = std::make_unique<CPlasmaRoutine>();
    m_plasma->SetAlpha(m_current.alphaPlasma);
    m_plasma->Init(width, height);

    // Upside down and read top row first into the bottom-up sections: upright on screen.
    CEnBitmap picture;
    if (!picture.CopyImage(m_picture, RGB(255, 255, 255)))
        return false;
    picture.Attach(CImageFlipper::FlipVertical(picture.GetBitmap()));
    // An empty pixel copy fails the whole animation.
    const std::vector<DWORD> pixels = picture.GetPixels(width, height);
    if (pixels.empty())
        return false;
    m_source.Fill(pixels.data());
    m_work.Fill(pixels.data());
    return true;
}

void CVellScreenSaverWnd::ReleaseAnimation()
{
    m_source.Delete();
    m_work.Delete();
    m_water.reset();
    m_fire.reset();
    m_plasma.reset();
}

void CVellScreenSaverWnd::DrawWork()
{
    m_work.Draw(CClientDCHandle(GetSafeHwnd()), m_rect.left, m_rect.top);
}

void CVellScreenSaverWnd::MosaicStep()
{
    const int n = m_current.MosaicSize();
    const int* order = MosaicOrder(n);
    // The cells come in the order MosaicOrder gives for n x n; with n = 4 there are 16 steps.
    if (!m_memory || !order || m_mosaicCount >= n * n)
        return;
    const RECT cell = MosaicCellRect(m_rect, n, order[m_mosaicCount]);
    m_memory->BitBltTo(CClientDCHandle(GetSafeHwnd()), cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top,
                       cell.left, cell.top);
    if (++m_mosaicCount < n * n)
        return;
    KillTimer(GetSafeHwnd(), kMosaicTimer);
    // In a pool the finished mosaic holds for poolTime before the next picture; otherwise it holds
    // for the mosaic pause before a replay.
    if (m_current.pool)
        SetTimer(GetSafeHwnd(), kRevealDoneTimer, m_current.poolTime, nullptr);
    else
        SetTimer(GetSafeHwnd(), kMosaicDoneTimer, kMosaicPause, nullptr);
}

void CVellScreenSaverWnd::OverlayFrame()
{
    // m_busy keeps a nested frame or a paint from drawing a half-built frame.
    if (m_busy || m_work.IsEmpty() || !m_water)
        return;
    m_busy = true;
    // Heights are cleared each frame before the water render, then fire or plasma is blended over
    // the work bitmap.
    m_water->ClearHeights();
    m_water->Render(m_source.Bits(), m_work.Bits());
    if (m_current.effect == SSE_FIRE)
        m_fire->Render(m_work.Bits());
    else
        m_plasma->Render(m_work.Bits());
    DrawWork();
    m_busy = false;
}

void CVellScreenSaverWnd::WaterFrame()
{
    if (m_busy || m_work.IsEmpty() || !m_water)
        return;
    m_busy = true;
    // Unlike the overlay, the water keeps its heights between frames; the drop timer adds new
    // drops.
    m_water->Render(m_source.Bits(), m_work.Bits());
    DrawWork();
    m_busy = false;
}

void CVellScreenSaverWnd::WaterDrop()
{
    if (m_water)
        m_water->Drop();
}

void CVellScreenSaverWnd::ReadAndRestart()
{
    ReadSettings();
    // This restarts regardless of changes; with m_started set, the next read restarts only if
    // something changed.
    m_started = true;
    RestartShow();
    Apply();
}
