/*
 * Reads a training file's length in whole seconds from its header. The first string's last
 * blank-separated word is the version, and files of version 1.1 or later follow it with a DWORD of
 * milliseconds.
 */
#include "pages/TrainingFileLength.h"

#include "common/DirectShowHelpers.h"
#include "framework/CArchive.h"

#include <cwchar>

namespace
{
// Longer than any version text, short enough that a damaged length allocates nothing big.
const DWORD kMaxVersionText = 256;
const double kFirstVersionWithLength = 1.1;
} // namespace

long GetTrainingFileLength(const CString& path)
{
    CFile file;
    CString error;
    if (!file.Open(path, CFile::modeRead, error))
        return -1;
    CArchive archive(file, CArchive::load, 4096);
    CString version;
    if (!archive.ReadString(version, kMaxVersionText))
        return -1;
    const int blank = version.ReverseFind(L' ');
    // wcstod yields 0 for text that is not a number, so a header ending in anything other than a
    // version of 1.1 or more gives -1.
    if (blank < 0 || wcstod(version.Mid(blank + 1), nullptr) < kFirstVersionWithLength)
        return -1;
    DWORD milliseconds = 0;
    archive >> milliseconds;
    // Failed() covers a file that ends before the DWORD; for example, 90500 milliseconds gives 90.
    return archive.Failed() ? -1 : static_cast<long>(milliseconds / 1000);
}

CString FormatTrainingFileLength(const CString& path)
{
    return FormatMediaLength(GetTrainingFileLength(path));
}
