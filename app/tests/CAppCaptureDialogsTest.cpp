// The recorder's frame-rate question answered in the program's dialog: OK hands the
// user's switch and rate back, Cancel leaves them as they were. The properties dialog
// shows the live record of the page host the dialogs were handed.
#include "Info/InfoAudioPlaying.h"
#include "app/CAppCaptureDialogs.h"
#include "pages/ICapturePageHost.h"
#include "dialogs/DialogResources.h"
#include "framework/CDialog.h"

#include <gtest/gtest.h>

namespace
{
struct RateCase
{
    int button;
    bool useFrameRate;
    int frameRate;
};

TEST(CAppCaptureDialogsTest, FrameRateAnswerComesBackOnOkOnly)
{
    const RateCase cases[] = {{IDOK, true, 25}, {IDCANCEL, false, 15}};
    for (const RateCase& c : cases)
    {
        const CDialog::ModalHook previous = CDialog::SetModalHook([&](CDialog& dialog) {
            SendMessageW(dialog.GetDlgItem(IDC_RATE_USE), BM_CLICK, 0, 0);
            SetDlgItemTextW(dialog, IDC_RATE_EDIT, L"25");
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
        });
        CAppCaptureDialogs dialogs;
        bool useFrameRate = false;
        int frameRate = 15;
        EXPECT_EQ(c.button, dialogs.ChooseFrameRate(useFrameRate, frameRate, nullptr));
        CDialog::SetModalHook(previous);
        EXPECT_EQ(c.useFrameRate, useFrameRate) << c.button;
        EXPECT_EQ(c.frameRate, frameRate) << c.button;
    }
}

// A host whose live audio-playing record names its own file.
class AudioHost : public ICapturePageHost
{
public:
    AudioHost() { m_live.PlayFName = L"C:\\live.wav"; }
    CScreenCaptureManagerBase* GetScreenCaptureManager() override { return nullptr; }
    void ShowActionMenu() override {}
    bool SelectRecordType(EnumSendParam) override { return false; }
    CLocalController* GetLocalController() override { return nullptr; }
    SendParam* GetCaptureRecord(EnumSendParam type) override { return type == SP_AUDIO_PLAYING ? &m_live : nullptr; }

    InfoAudioPlaying m_live;
};

TEST(CAppCaptureDialogsTest, PropertiesDialogShowsTheHandedHostsRecordAndNeedsAHost)
{
    int shown = 0;
    const CDialog::ModalHook previous = CDialog::SetModalHook([&](CDialog& dialog) {
        ++shown;
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    CAppCaptureDialogs dialogs;
    InfoAudioPlaying working;
    working.PlayFName = L"C:\\before.wav";
    EXPECT_EQ(IDCANCEL, dialogs.EditProperties(working, nullptr));
    EXPECT_EQ(0, shown);
    EXPECT_EQ(CString(L"C:\\before.wav"), working.PlayFName);

    AudioHost host;
    dialogs.SetPageHost(&host);
    EXPECT_EQ(IDOK, dialogs.EditProperties(working, nullptr));
    CDialog::SetModalHook(previous);
    EXPECT_EQ(1, shown);
    EXPECT_EQ(CString(L"C:\\live.wav"), working.PlayFName);
}
} // namespace
