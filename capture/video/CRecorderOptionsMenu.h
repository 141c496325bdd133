#pragma once
// CRecorderOptionsMenu: the device part of the video recorder's Options menu, made anew
// for each pair of devices opened. After the menu's fixed items come an item for each
// dialog that the devices offer (the driver's own dialogs, or else the property pages of
// the filters, their pins, the crossbars, the TV tuner and TV audio) and a Video Input
// submenu for the inputs of a crossbar in front of the video device.
#include "capture/video/CCaptureFilters.h"

#include <windows.h>

class CRecorderOptionsMenu
{
public:
    CRecorderOptionsMenu();

    // Replaces the items after the fixed ones with those of the opened filters, and
    // routes the crossbar to the tuner's input (else the first).
    void Make(HMENU options, const CCaptureFilters& filters);
    // The position of the dialog's item among the dialog items, -1 when absent.
    int Position(int dialog) const { return m_positions[dialog]; }
    // The dialog of a dialog item's command; false when no item has the command.
    bool DialogOf(UINT id, CCaptureFilters::Dialog& dialog) const;
    // Routes the crossbar to the input and checks its item; nothing for another input.
    void SelectVideoInput(int input, const CCaptureFilters& filters);
    // The crossbar's inputs that the submenu has room for.
    static long VideoInputCount(const CCaptureFilters& filters);

private:
    void AppendDialogItem(HMENU options, int& n, CCaptureFilters::Dialog dialog, const wchar_t* text);
    void MakeVideoInputMenu(HMENU options, const CCaptureFilters& filters);

    int m_positions[CCaptureFilters::kDialogCount];
    HMENU m_videoInputMenu = nullptr;
};
