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

volatile LONG g_quickCommits = 0;

DWORD LastErrorOr(DWORD fallback)
{
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : fallback;
}

bool IsNameTaken(DWORD error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

// Windows' move refuses to replace a read-only file; Wine's does not.
bool IsReadOnly(const CString& path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

// Writes what the system still caches of the file to the disk.
DWORD FlushToDisk(const CString& path)
{
    CKernelHandle file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid() || !FlushFileBuffers(file))
        return LastErrorOr(ERROR_WRITE_FAULT);
    return ERROR_SUCCESS;
}
} // namespace

CFileReplacement::~CFileReplacement()
{
    Discard();
}

bool CFileReplacement::Create(const CString& target, NewFile newFile)
{
    Discard();
    m_target = target;
    // In place only where the name is free; beside the target otherwise.
    DWORD error = newFile == NEW_FILE_IN_PLACE ? CreateNewFile(target) : ERROR_FILE_EXISTS;
    m_inPlace = error == ERROR_SUCCESS;
    if (m_inPlace)
        m_writePath = target;
    else if (IsNameTaken(error))
        error = CreateBeside();
    if (error != ERROR_SUCCESS)
        return Fail(error);
    m_error = ERROR_SUCCESS;
    return true;
}

DWORD CFileReplacement::CreateBeside()
{
    // An older file must be replaceable before anything is written.
    const DWORD error = GetFileAttributesW(m_target) == INVALID_FILE_ATTRIBUTES ? ERROR_SUCCESS : CheckReplaceable();
    return error == ERROR_SUCCESS ? CreateTemporaryFile() : error;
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
        if (!IsNameTaken(error))
            return error;
    }
}

bool CFileReplacement::Commit()
{
    if (!IsPending())
        return Fail(ERROR_FILE_NOT_FOUND);
    DWORD error = AreCommitsQuick() ? ERROR_SUCCESS : FlushToDisk(m_writePath);
    if (error == ERROR_SUCCESS && Hook())
        error = Hook()(m_writePath, m_target);
    if (error == ERROR_SUCCESS && !m_inPlace)
        error = MoveOverTarget();
    if (error != ERROR_SUCCESS)
    {
        Discard();
        return Fail(error);
    }
    m_writePath.Empty();
    m_error = ERROR_SUCCESS;
    return true;
}

DWORD CFileReplacement::MoveOverTarget() const
{
    if (IsReadOnly(m_target))
        return ERROR_ACCESS_DENIED;
    if (MoveFileExW(m_writePath, m_target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return ERROR_SUCCESS;
    return LastErrorOr(ERROR_ACCESS_DENIED);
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
    return GetSystemErrorText(m_error);
}

CFileReplacement::CommitHook CFileReplacement::SetCommitHook(CommitHook hook)
{
    CommitHook previous = std::move(Hook());
    Hook() = std::move(hook);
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
