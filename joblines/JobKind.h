#pragma once
// The kind a job line names by its type word (JobKind, one per row of the capture-kind
// table), and the words a kind's failure texts start with.
#include "Info/CaptureKindTable.h"
#include "framework/CString.h"

// The kind of the type word, compared ignoring case; None for any other word.
JobKind JobKindOf(const CString& typeWord);
// The type word of a kind ("VELLUMOR_SC"); empty for None.
const wchar_t* JobKindTypeWord(JobKind kind);
// "Screen", "Training", "Audio", "Video", "Movie"; "*Unknown*" for None (a line whose
// kind is not known).
const wchar_t* JobKindName(JobKind kind);
// The start of the kind's failure texts: its name and two blanks ("Audio  ").
CString JobKindPrefix(JobKind kind);
// The start of the failure texts of a recording or a playing: "Audio  Recording: ",
// "Audio  Playing: ".
CString JobStepPrefix(JobKind kind, bool record);
