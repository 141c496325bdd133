/*
 * Holds the printer destination and, when default-constructed, fills it from the system's default
 * printer. The delegating constructor first sets a placeholder name, an empty driver and port,
 * portrait orientation and one copy. TakeDefaultPrinter then overwrites whatever it can find.
 * Name, driver, port, orientation and copies are PART_MAIN entries under "ScreenCapture\Printer",
 * and loading and saving go through the same static field table.
 */
#include "Info/InfoScPrinter.h"
#include "Info/RecordFields.h"

#include <winspool.h>

#include <vector>

InfoScPrinter::InfoScPrinter() : InfoScPrinter(L"Printer not selected", L"", L"", false, PO_PORTRAIT, 1, 0, 1)
{
    TakeDefaultPrinter();
}

InfoScPrinter::InfoScPrinter(const CString& name, const CString& drvName, const CString& portName, bool showDlg,
                             EnumPageOrientation orientation, int numCopies, int duration, int frequence)
    : Name(name), DrvName(drvName), PortName(portName), ShowDlg(showDlg), Orientation(orientation),
      NumCopies(numCopies), Duration(duration), Frequence(frequence)
{
}

InfoScPrinter::InfoScPrinter(const InfoScPrinter& other) = default;
InfoScPrinter& InfoScPrinter::operator=(const InfoScPrinter& other) = default;
InfoScPrinter::~InfoScPrinter() = default;

bool InfoScPrinter::operator==(const InfoScPrinter& o) const
{
    return Fields().Equal(*this, o);
}

// Takes name, driver, port, copies and orientation of the system's default printer; the
// fields stay as they are when there is no default printer or its settings cannot be had.
void InfoScPrinter::TakeDefaultPrinter()
{
    DWORD chars = 0;
    // This first call has no buffer and only reports, in characters, the length needed including
    // the null. Zero means there is no default printer.
    GetDefaultPrinterW(nullptr, &chars);
    if (chars == 0)
        return;
    std::vector<wchar_t> name(chars);
    if (!GetDefaultPrinterW(name.data(), &chars))
        return;

    HANDLE printer = nullptr;
    if (!OpenPrinterW(name.data(), &printer, nullptr))
        return;
    DWORD bytes = 0;
    // Level 2 is requested twice: once with no buffer to learn its size in bytes, then into a
    // buffer of that size. The handle is closed before the result is read, since the strings and
    // device mode live inside that buffer.
    GetPrinterW(printer, 2, nullptr, 0, &bytes);
    std::vector<BYTE> buffer(bytes);
    bool ok = bytes != 0 && GetPrinterW(printer, 2, buffer.data(), bytes, &bytes);
    ClosePrinter(printer);
    if (!ok)
        return;

    const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    // Nothing is assigned until every call has succeeded, so any failure leaves all fields as the
    // constructor set them.
    Name = name.data();
    DrvName = info->pDriverName ? info->pDriverName : L"";
    PortName = info->pPortName ? info->pPortName : L"";
    if (const DEVMODEW* mode = info->pDevMode)
    {
        // Copies and orientation are taken only when the device mode marks them as present in
        // dmFields. Otherwise the constructor's one copy and portrait orientation remain.
        if (mode->dmFields & DM_COPIES)
            NumCopies = mode->dmCopies;
        if (mode->dmFields & DM_ORIENTATION)
            Orientation = static_cast<EnumPageOrientation>(mode->dmOrientation);
    }
}

const RecordFields<InfoScPrinter>& InfoScPrinter::Fields()
{
    static const RecordFields<InfoScPrinter> fields{
        FieldOf<&InfoScPrinter::Name>(L"Name", {PART_MAIN}, {L"printername", 1}),
        FieldOf<&InfoScPrinter::DrvName>(L"DrvName", {PART_MAIN}, {L"drivername", 2}),
        FieldOf<&InfoScPrinter::PortName>(L"PortName", {PART_MAIN}, {L"portname", 3}),
        FieldOf<&InfoScPrinter::ShowDlg>(L"ShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 6}),
        FieldOf<&InfoScPrinter::Orientation>(L"Orientation", {PART_MAIN},
                                             {L"pageorientation", 4, PO_PORTRAIT, PO_LANDSCAPE}),
        FieldOf<&InfoScPrinter::NumCopies>(L"NumCopies", {PART_MAIN}, {L"numcopies", 5, 1}),
        FieldOf<&InfoScPrinter::Duration>(L"Duration", {PART_TIMING}, {L"duration", 7, 0}),
        FieldOf<&InfoScPrinter::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 8, 0}),
    };
    return fields;
}

RegistryValues InfoScPrinter::Values()
{
    return Fields().Values(L"ScreenCapture\\Printer", *this);
}

bool InfoScPrinter::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoScPrinter::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
