#pragma once
// The pieces the job line's reader and writer share: the table of a line's flags
// (JobFlag.h), the reader that walks them in order, and the checks whose failures start
// with a reader's prefix. Every failure throws "Task  " and its message.
#include "Info/SendParam.h"
#include "framework/CString.h"
#include "joblines/JobFlag.h"

#include <vector>

// A table of flags in the order a line carries them.
struct FlagList
{
    template <int N> constexpr FlagList(const JobFlag (&flags)[N]) : items(flags), count(N) {}

    // The place of the flag of that name in the table; count when it has none.
    int IndexOf(const wchar_t* name) const;

    const JobFlag* items;
    int count;
};

// The arguments a number of flags take, each flag with its value.
constexpr int ArgsOf(int flags)
{
    return 2 * flags;
}

// The values of a table's flags, in the table's order.
class Values
{
public:
    explicit Values(FlagList flags) : m_flags(flags), m_values(static_cast<size_t>(flags.count)) {}

    void Set(int index, const Value& value) { m_values[static_cast<size_t>(index)] = value; }
    // Gives every flag's member its value.
    void Apply(SendParam& record, JobSelection& selection) const;

private:
    FlagList m_flags;
    std::vector<Value> m_values;
};

// The process arguments, argument 0 being the program.
struct Args
{
    int count;
    const wchar_t* const* items;

    CString operator[](int index) const { return items[index]; }
};

// Arguments before a kind's own flags: the program, "-type" and the type word.
const int kTypeArgs = 3;

extern const wchar_t kMissingArguments[];

// Throws "Task  " followed by message.
[[noreturn]] void FailJobLine(const CString& message);

// The argument at position is the flag of that name, compared ignoring case.
bool IsFlag(const Args& args, int position, const wchar_t* name);

// Reads a line's flags in order, each followed by its value, from a position on.
class FlagReader
{
public:
    FlagReader(const Args& args, int position) : m_args(args), m_position(position) {}

    // The flag expected next, which the line must still hold, and its value (empty
    // values when the line ends after the flag). Any other argument fails with prefix.
    Value Read(const JobFlag& flag, const CString& prefix);
    // The table's flags in order, until the arguments run out; the flags beyond keep
    // empty values.
    Values ReadAll(FlagList flags, const CString& prefix);

private:
    const Args& m_args;
    int m_position;
};

// The record a reader built, as the class its type stands for.
template <class Record> const Record& As(const SendParam& record)
{
    return static_cast<const Record&>(record);
}

// The checks of one reader: every message starts with the reader's prefix.
class Checker
{
public:
    explicit Checker(const CString& prefix) : m_prefix(prefix) {}

    void Require(bool ok, const CString& message) const;
    void RequireText(const CString& text, const wchar_t* message) const { Require(!text.IsEmpty(), message); }
    // The name checker's own message follows the prefix.
    void RequireFileName(const CString& name) const;
    // invalid, the name and "'." follow the prefix.
    void RequireFileName(const CString& name, const wchar_t* invalid) const;
    void RequireFile(const CString& path, const wchar_t* what) const;
    // A missing folder is created: nobody is there to answer a question.
    void RequireFolder(const CString& folder) const;
    // A timed capture shorter than a second would never end.
    void RequireDuration(int seconds) const { Require(seconds >= 1, L"The duration must be at least 1 second."); }

private:
    CString m_prefix;
};
