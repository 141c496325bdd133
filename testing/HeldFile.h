#pragma once
// A file another program holds open, as a search indexer, a virus scanner or a player
// would: opened for reading with the sharing given. A holder that lets go on the retry
// closes its handle, from a thread of its own, once a file replacement has been refused
// and is about to try again (CFileReplacement's retry hook), as a scanner finishing its
// read would; it counts the refusals it saw either way.
#include "common/CFileReplacement.h"
#include "framework/Handles.h"
#include <thread>

class HeldFile
{
public:
    enum Release
    {
        HOLDS,
        LETS_GO_ON_RETRY,
    };

    HeldFile(const CString& path, DWORD share, Release release)
        : m_file(CreateFileW(path, GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)),
          m_refused(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        m_previous = CFileReplacement::SetRetryHook([this](DWORD) {
            InterlockedIncrement(&m_refusals);
            SetEvent(m_refused);
        });
        if (release == LETS_GO_ON_RETRY)
            m_letGo = std::thread([this] {
                WaitForSingleObject(m_refused, INFINITE);
                m_file.Reset();
            });
    }
    ~HeldFile()
    {
        CFileReplacement::SetRetryHook(m_previous);
        SetEvent(m_refused);
        if (m_letGo.joinable())
            m_letGo.join();
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // True once the file is open (before a holder that lets go has let it go).
    bool WasOpened() const { return m_opened; }
    // How often a replacement was refused and tried again while this holder lived.
    LONG Refusals() const { return InterlockedCompareExchange(const_cast<LONG*>(&m_refusals), 0, 0); }

private:
    CKernelHandle m_file;
    const bool m_opened = m_file.IsValid();
    CKernelHandle m_refused;
    CFileReplacement::RetryHook m_previous;
    std::thread m_letGo;
    LONG m_refusals = 0;
};
