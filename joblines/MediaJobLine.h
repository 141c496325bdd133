#pragma once
// The reader of the job lines of training, audio, video and movie capture: the kind's
// type flag picks its recording or its playing, whose flags follow.
#include "joblines/CJobLine.h"
#include "joblines/JobLineGrammar.h"

// Reads the line of a recording or playing into line's record (and, for a movie
// recording, its selection), then, with validate, checks them. A line of any other
// kind is left as it is. Throws the failure text on any error.
void ReadMediaLine(CJobLine& line, const Args& args, bool validate);
