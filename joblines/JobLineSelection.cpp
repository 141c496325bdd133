#include "joblines/JobLineSelection.h"

#include "Info/InfoEnums.h"
#include "common/TextHelpers.h"

namespace
{
const wchar_t kInvalidSelectionType[] = L"Invalid Screen Capture selection type (Free Hand, Polygon, etc).";

// The fewest points each point selection needs.
struct PointSelection
{
    int type;
    const wchar_t* name;
    int minimum;
};

const PointSelection kPointSelections[] = {
    {SCT_FREE_HAND, L"free hand", 3},
    {SCT_POLYGON, L"polygon", 3},
    {SCT_RECTANGLE, L"rectangle", 2},
    {SCT_ELLIPSE, L"ellipse", 2},
};

// Free hand, polygon and rectangle always, and an ellipse with a size text, read the size
// text as points.
bool ReadsPoints(const CJobLine& line)
{
    const int type = line.m_selectionType;
    return type <= SCT_RECTANGLE || (type == SCT_ELLIPSE && !line.m_sizeText.IsEmpty());
}
} // namespace

int ReadSelectionType(int value, const CString& prefix)
{
    if (value < SCT_FREE_HAND || value > SCT_DESKTOP)
        FailJobLine(prefix + kInvalidSelectionType);
    return value;
}

void ReadSelection(CJobLine& line)
{
    line.m_selectionPoints.RemoveAll();
    line.m_selectionText.Empty();
    if (ReadsPoints(line))
        ParseNumberList(line.m_sizeText, L",", line.m_selectionPoints);
    else
        line.m_selectionText = line.m_sizeText;
}

void CheckSelection(const CJobLine& line)
{
    // A text of anything but digits and commas is not read as no points.
    CArray<POINT> points;
    if (ReadsPoints(line) && !ParseNumberList(line.m_sizeText, L",", points))
    {
        CString message;
        message.Format(L"The points in -size cannot be read: \"%s\". Write them as whole numbers of digits alone, "
                       L"separated by commas (x,y,x,y,...).",
                       line.m_sizeText.GetString());
        FailJobLine(JobKindPrefix(line.m_kind) + message);
    }
    for (const PointSelection& selection : kPointSelections)
    {
        if (selection.type != line.m_selectionType || line.m_selectionPoints.GetSize() >= selection.minimum)
            continue;
        CString message;
        message.Format(L"The %s selection needs at least %d points (x,y) in -size.", selection.name, selection.minimum);
        FailJobLine(JobKindPrefix(line.m_kind) + message);
    }
    // The window is looked up by its title at each capture: no title names no window.
    if (line.m_selectionType == SCT_WINDOW && line.m_selectionText.IsEmpty())
        FailJobLine(JobKindPrefix(line.m_kind) + L"The window selection needs the window's title in -size.");
}
