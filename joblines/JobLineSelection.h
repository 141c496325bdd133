#pragma once
// The selection of a screen or movie job line: its type, the points or window title of
// its size text, and the check that the points or title are enough for the type.
#include "joblines/CJobLine.h"
#include "joblines/JobLineGrammar.h"

// The selection type's value, which must be SCT_FREE_HAND to SCT_DESKTOP; any other
// fails with prefix.
int ReadSelectionType(int value, const CString& prefix);

// Free hand, polygon and rectangle always, and an ellipse with a size text, read the
// size text as x,y pairs into points; the other types keep it as text (a window's title).
// What the type does not read stays empty.
void ReadSelection(int selectionType, const CString& sizeText, CArray<POINT>& points, CString& text);

// A point selection needs a size text that reads as points (digits and commas alone) and
// its fewest points, a window selection a title.
void CheckSelection(const CJobLine& line);
