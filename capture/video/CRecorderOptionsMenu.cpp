#include "capture/video/CRecorderOptionsMenu.h"

#include "capture/video/VideoRecorderIds.h"
#include "common/DirectShowUtilities.h"

#include <algorithm>
#include <iterator>

namespace
{
// The fixed items of the Options menu, which a rebuild keeps.
constexpr int kFixedOptionsItems = 6;
// The Video Input submenu's room: inputs past it are not offered.
constexpr long kVideoInputItems = ID_RECORDER_VIDEO_INPUT_LAST - ID_RECORDER_VIDEO_INPUT_FIRST + 1;
} // namespace

CRecorderOptionsMenu::CRecorderOptionsMenu()
{
    std::fill(std::begin(m_positions), std::end(m_positions), -1);
}

// The driver's dialogs it has and the audio filter's pages come first; the other pages
// and the Video Input submenu only for a device without the driver's format dialog.
void CRecorderOptionsMenu::Make(HMENU options, const CCaptureFilters& filters)
{
    // Everything after the fixed items was appended by an earlier build.
    for (int i = GetMenuItemCount(options) - 1; i >= kFixedOptionsItems; --i)
        DeleteMenu(options, i, MF_BYPOSITION);
    m_videoInputMenu = nullptr;
    std::fill(std::begin(m_positions), std::end(m_positions), -1);
    int n = 0;
    for (auto dialog : {CCaptureFilters::kVideoFormat, CCaptureFilters::kVideoSource, CCaptureFilters::kVideoDisplay})
        if (filters.HasDriverDialog(dialog))
            AppendDialogItem(options, n, dialog, CCaptureFilters::DriverDialogText(dialog));
    if (filters.AudioCapture() && HasPropertyPages(filters.AudioCapture()))
        AppendDialogItem(options, n, CCaptureFilters::kAudioCaptureFilter, L"Audio Capture Filter...");
    if (!filters.VideoCapture() || m_positions[CCaptureFilters::kVideoFormat] != -1)
        return;
    const struct
    {
        CCaptureFilters::Dialog dialog;
        const wchar_t* text;
    } pages[] = {{CCaptureFilters::kVideoCaptureFilter, L"Video Capture Filter..."},
                 {CCaptureFilters::kVideoCapturePin, L"Video Capture Pin..."},
                 {CCaptureFilters::kVideoPreviewPin, L"Video Preview Pin..."},
                 {CCaptureFilters::kVideoCrossbar, L"Video Crossbar..."},
                 {CCaptureFilters::kSecondCrossbar, L"Second Crossbar..."},
                 {CCaptureFilters::kTvTuner, L"TV Tuner..."},
                 {CCaptureFilters::kAudioCapturePin, L"Audio Capture Pin..."},
                 {CCaptureFilters::kTvAudio, L"TV Audio..."}};
    for (const auto& page : pages)
    {
        ComPtr<IUnknown> object;
        *object.ReleaseAndGetAddressOf() = filters.DialogObject(page.dialog);
        if (object && HasPropertyPages(object.Get()))
            AppendDialogItem(options, n, page.dialog, page.text);
    }
    MakeVideoInputMenu(options, filters);
}

void CRecorderOptionsMenu::AppendDialogItem(HMENU options, int& n, CCaptureFilters::Dialog dialog,
                                            const wchar_t* text)
{
    AppendMenuW(options, MF_STRING, ID_RECORDER_DIALOG_FIRST + n, text);
    m_positions[dialog] = n++;
}

void CRecorderOptionsMenu::MakeVideoInputMenu(HMENU options, const CCaptureFilters& filters)
{
    const CCrossbarRouter* crossbar = filters.Crossbar();
    const long count = VideoInputCount(filters);
    if (!crossbar || count < 1)
        return;
    m_videoInputMenu = CreatePopupMenu();
    AppendMenuW(options, MF_SEPARATOR, 0, nullptr);
    long defaultInput = -1;
    for (long i = 0; i < count; ++i)
    {
        wchar_t name[260] = L"";
        long type = 0;
        crossbar->GetInputConnectorName(i, name, 260);
        AppendMenuW(m_videoInputMenu, MF_STRING, ID_RECORDER_VIDEO_INPUT_FIRST + i, name);
        if (defaultInput < 0 && SUCCEEDED(crossbar->GetInputConnectorType(i, &type)) && type == PhysConn_Video_Tuner)
            defaultInput = i;
    }
    AppendMenuW(options, MF_POPUP, reinterpret_cast<UINT_PTR>(m_videoInputMenu), L"Video Input");
    SelectVideoInput(defaultInput < 0 ? 0 : defaultInput, filters);
}

bool CRecorderOptionsMenu::DialogOf(UINT id, CCaptureFilters::Dialog& dialog) const
{
    const int position = static_cast<int>(id) - ID_RECORDER_DIALOG_FIRST;
    const int* found = std::find(std::begin(m_positions), std::end(m_positions), position);
    if (position < 0 || found == std::end(m_positions))
        return false;
    dialog = static_cast<CCaptureFilters::Dialog>(found - std::begin(m_positions));
    return true;
}

void CRecorderOptionsMenu::SelectVideoInput(int input, const CCaptureFilters& filters)
{
    const long count = VideoInputCount(filters);
    if (!m_videoInputMenu || input < 0 || input >= count)
        return;
    for (long i = 0; i < count; ++i)
        CheckMenuItem(m_videoInputMenu, i, MF_BYPOSITION | (i == input ? MF_CHECKED : MF_UNCHECKED));
    filters.Crossbar()->SelectInput(input);
}

long CRecorderOptionsMenu::VideoInputCount(const CCaptureFilters& filters)
{
    return std::min(filters.VideoInputCount(), kVideoInputItems);
}
