#include "cuehook/CSharedHookState.h"

#include "framework/CFile.h"

#include <aclapi.h>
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

// A descriptor that makes the user the owner, grants the user everything and nobody else
// anything; null with the system's code in GetLastError. The owner is named, as the
// default owner may be a group (an elevated token's Administrators). The caller frees it
// with LocalFree.
PSECURITY_DESCRIPTOR UserOnlyDescriptor(const CString& sid)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const CString sddl = L"O:" + sid + L"D:P(A;;GA;;;" + sid + L")";
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.GetString(), SDDL_REVISION_1, &descriptor, nullptr))
        return nullptr;
    return descriptor;
}

const wchar_t kMappingPrefix[] = L"Local\\VellumorCuehook-";
const wchar_t kForeignOwnerText[] =
    L"The hooks cannot be installed: their shared state in this session belongs to another user.";
} // namespace

CSharedHookState::CSharedHookState(const CString& name) : m_name(name), m_sid(CurrentUserSid())
{
}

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

CString CSharedHookState::SlotMutexName(int index) const
{
    CString name;
    name.Format(L"%s-slot%d", m_name.GetString(), index);
    return name;
}

bool CSharedHookState::IsOwnedBy(HANDLE object, const CString& userSid)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                        &descriptor) != ERROR_SUCCESS)
        return false;
    PSID user = nullptr;
    const bool owned = owner && ConvertStringSidToSidW(userSid.GetString(), &user) && EqualSid(owner, user);
    LocalFree(user);
    LocalFree(descriptor);
    return owned;
}

template <class Create> HANDLE CSharedHookState::CreateUserObject(Create create, CString& error) const
{
    error.Empty();
    PSECURITY_DESCRIPTOR descriptor = m_sid.IsEmpty() || m_name.IsEmpty() ? nullptr : UserOnlyDescriptor(m_sid);
    if (!descriptor)
    {
        const DWORD failure = m_sid.IsEmpty() || m_name.IsEmpty() ? ERROR_INVALID_SID : GetLastError();
        error = CFile::FormatSystemError(failure);
        SetLastError(failure);
        return nullptr;
    }
    SECURITY_ATTRIBUTES attributes{sizeof(attributes), descriptor, FALSE};
    CKernelHandle object(create(attributes));
    DWORD failure = GetLastError();
    LocalFree(descriptor);
    if (object && failure == ERROR_ALREADY_EXISTS && !IsOwnedBy(object, m_sid))
    {
        object.Reset();
        failure = ERROR_ACCESS_DENIED;
        error = kForeignOwnerText;
    }
    else if (!object)
        error = CFile::FormatSystemError(failure);
    SetLastError(failure);
    return object.Release();
}

bool CSharedHookState::Open()
{
    if (m_data)
        return true;
    // A new mapping is zero-filled: every slot free.
    m_mapping.Reset(CreateUserObject(
        [this](SECURITY_ATTRIBUTES& attributes) {
            return CreateFileMappingW(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0, sizeof(SharedHookData),
                                      m_name.GetString());
        },
        m_error));
    if (!m_mapping)
        return false;
    m_data = static_cast<SharedHookData*>(
        MapViewOfFile(m_mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(SharedHookData)));
    if (!m_data) // also when a mapping of that name is too small to be ours
    {
        const DWORD failure = GetLastError();
        m_error = CFile::FormatSystemError(failure);
        SetLastError(failure);
        return false;
    }
    InterlockedIncrement(&m_data->processCount);
    return true;
}

HANDLE CSharedHookState::CreateSlotMutex(int index, CString& error) const
{
    const CString name = SlotMutexName(index);
    return CreateUserObject(
        [&name](SECURITY_ATTRIBUTES& attributes) { return CreateMutexW(&attributes, FALSE, name.GetString()); }, error);
}

DWORD CSharedHookState::RunningHookProcess(int index) const
{
    if (!m_data || index < 0 || index >= kHookSlotCount || !m_data->owners[index].hookRuns)
        return 0;
    const DWORD holder = m_data->owners[index].processId;
    const CKernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, holder));
    return process && WaitForSingleObject(process, 0) == WAIT_TIMEOUT ? holder : 0;
}
