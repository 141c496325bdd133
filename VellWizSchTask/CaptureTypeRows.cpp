#include "VellWizSchTask/CaptureTypeRows.h"

#include "Info/CaptureKindItems.h"

std::vector<CaptureTypeRow> CaptureTypeRows(int group)
{
    std::vector<CaptureTypeRow> rows;
    if (group == 0)
    {
        for (const CaptureKindEntry& kind : kCaptureKindTable)
            rows.push_back({kind.name, static_cast<int>(kind.wizardIcon), kind.type, kind.description});
        return rows;
    }
    if (const CaptureKindEntry* kind = FindCaptureKind(group))
        for (const CaptureKindItem& item : CaptureKindItems(*kind))
            rows.push_back({item.name, static_cast<int>(item.wizardIcon), item.type, item.description});
    return rows;
}
