#pragma once
// CWizTaskPage: a page of the scheduled-task wizard. Its Wizard97 header comes from the
// string table; Next checks the page's number fields, then runs the page's check and,
// when both pass, goes where the wizard's way leads from this page; Back goes to the page
// before it on that way. A page edits only its part of the wizard's task record, handed
// to it when it is made.
#include "VellWizSchTask/WizardWay.h"
#include "framework/CNumberEdit.h"
#include "framework/CPropertyPage.h"
#include "framework/CString.h"

#include <memory>
#include <vector>

class CWizTaskPage : public CPropertyPage
{
public:
    // titleId 0: the page shows no header.
    CWizTaskPage(const WizardWay& way, UINT templateId, UINT titleId, UINT subtitleId);

protected:
    // Shows Back and Next.
    bool OnSetActive() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    // The page's check, storing what it takes into its values: false keeps the page (the
    // check has told the user why).
    virtual bool CheckNext();

    // Control helpers of the page's dialog.
    CString GetItemText(UINT id) const;
    void SetItemText(UINT id, const CString& text) const;
    bool IsItemChecked(UINT id) const;
    void CheckItem(UINT id, bool checked) const;
    void EnableItem(UINT id, bool enabled) const;
    // The decimal value of an edit's text; 0 for an empty or unreadable text.
    int GetItemInt(UINT id) const;
    // Shows value as decimal text.
    void SetItemInt(UINT id, int value) const;
    // Makes the edit a number field of [minimum, maximum], once it shows its value: a
    // number typed past the maximum is refused as it is typed, and Next refuses an
    // enabled field whose number lies outside the range (an empty one counts as 0), with
    // the range text and the focus on the field, before the page's own check.
    void BindNumber(UINT id, int minimum, int maximum);
    // The three duration edits as number fields: hours 0..999, minutes and seconds 0..59.
    void BindDuration(UINT hoursId, UINT minutesId, UINT secondsId);
    // Gives the spin button its buddy edit, its range and its position.
    void SetUpSpin(UINT spinId, UINT editId, int low, int high, int position) const;
    // An open-file dialog on the filter ("Files (*.x)|*.x||") that puts the chosen file
    // into the edit id.
    void BrowseForFile(UINT id, const wchar_t* filter) const;
    // Tells the user text (MB_OK with icon), then puts the focus in the control id (0:
    // none); returns false for a check to give back.
    bool Refuse(const CString& text, UINT focusId, UINT icon = MB_ICONEXCLAMATION) const;

    // Helpers of the pages that record into a file.
    // The folder picker under title, starting from and putting its choice into the edit id.
    void BrowseFolderInto(UINT id, const wchar_t* title) const;
    // Shows a recording's file name and folder in their edits, limited to 256 and 260
    // characters.
    void ShowRecordingFile(UINT nameId, const CString& name, UINT folderId, const CString& folder) const;
    // Takes the file name and folder of the edits: the name must be a valid file name; a
    // missing folder is made (one level), its failure told with the system's text.
    bool TakeRecordingFile(UINT nameId, CString& name, UINT folderId, CString& folder) const;
    // The two halves of that: the name of the edit, refused unless a valid file name; the
    // folder made when missing (one level).
    bool TakeFileName(UINT nameId, CString& name) const;
    bool MakeFolder(UINT folderId, const CString& folder) const;
    // Takes the duration of the three edits; 0 is refused with the focus on the seconds.
    bool TakeRequiredDuration(UINT hoursId, UINT minutesId, UINT secondsId, int& duration) const;

private:
    // True when every enabled number field holds a number of its range; else refuses the
    // first one that does not.
    bool CheckNumberRanges() const;

    const WizardWay& m_way;
    std::vector<std::unique_ptr<CNumberEdit>> m_numbers;
};
