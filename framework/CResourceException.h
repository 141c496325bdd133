#pragma once
// CResourceException: thrown when a system resource the program cannot run without
// (a window class, a GDI object) cannot be made. The object that failed may give the
// text its user is told; whoever catches the exception shows that text.
#include "framework/CString.h"

#include <stdexcept>

class CResourceException : public std::runtime_error
{
public:
    CResourceException() : std::runtime_error("A system resource could not be allocated.") {}
    explicit CResourceException(const CString& text) : CResourceException() { m_text = text; }

    // The failing object's text for its user; empty when it gave none.
    const CString& GetText() const { return m_text; }

private:
    CString m_text;
};
