#include "pagekit/MapiPresence.h"

#include "common/LibrarySearch.h"

#include <windows.h>

bool IsMapiPresent()
{
    static bool present = false;
    if (!present)
        present = GetProfileIntW(L"MAIL", L"MAPI", 0) != 0 && IsSystemLibraryPresent(L"MAPI32.DLL");
    return present;
}
