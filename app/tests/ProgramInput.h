#pragma once
// Real input to the program's windows. Each call sends its events as one batch and waits
// until they have passed the low-level hooks (TestInput.h), so that they reach the
// program's queue in the order of the calls; a call that the next input depends on also
// waits until the window's thread has taken them (MainProgram::TookInput).
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <windows.h>

namespace app_test
{
// A left click in the middle of the window.
bool ClickCenterOf(HWND window);
// Makes the window's top-level window active and waits until its thread has read what the
// activation brought: as a window activates, Wine sets Ctrl, Shift and Alt of the key state
// from the X keyboard, where injected keys are up, so a modifier pressed before that would
// be let go. A failure says which step did not happen and where the input was then.
::testing::AssertionResult ActivateSettled(HWND window);
// Activates the control's window (ActivateSettled), clicks in the middle of the control and
// waits until it has the keyboard focus: keys sent before that reach the window that had it.
::testing::AssertionResult ClickToFocus(HWND control);
// A left double click at the screen point over the window, once the window's thread has
// taken the pointer's move there: a title tip that the move shows is up before the first
// press.
bool DoubleClickAt(HWND window, POINT point);
// Presses the keys in their order and lets them go in the reverse order: modifiers first.
bool PressTogether(std::initializer_list<WORD> keys);
// Presses and lets go of each key in turn.
bool PressInTurn(std::initializer_list<WORD> keys);
// Ctrl+Shift+F9 sent in one batch, not waited for: nothing else comes between the
// modifiers' presses and F9's, and no hook of the test's own sees the keys. The window is
// first activated (ActivateSettled): the hot keys check the key state as F9 goes down.
// False when that activation fails.
bool PressTrainingHotKey(HWND window);
// Moves the pointer a few pixels to and fro until done holds (a training recording takes
// the moves as its events); false after the limit.
bool MoveUntil(const std::function<bool()>& done, DWORD limitMs);
} // namespace app_test
