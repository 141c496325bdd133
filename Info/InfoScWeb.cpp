/*
 * Holds the web-server destination: the server, its login and folder, and the local file written
 * first. These values live under ScreenCapture\Web. The static field table carries every value,
 * but the password is also read and written here directly, as an enciphered byte array under the
 * value Pwd, before the table-driven load and save. GetFullPathFileName builds either the remote
 * or the local target path from FName, FType and the matching folder.
 */
#include "Info/InfoScWeb.h"
#include "Info/CaptureKindTable.h"
#include "Info/CSymetricEncrypter.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/InfoPaths.h"
#include "Info/RecordFields.h"

namespace
{
// Name of the registry value holding the enciphered password; load and save both use it.
const wchar_t kPwd[] = L"Pwd";
}

// Default record: a remote FTP server on port 21 with an empty password and web path "/". The file
// is named after the screen capture kind's base name and saved as BMP in a Web folder under the
// image directory, with no overwrite.
InfoScWeb::InfoScWeb()
    : InfoScWeb(WS_REMOTE_FTP, L"ftp.example.com", 21, L"MyUserName", L"", L"/", CaptureKindOf(CT_SCREEN).baseName,
                InfoGlobalFunctions::GetScImageDirectory() + L"\\Web", FT_BMP, false, false, 0, 1)
{
}

InfoScWeb::InfoScWeb(EnumWebServer svrType, const CString& hostAddress, int port, const CString& login,
                     const CString& pwd, const CString& webPath, const CString& fName, const CString& fPath,
                     EnumFileType fType, bool overwrite, bool showDlg, int duration, int frequence)
    : SvrType(svrType), HostAddress(hostAddress), Port(port), Login(login), Pwd(pwd), WebPath(webPath), FName(fName),
      FPath(fPath), FType(fType), Overwrite(overwrite), ShowDlg(showDlg), Duration(duration), Frequence(frequence)
{
}

InfoScWeb::InfoScWeb(const InfoScWeb& other) = default;
InfoScWeb& InfoScWeb::operator=(const InfoScWeb& other) = default;
InfoScWeb::~InfoScWeb() = default;

bool InfoScWeb::operator==(const InfoScWeb& o) const
{
    return Fields().Equal(*this, o);
}

// The password is stored enciphered by the record itself.
const RecordFields<InfoScWeb>& InfoScWeb::Fields()
{
    // The Pwd entry passes nullptr where every other entry passes a name. Port is bounded to 0 to
    // 65535 and FType to 0 to FT_PNG.
    static const RecordFields<InfoScWeb> fields{
        FieldOf<&InfoScWeb::SvrType>(L"SvrType", {PART_SECOND_OF_TWO}, {L"websvr", 1}),
        FieldOf<&InfoScWeb::HostAddress>(L"HostAddress", {PART_SECOND_OF_TWO}, {L"hostaddr", 2}),
        FieldOf<&InfoScWeb::Port>(L"Port", {PART_SECOND_OF_TWO}, {L"port", 3, 0, 65535}),
        FieldOf<&InfoScWeb::Login>(L"Login", {PART_SECOND_OF_TWO}, {L"login", 4}),
        FieldOf<&InfoScWeb::Pwd>(nullptr, {PART_SECOND_OF_TWO}, {L"pwd", 5}),
        FieldOf<&InfoScWeb::WebPath>(L"WebPath", {PART_SECOND_OF_TWO}, {L"webpath", 6}),
        FieldOf<&InfoScWeb::FName>(L"FName", {PART_FIRST_OF_TWO}, {L"filename", 7}),
        FieldOf<&InfoScWeb::FPath>(L"FPath", {PART_FIRST_OF_TWO}, {L"path", 8}),
        FieldOf<&InfoScWeb::FType>(L"FType", {PART_FIRST_OF_TWO}, {L"filetype", 9, 0, FT_PNG}),
        FieldOf<&InfoScWeb::Overwrite>(L"Overwrite", {PART_FIRST_OF_TWO}, {L"overwrite", 10}),
        FieldOf<&InfoScWeb::ShowDlg>(L"ShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 11}),
        FieldOf<&InfoScWeb::Duration>(L"Duration", {PART_TIMING}, {L"duration", 12, 0}),
        FieldOf<&InfoScWeb::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 13, 0}),
    };
    return fields;
}

RegistryValues InfoScWeb::Values()
{
    return Fields().Values(L"ScreenCapture\\Web", *this);
}

bool InfoScWeb::LoadFromRegistry()
{
    RegistryValues values = Values();
    // The password comes first; like every other value it is changed only when its read
    // succeeded, and a missing one fails the load.
    CByteArray cipher;
    // A failed read leaves Pwd as it was and is passed on to Load.
    const bool pwdRead = ReadRegistryValue(values.Key(), kPwd, cipher);
    try
    {
        // Building the encrypter sits inside the try as well, so any exception there or in
        // decryption returns false before any table value loads.
        CSymetricEncrypter encrypter;
        if (pwdRead)
            encrypter.Decrypt(cipher, Pwd, true);
    }
    catch (...)
    {
        return false;
    }
    if (!values.Load(pwdRead))
        return false;
    // Runs only after a successful load, so both folders end with a separator before they are
    // joined with file names.
    InfoPaths::AppendSeparator(WebPath);
    InfoPaths::AppendSeparator(FPath);
    return true;
}

bool InfoScWeb::SaveToRegistry(unsigned int part)
{
    RegistryValues values = Values();
    bool pwdWritten = true;
    // The password is written only for the parts that include the server.
    if (part == PART_ALL || part == PART_SECOND_OF_TWO)
    {
        CByteArray cipher;
        try
        {
            // An encryption failure returns false before any value of this part is written.
            CSymetricEncrypter().Encrypt(Pwd, cipher, true);
        }
        catch (...)
        {
            return false;
        }
        pwdWritten = WriteRegistryValue(values.Key(), kPwd, cipher);
    }
    // The other values are saved even when the password write failed; the result is true only if
    // both succeed.
    const bool othersWritten = values.Save(part);
    return pwdWritten && othersWritten;
}

CString InfoScWeb::GetFullPathFileName(bool remote) const
{
    CString name, extension, folder;
    // FName's own extension is dropped; the extension always comes from FType.
    InfoGlobalFunctions::SplitFullPath(FName, name, extension, folder);
    const CString typeExtension = InfoGlobalFunctions::GetFileExtension(FType);
    if (remote)
    {
        CString path(WebPath);
        // The root path "/" skips the trim and, already ending in a slash, gets none added; an
        // empty path becomes "/".
        if (path != L"/")
            InfoPaths::RemoveTrailingSeparators(path);
        if (path.IsEmpty() || (path.Right(1) != L"/" && path.Right(1) != L"\\"))
            path += L'/';
        return path + name + typeExtension;
    }
    // An FName with a folder of its own is returned whole, with its own extension, ignoring FPath
    // and FType.
    if (!folder.IsEmpty())
        return FName;
    // An empty local folder gives the bare file name, never a path from the drive's root.
    return InfoPaths::JoinFileName(FPath, name, typeExtension);
}
