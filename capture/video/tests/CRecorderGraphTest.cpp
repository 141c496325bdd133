// The recorder graph on the test camera without the recorder window: what it asks of its
// window (the picture size, the file to write, the failures' texts) and what it records;
// the capture filters without the platform's capture graph builder.
#include "capture/video/CCaptureDeviceList.h"
#include "capture/video/CRecorderGraph.h"
#include "capture/video/tests/AviReadBack.h"
#include "capture/video/tests/DvCameraFake.h"
#include "capture/video/tests/RecorderTestSupport.h"
#include "common/SystemHelpers.h"
#include "framework/Handles.h"
#include "testing/CStringPrinter.h"
#include "testing/TestFolder.h"
#include "testing/TestPump.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace recorder_test;

namespace
{
// A recorder window that keeps what the graph asks of it.
class RecordingWindow : public IRecorderWindow
{
public:
    explicit RecordingWindow(HWND window) : m_window(window) {}

    HWND VideoOwner() const override { return m_window; }
    RECT VideoArea() const override { return RECT{0, 0, 320, 240}; }
    void ResizeToVideo(int width, int height) override { sizes.emplace_back(width, height); }
    void ReportFailure(const CString& text, bool show) override { failures.emplace_back(text, show); }
    CString CaptureFileToWrite() override
    {
        ++fileAsks;
        return file;
    }

    std::vector<std::pair<int, int>> sizes;
    std::vector<std::pair<CString, bool>> failures;
    CString file;
    int fileAsks = 0;

private:
    HWND m_window;
};
} // namespace

class RecorderGraphTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_HRESULT_SUCCEEDED(m_apartment.Result()); }

    // The test camera's device, listed in cameras; null when it is not listed.
    static IMoniker* FindTestCamera(CCaptureDeviceList& cameras)
    {
        ComPtr<ICreateDevEnum> enumerator;
        if (FAILED(CCaptureDeviceList::CreateEnumerator(enumerator)) ||
            cameras.Enumerate(enumerator.Get(), CLSID_VideoInputDeviceCategory) != S_OK)
            return nullptr;
        return cameras.Find(kTestCameraName);
    }

    // Declared first: the apartment outlasts every COM object of the test.
    CComApartment m_apartment;

    TestFolder m_folder;
    InfoVideoRecording m_recording = CameraRecording(m_folder.Path());
    OwnerLog m_owner;
};

TEST_F(RecorderGraphTest, OpensTheCameraFitsItsWindowAndRecordsIntoTheFileTheWindowNames)
{
    CCaptureDeviceList cameras;
    IMoniker* camera = FindTestCamera(cameras);
    ASSERT_NE(nullptr, camera);

    RecordingWindow window(m_owner);
    window.file = m_folder / L"graph.avi";
    CRecorderGraph graph(window);
    graph.Options().preview = false;
    graph.Options().frameRate = 30;
    ASSERT_TRUE(graph.InitCaptureFilters(camera, nullptr, m_recording));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{320, 240}}), window.sizes);
    EXPECT_FALSE(graph.Options().captureAudio) << "without an audio device there is no sound to capture";

    ASSERT_TRUE(graph.RunCaptureGraph()) << (window.failures.empty() ? L"" : window.failures.back().first.GetString());
    EXPECT_EQ(1, window.fileAsks);
    PumpFor(500);
    long captured = 0, dropped = 0;
    ASSERT_TRUE(graph.CanCountFrames());
    EXPECT_TRUE(graph.CountFrames(captured, dropped));
    EXPECT_GT(captured, 0);
    ASSERT_TRUE(graph.StopCaptureGraph());
    graph.FreeCaptureFilters();
    EXPECT_TRUE(window.failures.empty());
    EXPECT_FALSE(ReadAviBack(window.file).frameNumbers.empty());
}

// The filters are checked before the window is asked for a file.
TEST_F(RecorderGraphTest, WithoutADeviceItReportsWhyUnshownAndAsksForNoFile)
{
    RecordingWindow window(m_owner);
    CRecorderGraph graph(window);
    EXPECT_FALSE(graph.InitCaptureFilters(nullptr, nullptr, m_recording));
    EXPECT_FALSE(graph.RunCaptureGraph());

    const std::vector<std::pair<CString, bool>> expected = {
        {L"Cannot create the video capture filter. Error: " + GetHResultText(E_POINTER), false},
        {L"You do not have the necessary capture filters built.", false},
    };
    EXPECT_EQ(expected, window.failures);
    EXPECT_TRUE(window.sizes.empty());
    EXPECT_EQ(0, window.fileAsks);
    EXPECT_FALSE(graph.IsBuilt());
}

// Without the platform's capture graph builder no graph can be built, and the device is
// not bound.
TEST_F(RecorderGraphTest, WithoutACaptureGraphBuilderTheDeviceIsLeftAlone)
{
    CCaptureDeviceList cameras;
    IMoniker* camera = FindTestCamera(cameras);
    ASSERT_NE(nullptr, camera);
    // {5B0E4A3C-6D1F-4E27-9A8B-3C2D1E0F9A7B}: registered by nobody, as the builder's class
    // is on a system without the platform's capture components.
    const CLSID missingBuilder = {0x5b0e4a3c, 0x6d1f, 0x4e27, {0x9a, 0x8b, 0x3c, 0x2d, 0x1e, 0x0f, 0x9a, 0x7b}};
    CCaptureFilters filters(missingBuilder);
    VideoCaptureOptions options;
    CString failure;
    EXPECT_FALSE(filters.InitCaptureFilters(camera, nullptr, m_recording, options, failure));
    EXPECT_EQ(L"Cannot create the video capture graph builder", failure);
    EXPECT_EQ(nullptr, filters.Builder());
    EXPECT_EQ(nullptr, filters.VideoCapture());
    EXPECT_EQ(nullptr, filters.Graph());
}

// A DV stream's format block gives no picture size: the window is fitted to the size the
// preview graph's renderer reports once that graph is built.
TEST_F(RecorderGraphTest, ADvPreviewFitsTheWindowToTheRenderersPicture)
{
    ComPtr<IBaseFilter> camera;
    *camera.ReleaseAndGetAddressOf() = new dv_fake::DvCamera;
    ComPtr<IMoniker> device;
    ASSERT_HRESULT_SUCCEEDED(CreatePointerMoniker(camera.Get(), device.ReleaseAndGetAddressOf()));

    RecordingWindow window(m_owner);
    CRecorderGraph graph(window);
    ASSERT_TRUE(graph.InitCaptureFilters(device.Get(), nullptr, m_recording));
    EXPECT_TRUE(window.sizes.empty()) << "the DV format block was taken for a picture size";

    ASSERT_TRUE(graph.BuildPreviewGraph()) << (window.failures.empty() ? L"" : window.failures.back().first.GetString());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{dv_fake::kDvWidth, dv_fake::kDvHeight}}), window.sizes);
    EXPECT_TRUE(window.failures.empty());
    graph.FreeCaptureFilters();
}
