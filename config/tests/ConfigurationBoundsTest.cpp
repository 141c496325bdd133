// The range of every number of the configuration file: a file holding each number at
// its least or greatest accepted value opens and saves back to the same bytes, and a
// file with one number just outside its range is refused with its section's text.
#include "config/ConfigurationCommands.h"
#include "config/tests/ConfigurationTestSupport.h"

#include <climits>

using namespace config_test;

namespace
{
struct Bound
{
    const char* section;
    const char* record; // null: a value directly below the section
    const char* element;
    long long min, max;
};

const long long kMin = INT_MIN;
const long long kMax = INT_MAX;

const Bound kBounds[] = {
    {"screen", "file", "filetype", 0, 4},
    {"screen", "file", "duration", 0, kMax},
    {"screen", "file", "frequency", 0, kMax},
    {"screen", "fax", "filetype", 0, 4},
    {"screen", "fax", "duration", 0, kMax},
    {"screen", "fax", "frequency", 0, kMax},
    {"screen", "editor", "filetype", 0, 4},
    {"screen", "editor", "duration", 0, kMax},
    {"screen", "editor", "frequency", 0, kMax},
    {"screen", "email", "filetype", 0, 4},
    {"screen", "email", "duration", 0, kMax},
    {"screen", "email", "frequency", 0, kMax},
    {"screen", "icq", "uin", kMin, kMax},
    {"screen", "icq", "ip", kMin, kMax},
    {"screen", "icq", "filetype", 0, 4},
    {"screen", "icq", "duration", 0, kMax},
    {"screen", "icq", "frequency", 0, kMax},
    {"screen", "clipboard", "filetype", 0, 1},
    {"screen", "clipboard", "duration", 0, kMax},
    {"screen", "clipboard", "frequency", 0, kMax},
    {"screen", "printer", "pageorientation", 1, 2},
    {"screen", "printer", "numcopies", 1, kMax},
    {"screen", "printer", "duration", 0, kMax},
    {"screen", "printer", "frequency", 0, kMax},
    {"screen", "screensaver", "duration", 0, kMax},
    {"screen", "screensaver", "frequency", 0, kMax},
    {"screen", "wallpaper", "displaytype", 0, 2},
    {"screen", "wallpaper", "duration", 0, kMax},
    {"screen", "wallpaper", "frequency", 0, kMax},
    {"screen", "web", "websvr", kMin, kMax},
    {"screen", "web", "port", 0, 65535},
    {"screen", "web", "filetype", 0, 4},
    {"screen", "web", "duration", 0, kMax},
    {"screen", "web", "frequency", 0, kMax},
    {"screen", "db", "duration", 0, kMax},
    {"screen", "db", "frequency", 0, kMax},
    {"screen", "settings", "sctype", 0, 6},
    {"screen", "settings", "sliderpos", 200, 2000},
    {"screen", "settings", "lastcapture", 0, 2},
    {"training", "Recording", "duration", 0, kMax},
    {"training", "Playing", "repeatnumber", -1, kMax},
    {"training", "Playing", "duration", 0, kMax},
    {"training", "Playing", "wndleft", kMin, kMax},
    {"training", "Playing", "wndtop", kMin, kMax},
    {"training", "Playing", "wndwidth", 0, kMax},
    {"training", "Playing", "wndheight", 0, kMax},
    {"training", "Playing", "delaytime", 0, kMax},
    {"audio", "Recording", "filetype", 0, 0},
    {"audio", "Recording", "duration", 0, kMax},
    {"audio", "Playing", "duration", 0, kMax},
    {"audio", "Playing", "repeatnumber", -1, kMax},
    {"video", "Recording", "filetype", 0, 0},
    {"video", "Recording", "duration", 0, kMax},
    {"video", "Recording", "framerate", 0, kMax},
    {"video", "Recording", "wndleft", kMin, kMax},
    {"video", "Recording", "wndtop", kMin, kMax},
    {"video", "Recording", "wndwidth", 0, kMax},
    {"video", "Recording", "wndheight", 0, kMax},
    {"video", "Playing", "duration", 0, kMax},
    {"video", "Playing", "repeatnumber", -1, kMax},
    {"video", "Playing", "wndleft", kMin, kMax},
    {"video", "Playing", "wndtop", kMin, kMax},
    {"video", "Playing", "wndwidth", 0, kMax},
    {"video", "Playing", "wndheight", 0, kMax},
    {"movie", "Recording", "filetype", 0, 0},
    {"movie", "Recording", "duration", 0, kMax},
    {"movie", "Recording", "frequency", 0, kMax},
    {"movie", "Recording", "framerate", 0, kMax},
    {"movie", "Playing", "duration", 0, kMax},
    {"movie", "Playing", "repeatnumber", -1, kMax},
    {"movie", "Playing", "wndleft", kMin, kMax},
    {"movie", "Playing", "wndtop", kMin, kMax},
    {"movie", "Playing", "wndwidth", 0, kMax},
    {"movie", "Playing", "wndheight", 0, kMax},
    {"globaloptions", nullptr, "maxlines", 1, 10000},
    {"localcontroller", nullptr, "capturetype", 1, 5},
    {"localcontroller", nullptr, "cbthotkeys", 0, 2},
};

struct SectionText
{
    const char* section;
    const wchar_t* text;
};

const SectionText kSectionTexts[] = {
    {"screen", L"Error processing the screen capture information."},
    {"training", L"Error parsing the training capture information."},
    {"audio", L"Error processing the audio capture information."},
    {"video", L"Error parsing the video capture information."},
    {"movie", L"Error processing the movie capture information."},
    {"globaloptions", L"Error processing the global options data."},
    {"localcontroller", L"Error processing the local controller data."},
};

CString TextOf(const char* section)
{
    for (const SectionText& s : kSectionTexts)
        if (std::string(s.section) == section)
            return s.text;
    ADD_FAILURE() << section;
    return CString();
}

// The text with the number of the bound's element (below its section and record)
// replaced by the value; fails the test when the element is not there.
std::string WithNumber(std::string text, const Bound& bound, long long value)
{
    size_t at = text.find(std::string("<") + bound.section + ">");
    if (bound.record && at != std::string::npos)
        at = text.find(std::string("<") + bound.record + ">", at);
    const std::string open = std::string("<") + bound.element + ">";
    if (at != std::string::npos)
        at = text.find(open, at);
    const size_t end = at == std::string::npos ? at : text.find('<', at + open.size());
    EXPECT_NE(std::string::npos, end) << bound.section << "/" << bound.element;
    if (end != std::string::npos)
        text.replace(at + open.size(), end - at - open.size(), std::to_string(value));
    return text;
}
} // namespace

TEST_F(ConfigurationTest, EveryNumberAtEitherEndOfItsRangeIsReadAndWrittenBack)
{
    for (const bool least : {true, false})
    {
        SCOPED_TRACE(least ? "least" : "greatest");
        std::string text = GoldenText();
        for (const Bound& bound : kBounds)
            text = WithNumber(text, bound, least ? bound.min : bound.max);
        ClearRegistry();
        StartProgram();
        CString error;
        ASSERT_TRUE(OpenConfigurationFile(Controller(), WriteFixture(L"ends.xml", text), error)) << error.ToAnsi(CP_UTF8);
        ASSERT_TRUE(SaveConfigurationFile(Controller(), Path(L"saved.xml"), error)) << error.ToAnsi(CP_UTF8);
        EXPECT_EQ(text, ReadBytes(Path(L"saved.xml")));
    }
}

TEST_F(ConfigurationTest, ANumberJustOutsideItsRangeIsRefusedWithItsSectionText)
{
    for (const Bound& bound : kBounds)
    {
        for (const long long value : {bound.min - 1, bound.max + 1})
        {
            // A number beyond 32 bits is refused whatever its element.
            if (value < kMin || value > kMax)
                continue;
            SCOPED_TRACE(std::string(bound.section) + "/" + (bound.record ? bound.record : "") + "/" + bound.element +
                         " " + std::to_string(value));
            CString error;
            EXPECT_FALSE(
                OpenConfigurationFile(Controller(), WriteFixture(L"outside.xml", WithNumber(GoldenText(), bound, value)), error));
            EXPECT_EQ(TextOf(bound.section), error);
        }
    }
    EXPECT_EQ(1, Controller().GetCaptureType());
}
