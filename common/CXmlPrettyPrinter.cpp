/*
 * Turns a DOM node and everything below it into indented text and writes that text as UTF-8 to the
 * output file. Process hands the node to GetIndentedText, whose WriteBlock walks the tree. It lays
 * out an element on lines of its own only when all its children are elements, comments or
 * processing instructions, and hands every other node to WriteInline, which writes the node and
 * its whole subtree on the current line. Escaping of character data and attribute values goes
 * through EscapeOf, and WriteOutput passes the finished text to CFileReplacement.
 */
#include "common/CXmlPrettyPrinter.h"

#include "common/CFileReplacement.h"
#include "common/XmlDom.h"
#include "framework/Handles.h"

namespace
{
const wchar_t kLineEnd[] = L"\r\n";

void AppendIndent(int level, CString& out)
{
    for (int i = 0; i < level; ++i)
        out += L'\t';
}

// The reference that stands for a character in escaped output, or null for a character
// written as it is. Character data escapes markup characters and carriage returns, which
// a parser would otherwise turn into line feeds; an attribute value in double quotes also
// escapes the quote and LF and TAB, which a parser would replace with blanks.
const wchar_t* EscapeOf(wchar_t ch, bool attribute)
{
    switch (ch)
    {
    case L'&':
        return L"&amp;";
    case L'<':
        return L"&lt;";
    case L'>':
        return L"&gt;";
    case L'\r':
        return L"&#13;";
    case L'"':
        return attribute ? L"&quot;" : nullptr;
    case L'\n':
        return attribute ? L"&#10;" : nullptr;
    case L'\t':
        return attribute ? L"&#9;" : nullptr;
    default:
        return nullptr;
    }
}

void AppendEscaped(const CString& text, bool attribute, CString& out)
{
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const wchar_t* escape = EscapeOf(text[i], attribute);
        // Each character is looked up on its own, so "a&b" becomes "a&amp;b", and a character
        // without a reference is copied unchanged.
        if (escape)
            out += escape;
        else
            out += text[i];
    }
}

void AppendEscapedText(const CString& text, CString& out)
{
    AppendEscaped(text, false, out);
}

void AppendEscapedAttribute(const CString& value, CString& out)
{
    AppendEscaped(value, true, out);
}

// A CDATA section cannot hold "]]>": such data is split over two sections.
void AppendCData(const CString& data, CString& out)
{
    CString text(data);
    // Example: the data "a]]>b" becomes "a]]]]><![CDATA[>b". That is written as two sections
    // holding "a]]" and ">b", which a parser joins back into the original data.
    text.Replace(L"]]>", L"]]]]><![CDATA[>");
    out += L"<![CDATA[";
    out += text;
    out += L"]]>";
}

void AppendProcessingInstruction(IXMLDOMNode* node, CString& out)
{
    CString data = GetXmlNodeValue(node);
    out += L"<?";
    out += GetXmlNodeName(node);
    // The blank between target and data is written only when there is data, so an instruction
    // without data comes out as "<?name?>".
    if (!data.IsEmpty())
        out += L' ' + data;
    out += L"?>";
}

// The XML declaration is a processing instruction named "xml" in a loaded document.
bool IsXmlDeclaration(IXMLDOMNode* node)
{
    return GetXmlNodeType(node) == NODE_PROCESSING_INSTRUCTION && GetXmlNodeName(node) == L"xml";
}

// The node's own markup as the DOM gives it, for kinds without a layout of their own
// (document type declarations).
CString GetXmlMarkup(IXMLDOMNode* node)
{
    BSTR xml = nullptr;
    CheckXmlCall(node->get_xml(&xml), IID_IXMLDOMNode);
    // Passing false hands the returned string to the holder, which frees it on leaving after its
    // characters are copied into the CString.
    _bstr_t owner(xml, false);
    return CString(static_cast<const wchar_t*>(owner));
}
} // namespace

CString CXmlPrettyPrinter::GetOutputFile() const
{
    return m_outputFile;
}

void CXmlPrettyPrinter::SetOutputFile(const CString& path)
{
    m_outputFile = path;
}

HRESULT CXmlPrettyPrinter::Process(IXMLDOMNode* node)
{
    return WriteOutput(GetIndentedText(node));
}

CString CXmlPrettyPrinter::GetIndentedText(IXMLDOMNode* node)
{
    CString out;
    WriteBlock(CheckXmlPointer(node, IID_IXMLDOMNode), 0, out);
    return out;
}

HRESULT CXmlPrettyPrinter::WriteOutput(const CString& text)
{
    CFileReplacement file;
    // The text is converted to UTF-8 before writing, and the Win32 error that CFileReplacement
    // reports becomes the HRESULT.
    return file.WriteWhole(m_outputFile, text.ToAnsi(CP_UTF8)) ? S_OK : HRESULT_FROM_WIN32(file.GetError());
}

void CXmlPrettyPrinter::WriteBlock(IXMLDOMNode* node, int level, CString& out)
{
    switch (GetXmlNodeType(node))
    {
    // The document node and fragments add no indentation of their own: their children are written
    // at the same level, so the document element starts at column zero.
    case NODE_DOCUMENT:
    case NODE_DOCUMENT_FRAGMENT:
        for (ComPtr<IXMLDOMNode> child = GetXmlFirstChild(node); child; child = GetXmlNextSibling(child.Get()))
            WriteBlock(child.Get(), level, out);
        return;
    case NODE_PROCESSING_INSTRUCTION:
        // The XML declaration that a loaded document keeps is dropped, since the output carries
        // none; any other instruction falls through to the single-line writer below.
        if (IsXmlDeclaration(node))
            return;
        break;
    case NODE_ELEMENT:
        // Example: <a><b>x</b></a> is written as "<a>", then "\t<b>x</b>" one level deeper, then
        // "</a>", each on its own line; <b> stays on one line because it holds a text node.
        if (HasOnlyMarkupChildren(node))
        {
            AppendIndent(level, out);
            WriteStartTag(node, out);
            out += CString(L">") + kLineEnd;
            for (ComPtr<IXMLDOMNode> child = GetXmlFirstChild(node); child; child = GetXmlNextSibling(child.Get()))
                WriteBlock(child.Get(), level + 1, out);
            AppendIndent(level, out);
            out += L"</" + GetXmlNodeName(node) + L">" + kLineEnd;
            return;
        }
        break;
    default:
        break;
    }
    // Every other node, including an element with text, CDATA or no children, takes one indented
    // line with its whole subtree on it.
    AppendIndent(level, out);
    WriteInline(node, out);
    out += kLineEnd;
}

void CXmlPrettyPrinter::WriteInline(IXMLDOMNode* node, CString& out)
{
    switch (GetXmlNodeType(node))
    {
    case NODE_ELEMENT:
        WriteStartTag(node, out);
        if (!GetXmlFirstChild(node))
        {
            out += L"/>";
            return;
        }
        out += L'>';
        WriteChildrenInline(node, out);
        out += L"</" + GetXmlNodeName(node) + L">";
        return;
    case NODE_TEXT:
        AppendEscapedText(GetXmlNodeValue(node), out);
        return;
    case NODE_CDATA_SECTION:
        AppendCData(GetXmlNodeValue(node), out);
        return;
    case NODE_ENTITY_REFERENCE:
        out += L'&' + GetXmlNodeName(node) + L';';
        return;
    case NODE_COMMENT:
        out += L"<!--" + GetXmlNodeValue(node) + L"-->";
        return;
    case NODE_PROCESSING_INSTRUCTION:
        if (!IsXmlDeclaration(node))
            AppendProcessingInstruction(node, out);
        return;
    case NODE_DOCUMENT:
    case NODE_DOCUMENT_FRAGMENT:
        WriteChildrenInline(node, out);
        return;
    default:
        // Document type declarations and any other kind fall back to the markup the DOM itself
        // produces for the node.
        out += GetXmlMarkup(node);
        return;
    }
}

void CXmlPrettyPrinter::WriteStartTag(IXMLDOMNode* node, CString& out)
{
    out += L'<' + GetXmlNodeName(node);
    ComPtr<IXMLDOMNamedNodeMap> attributes = GetXmlAttributes(node);
    long count = 0;
    if (attributes)
        CheckXmlCall(attributes->get_length(&count), IID_IXMLDOMNamedNodeMap);
    for (long i = 0; i < count; ++i)
    {
        ComPtr<IXMLDOMNode> attribute;
        CheckXmlCall(attributes->get_item(i, attribute.ReleaseAndGetAddressOf()), IID_IXMLDOMNamedNodeMap);
        out += L' ' + GetXmlNodeName(attribute.Get()) + L"=\"";
        AppendEscapedAttribute(GetXmlNodeValue(attribute.Get()), out);
        out += L'"';
    }
}

void CXmlPrettyPrinter::WriteChildrenInline(IXMLDOMNode* node, CString& out)
{
    for (ComPtr<IXMLDOMNode> child = GetXmlFirstChild(node); child; child = GetXmlNextSibling(child.Get()))
        WriteInline(child.Get(), out);
}

bool CXmlPrettyPrinter::HasOnlyMarkupChildren(IXMLDOMNode* node)
{
    bool any = false;
    for (ComPtr<IXMLDOMNode> child = GetXmlFirstChild(node); child; child = GetXmlNextSibling(child.Get()))
    {
        DOMNodeType type = GetXmlNodeType(child.Get());
        if (type != NODE_ELEMENT && type != NODE_COMMENT && type != NODE_PROCESSING_INSTRUCTION)
            return false;
        any = true;
    }
    // An element with no children at all returns false here, so WriteBlock writes it inline as an
    // empty tag such as "<b/>" rather than as an open and close pair on separate lines.
    return any;
}
