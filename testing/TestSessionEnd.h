#pragma once
// The end of the session in the test's desktop, as a logoff ends it: `wineboot
// --end-session` sends WM_QUERYENDSESSION and WM_ENDSESSION to the top-level windows of every
// process of the desktop (its shell's apart), and ends each such process that has not ended
// by itself once its windows have answered. Processes without a top-level window (the
// prefix's services, a test program that made none) go on.
//
// So the test program that ends the session must have no top-level window of its own then
// (Wine gives a thread's first window a hidden IME window beside it): the start refuses, with
// the reason, while it has one. FolderGrowth tells when a recording has something to keep.
#include "framework/CString.h"

#include <set>
#include <windows.h>

class TestSessionEnd
{
public:
    // Starts wineboot; Started and Error tell how it went.
    TestSessionEnd();
    // Waits for wineboot, within the test's give-up limit.
    ~TestSessionEnd();
    TestSessionEnd(const TestSessionEnd&) = delete;
    TestSessionEnd& operator=(const TestSessionEnd&) = delete;

    bool Started() const { return m_process.hProcess != nullptr; }
    // Why it did not start, or did not end in time.
    const CString& Error() const { return m_error; }
    // Waits until wineboot has ended; false (with the reason) after the give-up limit.
    bool Wait();

private:
    PROCESS_INFORMATION m_process = {};
    CString m_error;
};

// A folder that a recording writes into, asked again and again while it records: GrewTwice
// holds once the bytes of the folder's files have been seen at three sizes above 0, so the
// recording has written at least twice (under any name: a recording may keep its file under
// another until it is complete).
class FolderGrowth
{
public:
    explicit FolderGrowth(const CString& folder) : m_folder(folder) {}
    bool GrewTwice();

private:
    CString m_folder;
    std::set<ULONGLONG> m_sizes;
};
