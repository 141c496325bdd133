#pragma once
// CImagePrinter: the printer destination. It prints the captured picture on the
// printer the record names, enlarged by a whole factor that matches the
// printer's resolution to the display's, one document per copy.
#include "Info/InfoScPrinter.h"
#include "capture/destinations/CRecordDestination.h"

#include <functional>
#include <memory>

class CImagePrinter : public CRecordDestination<InfoScPrinter>
{
public:
    CImagePrinter() = default;

    // Prints NumCopies documents of one page each. DR_DONE when all were printed;
    // DR_FAILED with the error text set when NumCopies is below 1 (nothing is
    // printed), the printer cannot be selected, its device context cannot be made
    // or a document fails (those printed before it stay printed).
    DestinationResult Execute() override;

    // The spooler steps of one printed document.
    enum PrintStep
    {
        PS_START_DOC,
        PS_START_PAGE,
        PS_STRETCH,
        PS_END_PAGE,
        PS_END_DOC,
    };

protected:
    // Runs one step of a printed document and gives the system call's result (above 0,
    // or nonzero for the stretch, when it succeeded).
    virtual int RunStep(PrintStep step, const std::function<int()>& call);

    // The record's printer's device context in the device mode (null: the printer's
    // own settings); null, with the reason in the last error, when it cannot be made.
    virtual HDC CreateDeviceContext(const InfoScPrinter& info, const DEVMODEW* mode);

    // The larger of the whole ratios printer width / display width and printer
    // height / display height, and at least 1: a printer coarser than the
    // display prints the picture at its own size.
    static int GetScaleFactor(int printerWidth, int printerHeight, int displayWidth, int displayHeight);

    // The device mode of the last printer context made, a copy of the default
    // printer's with the record's orientation and one copy per document; null
    // when the default printer's own settings were used.
    std::unique_ptr<DEVMODEW> m_devMode;

private:
    // Whether the record's printer can be opened.
    static bool CanSelectPrinter(const InfoScPrinter& info);
    // A context of the record's printer; null, with the reason in the last error, when
    // it cannot be made.
    HDC CreatePrinterDC(const InfoScPrinter& info);
    // The device mode the record needs beside the default printer's settings, or none.
    void ChooseDevMode(const InfoScPrinter& info);
    void MakeDevMode(const DEVMODEW& defaults, EnumPageOrientation orientation);

    DestinationResult PrintJob(HDC printer, int copies);
    // One document of one page with the picture at (5, 5) stretched to target. A document
    // that fails after its start is cancelled, so that nothing of it is printed.
    bool PrintCopy(HDC printer, HDC picture, const RECT& target);
    // The page of the document; false, with the text set, when a step failed.
    bool PrintPage(HDC printer, HDC picture, const RECT& target);
    // RunStep with the last error cleared first, so that a step that fails without a
    // reason leaves none.
    int Step(PrintStep step, const std::function<int()>& call);
    // Sets the failure text from format (the step's words, then " System error: %s"): the
    // words and the system's reason, or the words alone when the step gave no reason.
    bool Fail(const wchar_t* format);
};
