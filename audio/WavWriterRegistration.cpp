#include "audio/WavWriterRegistration.h"

#include "audio/WavDestClass.h"
#include "common/CRegistry.h"

namespace
{
const wchar_t kClassesKey[] = L"Software\\Classes";

CString ClassKey()
{
    wchar_t text[40] = L"";
    StringFromGUID2(CLSID_WavDest, text, 40);
    return CString(L"CLSID\\") + text;
}

CString ServerKey()
{
    return ClassKey() + L"\\InprocServer32";
}

// The in-process server registered under root; empty when none is.
CString RegisteredServer(HKEY root)
{
    CRegistry key;
    CString server, ignored;
    if (!root || !key.OpenReadOnly(root, ServerKey(), ignored) || !key.GetString(nullptr, server, ignored))
        return CString();
    return server;
}

bool WriteText(HKEY root, const CString& subKey, const wchar_t* name, const CString& text, CString& errorText)
{
    CRegistry key;
    return key.Open(root, subKey, true, errorText) && key.SetString(name, text, errorText, false);
}
} // namespace

bool RegisterWavWriterIn(HKEY machineClasses, HKEY userClasses, const CString& serverPath, bool& registered,
                         CString& errorText)
{
    registered = false;
    if (!RegisteredServer(machineClasses).IsEmpty())
        return true;
    const CString userServer = RegisteredServer(userClasses);
    if (!userServer.IsEmpty() && GetFileAttributesW(userServer) != INVALID_FILE_ATTRIBUTES)
        return true;
    registered = WriteText(userClasses, ClassKey(), nullptr, kWavDestName, errorText) &&
                 WriteText(userClasses, ServerKey(), nullptr, serverPath, errorText) &&
                 WriteText(userClasses, ServerKey(), L"ThreadingModel", L"Both", errorText);
    return registered;
}

bool RegisterWavWriterForUser(const CString& serverPath, bool& registered, CString& errorText)
{
    registered = false;
    CRegistry machine, user;
    CString ignored;
    machine.OpenReadOnly(HKEY_LOCAL_MACHINE, kClassesKey, ignored);
    return user.Open(HKEY_CURRENT_USER, kClassesKey, true, errorText) &&
           RegisterWavWriterIn(machine.GetKey(), user.GetKey(), serverPath, registered, errorText);
}
