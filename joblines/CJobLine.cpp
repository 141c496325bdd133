#include "joblines/CJobLine.h"

#include "joblines/JobFlagNames.h"
#include "joblines/JobLineSelection.h"
#include "joblines/MediaJobLine.h"
#include "joblines/ScreenJobLine.h"

CJobLine::CJobLine(int argc, const wchar_t* const* argv, bool validate)
{
    const Args args = {argc, argv};
    for (int i = 0; i < argc; ++i)
        m_cmdLine += args[i] + L' ';
    const CString unknown = JobKindPrefix(JobKind::None);
    if (argc < kTypeArgs)
        FailJobLine(unknown + kMissingArguments);
    if (!IsFlag(args, 1, JobFlagName::kType))
        FailJobLine(unknown + L"Capture type flag (-type) is missing.");
    m_type = args[2];
    m_kind = JobKindOf(m_type);
    // Any other type word is a job that does nothing.
    if (m_kind == JobKind::Screen)
        ReadScreenLine(*this, args, validate);
    else
        ReadMediaLine(*this, args, validate);
}

CJobLine::~CJobLine() = default;

void CJobLine::SetSelection(int selectionType, const CString& sizeText)
{
    m_selectionType = selectionType;
    m_sizeText = sizeText;
    ReadSelection(selectionType, sizeText, m_selectionPoints, m_selectionText);
}
