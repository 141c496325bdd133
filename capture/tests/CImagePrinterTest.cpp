// The printer destination against the test run's CUPS printer "PDF" (cups-pdf),
// the system's default printer. The test runner renders the first page of
// each new PDF into VELL_PDF_PAGES_WIN; the tests read those pages.
#include "capture/destinations/CImagePrinter.h"
#include "capture/tests/CaptureTestSupport.h"
#include "common/SystemHelpers.h"
#include "testing/TestPump.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <vector>

using namespace capture_test;
using screen_test::ColourWindow;

namespace
{
// A colour far from kPaint, for the job that closes a series.
const COLORREF kMarker = RGB(255, 0, 0);
const int kColourTolerance = 40;

CString Env(const wchar_t* name)
{
    wchar_t value[MAX_PATH] = {};
    DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? CString(value) : CString();
}

std::set<CString> ListFiles(const CString& folder, const wchar_t* pattern)
{
    std::set<CString> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(folder + L"\\" + pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.insert(CString(found.cFileName));
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// The resolution at which the test runner renders the pages (scripts/services.sh).
const int kRenderDpi = 20;

// The first page of a printed PDF, as the wrapper rendered it.
struct PrintedPage
{
    int pages = 0;
    double width = 0; // points
    double height = 0;
    int rotation = 0;    // degrees, as the page is shown
    COLORREF colour = 0; // the most frequent colour that is not white paper
    SIZE extent = {};    // pixels from the first to the last one of that colour, across and down

    bool IsLandscape() const { return (rotation % 180 != 0) != (width > height); }
};

// Finds the most frequent colour of the rendered page that is not near white
// (white when there is none) and the extent of the pixels near it.
void ReadPicture(const CString& path, PrintedPage& page)
{
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromFile(path));
    if (!bitmap || bitmap->GetLastStatus() != Gdiplus::Ok)
        return;
    const int width = static_cast<int>(bitmap->GetWidth()), height = static_cast<int>(bitmap->GetHeight());
    std::vector<COLORREF> pixels;
    std::map<COLORREF, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            Gdiplus::Color c;
            bitmap->GetPixel(x, y, &c);
            pixels.push_back(RGB(c.GetR(), c.GetG(), c.GetB()));
            if (!ColourNear(pixels.back(), RGB(255, 255, 255), 24))
                ++counts[pixels.back()];
        }
    page.colour = RGB(255, 255, 255);
    int best = 0;
    for (const auto& entry : counts)
        if (entry.second > best)
        {
            page.colour = entry.first;
            best = entry.second;
        }

    RECT box = {width, height, -1, -1};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (ColourNear(page.colour, pixels[static_cast<size_t>(y) * width + x], kColourTolerance))
                box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
                       std::max<LONG>(box.bottom, y)};
    if (box.right >= box.left)
        page.extent = {box.right - box.left + 1, box.bottom - box.top + 1};
}

// The PDFs that the printer writes from now on.
class PrintedPdfs
{
public:
    PrintedPdfs() : m_pdfFolder(Env(L"VELL_PDF_DIR_WIN")), m_pageFolder(Env(L"VELL_PDF_PAGES_WIN"))
    {
        m_before = ListFiles(m_pdfFolder, L"*.pdf");
    }
    // The PDFs printed while it lived go, so that runs do not pile them up.
    ~PrintedPdfs()
    {
        if (m_pdfFolder.IsEmpty())
            return;
        for (const CString& name : NewPdfs())
            DeleteFileW(m_pdfFolder + L"\\" + name);
    }
    PrintedPdfs(const PrintedPdfs&) = delete;
    PrintedPdfs& operator=(const PrintedPdfs&) = delete;

    bool IsReady() const { return !m_pdfFolder.IsEmpty() && !m_pageFolder.IsEmpty() && AppGdiplusInit(); }

    // Waits until a new PDF shows the marker colour and every new PDF is
    // rendered (the printer handles jobs in order, so the marker's job comes
    // last), then gives the pages of all but the marker's. False when that
    // takes longer than a minute.
    bool WaitForMarker(std::vector<PrintedPage>& printed)
    {
        return PumpUntil([&] { return MarkerCame(printed); }, 60000);
    }

private:
    // The pages of the new PDFs but the marker's, once the marker's is there and all are rendered.
    bool MarkerCame(std::vector<PrintedPage>& printed) const
    {
        std::vector<PrintedPage> pages;
        bool complete = true, marked = false;
        for (const CString& name : NewPdfs())
        {
            PrintedPage page;
            if (!ReadPage(name, page))
                complete = false;
            else if (ColourNear(kMarker, page.colour, kColourTolerance))
                marked = true;
            else
                pages.push_back(page);
        }
        if (marked && complete)
            printed = pages;
        return marked && complete;
    }

    std::vector<CString> NewPdfs() const
    {
        std::vector<CString> names;
        for (const CString& name : ListFiles(m_pdfFolder, L"*.pdf"))
            if (!m_before.count(name))
                names.push_back(name);
        return names;
    }

    bool ReadPage(const CString& pdfName, PrintedPage& page) const
    {
        CString base = m_pageFolder + L"\\" + pdfName.Left(pdfName.GetLength() - 4);
        std::istringstream info(ReadBytes(base + L".txt"));
        if (!(info >> page.pages >> page.width >> page.height >> page.rotation))
            return false;
        ReadPicture(base + L".png", page);
        return true;
    }

    CString m_pdfFolder;
    CString m_pageFolder;
    std::set<CString> m_before;
};

// Exposes the device mode and the scale factor.
class InspectedPrinter : public CImagePrinter
{
public:
    using CImagePrinter::GetScaleFactor;
    const DEVMODEW* DevMode() const { return m_devMode.get(); }
};

// A printer whose device context cannot be made, as when its driver fails to start.
class ContextlessPrinter : public CImagePrinter
{
protected:
    HDC CreateDeviceContext(const InfoScPrinter&, const DEVMODEW*) override
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
};

// A printer whose device context the test makes, standing for a printer that refuses a
// step of the job.
class ChosenContextPrinter : public CImagePrinter
{
public:
    explicit ChosenContextPrinter(std::function<HDC()> makeContext) : m_makeContext(std::move(makeContext)) {}

protected:
    HDC CreateDeviceContext(const InfoScPrinter&, const DEVMODEW*) override { return m_makeContext(); }

private:
    std::function<HDC()> m_makeContext;
};

// The default printer, on which one step of each document fails with the reason given, or
// with none (ERROR_SUCCESS), as StartPage, EndPage and EndDoc may; each step that succeeds
// leaves an unrelated last error behind. A document whose end fails is cancelled by the
// spooler.
class FailingStepPrinter : public CImagePrinter
{
public:
    FailingStepPrinter(PrintStep failing, DWORD reason) : m_failing(failing), m_reason(reason) {}

protected:
    HDC CreateDeviceContext(const InfoScPrinter& info, const DEVMODEW* mode) override
    {
        return m_printer = CImagePrinter::CreateDeviceContext(info, mode);
    }
    int RunStep(PrintStep step, const std::function<int()>& call) override
    {
        if (step != m_failing)
        {
            const int result = call();
            SetLastError(ERROR_INVALID_HANDLE);
            return result;
        }
        if (step == PS_END_DOC)
            AbortDoc(m_printer);
        if (m_reason != ERROR_SUCCESS)
            SetLastError(m_reason);
        return step == PS_STRETCH ? FALSE : SP_ERROR;
    }

private:
    PrintStep m_failing;
    DWORD m_reason;
    HDC m_printer = nullptr;
};

// The default printer's context, whose abort procedure stops every job before it starts.
HDC PrinterThatStopsItsJobs()
{
    HDC printer = CreateDCW(nullptr, InfoScPrinter().Name, nullptr, nullptr);
    SetAbortProc(printer, [](HDC, int) -> BOOL { return FALSE; });
    return printer;
}

// The default printer's record with the copies and orientation given.
InfoScPrinter DefaultPrinterRecord(int copies, EnumPageOrientation orientation)
{
    InfoScPrinter record;
    record.NumCopies = copies;
    record.Orientation = orientation;
    return record;
}

// The orientation the default printer has of itself.
EnumPageOrientation DefaultOrientation()
{
    return InfoScPrinter().Orientation;
}

// Prints a grab of a window painted the colour; DR_NOTHING_DONE when the
// window never showed.
DestinationResult PrintWindowOf(COLORREF colour, CImagePrinter& printer, const InfoScPrinter& record)
{
    ColourWindow window(kPaintRect, colour);
    if (!window.IsShown())
        return DR_NOTHING_DONE;
    printer.UseInfo(record);
    return printer.ProcessWindow(window.Handle());
}

// Prints the marker that closes a series.
void PrintMarker()
{
    CImagePrinter marker;
    ASSERT_EQ(DR_DONE, PrintWindowOf(kMarker, marker, DefaultPrinterRecord(1, DefaultOrientation())))
        << marker.GetErrorText().GetString();
}

class CImagePrinterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pdfs.IsReady()) << "VELL_PDF_DIR_WIN and VELL_PDF_PAGES_WIN come from the test runner";
        ASSERT_EQ(CString(L"PDF"), InfoScPrinter().Name) << "the default printer is the test run's PDF printer";
    }

    PrintedPdfs m_pdfs;
};
} // namespace

TEST_F(CImagePrinterTest, DefaultPrinterNamedInOtherCasePrintsThePictureWithItsOwnSettings)
{
    InspectedPrinter printer;
    InfoScPrinter record = DefaultPrinterRecord(1, DefaultOrientation());
    record.Name = L"pdf";
    ASSERT_EQ(DR_DONE, PrintWindowOf(kPaint, printer, record)) << printer.GetErrorText().GetString();
    EXPECT_EQ(nullptr, printer.DevMode());
    PrintMarker();

    std::vector<PrintedPage> printed;
    ASSERT_TRUE(m_pdfs.WaitForMarker(printed));
    ASSERT_EQ(1u, printed.size());
    EXPECT_EQ(1, printed[0].pages);
    EXPECT_TRUE(ColourNear(kPaint, printed[0].colour, kColourTolerance)) << std::hex << printed[0].colour;

    // On paper the picture is enlarged by the whole factor that brings the
    // display's pixels nearest the printer's.
    HDC printerDC = CreateDCW(record.DrvName, record.Name, record.PortName, nullptr);
    ASSERT_NE(nullptr, printerDC);
    HDC screen = GetDC(nullptr);
    const int scale = std::max(1, std::max(GetDeviceCaps(printerDC, HORZRES) / GetDeviceCaps(screen, HORZRES),
                                           GetDeviceCaps(printerDC, VERTRES) / GetDeviceCaps(screen, VERTRES)));
    const double across = kPaintWidth * scale * kRenderDpi / double(GetDeviceCaps(printerDC, LOGPIXELSX));
    const double down = kPaintHeight * scale * kRenderDpi / double(GetDeviceCaps(printerDC, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    DeleteDC(printerDC);
    EXPECT_NEAR(across, printed[0].extent.cx, 2.0) << "scale " << scale;
    EXPECT_NEAR(down, printed[0].extent.cy, 2.0) << "scale " << scale;
}

TEST_F(CImagePrinterTest, EachCopyIsADocumentOfOnePage)
{
    InspectedPrinter printer;
    // Landscape differs from the default printer: the destination makes a device
    // mode of its own.
    ASSERT_EQ(DR_DONE, PrintWindowOf(kPaint, printer, DefaultPrinterRecord(2, PO_LANDSCAPE)))
        << printer.GetErrorText().GetString();
    const DEVMODEW* mode = printer.DevMode();
    ASSERT_NE(nullptr, mode);
    EXPECT_EQ(1, mode->dmCopies) << "copies are documents, not copies asked of the driver";
    EXPECT_EQ(0, mode->dmDriverExtra) << "the block holds no private driver data";
    EXPECT_EQ(sizeof(DEVMODEW), mode->dmSize);
    EXPECT_EQ(PO_LANDSCAPE, mode->dmOrientation);
    PrintMarker();

    std::vector<PrintedPage> printed;
    ASSERT_TRUE(m_pdfs.WaitForMarker(printed));
    EXPECT_EQ(2u, printed.size());
    for (const PrintedPage& page : printed)
    {
        EXPECT_EQ(1, page.pages);
        EXPECT_TRUE(page.IsLandscape()) << page.width << "x" << page.height << " turned " << page.rotation;
        EXPECT_TRUE(ColourNear(kPaint, page.colour, kColourTolerance)) << std::hex << page.colour;
    }
}

TEST_F(CImagePrinterTest, CopiesBelowOneAreRefusedAndNothingIsPrinted)
{
    for (int copies : {0, -1})
    {
        CImagePrinter printer;
        EXPECT_EQ(DR_FAILED, PrintWindowOf(kPaint, printer, DefaultPrinterRecord(copies, PO_LANDSCAPE))) << copies;
        CString expected;
        expected.Format(L"The image was not printed: the number of copies is %d, and it must be 1 or more.", copies);
        EXPECT_EQ(expected, printer.GetErrorText());
    }
    PrintMarker();

    std::vector<PrintedPage> printed;
    ASSERT_TRUE(m_pdfs.WaitForMarker(printed));
    EXPECT_TRUE(printed.empty()) << printed.size() << " documents printed";
}

TEST_F(CImagePrinterTest, MissingPrinterFailsWithItsName)
{
    CImagePrinter printer;
    InfoScPrinter record = DefaultPrinterRecord(1, DefaultOrientation());
    record.Name = L"No Such Printer";
    printer.UseInfo(record);
    EXPECT_EQ(DR_FAILED, printer.ProcessRect(kPaintRect));
    EXPECT_EQ(CString(L"Cannot select the specified printer 'No Such Printer'."), printer.GetErrorText());
}

TEST_F(CImagePrinterTest, APrinterWhoseContextCannotBeMadeGivesTheSystemsReason)
{
    ContextlessPrinter printer;
    printer.UseInfo(DefaultPrinterRecord(1, DefaultOrientation()));
    EXPECT_EQ(DR_FAILED, printer.ProcessRect(kPaintRect));
    EXPECT_EQ(L"There was an error trying to initialize the printer's device context. System error: " +
                  GetSystemErrorText(ERROR_NOT_ENOUGH_MEMORY),
              printer.GetErrorText());
}

// A document that cannot start ends the job with the step's text and its own reason, if
// any: neither an earlier call's reason nor "The operation completed successfully." (Wine's
// StartDoc gives no reason for either context.)
TEST_F(CImagePrinterTest, ADocumentThatCannotStartIsToldWithItsOwnReasonOnly)
{
    const struct
    {
        const char* name;
        std::function<HDC()> makeContext;
    } kCases[] = {
        {"a context of no printer", [] { return CreateCompatibleDC(nullptr); }},
        {"a printer that stops the job", PrinterThatStopsItsJobs},
    };
    const CString kText = L"There was a failure printing the image. Cannot start the document.";
    for (const auto& c : kCases)
    {
        ChosenContextPrinter printer(c.makeContext);
        SetLastError(ERROR_OUT_OF_PAPER);
        EXPECT_EQ(DR_FAILED, PrintWindowOf(kPaint, printer, DefaultPrinterRecord(1, DefaultOrientation())))
            << "The job on " << c.name << " did not fail.";
        const CString told = printer.GetErrorText();
        EXPECT_EQ(0, told.Find(kText)) << "The failure on " << c.name << " was told as '" << told.ToAnsi() << "'.";
        for (DWORD wrong : {static_cast<DWORD>(ERROR_SUCCESS), static_cast<DWORD>(ERROR_OUT_OF_PAPER)})
            EXPECT_EQ(-1, told.Find(GetSystemErrorText(wrong)))
                << "The failure on " << c.name << " was told as '" << told.ToAnsi() << "'.";
    }
}

// A step of the document that fails is told with its words and the system's reason (its
// words alone when it gave none, not an earlier call's reason), the run fails, and nothing
// of the document is printed.
TEST_F(CImagePrinterTest, AFailedStepOfTheDocumentFailsTheRunAndPrintsNothing)
{
    const struct
    {
        CImagePrinter::PrintStep step;
        const wchar_t* text;
    } kCases[] = {
        {CImagePrinter::PS_START_PAGE, L"There was a failure printing the image. Cannot start the page."},
        {CImagePrinter::PS_STRETCH, L"Error printing the image."},
        {CImagePrinter::PS_END_PAGE, L"There was a failure printing the image. Cannot end the page."},
        {CImagePrinter::PS_END_DOC, L"There was a failure printing the image. Cannot end the document."},
    };
    for (const auto& c : kCases)
        for (DWORD reason : {static_cast<DWORD>(ERROR_OUT_OF_PAPER), static_cast<DWORD>(ERROR_SUCCESS)})
        {
            FailingStepPrinter printer(c.step, reason);
            EXPECT_EQ(DR_FAILED, PrintWindowOf(kPaint, printer, DefaultPrinterRecord(1, DefaultOrientation())))
                << "step " << c.step;
            const CString told = reason == ERROR_SUCCESS
                                     ? CString(c.text)
                                     : CString(c.text) + L" System error: " + GetSystemErrorText(reason);
            EXPECT_EQ(told, printer.GetErrorText()) << "step " << c.step << ", reason " << reason;
        }
    PrintMarker();

    std::vector<PrintedPage> printed;
    ASSERT_TRUE(m_pdfs.WaitForMarker(printed));
    EXPECT_TRUE(printed.empty()) << printed.size() << " documents printed";
}

TEST(CImagePrinterScaleTest, LargerWholeRatioOfPrinterToDisplayAndAtLeastOne)
{
    const struct
    {
        int printerWidth, printerHeight, displayWidth, displayHeight, scale;
    } cases[] = {
        {4800, 6600, 1024, 768, 8}, // sx 4, sy 8
        {6600, 4800, 1024, 768, 6}, // sx 6, sy 6
        {4800, 700, 1024, 768, 4},  // sy 0
        {800, 600, 1024, 768, 1},   // a printer coarser than the display
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.scale,
                  InspectedPrinter::GetScaleFactor(c.printerWidth, c.printerHeight, c.displayWidth, c.displayHeight))
            << c.printerWidth << "x" << c.printerHeight;
}

TEST(CImagePrinterNoPictureTest, WithoutAPictureTheRunFails)
{
    CImagePrinter printer;
    printer.UseInfo(DefaultPrinterRecord(1, DefaultOrientation()));
    EXPECT_EQ(DR_FAILED, printer.Execute());
    EXPECT_EQ(CString(L"Cannot process the image and the operation is aborted. Unknown error message."),
              printer.GetErrorText());
}
