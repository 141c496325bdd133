#include "common/CXmlParser.h"
#include "common/CXmlPrettyPrinter.h"
#include "common/XmlDom.h"
#include "framework/AppSystemErrorText.h"
#include "framework/Handles.h"

#include <string>

namespace
{
CString ElementTag(IXMLDOMNode* node)
{
    return L"<" + GetXmlNodeName(node) + L">";
}

const wchar_t* const kDocumentTypeRefused = L"The XML file holds a document type declaration, which is not accepted.";

// Whether the file's bytes hold "<!DOCTYPE" in a single-byte form (UTF-8, ASCII) or
// in UTF-16 of either byte order. A file that cannot be read holds none: the DOM then
// reports it.
bool FileHasDocumentType(const CString& path)
{
    CKernelHandle file(
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file == INVALID_HANDLE_VALUE)
        return false;
    std::string bytes;
    char buffer[65536];
    DWORD done = 0;
    while (ReadFile(file, buffer, sizeof buffer, &done, nullptr) && done > 0)
        bytes.append(buffer, done);
    const std::string keyword = "<!DOCTYPE";
    std::string little, big;
    for (char c : keyword)
    {
        little += c;
        little += '\0';
        big += '\0';
        big += c;
    }
    return bytes.find(keyword) != std::string::npos || bytes.find(little) != std::string::npos ||
           bytes.find(big) != std::string::npos;
}
} // namespace

CXmlParser::CXmlParser()
{
    m_statusText = m_successText;
    CLSID classId = {};
    HRESULT hr = CLSIDFromProgID(L"Msxml2.DOMDocument", &classId);
    if (SUCCEEDED(hr))
        hr = CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument,
                              reinterpret_cast<void**>(m_document.ReleaseAndGetAddressOf()));
    if (FAILED(hr) || !m_document)
        m_statusText = L"Failed to initialiate MSXml2.DomDocument";
}

CXmlParser::~CXmlParser()
{
    Reset();
}

bool CXmlParser::Load(const CString& path)
{
    m_statusText = m_successText;
    Reset();
    IXMLDOMDocument* document = CheckXmlPointer(m_document.Get(), IID_IXMLDOMDocument);
    CheckXmlCall(document->put_async(VARIANT_FALSE), IID_IXMLDOMDocument);
    if (m_strictLoading)
    {
        if (FileHasDocumentType(path))
        {
            m_statusText = kDocumentTypeRefused;
            return false;
        }
        PrepareStrictLoad(document);
    }
    VARIANT_BOOL loaded = VARIANT_FALSE;
    CheckXmlCall(document->load(_variant_t(path.GetString()), &loaded), IID_IXMLDOMDocument);
    if (loaded != VARIANT_TRUE)
        return false;
    if (m_strictLoading)
    {
        // A declaration the byte scan could not see (another encoding) is refused too.
        ComPtr<IXMLDOMDocumentType> type;
        CheckXmlCall(document->get_doctype(type.ReleaseAndGetAddressOf()), IID_IXMLDOMDocument);
        if (type)
        {
            m_statusText = kDocumentTypeRefused;
            return false;
        }
    }

    ComPtr<IXMLDOMElement> element;
    CheckXmlCall(document->get_documentElement(element.ReleaseAndGetAddressOf()), IID_IXMLDOMDocument);
    m_rootElement = element.Get();
    m_currentNode = document;
    ReadNodeState(m_currentNode.Get());
    Read();
    m_currentNode = m_rootElement;
    m_elementPath.Empty();
    return true;
}

bool CXmlParser::Save(const CString& path)
{
    CXmlPrettyPrinter printer;
    printer.SetOutputFile(path);
    HRESULT hr = printer.Process(CheckXmlPointer(m_document.Get(), IID_IXMLDOMDocument));
    if (SUCCEEDED(hr))
        return true;
    // The code in hexadecimal when the system has no text for it.
    CString reason = AppSystemErrorText(static_cast<DWORD>(hr));
    if (reason.IsEmpty())
        reason.Format(L"Unknown error 0x%lX", static_cast<unsigned long>(hr));
    m_statusText.Format(L"The XML file '%s' could not be written. %s", path.GetString(), reason.GetString());
    return false;
}

void CXmlParser::Read() {}

void CXmlParser::PrepareStrictLoad(IXMLDOMDocument* document)
{
    CheckXmlCall(document->put_preserveWhiteSpace(VARIANT_TRUE), IID_IXMLDOMDocument);
    CheckXmlCall(document->put_resolveExternals(VARIANT_FALSE), IID_IXMLDOMDocument);
    CheckXmlCall(document->put_validateOnParse(VARIANT_FALSE), IID_IXMLDOMDocument);
    // Where the DOM knows the property it refuses declarations itself; some DOMs ignore
    // it, which the checks around the load make up for.
    static const IID documentIid2 = {0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};
    ComPtr<IXMLDOMDocument2> document2;
    if (SUCCEEDED(document->QueryInterface(documentIid2, reinterpret_cast<void**>(document2.ReleaseAndGetAddressOf()))))
        document2->setProperty(_bstr_t(L"ProhibitDTD"), _variant_t(true));
}

int CXmlParser::GetNodeKind(IXMLDOMNode* node)
{
    if (!node)
        return kNoNode;
    switch (GetXmlNodeType(node))
    {
    case NODE_TEXT:
        return kText;
    case NODE_CDATA_SECTION:
        return kCData;
    case NODE_PROCESSING_INSTRUCTION:
        return kProcessingInstruction;
    default:
        return kElement;
    }
}

bool CXmlParser::AddElement(const CString& name)
{
    IXMLDOMDocument* document = CheckXmlPointer(m_document.Get(), IID_IXMLDOMDocument);
    int kind = GetNodeKind(m_currentNode.Get());
    bool startsDocument = kind == kNoNode && !m_rootElement;
    if (kind != kElement && !startsDocument)
        return false;
    ComPtr<IXMLDOMNode> element;
    CheckXmlCall(document->createNode(_variant_t(static_cast<long>(NODE_ELEMENT)), _bstr_t(name.GetString()),
                                      _bstr_t(L""), element.ReleaseAndGetAddressOf()),
                 IID_IXMLDOMDocument);
    return AppendAndEnter(element.Get());
}

bool CXmlParser::AppendAndEnter(IXMLDOMNode* element)
{
    if (m_currentNode)
    {
        m_elementPath += ElementTag(m_currentNode.Get());
        CheckXmlCall(m_currentNode->appendChild(element, nullptr), IID_IXMLDOMNode);
    }
    else
    {
        m_elementPath.Empty();
        CheckXmlCall(m_document->appendChild(element, nullptr), IID_IXMLDOMDocument);
        m_rootElement = element;
    }
    m_currentNode = element;
    ReadNodeState(element);
    return true;
}

bool CXmlParser::SetTextValue(const CString& text)
{
    IXMLDOMNode* node = m_currentNode ? m_currentNode.Get() : m_rootElement.Get();
    if (!node)
    {
        m_statusText = L"CXmlParser::SetTextValue(const CString &): Can't set a Text on a NULL Node";
        return false;
    }
    int kind = GetNodeKind(node);
    if (kind == kText || kind == kCData)
    {
        SetXmlNodeValue(node, text);
        ReadNodeState(node);
        return true;
    }
    for (ComPtr<IXMLDOMNode> child = GetXmlFirstChild(node); child; child = GetXmlNextSibling(child.Get()))
    {
        if (GetNodeKind(child.Get()) == kText)
        {
            SetXmlNodeValue(child.Get(), text);
            return true;
        }
    }
    if (kind == kElement)
    {
        IXMLDOMDocument* document = CheckXmlPointer(m_document.Get(), IID_IXMLDOMDocument);
        ComPtr<IXMLDOMText> textNode;
        // The text goes in as the node value, which keeps carriage returns; some DOMs
        // turn them into line feeds when they create a text node from a string.
        CheckXmlCall(document->createTextNode(_bstr_t(L""), textNode.ReleaseAndGetAddressOf()), IID_IXMLDOMDocument);
        SetXmlNodeValue(textNode.Get(), text);
        CheckXmlCall(node->appendChild(textNode.Get(), nullptr), IID_IXMLDOMNode);
    }
    return true;
}

CString CXmlParser::GetTextValue()
{
    int kind = GetNodeKind(m_currentNode.Get());
    if (kind == kText || kind == kCData)
    {
        m_value = GetXmlNodeValue(m_currentNode.Get());
        return m_value;
    }
    m_value.Empty();
    IXMLDOMNode* node = m_currentNode ? m_currentNode.Get() : m_rootElement.Get();
    if (!node)
    {
        m_statusText = L"CXmlParser::GetTextValue() Can't set text on NULL node";
        return m_value;
    }
    for (ComPtr<IXMLDOMNode> child = GetXmlFirstChild(node); child; child = GetXmlNextSibling(child.Get()))
    {
        if (GetNodeKind(child.Get()) == kText)
        {
            m_value = GetXmlNodeValue(child.Get());
            break;
        }
    }
    return m_value;
}

CString CXmlParser::GetTextContent()
{
    int kind = GetNodeKind(m_currentNode.Get());
    if (kind == kText || kind == kCData)
        return GetXmlNodeValue(m_currentNode.Get());
    CString text;
    IXMLDOMNode* node = m_currentNode ? m_currentNode.Get() : m_rootElement.Get();
    if (!node)
        return text;
    for (ComPtr<IXMLDOMNode> child = GetXmlFirstChild(node); child; child = GetXmlNextSibling(child.Get()))
    {
        int childKind = GetNodeKind(child.Get());
        if (childKind == kText || childKind == kCData)
            text += GetXmlNodeValue(child.Get());
    }
    return text;
}

bool CXmlParser::FindChild(const CString& name)
{
    if (GetNodeKind(m_currentNode.Get()) != kElement)
        return false;
    m_elementPath += ElementTag(m_currentNode.Get());
    for (ComPtr<IXMLDOMNode> child = GetXmlFirstChild(m_currentNode.Get()); child;
         child = GetXmlNextSibling(child.Get()))
    {
        // A processing instruction has no state of its own, so it never matches.
        if (GetNodeKind(child.Get()) == kProcessingInstruction)
            continue;
        ReadNodeState(child.Get());
        if (m_name == name)
        {
            m_currentNode = child;
            return true;
        }
    }
    PopPathTag();
    ReadNodeState(m_currentNode.Get());
    return false;
}

bool CXmlParser::CloseElement(const CString& name)
{
    CheckXmlPointer(m_currentNode.Get(), IID_IXMLDOMNode);
    ComPtr<IXMLDOMNode> start = m_currentNode;
    if (IsXmlDocumentElement(start.Get()))
        return false;
    CString startPath = m_elementPath;
    for (ComPtr<IXMLDOMNode> node = GetXmlParent(start.Get()); node; node = GetXmlParent(node.Get()))
    {
        m_currentNode = node;
        PopPathTag();
        ReadNodeState(node.Get());
        if (m_name == name)
            return true;
        if (IsXmlDocumentElement(node.Get()))
            break;
    }
    m_currentNode = start;
    m_elementPath = startPath;
    ReadNodeState(start.Get());
    return false;
}

bool CXmlParser::IsCurrentNode(const CString& tag) const
{
    return m_tag == tag;
}

bool CXmlParser::PathEndsWith(const CString& text) const
{
    const int length = text.GetLength();
    return length <= m_elementPath.GetLength() && m_elementPath.Right(length) == text;
}

void CXmlParser::Reset()
{
    m_rootElement.Reset();
    m_currentNode.Reset();
    m_attributeNames.RemoveAll();
    m_attributeValues.RemoveAll();
    m_tag.Empty();
    m_name.Empty();
    m_elementPath.Empty();
    m_value.Empty();
}

void CXmlParser::ReadNodeState(IXMLDOMNode* node)
{
    switch (GetNodeKind(node))
    {
    case kElement:
        SetState(GetXmlNodeName(node), CString());
        ReadAttributes(node);
        break;
    case kText:
        SetState(L"#TEXT#", GetXmlNodeValue(node));
        break;
    case kCData:
        SetState(L"#CDATA#", GetXmlNodeValue(node));
        break;
    default:
        break;
    }
}

void CXmlParser::SetState(const CString& name, const CString& value)
{
    m_name = name;
    m_tag = L"<" + name + L">";
    m_value = value;
    m_attributeNames.RemoveAll();
    m_attributeValues.RemoveAll();
}

void CXmlParser::ReadAttributes(IXMLDOMNode* element)
{
    ComPtr<IXMLDOMNamedNodeMap> attributes = GetXmlAttributes(element);
    long count = 0;
    if (attributes)
        CheckXmlCall(attributes->get_length(&count), IID_IXMLDOMNamedNodeMap);
    for (long i = 0; i < count; ++i)
    {
        ComPtr<IXMLDOMNode> attribute;
        CheckXmlCall(attributes->get_item(i, attribute.ReleaseAndGetAddressOf()), IID_IXMLDOMNamedNodeMap);
        m_attributeNames.Add(GetXmlNodeName(attribute.Get()));
        m_attributeValues.Add(GetXmlNodeValue(attribute.Get()));
    }
}

void CXmlParser::PopPathTag()
{
    int at = m_elementPath.ReverseFind(L'<');
    if (at >= 0)
        m_elementPath = m_elementPath.Left(at);
}
