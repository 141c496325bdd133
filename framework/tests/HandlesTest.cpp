// The handle owners: each gives its handle back once, on Reset or destruction, never
// after Release; CreateFile's INVALID_HANDLE_VALUE holds nothing; a critical section
// keeps other threads out until its holder's last lock ends; the COM apartment tells
// what entering it gave and undoes only what it did.
#include "framework/Handles.h"
#include "testing/TaskMemorySpy.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"
#include <gtest/gtest.h>

#include <thread>

namespace
{
template <class Owner, class Make, class Alive> void ExpectGivenBackOnce(Make make, Alive alive)
{
    const auto first = make(), second = make(), kept = make();
    ASSERT_TRUE(first && second && kept);
    {
        Owner owner(first);
        owner.Reset(second);
        EXPECT_FALSE(alive(first));
        EXPECT_TRUE(alive(second));
        EXPECT_EQ(second, owner.Get());
    }
    EXPECT_FALSE(alive(second));
    {
        Owner owner(kept);
        EXPECT_EQ(kept, owner.Release());
        EXPECT_FALSE(owner.IsValid());
    }
    EXPECT_TRUE(alive(kept));
    Owner{kept};
    EXPECT_FALSE(alive(kept));
}

bool IsMapped(HMODULE module)
{
    // A data file's handle is its view's address with a low bit set.
    MEMORY_BASIC_INFORMATION view = {};
    const auto base = reinterpret_cast<ULONG_PTR>(module) & ~static_cast<ULONG_PTR>(3);
    return VirtualQuery(reinterpret_cast<void*>(base), &view, sizeof(view)) && view.State == MEM_COMMIT;
}

HKEY OpenSoftwareKey()
{
    HKEY key = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &key);
    return key;
}
} // namespace

TEST(HandlesTest, EachOwnerGivesItsHandleBackOnResetAndDestructionButNotAfterRelease)
{
    ExpectGivenBackOnce<CKernelHandle>([] { return CreateEventW(nullptr, TRUE, FALSE, nullptr); },
                                       [](HANDLE event) {
                                           DWORD flags = 0;
                                           return GetHandleInformation(event, &flags) != FALSE;
                                       });
    ExpectGivenBackOnce<CRegKeyHandle>(OpenSoftwareKey, [](HKEY key) {
        return RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr) == ERROR_SUCCESS;
    });
    ExpectGivenBackOnce<CMenuHandle>(CreatePopupMenu, [](HMENU menu) { return IsMenu(menu) != FALSE; });
    ExpectGivenBackOnce<CIconHandle>([] { return CopyIcon(LoadIconW(nullptr, IDI_APPLICATION)); },
                                     [](HICON icon) {
                                         ICONINFO info = {};
                                         if (!GetIconInfo(icon, &info))
                                             return false;
                                         CBitmapHandle mask(info.hbmMask), colour(info.hbmColor);
                                         return true;
                                     });
    ExpectGivenBackOnce<CGdiHandle<HBRUSH>>([] { return CreateSolidBrush(RGB(1, 2, 3)); },
                                            [](HBRUSH brush) { return GetObjectType(brush) != 0; });
    ExpectGivenBackOnce<CCreatedDCHandle>([] { return CreateCompatibleDC(nullptr); },
                                          [](HDC dc) { return GetObjectType(dc) == OBJ_MEMDC; });
    ExpectGivenBackOnce<CGlobalMemory>([] { return GlobalAlloc(GMEM_MOVEABLE, 16); },
                                       [](HGLOBAL memory) { return GlobalSize(memory) == 16; });
    // A copy of the program that nothing loaded: each data-file load maps a view of its own.
    TestFolder folder;
    const CString copy = folder / L"mapped.exe";
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    ASSERT_TRUE(CopyFileW(program, copy, FALSE));
    ExpectGivenBackOnce<CModuleHandle>([&] { return LoadLibraryExW(copy, nullptr, LOAD_LIBRARY_AS_DATAFILE); },
                                       IsMapped);
    TaskMemorySpy* spy = TaskMemorySpy::Get();
    ASSERT_NE(nullptr, spy);
    ExpectGivenBackOnce<CTaskMemory<BYTE>>([] { return static_cast<BYTE*>(CoTaskMemAlloc(16)); },
                                           [spy](BYTE* block) { return spy->FreesOf(block) == 0; });
}

TEST(HandlesTest, GlobalMemoryResizedKeepsItsDataAndAFailedResizeKeepsTheMemory)
{
    CGlobalMemory memory(GMEM_MOVEABLE, 4);
    CGlobalLock<char>(memory).Get()[3] = 'v';
    ASSERT_TRUE(memory.ReAlloc(64 * 1024, GMEM_MOVEABLE));
    EXPECT_EQ(64u * 1024, GlobalSize(memory));
    EXPECT_EQ('v', CGlobalLock<char>(memory).Get()[3]);

    const HGLOBAL held = memory.Get();
    EXPECT_FALSE(memory.ReAlloc(~SIZE_T(0) / 2, GMEM_MOVEABLE));
    EXPECT_EQ(held, memory.Get());
    EXPECT_EQ('v', CGlobalLock<char>(memory).Get()[3]);
    EXPECT_FALSE(CGlobalMemory().ReAlloc(16, GMEM_MOVEABLE));
}

// A window's DC from GetDC, GetWindowDC or BeginPaint is given back when its owner ends: a
// second ReleaseDC of it finds nothing to release.
TEST(HandlesTest, AWindowsDCIsReleasedWithItsOwnerAndAPaintDCValidatesTheWindow)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"VellHandlesTestWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 40, 30, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_NE(nullptr, window);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    // A DC still held is released once: what tells a held DC from one given back below.
    EXPECT_EQ(1, ReleaseDC(window, GetDC(window)));

    HDC client, whole, painted;
    {
        CClientDCHandle dc(window);
        client = dc;
    }
    {
        CClientDCHandle dc(window, GetWindowDC(window));
        whole = dc;
    }
    InvalidateRect(window, nullptr, FALSE);
    {
        CPaintDCHandle dc(window);
        painted = dc;
        EXPECT_EQ(painted, dc.Paint().hdc);
        EXPECT_EQ(40, dc.Paint().rcPaint.right);
        EXPECT_EQ(30, dc.Paint().rcPaint.bottom);
    }
    for (HDC dc : {client, whole, painted})
    {
        ASSERT_NE(nullptr, dc);
        EXPECT_EQ(0, ReleaseDC(window, dc));
    }
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
    DestroyWindow(window);
}

TEST(HandlesTest, ASectionLockKeepsOtherThreadsOutUntilTheHoldersLastLockEnds)
{
    const DWORD kBlockedMs = 200; // an unhindered thread takes a free lock far sooner
    CCriticalSection section;
    CKernelHandle entered(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread contender;
    {
        CSectionLock outer(section);
        {
            CSectionLock inner(section); // the holder may enter again
        }
        contender = std::thread([&] {
            CSectionLock lock(section);
            SetEvent(entered);
        });
        EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(entered, kBlockedMs));
    }
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(entered, kTestGiveUpMs));
    contender.join();
}

TEST(HandlesTest, AKernelHandleFromAFailedCreatorHoldsNothing)
{
    CKernelHandle file(CreateFileW(L"Z:\\no such folder\\no such file", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_EQ(INVALID_HANDLE_VALUE, file.Get());
    EXPECT_FALSE(file.IsValid());
    EXPECT_FALSE(CKernelHandle(OpenMutexW(SYNCHRONIZE, FALSE, L"VellNoSuchMutexAnywhere")).IsValid());
    // Writing a new handle out gives nothing back for an empty owner and takes the new one.
    CRegKeyHandle key;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, key.Receive()));
    EXPECT_TRUE(key.IsValid());
}

TEST(HandlesTest, TheApartmentTellsWhatEnteringGaveAndUndoesOnlyWhatItDid)
{
    std::thread([] {
        {
            CComApartment outer;
            EXPECT_EQ(S_OK, outer.Result());
            CComApartment inner;
            EXPECT_EQ(S_FALSE, inner.Result());
        }
        // Both entries were left: the thread enters the multithreaded apartment freely.
        ASSERT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        {
            CComApartment refused;
            EXPECT_EQ(RPC_E_CHANGED_MODE, refused.Result());
        }
        // The refused apartment left the thread's own entry alone.
        EXPECT_EQ(S_FALSE, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        CoUninitialize();
        CoUninitialize();
    }).join();
}

TEST(HandlesTest, EnteringForTheThreadHoldsTheApartmentUntilTheThreadEnds)
{
    std::thread([] {
        // A thread in the multithreaded apartment is refused, and tries again next time.
        ASSERT_EQ(S_OK, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        EXPECT_EQ(RPC_E_CHANGED_MODE, CComApartment::EnterForThread());
        CoUninitialize();
        EXPECT_EQ(S_OK, CComApartment::EnterForThread());
        EXPECT_EQ(S_FALSE, CComApartment::EnterForThread());
        {
            CComApartment scoped;
            EXPECT_EQ(S_FALSE, scoped.Result());
        }
        // A scoped apartment that ended took the thread out of nothing.
        EXPECT_EQ(RPC_E_CHANGED_MODE, CoInitializeEx(nullptr, COINIT_MULTITHREADED));
    }).join();
}
