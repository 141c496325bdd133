#include "capture/destinations/CImageBase.h"

#include "Info/InfoGlobalFunctions.h"
#include "vocabulary/CaptureVocabulary.h"
#include "common/CDibToolkit.h"
#include "common/CFileReplacement.h"
#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"
#include "framework/Handles.h"

CImageBase::CImageBase() = default;

CImageBase::~CImageBase() = default;

CString CImageBase::GetErrorText() const
{
    if (m_errorText.IsEmpty())
        return L"Cannot process the image and the operation is aborted. Unknown "
               L"error message.";
    return m_errorText;
}

HBITMAP CImageBase::GetBitmap() const
{
    return m_image ? static_cast<HBITMAP>(*m_image) : nullptr;
}

bool CImageBase::CanExecute()
{
    m_errorText.Empty();
    return HasPicture();
}

bool CImageBase::HasPicture() const
{
    return GetBitmap() != nullptr;
}

DWORD CImageBase::GetPictureByteSize() const
{
    if (!HasPicture())
        return 0;
    ULONGLONG bits = static_cast<ULONGLONG>(m_image->GetWidth()) * m_image->GetHeight() * m_image->GetBPP();
    ULONGLONG bytes = (bits + 7) / 8;
    return bytes > MAXDWORD ? MAXDWORD : static_cast<DWORD>(bytes);
}

DestinationResult CImageBase::GrabRegion(HRGN region)
{
    m_errorText.Empty();
    m_noticeText.Empty();
    ScreenGrabArea area;
    const DestinationResult result = AttachBitmap(CDibToolkit::CopyScreenRegion(region, &area));
    NoteGrabArea(area, result == DR_DONE);
    return result;
}

DestinationResult CImageBase::GrabRect(const RECT& rect)
{
    m_errorText.Empty();
    m_noticeText.Empty();
    if (IsRectEmpty(&rect))
        return DR_FAILED;
    ScreenGrabArea area;
    const DestinationResult result = AttachBitmap(CDibToolkit::CopyScreenRect(rect, &area));
    NoteGrabArea(area, result == DR_DONE);
    return result;
}

DestinationResult CImageBase::GrabWindow(HWND window)
{
    m_errorText.Empty();
    m_noticeText.Empty();
    if (window == nullptr)
        return DR_FAILED;
    CDibToolkit dib;
    ScreenGrabArea area;
    DestinationResult result = DR_FAILED;
    if (dib.CaptureWindow(window, CDibToolkit::kWindowRect, &area))
    {
        CGdiHandle<HPALETTE> palette(CDibToolkit::GetSystemPalette());
        result = AttachBitmap(dib.ToBitmap(palette));
    }
    NoteGrabArea(area, result == DR_DONE);
    return result;
}

void CImageBase::NoteGrabArea(const ScreenGrabArea& area, bool grabbed)
{
    if (grabbed && area.IsCut())
        m_noticeText = area.CutText();
    else if (!grabbed && area.IsOffScreen())
        m_errorText = area.OffScreenText();
}

void CImageBase::UsePicture(const std::shared_ptr<const CImage>& picture)
{
    m_errorText.Empty();
    m_noticeText.Empty();
    m_image = picture;
}

DestinationResult CImageBase::AttachBitmap(HBITMAP bitmap)
{
    if (bitmap == nullptr)
        return DR_FAILED;
    std::unique_ptr<CImage> image(new CImage);
    if (!image->Attach(bitmap))
    {
        m_errorText = L"There was a failure attaching the image handle to the "
                      L"image object. Possible cause: the "
                      L"image handle is invalid.";
        return DR_FAILED;
    }
    m_image = std::move(image);
    return DR_DONE;
}

bool CImageBase::SaveImage(CString& path, const CString& folder, EnumFileType type)
{
    return WriteImage(path, folder, type) == IW_WRITTEN;
}

CImageBase::ImageWrite CImageBase::WriteImage(CString& path, const CString& folder, EnumFileType type)
{
    if (path.IsEmpty())
        path = MakeDefaultImagePath(folder, type);

    // A folder that does not exist yet (a fresh install's temporary folders) is
    // made first; when that fails its own text says why.
    CString name, extension, pathFolder;
    SplitPath(path, name, extension, pathFolder);
    if (!pathFolder.IsEmpty() && GetFileAttributesW(pathFolder) == INVALID_FILE_ATTRIBUTES &&
        !CreateDirectoryPath(pathFolder, m_errorText))
        return IW_NOT_WRITTEN;

    // An older file of the name is replaced only once the picture is whole.
    if (!HasPicture())
        return FailSave(path, E_POINTER);
    CFileReplacement file;
    if (file.Create(path, CFileReplacement::NEW_FILE_BESIDE, CFileReplacement::BLOCKED_KEEPS_FREE_NAME))
    {
        const HRESULT hr = WritePicture(file.GetWritePath(), path, type);
        if (FAILED(hr))
            return FailSave(path, hr);
        if (file.Commit())
            return IW_WRITTEN;
    }
    // The file could not be made, or not put in its place: an older one stays. The text
    // blames the older file only when it held the new one back, and names a kept file.
    const bool kept = !file.GetKeptPath().IsEmpty();
    if (IsOlderFile(path) && (!kept || file.GetKeptBecause() == CFileReplacement::KEPT_OLDER_FILE_STAYS))
    {
        m_errorText.Format(L"The existing file, '%s', cannot be deleted. System error: %s", path.GetString(),
                           file.GetErrorText().GetString());
        return IW_NOT_REPLACED;
    }
    if (!kept)
        return FailSave(path, HRESULT_FROM_WIN32(file.GetError()));
    m_errorText.Format(L"Failed to save the image file '%s'. System error: %s", path.GetString(),
                       file.GetErrorText().GetString());
    return IW_NOT_REPLACED;
}

CImageBase::ImageWrite CImageBase::FailSave(const CString& path, HRESULT hr)
{
    m_errorText.Format(L"Failed to save the image file '%s'. System error: %s", path.GetString(),
                       GetHResultText(hr).GetString());
    return IW_NOT_WRITTEN;
}

HRESULT CImageBase::WritePicture(const CString& file, const CString& name, EnumFileType type) const
{
    if (type != FT_DIB)
    {
        // An unknown type is written by the encoder of the name's extension, which the
        // temporary file does not have.
        GUID format = GetImageEncoderClsid(type);
        if (IsEqualGUID(format, GUID_NULL))
            format = CImage::GetFormatOfName(name);
        return m_image->Save(file, format);
    }
    CDibToolkit dib;
    SetLastError(ERROR_SUCCESS);
    if (dib.FromBitmap(GetBitmap(), nullptr) != nullptr && dib.SaveFile(file))
        return S_OK;
    const DWORD code = GetLastError();
    return code ? HRESULT_FROM_WIN32(code) : E_FAIL;
}

bool CImageBase::IsOlderFile(const CString& path)
{
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

CString CImageBase::MakeDefaultImagePath(const CString& folder, EnumFileType type) const
{
    bool hasDrive = folder.GetLength() >= 2 && folder[1] == L':';
    CString target = hasDrive ? folder : InfoGlobalFunctions::GetScImageDirectory() + folder;
    return MakeUniqueFileName(target, GetDefaultBaseName(OFK_IMAGE), type, OFK_IMAGE);
}

CString CImageBase::PrepareTargetFile(const CString& folder, const CString& name, EnumFileType type, bool overwrite)
{
    CString path = folder;
    AddTrailingSlash(path);
    path += name + InfoGlobalFunctions::GetFileExtension(static_cast<EnumFileType>(type));

    // The room asked for is the picture's size in bytes; the check also creates a
    // missing folder.
    if (!CheckFreeDiskSpace(path, GetPictureByteSize(), m_errorText))
        return CString();
    if (overwrite || !IsNameTaken(path))
        return path;
    CString baseName, extension, fileFolder;
    SplitPath(path, baseName, extension, fileFolder);
    return MakeUniqueFileName(fileFolder, name, type, OFK_IMAGE);
}
