/*
 * Converts a manual selection between a list of points and comma-separated text, and checks a text
 * against a capture type, giving 0 or the id of the message string that says what is wrong.
 */
#include "dialogs/SelectionText.h"

#include "dialogs/DialogResources.h"

#include <cwchar>

CString FormatSelectionPoints(const std::vector<POINT>& points)
{
    CString text;
    for (const POINT& point : points)
    {
        CString pair;
        // The comma goes before every pair but the first: {(1,2),(3,4)} gives "1,2,3,4", and no
        // points give an empty text.
        pair.Format(L"%s%ld,%ld", text.IsEmpty() ? L"" : L",", point.x, point.y);
        text += pair;
    }
    return text;
}

bool ParseSelectionPoints(const CString& text, std::vector<POINT>& points)
{
    points.clear();
    std::vector<long> values;
    // Running on to start == length also reads the piece after the last comma, so an empty text or
    // "1,2," ends on an empty piece and fails.
    for (int start = 0; start <= text.GetLength();)
    {
        int end = text.Find(L',', start);
        if (end < 0)
            end = text.GetLength();
        CString item = text.Mid(start, end - start);
        item.Trim();
        wchar_t* stop = nullptr;
        const long value = wcstol(item, &stop, 10);
        // stop points at a nonzero character when anything follows the number, as in "3x".
        if (item.IsEmpty() || *stop)
            return false;
        values.push_back(value);
        start = end + 1;
    }
    if (values.size() % 2)
        return false;
    for (size_t i = 0; i < values.size(); i += 2)
        points.push_back(POINT{values[i], values[i + 1]});
    return true;
}

UINT CheckSelectionText(EnumScreenCaptureType type, const CString& text)
{
    if (type >= SCT_ACTIVE_WINDOW)
        return 0;
    if (CString(text).Trim().IsEmpty())
        return IDS_SEL_NO_TEXT;
    if (type == SCT_WINDOW)
        return 0;
    std::vector<POINT> points;
    if (!ParseSelectionPoints(text, points))
        return IDS_SEL_INVALID;
    if ((type == SCT_FREE_HAND || type == SCT_POLYGON) && points.size() < 3)
        return IDS_SEL_THREE_POINTS;
    if ((type == SCT_RECTANGLE || type == SCT_ELLIPSE) && points.size() != 2)
        return IDS_SEL_FOUR_VALUES;
    return 0;
}
