#pragma once
// The screen saver's picture folder "ImgPath", which the main program names at every start
// for the current user: the screen-capture folder + "\Screen Saver", where the screen-saver
// destination writes its pictures. It is kept under the user's settings, which a standard
// user can write; the machine's key is never written.

// Writes the folder; a failure is silent and leaves the value as it was.
void WriteScreenSaverFolder();
