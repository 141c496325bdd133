#pragma once
// The program's HTML help and the F1 key.
#include "framework/CString.h"
#include <functional>

// The command that asks the main window for help.
#ifndef ID_HELP
#define ID_HELP 0xE146
#endif

// The help file of the programs, beside them.
const wchar_t kProgramHelpFile[] = L"Vellumor.chm";

// The help context of a resource (a dialog template, a menu) is this base plus its id.
const DWORD kResourceHelpBase = 0x20000;

// Opens helpFile from the program's folder in HTML Help: at context id topic when
// command is HELP_CONTEXT (1), else at the file's default topic. A failure is shown in a
// message box titled "Help Error". HTML Help (hhctrl.ocx) is loaded on first use.
void ShowHtmlHelp(DWORD_PTR topic, UINT command, const CString& helpFile);

// What ShowHtmlHelp hands to HTML Help: the owner window, the help file's full path, the
// HH_* command and its data; returns the help window, null on failure. Tests put a
// recorder in place of HTML Help; an empty handler restores it.
using HtmlHelpHandler = std::function<HWND(HWND owner, const CString& path, UINT command, DWORD_PTR data)>;
// Installs the handler for every later request and returns the previous one.
HtmlHelpHandler SetHtmlHelpHandler(HtmlHelpHandler handler);

// Sends ID_HELP to the main window when there is one and neither Shift, Ctrl nor Alt is
// down; true when it was sent.
bool ProcessHelpKey();
