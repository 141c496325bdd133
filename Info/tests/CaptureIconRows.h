#pragma once
// The icons of every row of the capture-kind and destination tables, looked up in the
// resources of a program that shows them: each kind's own icon, then its items' (screen
// capture's destinations, another kind's recording and playing).
#include "Info/CaptureKindItems.h"
#include "framework/CString.h"
#include "framework/Handles.h"

#include <string>
#include <vector>

// The rows whose icon (CaptureKindItem::pageIcon or wizardIcon) the program's resources
// lack at 16 or 32 pixels, as "name (id)"; "the program" alone when it cannot be opened.
inline std::vector<std::string> MissingRowIcons(const CString& program, unsigned int CaptureKindItem::*icon)
{
    const CModuleHandle module(
        LoadLibraryExW(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    if (!module)
        return {"the program"};
    std::vector<CaptureKindItem> rows;
    for (const CaptureKindEntry& kind : kCaptureKindTable)
    {
        rows.push_back({kind.name, kind.description, kind.record, kind.pageIcon, kind.wizardIcon});
        for (const CaptureKindItem& item : CaptureKindItems(kind))
            rows.push_back(item);
    }
    std::vector<std::string> missing;
    for (const CaptureKindItem& row : rows)
    {
        bool loads = true;
        for (int size : {16, 32})
        {
            HANDLE image = LoadImageW(module, MAKEINTRESOURCEW(row.*icon), IMAGE_ICON, size, size, 0);
            loads = loads && image;
            if (image)
                DestroyIcon(static_cast<HICON>(image));
        }
        if (!loads)
            missing.push_back(CString(row.name).ToAnsi() + " (" + std::to_string(row.*icon) + ")");
    }
    return missing;
}
