#pragma once
// The reader of a screen capture's job line: the destination, the selection and the
// destination's own flags and tail.
#include "joblines/CJobLine.h"
#include "joblines/JobLineGrammar.h"

// Reads a "VELLUMOR_SC" line into line's record and selection, then, with validate,
// checks them. Throws the failure text on any error.
void ReadScreenLine(CJobLine& line, const Args& args, bool validate);
