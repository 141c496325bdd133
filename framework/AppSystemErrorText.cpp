#include "framework/AppSystemErrorText.h"

CLocalMemory<wchar_t> AppSystemMessage(DWORD code, HMODULE module)
{
    wchar_t* text = nullptr;
    const DWORD source = module ? FORMAT_MESSAGE_FROM_HMODULE : FORMAT_MESSAGE_FROM_SYSTEM;
    // A library's table may lack the user's language: language 0 takes the first the table
    // holds of neutral, the thread's, the user's, the system's and US English.
    const DWORD language = module ? 0 : MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT);
    // A failing call allocates nothing and leaves text null.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS | source, module, code, language,
                   reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    return CLocalMemory<wchar_t>(text);
}

CString AppSystemErrorText(DWORD code, HMODULE module)
{
    CString text(AppSystemMessage(code, module).Get());
    return text.TrimRight();
}
