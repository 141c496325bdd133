#include "framework/AppMessageBox.h"

namespace
{
MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

MessageBoxPlacement& Answered()
{
    static MessageBoxPlacement placement = {nullptr, MB_OK};
    return placement;
}

CString& Caption()
{
    static CString caption(L"Vellumor");
    return caption;
}
} // namespace

MessageBoxHandler AppSetMessageBoxHandler(MessageBoxHandler handler)
{
    MessageBoxHandler previous = Handler();
    Handler() = std::move(handler);
    return previous;
}

void AppSetMessageBoxCaption(const CString& caption)
{
    Caption() = caption;
}

int AppMessageBox(const CString& text, UINT type, HWND owner)
{
    return AppMessageBox(text, Caption(), type, owner);
}

MessageBoxPlacement AppPlaceMessageBox(HWND owner, UINT type)
{
    if (owner && IsWindowVisible(owner))
        return {owner, type};
    if ((type & MB_MODEMASK) == MB_APPLMODAL)
        type |= MB_TASKMODAL;
    return {nullptr, type | MB_SETFOREGROUND | MB_TOPMOST};
}

MessageBoxPlacement AppAnsweredMessageBox()
{
    return Answered();
}

int AppMessageBox(const CString& text, const CString& caption, UINT type, HWND owner)
{
    const MessageBoxPlacement placement = AppPlaceMessageBox(owner, type);
    if (Handler())
    {
        Answered() = placement;
        return Handler()(text, caption, type);
    }
    return MessageBoxW(placement.owner, text, caption, placement.type);
}

int AppMessageBox(UINT stringId, UINT type, HWND owner)
{
    CString text;
    text.LoadString(stringId);
    return AppMessageBox(text, type, owner);
}
