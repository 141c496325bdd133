#pragma once
// CXmlInfoConfiguration: the whole configuration of the main program as one XML file:
// every destination record and the send settings, the recording and playing records of
// the training, audio, video and movie kinds, the output window's options and the
// controller's choices.
//
// Save gathers the live settings into the document's own records (through the
// program's controller; a kind that has no manager yet from the registry) and writes
// them. Load reads a file into those records and checks every value; only
// when the whole file has been read does it hand them to the running program, which
// writes them to the registry. A file that fails therefore changes nothing.
//
// Failures: Save and Load throw the text of the failing section (CString, from the
// string table), and the file's text (string 129) when the program has no controller;
// Save throws the file's text when the file cannot be written, and a text naming the
// value when a text holds a character that XML cannot carry (nothing is written then:
// the file would not open again); the old file stays. Load throws the size text for a
// file over 16 MB before reading it, and returns false for a file that does not load,
// holds a document type declaration or whose root is not "configuration". DOM failures
// pass as _com_error.
//
// One object per command, on the user-interface thread, with COM initialised.
#include "Info/CaptureKindTable.h"
#include "Info/DestinationTable.h"
#include "Info/InfoScSettings.h"
#include "capture/timing/CGlobalOptions.h"
#include "common/CXmlParser.h"

class CLocalController;

class CXmlInfoConfiguration : public CXmlParser
{
public:
    // The configuration of the controller: what Load applies to and Save gathers from.
    explicit CXmlInfoConfiguration(CLocalController& controller);
    ~CXmlInfoConfiguration() override;

    // Loads the file, reads it and applies it. False, with nothing changed, when the file
    // does not load or is not a configuration; throws the text of a section that is
    // missing or holds a value out of its range, or the size text for a file too large.
    bool Load(const CString& path) override;
    // Gathers the live settings and writes them to the path; true, or throws (a text
    // value the file cannot carry writes nothing).
    bool Save(const CString& path) override;

    // The text of a string-table id (the id in words when the table lacks it).
    static CString LoadText(UINT id);

protected:
    void Read() override;

private:
    class Walker;

    // A section of the file: its name, its text's id, and whether it holds its values
    // directly (no record elements; it must then be a child of the root).
    struct Section
    {
        const wchar_t* name;
        UINT textId;
        bool holdsValues;
    };

    static CString MakeTag(const CString& name);
    void WriteIntElement(const CString& name, int value, const CString& parent);
    // Runs the walker over every section in the file's order: one per capture kind, in
    // the capture-kind table's order, then the output window's options and the
    // controller's choices. Throws the text of a section that cannot be entered or that
    // holds a value out of its range.
    void WalkSections(Walker& walker);
    // Enters the section, runs walk over its records or values and leaves it.
    template <class Walk> void WalkSection(Walker& walker, const Section& section, Walk walk);
    // A kind's section: screen capture's destination records and send settings, another
    // kind's recording and playing records.
    void WalkKind(Walker& walker, const CaptureKindEntry& kind);

    // The destination record of the type (SP_SC_FILE to SP_SC_WEB).
    SendParam& DestinationRecord(EnumSendParam type);
    // Calls f (live record or null, member) for the playing and recording records of
    // training, audio, video and movie capture, in this order.
    // The record of a recording or playing (SP_CBT_RECORDING to SP_PRESENTATION_PLAYING).
    SendParam& OperationRecord(int type);
    template <class F> void ForEachKindRecord(F f);
    void Gather();
    void GatherController();
    void Apply();
    void ApplyScreen();
    void ApplyController();

    CLocalController& m_controller;
    // The destination records in record-type order, made by their rows.
    std::unique_ptr<SendParam> m_destinations[kDestinationCount];
    InfoScSettings m_settings;
    // The recording and playing records, made by their rows, each kind's recording then
    // its playing in the capture-kind table's order.
    std::unique_ptr<SendParam> m_operations[kKindOperationCount];

    // The controller's choices, starting at the controller's own defaults: screen
    // capture, every kind in record mode, hot-key index 2.
    int m_captureType = CT_SCREEN;
    // By row of the capture-kind table; screen capture's stays on, as it always records.
    std::array<bool, kCaptureKindCount> m_recActive = ForEveryCaptureKind(true);
    int m_cbtHotKeys = 2;

    // The output window's options as the file carries them; Gather stores the live ones
    // through m_options, Apply hands them to the controller.
    CGlobalOptions m_options;
    bool m_showErrorLog = true;
    bool m_showData = true;
    int m_maxLines = 10000;

    bool m_isConfiguration = false;
};
