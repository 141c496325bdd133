#pragma once
// RecordFieldVisitor: what RecordFields::Visit hands each configuration file element of
// a record to, in the file's order: a text, a flag, or a number with the range the
// program can use. The configuration file's walker writes or reads them through it.
#include "framework/CString.h"

class RecordFieldVisitor
{
public:
    virtual void Text(const wchar_t* element, CString& field) = 0;
    virtual void Flag(const wchar_t* element, bool& field) = 0;
    // The field's number in value; true when the visitor put a new one there for the
    // field to take.
    virtual bool Number(const wchar_t* element, long long& value, long long min, long long max) = 0;

protected:
    ~RecordFieldVisitor() = default;
};
