#pragma once
// The description of one flag of a job line: its name, how its value is read, the words
// its "is missing" message names it by, and the member of the job's record (or of its
// selection) that its value belongs to, which the reader sets and the writer writes.
#include "Info/SendParam.h"
#include "framework/CString.h"
#include "joblines/JobSelection.h"

#include <memory>
#include <type_traits>

// How the argument after a flag is read.
enum class FlagForm
{
    Text,    // one leading and one trailing double quote removed
    Plain,   // as given
    Number,  // the leading decimal integer, 0 without digits
    OneText, // on exactly when the argument is "1"
    NonZero, // on when the number is not 0
    One,     // on when the number is 1
};

// One flag's value; a flag beyond the last argument keeps these empty defaults.
struct Value
{
    CString text;
    int number = 0;
    bool on = false;
};

struct JobFlag
{
    const wchar_t* name;
    FlagForm form;
    // Names the flag in the "is missing" message.
    const wchar_t* what;
    // The message names the flag without the word "flag".
    bool bare = false;
    // The member the flag stands for, in the job's record or in its selection (FlagOf).
    // Null for the flags that pick what a line holds: the destination, a recording or a
    // playing.
    void (*set)(const Value& value, SendParam& record, JobSelection& selection) = nullptr;
    // The member's value as a text, or as a decimal number, before the writer quotes it.
    CString (*get)(const SendParam& record, const JobSelection& selection) = nullptr;
};

namespace FlagMember
{
template <class Pointer> struct Of;
template <class R, class T> struct Of<T R::*>
{
    using Owner = R;
    using Type = T;
};

// The object holding a member of Owner: the selection, or the record as its class.
template <class Owner, class Record, class Selection> auto& Holder(Record& record, Selection& selection)
{
    if constexpr (std::is_same_v<Owner, JobSelection>)
        return selection;
    else
        return static_cast<std::conditional_t<std::is_const_v<Record>, const Owner&, Owner&>>(record);
}

template <class T> T ValueAs(const Value& value)
{
    if constexpr (std::is_same_v<T, CString>)
        return value.text;
    else if constexpr (std::is_same_v<T, bool>)
        return value.on;
    else
        return static_cast<T>(value.number);
}

template <class T> CString TextOf(const T& member)
{
    if constexpr (std::is_same_v<T, CString>)
        return member;
    else
    {
        CString text;
        text.Format(L"%lld", static_cast<long long>(member));
        return text;
    }
}

constexpr bool IsSwitch(FlagForm form)
{
    return form == FlagForm::OneText || form == FlagForm::NonZero || form == FlagForm::One;
}
} // namespace FlagMember

// The description of the flag that stands for Member, a member of a settings record or
// of JobSelection: a switch is a bool, a text a CString, a number any other member.
template <auto Member, FlagForm form>
constexpr JobFlag FlagOf(const wchar_t* name, const wchar_t* what, bool bare = false)
{
    using Owner = typename FlagMember::Of<decltype(Member)>::Owner;
    using Type = typename FlagMember::Of<decltype(Member)>::Type;
    static_assert(std::is_same_v<Type, bool> == FlagMember::IsSwitch(form), "a switch is read into a bool");
    static_assert(form == FlagForm::Plain || std::is_same_v<Type, CString> == (form == FlagForm::Text),
                  "a text is read into a CString");
    return {name,
            form,
            what,
            bare,
            [](const Value& value, SendParam& record, JobSelection& selection) {
                FlagMember::Holder<Owner>(record, selection).*Member = FlagMember::ValueAs<Type>(value);
            },
            [](const SendParam& record, const JobSelection& selection) {
                return FlagMember::TextOf(FlagMember::Holder<Owner>(record, selection).*Member);
            }};
}

// The settings record a job line starts from, before its flags are read into it: the
// record's defaults with its dialog switch off, as a job never shows a dialog.
template <class Record, auto ShowDialog> std::unique_ptr<SendParam> JobRecord()
{
    auto record = std::make_unique<Record>();
    (*record).*ShowDialog = false;
    return record;
}
