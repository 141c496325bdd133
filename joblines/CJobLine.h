#pragma once
// CJobLine: one capture job read from a job line, the job runner's arguments. The
// grammar is strictly positional: "-type" and the type word, then the flags of that
// capture kind (and, for a screen capture, of its destination), each followed by its
// value, at fixed places. The constructor parses the arguments into the settings
// record of the job and checks it; any error ends construction by throwing the
// message text as a CString ("Task  " followed by the kind's message). A constructed
// line read with validation is always a checked job.
//
// Without validation (the tasks manager reading a task's line back) the line is only
// parsed: the record is filled and nothing is checked or created on disk; errors of
// the grammar itself still throw.
//
// Reading a line builds no capture manager: the job runner hands the record to the
// manager of the job's kind, the tasks manager to its wizard's pages.
#include "Info/SendParam.h"
#include "framework/CArray.h"
#include "framework/CString.h"
#include "joblines/JobKind.h"

#include <memory>

class CJobLine
{
public:
    // argv[0] is the program. Throws CString on any error of the line.
    CJobLine(int argc, const wchar_t* const* argv, bool validate = true);
    CJobLine(const CJobLine&) = delete;
    CJobLine& operator=(const CJobLine&) = delete;
    virtual ~CJobLine();

    // The job's settings record: the screen destination's record, or the recording or
    // playing record of the other kinds; null when the type word names no job.
    const SendParam* GetRecord() const { return m_job.get(); }

    // Every argument, the program included, each followed by one blank.
    const CString& GetCmdLine() const { return m_cmdLine; }
    // The argument after "-type", as given.
    const CString& GetType() const { return m_type; }
    // The kind the type word names.
    JobKind GetKind() const { return m_kind; }
    // Screen jobs: the destination, SP_SC_FILE to SP_SC_WEB.
    int GetSendParam() const { return m_sendParam; }
    // Screen and movie jobs: SCT_FREE_HAND to SCT_DESKTOP.
    int GetSelectionType() const { return m_selectionType; }
    // The points read from the size text.
    const CArray<POINT>& GetSelectionPoints() const { return m_selectionPoints; }
    // The size text when it is not read as points (a window's title).
    const CString& GetSelectionText() const { return m_selectionText; }
    // The value of "-size" without its quotes.
    const CString& GetSizeText() const { return m_sizeText; }
    bool GetCaptureCursor() const { return m_captureCursor; }
    // True for a recording (every screen job), false for a playing.
    bool IsRecord() const { return m_record; }

    // The readers of the kinds store what they read.
    void SetJob(std::unique_ptr<SendParam> job) { m_job = std::move(job); }
    void SetSendParam(int sendParam) { m_sendParam = sendParam; }
    // Stores the selection's type and size text, and the points or title the text reads
    // as for that type.
    void SetSelection(int selectionType, const CString& sizeText);
    void SetCaptureCursor(bool captureCursor) { m_captureCursor = captureCursor; }
    void SetRecord(bool record) { m_record = record; }

private:
    CString m_cmdLine;
    CString m_type;
    JobKind m_kind = JobKind::None;
    int m_sendParam = 0;
    int m_selectionType = SCT_FREE_HAND;
    CArray<POINT> m_selectionPoints;
    CString m_selectionText;
    CString m_sizeText;
    bool m_captureCursor = false;
    bool m_record = false;
    std::unique_ptr<SendParam> m_job;
};
