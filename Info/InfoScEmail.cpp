/*
 * Holds the e-mail destination and, while loading, decides whether the image may be embedded
 * rather than attached. The local web server's folder is read from the InetStp key under
 * HKEY_LOCAL_MACHINE, with its environment variables expanded. IsIISInstalled simply checks that
 * this lookup gives a non-empty path. The fields are stored under "ScreenCapture\Email" through
 * one static field table, split over two message parts plus the dialog and timing parts.
 */
#include "Info/InfoScEmail.h"
#include "Info/RecordFields.h"
#include "common/CRegistry.h"

#include <vector>

InfoScEmail::InfoScEmail()
    : InfoScEmail(L"", L"", L"", L"", L"Image created by Vellumor", L"", true, FT_BMP, true, 0, 1)
{
}

InfoScEmail::InfoScEmail(const CString& server, const CString& from, const CString& to, const CString& cc,
                         const CString& subject, const CString& body, bool attached, EnumFileType fType, bool display,
                         int duration, int frequence)
    : Server(server), From(from), To(to), CC(cc), Subject(subject), Body(body), Attached(attached), FType(fType),
      Display(display), Duration(duration), Frequence(frequence)
{
}

InfoScEmail::InfoScEmail(const InfoScEmail& other) = default;
InfoScEmail& InfoScEmail::operator=(const InfoScEmail& other) = default;
InfoScEmail::~InfoScEmail() = default;

bool InfoScEmail::operator==(const InfoScEmail& o) const
{
    return Fields().Equal(*this, o);
}

namespace
{
// The text with its environment variables ("%SystemDrive%") replaced by their values;
// the web server stores its root that way.
CString ExpandVariables(const CString& text)
{
    // The first call has no buffer and only reports the size needed, counting the terminating
    // null. Zero means the call failed, and the text is returned unexpanded.
    DWORD size = ExpandEnvironmentStringsW(text, nullptr, 0);
    if (size == 0)
        return text;
    std::vector<wchar_t> expanded(size);
    // If the second call fails, the result also falls back to the unexpanded text.
    return ExpandEnvironmentStringsW(text, expanded.data(), size) ? CString(expanded.data()) : text;
}
} // namespace

CString InfoScEmail::GetIISRootImageDirectory()
{
    CRegistry registry;
    CString error, root;
    // Three misses each give an empty result: the key cannot be opened, the value cannot be read,
    // or the value is empty.
    if (!registry.OpenReadOnly(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\InetStp", error) ||
        !registry.GetString(L"PathWWWRoot", root, error) || root.IsEmpty())
        return CString();
    // For example, a root of "%SystemDrive%\inetpub\wwwroot" with SystemDrive set to C: gives
    // "C:\inetpub\wwwroot\Images".
    return ExpandVariables(root) + L"\\Images";
}

bool InfoScEmail::IsIISInstalled()
{
    return !GetIISRootImageDirectory().IsEmpty();
}

const RecordFields<InfoScEmail>& InfoScEmail::Fields()
{
    // The server and the addresses form the first of the two parts. Subject, body, the attach
    // choice and the file type form the second.
    static const RecordFields<InfoScEmail> fields{
        FieldOf<&InfoScEmail::Server>(L"Server", {PART_FIRST_OF_TWO}, {L"servername", 1}),
        FieldOf<&InfoScEmail::From>(L"From", {PART_FIRST_OF_TWO}, {L"from", 2}),
        FieldOf<&InfoScEmail::To>(L"To", {PART_FIRST_OF_TWO}, {L"to", 3}),
        FieldOf<&InfoScEmail::CC>(L"CC", {PART_FIRST_OF_TWO}, {L"cc", 4}),
        FieldOf<&InfoScEmail::Subject>(L"Subject", {PART_SECOND_OF_TWO}, {L"subject", 5}),
        FieldOf<&InfoScEmail::Body>(L"Body", {PART_SECOND_OF_TWO}, {L"body", 6}),
        FieldOf<&InfoScEmail::Attached>(L"Attached", {PART_SECOND_OF_TWO}, {L"attached", 7}),
        FieldOf<&InfoScEmail::FType>(L"FType", {PART_SECOND_OF_TWO}, {L"filetype", 8, 0, FT_PNG}),
        FieldOf<&InfoScEmail::Display>(L"Display", {PART_SHOW_DIALOG}, {L"showdlg", 9}),
        FieldOf<&InfoScEmail::Duration>(L"Duration", {PART_TIMING}, {L"duration", 10, 0}),
        FieldOf<&InfoScEmail::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 11, 0}),
    };
    return fields;
}

RegistryValues InfoScEmail::Values()
{
    return Fields().Values(L"ScreenCapture\\Email", *this);
}

bool InfoScEmail::LoadFromRegistry()
{
    if (!Values().Load())
        return false;
    // Without a local web server there is nothing to link to: the image must be attached.
    if (!Attached && !IsIISInstalled())
        Attached = true;
    return true;
}

bool InfoScEmail::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
