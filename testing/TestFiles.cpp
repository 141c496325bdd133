#include "testing/TestFiles.h"
#include <gtest/gtest.h>

int CountFiles(const CString& pattern)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int count = 0;
    do
        ++count;
    while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

double WaveFileSoundSeconds(const CString& path, DWORD bytesPerSecond)
{
    const DWORD kHeaderBytes = 44;
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data) || data.nFileSizeLow < kHeaderBytes)
        return 0;
    return static_cast<double>(data.nFileSizeLow - kHeaderBytes) / bytesPerSecond;
}

bool ReadFileBytes(const CString& path, std::string& bytes)
{
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size = {};
    bool ok = GetFileSizeEx(file, &size) != FALSE;
    if (ok)
    {
        bytes.assign(static_cast<size_t>(size.QuadPart), '\0');
        DWORD read = 0;
        ok = bytes.empty() ||
             (ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size());
    }
    CloseHandle(file);
    return ok;
}

bool WriteFileBytes(const CString& path, const std::string& bytes)
{
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok =
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(file);
    return ok;
}

void WriteBytes(const CString& path, const std::string& bytes)
{
    EXPECT_TRUE(WriteFileBytes(path, bytes)) << "The test file " << path.ToAnsi(CP_UTF8) << " could not be written.";
}

void WriteBytes(const CString& path, const std::vector<BYTE>& bytes)
{
    WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}
