/*
 * Keeps an event log as one file of EVENTLOGRECORD-shaped records shared by all processes through
 * a named mutex, which Report, Read and Clear each hold for their whole file access. Source and
 * log handles are heap objects: a SourceHandle carries the name that Report writes into each
 * record, and a LogHandle carries the byte offset where the next Read goes on. Appending and
 * reading both walk the records from offset zero through ReadHeaderAt, which stops at the first
 * header that is not whole and well-formed. A torn tail is therefore never read and is cut off by
 * the next append. Handles are freed by DeregisterSource and Close.
 */
#include "common/CFileEventLogStore.h"

#include "framework/CArray.h"
#include "framework/Handles.h"

#include <shlobj.h>
#include <cstring>

struct CFileEventLogStore::SourceHandle
{
    CString name;
};

struct CFileEventLogStore::LogHandle
{
    // Moves only by whole record lengths in Read; after a Clear it may lie beyond the file's end,
    // where ReadHeaderAt fails and Read reports ERROR_HANDLE_EOF until new records reach past it.
    LONGLONG position = 0; // of the next record to read
};

namespace
{
const wchar_t kMutexName[] = L"Global\\VellumorEventLogStore";
const wchar_t kFolderBelowCommonData[] = L"\\Talvono Software\\Vellumor\\EventLog";
const wchar_t kFileName[] = L"\\Application.dat";

CString GetStoreFolder()
{
    // A run of the test programs gives each program a log of its own, which the
    // programs it starts inherit.
    wchar_t other[MAX_PATH] = L"";
    // The call returns 0 for an unset variable and the needed size when the buffer is too small,
    // so only a length from 1 to MAX_PATH-1 means the whole value was copied.
    DWORD length = GetEnvironmentVariableW(CFileEventLogStore::kStoreFolderVariable, other, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
        return other;
    wchar_t commonData[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, commonData);
    return CString(commonData) + kFolderBelowCommonData;
}

BOOL CreateStoreFolder()
{
    int result = SHCreateDirectoryExW(nullptr, GetStoreFolder(), nullptr);
    // An existing folder counts as success, so Report and Clear can call this on every access.
    if (result == ERROR_SUCCESS || result == ERROR_ALREADY_EXISTS || result == ERROR_FILE_EXISTS)
        return TRUE;
    // SHCreateDirectoryExW returns its code instead of setting the last error, so it is stored
    // here for callers that read GetLastError after FALSE.
    SetLastError(static_cast<DWORD>(result));
    return FALSE;
}

CKernelHandle OpenStoreFile(DWORD access, DWORD disposition)
{
    // Read and write sharing lets several processes open the file at once; exclusion between them
    // comes from the mutex, not from the share mode.
    return CKernelHandle(CreateFileW(CFileEventLogStore::GetFilePath(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

BOOL ReadAt(HANDLE file, LONGLONG position, void* bytes, DWORD size)
{
    LARGE_INTEGER to;
    to.QuadPart = position;
    DWORD read = 0;
    // A short read counts as failure, so a record cut off by the file's end is never taken as
    // whole.
    return SetFilePointerEx(file, to, nullptr, FILE_BEGIN) && ReadFile(file, bytes, size, &read, nullptr) &&
           read == size;
}

// Reads the fixed part of the record at position; false when no whole, well-formed
// record starts there (the end of the records, or a half-written last one).
bool ReadHeaderAt(HANDLE file, LONGLONG position, LONGLONG fileSize, EVENTLOGRECORD& header)
{
    // The size check comes first so nothing is read past the end; a position beyond fileSize makes
    // the difference negative and fails as well.
    if (fileSize - position < static_cast<LONGLONG>(sizeof(header)) || !ReadAt(file, position, &header, sizeof(header)))
        return false;
    // Signature, room for the header plus the trailing length DWORD, DWORD alignment and fitting
    // in the rest of the file together reject a torn tail; e.g. with fileSize 200, a header at 120
    // claiming Length 96 fails because only 80 bytes remain.
    return header.Reserved == CFileEventLogStore::kRecordSignature && header.Length >= sizeof(header) + sizeof(DWORD) &&
           header.Length % sizeof(DWORD) == 0 && header.Length <= fileSize - position;
}

LONGLONG GetSize(HANDLE file)
{
    LARGE_INTEGER size = {};
    GetFileSizeEx(file, &size);
    return size.QuadPart;
}

// The end of the last whole record and that record's number (0 when there is none).
LONGLONG FindEndOfRecords(HANDLE file, DWORD& lastNumber)
{
    LONGLONG fileSize = GetSize(file);
    LONGLONG position = 0;
    lastNumber = 0;
    EVENTLOGRECORD header;
    // Each pass advances by a validated Length, which is never zero, so the loop ends at the
    // file's end or at the first bad header.
    while (ReadHeaderAt(file, position, fileSize, header))
    {
        position += header.Length;
        // An empty file leaves 0 here, so AppendRecord numbers the first record 1.
        lastNumber = header.RecordNumber;
    }
    return position;
}

DWORD SecondsSince1970()
{
    const ULONGLONG k1970AsFileTime = 116444736000000000ULL;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks;
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    // FILETIME counts 100-nanosecond ticks; removing the 1970 offset and dividing by 10^7 gives
    // seconds since 1970, the unit of TimeGenerated and TimeWritten.
    return static_cast<DWORD>((ticks.QuadPart - k1970AsFileTime) / 10000000ULL);
}

CString GetThisComputerName()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = L"";
    DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
    GetComputerNameW(name, &length);
    return name;
}

// Null, empty, or this computer's name with or without the leading "\\".
bool IsThisComputer(const wchar_t* server)
{
    if (!server || !*server)
        return true;
    // Any number of leading backslashes is skipped and case is ignored, so "\\host" and "HOST"
    // both match a computer named host.
    while (*server == L'\\')
        ++server;
    return CompareStringOrdinal(server, -1, GetThisComputerName(), -1, TRUE) == CSTR_EQUAL;
}

DWORD AlignToDword(size_t size)
{
    // Rounds up to a multiple of 4: 53 becomes 56, 56 stays 56.
    return static_cast<DWORD>((size + sizeof(DWORD) - 1) / sizeof(DWORD) * sizeof(DWORD));
}

void CopyText(CByteArray& record, DWORD offset, const wchar_t* text)
{
    // Copies the terminating null too; the caller's offsets already count it.
    std::memcpy(record.GetData() + offset, text, (wcslen(text) + 1) * sizeof(wchar_t));
}

// One record as ReadEventLogW delivers it: the fixed part, the source and computer
// names, the insertion strings from a DWORD boundary on, and the length once more.
CByteArray BuildRecord(DWORD number, const CString& source, WORD type, WORD category, DWORD eventId, WORD stringCount,
                       const wchar_t** strings)
{
    CString computer = GetThisComputerName();
    // The source name and its null follow the fixed part directly: a 3-character source ends 8
    // bytes after it, where the computer name begins.
    DWORD computerOffset = static_cast<DWORD>(sizeof(EVENTLOGRECORD) + (source.GetLength() + 1) * sizeof(wchar_t));
    DWORD stringOffset = AlignToDword(computerOffset + (computer.GetLength() + 1) * sizeof(wchar_t));
    DWORD dataOffset = stringOffset;
    for (WORD i = 0; i < stringCount; ++i)
        dataOffset += static_cast<DWORD>((wcslen(strings[i]) + 1) * sizeof(wchar_t));
    // Rounding up where the strings end and adding 4 for the trailing length copy gives a Length
    // that ReadHeaderAt accepts: strings ending at offset 102 give 104 + 4 = 108.
    DWORD length = AlignToDword(dataOffset) + sizeof(DWORD);

    CByteArray record;
    record.SetSize(static_cast<int>(length));
    EVENTLOGRECORD header = {};
    header.Length = length;
    header.Reserved = CFileEventLogStore::kRecordSignature;
    header.RecordNumber = number;
    header.TimeGenerated = header.TimeWritten = SecondsSince1970();
    header.EventID = eventId;
    header.EventType = type;
    header.NumStrings = stringCount;
    header.EventCategory = category;
    // With the header zeroed, UserSidLength and DataLength stay 0, so readers find no SID and no
    // data.
    header.StringOffset = header.UserSidOffset = stringOffset;
    header.DataOffset = dataOffset;
    std::memcpy(record.GetData(), &header, sizeof(header));
    CopyText(record, sizeof(EVENTLOGRECORD), source);
    CopyText(record, computerOffset, computer);
    for (WORD i = 0; i < stringCount; ++i)
    {
        CopyText(record, stringOffset, strings[i]);
        stringOffset += static_cast<DWORD>((wcslen(strings[i]) + 1) * sizeof(wchar_t));
    }
    std::memcpy(record.GetData() + length - sizeof(DWORD), &length, sizeof(DWORD));
    return record;
}

// Writes record behind the last whole record of the file, cutting off a half-written one.
BOOL AppendRecord(HANDLE file, const CString& source, WORD type, WORD category, DWORD eventId, WORD stringCount,
                  const wchar_t** strings)
{
    DWORD lastNumber = 0;
    LARGE_INTEGER end;
    // Finding the end and the next number under the caller's mutex keeps two processes from
    // writing the same number at the same offset.
    end.QuadPart = FindEndOfRecords(file, lastNumber);
    CByteArray record = BuildRecord(lastNumber + 1, source, type, category, eventId, stringCount, strings);
    DWORD written = 0;
    // SetEndOfFile at the end of the last whole record drops any torn tail before the new record
    // is written there.
    return SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file) &&
           WriteFile(file, record.GetData(), static_cast<DWORD>(record.GetSize()), &written, nullptr) &&
           written == static_cast<DWORD>(record.GetSize());
}

// Copies the store file, created empty when missing, to backupFile, which must not exist.
BOOL BackUpStoreFile(const wchar_t* backupFile)
{
    // OPEN_ALWAYS makes an empty store file when none exists, so the copy has a source; this
    // temporary handle is closed before the copy.
    if (!OpenStoreFile(GENERIC_READ, OPEN_ALWAYS).IsValid())
        return FALSE;
    // The TRUE argument makes the copy fail when backupFile already exists.
    return CopyFileW(CFileEventLogStore::GetFilePath(), backupFile, TRUE);
}

BOOL Fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

HANDLE FailHandle(DWORD error)
{
    SetLastError(error);
    return nullptr;
}
} // namespace

// Every instance in every process opens the same named mutex, creating it unowned on first use.
CFileEventLogStore::CFileEventLogStore() : m_mutex(CreateMutexW(nullptr, FALSE, kMutexName)) {}

CString CFileEventLogStore::GetFilePath()
{
    return GetStoreFolder() + kFileName;
}

HANDLE CFileEventLogStore::RegisterSource(const wchar_t* server, const wchar_t* source)
{
    if (!IsThisComputer(server))
        return FailHandle(RPC_S_SERVER_UNAVAILABLE);
    if (!source)
        return FailHandle(ERROR_INVALID_PARAMETER);
    // The handle stays valid until DeregisterSource deletes it.
    return new SourceHandle{source};
}

BOOL CFileEventLogStore::Report(HANDLE source, WORD type, WORD category, DWORD eventId, WORD stringCount,
                                const wchar_t** strings)
{
    if (!source)
        return Fail(ERROR_INVALID_HANDLE);
    // Zero strings may come with a null array; any other count needs the array.
    if (stringCount && !strings)
        return Fail(ERROR_INVALID_PARAMETER);
    // The mutex is held across folder creation, open and append, so only one process at a time
    // finds the end and writes there.
    CMutexLock lock(m_mutex);
    if (!lock.IsHeld() || !CreateStoreFolder())
        return FALSE;
    CKernelHandle file = OpenStoreFile(GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
    if (!file.IsValid())
        return FALSE;
    // The handle must be one RegisterSource returned and DeregisterSource has not yet freed.
    const CString& name = static_cast<SourceHandle*>(source)->name;
    return AppendRecord(file, name, type, category, eventId, stringCount, strings);
}

BOOL CFileEventLogStore::DeregisterSource(HANDLE source)
{
    if (!source)
        return Fail(ERROR_INVALID_HANDLE);
    delete static_cast<SourceHandle*>(source);
    return TRUE;
}

HANDLE CFileEventLogStore::Open(const wchar_t* server, const wchar_t* logName)
{
    if (!IsThisComputer(server))
        return FailHandle(RPC_S_SERVER_UNAVAILABLE);
    // Each handle starts at offset 0 and so reads from the first record.
    return new LogHandle;
}

BOOL CFileEventLogStore::Read(HANDLE log, DWORD flags, DWORD recordOffset, void* buffer, DWORD size, DWORD* bytesRead,
                              DWORD* bytesNeeded)
{
    if (!log)
        return Fail(ERROR_INVALID_HANDLE);
    if (!buffer || !bytesRead || !bytesNeeded || !(flags & EVENTLOG_SEQUENTIAL_READ) ||
        (flags & (EVENTLOG_SEEK_READ | EVENTLOG_BACKWARDS_READ)))
        return Fail(ERROR_INVALID_PARAMETER);
    *bytesRead = *bytesNeeded = 0;
    CMutexLock lock(m_mutex);
    if (!lock.IsHeld())
        return FALSE;
    CKernelHandle file = OpenStoreFile(GENERIC_READ, OPEN_EXISTING);
    // A missing file or folder means nothing was ever reported, which reads as the end of the log
    // rather than as an error.
    if (!file.IsValid())
        return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND ? Fail(ERROR_HANDLE_EOF)
                                                                                                : FALSE;

    // As many whole records as fit, from the handle's position on.
    LogHandle& state = *static_cast<LogHandle*>(log);
    LONGLONG fileSize = GetSize(file);
    BYTE* out = static_cast<BYTE*>(buffer);
    EVENTLOGRECORD header;
    bool recordFollows = false;
    // Copies whole records while each fits in the space left; *bytesRead only grows by lengths
    // that fit, so the subtraction cannot wrap. recordFollows then tells a record too big apart
    // from the end.
    while ((recordFollows = ReadHeaderAt(file, state.position, fileSize, header)) && header.Length <= size - *bytesRead)
    {
        if (!ReadAt(file, state.position, out + *bytesRead, header.Length))
            return FALSE;
        *bytesRead += header.Length;
        state.position += header.Length;
    }
    // Copying some records is success even when the next did not fit; the following Read goes on
    // from the advanced position.
    if (*bytesRead)
        return TRUE;
    // Nothing fit: a 120-byte record with a 100-byte buffer gives ERROR_INSUFFICIENT_BUFFER and
    // bytesNeeded 120, and the position stays so a retry with a larger buffer reads it.
    if (recordFollows)
    {
        *bytesNeeded = header.Length;
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    return Fail(ERROR_HANDLE_EOF);
}

BOOL CFileEventLogStore::Clear(HANDLE log, const wchar_t* backupFile)
{
    if (!log)
        return Fail(ERROR_INVALID_HANDLE);
    CMutexLock lock(m_mutex);
    // The backup is made under the mutex and before truncation, so a failed backup leaves the log
    // as it was.
    if (!lock.IsHeld() || !CreateStoreFolder() || (backupFile && !BackUpStoreFile(backupFile)))
        return FALSE;
    // CREATE_ALWAYS truncates the store to zero length, so the next append numbers from 1 again.
    return OpenStoreFile(GENERIC_WRITE, CREATE_ALWAYS).IsValid();
}

BOOL CFileEventLogStore::Close(HANDLE log)
{
    if (!log)
        return Fail(ERROR_INVALID_HANDLE);
    delete static_cast<LogHandle*>(log);
    return TRUE;
}
