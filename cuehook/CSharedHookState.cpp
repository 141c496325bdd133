#include "cuehook/CSharedHookState.h"

#include <sddl.h>

#include <vector>

namespace
{
// The SID of the user this process runs as, as a string; empty when it cannot be read.
CString CurrentUserSid()
{
    CKernelHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Receive()))
        return CString();
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    wchar_t* text = nullptr;
    if (!size || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size) ||
        !ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text))
        return CString();
    CString sid(text);
    LocalFree(text);
    return sid;
}

// A descriptor that grants the user everything and nobody else anything; null with the
// system's code in GetLastError. The caller frees it with LocalFree.
PSECURITY_DESCRIPTOR UserOnlyDescriptor(const CString& sid)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const CString sddl = L"D:P(A;;GA;;;" + sid + L")";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.GetString(), SDDL_REVISION_1, &descriptor, nullptr))
        return nullptr;
    return descriptor;
}

const wchar_t kMappingPrefix[] = L"Local\\VellumorCuehook-";
} // namespace

CSharedHookState::~CSharedHookState()
{
    if (!m_data)
        return;
    InterlockedDecrement(&m_data->processCount);
    UnmapViewOfFile(m_data);
}

CString CSharedHookState::MappingName()
{
    const CString sid = CurrentUserSid();
    return sid.IsEmpty() ? CString() : kMappingPrefix + sid;
}

bool CSharedHookState::Open()
{
    if (m_data)
        return true;
    const CString sid = CurrentUserSid();
    if (sid.IsEmpty())
        return false;
    PSECURITY_DESCRIPTOR descriptor = UserOnlyDescriptor(sid);
    if (!descriptor)
        return false;
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor, FALSE};
    const CString name = kMappingPrefix + sid;
    // A new mapping is zero-filled: every slot free.
    m_mapping.Reset(CreateFileMappingW(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0, sizeof(SharedHookData),
                                       name.GetString()));
    const DWORD failure = GetLastError();
    LocalFree(descriptor);
    if (!m_mapping)
    {
        SetLastError(failure);
        return false;
    }
    m_data = static_cast<SharedHookData*>(
        MapViewOfFile(m_mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(SharedHookData)));
    if (!m_data) // also when a mapping of that name is too small to be ours
        return false;
    InterlockedIncrement(&m_data->processCount);
    return true;
}
