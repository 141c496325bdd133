/*
 * Serves a fax document's IDispatch calls: Run sorts each DISPID into the Send method, a property
 * put or a property get. Properties are stored in m_properties under their member names, which
 * PropertyName finds in kMembers. Flags are kept as "1" or "0" and text as given. Send copies the
 * server name, the connected-as name and all the properties into a new job, then queues it in the
 * outbox folder of the server connected at that moment.
 */
#include "standins/fax/CFaxDoc.h"
#include "standins/fax/CFaxOutbox.h"
#include "standins/fax/CFaxServer.h"

namespace
{
// Lies below kFirstProperty, so PropertyName gives no field name for Send.
const DISPID kSend = 1;
// Properties are numbered from here in the order of the table; the flags come last.
const DISPID kFirstProperty = 100;
// Ids from 119 up (SendCoverpage 119, ServerCoverpage 120) are flags: they are put as VT_BOOL,
// stored as "1" or "0" and read back as VT_BOOL; ids 100 to 118 are text.
const DISPID kFirstFlag = 119;

// The null name ends the table; PropertyName walks it up to that entry.
const CDispatchObject::Member kMembers[] = {
    {L"Send", kSend},
    {L"FileName", 100},
    {L"FaxNumber", 101},
    {L"DisplayName", 102},
    {L"BillingCode", 103},
    {L"RecipientName", 104},
    {L"RecipientCompany", 105},
    {L"RecipientDepartment", 106},
    {L"SenderName", 107},
    {L"SenderFax", 108},
    {L"SenderCompany", 109},
    {L"SenderDepartment", 110},
    {L"SenderAddress", 111},
    {L"SenderTitle", 112},
    {L"SenderOffice", 113},
    {L"SenderOfficePhone", 114},
    {L"SenderHomePhone", 115},
    {L"CoverpageName", 116},
    {L"CoverpageNote", 117},
    {L"CoverpageSubject", 118},
    {L"SendCoverpage", kFirstFlag},
    {L"ServerCoverpage", kFirstFlag + 1},
    {nullptr, DISPID_UNKNOWN},
};

// The name of a property, which is its field's key in the job.
const wchar_t* PropertyName(DISPID id)
{
    // Only Send lies below 100, and it has no field.
    if (id < kFirstProperty)
        return nullptr;
    for (const CDispatchObject::Member* member = kMembers; member->name; ++member)
    {
        if (member->id == id)
            return member->name;
    }
    return nullptr;
}
} // namespace

CFaxDoc::CFaxDoc(CFaxServer* server, const wchar_t* fileName) : CDispatchObject(kMembers), m_server(server)
{
    m_properties.Set(L"FileName", fileName);
}

CFaxDoc::~CFaxDoc() = default;

HRESULT CFaxDoc::Run(DISPID id, WORD kind, const DISPPARAMS& parameters, VARIANT* result)
{
    if (id == kSend)
        return kind == DISPATCH_METHOD ? Send(result) : DISP_E_MEMBERNOTFOUND;
    // Any id that is not in the table is refused before the call kind is checked.
    if (!PropertyName(id))
        return DISP_E_MEMBERNOTFOUND;
    if (kind == DISPATCH_PROPERTYPUT)
        return PutProperty(id, parameters);
    // A get takes no arguments; a get with arguments, and any other call kind, ends as
    // DISP_E_MEMBERNOTFOUND.
    if (kind == DISPATCH_PROPERTYGET && parameters.cArgs == 0)
        return GetProperty(id, result);
    return DISP_E_MEMBERNOTFOUND;
}

HRESULT CFaxDoc::PutProperty(DISPID id, const DISPPARAMS& parameters)
{
    const bool flag = id >= kFirstFlag;
    VARIANT value;
    // When argument 0 cannot be had as the wanted type, its error is returned and nothing is
    // stored.
    HRESULT hr = GetArgument(parameters, 0, flag ? VT_BOOL : VT_BSTR, value);
    if (FAILED(hr))
        return hr;
    if (flag)
        m_properties.Set(PropertyName(id), value.boolVal ? L"1" : L"0");
    else
        m_properties.Set(PropertyName(id), value.bstrVal ? value.bstrVal : L"");
    VariantClear(&value);
    return S_OK;
}

HRESULT CFaxDoc::GetProperty(DISPID id, VARIANT* result) const
{
    // With no place for the result, the get succeeds without reading anything.
    if (!result)
        return S_OK;
    const CString value = m_properties.Get(PropertyName(id));
    if (id >= kFirstFlag)
    {
        result->vt = VT_BOOL;
        // Only an exact "1" reads as true, so a flag that was never set reads as false.
        result->boolVal = value == L"1" ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocString(value);
    return result->bstrVal ? S_OK : E_OUTOFMEMORY;
}

HRESULT CFaxDoc::Send(VARIANT* result)
{
    // The connection is checked at send time, so a document whose server was disconnected after
    // the document was created can no longer send.
    if (!m_server->IsConnected())
        return HRESULT_FROM_WIN32(ERROR_NOT_CONNECTED);
    if (m_properties.Get(L"FaxNumber").IsEmpty())
        return HRESULT_FROM_WIN32(ERROR_INVALID_PARAMETER);

    CFaxJob job;
    job.Set(L"Server", m_server->GetServer());
    job.Set(L"ConnectedAs", m_server->GetConnectedAs());
    job.Set(m_properties);
    // The outbox is the folder the configuration gives for the server name resolved at Connect.
    CFaxOutbox outbox(m_server->GetConfig().GetOutboxFolder(m_server->GetServer()));
    long id = 0;
    HRESULT hr = outbox.Queue(m_properties.Get(L"FileName"), job, id);
    // The job number is returned as VT_I4 only on success, and only when the caller passed a
    // result.
    if (SUCCEEDED(hr) && result)
    {
        result->vt = VT_I4;
        result->lVal = id;
    }
    return hr;
}
