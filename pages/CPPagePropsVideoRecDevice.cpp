/*
 * Binds the video device, frame rate and preview window of a video recording's page copy to its
 * controls. InitControls fills the device list and binds the number edits with their ranges,
 * RecordToControls and ReadControls move the values between copy and controls, and Check rejects a
 * missing device and, only with preview on, a bad window size. The preview box and the frame rate
 * are written to the copy as they change, and the device list is emptied when the window is
 * destroyed.
 */
#include "pages/CPPagePropsVideoRecDevice.h"

#include "audio/AudioComboHelpers.h"
#include "pagekit/CaptureDeviceSource.h"
#include "pages/MediaPagesIds.h"
#include "common/DirectShowHelpers.h"
#include "common/SystemHelpers.h"
#include "framework/AppMessageBox.h"

namespace
{
const UINT kWindowEdits[] = {IDC_VIDEO_PREVIEW_LEFT, IDC_VIDEO_PREVIEW_TOP, IDC_VIDEO_PREVIEW_WIDTH,
                             IDC_VIDEO_PREVIEW_HEIGHT};
}

CPPagePropsVideoRecDevice::CPPagePropsVideoRecDevice(ICapturePageHost& host)
    : CPPagePropsCaptureRecord(host, IDD_PROPS_VIDEO_REC_DEVICE, SP_VIDEO_RECORDING, 1, PART_SECOND_PAGE, false)
{
}

void CPPagePropsVideoRecDevice::InitControls()
{
    const HRESULT hr = GetCaptureDeviceSource().fillVideoDevices(GetDlgItem(IDC_VIDEO_DEVICE));
    // A failed enumeration only shows a message with the error text; setup goes on and the page
    // still opens.
    if (FAILED(hr))
        AppMessageBox(LoadText(IDS_MEDIA_VIDEO_ENUM_FAILED, GetHResultText(hr)), MB_OK, GetSafeHwnd());
    // The frame rate is held to 1 through 999; each window edit takes 0 through 9999, one edit per
    // entry of kWindowEdits in left, top, width, height order.
    BindCount(m_frameRate, IDC_VIDEO_FRAME_RATE, IDC_VIDEO_FRAME_RATE_SPIN, 1, 999, Copy().RecFramesRate);
    for (int i = 0; i < 4; ++i)
        BindNumber(m_window[i], kWindowEdits[i], 0, 9999);
}

void CPPagePropsVideoRecDevice::RecordToControls()
{
    InfoVideoRecording& copy = Copy();
    SelectComboItemByText(GetDlgItem(IDC_VIDEO_DEVICE), copy.RecVideoDevice);
    SetNumber(IDC_VIDEO_FRAME_RATE, copy.RecFramesRate);
    SetCheck(IDC_VIDEO_PREVIEW, copy.RecPreview);
    SetNumber(IDC_VIDEO_PREVIEW_LEFT, copy.RecWndLeft);
    SetNumber(IDC_VIDEO_PREVIEW_TOP, copy.RecWndTop);
    SetNumber(IDC_VIDEO_PREVIEW_WIDTH, copy.RecWndWidth);
    SetNumber(IDC_VIDEO_PREVIEW_HEIGHT, copy.RecWndHeight);
    UpdateEnabling();
}

void CPPagePropsVideoRecDevice::ReadControls()
{
    InfoVideoRecording& copy = Copy();
    copy.RecVideoDevice = GetSelectedDeviceName(GetDlgItem(IDC_VIDEO_DEVICE));
    copy.RecFramesRate = GetNumber(IDC_VIDEO_FRAME_RATE);
    copy.RecPreview = GetCheck(IDC_VIDEO_PREVIEW);
    copy.RecWndLeft = GetNumber(IDC_VIDEO_PREVIEW_LEFT);
    copy.RecWndTop = GetNumber(IDC_VIDEO_PREVIEW_TOP);
    copy.RecWndWidth = GetNumber(IDC_VIDEO_PREVIEW_WIDTH);
    copy.RecWndHeight = GetNumber(IDC_VIDEO_PREVIEW_HEIGHT);
}

bool CPPagePropsVideoRecDevice::Check()
{
    const InfoVideoRecording& copy = Copy();
    // An empty name or the text "<ERROR>" counts as no device, and the failure names the device
    // list.
    if (copy.RecVideoDevice.IsEmpty() || copy.RecVideoDevice == L"<ERROR>")
        return FailCheck(LoadText(IDS_MEDIA_VIDEO_DEVICE_MISSING), MB_ICONEXCLAMATION, IDC_VIDEO_DEVICE);
    // Without preview the window size is not checked at all, so any stored size passes.
    if (!copy.RecPreview)
        return true;
    return CheckWindowSize(copy.RecWndWidth, copy.RecWndHeight,
                           {IDC_VIDEO_PREVIEW_WIDTH, IDC_VIDEO_PREVIEW_HEIGHT, IDC_VIDEO_PREVIEW_WIDTH_LABEL,
                            IDC_VIDEO_PREVIEW_HEIGHT_LABEL});
}

bool CPPagePropsVideoRecDevice::OnCommand(UINT code, UINT id, HWND control)
{
    // The frame rate is copied on each edit change, so the copy follows the edit and its spin
    // without waiting for ReadControls.
    if (id == IDC_VIDEO_FRAME_RATE && code == EN_CHANGE)
        Copy().RecFramesRate = GetNumber(IDC_VIDEO_FRAME_RATE);
    else if (id == IDC_VIDEO_PREVIEW && code == BN_CLICKED)
    {
        Copy().RecPreview = GetCheck(IDC_VIDEO_PREVIEW);
        UpdateEnabling();
    }
    else
        return CPPagePropsCaptureRecord::OnCommand(code, id, control);
    return true;
}

void CPPagePropsVideoRecDevice::OnDestroyWindow()
{
    EmptyDeviceCombo(GetDlgItem(IDC_VIDEO_DEVICE));
}

void CPPagePropsVideoRecDevice::UpdateEnabling()
{
    EnableItems({IDC_VIDEO_PREVIEW_GROUP, IDC_VIDEO_PREVIEW_LEFT_LABEL, IDC_VIDEO_PREVIEW_TOP_LABEL,
                 IDC_VIDEO_PREVIEW_WIDTH_LABEL, IDC_VIDEO_PREVIEW_HEIGHT_LABEL, IDC_VIDEO_PREVIEW_LEFT,
                 IDC_VIDEO_PREVIEW_TOP, IDC_VIDEO_PREVIEW_WIDTH, IDC_VIDEO_PREVIEW_HEIGHT},
                GetCheck(IDC_VIDEO_PREVIEW));
}
