// The video player window on movies of the project's own AVI writer, played for real
// through the system's DirectShow graph.
#include "capture/video/CWndVideoPlayer.h"
#include "capture/video/tests/TestMovie.h"
#include "capture/video/tests/VideoTestSupport.h"
#include "framework/AppDpi.h"
#include "framework/CResourceException.h"
#include "testing/CStringPrinter.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

using namespace video_test;

namespace
{
// The movie's own size. The size keys scale it: half is 200x150, three quarters is 300x225, normal
// is 400x300 and double is 800x600.
const int kMovieWidth = 400;
const int kMovieHeight = 300;

// The zeroed buffer makes a failed read return an empty title. A title longer than 255 characters
// comes back cut short.
CString WindowTitle(HWND window)
{
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return title;
}

// Looks the item up by its command id in the window's menu bar, wherever it sits in the submenus,
// and tests the checked bit.
bool IsChecked(HWND window, UINT id)
{
    return (GetMenuState(GetMenu(window), id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// The same lookup as IsChecked, testing the greyed bit instead.
bool IsGrey(HWND window, UINT id)
{
    return (GetMenuState(GetMenu(window), id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

// The size of the window's frame, caption and menu bar at the DPI.
SIZE FrameAround(HWND window, UINT dpi)
{
    // Passing an empty client rectangle through AppWindowRectForClient, with the window's own
    // styles, leaves only what the frame adds. Adding this to a client size gives the window size;
    // for example, a 250x200 video becomes 250 plus frame.cx wide.
    const RECT around = AppWindowRectForClient({0, 0, 0, 0}, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)),
                                               true, static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE)), dpi);
    return {around.right - around.left, around.bottom - around.top};
}
} // namespace

// Each test gets a fresh folder holding a freshly written movie, plus the playing record its
// player is built from.
class VideoPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A movie that cannot be written aborts the test before any player exists. Tests that need
        // a chosen window size set both fields themselves.
        ASSERT_TRUE(WriteTestMovie(m_moviePath, kMovieWidth, kMovieHeight));
        m_playing.PlayFName = m_moviePath;
        m_playing.PlayRepeat = 0;
        m_playing.PlayAudio = true;
        m_playing.PlayWndWidth = 0;
        m_playing.PlayWndHeight = 0;
    }

    // A created player of m_playing, told to the owner (or to none).
    std::unique_ptr<CWndVideoPlayer> MakePlayer(HWND owner)
    {
        // The player receives the record's address, so m_playing must outlive it; the fixture does
        // outlive every test's player. A failed Create is reported with its reason, but the player
        // is still returned.
        auto player = std::make_unique<CWndVideoPlayer>(&m_playing, owner);
        EXPECT_TRUE(player->Create()) << player->GetErrorText().GetString();
        return player;
    }

    // SendMessageW returns only after the handler has run, so a check placed right after a key
    // sees its effect.
    void Key(HWND window, WPARAM key) { SendMessageW(window, WM_KEYDOWN, key, 0); }

    // Returns PumpUntil's result, so false means the player was still playing when the pumping
    // ended.
    bool WaitForStop(const CWndVideoPlayer& player)
    {
        return PumpUntil([&] { return !player.IsPlaying(); });
    }

    // Members are initialised in declaration order, so the folder exists before m_moviePath is
    // built from it.
    TestFolder m_folder;
    const CString m_moviePath = m_folder / L"clip.avi";
    InfoVideoPlaying m_playing;
    // Converts to the owner window and keeps, in order, the notification messages the player sends
    // it.
    NotificationLog m_owner;
    // Collects the texts of message boxes and answers the open dialog with chosenPath.
    AnsweredDialogs m_dialogs;
};

TEST(VideoPlayerConstruction, WithoutARecordThrowsWithTheTextForTheUser)
{
    // An exception of any other type escapes the catch and fails the test. A construction that
    // returns normally reaches ADD_FAILURE.
    try
    {
        CWndVideoPlayer player(nullptr, nullptr);
        ADD_FAILURE() << "A player was made without a record.";
    }
    catch (const CResourceException& failure)
    {
        EXPECT_EQ(L"Vellumor's video playing object is null.", failure.GetText());
    }
}

// Each call is made before the movie could end, so the owner must hear exactly one notice per
// step, in call order.
TEST_F(VideoPlayerTest, PlaysToTheEndTellingTheOwnerEachStep)
{
    auto player = MakePlayer(m_owner);

    ASSERT_TRUE(player->Play()) << player->GetErrorText().GetString();
    EXPECT_TRUE(player->Pause());
    EXPECT_TRUE(player->IsPaused());
    EXPECT_TRUE(player->Resume());
    ASSERT_TRUE(WaitForStop(*player));

    const std::vector<UINT> expected = {WM_PLAYER_STARTED, WM_PLAYER_PAUSED, WM_PLAYER_RESUMED, WM_PLAYER_STOPPED};
    EXPECT_EQ(expected, m_owner.messages);
    EXPECT_TRUE(m_dialogs.boxes.empty());
}

// PlayRepeat 2 means two extra plays, three in all. Only the first start and the final stop reach
// the owner.
TEST_F(VideoPlayerTest, RepeatTwoPlaysThreeTimesThenStopsOnce)
{
    m_playing.PlayRepeat = 2;
    auto player = MakePlayer(m_owner);

    ASSERT_TRUE(player->Play()) << player->GetErrorText().GetString();
    ASSERT_TRUE(WaitForStop(*player));
    // Pumping a little longer lets any late notice from the repeats arrive, so an extra message
    // would show in the comparison.
    PumpFor(300);

    // Two repeats taken, each after a play had ended, and the third end stopped it.
    EXPECT_EQ(0, player->GetPlaying().PlayRepeat);
    const std::vector<UINT> expected = {WM_PLAYER_STARTED, WM_PLAYER_STOPPED};
    EXPECT_EQ(expected, m_owner.messages);
}

TEST_F(VideoPlayerTest, WithoutOwnerTheEndPostsQuitAndAFailureShowsNoBox)
{
    auto player = MakePlayer(nullptr);
    ASSERT_TRUE(player->Play()) << player->GetErrorText().GetString();
    ASSERT_TRUE(WaitForStop(*player));
    MSG quit;
    // PM_REMOVE takes the quit message off the queue, so the next check can only see the one the
    // close posts.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    // So does the user closing the window: nobody else would end the wait.
    SendMessageW(*player, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));

    // A file that is no movie fails to play, with the reason, and no box nobody answers.
    const CString notAMovie = m_folder / L"notes.avi";
    // Bytes with an .avi name that are no movie. Find returns 0 only when the error text begins
    // with that prefix; the system's reason follows it.
    WriteBytes(notAMovie, "not a movie at all");
    m_playing.PlayFName = notAMovie;
    auto failing = MakePlayer(nullptr);
    EXPECT_FALSE(failing->Play());
    EXPECT_EQ(0, failing->GetErrorText().Find(L"Failure creating the video interfaces. Error: "))
        << failing->GetErrorText();
    EXPECT_TRUE(m_dialogs.boxes.empty());
}

// Each case builds a new player on the first movie, then has the open command load the chosen
// file.
TEST_F(VideoPlayerTest, OpeningAnotherFileTellsTheOwnerOnceThenNothingMore)
{
    const CString other = m_folder / L"other.avi";
    ASSERT_TRUE(WriteTestMovie(other, 200, 150));
    struct Case
    {
        CString chosen;
        std::vector<UINT> expected;
    };
    // Cutting the 8 characters of "clip.avi" keeps the folder and its separator. For example, a
    // path ending in folder\clip.avi becomes folder\CLIP.AVI.
    const Case cases[] = {
        // Another file: the close of the first, then the one notice; its own playing is silent.
        {other, {WM_PLAYER_STOPPED, WM_PLAYER_OTHER_FILE}},
        // The same file again (case ignored): the owner keeps hearing of it.
        {m_moviePath.Left(m_moviePath.GetLength() - 8) + L"CLIP.AVI",
         {WM_PLAYER_STOPPED, WM_PLAYER_STARTED, WM_PLAYER_PAUSED, WM_PLAYER_STOPPED}},
    };
    // Each case's player is deleted at the end of its iteration, and deleting posts nothing to the
    // owner, so the next case's log starts empty.
    for (const Case& c : cases)
    {
        m_owner.messages.clear();
        m_dialogs.chosenPath = c.chosen;
        auto player = MakePlayer(m_owner);
        SendMessageW(*player, WM_COMMAND, ID_PLAYER_OPEN, 0);
        EXPECT_TRUE(player->IsPlaying()) << player->GetErrorText().GetString();
        EXPECT_TRUE(player->Pause());
        EXPECT_TRUE(player->Stop());
        EXPECT_EQ(c.expected, m_owner.messages) << c.chosen;
        EXPECT_EQ(c.chosen, player->GetPlaying().PlayFName);
    }
}

// The test never writes these paths, so the refusal rests on the chosen name alone. The uppercase
// WMV extension is refused too.
TEST_F(VideoPlayerTest, WindowsMediaFilesAndPlaylistsAreRefused)
{
    struct Case
    {
        const wchar_t* chosen;
        const wchar_t* box;
    };
    const Case cases[] = {
        {L"C:\\clips\\Show.WMV",
         L"Windows Media files (ASF, WMV, WMA) are not supported by this application.Please select a valid media "
         L"file."},
        {L"C:\\clips\\list.asx",
         L"ASX Playlists are not supported by this application.Please select a valid media file."},
    };
    for (const Case& c : cases)
    {
        m_dialogs.boxes.clear();
        m_dialogs.chosenPath = c.chosen;
        auto player = MakePlayer(m_owner);
        SendMessageW(*player, WM_COMMAND, ID_PLAYER_OPEN, 0);
        // This ASSERT stops the test before boxes[0] is read from an empty list.
        ASSERT_EQ(1u, m_dialogs.boxes.size()) << c.chosen;
        EXPECT_EQ(c.box, m_dialogs.boxes[0]);
        // The file open before was closed and nothing else is loaded.
        EXPECT_EQ(L"Vellumor Video Player", WindowTitle(*player));
        EXPECT_EQ(m_moviePath, player->GetPlaying().PlayFName);
    }
}

// A chosen 250x200 window; the keys then switch between the movie-relative sizes and back to the
// chosen one.
TEST_F(VideoPlayerTest, SizeKeysSizeTheWindowAndCheckTheirItem)
{
    m_playing.PlayWndWidth = 250;
    m_playing.PlayWndHeight = 200;
    auto player = MakePlayer(m_owner);
    ASSERT_TRUE(player->Play()) << player->GetErrorText().GetString();
    // The frame is measured once at the window's current DPI, so every expected window size is the
    // client size plus this frame.
    const SIZE frame = FrameAround(*player, AppGetWindowDpi(*player));
    const int frameWidth = frame.cx, frameHeight = frame.cy;
    struct Case
    {
        WPARAM key;
        UINT item;
        int width;
        int height;
    };
    const Case cases[] = {
        {0, ID_PLAYER_SIZE_SELECTED, 250, 200}, // as the playing starts
        {'H', ID_PLAYER_SIZE_HALF, 200, 150},     {'t', ID_PLAYER_SIZE_THREE_QUARTER, 300, 225},
        {'D', ID_PLAYER_SIZE_DOUBLE, 800, 600},   {'N', ID_PLAYER_SIZE_NORMAL, 400, 300},
        {'L', ID_PLAYER_SIZE_SELECTED, 250, 200},
    };
    const UINT items[] = {ID_PLAYER_SIZE_SELECTED, ID_PLAYER_SIZE_HALF, ID_PLAYER_SIZE_THREE_QUARTER,
                          ID_PLAYER_SIZE_NORMAL, ID_PLAYER_SIZE_DOUBLE};
    for (const Case& c : cases)
    {
        // Key 0 sends nothing, which checks the state Play left.
        if (c.key)
            Key(*player, c.key);
        RECT window = {};
        GetWindowRect(*player, &window);
        EXPECT_EQ(c.width + frameWidth, window.right - window.left) << c.key;
        EXPECT_EQ(c.height + frameHeight, window.bottom - window.top) << c.key;
        // Exactly one of the five size items may be checked after each step.
        for (UINT item : items)
            EXPECT_EQ(item == c.item, IsChecked(*player, item)) << c.key << " " << item;
    }
}

// Moved to a monitor of 144 DPI, the player takes the rectangle Windows suggests, then keeps
// its video's size and makes its frame around it at the new DPI.
TEST_F(VideoPlayerTest, ANewScaleKeepsTheVideosSizeInAFrameOfTheNewDpi)
{
    m_playing.PlayWndWidth = 250;
    m_playing.PlayWndHeight = 200;
    auto player = MakePlayer(m_owner);
    ASSERT_TRUE(player->Play()) << player->GetErrorText().GetString();
    RECT suggested = {};
    GetWindowRect(*player, &suggested);
    // A suggested rectangle 1.5 times the current size, as Windows gives on a move from 96 to 144
    // DPI. For example, a 300-pixel-wide window becomes 450 pixels wide.
    suggested.right = suggested.left + (suggested.right - suggested.left) * 3 / 2;
    suggested.bottom = suggested.top + (suggested.bottom - suggested.top) * 3 / 2;
    // The message is sent, not posted, so the stack rectangle is still valid while the handler
    // reads it.
    SendMessageW(*player, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

    // The player keeps the suggested top-left corner but not the suggested size: its client stays
    // 250x200 inside a frame measured at 144 DPI.
    const SIZE frame = FrameAround(*player, 144);
    RECT window = {};
    GetWindowRect(*player, &window);
    EXPECT_EQ(suggested.left, window.left);
    EXPECT_EQ(suggested.top, window.top);
    EXPECT_EQ(250 + frame.cx, window.right - window.left) << "The window is not the video's width in its frame.";
    EXPECT_EQ(200 + frame.cy, window.bottom - window.top) << "The window is not the video's height in its frame.";
}

TEST_F(VideoPlayerTest, TitleShowsMutePauseAndRate)
{
    // Sound off is what puts "(Muted)" into the title as playing starts.
    m_playing.PlayAudio = false;
    m_playing.PlayRepeat = -1;
    auto player = MakePlayer(m_owner);
    EXPECT_EQ(L"Vellumor Video Player", WindowTitle(*player));
    ASSERT_TRUE(player->Play()) << player->GetErrorText().GetString();
    EXPECT_EQ(L"Vellumor Video Player - clip.avi (Muted)(Rate: 1.00)", WindowTitle(*player));

    Key(*player, VK_RIGHT);
    EXPECT_EQ(L"Vellumor Video Player - clip.avi (Muted)(Rate: 1.25)", WindowTitle(*player));
    Key(*player, 'a');
    EXPECT_EQ(L"Vellumor Video Player - clip.avi (Muted)(Paused)(Rate: 1.25)", WindowTitle(*player));
    // After these keys the title has lost the mute, the pause and the raised rate. The test checks
    // only that end state, not each key's own change.
    Key(*player, VK_DOWN);
    Key(*player, 'U');
    // M turns the sound on; a graph without sound changes no volume, so the title
    // shows it at its next refresh.
    Key(*player, 'M');
    EXPECT_TRUE(player->GetPlaying().PlayAudio);
    Key(*player, 'S');
    EXPECT_EQ(L"Vellumor Video Player - clip.avi (Rate: 1.00)", WindowTitle(*player));
    EXPECT_TRUE(m_dialogs.boxes.empty());
}

TEST_F(VideoPlayerTest, MenuItemsAreGreyedByState)
{
    m_playing.PlayRepeat = -1;
    auto player = MakePlayer(m_owner);
    struct Case
    {
        const char* state;
        std::function<void()> enter;
        std::vector<UINT> grey;
        std::vector<UINT> enabled;
    };
    // The cases run in order, each entering its state from the one before: playing, paused,
    // stopped, then no file at all. The lambdas use the player by reference.
    const Case cases[] = {
        {"running",
         [&] { player->Play(); },
         {ID_PLAYER_PLAY, ID_PLAYER_RESUME},
         {ID_PLAYER_PAUSE, ID_PLAYER_STOP, ID_PLAYER_RATE_DOUBLE, ID_PLAYER_SIZE_HALF, ID_PLAYER_CLOSE}},
        {"paused", [&] { player->Pause(); }, {ID_PLAYER_PLAY, ID_PLAYER_PAUSE}, {ID_PLAYER_RESUME, ID_PLAYER_STOP}},
        {"stopped",
         [&] { player->Stop(); },
         {ID_PLAYER_PAUSE, ID_PLAYER_RESUME, ID_PLAYER_STOP, ID_PLAYER_RATE_INCREASE, ID_PLAYER_FRAME_STEP},
         {ID_PLAYER_PLAY, ID_PLAYER_MUTE, ID_PLAYER_SIZE_DOUBLE}},
        {"no file",
         [&] { Key(*player, VK_F12); },
         {ID_PLAYER_CLOSE, ID_PLAYER_PAUSE, ID_PLAYER_STOP, ID_PLAYER_MUTE, ID_PLAYER_RATE_HALF, ID_PLAYER_FRAME_STEP,
          ID_PLAYER_SIZE_SELECTED, ID_PLAYER_SIZE_DOUBLE},
         {ID_PLAYER_OPEN, ID_PLAYER_PLAY, ID_PLAYER_FULL_SCREEN}},
    };
    for (const Case& c : cases)
    {
        c.enter();
        for (UINT id : c.grey)
            EXPECT_TRUE(IsGrey(*player, id)) << c.state << " " << id;
        for (UINT id : c.enabled)
            EXPECT_FALSE(IsGrey(*player, id)) << c.state << " " << id;
    }
}

TEST_F(VideoPlayerTest, ClosingWhilePlayingStopsThenAsksTheOwnerToDeleteIt)
{
    m_playing.PlayRepeat = -1;
    auto player = MakePlayer(m_owner);
    ASSERT_TRUE(player->Play()) << player->GetErrorText().GetString();
    // The handle is kept before the close, because GetSafeHwnd is null afterwards.
    const HWND window = *player;
    EXPECT_FALSE(player->WasClosedAs(window)) << "An open player was not closed.";

    SendMessageW(*player, WM_SYSCOMMAND, SC_CLOSE, 0);
    // The closed notice is posted, so messages are pumped until it arrives.
    ASSERT_TRUE(PumpUntil([&] { return m_owner.Has(WM_PLAYER_CLOSED); }));

    const std::vector<UINT> expected = {WM_PLAYER_STARTED, WM_PLAYER_STOPPED, WM_PLAYER_CLOSED};
    EXPECT_EQ(expected, m_owner.messages);
    EXPECT_EQ(nullptr, player->GetSafeHwnd());
    EXPECT_EQ(window, m_owner.closedPlayer) << "The message names the closed window.";
    EXPECT_TRUE(player->WasClosedAs(window));
    // WasClosedAs holds only for the handle the window had, and not for a null one.
    EXPECT_FALSE(player->WasClosedAs(nullptr));
}

TEST_F(VideoPlayerTest, DeletingThePlayerPostsNothingToItsOwner)
{
    m_playing.PlayRepeat = -1;
    auto player = MakePlayer(m_owner);
    ASSERT_TRUE(player->Play()) << player->GetErrorText().GetString();
    ASSERT_TRUE(player->Stop());
    // The player is stopped first, so its deletion has nothing left to end. Pumping afterwards
    // gives any posted notice time to arrive.
    player.reset();
    PumpFor(200);

    const std::vector<UINT> expected = {WM_PLAYER_STARTED, WM_PLAYER_STOPPED};
    EXPECT_EQ(expected, m_owner.messages);
}

TEST(VideoPlayerSize, AVideoTooLargeForTheWorkAreaKeepsItsProportionsWithinIt)
{
    // With this frame, a 1920x1040 work area leaves 1912x990 for the video.
    const SIZE frame = {8, 50};
    struct Case
    {
        SIZE video;
        SIZE workArea;
        SIZE expected;
    };
    // For 1920x1080, the scale is 990/1080 and the width is 1920*990/1080 = 1760. For 3840x1080,
    // the scale is 1912/3840 and the height is 1080*1912/3840 = 537.75, cut to 537. With no room
    // left, the least area is 1x1.
    const Case cases[] = {
        {{400, 300}, {1920, 1040}, {400, 300}},    // fits as it is
        {{1912, 990}, {1920, 1040}, {1912, 990}},  // fits exactly
        {{1920, 1080}, {1920, 1040}, {1760, 990}}, // too high: the height sets the scale
        {{3840, 1080}, {1920, 1040}, {1912, 537}}, // too wide
        {{800, 600}, {100, 40}, {1, 1}},           // no room at all: the least there is
    };
    for (const Case& c : cases)
    {
        const SIZE area = CWndVideoPlayer::FitVideoArea(c.video, frame, c.workArea);
        EXPECT_EQ(c.expected.cx, area.cx) << c.video.cx << "x" << c.video.cy;
        EXPECT_EQ(c.expected.cy, area.cy) << c.video.cx << "x" << c.video.cy;
    }
}

// A movie of the screen's size plays in a window that the work area holds.
TEST_F(VideoPlayerTest, ADesktopSizedMovieFitsTheWorkArea)
{
    RECT work = {};
    // The work area excludes the taskbar, so a screen-sized movie at 40,30 would overflow it
    // unless the player shrinks the window.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ASSERT_TRUE(WriteTestMovie(m_moviePath, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 2));
    m_playing.PlayWndLeft = 40;
    m_playing.PlayWndTop = 30;
    auto player = MakePlayer(m_owner);
    ASSERT_TRUE(player->Play()) << player->GetErrorText().GetString();

    RECT window = {};
    GetWindowRect(*player, &window);
    EXPECT_GE(window.left, work.left);
    EXPECT_GE(window.top, work.top);
    EXPECT_LE(window.right, work.right);
    EXPECT_LE(window.bottom, work.bottom);
    EXPECT_TRUE(m_dialogs.boxes.empty());
}

// The movie's frames are painted in the player's video area: each frame is a plain
// colour of green 120 and blue 200.
TEST_F(VideoPlayerTest, TheMoviesPictureShowsInThePlayer)
{
    ASSERT_TRUE(WriteTestMovie(m_moviePath, kMovieWidth, kMovieHeight, 50));
    auto player = MakePlayer(m_owner);
    ASSERT_TRUE(player->Play()) << player->GetErrorText().GetString();
    RECT client = {};
    GetClientRect(*player, &client);
    // The client's centre, turned into screen coordinates for GetPixel on the screen's device
    // context.
    POINT middle = {client.right / 2, client.bottom / 2};
    ClientToScreen(*player, &middle);
    COLORREF seen = CLR_INVALID;
    // Pumping continues while the frames are painted. Red is not checked, and 8 levels of room on
    // green and blue allow small colour changes on the way to the screen.
    const bool shown = PumpUntil([&] {
        HDC screen = GetDC(nullptr);
        seen = GetPixel(screen, middle.x, middle.y);
        ReleaseDC(nullptr, screen);
        return std::abs(GetGValue(seen) - 120) <= 8 && std::abs(GetBValue(seen) - 200) <= 8;
    });
    // seen keeps the last pixel read; it stays CLR_INVALID if no read was made.
    EXPECT_TRUE(shown) << std::hex << "the player's middle is 0x" << seen;
    EXPECT_TRUE(player->Stop());
}
