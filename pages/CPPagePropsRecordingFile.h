/*
 * Serves any record type whose file fields share these names. The control ids, the type-combo
 * filler and the folder browser's title come in through the constructor. InitControls binds the
 * edits and fills the combo from the copy's type. RecordToControls and ReadControls move every
 * field both ways, and Check hands name and folder to CheckNameAndFolder. Only browse and
 * overwrite clicks are handled here; other commands go to the base page.
 */
#pragma once
// CPPagePropsRecordingFile<R>: the file page of an audio or video recording (record R):
// name, type, folder, duration and whether an existing file is overwritten. The two
// records name these fields alike.
#include "pages/CPPagePropsCaptureRecord.h"

struct RecordingFileItems
{
    // Dialog control ids; hours, minutes and seconds are the three edits of the duration.
    UINT name, type, path, browse, hours, minutes, seconds, overwrite;
};

// R must have RecFName, RecPath, RecFType, RecDuration and RecOverwrite.
template <class R> class CPPagePropsRecordingFile : public CPPagePropsCaptureRecord<R>
{
    using Base = CPPagePropsCaptureRecord<R>;

protected:
    // fillTypes: lists the file types with the index selected; browseTitle: the folder browser's title.
    CPPagePropsRecordingFile(ICapturePageHost& host, UINT templateId, EnumSendParam type, bool waitCursor,
                             const RecordingFileItems& items, void (*fillTypes)(HWND, int, bool),
                             const wchar_t* browseTitle)
        : Base(host, templateId, type, 0, PART_FIRST_PAGE, waitCursor), m_items(items), m_fillTypes(fillTypes),
          m_browseTitle(browseTitle)
    {
    }

    void InitControls() override
    {
        this->BindPath(m_name, m_items.name, 256);
        this->BindPath(m_path, m_items.path, 260);
        this->BindDuration(m_duration, Duration());
        // The filler gets the combo's window, the copy's current type and false.
        m_fillTypes(this->GetDlgItem(m_items.type), this->Copy().RecFType, false);
    }
    void RecordToControls() override
    {
        R& copy = this->Copy();
        this->SetText(m_items.name, copy.RecFName);
        this->SetText(m_items.path, copy.RecPath);
        this->SetComboIndex(m_items.type, copy.RecFType);
        this->ShowDuration(Duration(), copy.RecDuration);
        this->SetCheck(m_items.overwrite, copy.RecOverwrite);
    }
    void ReadControls() override
    {
        R& copy = this->Copy();
        copy.RecFName = this->GetText(m_items.name);
        copy.RecPath = this->GetText(m_items.path);
        // decltype casts the combo index to whatever type enum the record R declares, so the combo
        // order must match that enum.
        copy.RecFType = static_cast<decltype(copy.RecFType)>(this->GetComboIndex(m_items.type));
        // The three edits are combined into the one duration value the record stores.
        copy.RecDuration = this->ReadDuration(Duration());
        copy.RecOverwrite = this->GetCheck(m_items.overwrite);
    }
    bool Check() override
    {
        return this->CheckNameAndFolder(this->Copy().RecFName, m_items.name, this->Copy().RecPath, m_items.path);
    }
    bool OnCommand(UINT code, UINT id, HWND control) override
    {
        // The overwrite box updates the copy at once instead of waiting for ReadControls.
        if (code == BN_CLICKED && id == m_items.browse)
            this->BrowseFolderInto(m_items.path, m_browseTitle);
        else if (code == BN_CLICKED && id == m_items.overwrite)
            this->Copy().RecOverwrite = this->GetCheck(m_items.overwrite);
        else
            return Base::OnCommand(code, id, control);
        return true;
    }

private:
    // Built from m_items on each call, so the bind, show and read steps use the same three ids.
    CPPagePropsCaptureBase::DurationItems Duration() const { return {m_items.hours, m_items.minutes, m_items.seconds}; }

    RecordingFileItems m_items;
    // Set once by the constructor and called only from InitControls.
    void (*m_fillTypes)(HWND, int, bool);
    const wchar_t* m_browseTitle;
    CTtEdit m_name, m_path;
    CNumberEdit m_duration[3];
};
