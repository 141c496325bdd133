#include "capture/destinations/CImageClipboard.h"

#include "common/CDibToolkit.h"
#include "common/SystemHelpers.h"
#include "framework/AppMainWnd.h"
#include "framework/Handles.h"

#include <cstring>

namespace
{
// A copy of a block of global memory in new moveable memory; null when the block
// is empty or no memory is left.
HGLOBAL CopyGlobalMemory(HGLOBAL source)
{
    SIZE_T size = source ? GlobalSize(source) : 0;
    if (size == 0)
        return nullptr;
    CGlobalMemory copy(GMEM_MOVEABLE, size);
    CGlobalLock<const BYTE> from(source);
    CGlobalLock<BYTE> to(copy);
    if (!from.Get() || !to.Get())
        return nullptr;
    memcpy(to.Get(), from.Get(), size);
    return copy.Release();
}
} // namespace

DestinationResult CImageClipboard::Execute()
{
    if (!CanExecute())
        return DR_FAILED;
    // A clipboard opened for no window loses its owner on EmptyClipboard, and the
    // system may then refuse SetClipboardData; a hidden message-only window of
    // our own owns the data instead. The data stays after the window is gone.
    HWND owner = AppGetMainWnd();
    HWND ownWindow = nullptr;
    if (owner == nullptr)
        ownWindow = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    DestinationResult result = PutOnClipboard(owner ? owner : ownWindow);
    if (ownWindow)
        DestroyWindow(ownWindow);
    return result;
}

DestinationResult CImageClipboard::PutOnClipboard(HWND owner)
{
    if (!OpenClipboardPatiently(owner))
        return FailWithLastError(false);
    if (!EmptyClipboard())
        return FailWithLastError(true);

    UINT format = 0;
    HANDLE data = MakeClipboardData(format);
    if (data == nullptr)
        return FailWithLastError(true);
    // The data is ours to delete until the clipboard has taken it.
    CBitmapHandle bitmap(format == CF_BITMAP ? static_cast<HBITMAP>(data) : nullptr);
    CGlobalMemory memory(format == CF_BITMAP ? nullptr : data);
    if (SetClipboardData(format, data) == nullptr)
        return FailWithLastError(true);
    bitmap.Release();
    memory.Release();
    CloseClipboard();
    return DR_DONE;
}

bool CImageClipboard::OpenClipboardPatiently(HWND owner)
{
    const DWORD start = GetTickCount();
    while (!TryOpenClipboard(owner))
    {
        const DWORD error = GetLastError();
        if (GetTickCount() - start >= kOpenPatienceMs)
        {
            SetLastError(error);
            return false;
        }
        Sleep(kOpenRetryMs);
    }
    return true;
}

bool CImageClipboard::TryOpenClipboard(HWND owner)
{
    return OpenClipboard(owner) != FALSE;
}

HANDLE CImageClipboard::MakeClipboardData(UINT& format) const
{
    CDibToolkit dib(GetBitmap());
    switch (RunInfo().FType)
    {
    case FT_BMP:
        format = CF_BITMAP;
        return dib.ToBitmap(nullptr);
    case FT_DIB:
        // The toolkit frees its own DIB; the clipboard gets a copy to keep.
        format = CF_DIB;
        return CopyGlobalMemory(dib.GetHandle());
    default:
        SetLastError(ERROR_UNSUPPORTED_TYPE);
        return nullptr;
    }
}

DestinationResult CImageClipboard::FailWithLastError(bool closeClipboard)
{
    m_errorText = GetLastErrorText();
    if (closeClipboard)
        CloseClipboard();
    return DR_FAILED;
}
