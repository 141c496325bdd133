#include "capture/destinations/CImageDatabase.h"

#include "capture/destinations/CRecsetImageDb.h"
#include "vocabulary/CaptureVocabulary.h"
#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"
#include "framework/CFile.h"
#include "framework/Handles.h"
#include <new>

namespace
{
// The whole file; false with the system's reason.
bool ReadWholeFile(const CString& path, std::vector<BYTE>& bytes, CString& reason)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead, reason))
        return false;
    bytes.assign(static_cast<size_t>(file.GetLength()), 0);
    UINT read = 0;
    if (!bytes.empty() && (!file.Read(bytes.data(), static_cast<UINT>(bytes.size()), read) || read != bytes.size()))
    {
        reason = file.GetErrorText();
        if (reason.IsEmpty())
            reason.Format(L"The file '%s' ended before all of it was read.", path.GetString());
        return false;
    }
    return true;
}
} // namespace

DestinationResult CImageDatabase::Execute()
{
    if (!CanExecute())
        return DR_FAILED;

    // The picture passes through a file of the user's temporary folder, which any user can
    // write wherever the program lies.
    const CString folder = GetUserTempFolder();
    CString path;
    if (!CreateTemporaryPicture(folder, path))
        return DR_FAILED;
    OnTemporaryPictureNamed(path);
    bool saved = SaveImage(path, folder, FT_BMP);
    CString reason;
    bool inserted = false;
    if (saved)
    {
        try
        {
            inserted = InsertRow(path, reason);
        }
        catch (const std::bad_alloc& error)
        {
            reason = CString(error.what());
        }
    }
    // The temporary file goes on every outcome, a partly written one too.
    DeleteFileW(path);
    if (!saved)
        return DR_FAILED;
    if (!inserted)
    {
        m_errorText.Format(L"The specified query failed. Error: %s", reason.GetString());
        return DR_FAILED;
    }
    return DR_DONE;
}

bool CImageDatabase::CreateTemporaryPicture(const CString& folder, CString& path)
{
    // Created at once, not only named: a capture running at the same time finds the name
    // taken and goes on to the next.
    for (int number = 0;; ++number)
    {
        if (number == 0)
            path = folder + L"capt.bmp";
        else
            path.Format(L"%scapt%d.bmp", folder.GetString(), number);
        CKernelHandle file(CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file.IsValid())
            return true;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
        {
            m_errorText.Format(L"Failed to save the image file '%s'. System error: %s", path.GetString(),
                               GetSystemErrorText(error).GetString());
            return false;
        }
    }
}

bool CImageDatabase::InsertRow(const CString& imagePath, CString& reason) const
{
    const InfoScDatabase& info = RunInfo();
    CStringList names, values;
    CList<int> types;
    info.ParseExtraColInfo(names, types, values);

    CDatabase database;
    if (!database.OpenEx(info.ConnStr))
    {
        reason = database.GetErrorText();
        return false;
    }
    CRecsetImageDb recordset(&database, info.Table, info.BlobCol);
    POSITION type = types.GetHeadPosition();
    for (const CString& name : names)
    {
        // A column without a type code is a text column.
        if (!recordset.AddExtraColumn(name, type ? types.GetNext(type) : CRecsetImageDb::CT_TEXT))
        {
            reason = recordset.GetErrorText();
            return false;
        }
    }

    std::vector<BYTE> picture;
    if (!ReadWholeFile(imagePath, picture, reason))
        return false;
    recordset.SetLongBinary(std::move(picture));
    if (!recordset.Open() || !recordset.AddNew() || !recordset.SetExtraValues(values) || !recordset.Update())
    {
        reason = recordset.GetErrorText();
        return false;
    }
    return true;
}
