#pragma once
// Every message box of the programs goes through AppMessageBox, so that a test (or an
// unattended run) can answer it without a window ever blocking.
#include "framework/CString.h"
#include <functional>

// Receives the text, caption and MB_* style; returns the button id (IDOK, IDYES, ...).
using MessageBoxHandler = std::function<int(const CString& text, const CString& caption, UINT type)>;

// Installs a handler for every later box and returns the previous one (empty: real boxes).
// The handler receives the type the caller asked for; AppAnsweredMessageBox tells how the
// box would have been shown.
MessageBoxHandler AppSetMessageBoxHandler(MessageBoxHandler handler);

// The owner and MB_* style a box is shown with.
struct MessageBoxPlacement
{
    HWND owner;
    UINT type;
};
// A box is owned by the window that asks while that window is visible. A box owned by a
// hidden window (the main window hidden in the tray) would get no taskbar button and could
// open behind the active window: such a box, and one asked without an owner, has none, is
// modal to every window of the thread (MB_TASKMODAL, unless the caller chose a modality)
// and comes to the front above other programs' windows (MB_SETFOREGROUND | MB_TOPMOST).
MessageBoxPlacement AppPlaceMessageBox(HWND owner, UINT type);
// Inside a handler: the placement of the box being answered.
MessageBoxPlacement AppAnsweredMessageBox();

// owner: the window that asks (placed by AppPlaceMessageBox).
int AppMessageBox(const CString& text, UINT type = MB_OK, HWND owner = nullptr);
int AppMessageBox(UINT stringId, UINT type = MB_OK, HWND owner = nullptr);
// A box with a caption of its own instead of the program's name.
int AppMessageBox(const CString& text, const CString& caption, UINT type, HWND owner = nullptr);

// The caption of every box: the program's name.
void AppSetMessageBoxCaption(const CString& caption);
