// The hook slots of the library: install refusals and their texts, one hook of a kind
// in the session (across processes, through the shared state), slots of exited processes,
// the window mode of the CBT and player hooks, and shared memory that another process
// writes: the owner calls nothing that process put there.
#include "cuehook/CSharedHookState.h"
#include "cuehook/CuehookApi.h"
#include "cuehook/tests/CuehookTestSupport.h"
#include "framework/Handles.h"
#include "testing/TestChild.h"
#include <aclapi.h>
#include <sddl.h>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace
{
const HRESULT kSlotBusy = static_cast<HRESULT>(0x80070032);
const wchar_t* const kHeldEvent = L"CuehookTestSlotHeld";
const wchar_t* const kReleaseEvent = L"CuehookTestSlotRelease";
const wchar_t kHolderSwitch[] = L"--hold-recorder-slot";
// The holder's exit codes other than 0 (its install and its removal of its own hook passed).
const DWORD kHolderInstallFailed = 1;
const DWORD kHolderNoEvents = 2;
const DWORD kHolderRemovalFailed = 3;

LRESULT CALLBACK IgnoreEvent(int, WPARAM, LPARAM, DWORD_PTR)
{
    return 0;
}

void* AsTarget(HookEventCallback callback)
{
    return reinterpret_cast<void*>(callback);
}

// Run by CSlotHolder in a second process of this program: holds the recorder slot until
// released or killed.
DWORD HoldRecorderSlot(int, wchar_t**)
{
    CString error;
    if (HkInstallRecorder(AsTarget(IgnoreEvent), 0, kHookNotifyCallback, &error) != S_OK)
    {
        fwprintf(stderr, L"The slot holder could not install the recorder: %ls\n", error.GetString());
        return kHolderInstallFailed;
    }
    HANDLE held = OpenEventW(EVENT_MODIFY_STATE, FALSE, kHeldEvent);
    HANDLE release = OpenEventW(SYNCHRONIZE, FALSE, kReleaseEvent);
    DWORD result = kHolderNoEvents;
    if (held && release)
    {
        SetEvent(held);
        PumpUntil([release] { return WaitForSingleObject(release, 0) == WAIT_OBJECT_0; }, 60000);
        result = HkUninstallRecorder() == S_OK ? 0 : kHolderRemovalFailed;
    }
    if (held)
        CloseHandle(held);
    if (release)
        CloseHandle(release);
    return result;
}
[[maybe_unused]] const bool s_slotHolder = RegisterTestChild(kHolderSwitch, HoldRecorderSlot);

const wchar_t kEndedThreadHolderSwitch[] = L"--hold-recorder-slot-on-ended-thread";

DWORD WINAPI InstallRecorderAndEnd(void*)
{
    CString error;
    return HkInstallRecorder(AsTarget(IgnoreEvent), 0, kHookNotifyCallback, &error) == S_OK ? 0 : kHolderInstallFailed;
}

// Run by CSlotHolder in a second process of this program: a thread installs the recorder
// and ends without removing it, while the process lives on until it is released or
// killed. Released, it ends at once: its library still counts the recorder installed.
DWORD HoldRecorderSlotOnEndedThread(int, wchar_t**)
{
    CKernelHandle thread(CreateThread(nullptr, 0, InstallRecorderAndEnd, nullptr, 0, nullptr));
    DWORD installed = kHolderInstallFailed;
    if (!thread || WaitForSingleObject(thread, 30000) != WAIT_OBJECT_0 || !GetExitCodeThread(thread, &installed) ||
        installed != 0)
        return kHolderInstallFailed;
    CKernelHandle held(OpenEventW(EVENT_MODIFY_STATE, FALSE, kHeldEvent));
    CKernelHandle release(OpenEventW(SYNCHRONIZE, FALSE, kReleaseEvent));
    if (!held || !release)
        return kHolderNoEvents;
    SetEvent(held);
    WaitForSingleObject(release, INFINITE);
    TerminateProcess(GetCurrentProcess(), 0);
    return 0;
}
[[maybe_unused]] const bool s_endedThreadHolder =
    RegisterTestChild(kEndedThreadHolderSwitch, HoldRecorderSlotOnEndedThread);

// This test program run again as a second process that holds the recorder slot until it
// is released or killed.
class CSlotHolder
{
public:
    explicit CSlotHolder(const wchar_t* holderSwitch = kHolderSwitch)
        : m_held(CreateEventW(nullptr, TRUE, FALSE, kHeldEvent)),
          m_release(CreateEventW(nullptr, TRUE, FALSE, kReleaseEvent))
    {
        StartTestChild(holderSwitch, {}, m_process);
    }
    ~CSlotHolder()
    {
        Release();
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
        CloseHandle(m_held);
        CloseHandle(m_release);
    }

    bool WaitUntilHolding() const
    {
        HANDLE handles[] = {m_held, m_process.hProcess};
        return m_process.hProcess && WaitForMultipleObjects(2, handles, FALSE, 30000) == WAIT_OBJECT_0;
    }
    void Release()
    {
        SetEvent(m_release);
        WaitForExit();
    }
    void Kill()
    {
        TerminateProcess(m_process.hProcess, 9);
        WaitForExit();
    }
    // 0 when the holder's own checks passed: its install, and its removal of its own hook.
    DWORD GetExitCode() const
    {
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

private:
    void WaitForExit() const { WaitForSingleObject(m_process.hProcess, 30000); }

    HANDLE m_held;
    HANDLE m_release;
    PROCESS_INFORMATION m_process{};
};

// The memory of the library that every process loading it shares and may write.
std::vector<std::pair<BYTE*, size_t>> SharedWritableSections(HMODULE module)
{
    std::vector<std::pair<BYTE*, size_t>> sections;
    BYTE* base = reinterpret_cast<BYTE*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(headers);
    const DWORD sharedWritable = IMAGE_SCN_MEM_SHARED | IMAGE_SCN_MEM_WRITE;
    for (WORD i = 0; i < headers->FileHeader.NumberOfSections; ++i, ++section)
        if ((section->Characteristics & sharedWritable) == sharedWritable)
            sections.emplace_back(base + section->VirtualAddress, section->Misc.VirtualSize);
    return sections;
}

const wchar_t kIntruderSwitch[] = L"--write-shared-hook-data";
const DWORD kIntruderWroteNothing = 1;
std::atomic<int> g_ownerCalls{0};
std::atomic<int> g_intruderCalls{0};

LRESULT CALLBACK OwnerCallback(int code, WPARAM, LPARAM, DWORD_PTR)
{
    if (code == HCBT_CREATEWND)
        ++g_ownerCalls;
    return 0;
}

LRESULT CALLBACK IntruderCallback(int, WPARAM, LPARAM, DWORD_PTR)
{
    ++g_intruderCalls;
    return 0;
}

// Puts the intruder's callback wherever the owner's stands; the count of places.
int ReplaceCallback(BYTE* bytes, size_t size, UINT_PTR ownerCallback)
{
    int replaced = 0;
    for (size_t at = 0; at + sizeof(UINT_PTR) <= size; at += sizeof(UINT_PTR))
    {
        UINT_PTR* value = reinterpret_cast<UINT_PTR*>(bytes + at);
        if (*value == ownerCallback)
        {
            *value = reinterpret_cast<UINT_PTR>(IntruderCallback);
            ++replaced;
        }
    }
    return replaced;
}

// Run in a second process of this program, which has the library loaded as the owner has:
// writes into every memory of the library that it shares with the owner. argv[2]: the
// owner's callback, in decimal. The intruder's callback goes wherever the owner's stands, and
// the shared state claims every slot for the intruder, with its callback as the CBT window.
DWORD WriteSharedHookData(int argc, wchar_t** argv)
{
    if (argc < 3)
        return kIntruderWroteNothing;
    const UINT_PTR ownerCallback = static_cast<UINT_PTR>(wcstoull(argv[2], nullptr, 10));
    int written = 0;
    for (auto [bytes, size] : SharedWritableSections(GetModuleHandleW(L"Cuehook.dll")))
        written += ReplaceCallback(bytes, size, ownerCallback);
    CSharedHookState state;
    if (state.Open())
    {
        SharedHookData& shared = *state.Get();
        written += ReplaceCallback(reinterpret_cast<BYTE*>(&shared), sizeof(shared), ownerCallback);
        for (SharedSlotOwner& owner : shared.owners)
            owner.processId = GetCurrentProcessId();
        shared.cbtNotifyWindow = reinterpret_cast<UINT_PTR>(IntruderCallback);
        ++written;
    }
    return written ? 0 : kIntruderWroteNothing;
}
[[maybe_unused]] const bool s_intruder = RegisterTestChild(kIntruderSwitch, WriteSharedHookData);

// Creates a window and destroys it; also run in a second process of this program. 0.
DWORD MakeWindow(int, wchar_t**)
{
    DestroyWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    return 0;
}
const wchar_t kWindowMakerSwitch[] = L"--make-window";
[[maybe_unused]] const bool s_windowMaker = RegisterTestChild(kWindowMakerSwitch, MakeWindow);

class HookSlotTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        HkUninstallCBT();
        HkUninstallRecorder();
        HkUninstallPlayer();
    }

    CString m_error;
};
} // namespace

TEST_F(HookSlotTest, InstallRefusesTargetsThatCannotWork)
{
    HWND foreign = GetDesktopWindow();
    DWORD foreignProcess = 0;
    GetWindowThreadProcessId(foreign, &foreignProcess);
    ASSERT_NE(GetCurrentProcessId(), foreignProcess);
    CTestWindow& window = TestWindow();
    struct Case
    {
        const char* name;
        void* target;
        int mode;
        HRESULT result;
    } cases[] = {
        {"window of another process", foreign, kHookNotifyWindow, static_cast<HRESULT>(0x80070578)},
        {"no window", nullptr, kHookNotifyWindow, static_cast<HRESULT>(0x80070578)},
        {"no callback", nullptr, kHookNotifyCallback, static_cast<HRESULT>(0x80070001)},
        {"mode 3", window.GetWindow(), 3, static_cast<HRESULT>(0x80070597)},
        {"mode 0", window.GetWindow(), 0, static_cast<HRESULT>(0x80070597)},
    };
    for (const Case& c : cases)
    {
        m_error = L"stale";
        EXPECT_EQ(c.result, HkInstallRecorder(c.target, 0, c.mode, &m_error)) << c.name;
        EXPECT_TRUE(m_error.IsEmpty()) << c.name;
    }
    // Nothing was installed: a good target is taken now.
    EXPECT_EQ(S_OK, HkInstallRecorder(window.GetWindow(), 0, kHookNotifyWindow, &m_error));
}

TEST_F(HookSlotTest, ASecondInstallOfAKindIsRefusedWithItsText)
{
    struct Kind
    {
        HRESULT (*install)(void*, DWORD_PTR, int, CString*);
        HRESULT (*uninstall)();
        const wchar_t* text;
    } kinds[] = {
        {HkInstallCBT, HkUninstallCBT, L"The CBT hook cannot be installed due to a unknown error."},
        {HkInstallRecorder, HkUninstallRecorder, L"The recording hook cannot be installed due to a unknown error."},
        {HkInstallPlayer, HkUninstallPlayer, L"The playing hook cannot be installed due to a unknown error."},
    };
    CTestWindow& window = TestWindow();
    for (const Kind& kind : kinds)
    {
        ASSERT_EQ(S_OK, kind.install(window.GetWindow(), 0, kHookNotifyWindow, &m_error)) << m_error.ToAnsi();
        EXPECT_EQ(kSlotBusy, kind.install(AsTarget(IgnoreEvent), 7, kHookNotifyCallback, &m_error));
        EXPECT_EQ(kind.text, m_error);
        EXPECT_EQ(S_OK, kind.uninstall());
        EXPECT_EQ(S_OK, kind.uninstall()); // nothing installed any more
        EXPECT_EQ(S_OK, kind.install(AsTarget(IgnoreEvent), 7, kHookNotifyCallback, &m_error));
        EXPECT_TRUE(m_error.IsEmpty());
        EXPECT_EQ(S_OK, kind.uninstall());
    }
}

TEST_F(HookSlotTest, AnotherProcessHoldingTheRecorderSlotRefusesTheInstall)
{
    CSlotHolder holder;
    ASSERT_TRUE(holder.WaitUntilHolding());
    EXPECT_EQ(kSlotBusy, HkInstallRecorder(AsTarget(IgnoreEvent), 0, kHookNotifyCallback, &m_error));
    EXPECT_EQ(L"The recording hook cannot be installed due to a unknown error.", m_error);
    EXPECT_EQ(kSlotBusy, HkInstallRecorder(AsTarget(IgnoreEvent), 0, kHookNotifyCallback, &m_error));
    holder.Release();
    EXPECT_EQ(0u, holder.GetExitCode());
    EXPECT_EQ(S_OK, HkInstallRecorder(AsTarget(IgnoreEvent), 0, kHookNotifyCallback, &m_error)) << m_error.ToAnsi();
}

TEST_F(HookSlotTest, TheSlotOfAProcessThatDiedIsFree)
{
    CSlotHolder holder;
    ASSERT_TRUE(holder.WaitUntilHolding());
    holder.Kill();
    EXPECT_EQ(S_OK, HkInstallRecorder(AsTarget(IgnoreEvent), 0, kHookNotifyCallback, &m_error)) << m_error.ToAnsi();
    EXPECT_TRUE(m_error.IsEmpty());
}

// The slot is held by its installing thread: when that thread has ended, its hooks with
// it, the slot is free although the holder's process lives on.
TEST_F(HookSlotTest, TheSlotOfAnInstallingThreadThatEndedIsFree)
{
    CSlotHolder holder(kEndedThreadHolderSwitch);
    ASSERT_TRUE(holder.WaitUntilHolding()) << "The holder ended with " << holder.GetExitCode();
    EXPECT_EQ(S_OK, HkInstallRecorder(AsTarget(IgnoreEvent), 0, kHookNotifyCallback, &m_error)) << m_error.ToAnsi();
    EXPECT_TRUE(m_error.IsEmpty());
}

namespace
{
// A named object's descriptor owned by another account, which lets everyone in, as
// another user of the session could make one first.
struct ForeignDescriptor
{
    explicit ForeignDescriptor(const wchar_t* owner)
    {
        const CString sddl = L"O:" + CString(owner) + L"D:P(A;;GA;;;WD)";
        ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.GetString(), SDDL_REVISION_1, &descriptor, nullptr);
        attributes.lpSecurityDescriptor = descriptor;
    }
    ~ForeignDescriptor() { LocalFree(descriptor); }

    PSECURITY_DESCRIPTOR descriptor = nullptr;
    SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
};

const wchar_t kForeignOwnerText[] =
    L"The hooks cannot be installed: their shared state in this session belongs to another user.";
const HRESULT kAccessDenied = static_cast<HRESULT>(0x80070005);
} // namespace

// A slot's mutex that another user made first is not used: the install is refused with a
// text that says why, and goes ahead once that mutex is gone.
TEST_F(HookSlotTest, ASlotMutexOfAnotherUserRefusesTheInstall)
{
    for (const wchar_t* owner : {L"S-1-5-18", L"S-1-5-32-544"})
    {
        ForeignDescriptor foreign(owner);
        ASSERT_NE(nullptr, foreign.descriptor);
        CKernelHandle squatter(
            CreateMutexW(&foreign.attributes, FALSE, CSharedHookState().SlotMutexName(kRecorderSlot).GetString()));
        ASSERT_TRUE(squatter.IsValid());
        EXPECT_EQ(kAccessDenied, HkInstallRecorder(AsTarget(IgnoreEvent), 0, kHookNotifyCallback, &m_error))
            << CString(owner).ToAnsi();
        EXPECT_EQ(kForeignOwnerText, m_error);
        squatter.Reset();
        EXPECT_EQ(S_OK, HkInstallRecorder(AsTarget(IgnoreEvent), 0, kHookNotifyCallback, &m_error)) << m_error.ToAnsi();
        EXPECT_EQ(S_OK, HkUninstallRecorder());
    }
}

// A shared state that already exists is used only when the user owns it.
TEST(HookSharedState, AStateThatAnotherUserOwnsIsNotOpened)
{
    CString name;
    name.Format(L"Local\\VellumorHookStateTest-%lu", GetCurrentProcessId());
    {
        CSharedHookState first(name);
        ASSERT_TRUE(first.Open()) << first.GetErrorText().ToAnsi();
        CSharedHookState second(name);
        EXPECT_TRUE(second.Open()) << second.GetErrorText().ToAnsi();
        EXPECT_EQ(2, second.Get()->processCount);
    }
    for (const wchar_t* owner : {L"S-1-5-18", L"S-1-5-32-544"})
    {
        ForeignDescriptor foreign(owner);
        CKernelHandle squatter(CreateFileMappingW(INVALID_HANDLE_VALUE, &foreign.attributes, PAGE_READWRITE, 0,
                                                  sizeof(SharedHookData), name.GetString()));
        ASSERT_TRUE(squatter.IsValid());
        CSharedHookState state(name);
        EXPECT_FALSE(state.Open()) << CString(owner).ToAnsi();
        EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
        EXPECT_EQ(nullptr, state.Get());
        EXPECT_EQ(kForeignOwnerText, state.GetErrorText());
    }
}

TEST_F(HookSlotTest, TheCbtHookReportsWindowEventsToItsWindowFromEveryProcess)
{
    CTestWindow& window = TestWindow();
    const UINT cbtAction = RegisterWindowMessageW(L"WM_CBTACTION");
    ASSERT_EQ(S_OK, HkInstallCBT(window.GetWindow(), 0, kHookNotifyWindow, &m_error)) << m_error.ToAnsi();
    {
        CWindowMessageLog reports(window.GetWindow(), cbtAction);
        MakeWindow(0, nullptr);
        PumpUntil([&reports] { return reports.Contains(HCBT_CREATEWND) && reports.Contains(HCBT_DESTROYWND); });
        EXPECT_TRUE(reports.Contains(HCBT_CREATEWND));
        EXPECT_TRUE(reports.Contains(HCBT_DESTROYWND));
    }
    // The hook in another process finds the window through the shared state.
    CWindowMessageLog reports(window.GetWindow(), cbtAction);
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(StartTestChild(kWindowMakerSwitch, {}, child));
    CKernelHandle process(child.hProcess), thread(child.hThread);
    ASSERT_TRUE(PumpUntilSignalled(process)); // its hook sends to this thread's window
    EXPECT_EQ(S_OK, HkUninstallCBT());
    EXPECT_TRUE(reports.Contains(HCBT_CREATEWND));
    EXPECT_TRUE(reports.Contains(HCBT_DESTROYWND));
}

TEST_F(HookSlotTest, InWindowModeThePlayerWindowIsAskedOnlyForTheNextEvent)
{
    CTestWindow& window = TestWindow();
    CWindowMessageLog requests(window.GetWindow(), RegisterWindowMessageW(L"WM_EVENTACTION"));
    ASSERT_EQ(S_OK, HkInstallPlayer(window.GetWindow(), 0, kHookNotifyWindow, &m_error));
    PumpUntil([&requests] { return requests.GetParams().size() >= 3; }, 5000);
    EXPECT_EQ(S_OK, HkUninstallPlayer());
    ASSERT_GE(requests.GetParams().size(), 3u);
    for (WPARAM code : requests.GetParams())
        EXPECT_EQ(static_cast<WPARAM>(HC_GETNEXT), code);
}

TEST_F(HookSlotTest, WhatAnotherProcessWritesIntoSharedMemoryIsNeverCalled)
{
    EXPECT_TRUE(SharedWritableSections(GetModuleHandleW(L"Cuehook.dll")).empty())
        << "Cuehook.dll has a section that every process loading it may write.";
    ASSERT_EQ(S_OK, HkInstallCBT(AsTarget(OwnerCallback), 0, kHookNotifyCallback, &m_error)) << m_error.ToAnsi();
    PROCESS_INFORMATION intruder{};
    ASSERT_TRUE(StartTestChild(kIntruderSwitch, std::to_wstring(reinterpret_cast<UINT_PTR>(OwnerCallback)), intruder));
    CKernelHandle process(intruder.hProcess), thread(intruder.hThread);
    ASSERT_TRUE(PumpUntilSignalled(process)); // the intruder's windows may send to this thread
    DWORD exitCode = STILL_ACTIVE;
    GetExitCodeProcess(process, &exitCode);
    EXPECT_EQ(0u, exitCode) << "The second process found no shared memory to write.";

    g_ownerCalls = 0;
    g_intruderCalls = 0;
    MakeWindow(0, nullptr);
    EXPECT_EQ(0, g_intruderCalls.load());
    EXPECT_GE(g_ownerCalls.load(), 1);
    EXPECT_EQ(S_OK, HkUninstallCBT());
    // The intruder's claims ended with it.
    EXPECT_EQ(S_OK, HkInstallCBT(AsTarget(OwnerCallback), 0, kHookNotifyCallback, &m_error)) << m_error.ToAnsi();
}

// The shared state and a held slot's mutex live in the session, owned by the user, whom
// alone their access list lets in.
TEST(HookSharedState, LivesInTheSessionAndOnlyTheUserMayOpenIt)
{
    CSharedHookState state;
    ASSERT_TRUE(state.Open()) << GetLastError();
    const CString name = CSharedHookState::MappingName();
    EXPECT_EQ(0, name.Find(L"Local\\")) << name.ToAnsi();
    CString error;
    ASSERT_EQ(S_OK, HkInstallRecorder(AsTarget(IgnoreEvent), 0, kHookNotifyCallback, &error)) << error.ToAnsi();
    CKernelHandle mapping(OpenFileMappingW(READ_CONTROL, FALSE, name.GetString()));
    CKernelHandle mutex(OpenMutexW(READ_CONTROL, FALSE, state.SlotMutexName(kRecorderSlot).GetString()));
    EXPECT_EQ(S_OK, HkUninstallRecorder());
    CKernelHandle token;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Receive()));
    BYTE user[256];
    DWORD size = 0;
    ASSERT_TRUE(GetTokenInformation(token, TokenUser, user, sizeof(user), &size));
    const PSID userSid = reinterpret_cast<TOKEN_USER*>(user)->User.Sid;
    for (HANDLE object : {mapping.Get(), mutex.Get()})
    {
        ASSERT_NE(nullptr, object) << GetLastError();
        PSID owner = nullptr;
        PACL dacl = nullptr;
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ASSERT_EQ(static_cast<DWORD>(ERROR_SUCCESS),
                  GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                  &owner, nullptr, &dacl, nullptr, &descriptor));
        EXPECT_TRUE(owner && EqualSid(owner, userSid));
        ASSERT_NE(nullptr, dacl);
        ASSERT_EQ(1, dacl->AceCount);
        void* ace = nullptr;
        ASSERT_TRUE(GetAce(dacl, 0, &ace));
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
        EXPECT_EQ(ACCESS_ALLOWED_ACE_TYPE, allowed->Header.AceType);
        EXPECT_TRUE(EqualSid(const_cast<DWORD*>(&allowed->SidStart), userSid));
        LocalFree(descriptor);
    }
}
