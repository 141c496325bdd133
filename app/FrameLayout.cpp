#include "app/FrameLayout.h"

#include "framework/CFormView.h"

#include <algorithm>

SIZE AppViewWholeSize(const CFormView& view)
{
    const SIZE content = view.GetContentSize();
    RECT whole = {0, 0, content.cx, content.cy};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(view, GWL_STYLE)) & ~(WS_HSCROLL | WS_VSCROLL);
    AdjustWindowRectEx(&whole, style, FALSE, static_cast<DWORD>(GetWindowLongPtrW(view, GWL_EXSTYLE)));
    return {whole.right - whole.left, whole.bottom - whole.top};
}

int AppUpperPaneHeight(int shared, int upperWants, int lowerWants)
{
    if (shared <= 0 || upperWants <= 0)
        return 0;
    if (upperWants + std::max(0, lowerWants) <= shared)
        return upperWants;
    return MulDiv(shared, upperWants, upperWants + std::max(0, lowerWants));
}
