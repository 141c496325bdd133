#pragma once
// RecordFields: a record's persisted fields, each written once as its registry value
// name, its member and the save parts beyond 0 that write it. Comparison, the copy of a
// part and the registry values all read this one table:
//
//   const RecordFields<InfoScFile>& InfoScFile::Fields()
//   {
//       static const RecordFields<InfoScFile> fields{
//           FieldOf<&InfoScFile::FName>(L"FName", {2}),
//           FieldOf<&InfoScFile::ShowDlg>(L"ShowDlg", {1}),
//           ...,
//       };
//       return fields;
//   }
//
// The table's order is the registry load order. A field with a null name is compared
// and copied but not stored from the table: the web password, which its record stores
// enciphered, and the fax's image type, kept in memory only.
#include "Info/RegistryValues.h"

#include <initializer_list>
#include <vector>

template <class R> struct RecordField
{
    const wchar_t* name;
    unsigned parts; // bit p set: save part p writes the field; part 0 writes every one
    bool (*equal)(const R& a, const R& b);
    void (*copy)(const R& from, R& to);
    void (*add)(RegistryValues& values, const RecordField& field, R& record);
};

template <class R> class RecordFields
{
public:
    RecordFields(std::initializer_list<RecordField<R>> fields) : m_fields(fields) {}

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

private:
    std::vector<RecordField<R>> m_fields;
};

namespace RecordFieldsImpl
{
template <class Pointer> struct MemberOf;
template <class R, class T> struct MemberOf<T R::*>
{
    using Record = R;
};

constexpr unsigned PartMask(std::initializer_list<unsigned> parts)
{
    unsigned mask = 1u;
    for (unsigned p : parts)
        mask |= 1u << p;
    return mask;
}
} // namespace RecordFieldsImpl

// The table row of a member: its registry value name and the save parts beyond 0.
template <auto Member, class R = typename RecordFieldsImpl::MemberOf<decltype(Member)>::Record>
RecordField<R> FieldOf(const wchar_t* name, std::initializer_list<unsigned> parts)
{
    return {name, RecordFieldsImpl::PartMask(parts), [](const R& a, const R& b) { return a.*Member == b.*Member; },
            [](const R& from, R& to) { to.*Member = from.*Member; },
            [](RegistryValues& values, const RecordField<R>& field, R& record) {
                values.Add(field.name, record.*Member, field.parts);
            }};
}
