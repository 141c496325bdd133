/*
 * Lets the user pick recipients in the system's MAPI address book and turns them into one list of
 * SMTP addresses. PickAddressesFromAddressBook loads and starts MAPI32.DLL through CMapiLibrary.
 * PickWithMapi then logs on and opens the address book with CAddressBookSession, shows its modal
 * dialog into a CAddressList, and reduces each chosen recipient's addresses to one SMTP address
 * with PickSmtpAddress. Locals are destroyed in reverse order, so the address list is freed and
 * the session logged off before MAPIUninitialize runs; both hold a reference to the library, which
 * must outlive them. MAPI failures are shown with a text from GetAddressBookErrorText, and a C++
 * exception gets a generic message.
 */
#include "pagekit/AddressBook.h"

#include "pagekit/MapiPresence.h"
#include "pagekit/CDlgPickAddress.h"
#include "pagekit/CaptureUiHelpers.h"
#include "common/LibrarySearch.h"
#include "common/ProcAddress.h"
#include "common/SystemHelpers.h"
#include "framework/AppMessageBox.h"
#include "framework/ComPtr.h"
#include "framework/Handles.h"

#include <mapix.h>
#include <mapicode.h>
#include <mapitags.h>

namespace
{
// The Exchange address book's proxy addresses ("SMTP:ann@example.com", "X400:..."), as
// Unicode texts.
const ULONG kProxyAddresses = 0x800F101F;
// Logon with the default profile, no mail, Extended MAPI, Unicode texts.
const ULONG kLogonFlags = MAPI_UNICODE | MAPI_NO_MAIL | MAPI_USE_DEFAULT | MAPI_EXTENDED | MAPI_ALLOW_OTHERS;

// MAPI32.DLL's entries, loaded for one use; MAPI runs from a successful start to the end
// of the object. A library without the entries of Extended MAPI counts as none. It is the
// system's, taken from the system folder only.
class CMapiLibrary
{
public:
    CMapiLibrary() : m_module(LoadSystemLibrary(L"MAPI32.DLL"))
    {
        // Without the module every pointer stays null and m_loaded stays false, so the destructor
        // calls nothing.
        if (!m_module)
            return;
        m_initialize = GetProcAddressAs<LPMAPIINITIALIZE>(m_module, "MAPIInitialize");
        m_uninitialize = GetProcAddressAs<LPMAPIUNINITIALIZE>(m_module, "MAPIUninitialize");
        logonEx = GetProcAddressAs<LPMAPILOGONEX>(m_module, "MAPILogonEx");
        freeBuffer = GetProcAddressAs<LPMAPIFREEBUFFER>(m_module, "MAPIFreeBuffer");
        // All four entries are required: if any one is missing, m_loaded stays false and
        // MAPIInitialize is never called, so a partial MAPI is treated like none.
        m_loaded = m_initialize && m_uninitialize && logonEx && freeBuffer;
        // The result is kept so that IsStarted and the message shown to the user can both use it.
        if (m_loaded)
            m_startResult = m_initialize(nullptr);
    }
    ~CMapiLibrary()
    {
        // MAPIUninitialize is paired only with a successful MAPIInitialize; m_startResult stays
        // E_FAIL when initialization was never attempted.
        if (IsStarted())
            m_uninitialize();
    }
    CMapiLibrary(const CMapiLibrary&) = delete;
    CMapiLibrary& operator=(const CMapiLibrary&) = delete;

    bool IsLoaded() const { return m_loaded; }
    bool IsStarted() const { return m_loaded && SUCCEEDED(m_startResult); }
    // What MAPIInitialize returned.
    HRESULT GetStartResult() const { return m_startResult; }

    // These are public so the session and the address list can log on and free MAPI buffers; they
    // are null unless IsLoaded.
    LPMAPILOGONEX logonEx = nullptr;
    LPMAPIFREEBUFFER freeBuffer = nullptr;

private:
    CModuleHandle m_module;
    LPMAPIINITIALIZE m_initialize = nullptr;
    LPMAPIUNINITIALIZE m_uninitialize = nullptr;
    bool m_loaded = false;
    // This is E_FAIL until MAPIInitialize runs, so IsStarted is false for a library that never
    // started.
    HRESULT m_startResult = E_FAIL;
};

// The recipients the address book's dialog returns, freed with MAPI's allocator.
class CAddressList
{
public:
    // The library must outlive the list, because its MAPIFreeBuffer releases the entries.
    explicit CAddressList(const CMapiLibrary& mapi) : m_mapi(mapi) {}
    ~CAddressList()
    {
        if (!list)
            return;
        // Each entry's property array is a separate MAPI allocation, freed before the list that
        // holds it.
        for (ULONG i = 0; i < list->cEntries; ++i)
            m_mapi.freeBuffer(list->aEntries[i].rgPropVals);
        m_mapi.freeBuffer(list);
    }
    CAddressList(const CAddressList&) = delete;
    CAddressList& operator=(const CAddressList&) = delete;

    LPADRLIST list = nullptr;

private:
    const CMapiLibrary& m_mapi;
};

// A MAPI logon with its address book; the logon ends with the object.
class CAddressBookSession
{
public:
    CAddressBookSession(const CMapiLibrary& mapi, HWND window) : m_mapi(mapi), m_window(window) {}
    ~CAddressBookSession()
    {
        // The address book is released before Logoff, so it does not outlive its session.
        m_book.Reset();
        if (m_session)
            m_session->Logoff(reinterpret_cast<ULONG_PTR>(m_window), 0, 0);
    }
    CAddressBookSession(const CAddressBookSession&) = delete;
    CAddressBookSession& operator=(const CAddressBookSession&) = delete;

    HRESULT Open()
    {
        const ULONG_PTR ui = reinterpret_cast<ULONG_PTR>(m_window);
        // ReleaseAndGetAddressOf drops any earlier session and book, so Open may be repeated. The
        // book is opened only after a successful logon, and hr is the first failure.
        HRESULT hr = m_mapi.logonEx(ui, nullptr, nullptr, kLogonFlags, m_session.ReleaseAndGetAddressOf());
        if (SUCCEEDED(hr))
            hr = m_session->OpenAddressBook(ui, nullptr, 0, m_book.ReleaseAndGetAddressOf());
        return hr;
    }

    // The modal dialog, for selection only, with one destination well for the class.
    HRESULT Address(int count, CAddressList& chosen)
    {
        // The texts are writable arrays because ADRPARM takes non-const string pointers;
        // MAPI_UNICODE makes them read as wide texts.
        wchar_t caption[] = L"Default Address Book", newEntry[] = L"New", wells[] = L"Selected addresses",
                add[] = L"Add";
        LPTSTR titles[] = {add};
        // count is used as the single well's recipient class: 2 gives class 2 (MAPI_CC), and zero
        // or a negative count falls back to MAPI_TO.
        ULONG classes[] = {static_cast<ULONG>(count > 0 ? count : MAPI_TO)};
        ADRPARM parameters = {};
        parameters.ulFlags = DIALOG_MODAL | AB_SELECTONLY | AB_RESOLVE | MAPI_UNICODE;
        parameters.lpszCaption = caption;
        parameters.lpszNewEntryTitle = newEntry;
        parameters.lpszDestWellsTitle = wells;
        parameters.cDestFields = 1;
        parameters.lppszDestTitles = titles;
        parameters.lpulDestComps = classes;
        ULONG_PTR ui = reinterpret_cast<ULONG_PTR>(m_window);
        // On success the dialog allocates chosen.list, which CAddressList frees. A cancel returns
        // MAPI_E_USER_CANCEL, which PickWithMapi treats quietly.
        return m_book->Address(&ui, &parameters, &chosen.list);
    }

    // The recipient's addresses from its entry in the address book; the dialog's own
    // properties of the recipient when the entry cannot be read.
    std::vector<CString> ReadAddresses(const ADRENTRY& recipient)
    {
        ComPtr<IUnknown> entry;
        // Without PR_ENTRYID the book is not consulted, and the dialog's own properties are used.
        const SPropValue* id = FindProperty(recipient, PR_ENTRYID);
        ULONG type = 0;
        SizedSPropTagArray(3, tags) = {3, {kProxyAddresses, PR_ADDRTYPE_W, PR_EMAIL_ADDRESS_W}};
        ULONG count = 0;
        LPSPropValue values = nullptr;
        // GetProps can succeed with warnings; properties it could not read come back under error
        // tags, which GetRecipientAddresses does not match.
        if (id && SUCCEEDED(m_book->OpenEntry(id->Value.bin.cb, reinterpret_cast<LPENTRYID>(id->Value.bin.lpb),
                                              nullptr, 0, &type, entry.ReleaseAndGetAddressOf())) &&
            SUCCEEDED(static_cast<IMAPIProp*>(entry.Get())->GetProps(reinterpret_cast<LPSPropTagArray>(&tags),
                                                                     MAPI_UNICODE, &count, &values)))
        {
            std::vector<CString> addresses = GetRecipientAddresses(values, count);
            // The texts were copied into CStrings first, so freeing the MAPI buffer here leaves
            // the result intact.
            m_mapi.freeBuffer(values);
            return addresses;
        }
        return GetRecipientAddresses(recipient.rgPropVals, recipient.cValues);
    }

    // The text the session or the address book gave for its last failure.
    CString ComponentText(HRESULT hr)
    {
        LPMAPIERROR error = nullptr;
        // The address book exists only after a successful logon, so it is asked first; otherwise
        // the session is asked, and with neither the text stays empty.
        if (m_book)
            m_book->GetLastError(hr, MAPI_UNICODE, &error);
        else if (m_session)
            m_session->GetLastError(hr, MAPI_UNICODE, &error);
        CString text;
        if (error)
        {
            if (error->lpszError)
                text = reinterpret_cast<const wchar_t*>(error->lpszError);
            // The MAPIERROR is a MAPI allocation and is freed whether or not it carried a text.
            m_mapi.freeBuffer(error);
        }
        return text;
    }

private:
    // A linear search where the first matching property wins; null means the recipient lacks the
    // tag.
    static const SPropValue* FindProperty(const ADRENTRY& recipient, ULONG tag)
    {
        for (ULONG i = 0; i < recipient.cValues; ++i)
            if (recipient.rgPropVals[i].ulPropTag == tag)
                return &recipient.rgPropVals[i];
        return nullptr;
    }

    const CMapiLibrary& m_mapi;
    HWND m_window;
    ComPtr<IMAPISession> m_session;
    ComPtr<IAddrBook> m_book;
};

void ShowAddressBookError(HWND window, HRESULT hr, const CString& componentText)
{
    // The wait cursor is ended first, so the message box is not shown under it.
    EndWaitCursor();
    AppMessageBox(GetAddressBookErrorText(hr, componentText), MB_OK | MB_ICONINFORMATION, window);
}

CString PickWithMapi(const CMapiLibrary& mapi, HWND window, int count)
{
    CAddressBookSession session(mapi, window);
    HRESULT hr = session.Open();
    if (FAILED(hr))
    {
        ShowAddressBookError(window, hr, session.ComponentText(hr));
        return CString();
    }
    CAddressList chosen(mapi);
    // The wait cursor ends before the modal dialog, because the user works in it.
    EndWaitCursor();
    hr = session.Address(count, chosen);
    // A cancel is not a failure: nothing is shown and the result is empty.
    if (hr == MAPI_E_USER_CANCEL)
        return CString();
    if (FAILED(hr))
    {
        ShowAddressBookError(window, hr, session.ComponentText(hr));
        return CString();
    }
    CString picked;
    // The null check keeps a success that returned no list from being read.
    for (ULONG i = 0; chosen.list && i < chosen.list->cEntries; ++i)
    {
        // Recipients with no SMTP address, or whose pick dialog was cancelled, come back empty and
        // are skipped.
        CString address = PickSmtpAddress(window, session.ReadAddresses(chosen.list->aEntries[i]));
        if (!address.IsEmpty())
            picked = AppendAddressToList(picked, address);
    }
    return picked;
}

// Texts of MAPI's own codes, for which the system has none.
const struct
{
    HRESULT code;
    const wchar_t* text;
} kMapiTexts[] = {
    {MAPI_E_LOGON_FAILED, L"The logon to the messaging system failed."},
    {MAPI_E_NOT_INITIALIZED, L"The messaging system is not initialized."},
    {MAPI_E_UNCONFIGURED, L"The messaging profile is not configured."},
    {MAPI_E_NOT_FOUND, L"The address book or the entry was not found."},
    {MAPI_E_NO_SUPPORT, L"The messaging system does not support this operation."},
    {MAPI_E_NETWORK_ERROR, L"A network error stopped the messaging system."},
    {MAPI_E_FAILONEPROVIDER, L"An address book provider failed."},
    {MAPI_E_TIMEOUT, L"The messaging system did not answer in time."},
};
} // namespace

CString PickSmtpAddress(HWND window, const std::vector<CString>& addresses)
{
    std::vector<CString> smtp;
    ExtractSmtpAddresses(addresses, smtp);
    // No dialog is needed for zero addresses or one. Only two or more open CDlgPickAddress, which
    // keeps a reference to smtp while it runs.
    if (smtp.size() <= 1)
        return smtp.empty() ? CString() : smtp.front();
    CDlgPickAddress dialog(smtp, window);
    // Cancel gives an empty text, which PickWithMapi skips.
    return dialog.DoModal() == IDOK ? dialog.GetChosenAddress() : CString();
}

std::vector<CString> GetRecipientAddresses(const _SPropValue* properties, ULONG count)
{
    std::vector<CString> addresses;
    CString type, address;
    for (ULONG i = 0; i < count; ++i)
    {
        const SPropValue& property = properties[i];
        // Proxy addresses are multi-valued, and each value is taken in order.
        if (property.ulPropTag == kProxyAddresses)
            for (ULONG j = 0; j < property.Value.MVszW.cValues; ++j)
                addresses.push_back(property.Value.MVszW.lppszW[j]);
        else if (property.ulPropTag == PR_ADDRTYPE_W)
            type = property.Value.lpszW;
        else if (property.ulPropTag == PR_EMAIL_ADDRESS_W)
            address = property.Value.lpszW;
    }
    // The own address needs both parts; if either is missing, only the proxies are returned.
    if (type.IsEmpty() || address.IsEmpty())
        return addresses;
    const CString own = type + L":" + address;
    for (const CString& proxy : addresses)
        if (proxy.CompareNoCase(own) == 0)
            return addresses;
    addresses.push_back(own);
    return addresses;
}

CString GetAddressBookErrorText(HRESULT hr, const CString& componentText)
{
    CString reason = componentText;
    // The table is consulted only while the component gave no text, and the first entry matching
    // hr wins.
    for (const auto& known : kMapiTexts)
        if (reason.IsEmpty() && known.code == hr)
            reason = known.text;
    if (reason.IsEmpty())
        reason = GetHResultText(hr);
    CString text;
    text.Format(L"An error occurred displaying the common address book.  You will have to type in the address "
                L"manually. Error: %s",
                reason.GetString());
    return text;
}

CString PickAddressesFromAddressBook(HWND window, int count)
{
    // Without MAPI on the system the picker returns empty and shows nothing.
    if (!IsMapiPresent())
        return CString();
    CMapiLibrary mapi;
    // A library lacking an Extended MAPI entry also returns empty without a message.
    if (!mapi.IsLoaded())
        return CString();
    try
    {
        // MAPI that the system names but that does not start is a failure the user hears of,
        // or the button would do nothing at all.
        if (!mapi.IsStarted())
        {
            // No session exists yet, so the only text is the one for MAPIInitialize's result.
            ShowAddressBookError(window, mapi.GetStartResult(), CString());
            return CString();
        }
        return PickWithMapi(mapi, window, count);
    }
    catch (...)
    {
        // mapi is declared outside the try, so it is still alive here and uninitializes when the
        // function returns; the session and the list were already destroyed while the exception
        // left the try.
        EndWaitCursor();
        AppMessageBox(L"An unknown error was encountered trying to access the address book.",
                      MB_OK | MB_ICONINFORMATION, window);
    }
    return CString();
}
