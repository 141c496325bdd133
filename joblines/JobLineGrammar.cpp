#include "joblines/JobLineGrammar.h"

#include "common/PathHelpers.h"
#include "common/PathValidation.h"

#include <cwchar>

namespace
{
const wchar_t kTask[] = L"Task  ";

CString Unquote(const CString& argument)
{
    CString text = argument;
    if (!text.IsEmpty() && text[0] == L'"')
        text.Delete(0);
    if (!text.IsEmpty() && text[text.GetLength() - 1] == L'"')
        text.Delete(text.GetLength() - 1);
    return text;
}

Value ReadValue(const CString& argument, FlagForm form)
{
    Value value;
    value.text = form == FlagForm::Text ? Unquote(argument) : argument;
    value.number = _wtoi(argument);
    value.on = (form == FlagForm::OneText && argument == L"1") || (form == FlagForm::NonZero && value.number != 0) ||
               (form == FlagForm::One && value.number == 1);
    return value;
}
} // namespace

const wchar_t kMissingArguments[] = L"Command line arguments are missing.";

int FlagList::IndexOf(const wchar_t* name) const
{
    int index = 0;
    while (index < count && std::wcscmp(items[index].name, name) != 0)
        ++index;
    return index;
}

void Values::Apply(SendParam& record, JobSelection& selection) const
{
    for (int i = 0; i < m_flags.count; ++i)
        m_flags.items[i].set(m_values[static_cast<size_t>(i)], record, selection);
}

void FailJobLine(const CString& message)
{
    throw kTask + message;
}

bool IsFlag(const Args& args, int position, const wchar_t* name)
{
    return args[position].CompareNoCase(name) == 0;
}

Value FlagReader::Read(const JobFlag& flag, const CString& prefix)
{
    if (!IsFlag(m_args, m_position, flag.name))
        FailJobLine(prefix + flag.what + (flag.bare ? L"" : L" flag") + L" (" + flag.name + L") is missing.");
    const int valuePosition = m_position + 1;
    m_position += ArgsOf(1);
    return valuePosition < m_args.count ? ReadValue(m_args[valuePosition], flag.form) : Value();
}

Values FlagReader::ReadAll(FlagList flags, const CString& prefix)
{
    Values values(flags);
    for (int i = 0; i < flags.count && m_position < m_args.count; ++i)
        values.Set(i, Read(flags.items[i], prefix));
    return values;
}

void Checker::Require(bool ok, const CString& message) const
{
    if (!ok)
        FailJobLine(m_prefix + message);
}

void Checker::RequireFileName(const CString& name) const
{
    CString error;
    const bool valid = ValidateFileName(name, error);
    Require(valid, error);
}

void Checker::RequireFileName(const CString& name, const wchar_t* invalid) const
{
    CString error;
    const bool valid = ValidateFileName(name, error);
    Require(valid, invalid + name + L"'.");
}

void Checker::RequireFile(const CString& path, const wchar_t* what) const
{
    Require(FileExists(path), what + path + L"' does not exist.");
}

void Checker::RequireFolder(const CString& folder) const
{
    CString path = folder, error;
    AddTrailingSlash(path);
    const bool exists = EnsurePathExists(path, false) || (!folder.IsEmpty() && CreateDirectoryPath(path, error));
    Require(exists, L"Path '" + folder + L"' does not exist.");
}
