#pragma once
// A file another program holds open, as a search indexer, a virus scanner or a player
// would: opened for reading with the sharing given. A holder that lets go on the retry
// closes its handle, from a thread of its own, once a file replacement has been refused
// and is about to try again (CFileReplacement's retry hook), as a scanner finishing its
// read would; it counts the refusals it saw either way.
#include "common/CFileReplacement.h"
#include "framework/Handles.h"
#include <memory>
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

// While it lives, every file replacement's commit finds one of its files held by another
// program that opened it just then, with the sharing given: the new file (an indexer or a
// scanner that has noticed it) or the older file of the target's name (a player).
class HeldAtCommit
{
public:
    enum Which
    {
        NEW_FILE,
        OLDER_FILE,
    };

    HeldAtCommit(Which which, DWORD share, HeldFile::Release release)
    {
        m_previous = CFileReplacement::SetCommitHook([=](const CString& written, const CString& target) {
            m_holder = std::make_unique<HeldFile>(which == NEW_FILE ? written : target, share, release);
            return static_cast<DWORD>(ERROR_SUCCESS);
        });
    }
    ~HeldAtCommit()
    {
        m_holder.reset();
        CFileReplacement::SetCommitHook(m_previous);
    }
    HeldAtCommit(const HeldAtCommit&) = delete;
    HeldAtCommit& operator=(const HeldAtCommit&) = delete;

    // True once a commit has opened the file.
    bool WasOpened() const { return m_holder && m_holder->WasOpened(); }

private:
    CFileReplacement::CommitHook m_previous;
    std::unique_ptr<HeldFile> m_holder;
};
