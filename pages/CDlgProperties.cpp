/*
 * Runs a modal dialog holding the property sheet of one record type, opened on the page last saved
 * for that type. On OK the sheet builds a new record that m_result owns until TakeRecord hands it
 * over; the destructor deletes whatever is left. EditCaptureProperties copies that record into the
 * caller's, either through the destination row's assign or through AssignCaptureRecord, and then
 * frees it.
 */
#include "pages/CDlgProperties.h"

#include "vocabulary/CaptureVocabulary.h"
#include "pages/ActivePageIndex.h"
#include "pages/DeleteSendParam.h"
#include "Info/CaptureKindTable.h"
#include "Info/DestinationTable.h"
#include "pages/CaptureRecordCombine.h"
#include "pagekit/CaptureUiHelpers.h"
#include "pages/PagesIds.h"
#include "pages/SheetPlacement.h"
#include "framework/AppModule.h"

CDlgProperties::CDlgProperties(ICapturePageHost& host, EnumSendParam type, HWND parent)
    : CDialog(IDD_PROPERTIES, parent), m_type(type), m_sheet(host)
{
}

CDlgProperties::~CDlgProperties()
{
    // Frees a record built by OnOK but never taken; after TakeRecord the member is null.
    DeleteSendParam(m_result, m_type);
}

SendParam* CDlgProperties::TakeRecord()
{
    SendParam* record = m_result;
    m_result = nullptr;
    return record;
}

BOOL CDlgProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The pages are chosen before the sheet window exists, opening on the stored index for this
    // type, or the first page when none is stored.
    m_sheet.ShowPages(m_type, LoadActivePageIndex(m_type, true), false);
    // The sheet is placed over IDC_PROPERTIES_AREA only when it was created.
    if (m_sheet.Create(*this, WS_CHILD | WS_VISIBLE))
        PlaceWindowAtDlgItem(*this, m_sheet, IDC_PROPERTIES_AREA, true);
    // A loaded icon is shared: the system frees it.
    HICON icon = LoadIconW(AppGetResourceHandle(), MAKEINTRESOURCEW(GetCaptureTypeIconId(m_type)));
    SendDlgItemMessageW(*this, IDC_PROPERTIES_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    SetDlgItemTextW(*this, IDC_PROPERTIES_NAME, GetCaptureTypeFullName(m_type));
    return TRUE;
}

// The capture runs with the record built here: a number out of its range is refused first.
void CDlgProperties::OnOK()
{
    if (!m_sheet.CheckNumberRanges())
        return;
    // A record from an earlier OK is freed before it is replaced, so none leaks.
    DeleteSendParam(m_result, m_type);
    m_result = m_sheet.GetRecord();
    EndDialog(IDOK);
}

int EditCaptureProperties(ICapturePageHost& host, SendParam& record, HWND parent)
{
    const DestinationEntry* destination = FindDestination(record.GetType());
    const int type = record.GetType();
    // A type with neither a destination row nor a kind operation cannot be copied back, so the
    // dialog is never shown and the record stays unchanged.
    if (!destination && !FindKindOperation(type))
        return IDCANCEL;
    CDlgProperties dialog(host, record.GetType(), parent);
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    SendParam* edited = dialog.TakeRecord();
    if (!edited)
        return IDCANCEL;
    // Destination types copy through their own row's assign; the others go through
    // AssignCaptureRecord.
    if (destination)
        destination->assign(record, *edited);
    else
        AssignCaptureRecord(record, *edited);
    // The edited record is freed with the type read before the dialog ran.
    DeleteSendParam(edited, type);
    return IDOK;
}
