#pragma once
// CSharedHookState: what the processes of one user in one session share about the hook
// slots: which process holds each slot, so that one hook of a kind runs in the session,
// and the CBT slot's notify window, which the CBT hook reaches from every process it runs
// in. It lives in a named mapping in the session's own namespace ("Local\"), named after
// the user and open to that user alone, so another session or another user neither sees
// nor blocks it.
//
// Any process of the user may still write it: it holds no code address and nothing a
// reader trusts unchecked (a holder that is no longer alive holds nothing; a window counts
// only when it belongs to the holder). Callbacks and targets stay in the process that
// installed them. The processes that have it open are counted; nothing reads the count.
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
    DWORD processId;     // 0 when the slot is free
    ULONGLONG startTime; // creation time of the holder, so a reused process id holds nothing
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
    CSharedHookState() = default;
    ~CSharedHookState();
    CSharedHookState(const CSharedHookState&) = delete;
    CSharedHookState& operator=(const CSharedHookState&) = delete;

    // Creates the mapping, or opens the one another process of the user created. False
    // with the system's code in GetLastError.
    bool Open();
    // Null until opened.
    SharedHookData* Get() const { return m_data; }
    // "Local\VellumorCuehook-" and the user's SID; empty when the user cannot be read.
    static CString MappingName();

private:
    CKernelHandle m_mapping;
    SharedHookData* m_data = nullptr;
};
