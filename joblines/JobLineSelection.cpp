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
bool ReadsPoints(int type, const CString& sizeText)
{
    return type <= SCT_RECTANGLE || (type == SCT_ELLIPSE && !sizeText.IsEmpty());
}
} // namespace

int ReadSelectionType(int value, const CString& prefix)
{
    if (value < SCT_FREE_HAND || value > SCT_DESKTOP)
        FailJobLine(prefix + kInvalidSelectionType);
    return value;
}

void ReadSelection(int selectionType, const CString& sizeText, CArray<POINT>& points, CString& text)
{
    points.RemoveAll();
    text.Empty();
    if (ReadsPoints(selectionType, sizeText))
        ParseNumberList(sizeText, L",", points);
    else
        text = sizeText;
}

void CheckSelection(const CJobLine& line)
{
    // A text of anything but digits and commas is not read as no points.
    CArray<POINT> points;
    const CString& sizeText = line.GetSizeText();
    if (ReadsPoints(line.GetSelectionType(), sizeText) && !ParseNumberList(sizeText, L",", points))
    {
        CString message;
        message.Format(L"The points in -size cannot be read: \"%s\". Write them as whole numbers of digits alone, "
                       L"separated by commas (x,y,x,y,...).",
                       sizeText.GetString());
        FailJobLine(JobKindPrefix(line.GetKind()) + message);
    }
    for (const PointSelection& selection : kPointSelections)
    {
        if (selection.type != line.GetSelectionType() || line.GetSelectionPoints().GetSize() >= selection.minimum)
            continue;
        CString message;
        message.Format(L"The %s selection needs at least %d points (x,y) in -size.", selection.name, selection.minimum);
        FailJobLine(JobKindPrefix(line.GetKind()) + message);
    }
    // The window is looked up by its title at each capture: no title names no window.
    if (line.GetSelectionType() == SCT_WINDOW && line.GetSelectionText().IsEmpty())
        FailJobLine(JobKindPrefix(line.GetKind()) + L"The window selection needs the window's title in -size.");
}
