/*
 * Opens each of the main window's dialogs; the modal ones run on a temporary object. Find is
 * created once into the caller's pointer, and later calls only show it and bring it forward.
 */
#include "dialogs/ProgramDialogs.h"

#include "dialogs/CDlgLogs.h"
#include "dialogs/CDlgOptions.h"
#include "dialogs/CDlgScLastCapture.h"

void ShowErrorsLog(HWND parent)
{
    CDlgLogs(parent).DoModal();
}

INT_PTR ShowOptions(CGlobalOptions& options, HWND parent)
{
    return CDlgOptions(options, parent).DoModal();
}

void ShowLastCapture(HBITMAP picture, HWND parent)
{
    CDlgScLastCapture(picture, parent).DoModal();
}

void OpenFind(std::unique_ptr<CDlgSearch>& finder, ISearchHost& host, HWND parent)
{
    if (!finder)
    {
        finder = std::make_unique<CDlgSearch>(host, parent);
        // If the window cannot be created, the object is dropped so that the next call tries
        // again.
        if (!finder->Create(parent))
        {
            finder.reset();
            return;
        }
    }
    ShowWindow(*finder, SW_SHOW);
    SetForegroundWindow(*finder);
}
