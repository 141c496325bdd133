#include "common/XmlDom.h"
#include "framework/AppGuardedHandler.h"
#include "framework/AppSystemErrorText.h"

namespace
{
// A thrown _com_error in words for the exception barriers: its code, with the system's text
// of it when there is one.
CString DescribeComError(const _com_error& error)
{
    const HRESULT hr = error.Error();
    CString text;
    text.Format(L"the COM error 0x%08lX", static_cast<unsigned long>(hr));
    CString system = AppSystemErrorText(static_cast<DWORD>(hr));
    if (!system.IsEmpty())
        text += L" (" + system.TrimRight(L".") + L")";
    return text;
}

[[maybe_unused]] const bool kComErrorDescribed =
    AppAddExceptionDescriber(&AppDescribeThrown<_com_error, &DescribeComError>);
} // namespace

void ThrowXmlComError(HRESULT hr, REFIID iid)
{
    IErrorInfo* info = nullptr;
    ComPtr<ICreateErrorInfo> create;
    if (SUCCEEDED(CreateErrorInfo(create.ReleaseAndGetAddressOf())))
    {
        create->SetGUID(iid);
        create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info));
    }
    // The exception takes over the reference to info.
    throw _com_error(hr, info, false);
}

DOMNodeType GetXmlNodeType(IXMLDOMNode* node)
{
    DOMNodeType type = NODE_INVALID;
    CheckXmlCall(CheckXmlPointer(node, IID_IXMLDOMNode)->get_nodeType(&type), IID_IXMLDOMNode);
    return type;
}

CString GetXmlNodeName(IXMLDOMNode* node)
{
    BSTR name = nullptr;
    CheckXmlCall(CheckXmlPointer(node, IID_IXMLDOMNode)->get_nodeName(&name), IID_IXMLDOMNode);
    _bstr_t owner(name, false);
    return CString(static_cast<const wchar_t*>(owner));
}

CString GetXmlNodeValue(IXMLDOMNode* node)
{
    _variant_t value;
    CheckXmlCall(CheckXmlPointer(node, IID_IXMLDOMNode)->get_nodeValue(&value), IID_IXMLDOMNode);
    if (value.vt == VT_NULL || value.vt == VT_EMPTY)
        return CString();
    value.ChangeType(VT_BSTR);
    // A BSTR may hold embedded nulls; its length counts them.
    return CString(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
}

void SetXmlNodeValue(IXMLDOMNode* node, const CString& value)
{
    CheckXmlCall(CheckXmlPointer(node, IID_IXMLDOMNode)->put_nodeValue(_variant_t(value.GetString())), IID_IXMLDOMNode);
}

ComPtr<IXMLDOMNode> GetXmlFirstChild(IXMLDOMNode* node)
{
    ComPtr<IXMLDOMNode> child;
    CheckXmlCall(CheckXmlPointer(node, IID_IXMLDOMNode)->get_firstChild(child.ReleaseAndGetAddressOf()),
                 IID_IXMLDOMNode);
    return child;
}

ComPtr<IXMLDOMNode> GetXmlNextSibling(IXMLDOMNode* node)
{
    ComPtr<IXMLDOMNode> sibling;
    CheckXmlCall(CheckXmlPointer(node, IID_IXMLDOMNode)->get_nextSibling(sibling.ReleaseAndGetAddressOf()),
                 IID_IXMLDOMNode);
    return sibling;
}

ComPtr<IXMLDOMNode> GetXmlParent(IXMLDOMNode* node)
{
    ComPtr<IXMLDOMNode> parent;
    CheckXmlCall(CheckXmlPointer(node, IID_IXMLDOMNode)->get_parentNode(parent.ReleaseAndGetAddressOf()),
                 IID_IXMLDOMNode);
    return parent;
}

ComPtr<IXMLDOMNamedNodeMap> GetXmlAttributes(IXMLDOMNode* node)
{
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    CheckXmlCall(CheckXmlPointer(node, IID_IXMLDOMNode)->get_attributes(attributes.ReleaseAndGetAddressOf()),
                 IID_IXMLDOMNode);
    return attributes;
}

bool IsXmlDocumentElement(IXMLDOMNode* node)
{
    if (GetXmlNodeType(node) != NODE_ELEMENT)
        return false;
    const ComPtr<IXMLDOMNode> parent = GetXmlParent(node);
    return parent && GetXmlNodeType(parent.Get()) == NODE_DOCUMENT;
}
