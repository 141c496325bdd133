#pragma once
// Every page of the task wizard by its template's name, in the order the sheet adds them,
// with the name as text for the tests' messages, and the place of a page in a sheet. The
// extra-column dialog is no page.
#include "VellWizSchTask/TaskWizardResources.h"
#include "framework/CPropertyPage.h"
#include "framework/CPropertySheet.h"

#include <string>

struct WizardPageName
{
    int id;
    const char* name;
};

#define VELL_WIZARD_PAGE(id)                                                                                           \
    {                                                                                                                  \
        id, #id                                                                                                        \
    }
inline constexpr WizardPageName kWizardPages[] = {
    VELL_WIZARD_PAGE(IDD_WIZ_INTRO),
    VELL_WIZARD_PAGE(IDD_WIZ_CAPTURE_TYPE),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_TYPE),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_FILE),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_SCREENSAVER),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_WALLPAPER),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_PRINTER),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_EDITOR),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_FAX),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_EMAIL),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_ICQ),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_CLIPBOARD),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_WEB_FILE),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_WEB_UPLOAD),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_DATABASE),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_SELECTION),
    VELL_WIZARD_PAGE(IDD_WIZ_SC_DURATION),
    VELL_WIZARD_PAGE(IDD_WIZ_NAME),
    VELL_WIZARD_PAGE(IDD_WIZ_DAILY),
    VELL_WIZARD_PAGE(IDD_WIZ_WEEKLY),
    VELL_WIZARD_PAGE(IDD_WIZ_MONTHLY),
    VELL_WIZARD_PAGE(IDD_WIZ_ONCE),
    VELL_WIZARD_PAGE(IDD_WIZ_CREDENTIALS),
    VELL_WIZARD_PAGE(IDD_WIZ_CBT_TYPE),
    VELL_WIZARD_PAGE(IDD_WIZ_CBT_RECORDING),
    VELL_WIZARD_PAGE(IDD_WIZ_CBT_PLAYING),
    VELL_WIZARD_PAGE(IDD_WIZ_CBT_LAUNCH),
    VELL_WIZARD_PAGE(IDD_WIZ_AUDIO_TYPE),
    VELL_WIZARD_PAGE(IDD_WIZ_AUDIO_RECORDING),
    VELL_WIZARD_PAGE(IDD_WIZ_AUDIO_PLAYING),
    VELL_WIZARD_PAGE(IDD_WIZ_VIDEO_TYPE),
    VELL_WIZARD_PAGE(IDD_WIZ_VIDEO_NAME),
    VELL_WIZARD_PAGE(IDD_WIZ_VIDEO_DEVICES),
    VELL_WIZARD_PAGE(IDD_WIZ_VIDEO_PLAYING),
    VELL_WIZARD_PAGE(IDD_WIZ_PRESENTATION_TYPE),
    VELL_WIZARD_PAGE(IDD_WIZ_MOVIE_GENERAL),
    VELL_WIZARD_PAGE(IDD_WIZ_MOVIE_DURATION),
    VELL_WIZARD_PAGE(IDD_WIZ_MOVIE_PLAYING),
    VELL_WIZARD_PAGE(IDD_WIZ_PRESENTATION_SELECTION),
    VELL_WIZARD_PAGE(IDD_WIZ_FINISH),
};
#undef VELL_WIZARD_PAGE

// The page's name; its number when it has none.
inline std::string WizardPageText(int id)
{
    for (const WizardPageName& page : kWizardPages)
        if (page.id == id)
            return page.name;
    return std::to_string(id);
}

// The index of the sheet's page made from the template id; -1 when it has none.
inline int PageIndexOf(const CPropertySheet& sheet, UINT id)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (sheet.GetPage(i)->GetTemplateId() == id)
            return i;
    return -1;
}
