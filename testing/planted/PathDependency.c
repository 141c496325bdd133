/* VellPathDependency.dll: a library found only through PATH, as the client libraries of a
   database driver are. The library search's test puts its folder on PATH. */
#include <windows.h>

__declspec(dllexport) int VellPathDependencyAnswer(void)
{
    return 42;
}
