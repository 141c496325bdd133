// Where the pages find their live records: the managers of the controller the host was
// handed when the host keeps none of its own, and always the host their sheet was handed.
#include "Info/InfoAudioPlaying.h"
#include "capture/controller/CLocalController.h"
#include "capture/movie/CPresentationManager.h"
#include "pages/CPPagePropertiesCaptureType.h"
#include "pages/CPSheetCaptureProperties.h"
#include "pages/ICapturePageHost.h"

#include <gtest/gtest.h>

namespace
{
class ProgramHost : public ICapturePageHost
{
public:
    CScreenCaptureManagerBase* GetScreenCaptureManager() override { return nullptr; }
    void ShowActionMenu() override {}
    bool SelectRecordType(EnumSendParam) override { return false; }
    CLocalController* GetLocalController() override { return m_controller.get(); }

    std::unique_ptr<CLocalController> m_controller;
};

TEST(CapturePageHost, TheControllersManagersHoldTheLiveRecords)
{
    ProgramHost host;
    EXPECT_EQ(nullptr, host.GetCaptureRecord(SP_PRESENTATION_RECORDING));

    CaptureManagers managers;
    managers.movie.reset(new CPresentationManager(nullptr));
    host.m_controller.reset(new CLocalController(std::move(managers)));
    IMovieCaptureManager* movie = host.m_controller->GetMovieManager();
    EXPECT_EQ(movie->GetLiveRecord(true), host.GetCaptureRecord(SP_PRESENTATION_RECORDING));
    EXPECT_EQ(movie->GetLiveRecord(false), host.GetCaptureRecord(SP_PRESENTATION_PLAYING));
    EXPECT_NE(nullptr, host.GetCaptureRecord(SP_PRESENTATION_PLAYING));
    // A kind this controller has no manager for, and a type that is no capture record.
    EXPECT_EQ(nullptr, host.GetCaptureRecord(SP_AUDIO_RECORDING));
    EXPECT_EQ(nullptr, host.GetCaptureRecord(SP_SC_FILE));
}

// Every record type of the capture-kind and destination tables shows its pages: a kind
// the list of its items, a recording or playing its own, a destination its own and then
// the duration page; another type none.
TEST(CapturePageHost, EachRecordTypeOfTheTablesShowsItsPages)
{
    ProgramHost host;
    CPSheetCaptureProperties sheet(host);
    const struct
    {
        int type;
        int pages;
    } cases[] = {{SP_SCREEN_CAPTURE, 1},
                 {SP_TRAINING_CAPTURE, 1},
                 {SP_MOVIE_CAPTURE, 1},
                 {CT_NONE, 0},
                 {SP_SC_FILE, 2},
                 {SP_SC_EMAIL, 3},
                 {SP_SC_WEB, 3},
                 {SP_CBT_RECORDING, 2},
                 {SP_AUDIO_PLAYING, 1},
                 {SP_VIDEO_RECORDING, 3},
                 {SP_PRESENTATION_PLAYING, 1},
                 {0, 0},
                 {SP_REGISTRY_RECORDING, 0},
                 {SP_SC_SETTINGS, 0}};
    for (const auto& c : cases)
    {
        sheet.ShowPages(c.type, 0, true);
        ASSERT_EQ(c.pages, sheet.GetPageCount()) << c.type;
        const bool kind = FindCaptureKind(c.type) != nullptr;
        EXPECT_EQ(kind, c.pages > 0 && dynamic_cast<CPPagePropertiesCaptureType*>(sheet.GetPage(0)) != nullptr)
            << c.type;
    }
}

// A host that keeps its own live audio-playing record.
class RecordHost : public ProgramHost
{
public:
    explicit RecordHost(const wchar_t* file) { m_record.PlayFName = file; }
    SendParam* GetCaptureRecord(EnumSendParam type) override { return type == SP_AUDIO_PLAYING ? &m_record : nullptr; }

    InfoAudioPlaying m_record;
};

const InfoAudioPlaying& PageCopy(CPSheetCaptureProperties& sheet)
{
    return *static_cast<InfoAudioPlaying*>(sheet.GetRecordPage(0)->GetRecord());
}

// Two sheets at once, each with its own host: the pages copy and compare against the live
// record of their own sheet's host, whichever sheet was made last.
TEST(CapturePageHost, EachSheetsPagesServeTheHostTheSheetWasHanded)
{
    RecordHost first(L"C:\\first.wav");
    RecordHost second(L"C:\\second.wav");
    CPSheetCaptureProperties firstSheet(first);
    firstSheet.ShowPages(SP_AUDIO_PLAYING, 0, true);
    CPSheetCaptureProperties secondSheet(second);
    secondSheet.ShowPages(SP_AUDIO_PLAYING, 0, true);

    EXPECT_EQ(CString(L"C:\\first.wav"), PageCopy(firstSheet).PlayFName);
    EXPECT_EQ(CString(L"C:\\second.wav"), PageCopy(secondSheet).PlayFName);
    first.m_record.PlayRepeat += 1;
    EXPECT_TRUE(firstSheet.GetRecordPage(0)->IsModified());
    EXPECT_FALSE(secondSheet.GetRecordPage(0)->IsModified());
}
} // namespace
