#pragma once
// The job lines of training, audio, video and movie capture: their descriptions, which
// both the reader and the tasks manager's writer follow, and their reader. A line is
// "-type" and the kind's type word, the kind's type flag (1 a recording, 0 a playing),
// then the flags of that recording or playing.
#include "joblines/CJobLine.h"
#include "joblines/JobLineGrammar.h"

// How many of its flags the line of a recording or playing carries.
enum class Length
{
    AllOrMore,        // every flag; the arguments after them are ignored
    AllOrFirst,       // every flag, or only those before the first optional one
    AllOrOnePairMore, // every flag, or every flag and one more flag and value, ignored
};

// One recording or playing of a kind, keyed by its record's type.
struct MediaStepLine
{
    EnumSendParam type;
    // Each flag with its member of the record or of the selection.
    FlagList flags;
    Length length;
    // With AllOrFirst: the first of the flags a line carries all or none of.
    const wchar_t* firstOptional;
    // The record before its flags are read.
    std::unique_ptr<SendParam> (*make)();
    void (*check)(const SendParam& record, const Checker& check);
    // The line carries a selection (a movie recording's), read and checked with it.
    bool selection = false;

    bool Accepts(int argc) const;
};

// A capture kind other than the screen's: its type flag picks recording or playing.
struct MediaKindLine
{
    JobKind kind;
    JobFlag typeFlag;
    MediaStepLine recording;
    MediaStepLine playing;
};

// The description of the kind whose recording or playing has that record type; null
// for any other type.
const MediaKindLine* FindMediaKindLine(int type);

// Reads the line of a recording or playing into line's record (and, for a movie
// recording, its selection), then, with validate, checks them. A line of any other
// kind is left as it is. Throws the failure text on any error.
void ReadMediaLine(CJobLine& line, const Args& args, bool validate);
