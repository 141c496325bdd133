#pragma once
// CWizTaskScCommonDuration: how long a scheduled screen capture repeats and how often it
// captures, in seconds. The task holds one pair, whichever destination is chosen, so a
// change of destination keeps what was typed; Back returns to the current destination's
// page. The frequence is enabled only while
// a duration is typed.
#include "VellWizSchTask/CWizTaskPage.h"

class CWizTaskScCommonDuration : public CWizTaskPage
{
public:
    // duration, frequence: the task's, in seconds.
    CWizTaskScCommonDuration(const WizardWay& way, int& duration, int& frequence);

protected:
    BOOL OnInitDialog() override;
    bool OnCommand(UINT code, UINT id, HWND control) override;
    bool CheckNext() override;

private:
    int DurationInEdits() const;
    void EnableFrequence() const;

    int& m_duration;
    int& m_frequence;
};
