// The boxes the start shows for components the capture kinds need and the system lacks.
#include "app/StartupChecks.h"
#include "framework/AppMessageBox.h"
#include "testing/CStringPrinter.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
const wchar_t kSockets[] =
    L"Windows sockets initialization failed. Some application's components could not work properly.";
const wchar_t kDirectX[] = L"Invalid DirectX version. The application requires DirectX version 9.0 or higher. Due "
                           L"to this, Training, Audio, Video and Movie Capture options could not perform properly. "
                           L"Please install the required version.";
const wchar_t kAudio[] = L"No audio capture device is installed.";

// Every box shown while it lives, answered at once.
class ShownBoxes
{
public:
    // The handler stands in for the current one, which m_previous keeps and the destructor puts
    // back. Copying is deleted because the lambda holds this, and a second copy would restore the
    // handler twice.
    ShownBoxes()
    {
        m_previous = AppSetMessageBoxHandler([this](const CString& text, const CString&, UINT type) {
            texts.push_back(text);
            // A box of the wrong type fails the case, but it is still recorded and answered with
            // IDOK, so the list of texts stays complete.
            EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION), type) << "The box of '" << text.ToAnsi()
                                                                            << "' is not a warning.";
            return IDOK;
        });
    }
    ~ShownBoxes() { AppSetMessageBoxHandler(m_previous); }
    ShownBoxes(const ShownBoxes&) = delete;
    ShownBoxes& operator=(const ShownBoxes&) = delete;

    std::vector<CString> texts;

private:
    MessageBoxHandler m_previous;
};
} // namespace

TEST(StartupChecks, EachMissingComponentIsToldOnceInOrder)
{
    // A directXMajor of 0 means a version that could not be read, and it shows no box, like 9 and
    // 12. Only 8 and 7 fall below 9. An empty audioError means no trouble. Any other text is shown
    // as it is.
    const struct
    {
        const char* name;
        bool socketsStarted;
        DWORD directXMajor;
        const wchar_t* audioError;
        std::vector<CString> boxes;
    } kCases[] = {
        {"everything present", true, 9, L"", {}},
        {"a newer DirectX", true, 12, L"", {}},
        {"a DirectX that cannot be read", true, 0, L"", {}},
        {"sockets failed", false, 9, L"", {kSockets}},
        {"DirectX 8", true, 8, L"", {kDirectX}},
        {"no audio device", true, 9, kAudio, {kAudio}},
        {"all three", false, 7, kAudio, {kSockets, kDirectX, kAudio}},
    };
    for (const auto& c : kCases)
    {
        SystemComponents components;
        components.socketsStarted = c.socketsStarted;
        components.directXMajor = c.directXMajor;
        components.audioError = c.audioError;
        // ShownBoxes lives inside the loop, so each case starts with an empty list, and its
        // handler is gone before the next case sets one.
        ShownBoxes shown;
        TellMissingComponents(components);
        // Vectors compare by count and order, so a component told twice or out of order fails.
        EXPECT_EQ(c.boxes, shown.texts) << "The boxes for " << c.name << " are not the ones expected.";
    }
}
