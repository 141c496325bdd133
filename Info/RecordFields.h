#pragma once
// RecordFields: a record's persisted fields, each written once as its registry value
// name, its member, the save parts beyond 0 that write it and, when the configuration
// file carries it, its element there. Comparison, the copy of a part, the registry
// values and the configuration file all read this one table:
//
//   const RecordFields<InfoScFile>& InfoScFile::Fields()
//   {
//       static const RecordFields<InfoScFile> fields{
//           FieldOf<&InfoScFile::FName>(L"FName", {PART_MAIN}, {L"filename", 1}),
//           FieldOf<&InfoScFile::FType>(L"FType", {PART_MAIN}, {L"filetype", 3, FT_BMP, FT_PNG}),
//           FieldOf<&InfoScFile::ShowDlg>(L"ShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 5}),
//           ...,
//       };
//       return fields;
//   }
//
// The table's order is the registry load order; the element positions give the file's.
// A field with a null name is compared, copied and carried by the file but not stored
// from the table: the web password, which its record stores enciphered, and the fax's
// image type, kept in memory only. A field without an element is not in the file.
#include "Info/RecordFieldVisitor.h"
#include "Info/RegistryValues.h"
#include "Info/SaveParts.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <type_traits>
#include <vector>

// A field's element in the configuration file. A number's range is the values the
// program can use, which a file must keep to (any 32-bit number when left out; a flag
// takes any, a text has none).
struct FieldElement
{
    const wchar_t* name; // null: the file does not carry the field
    int position;        // among the record's elements, 1 for the first
    long long min = INT_MIN;
    long long max = INT_MAX;
    // A number stored in the registry outside the range loads as its least.
    bool clampOnLoad = false;
};

template <class R> struct RecordField
{
    const wchar_t* name;
    unsigned parts; // bit p set: save part p writes the field; part 0 writes every one
    FieldElement element;
    bool (*equal)(const R& a, const R& b);
    void (*copy)(const R& from, R& to);
    void (*add)(RegistryValues& values, const RecordField& field, R& record);
    void (*visit)(RecordFieldVisitor& visitor, const RecordField& field, R& record);
};

template <class R> class RecordFields
{
public:
    RecordFields(std::initializer_list<RecordField<R>> fields) : m_fields(fields)
    {
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].element.name)
                m_fileOrder.push_back(i);
        std::stable_sort(m_fileOrder.begin(), m_fileOrder.end(), [this](size_t a, size_t b) {
            return m_fields[a].element.position < m_fields[b].element.position;
        });
    }

    bool Equal(const R& a, const R& b) const
    {
        for (const RecordField<R>& f : m_fields)
            if (!f.equal(a, b))
                return false;
        return true;
    }

    // Copies the fields that save part `part` writes; part 0 copies every field and an
    // unknown part none.
    void CopyPart(const R& from, R& to, unsigned int part) const
    {
        if (part >= 32)
            return;
        for (const RecordField<R>& f : m_fields)
            if (f.parts & (1u << part))
                f.copy(from, to);
    }

    // The registry values of the record's named fields under the subkey.
    RegistryValues Values(const wchar_t* subKey, R& record) const
    {
        RegistryValues values(subKey);
        for (const RecordField<R>& f : m_fields)
            if (f.name)
                f.add(values, f, record);
        return values;
    }

    // Hands the visitor each field the configuration file carries, in the file's order.
    void Visit(RecordFieldVisitor& visitor, R& record) const
    {
        for (size_t i : m_fileOrder)
            m_fields[i].visit(visitor, m_fields[i], record);
    }

private:
    std::vector<RecordField<R>> m_fields;
    std::vector<size_t> m_fileOrder; // rows with an element, by position
};

namespace RecordFieldsImpl
{
template <class Pointer> struct MemberOf;
template <class R, class T> struct MemberOf<T R::*>
{
    using Record = R;
    using Type = T;
};

constexpr unsigned PartMask(std::initializer_list<unsigned> parts)
{
    unsigned mask = 1u;
    for (unsigned p : parts)
        mask |= 1u << p;
    return mask;
}

// Integers and enumerations: the fields that have a range.
template <class T> constexpr bool kIsNumber = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;
} // namespace RecordFieldsImpl

// The table row of a member: its registry value name, the save parts beyond 0 and its
// configuration file element.
template <auto Member, class R = typename RecordFieldsImpl::MemberOf<decltype(Member)>::Record>
RecordField<R> FieldOf(const wchar_t* name, std::initializer_list<unsigned> parts, FieldElement element = {})
{
    using T = typename RecordFieldsImpl::MemberOf<decltype(Member)>::Type;
    return {name,
            RecordFieldsImpl::PartMask(parts),
            element,
            [](const R& a, const R& b) { return a.*Member == b.*Member; },
            [](const R& from, R& to) { to.*Member = from.*Member; },
            [](RegistryValues& values, const RecordField<R>& field, R& record) {
                values.Add(field.name, record.*Member, field.parts);
                if constexpr (RecordFieldsImpl::kIsNumber<T>)
                    if (field.element.clampOnLoad)
                        values.LoadWithin(static_cast<int>(field.element.min), static_cast<int>(field.element.max));
            },
            [](RecordFieldVisitor& visitor, const RecordField<R>& field, R& record) {
                const FieldElement& e = field.element;
                if constexpr (std::is_same_v<T, bool>)
                    visitor.Flag(e.name, record.*Member);
                else if constexpr (RecordFieldsImpl::kIsNumber<T>)
                {
                    long long value = static_cast<long long>(record.*Member);
                    if (visitor.Number(e.name, value, e.min, e.max))
                        record.*Member = static_cast<T>(value);
                }
                else
                    visitor.Text(e.name, record.*Member);
            }};
}
