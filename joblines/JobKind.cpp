#include "joblines/JobKind.h"

JobKind JobKindOf(const CString& typeWord)
{
    for (const CaptureKindEntry& row : kCaptureKindTable)
        if (typeWord.CompareNoCase(row.typeWord) == 0)
            return row.job;
    return JobKind::None;
}

const wchar_t* JobKindTypeWord(JobKind kind)
{
    const CaptureKindEntry* row = FindJobKind(kind);
    return row ? row->typeWord : L"";
}

const wchar_t* JobKindName(JobKind kind)
{
    const CaptureKindEntry* row = FindJobKind(kind);
    return row ? row->word : L"*Unknown*";
}

CString JobKindPrefix(JobKind kind)
{
    return JobKindName(kind) + CString(L"  ");
}

CString JobStepPrefix(JobKind kind, bool record)
{
    return JobKindPrefix(kind) + (record ? L"Recording: " : L"Playing: ");
}
