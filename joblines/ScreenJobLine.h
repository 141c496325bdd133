#pragma once
// The screen capture's job line: its description, which both the reader and the tasks
// manager's writer follow, and its reader.
//
// A screen line is "-type VELLUMOR_SC", the head (the destination, the selection type
// and the size), the destination's own flags, then the tail: none of it, duration and
// frequency, or all three.
#include "joblines/CJobLine.h"
#include "joblines/JobLineGrammar.h"

// The head's flags: the destination (its record's type), then the selection.
extern const JobFlag kDestinationFlag;
extern const JobFlag kSelectionTypeFlag;
extern const JobFlag kSizeFlag;
// The tail's flags, the selection's duration, frequency and cursor switch.
FlagList ScreenTailFlags();

// One destination's part of a screen line, keyed by its record's type.
struct DestinationLine
{
    EnumSendParam type;
    // The flags between the head and the tail, each with its record member.
    FlagList flags;
    void (*check)(const SendParam& record, const Checker& check);

    CString Prefix() const;
    // The line has the destination's flags and as much of the tail as a line may carry.
    bool Accepts(int argc) const;
};

// The description of the destination of that record type, SP_SC_FILE to SP_SC_WEB; null
// for any other.
const DestinationLine* FindDestinationLine(int type);

// Reads a "VELLUMOR_SC" line into line's record and selection, then, with validate,
// checks them. Throws the failure text on any error.
void ReadScreenLine(CJobLine& line, const Args& args, bool validate);
