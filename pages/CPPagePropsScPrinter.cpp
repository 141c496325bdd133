/*
 * Edits the printer record's working copy: printer, driver and port names, copies and page
 * orientation. The names and copies go to the copy only through ReadControls, while the
 * orientation is written at once, either from the combo's item data or from the set-up dialog's
 * choice in ChoosePrinter. Check requires all three names.
 */
#include "pages/CPPagePropsScPrinter.h"

#include "Info/InfoScPrinter.h"
#include "pages/PagesIds.h"
#include "framework/AppPrintSetup.h"

CPPagePropsScPrinter::CPPagePropsScPrinter(ICapturePageHost& host)
    : CPPagePropsScBase(host, IDD_PROPS_SC_PRINTER, SP_SC_PRINTER, 0, PART_MAIN, false)
{
}

void CPPagePropsScPrinter::InitControls()
{
    HWND combo = GetDlgItem(IDC_PAGE_COMBO);
    // Each item's data carries its EnumPageOrientation, so OnCommand reads the orientation from
    // the data rather than from the index.
    const struct
    {
        const wchar_t* name;
        EnumPageOrientation orientation;
    } kItems[] = {{L"Portrait", PO_PORTRAIT}, {L"Landscape", PO_LANDSCAPE}};
    for (const auto& item : kItems)
    {
        auto index = SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.name));
        SendMessageW(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), item.orientation);
    }
    // Copies are bound to the range 1 to 999.
    BindNumber(m_copies, IDC_PRINTER_COPIES, 1, 999);
}

void CPPagePropsScPrinter::RecordToControls()
{
    auto& record = CopyAs<InfoScPrinter>();
    SetText(IDC_PRINTER_NAME, record.Name);
    SetText(IDC_PRINTER_DRIVER, record.DrvName);
    SetText(IDC_PRINTER_PORT, record.PortName);
    ShowOrientation();
    SetNumber(IDC_PRINTER_COPIES, record.NumCopies);
}

// Any orientation other than portrait shows as landscape.
void CPPagePropsScPrinter::ShowOrientation()
{
    SetComboIndex(IDC_PAGE_COMBO, CopyAs<InfoScPrinter>().Orientation == PO_PORTRAIT ? 0 : 1);
}

void CPPagePropsScPrinter::ReadControls()
{
    auto& record = CopyAs<InfoScPrinter>();
    record.Name = GetText(IDC_PRINTER_NAME);
    record.DrvName = GetText(IDC_PRINTER_DRIVER);
    record.PortName = GetText(IDC_PRINTER_PORT);
    record.NumCopies = GetNumber(IDC_PRINTER_COPIES);
}

bool CPPagePropsScPrinter::Check()
{
    return CheckRequiredTexts({{IDC_PRINTER_NAME, LoadText(IDS_PAGE_PRINTER_NAME_EMPTY)},
                               {IDC_PRINTER_DRIVER, LoadText(IDS_PAGE_DRIVER_NAME_EMPTY)},
                               {IDC_PRINTER_PORT, LoadText(IDS_PAGE_PORT_NAME_EMPTY)}},
                              MB_ICONEXCLAMATION);
}

// The printer chosen in the set-up dialog (which also becomes the application's printer)
// fills the page; its orientation is taken only when the dialog gave a device mode.
void CPPagePropsScPrinter::ChoosePrinter()
{
    PrintSetupChoice choice;
    if (!AppPrintSetup(GetSafeHwnd(), choice))
        return;
    // The dialog's values only fill the controls here; ReadControls moves them into the copy
    // later.
    SetText(IDC_PRINTER_NAME, choice.device);
    SetText(IDC_PRINTER_DRIVER, choice.driver);
    SetText(IDC_PRINTER_PORT, choice.port);
    SetNumber(IDC_PRINTER_COPIES, choice.copies);
    // Zero leaves the copy's orientation and the combo unchanged.
    if (choice.orientation == 0)
        return;
    // The copy is set before ShowOrientation, which reads it.
    CopyAs<InfoScPrinter>().Orientation = static_cast<EnumPageOrientation>(choice.orientation);
    ShowOrientation();
}

bool CPPagePropsScPrinter::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == IDC_PAGE_COMBO && code == CBN_SELCHANGE)
    {
        auto data = SendMessageW(GetDlgItem(IDC_PAGE_COMBO), CB_GETITEMDATA, GetComboIndex(IDC_PAGE_COMBO), 0);
        CopyAs<InfoScPrinter>().Orientation = static_cast<EnumPageOrientation>(data);
        return true;
    }
    if (id == IDC_PRINTER_SETTINGS && code == BN_CLICKED)
    {
        ChoosePrinter();
        return true;
    }
    return CPPagePropsScBase::OnCommand(code, id, control);
}
