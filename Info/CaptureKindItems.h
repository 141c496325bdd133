#pragma once
// The items below a capture kind in the capture-type tree and the type lists of the
// properties and the wizard: screen capture's destinations in the tree's (alphabetical)
// order, another kind's recording and playing.
#include "Info/CaptureKindTable.h"
#include "Info/DestinationTable.h"

#include <vector>

struct CaptureKindItem
{
    const wchar_t* name;
    const wchar_t* description;
    EnumSendParam type;
    // The icon resources in the capture pages and in the wizard.
    unsigned int pageIcon;
    unsigned int wizardIcon;
};

inline std::vector<CaptureKindItem> CaptureKindItems(const CaptureKindEntry& kind)
{
    std::vector<CaptureKindItem> items;
    if (kind.type == CT_SCREEN)
    {
        for (EnumSendParam type : DestinationOrder(&DestinationRanks::tree))
        {
            const DestinationEntry& row = DestinationOf(type);
            items.push_back({row.name, row.description, type, row.pageIcon, row.wizardIcon});
        }
        return items;
    }
    for (const KindOperation* operation : {&kind.recording, &kind.playing})
        items.push_back(
            {operation->name, operation->description, operation->type, operation->pageIcon, operation->wizardIcon});
    return items;
}
