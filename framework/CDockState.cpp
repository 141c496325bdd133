#include "framework/CDockState.h"

#include "framework/AppProfile.h"
#include "framework/CFrameWnd.h"

namespace
{
CString SummarySection(const wchar_t* profileName)
{
    return CString(profileName) + L"-Summary";
}

CString BarEntry(size_t index)
{
    CString entry;
    entry.Format(L"Bar#%d", static_cast<int>(index));
    return entry;
}

bool Known(const CFrameWnd& frame, UINT id)
{
    return frame.GetControlBar(id % CControlBarInfo::kFloatingDockBarFlag) != nullptr;
}
} // namespace

CString CDockState::SectionName(const wchar_t* profileName, int index)
{
    CString section;
    section.Format(L"%s-Bar%d", profileName, index);
    return section;
}

bool CControlBarInfo::LoadState(const wchar_t* profileName, int index)
{
    CString section = CDockState::SectionName(profileName, index);
    barId = static_cast<UINT>(AppGetProfileInt(section, L"BarID", 0));
    if (barId == 0)
        return false;
    visible = AppGetProfileInt(section, L"Visible", 1) != 0;
    horz = AppGetProfileInt(section, L"Horz", 1) != 0;
    floating = AppGetProfileInt(section, L"Floating", 0) != 0;
    position = {AppGetProfileInt(section, L"XPos", 0), AppGetProfileInt(section, L"YPos", 0)};
    mruDockId = static_cast<UINT>(AppGetProfileInt(section, L"MRUDockID", 0));
    mruFloatPos = {AppGetProfileInt(section, L"MRUFloatX", 0), AppGetProfileInt(section, L"MRUFloatY", 0)};
    int count = AppGetProfileInt(section, L"Bars", 0);
    barIds.clear();
    for (int i = 0; i < count; ++i)
        barIds.push_back(static_cast<UINT>(AppGetProfileInt(section, BarEntry(static_cast<size_t>(i)), 0)));
    return true;
}

void CControlBarInfo::SaveState(const wchar_t* profileName, int index) const
{
    CString section = CDockState::SectionName(profileName, index);
    AppWriteProfileString(section, nullptr, nullptr); // no entry of an earlier record stays
    AppWriteProfileInt(section, L"BarID", static_cast<int>(barId));
    AppWriteProfileInt(section, L"Visible", visible ? 1 : 0);
    AppWriteProfileInt(section, L"Horz", horz ? 1 : 0);
    AppWriteProfileInt(section, L"Floating", floating ? 1 : 0);
    AppWriteProfileInt(section, L"XPos", position.x);
    AppWriteProfileInt(section, L"YPos", position.y);
    AppWriteProfileInt(section, L"MRUDockID", static_cast<int>(mruDockId));
    AppWriteProfileInt(section, L"MRUFloatX", mruFloatPos.x);
    AppWriteProfileInt(section, L"MRUFloatY", mruFloatPos.y);
    AppWriteProfileInt(section, L"Bars", static_cast<int>(barIds.size()));
    for (size_t i = 0; i < barIds.size(); ++i)
        AppWriteProfileInt(section, BarEntry(i), static_cast<int>(barIds[i]));
}

void CDockState::LoadState(const wchar_t* profileName)
{
    bars.clear();
    int count = AppGetProfileInt(SummarySection(profileName), L"Bars", 0);
    for (int i = 0; i < count; ++i)
    {
        CControlBarInfo info;
        if (info.LoadState(profileName, i))
            bars.push_back(info);
    }
}

void CDockState::SaveState(const wchar_t* profileName) const
{
    CString summary = SummarySection(profileName);
    int before = AppGetProfileInt(summary, L"Bars", 0);
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i].SaveState(profileName, static_cast<int>(i));
    for (int i = static_cast<int>(bars.size()); i < before; ++i)
        AppWriteProfileString(SectionName(profileName, i), nullptr, nullptr);
    AppWriteProfileInt(summary, L"Bars", static_cast<int>(bars.size()));
}

bool CDockState::FitsFrame(const CFrameWnd& frame) const
{
    for (const CControlBarInfo& info : bars)
    {
        for (UINT id : info.barIds)
            if (id != 0 && !Known(frame, id))
                return false;
        if (!info.floating && !Known(frame, info.barId))
            return false;
    }
    return true;
}
