#pragma once
// Owners of Win32 handles that must be given back exactly once: a window's device
// context, a paint DC, a created DC, a GDI object (bitmap, brush, pen, font, region, palette), a
// kernel object (file, process, thread, event, mutex), a registry key, an icon, a menu,
// a loaded module, an opened printer, task-allocator memory, local memory, global memory and its lock,
// a critical section, a held mutex or critical section, and the thread's COM apartment.
// Each owns its handle from construction to destruction; none is copied. Release hands
// the handle over to the caller.
#include <windows.h>
#include <objbase.h>

// A DC of a window, released with ReleaseDC: the client area's from GetDC (the whole
// display's for a null window), or one the caller got for the window from GetWindowDC or
// GetDCEx.
class CClientDCHandle
{
public:
    explicit CClientDCHandle(HWND window = nullptr) : CClientDCHandle(window, GetDC(window)) {}
    CClientDCHandle(HWND window, HDC dc) : m_window(window), m_dc(dc) {}
    CClientDCHandle(const CClientDCHandle&) = delete;
    CClientDCHandle& operator=(const CClientDCHandle&) = delete;
    ~CClientDCHandle()
    {
        if (m_dc)
            ReleaseDC(m_window, m_dc);
    }
    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The DC of a window's WM_PAINT from BeginPaint, ended with EndPaint.
class CPaintDCHandle
{
public:
    explicit CPaintDCHandle(HWND window) : m_window(window), m_dc(BeginPaint(window, &m_paint)) {}
    CPaintDCHandle(const CPaintDCHandle&) = delete;
    CPaintDCHandle& operator=(const CPaintDCHandle&) = delete;
    ~CPaintDCHandle() { EndPaint(m_window, &m_paint); }
    operator HDC() const { return m_dc; }
    const PAINTSTRUCT& Paint() const { return m_paint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint = {};
    HDC m_dc;
};

// A handle given back with Traits::Close unless released first; Traits::IsValid tells
// which values hold nothing.
template <class Handle, class Traits> class COwnedHandle
{
public:
    explicit COwnedHandle(Handle handle = nullptr) : m_handle(handle) {}
    COwnedHandle(const COwnedHandle&) = delete;
    COwnedHandle& operator=(const COwnedHandle&) = delete;
    ~COwnedHandle() { Reset(); }
    operator Handle() const { return m_handle; }
    Handle Get() const { return m_handle; }
    bool IsValid() const { return Traits::IsValid(m_handle); }
    // Gives back the handle held and takes the new one.
    void Reset(Handle handle = nullptr)
    {
        if (IsValid())
            Traits::Close(m_handle);
        m_handle = handle;
    }
    // Gives back the handle held, for a function that writes a new one out (RegOpenKeyEx).
    Handle* Receive()
    {
        Reset();
        return &m_handle;
    }
    // The caller owns the handle from now on.
    Handle Release()
    {
        Handle handle = m_handle;
        m_handle = nullptr;
        return handle;
    }

private:
    Handle m_handle;
};

// Handles for which null is the only empty value.
struct CNullIsEmpty
{
    template <class Handle> static bool IsValid(Handle handle) { return handle != nullptr; }
};

struct CGdiObjectTraits : CNullIsEmpty
{
    static void Close(HGDIOBJ object) { DeleteObject(object); }
};

struct CDeleteDCTraits : CNullIsEmpty
{
    static void Close(HDC dc) { DeleteDC(dc); }
};

struct CGlobalMemoryTraits : CNullIsEmpty
{
    static void Close(HGLOBAL memory) { GlobalFree(memory); }
};

// CreateFile fails with INVALID_HANDLE_VALUE, the other creators with null: both hold
// nothing. Closing keeps the last error of the work done with the handle, which the
// caller may still report.
struct CKernelObjectTraits
{
    static bool IsValid(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle)
    {
        DWORD error = GetLastError();
        CloseHandle(handle);
        SetLastError(error);
    }
};

struct CRegistryKeyTraits : CNullIsEmpty
{
    static void Close(HKEY key) { RegCloseKey(key); }
};

// Only a created or copied icon is destroyed: a shared one (LoadIcon, LR_SHARED) is never
// given to this owner.
struct CIconTraits : CNullIsEmpty
{
    static void Close(HICON icon) { DestroyIcon(icon); }
};

// A menu attached to a window is destroyed with the window: such a menu is released.
struct CMenuTraits : CNullIsEmpty
{
    static void Close(HMENU menu) { DestroyMenu(menu); }
};

struct CModuleTraits : CNullIsEmpty
{
    static void Close(HMODULE module) { FreeLibrary(module); }
};

struct CPrinterTraits : CNullIsEmpty
{
    static void Close(HANDLE printer) { ClosePrinter(printer); }
};

// Memory from the COM task allocator (a string or block a call hands out).
struct CTaskMemoryTraits : CNullIsEmpty
{
    static void Close(void* memory) { CoTaskMemFree(memory); }
};

// Memory a call allocated with LocalAlloc for its caller (FormatMessage's buffer).
struct CLocalMemoryTraits : CNullIsEmpty
{
    static void Close(void* memory) { LocalFree(memory); }
};

// A GDI object deleted with DeleteObject.
template <class Handle> using CGdiHandle = COwnedHandle<Handle, CGdiObjectTraits>;
// A DC from CreateDC or CreateCompatibleDC, deleted with DeleteDC.
using CCreatedDCHandle = COwnedHandle<HDC, CDeleteDCTraits>;
// A file, process, thread, event or mutex closed with CloseHandle.
using CKernelHandle = COwnedHandle<HANDLE, CKernelObjectTraits>;
// An opened or created registry key closed with RegCloseKey.
using CRegKeyHandle = COwnedHandle<HKEY, CRegistryKeyTraits>;
// An icon destroyed with DestroyIcon.
using CIconHandle = COwnedHandle<HICON, CIconTraits>;
// A menu destroyed with DestroyMenu.
using CMenuHandle = COwnedHandle<HMENU, CMenuTraits>;
// A module from LoadLibrary or LoadLibraryEx, freed with FreeLibrary.
using CModuleHandle = COwnedHandle<HMODULE, CModuleTraits>;
// A printer from OpenPrinter, closed with ClosePrinter.
using CPrinterHandle = COwnedHandle<HANDLE, CPrinterTraits>;
// Memory a call allocated with the task allocator, freed with CoTaskMemFree.
template <class T> using CTaskMemory = COwnedHandle<T*, CTaskMemoryTraits>;
// Memory a call allocated with LocalAlloc, freed with LocalFree.
template <class T> using CLocalMemory = COwnedHandle<T*, CLocalMemoryTraits>;

using CRegionHandle = CGdiHandle<HRGN>;
using CBitmapHandle = CGdiHandle<HBITMAP>;

// Selects a GDI object into a DC and puts the previous one back.
class CSelectedObject
{
public:
    CSelectedObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    CSelectedObject(const CSelectedObject&) = delete;
    CSelectedObject& operator=(const CSelectedObject&) = delete;
    ~CSelectedObject()
    {
        if (m_previous && m_previous != HGDI_ERROR)
            SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Global memory, freed with GlobalFree unless released: to a clipboard that took it, or to
// a dialog's structure (PRINTDLG's hDevMode) that frees or replaces it.
class CGlobalMemory : public COwnedHandle<HGLOBAL, CGlobalMemoryTraits>
{
public:
    explicit CGlobalMemory(HGLOBAL memory = nullptr) : COwnedHandle(memory) {}
    CGlobalMemory(UINT flags, SIZE_T size) : COwnedHandle(GlobalAlloc(flags, size)) {}
    // Gives the memory a new size, keeping its data (GlobalReAlloc); on failure the memory
    // held stays as it was.
    bool ReAlloc(SIZE_T size, UINT flags)
    {
        HGLOBAL resized = IsValid() ? GlobalReAlloc(Get(), size, flags) : nullptr;
        if (!resized)
            return false;
        Release();
        Reset(resized);
        return true;
    }
};

// The lock of global memory: Get is null when the memory could not be locked.
template <class T> class CGlobalLock
{
public:
    explicit CGlobalLock(HGLOBAL memory)
        : m_memory(memory), m_data(memory ? static_cast<T*>(GlobalLock(memory)) : nullptr)
    {
    }
    CGlobalLock(const CGlobalLock&) = delete;
    CGlobalLock& operator=(const CGlobalLock&) = delete;
    ~CGlobalLock()
    {
        if (m_data)
            GlobalUnlock(m_memory);
    }
    T* Get() const { return m_data; }

private:
    HGLOBAL m_memory;
    T* m_data;
};

// Holds a mutex while the object lives. A mutex abandoned by a thread that died holding
// it is held all the same (the caller checks its data); a failed or timed-out wait holds
// nothing, which IsHeld tells. The last error of the guarded work survives the release.
class CMutexLock
{
public:
    explicit CMutexLock(HANDLE mutex, DWORD timeout = INFINITE) : m_mutex(mutex)
    {
        m_wait = mutex ? WaitForSingleObject(mutex, timeout) : WAIT_FAILED;
        m_held = m_wait == WAIT_OBJECT_0 || m_wait == WAIT_ABANDONED;
    }
    CMutexLock(const CMutexLock&) = delete;
    CMutexLock& operator=(const CMutexLock&) = delete;
    ~CMutexLock()
    {
        DWORD error = GetLastError();
        if (m_held)
            ReleaseMutex(m_mutex);
        SetLastError(error);
    }
    bool IsHeld() const { return m_held; }
    bool WasAbandoned() const { return m_wait == WAIT_ABANDONED; }

private:
    HANDLE m_mutex;
    DWORD m_wait;
    bool m_held;
};

// Holds an object with Lock and Unlock (a monitor) while the scope lasts.
template <class Lockable> class CScopedLock
{
public:
    explicit CScopedLock(Lockable& lockable) : m_lockable(lockable) { m_lockable.Lock(); }
    CScopedLock(const CScopedLock&) = delete;
    CScopedLock& operator=(const CScopedLock&) = delete;
    ~CScopedLock() { m_lockable.Unlock(); }

private:
    Lockable& m_lockable;
};

// A critical section, initialized with the object and deleted with it. The thread that
// holds it may enter it again; every Lock needs its Unlock.
class CCriticalSection
{
public:
    CCriticalSection() { InitializeCriticalSection(&m_section); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;
    ~CCriticalSection() { DeleteCriticalSection(&m_section); }
    void Lock() { EnterCriticalSection(&m_section); }
    void Unlock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

// Holds a critical section while the scope lasts.
using CSectionLock = CScopedLock<CCriticalSection>;

// The calling thread's single-threaded COM apartment while the object lives. A thread
// already in an apartment keeps it; the object then leaves nothing to undo.
class CComApartment
{
public:
    CComApartment() : m_hr(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;
    ~CComApartment()
    {
        if (SUCCEEDED(m_hr))
            CoUninitialize();
    }
    // What entering the apartment gave: S_OK, S_FALSE when the thread was in it already,
    // or the failure (RPC_E_CHANGED_MODE for a thread in the multithreaded apartment).
    HRESULT Result() const { return m_hr; }

    // Keeps the calling thread in the apartment until the thread ends, for work whose
    // released objects may still run COM code on threads of their own (a filter graph's
    // workers): leaving the apartment under them would unload that code. The thread enters
    // once; after a failure the next call tries again. Gives what entering gave.
    static HRESULT EnterForThread()
    {
        thread_local bool entered = false;
        if (entered)
            return S_FALSE;
        const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        entered = SUCCEEDED(hr);
        return hr;
    }

private:
    HRESULT m_hr;
};
