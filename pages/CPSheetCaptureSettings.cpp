/*
 * Builds the settings sheet's pages for the shown type and reaches its Time/Action page.
 * CreatePages puts a kind's Settings page first when the type is a capture kind. For a type that
 * GetSettingsKind places in a kind, it then adds the Time/Action page followed by the kind's own
 * pages. GetTimePage relies on the Time/Action page being at the front for those types.
 */
#include "pages/CPSheetCaptureSettings.h"

#include "Info/CaptureKindTable.h"
#include "Info/DestinationTable.h"

#include "pages/CPPagePropertiesCaptureTypeSettings.h"
#include "pages/CPPageSettsCBTHotKeys.h"
#include "pages/CPPageSettsCommonTime.h"
#include "pages/CPPageSettsScMisc.h"
#include "pages/CPPageSettsScSelType.h"

CPSheetCaptureSettings::CPSheetCaptureSettings(ICapturePageHost& host) : CPSheetCaptureBase(host)
{
    // Index 1 makes the file destination's Selection Type page current, the one after Time/Action.
    ShowPages(SP_SC_FILE, 1, true);
}

int CPSheetCaptureSettings::GetSettingsKind(int type)
{
    // Every destination maps to CT_SCREEN; an operation maps to the type of the kind that owns it,
    // and an unknown type maps to 0.
    if (FindDestination(type))
        return CT_SCREEN;
    const CaptureKindEntry* kind = FindKindOfOperation(type);
    return kind ? kind->type : 0;
}

void CPSheetCaptureSettings::ResetTimePage()
{
    if (CPPageSettsCommonTime* page = GetTimePage())
        page->ResetAction();
}

void CPSheetCaptureSettings::UpdateTimePage(bool force)
{
    if (CPPageSettsCommonTime* page = GetTimePage())
    {
        // The page is reset before ShowAction, so the action shown starts from the "No action"
        // state.
        page->ResetAction();
        page->ShowAction(force);
    }
}

CPPageSettsCommonTime* CPSheetCaptureSettings::GetTimePage() const
{
    const Pages& pages = GetPages();
    // Only the front page is tried; a kind's Settings page, an empty sheet or a page without a
    // window all yield null.
    auto* page = pages.empty() ? nullptr : dynamic_cast<CPPageSettsCommonTime*>(pages.front().get());
    return page && page->GetSafeHwnd() ? page : nullptr;
}

CPSheetCaptureBase::Pages CPSheetCaptureSettings::CreatePages(int type)
{
    Pages pages;
    if (FindCaptureKind(type))
        pages.push_back(std::make_unique<CPPagePropertiesCaptureTypeSettings>(Host(), type));
    const int kind = GetSettingsKind(type);
    if (!kind)
        return pages;
    pages.push_back(std::make_unique<CPPageSettsCommonTime>(Host(), type));
    // Screen capture and the movie recording select what they capture.
    if (kind == CT_SCREEN || type == SP_PRESENTATION_RECORDING)
    {
        pages.push_back(std::make_unique<CPPageSettsScSelType>(Host(), type));
        pages.push_back(std::make_unique<CPPageSettsScMisc>(Host(), type));
    }
    else if (kind == CT_TRAINING)
    {
        pages.push_back(std::make_unique<CPPageSettsCBTHotKeys>(Host(), type));
    }
    return pages;
}
