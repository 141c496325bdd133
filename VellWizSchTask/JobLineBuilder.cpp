#include "VellWizSchTask/JobLineBuilder.h"

#include "VellWizSchTask/JobLineText.h"
#include "joblines/JobFlagNames.h"
#include "joblines/MediaJobLine.h"
#include "joblines/ScreenJobLine.h"

namespace
{
// Appends flags and their values, each after one blank.
class LineWriter
{
public:
    explicit LineWriter(JobKind kind) : m_line(JobFlagName::kType)
    {
        m_line += L' ';
        m_line += JobKindTypeWord(kind);
    }

    // A flag that picks what the line holds, with its number.
    LineWriter& Number(const JobFlag& flag, long long value)
    {
        CString text;
        text.Format(L"%lld", value);
        return Add(flag.name, text);
    }
    // A flag with its member's value, quoted as its form is read back.
    LineWriter& Member(const JobFlag& flag, const SendParam& record, const JobSelection& selection)
    {
        const CString value = flag.get(record, selection);
        if (flag.form == FlagForm::Text)
            return Add(flag.name, QuoteJobText(value));
        return Add(flag.name, flag.form == FlagForm::Plain ? QuoteJobPlain(value) : value);
    }
    LineWriter& Members(FlagList flags, const SendParam& record, const JobSelection& selection)
    {
        for (int i = 0; i < flags.count; ++i)
            Member(flags.items[i], record, selection);
        return *this;
    }
    const CString& Line() const { return m_line; }

private:
    LineWriter& Add(const wchar_t* flag, const CString& value)
    {
        m_line += L' ';
        m_line += flag;
        m_line += L' ';
        m_line += value;
        return *this;
    }

    CString m_line;
};

// The head, the destination's own flags, then the whole tail.
CString ScreenLine(const DestinationLine& destination, const SendParam& record, const JobSelection& selection)
{
    LineWriter w(JobKind::Screen);
    w.Number(kDestinationFlag, destination.type);
    w.Member(kSelectionTypeFlag, record, selection).Member(kSizeFlag, record, selection);
    return w.Members(destination.flags, record, selection).Members(ScreenTailFlags(), record, selection).Line();
}

// The kind's type flag, 1 for its recording and 0 for its playing, then that one's flags.
CString MediaLine(const MediaKindLine& kind, const SendParam& record, const JobSelection& selection)
{
    const bool recording = record.GetType() == kind.recording.type;
    LineWriter w(kind.kind);
    w.Number(kind.typeFlag, recording ? 1 : 0);
    return w.Members((recording ? kind.recording : kind.playing).flags, record, selection).Line();
}
} // namespace

CString BuildJobLine(const SendParam& record, const JobSelection& selection)
{
    const EnumSendParam type = record.GetType();
    if (const DestinationLine* destination = FindDestinationLine(type))
        return ScreenLine(*destination, record, selection);
    if (const MediaKindLine* kind = FindMediaKindLine(type))
        return MediaLine(*kind, record, selection);
    return CString();
}
