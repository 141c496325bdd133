/*
 * Lets a wizard page choose an audio capture device, format and pin through a CAudioInputLists
 * built from the control ids in Items, and writes the choice into strings the page holds by
 * reference through AudioFields. OnInitDialog fills the lists using the stored device, format and
 * pin. A device selection change makes the lists refresh through OnDeviceChanged. Any non-empty
 * text these calls return is shown in a message box over the sheet, and derived pages call
 * TakeAudioInput to copy and check the selection.
 */
#include "VellWizSchTask/CWizTaskRecordingPage.h"

#include "VellWizSchTask/WizardChecks.h"
#include "framework/AppMessageBox.h"
#include "framework/CWaitCursor.h"

CWizTaskRecordingPage::CWizTaskRecordingPage(const WizardWay& way, UINT templateId, UINT titleId, UINT subtitleId,
                                             const CAudioInputLists::Items& items, const AudioFields& fields)
    : CWizTaskPage(way, templateId, titleId, subtitleId), m_items(items), m_fields(fields), m_lists(items)
{
}

CWizTaskRecordingPage::~CWizTaskRecordingPage()
{
    // Release is reached on WM_DESTROY and again here, so it can run twice for one page.
    m_lists.Release();
}

BOOL CWizTaskRecordingPage::OnInitDialog()
{
    CWizTaskPage::OnInitDialog();
    // The wait cursor lasts until the function returns, which covers filling the lists.
    const CWaitCursor wait;
    TellFailure(m_lists.Fill(GetSafeHwnd(), m_fields.device, m_fields.format, m_fields.pin));
    return TRUE;
}

bool CWizTaskRecordingPage::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == m_items.device && code == CBN_SELCHANGE)
    {
        const CWaitCursor wait;
        TellFailure(m_lists.OnDeviceChanged());
        return true;
    }
    return CWizTaskPage::OnCommand(code, id, control);
}

LRESULT CWizTaskRecordingPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        m_lists.Release();
    return CWizTaskPage::WindowProc(message, wParam, lParam);
}

void CWizTaskRecordingPage::TellFailure(const CString& failure) const
{
    if (!failure.IsEmpty())
        AppMessageBox(failure, MB_OK, GetSheetWindow());
}

bool CWizTaskRecordingPage::TakeAudioInput(bool deviceAndFormat)
{
    // When deviceAndFormat is false, only the pin is read from the lists. The stored device and
    // format are still passed to the check unchanged.
    if (deviceAndFormat)
    {
        m_fields.device = m_lists.Device();
        m_fields.format = m_lists.Format();
    }
    m_fields.pin = m_lists.Pin();
    CString message;
    // The check's answer picks the list that Refuse focuses. Any other answer lets the page go on.
    switch (CheckAudioInput(m_fields.device, m_fields.format, m_fields.pin, deviceAndFormat, message))
    {
    case AudioInputLack::Device:
        return Refuse(message, m_items.device);
    case AudioInputLack::Format:
        return Refuse(message, m_items.format);
    case AudioInputLack::Pin:
        return Refuse(message, m_items.pin);
    default:
        return true;
    }
}
