#pragma once
// Saves that fail after the old file exists: while a FailingReplacements lives, every
// file replacement of this module (CFileReplacement) fails once its new file is whole,
// as a full disk or a crash before the move would, and the paths of the files written
// are kept in the list. FolderNames tells what a folder holds afterwards.
#include "common/CFileReplacement.h"
#include <algorithm>
#include <string>
#include <vector>

class FailingReplacements
{
public:
    explicit FailingReplacements(DWORD error = ERROR_DISK_FULL)
    {
        m_previous = CFileReplacement::SetCommitHook([this, error](const CString& written, const CString&) {
            m_written.push_back(written);
            return error;
        });
    }
    ~FailingReplacements() { CFileReplacement::SetCommitHook(m_previous); }
    FailingReplacements(const FailingReplacements&) = delete;
    FailingReplacements& operator=(const FailingReplacements&) = delete;

    // The files the failed commits had written, in their order.
    const std::vector<CString>& WrittenFiles() const { return m_written; }

private:
    CFileReplacement::CommitHook m_previous;
    std::vector<CString> m_written;
};

using FolderNameList = std::vector<std::wstring>;

// The names of the files and folders in the folder, sorted.
inline FolderNameList FolderNames(const CString& folder)
{
    FolderNameList names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(folder + L"\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}
