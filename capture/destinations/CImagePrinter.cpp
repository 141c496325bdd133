#include "capture/destinations/CImagePrinter.h"

#include "common/SystemHelpers.h"
#include "framework/Handles.h"

#include <algorithm>
#include <commdlg.h>
#include <winspool.h>

namespace
{
// The print-setup dialog's flags: no selection, no page numbers, copies kept in
// the device mode, no print-to-file box.
const DWORD kSetupFlags =
    PD_PRINTSETUP | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE;
// Each document asks the printer for one copy; more copies are more documents.
const short kCopiesPerDocument = 1;
const int kPageMargin = 5;

// What the print-setup dialog gives for the system's default printer without showing
// itself: both blocks are null when it gives nothing.
PRINTDLGW AskDefaultPrinter()
{
    PRINTDLGW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.Flags = kSetupFlags | PD_RETURNDEFAULT;
    PrintDlgW(&dialog);
    return dialog;
}

// The system's default printer settings; both blocks are freed with the object.
class DefaultPrinterSettings
{
public:
    explicit DefaultPrinterSettings(const PRINTDLGW& dialog = AskDefaultPrinter())
        : m_modeMemory(dialog.hDevMode), m_namesMemory(dialog.hDevNames), m_mode(m_modeMemory), m_names(m_namesMemory)
    {
    }

    bool IsRead() const { return m_mode.Get() != nullptr && m_names.Get() != nullptr; }
    const DEVMODEW& Mode() const { return *m_mode.Get(); }
    CString DeviceName() const
    {
        return reinterpret_cast<const wchar_t*>(m_names.Get()) + m_names.Get()->wDeviceOffset;
    }

private:
    // Declared before their locks, which end first.
    CGlobalMemory m_modeMemory;
    CGlobalMemory m_namesMemory;
    CGlobalLock<const DEVMODEW> m_mode;
    CGlobalLock<const DEVNAMES> m_names;
};

// The width and height of a device context in pixels.
SIZE GetPixelSize(HDC dc)
{
    return {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
}
} // namespace

DestinationResult CImagePrinter::Execute()
{
    if (!CanExecute())
        return DR_FAILED;
    const InfoScPrinter& info = RunInfo();
    // No copies would print nothing and still report the picture as printed.
    if (info.NumCopies < 1)
    {
        m_errorText.Format(L"The image was not printed: the number of copies is %d, and it must be 1 or more.",
                           info.NumCopies);
        return DR_FAILED;
    }

    if (!CanSelectPrinter(info))
    {
        m_errorText.Format(L"Cannot select the specified printer '%s'.", info.Name.GetString());
        return DR_FAILED;
    }
    CCreatedDCHandle printer(CreatePrinterDC(info));
    if (!printer)
    {
        m_errorText.Format(L"There was an error trying to initialize the printer's device context. System error: %s",
                           GetLastErrorText().GetString());
        return DR_FAILED;
    }
    return PrintJob(printer, info.NumCopies);
}

bool CImagePrinter::CanSelectPrinter(const InfoScPrinter& info)
{
    CPrinterHandle printer;
    // The name is declared writable but only read.
    return OpenPrinterW(const_cast<wchar_t*>(info.Name.GetString()), printer.Receive(), nullptr) && printer.IsValid();
}

// The context is made once the default printer's settings are freed: freeing them
// would reset the last error that says why the context could not be made.
HDC CImagePrinter::CreatePrinterDC(const InfoScPrinter& info)
{
    ChooseDevMode(info);
    return CreateDeviceContext(info, m_devMode.get());
}

void CImagePrinter::ChooseDevMode(const InfoScPrinter& info)
{
    m_devMode.reset();
    DefaultPrinterSettings defaults;
    // The default printer's own settings serve when they are the record's; any
    // difference needs a device mode of this destination's.
    if (defaults.IsRead() &&
        (defaults.DeviceName().CompareNoCase(info.Name) != 0 || defaults.Mode().dmCopies != kCopiesPerDocument ||
         defaults.Mode().dmOrientation != info.Orientation))
        MakeDevMode(defaults.Mode(), info.Orientation);
}

HDC CImagePrinter::CreateDeviceContext(const InfoScPrinter& info, const DEVMODEW* mode)
{
    return CreateDCW(info.DrvName, info.Name, info.PortName, mode);
}

void CImagePrinter::MakeDevMode(const DEVMODEW& defaults, EnumPageOrientation orientation)
{
    m_devMode = std::make_unique<DEVMODEW>();
    // The public part only: the block has no room for the driver's private data
    // that follows it in the default printer's device mode.
    const size_t size = std::min<size_t>(defaults.dmSize, sizeof(DEVMODEW));
    memcpy(m_devMode.get(), &defaults, size);
    m_devMode->dmSize = static_cast<WORD>(size);
    m_devMode->dmDriverExtra = 0;
    m_devMode->dmCopies = kCopiesPerDocument;
    m_devMode->dmOrientation = static_cast<short>(orientation);
    m_devMode->dmFields |= DM_COPIES | DM_ORIENTATION;
}

int CImagePrinter::GetScaleFactor(int printerWidth, int printerHeight, int displayWidth, int displayHeight)
{
    int sx = displayWidth > 0 ? printerWidth / displayWidth : 0;
    int sy = displayHeight > 0 ? printerHeight / displayHeight : 0;
    return std::max(1, std::max(sx, sy));
}

DestinationResult CImagePrinter::PrintJob(HDC printer, int copies)
{
    SetMapMode(printer, MM_TEXT);
    SIZE displaySize = GetPixelSize(CCreatedDCHandle(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr)));
    SIZE printerSize = GetPixelSize(printer);
    int scale = GetScaleFactor(printerSize.cx, printerSize.cy, displaySize.cx, displaySize.cy);
    RECT target = {kPageMargin, kPageMargin, kPageMargin + m_image->GetWidth() * scale,
                   kPageMargin + m_image->GetHeight() * scale};

    CCreatedDCHandle picture(CreateCompatibleDC(nullptr));
    CSelectedObject selected(picture, GetBitmap());
    bool printed = true;
    for (int copy = 0; copy < copies && printed; ++copy)
        printed = PrintCopy(printer, picture, target);
    return printed ? DR_DONE : DR_FAILED;
}

bool CImagePrinter::PrintCopy(HDC printer, HDC picture, const RECT& target)
{
    DOCINFOW document = {};
    document.cbSize = sizeof(document);
    document.lpszDocName = L"Vellumor's Image";
    if (Step(PS_START_DOC, [&] { return StartDocW(printer, &document); }) <= 0)
        return Fail(L"There was a failure printing the image. Cannot start the document. System error: %s");
    if (!PrintPage(printer, picture, target))
    {
        AbortDoc(printer);
        return false;
    }
    if (Step(PS_END_DOC, [&] { return EndDoc(printer); }) <= 0)
        return Fail(L"There was a failure printing the image. Cannot end the document. System error: %s");
    return true;
}

bool CImagePrinter::PrintPage(HDC printer, HDC picture, const RECT& target)
{
    if (Step(PS_START_PAGE, [&] { return StartPage(printer); }) <= 0)
        return Fail(L"There was a failure printing the image. Cannot start the page. System error: %s");
    const int width = target.right - target.left;
    const int height = target.bottom - target.top;
    if (!Step(PS_STRETCH, [&] {
            return StretchBlt(printer, target.left, target.top, width, height, picture, 0, 0, m_image->GetWidth(),
                              m_image->GetHeight(), SRCCOPY);
        }))
        return Fail(L"Error printing the image. System error: %s");
    if (Step(PS_END_PAGE, [&] { return EndPage(printer); }) <= 0)
        return Fail(L"There was a failure printing the image. Cannot end the page. System error: %s");
    return true;
}

int CImagePrinter::RunStep(PrintStep, const std::function<int()>& call)
{
    return call();
}

int CImagePrinter::Step(PrintStep step, const std::function<int()>& call)
{
    // StartPage, EndPage, EndDoc and StretchBlt need not set the last error: a reason left
    // by an earlier call must not be told as theirs.
    SetLastError(ERROR_SUCCESS);
    return RunStep(step, call);
}

bool CImagePrinter::Fail(const wchar_t* format)
{
    const DWORD reason = GetLastError();
    if (reason != ERROR_SUCCESS)
    {
        m_errorText.Format(format, GetSystemErrorText(reason).GetString());
        return false;
    }
    // A step that gives no reason is told by its words alone.
    m_errorText = format;
    m_errorText = m_errorText.Left(m_errorText.Find(L" System error: %s"));
    return false;
}
