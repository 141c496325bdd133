/*
 * Checks CMenuActions against controllers from ControllerFixture. It covers the ids each capture
 * type's menu holds for the tray and the view kind, the command a click on a shown menu returns
 * and sends to the main window, and which of the seven actions UpdateCommand enables. The enabling
 * is checked for the recorder and player states, the record choice and the last-capture result.
 * States are compared as strings of '1' and '0' built by EnabledActions, one character per
 * kActions entry.
 */
#include "capture/controller/CMenuActions.h"

#include "capture/controller/ActionIds.h"
#include "Info/CaptureKindTable.h"
#include "capture/controller/tests/ControllerFixture.h"
#include "capture/controller/tests/HostWindow.h"
#include "capture/controller/tests/InputThread.h"

#include <string>

using namespace controller_test;

namespace
{
// Collects GetMenuItemID for each position in order, so a row compares the whole menu, including
// the entries between actions.
std::vector<UINT> ItemIds(HMENU menu)
{
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        ids.push_back(GetMenuItemID(menu, i));
    return ids;
}

// The actions in the order of the expected states of the rule tables.
const UINT kActions[] = {ID_CAPTURE_RECORD, ID_CAPTURE_PLAY,        ID_CAPTURE_PAUSE,   ID_CAPTURE_RESUME,
                         ID_CAPTURE_STOP,   ID_CAPTURE_REPEAT_LAST, ID_CAPTURE_SHOW_LAST};

class MenuActionsTest : public ControllerFixture
{
protected:
    // The enabled state of each action after an update, as '1' and '0' in kActions order.
    std::string EnabledActions(CLocalController& controller)
    {
        // Builds a popup with one item per action and lets a tray-kind CMenuActions update each
        // item through CCmdUI. It then reads MF_GRAYED back, '0' for grayed and '1' otherwise, and
        // destroys the menu before returning.
        HMENU menu = CreatePopupMenu();
        for (UINT id : kActions)
            AppendMenuW(menu, MF_STRING, id, L"action");
        CMenuActions actions(CMenuActions::kTray, controller);
        CCmdUI::UpdatePopupMenu(menu, [&](CCmdUI& item) { actions.UpdateCommand(&item); });
        std::string states;
        for (UINT id : kActions)
            states += (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) ? '0' : '1';
        DestroyMenu(menu);
        return states;
    }
};
} // namespace

TEST_F(MenuActionsTest, MenusFromAViewHoldOnlyTheActions)
{
    CLocalController& controller = MakeController();
    HostWindow host;
    struct Case
    {
        int type;
        CMenuActions::Kind kind;
        std::vector<UINT> ids;
    };
    // Each row is one type and kind. The view rows are the tray rows of the same type with the
    // entries before and after the actions dropped, as the screen and training pairs show.
    const Case cases[] = {
        {CT_SCREEN, CMenuActions::kTray, {133, 0, 251, 292, 293, 255, 0, 284, 285, 0, 135, 0, 57665}},
        {CT_SCREEN, CMenuActions::kView, {251, 292, 293, 255, 0, 284, 285}},
        {CT_TRAINING, CMenuActions::kTray, {133, 0, 251, 291, 255, 0, 135, 0, 57665}},
        {CT_TRAINING, CMenuActions::kView, {251, 291, 255}},
        {CT_VIDEO, CMenuActions::kView, {251, 291, 292, 293, 255}},
        {CT_MOVIE, CMenuActions::kTray, {133, 0, 251, 291, 292, 293, 255, 0, 135, 0, 57665}},
    };
    for (const Case& c : cases)
    {
        HMENU menu = CMenuActions(c.kind, controller).LoadActionMenu(c.type);
        ASSERT_NE(nullptr, menu) << "type " << c.type;
        EXPECT_EQ(c.ids, ItemIds(menu)) << "type " << c.type << ", kind " << c.kind;
        DestroyMenu(menu);
    }
    // CT_NONE names no kind, so no menu loads and Show returns -1. TrackAtCursor with no menu also
    // returns -1.
    CMenuActions actions(CMenuActions::kView, controller);
    EXPECT_EQ(nullptr, actions.LoadActionMenu(CT_NONE));
    EXPECT_EQ(-1, actions.Show(CT_NONE));
    EXPECT_EQ(-1, actions.TrackAtCursor(nullptr));
}

TEST_F(MenuActionsTest, ChosenActionGoesToTheMainWindow)
{
    CLocalController& controller = MakeController();
    HostWindow host;
    HMENU shown = nullptr;
    // The menu pops up at the cursor: over the host window.
    RECT hostRect = {};
    GetWindowRect(host, &hostRect);
    // The cursor is set 50 pixels into the host's window rectangle.
    SetCursorPos(hostRect.left + 50, hostRect.top + 50);
    // A click on the second entry of the training actions: Play. A menu still open after
    // a few clicks is cancelled, so that a fault fails the test instead of hanging it.
    InputThread input([&] {
        // #32768 is the window class of a shown popup menu. MN_GETHMENU returns the menu it shows,
        // which is needed to find the item's rectangle.
        HWND menuWindow = WaitForVisibleWindow(L"#32768");
        shown = menuWindow ? reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0)) : nullptr;
        // Up to three clicks at the centre of item 1. After each click, messages are pumped for up
        // to 2000 ms while waiting for the menu to close.
        for (int attempt = 0; attempt < 3 && menuWindow && IsWindowVisible(menuWindow); ++attempt)
        {
            RECT item = {};
            if (GetMenuItemRect(nullptr, shown, 1, &item))
                ClickAt({(item.left + item.right) / 2, (item.top + item.bottom) / 2});
            PumpUntil([&] { return !IsWindowVisible(menuWindow); }, 2000);
        }
        DWORD_PTR ignored = 0;
        // WM_CANCELMODE to the host ends any menu still open. The call waits at most 2000 ms.
        SendMessageTimeoutW(host, WM_CANCELMODE, 0, 0, SMTO_BLOCK, 2000, &ignored);
    });
    CMenuActions actions(CMenuActions::kView, controller);
    // Show returns the chosen command. host.commands shows that the same command also reached the
    // host window.
    EXPECT_EQ(ID_CAPTURE_PLAY, actions.Show(CT_TRAINING));
    ASSERT_TRUE(input.Finish());
    EXPECT_NE(nullptr, shown);
    EXPECT_EQ(CT_TRAINING, actions.GetCaptureType());
    EXPECT_EQ(std::vector<UINT>({ID_CAPTURE_PLAY}), host.commands);
}

// States in the order Record, Play, Pause, Resume, Stop, Repeat Last, Show Last.
TEST_F(MenuActionsTest, TrainingRule)
{
    struct Case
    {
        const char* name;
        bool records;
        SideState recorder;
        SideState player;
        const char* enabled;
    };
    // Training never enables Pause, Resume, Repeat Last or Show Last. When idle it offers only the
    // side the record choice picks; while either side runs it offers only Stop.
    const Case cases[] = {
        {"idle, recording mode", true, kIdle, kIdle, "1000000"},
        {"idle, playing mode", false, kIdle, kIdle, "0100000"},
        {"recording", true, kRunning, kIdle, "0000100"},
        {"playing", true, kIdle, kRunning, "0000100"},
    };
    for (const Case& c : cases)
    {
        CLocalController& controller = MakeController();
        controller.SetCaptureType(CT_TRAINING);
        controller.SetRecActive(CT_TRAINING, c.records);
        training->recorder = c.recorder;
        training->player = c.player;
        EXPECT_EQ(c.enabled, EnabledActions(controller)) << c.name;
    }
}

TEST_F(MenuActionsTest, GeneralRuleOfAudioVideoAndMovie)
{
    struct Case
    {
        const char* name;
        int type;
        bool records;
        SideState recorder;
        SideState player;
        bool lastCaptureSucceeded;
        const char* enabled;
    };
    // When idle, Record or Play is offered by the record choice. A running side adds Pause and
    // Stop, a paused side Resume and Stop. Repeat Last and Show Last need movie in recording mode
    // with a successful last capture; audio never gets them.
    const Case cases[] = {
        {"audio idle, recording mode", CT_AUDIO, true, kIdle, kIdle, false, "1000000"},
        {"audio idle, playing mode", CT_AUDIO, false, kIdle, kIdle, false, "0100000"},
        {"video recording", CT_VIDEO, true, kRunning, kIdle, false, "0010100"},
        {"video playing paused", CT_VIDEO, false, kIdle, kPaused, false, "0001100"},
        {"movie idle after a capture", CT_MOVIE, true, kIdle, kIdle, true, "1000011"},
        {"movie in playing mode after a capture", CT_MOVIE, false, kIdle, kIdle, true, "0100000"},
        {"movie recording paused", CT_MOVIE, true, kPaused, kIdle, true, "0001111"},
        {"audio has no last capture", CT_AUDIO, true, kIdle, kIdle, true, "1000000"},
    };
    for (const Case& c : cases)
    {
        CLocalController& controller = MakeController();
        controller.SetCaptureType(c.type);
        controller.SetRecActive(c.type, c.records);
        FakeMedia& media = *Media(c.type);
        media.recorder = c.recorder;
        media.player = c.player;
        media.lastCaptureSucceeded = c.lastCaptureSucceeded;
        EXPECT_EQ(c.enabled, EnabledActions(controller)) << c.name;
    }
}

TEST_F(MenuActionsTest, GeneralRuleOfScreenCapture)
{
    // A timed capture lets the screen rows reach the running and the paused state.
    SetFileTiming(60);
    CLocalController& controller = MakeController();
    EXPECT_EQ("1000000", EnabledActions(controller)) << "idle, no capture yet";
    controller.Record();
    ASSERT_TRUE(Screen().IsCapturing());
    EXPECT_EQ("0010100", EnabledActions(controller)) << "timed capture running";
    controller.PauseResume();
    EXPECT_EQ("0001100", EnabledActions(controller)) << "timed capture paused";
    controller.Stop();

    // A type that names no kind changes nothing, nor does a command that is no action.
    controller.SetCaptureType(CT_NONE);
    // Both items start grayed. Under CT_NONE, any change of enabling counts against the test.
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING | MF_GRAYED, ID_CAPTURE_RECORD, L"Record");
    AppendMenuW(menu, MF_STRING | MF_GRAYED, ID_APP_OPEN, L"Open");
    CMenuActions actions(CMenuActions::kTray, controller);
    bool changed = false;
    CCmdUI::UpdatePopupMenu(menu, [&](CCmdUI& item) {
        actions.UpdateCommand(&item);
        changed |= item.IsEnableChanged();
    });
    // Under CT_SCREEN only a change to ID_APP_OPEN counts, because Record is expected to become
    // enabled.
    controller.SetCaptureType(CT_SCREEN);
    CCmdUI::UpdatePopupMenu(menu, [&](CCmdUI& item) {
        actions.UpdateCommand(&item);
        changed |= item.GetID() == ID_APP_OPEN && item.IsEnableChanged();
    });
    // A null CCmdUI must be accepted without effect.
    actions.UpdateCommand(nullptr);
    EXPECT_FALSE(changed);
    EXPECT_EQ(0u, GetMenuState(menu, ID_CAPTURE_RECORD, MF_BYCOMMAND) & MF_GRAYED);
    DestroyMenu(menu);
}
