#pragma once
// RecordOperations: what the program does to a settings record knowing only its type:
// make one with its class's defaults, copy, compare and assign it, copy the fields of a
// save part, set the flag that shows its dialog at each capture, and hand its
// configuration-file values to a visitor. The rows of the destination and capture-kind
// tables hold them, made for the row's record class by OperationsOf; each takes
// records of the row's type only.
//
// Header only, like the tables that hold them: Info.dll exports the record classes,
// and each module makes the operations it uses.
#include "Info/RecordFields.h"
#include "Info/SendParam.h"

#include <memory>

struct RecordOperations
{
    EnumSendParam type;
    // A record with the class's defaults (nothing read from the registry).
    std::unique_ptr<SendParam> (*create)();
    std::unique_ptr<SendParam> (*clone)(const SendParam& record);
    bool (*equals)(const SendParam& a, const SendParam& b);
    void (*assign)(SendParam& target, const SendParam& source);
    // Copies the fields that the save part writes (0: every field).
    void (*copyPart)(const SendParam& source, SendParam& target, unsigned int part);
    void (*setDisplayFlag)(SendParam& record, bool show);
    // Hands each configuration file value of the record to the visitor.
    void (*visitFields)(RecordFieldVisitor& visitor, SendParam& record);
};

namespace RecordOperationsImpl
{
// The operations of a record class R whose show-dialog flag is the member Flag (of R or
// of a class R derives from, as the movie playback's is of the video playback).
template <class R, auto Flag> struct Of
{
    static std::unique_ptr<SendParam> Create() { return std::make_unique<R>(); }
    static std::unique_ptr<SendParam> Clone(const SendParam& record)
    {
        return std::make_unique<R>(static_cast<const R&>(record));
    }
    static bool Equals(const SendParam& a, const SendParam& b)
    {
        return static_cast<const R&>(a) == static_cast<const R&>(b);
    }
    static void Assign(SendParam& target, const SendParam& source)
    {
        static_cast<R&>(target) = static_cast<const R&>(source);
    }
    static void CopyPart(const SendParam& source, SendParam& target, unsigned int part)
    {
        R::Fields().CopyPart(static_cast<const R&>(source), static_cast<R&>(target), part);
    }
    static void SetDisplayFlag(SendParam& record, bool show) { static_cast<R&>(record).*Flag = show; }
    static void VisitFields(RecordFieldVisitor& visitor, SendParam& record)
    {
        R::Fields().Visit(visitor, static_cast<R&>(record));
    }
};
} // namespace RecordOperationsImpl

// The operations of the records of that type, of class R, whose show-dialog flag is Flag.
template <class R, auto Flag> constexpr RecordOperations OperationsOf(EnumSendParam type)
{
    using Ops = RecordOperationsImpl::Of<R, Flag>;
    return {type,         &Ops::Create,   &Ops::Clone,          &Ops::Equals,
            &Ops::Assign, &Ops::CopyPart, &Ops::SetDisplayFlag, &Ops::VisitFields};
}

// Puts the live record (null: the program holds none) into the member, a record of the
// row's type; without a live record of that type the member loads the stored one.
inline void TakeLiveOrStoredRecord(const RecordOperations& row, const SendParam* live, SendParam& member)
{
    if (live && live->GetType() == row.type)
        row.assign(member, *live);
    else
        member.LoadFromRegistry();
}
