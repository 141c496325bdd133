/*
 * Serves a read-only property page for the test camera, its pins, the crossbar and the TV tuner.
 * The frame hands in the objects through SetObjects. Activate then builds a hidden child STATIC
 * window whose text is the page text followed by the name of the first object. Show and Move act
 * on that window, and Deactivate or destruction destroys it. GetPages is the shared
 * ISpecifyPropertyPages answer, pointing each of those objects at this page's class id.
 */
#include "standins/camera/CCameraPropertyPage.h"

#include "standins/camera/TestCameraIds.h"

#include <new>
#include <strmif.h>
#include <string>

namespace
{
constexpr SIZE kPageSize = {240, 60};

// True only for a non-null object that hands out the interface; the reference it returns is let go
// when answer goes out of scope.
bool Answers(IUnknown* object, REFIID interfaceId)
{
    ComPtr<IUnknown> answer;
    return object && SUCCEEDED(object->QueryInterface(interfaceId, reinterpret_cast<void**>(answer.GetAddressOf())));
}

// The words that name the object: a pin's name, the crossbar's, the tuner's, else the
// camera's.
std::wstring ObjectName(IUnknown* object)
{
    // The crossbar and tuner are tested before IPin, so those filters get their own names. Any
    // other object that is not a pin, or a pin whose info cannot be read, is named as the camera.
    if (Answers(object, IID_IAMCrossbar))
        return kTestCrossbarName;
    if (Answers(object, IID_IAMTVTuner))
        return kTestTvTunerName;
    ComPtr<IPin> pin;
    if (!object || FAILED(object->QueryInterface(IID_IPin, reinterpret_cast<void**>(pin.GetAddressOf()))))
        return kTestCameraName;
    PIN_INFO info{};
    if (FAILED(pin->QueryPinInfo(&info)))
        return kTestCameraName;
    ComPtr<IBaseFilter> owner = Adopt(info.pFilter);
    return info.achName;
}

// A copy of text in task memory, as PROPPAGEINFO's texts are handed over.
LPOLESTR TaskText(const wchar_t* text)
{
    // The count includes the terminating null: "ab" takes (2 + 1) * 2 = 6 bytes.
    const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
    auto copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
    if (copy)
        memcpy(copy, text, bytes);
    return copy;
}
} // namespace

IUnknown* CCameraPropertyPage::Create()
{
    // Returns null when memory runs out; the new page starts with one reference, which the caller
    // owns.
    return new (std::nothrow) CCameraPropertyPage();
}

HRESULT CCameraPropertyPage::GetPages(CAUUID* pages)
{
    if (!pages)
        return E_POINTER;
    // The caller frees the array with CoTaskMemFree; on failure cElems is zeroed so nothing is
    // read or freed.
    pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
    if (!pages->pElems)
    {
        pages->cElems = 0;
        return E_OUTOFMEMORY;
    }
    pages->cElems = 1;
    pages->pElems[0] = CLSID_TestCameraPage;
    return S_OK;
}

CCameraPropertyPage::~CCameraPropertyPage()
{
    Deactivate();
}

HRESULT CCameraPropertyPage::QueryInterface(REFIID interfaceId, void** object)
{
    if (!object)
        return E_POINTER;
    if (interfaceId != IID_IUnknown && interfaceId != IID_IPropertyPage)
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IPropertyPage*>(this);
    AddRef();
    return S_OK;
}

ULONG CCameraPropertyPage::AddRef()
{
    return InterlockedIncrement(&m_refs);
}

ULONG CCameraPropertyPage::Release()
{
    const LONG refs = InterlockedDecrement(&m_refs);
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CCameraPropertyPage::SetPageSite(IPropertyPageSite* site)
{
    m_site = site;
    return S_OK;
}

HRESULT CCameraPropertyPage::Activate(HWND parent, LPCRECT rect, BOOL)
{
    if (!rect)
        return E_POINTER;
    // A second Activate first destroys the window of the first instead of leaving it behind.
    Deactivate();
    const std::wstring text = kTestCameraPageText + ObjectName(m_object.Get());
    // Without WS_VISIBLE the window stays hidden until the frame calls Show.
    m_window = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD, rect->left, rect->top, rect->right - rect->left,
                               rect->bottom - rect->top, parent, nullptr, nullptr, nullptr);
    return m_window ? S_OK : HRESULT_FROM_WIN32(GetLastError());
}

HRESULT CCameraPropertyPage::Deactivate()
{
    if (m_window)
        DestroyWindow(m_window);
    m_window = nullptr;
    return S_OK;
}

HRESULT CCameraPropertyPage::GetPageInfo(PROPPAGEINFO* info)
{
    if (!info)
        return E_POINTER;
    info->cb = sizeof(PROPPAGEINFO);
    info->pszTitle = TaskText(kTestCameraPageTitle);
    info->size = kPageSize;
    info->pszDocString = nullptr;
    info->pszHelpFile = nullptr;
    info->dwHelpContext = 0;
    return info->pszTitle ? S_OK : E_OUTOFMEMORY;
}

HRESULT CCameraPropertyPage::SetObjects(ULONG count, IUnknown** objects)
{
    // Only the first object is kept; a count of zero just forgets the previous one.
    m_object.Reset();
    if (count == 0)
        return S_OK;
    if (!objects || !objects[0])
        return E_POINTER;
    m_object = objects[0];
    return S_OK;
}

HRESULT CCameraPropertyPage::Show(UINT command)
{
    // Show and Move need an active page; before Activate or after Deactivate they fail with
    // E_UNEXPECTED.
    if (!m_window)
        return E_UNEXPECTED;
    ShowWindow(m_window, command);
    return S_OK;
}

HRESULT CCameraPropertyPage::Move(LPCRECT rect)
{
    if (!rect)
        return E_POINTER;
    if (!m_window)
        return E_UNEXPECTED;
    MoveWindow(m_window, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, TRUE);
    return S_OK;
}

HRESULT CCameraPropertyPage::IsPageDirty()
{
    // The page never holds changes, so Apply has nothing to write.
    return S_FALSE;
}

HRESULT CCameraPropertyPage::Apply()
{
    return S_OK;
}

HRESULT CCameraPropertyPage::Help(LPCOLESTR)
{
    return E_NOTIMPL;
}

HRESULT CCameraPropertyPage::TranslateAccelerator(MSG*)
{
    return S_FALSE;
}
