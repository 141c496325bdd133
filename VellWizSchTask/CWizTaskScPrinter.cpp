/*
 * Edits an InfoScPrinter. The orientation combo gets Portrait and then Landscape, each item
 * carrying its EnumPageOrientation as item data. The name, driver, port and copies are edits
 * filled from the record. Settings runs the system print setup and copies the chosen printer's
 * names, copies and orientation into the page. Orientation goes to the record on each change,
 * while the texts and copies are stored only in CheckNext.
 */
#include "VellWizSchTask/CWizTaskScPrinter.h"

#include "VellWizSchTask/TaskWizardResources.h"
#include "framework/Handles.h"

CWizTaskScPrinter::CWizTaskScPrinter(const WizardWay& way, InfoScPrinter& record)
    : CWizTaskPage(way, IDD_WIZ_SC_PRINTER, IDS_WIZ_SC_PRINTER_TITLE, IDS_WIZ_SC_PRINTER_SUBTITLE), m_record(record)
{
}

BOOL CWizTaskScPrinter::OnInitDialog()
{
    CWizTaskPage::OnInitDialog();
    HWND combo = GetDlgItem(IDC_PRINTER_ORIENTATION);
    // The index CB_ADDSTRING returns is used at once to attach that item's orientation.
    // ShowOrientation selects by index 0 or 1, so the order must stay Portrait, then Landscape.
    for (const auto& [name, orientation] : {std::pair{L"Portrait", PO_PORTRAIT}, std::pair{L"Landscape", PO_LANDSCAPE}})
        SendMessageW(combo, CB_SETITEMDATA, SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name)),
                     orientation);
    SetItemText(IDC_WZ_PRINTER_NAME, m_record.Name);
    SetItemText(IDC_WZ_PRINTER_DRIVER, m_record.DrvName);
    SetItemText(IDC_WZ_PRINTER_PORT, m_record.PortName);
    ShowOrientation(m_record.Orientation);
    CString copies;
    copies.Format(L"%d", m_record.NumCopies);
    SetItemText(IDC_WZ_PRINTER_COPIES, copies);
    return TRUE;
}

void CWizTaskScPrinter::ShowOrientation(EnumPageOrientation orientation) const
{
    // Any value other than PO_PORTRAIT selects the second item, Landscape.
    SendMessageW(GetDlgItem(IDC_PRINTER_ORIENTATION), CB_SETCURSEL, orientation == PO_PORTRAIT ? 0 : 1, 0);
}

// The system's print setup fills the printer's fields with the printer chosen there.
void CWizTaskScPrinter::OnSettings()
{
    PRINTDLGW setup = {};
    setup.lStructSize = sizeof(setup);
    setup.hwndOwner = GetSheetWindow();
    // PD_PRINTSETUP shows the setup dialog rather than the print dialog.
    // PD_USEDEVMODECOPIESANDCOLLATE makes the copies come back in the DEVMODE.
    setup.Flags = PD_PRINTSETUP | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE;
    // A cancel or a failure returns with the page unchanged.
    if (!PrintDlgW(&setup))
        return;
    // The locks are declared after the memory objects, so they are destroyed first.
    CGlobalMemory namesMemory(setup.hDevNames), modeMemory(setup.hDevMode);
    CGlobalLock<const DEVNAMES> namesLock(namesMemory);
    CGlobalLock<const DEVMODEW> modeLock(modeMemory);
    const DEVNAMES* names = namesLock.Get();
    const DEVMODEW* mode = modeLock.Get();
    if (names && mode)
    {
        // DEVNAMES offsets count wide characters from the start of the structure, which is why the
        // base is a wchar_t pointer.
        const auto* base = reinterpret_cast<const wchar_t*>(names);
        SetItemText(IDC_WZ_PRINTER_NAME, base + names->wDeviceOffset);
        SetItemText(IDC_WZ_PRINTER_DRIVER, base + names->wDriverOffset);
        SetItemText(IDC_WZ_PRINTER_PORT, base + names->wOutputOffset);
        CString copies;
        copies.Format(L"%d", mode->dmCopies);
        SetItemText(IDC_WZ_PRINTER_COPIES, copies);
        // Any orientation other than DMORIENT_PORTRAIT is taken as landscape.
        m_record.Orientation = mode->dmOrientation == DMORIENT_PORTRAIT ? PO_PORTRAIT : PO_LANDSCAPE;
        ShowOrientation(m_record.Orientation);
    }
}

bool CWizTaskScPrinter::OnCommand(UINT code, UINT id, HWND control)
{
    if (code == BN_CLICKED && id == IDC_WZ_PRINTER_SETTINGS)
    {
        OnSettings();
        return true;
    }
    if (code == CBN_SELCHANGE && id == IDC_PRINTER_ORIENTATION)
    {
        HWND combo = GetDlgItem(IDC_PRINTER_ORIENTATION);
        // The orientation comes from the item data, not from the index.
        m_record.Orientation = static_cast<EnumPageOrientation>(
            SendMessageW(combo, CB_GETITEMDATA, SendMessageW(combo, CB_GETCURSEL, 0, 0), 0));
        return true;
    }
    return CWizTaskPage::OnCommand(code, id, control);
}

bool CWizTaskScPrinter::CheckNext()
{
    m_record.Name = GetItemText(IDC_WZ_PRINTER_NAME);
    m_record.DrvName = GetItemText(IDC_WZ_PRINTER_DRIVER);
    m_record.PortName = GetItemText(IDC_WZ_PRINTER_PORT);
    if (m_record.Name.IsEmpty())
        return Refuse(L"The Printer Name field is empty. Please enter a valid printer name.", IDC_WZ_PRINTER_NAME);
    if (m_record.DrvName.IsEmpty())
        return Refuse(L"The Driver Name field is empty. Please enter a valid driver name.", IDC_WZ_PRINTER_DRIVER);
    if (m_record.PortName.IsEmpty())
        return Refuse(L"The Port Name field is empty. Please enter a valid port name.", IDC_WZ_PRINTER_PORT);
    const CString copies = GetItemText(IDC_WZ_PRINTER_COPIES);
    // Both the text and the number are checked. For example, an empty edit, 0 or 1000 is refused,
    // while 5 is stored.
    const int number = GetItemInt(IDC_WZ_PRINTER_COPIES);
    if (copies.IsEmpty() || number < 1 || number > 999)
        return Refuse(L"You entered an invalid number of copies. Please enter a value between 1 and 999.",
                      IDC_WZ_PRINTER_COPIES);
    // NumCopies is written only after every check passes, unlike the texts above, which are stored
    // first.
    m_record.NumCopies = number;
    return true;
}
