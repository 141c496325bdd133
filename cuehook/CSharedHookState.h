#pragma once
// CSharedHookState: what the processes of one user in one session share about the hook
// slots: which process holds each slot, so that one hook of a kind runs in the session,
// whether the holder's hook takes events yet, and the CBT slot's notify window, which the CBT hook reaches from every process it runs
// in. It lives in a named mapping in the session's own namespace ("Local\"), named after
// the user and made for that user alone (its owner and only grantee), so another session
// or another user neither sees nor blocks it. Each slot has a named mutex beside it, which
// the slot's holder owns while it holds the slot: a holder that ends without giving the
// slot up leaves its mutex abandoned, and the slot is free again.
//
// A mapping or mutex of those names that already exists is used only when the user owns
// it: another user who made one first could read and write it, so then nothing is opened
// and no hook is installed.
//
// Any process of the user may still write the mapping: it holds no code address and
// nothing a reader trusts unchecked (a window counts only when it belongs to the holder).
// Callbacks and targets stay in the process that installed them. The processes that have
// it open are counted; nothing reads the count.
#include "framework/CString.h"
#include "framework/Handles.h"

enum HookSlotIndex
{
    kCbtSlot,
    kRecorderSlot,
    kPlayerSlot,
    kHookSlotCount
};

struct SharedSlotOwner
{
    DWORD processId; // the holder; 0 when the slot was given up
    LONG hookRuns;   // 1 once the holder's hook takes events
};

struct SharedHookData
{
    LONG processCount;
    ULONGLONG cbtNotifyWindow; // the CBT slot's window in window mode; 0 otherwise
    SharedSlotOwner owners[kHookSlotCount];
};

class CSharedHookState
{
public:
    // The user's state (MappingName), or the one of another name (tests).
    explicit CSharedHookState(const CString& name = MappingName());
    ~CSharedHookState();
    CSharedHookState(const CSharedHookState&) = delete;
    CSharedHookState& operator=(const CSharedHookState&) = delete;

    // Creates the mapping, or opens the one another process of the user created. False
    // with the reason in GetErrorText and the system's code in GetLastError
    // (ERROR_ACCESS_DENIED when another user owns the mapping of that name).
    bool Open();
    // Null until opened.
    SharedHookData* Get() const { return m_data; }
    // Why Open failed, as a sentence.
    const CString& GetErrorText() const { return m_error; }

    // The slot's mutex, created (not owned) or opened; its holder owns it. Null with the
    // reason in error and GetLastError, as for Open.
    HANDLE CreateSlotMutex(int index, CString& error) const;
    // The process whose hook of the slot takes events, whichever process of the session it
    // is; 0 when none does or the state is not open (a holder that ended without giving
    // the slot up counts as none).
    DWORD RunningHookProcess(int index) const;
    // The name of the slot's mutex: the mapping's, with "-slot" and the slot's number.
    CString SlotMutexName(int index) const;

    // "Local\VellumorCuehook-" and the user's SID; empty when the user cannot be read.
    static CString MappingName();
    // True when the kernel object's owner is the user of the SID (its text form); false
    // also when the owner cannot be read.
    static bool IsOwnedBy(HANDLE object, const CString& userSid);

private:
    // Creates the named object with create, for the user alone, or opens the one that
    // exists when the user owns it; null with the reason in error otherwise.
    template <class Create> HANDLE CreateUserObject(Create create, CString& error) const;

    CString m_name;
    CString m_sid;
    CString m_error;
    CKernelHandle m_mapping;
    SharedHookData* m_data = nullptr;
};
