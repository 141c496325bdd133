#include "common/CFileReplacement.h"

#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"
#include "framework/Handles.h"

namespace
{
CFileReplacement::CommitHook& Hook()
{
    static CFileReplacement::CommitHook hook;
    return hook;
}

CFileReplacement::FlushHook& OnFlush()
{
    static CFileReplacement::FlushHook hook;
    return hook;
}

CFileReplacement::RetryHook& OnRetry()
{
    static CFileReplacement::RetryHook hook;
    return hook;
}

// How long a move waits for a program that holds one of its files, and between tries.
const DWORD kMoveRetryMilliseconds = 2000;
const DWORD kMoveRetryPauseMilliseconds = 50;

volatile LONG g_quickCommits = 0;

DWORD LastErrorOr(DWORD fallback)
{
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : fallback;
}

// The target's name is no file name the volume takes (a character or a length it refuses):
// no other name of the kind would do better, so nothing is kept under one.
bool IsNameError(DWORD error)
{
    return error == ERROR_INVALID_NAME || error == ERROR_BAD_PATHNAME || error == ERROR_FILENAME_EXCED_RANGE;
}

// Windows' move refuses to replace a read-only file; Wine's does not.
bool IsReadOnly(const CString& path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Writes what the system still caches of the file to the disk. The open shares
// everything, so a program reading the new file meanwhile does not refuse it; one that
// refuses writers leaves the writing of the cache to the system.
DWORD FlushToDisk(const CString& path)
{
    CKernelHandle file(CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid())
    {
        const DWORD error = LastErrorOr(ERROR_WRITE_FAULT);
        return error == ERROR_SHARING_VIOLATION ? ERROR_SUCCESS : error;
    }
    return FlushFileBuffers(file) ? ERROR_SUCCESS : LastErrorOr(ERROR_WRITE_FAULT);
}

DWORD Flush(const CString& path)
{
    return OnFlush() ? OnFlush()(path) : FlushToDisk(path);
}

// Whether another program holds the file so that it cannot be moved (no delete sharing).
bool IsHeld(const CString& path)
{
    CKernelHandle file(CreateFileW(path, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return !file.IsValid() && GetLastError() == ERROR_SHARING_VIOLATION;
}

// A move another program may let through soon: it holds one of the files (Windows tells
// a holder of the target without delete sharing as access denied).
bool IsHeldError(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}
} // namespace

CFileReplacement::~CFileReplacement()
{
    Discard();
}

bool CFileReplacement::Create(const CString& target, NewFile newFile, Blocked blocked)
{
    Discard();
    m_target = target;
    m_keptPath.Empty();
    m_blocked = blocked;
    m_olderBlocked = ERROR_SUCCESS;
    // In place only where the name is free; beside the target otherwise.
    DWORD error = newFile == NEW_FILE_IN_PLACE ? CreateNewFile(target) : ERROR_FILE_EXISTS;
    m_inPlace = error == ERROR_SUCCESS;
    if (m_inPlace)
        m_writePath = target;
    else if (IsNameTakenError(error))
        error = CreateBeside();
    if (error != ERROR_SUCCESS)
        return Fail(error);
    m_error = ERROR_SUCCESS;
    return true;
}

DWORD CFileReplacement::CreateBeside()
{
    // An older file must be replaceable before anything is written; a capture is then
    // written all the same, for the free name.
    const DWORD error = IsNameTaken(m_target) ? CheckReplaceable() : ERROR_SUCCESS;
    // A folder of the target's name is no older file to keep the capture beside.
    if (error != ERROR_SUCCESS && (m_blocked == BLOCKED_FAILS || IsExistingFolder(m_target)))
        return error;
    m_olderBlocked = error;
    return CreateTemporaryFile();
}

DWORD CFileReplacement::CreateNewFile(const CString& path)
{
    CKernelHandle file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.IsValid() ? ERROR_SUCCESS : LastErrorOr(ERROR_CANNOT_MAKE);
}

DWORD CFileReplacement::CheckReplaceable() const
{
    if (IsReadOnly(m_target))
        return ERROR_ACCESS_DENIED;
    // The move needs to delete the older file: a program that holds it without letting
    // it go, or a folder of that name, refuses it.
    CKernelHandle older(CreateFileW(m_target, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return older.IsValid() ? ERROR_SUCCESS : LastErrorOr(ERROR_ACCESS_DENIED);
}

DWORD CFileReplacement::CreateTemporaryFile()
{
    CString name, extension, folder;
    SplitPath(m_target, name, extension, folder);
    // A name of this process's own, so that no other writer gets the same one; a file
    // left by an earlier process of the same number is passed over.
    static LONG s_made = 0;
    for (;;)
    {
        CString temporary;
        temporary.Format(L"%s~vel%lu-%ld.tmp", folder.GetString(), GetCurrentProcessId(),
                         InterlockedIncrement(&s_made));
        const DWORD error = CreateNewFile(temporary);
        if (error == ERROR_SUCCESS)
            m_writePath = temporary;
        if (!IsNameTakenError(error))
            return error;
    }
}

bool CFileReplacement::Commit()
{
    m_keptPath.Empty();
    if (!IsPending())
        return Fail(ERROR_FILE_NOT_FOUND);
    // A whole file is kept, even where it cannot be put on the disk.
    const DWORD flushed = FlushWritten(m_writePath);
    if (flushed != ERROR_SUCCESS)
        return KeepWhole(flushed, KEPT_NOT_FLUSHED);
    DWORD error = Hook() ? Hook()(m_writePath, m_target) : ERROR_SUCCESS;
    if (error == ERROR_SUCCESS && !m_inPlace)
    {
        error = m_olderBlocked != ERROR_SUCCESS ? m_olderBlocked : MoveOverTarget();
        // Whole, the file only could not take the target's place.
        if (error != ERROR_SUCCESS && m_blocked == BLOCKED_KEEPS_FREE_NAME && !IsNameError(error))
            return KeepWhole(error, IsHeld(m_writePath) ? KEPT_NEW_FILE_HELD : KEPT_OLDER_FILE_STAYS);
    }
    if (error != ERROR_SUCCESS)
    {
        Discard();
        return Fail(error);
    }
    m_writePath.Empty();
    m_error = ERROR_SUCCESS;
    return true;
}

bool CFileReplacement::KeepWhole(DWORD error, KeptBecause because)
{
    m_keptBecause = because;
    if (m_inPlace)
    {
        m_keptPath = m_writePath;
        m_writePath.Empty();
    }
    else
    {
        KeepUnderFreeName();
    }
    // The older file went meanwhile: the free name is the target's, which the file reached.
    if (because != KEPT_NOT_FLUSHED && m_keptPath.CompareNoCase(m_target) == 0)
    {
        m_keptPath.Empty();
        m_error = ERROR_SUCCESS;
        return true;
    }
    return Fail(error);
}

DWORD CFileReplacement::MoveOverTarget() const
{
    return MoveWhenLetGo(m_writePath, m_target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

DWORD CFileReplacement::MoveWhenLetGo(const CString& from, const CString& to, DWORD flags)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        if (IsReadOnly(from) || IsReadOnly(to))
            return ERROR_ACCESS_DENIED;
        if (MoveFileExW(from, to, flags))
            return ERROR_SUCCESS;
        const DWORD error = LastErrorOr(ERROR_ACCESS_DENIED);
        if (AreCommitsQuick() || !IsHeldError(error) || GetTickCount() - start >= kMoveRetryMilliseconds)
            return error;
        if (OnRetry())
            OnRetry()(error);
        Sleep(kMoveRetryPauseMilliseconds);
    }
}

void CFileReplacement::KeepUnderFreeName()
{
    CString name, extension, folder;
    SplitPath(m_target, name, extension, folder);
    // A name taken meanwhile by another writer is passed over; a name the search gives
    // again (its folder cannot be read) leaves the file under its own.
    CString tried;
    for (;;)
    {
        const CString free = MakeFreeFileName(folder, name, extension);
        if (free != tried && MoveFileExW(m_writePath, free, MOVEFILE_WRITE_THROUGH))
        {
            m_keptPath = free;
            break;
        }
        if (free == tried || !IsNameTakenError(GetLastError()))
        {
            m_keptPath = m_writePath;
            break;
        }
        tried = free;
    }
    m_writePath.Empty();
}

bool CFileReplacement::WriteWhole(const CString& target, const std::string& bytes)
{
    if (!Create(target))
        return false;
    CKernelHandle file(
        CreateFileW(m_writePath, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD done = 0;
    SetLastError(ERROR_SUCCESS);
    const bool written = file.IsValid() &&
                         WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
                         done == bytes.size();
    const DWORD error = LastErrorOr(ERROR_DISK_FULL);
    file.Reset();
    if (written)
        return Commit();
    Discard();
    return Fail(error);
}

void CFileReplacement::Discard()
{
    if (!IsPending())
        return;
    // Written in place, the file is a new one of this writer's own.
    DeleteFileW(m_writePath);
    m_writePath.Empty();
}

CString CFileReplacement::GetErrorText() const
{
    return AddKeptText(GetSystemErrorText(m_error));
}

CString CFileReplacement::AddKeptText(const CString& text) const
{
    if (m_keptPath.IsEmpty())
        return text;
    const CString kept = text + L" The new file is kept as '" + m_keptPath + L"'";
    switch (m_keptBecause)
    {
    case KEPT_NEW_FILE_HELD:
        return kept + L", as another program holds it.";
    case KEPT_NOT_FLUSHED:
        return kept + L", as it could not be put on the disk.";
    case KEPT_OLDER_FILE_STAYS:
        break;
    }
    return kept + L".";
}

CFileReplacement::CommitHook CFileReplacement::SetCommitHook(CommitHook hook)
{
    CommitHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

DWORD CFileReplacement::FlushWritten(const CString& written)
{
    return AreCommitsQuick() ? ERROR_SUCCESS : Flush(written);
}

CFileReplacement::FlushHook CFileReplacement::SetFlushHook(FlushHook hook)
{
    FlushHook previous = std::move(OnFlush());
    OnFlush() = std::move(hook);
    return previous;
}

CFileReplacement::RetryHook CFileReplacement::SetRetryHook(RetryHook hook)
{
    RetryHook previous = std::move(OnRetry());
    OnRetry() = std::move(hook);
    return previous;
}

void CFileReplacement::SetQuickCommits(bool quick)
{
    InterlockedExchange(&g_quickCommits, quick ? 1 : 0);
}

bool CFileReplacement::AreCommitsQuick()
{
    return InterlockedCompareExchange(&g_quickCommits, 0, 0) != 0;
}

bool CFileReplacement::Fail(DWORD error)
{
    m_error = error;
    return false;
}
