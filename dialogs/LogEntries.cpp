/*
 * Splits an entry's text at its two-blank separators into the four fields, and merges the texts of
 * the two event sources into one list ordered by a numeric date and time key. ReadLogTexts reads
 * both sources, appends the job runner's texts after the program's, and sorts them stably, so that
 * order decides between entries of equal time.
 */
#include "dialogs/LogEntries.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace
{
const wchar_t kSeparator[] = L"  ";

// The entry's date and time as one ordered number (year first); 0 when the text does not
// begin with one, so such entries count as the oldest.
long long TimeKey(const CString& text)
{
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // All six numbers must be read; a text with any of them missing keeps the key at 0.
    if (swscanf(text.GetString(), L"%d/%d/%d %d:%d:%d", &month, &day, &year, &hour, &minute, &second) != 6)
        return 0;
    // Every field below the year gets two decimal places, so comparing keys orders by year, then
    // month, day, hour, minute and second.
    return ((((year * 100LL + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 + second;
}
} // namespace

bool SplitLogText(const CString& text, LogEntry& entry)
{
    entry = LogEntry();
    int end = text.Find(kSeparator);
    if (end < 0)
        return false;
    entry.date = text.Left(end);
    CString* fields[] = {&entry.process, &entry.type};
    // Skips the separator's two characters.
    int start = end + 2;
    for (CString* field : fields)
    {
        end = text.Find(kSeparator, start);
        // When no separator is left, the process or type stays empty and the rest of the text
        // becomes the description.
        if (end < 0)
            break;
        *field = text.Mid(start, end - start);
        start = end + 2;
    }
    entry.description = text.Mid(start);
    return true;
}

bool ReadLogTexts(CEventLog& log, CStringArray& texts, CString& error)
{
    texts.RemoveAll();
    CStringArray program, jobs;
    // The job runner's source is read only if the program's was read.
    if (!log.Read(nullptr, kProgramEventSource, program) || !log.Read(nullptr, kJobEventSource, jobs))
    {
        error = log.GetErrorText();
        return false;
    }
    // The program's texts come first, so the stable sort keeps them ahead of job entries of equal
    // time.
    program.Append(jobs);
    std::vector<CString> merged(program.begin(), program.end());
    std::stable_sort(merged.begin(), merged.end(),
                     [](const CString& a, const CString& b) { return TimeKey(a) < TimeKey(b); });
    for (const CString& text : merged)
        texts.Add(text);
    return true;
}
