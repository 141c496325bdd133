#include "framework/AppMessageBox.h"
#include "testing/SystemDialogAnswer.h"
#include <gtest/gtest.h>


TEST(AppMessageBox, HandlerAnswersWithTheTextFromTheStringTable)
{
    CString seen;
    UINT seenType = 0;
    MessageBoxHandler previous = AppSetMessageBoxHandler([&](const CString& text, const CString& caption, UINT type) {
        seen = text;
        seenType = type;
        EXPECT_EQ(L"Vellumor", caption);
        return IDYES;
    });
    EXPECT_EQ(IDYES, AppMessageBox(100, MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(L"Hello from the string table", seen);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION), seenType);
    AppSetMessageBoxHandler(previous);
}

namespace
{
// A top-level window of the test, shown or hidden (as a main window hidden in the tray).
class OwnerWindow
{
public:
    explicit OwnerWindow(bool shown)
        : m_window(CreateWindowExW(0, L"STATIC", L"Owner", WS_OVERLAPPEDWINDOW | (shown ? WS_VISIBLE : 0), 10, 10,
                                   200, 100, nullptr, nullptr, nullptr, nullptr))
    {
    }
    ~OwnerWindow() { DestroyWindow(m_window); }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    HWND Get() const { return m_window; }

private:
    HWND m_window;
};

// What a real box showed while it was up: its owner, and whether the window that asked
// could take input meanwhile. (Wine does not make a box top-most for MB_TOPMOST: the flag
// is checked through the placement.)
struct ShownBox
{
    bool seen = false;
    HWND owner = nullptr;
    bool askerEnabled = true;
};
ShownBox g_shown;
HWND g_asker = nullptr;

// Runs in the box's own modal loop: notes what the box shows, then answers it.
void CALLBACK InspectAndAnswerBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = FindShownDialog();
    if (!box || g_shown.seen)
        return;
    g_shown.seen = true;
    g_shown.owner = GetWindow(box, GW_OWNER);
    g_shown.askerEnabled = IsWindowEnabled(g_asker) != FALSE;
    KillTimer(nullptr, timer);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

ShownBox ShowRealBox(HWND owner)
{
    g_shown = ShownBox();
    g_asker = owner;
    const MessageBoxHandler previous = AppSetMessageBoxHandler(nullptr);
    SetTimer(nullptr, 0, 20, InspectAndAnswerBox);
    EXPECT_EQ(IDOK, AppMessageBox(L"Shown for the test.", MB_OK, owner));
    AppSetMessageBoxHandler(previous);
    return g_shown;
}
} // namespace

// A box keeps a visible owner; a hidden owner (or none) gives a box of its own that is
// modal to the thread's windows and comes to the front. A modality the caller chose stays.
TEST(AppMessageBox, ABoxWhoseOwnerIsHiddenHasNoneAndComesToTheFront)
{
    const OwnerWindow shown(true), hidden(false);
    const UINT kFront = MB_TASKMODAL | MB_SETFOREGROUND | MB_TOPMOST;
    const struct
    {
        const char* what;
        HWND owner;
        UINT type;
        HWND placedOwner;
        UINT placedType;
    } kCases[] = {
        {"a shown owner", shown.Get(), MB_YESNO, shown.Get(), MB_YESNO},
        {"a hidden owner", hidden.Get(), MB_YESNO, nullptr, MB_YESNO | kFront},
        {"no owner", nullptr, MB_OK | MB_ICONERROR, nullptr, MB_OK | MB_ICONERROR | kFront},
        {"a system-modal box", hidden.Get(), MB_OK | MB_SYSTEMMODAL, nullptr,
         MB_OK | MB_SYSTEMMODAL | MB_SETFOREGROUND | MB_TOPMOST},
    };
    for (const auto& c : kCases)
    {
        UINT askedType = 0;
        MessageBoxPlacement placed = {};
        const MessageBoxHandler previous = AppSetMessageBoxHandler([&](const CString&, const CString&, UINT type) {
            askedType = type;
            placed = AppAnsweredMessageBox();
            return IDOK;
        });
        AppMessageBox(L"A box.", c.type, c.owner);
        AppSetMessageBoxHandler(previous);
        EXPECT_EQ(c.type, askedType) << c.what;
        EXPECT_EQ(c.placedOwner, placed.owner) << c.what;
        EXPECT_EQ(c.placedType, placed.type) << c.what;
    }
}

// The real box follows its placement: owned by a shown window, which it disables; for a
// hidden one, owned by none, and the hidden window disabled all the same.
TEST(AppMessageBox, TheRealBoxIsPlacedAsTold)
{
    const OwnerWindow shown(true), hidden(false);

    ShownBox box = ShowRealBox(shown.Get());
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(shown.Get(), box.owner);
    EXPECT_FALSE(box.askerEnabled);

    box = ShowRealBox(hidden.Get());
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(nullptr, box.owner);
    EXPECT_FALSE(box.askerEnabled);
    EXPECT_TRUE(IsWindowEnabled(hidden.Get()));
}
