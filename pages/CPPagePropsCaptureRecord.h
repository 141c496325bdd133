#pragma once
// CPPagePropsCaptureRecord<R>: a property page that edits the settings record R of a
// training, audio, video or movie type (18..25). The page copy is made from the live
// record of the host's capture manager, which the page asks again at every use; Apply
// gives the page's own fields (the fields its registry part saves) to the live record
// and saves the copy with that part, SetDisplayFlag writes the show-dialog flag alone
// (part 1).
#include "Info/InfoAudioPlaying.h"
#include "Info/InfoAudioRecording.h"
#include "Info/InfoCBTPlaying.h"
#include "Info/InfoCBTRecording.h"
#include "Info/InfoPresentationPlaying.h"
#include "Info/InfoPresentationRecording.h"
#include "Info/InfoVideoPlaying.h"
#include "Info/InfoVideoRecording.h"
#include "Info/RecordFields.h"
#include "pages/CPPagePropsCaptureBase.h"
#include "pages/ICapturePageHost.h"

#include <memory>

// The show-dialog flag of each record.
inline bool& ShowDialogFlag(InfoCBTRecording& record) { return record.RecShowDlg; }
inline bool& ShowDialogFlag(InfoCBTPlaying& record) { return record.PlayShowDlg; }
inline bool& ShowDialogFlag(InfoAudioRecording& record) { return record.RecShowDlg; }
inline bool& ShowDialogFlag(InfoAudioPlaying& record) { return record.PlayShowDlg; }
inline bool& ShowDialogFlag(InfoVideoRecording& record) { return record.RecShowDlg; }
inline bool& ShowDialogFlag(InfoVideoPlaying& record) { return record.PlayShowDlg; }
inline bool& ShowDialogFlag(InfoPresentationRecording& record) { return record.RecShowDlg; }

template <class R> class CPPagePropsCaptureRecord : public CPPagePropsCaptureBase
{
public:
    // part: the registry part of the page's fields (0: a one-page record, all of it).
    // readOnApply: Apply reads the controls first (otherwise it applies the copy as the
    // last IsModified or Validate left it).
    CPPagePropsCaptureRecord(ICapturePageHost& host, UINT templateId, EnumSendParam type, int pageIndex,
                             unsigned int part, bool waitCursor, bool readOnApply = true)
        : CPPagePropsCaptureBase(host, templateId, type, pageIndex, waitCursor), m_part(part),
          m_readOnApply(readOnApply)
    {
        // Without a live record (no manager) the page shows the record's defaults.
        R* live = Live();
        m_copy = live ? std::make_unique<R>(*live) : std::make_unique<R>();
    }

    bool IsModified() override
    {
        ControlsToRecord();
        R* live = Live();
        return live && !(*live == *m_copy);
    }
    bool Validate() override
    {
        ControlsToRecord();
        return CheckNumberRanges() && Check();
    }
    bool Apply() override
    {
        if (m_readOnApply)
            ControlsToRecord();
        if (R* live = Live())
            TakeOwnFields(*live);
        return m_copy->SaveToRegistry(m_part);
    }
    bool Reset(bool reload) override
    {
        if (R* live = Live())
            *m_copy = *live;
        if (reload && GetSafeHwnd())
            RecordToControls();
        return true;
    }
    bool SetDisplayFlag(bool show) override
    {
        ShowDialogFlag(*m_copy) = show;
        if (R* live = Live())
            ShowDialogFlag(*live) = show;
        return m_copy->SaveToRegistry(PART_SHOW_DIALOG);
    }
    SendParam* GetRecord() override
    {
        ControlsToRecord();
        return m_copy.get();
    }

protected:
    R& Copy() { return *m_copy; }

private:
    R* Live() const { return static_cast<R*>(Host().GetCaptureRecord(GetRecordType())); }
    // The page's own fields from the copy into the live record: the fields the record's
    // table gives the page's part; a one-page record (PART_ALL) takes the whole copy.
    void TakeOwnFields(R& live) const
    {
        if (m_part == PART_ALL)
            live = *m_copy;
        else
            R::Fields().CopyPart(*m_copy, live, m_part);
    }

    std::unique_ptr<R> m_copy;
    unsigned int m_part;
    bool m_readOnApply;
};
