#pragma once
// The eleven screen-capture destinations, one row each in record-type order
// (SP_SC_FILE to SP_SC_WEB): the destination's flag in the screen-capture settings, its
// names and description in the user's words, its element in the configuration file,
// its icons, its place in each order the program visits the destinations in, and the
// operations on its record whatever the record's class. The destination set, the
// destination pages, the capture-type tree and lists, the wizard, the job lines, the
// configuration file and Find read the rows. A layer above this one that needs a value
// of its own per destination (a page class, Find's fields, a job line's flags) keeps a
// table of its own with one entry per row, in the rows' order, checked at compile time
// by FollowsDestinationRows.
//
// Header only: Info.dll exports the record classes, and each module builds the rows.
#include "Info/CaptureIconIds.h"
#include "Info/InfoScClipboard.h"
#include "Info/InfoScDatabase.h"
#include "Info/InfoScEditor.h"
#include "Info/InfoScEmail.h"
#include "Info/InfoScFax.h"
#include "Info/InfoScFile.h"
#include "Info/InfoScIcq.h"
#include "Info/InfoScPrinter.h"
#include "Info/InfoScScreenSaver.h"
#include "Info/InfoScSettings.h"
#include "Info/InfoScWallpaper.h"
#include "Info/InfoScWeb.h"
#include "Info/RecordOperations.h"

#include <array>
#include <cstddef>

// A record's duration and frequency, in seconds.
struct DestinationTiming
{
    int duration;
    int frequency;
};

// Where a destination comes in each order the program visits the destinations in, 0
// first. DestinationOrder lists the record types in one of them.
struct DestinationRanks
{
    // The destination set runs them, joins their failures and looks for the last image.
    int run;
    // The first destination captures are sent to whose duration counts for a timed capture.
    int duration;
    // A capture's start visits them and shows their dialogs.
    int start;
    // Their records in the configuration file's screen section.
    int file;
    // The first destination a job sends to names the job's failures.
    int caption;
    // The capture-type tree and the type lists show them (alphabetically by name).
    int tree;
};

struct DestinationEntry : RecordOperations
{
    // On when the settings send captures to this destination (kScDestinationFlags' entry).
    bool InfoScSettings::*flag;
    // "File", "Graphic Editor", ..., "Web Server": the tree, the type lists, the captions.
    const wchar_t* name;
    // Put before the destination's error text in the destination set's joined text:
    // "File: ", "Graphic Editor: ", ..., "Web: ".
    const wchar_t* label;
    // Names the destination in a job's failure texts: "File", "Editor", ..., "Web".
    const wchar_t* jobName;
    // The record's element in the configuration file's screen section.
    const wchar_t* element;
    // One line in the type lists of the properties and the wizard.
    const wchar_t* description;
    // The icon resources of the destination in the capture pages and in the wizard
    // (CaptureIconIds.h).
    unsigned int pageIcon;
    unsigned int wizardIcon;
    DestinationRanks ranks;
    int& (*duration)(SendParam& record);
    int& (*frequence)(SendParam& record);
};

inline constexpr int kDestinationCount = SP_SC_WEB - SP_SC_FILE + 1;

namespace DestinationTableImpl
{
// Every destination record times its captures by the same two members.
template <class R> int& Duration(SendParam& record)
{
    return static_cast<R&>(record).Duration;
}
template <class R> int& Frequence(SendParam& record)
{
    return static_cast<R&>(record).Frequence;
}

// The texts of a row, in the order of DestinationEntry's.
struct Texts
{
    const wchar_t* name;
    const wchar_t* label;
    const wchar_t* jobName;
    const wchar_t* element;
    const wchar_t* description;
};

// The row of a destination whose settings record is of class R, shown by the flag Flag.
template <class R, bool R::*Flag>
constexpr DestinationEntry Row(EnumSendParam type, Texts texts, unsigned int pageIcon, unsigned int wizardIcon,
                               DestinationRanks ranks)
{
    return {OperationsOf<R, Flag>(type),
            kScDestinationFlags[type - SP_SC_FILE],
            texts.name,
            texts.label,
            texts.jobName,
            texts.element,
            texts.description,
            pageIcon,
            wizardIcon,
            ranks,
            &Duration<R>,
            &Frequence<R>};
}
} // namespace DestinationTableImpl

// The rows in record-type order. Ranks: run, duration, start, file, caption, tree.
inline constexpr DestinationEntry kDestinationTable[kDestinationCount] = {
    DestinationTableImpl::Row<InfoScFile, &InfoScFile::ShowDlg>(
        SP_SC_FILE, {L"File", L"File: ", L"File", L"file", L"Store the screen capture image to disk file"},
        IDI_PAGE_SC_FILE, IDI_WIZ_SC_FILE, {0, 0, 3, 0, 5, 4}),
    DestinationTableImpl::Row<InfoScEditor, &InfoScEditor::ShowDlg>(
        SP_SC_EDITOR,
        {L"Graphic Editor", L"Graphic Editor: ", L"Editor", L"editor",
         L"Display the screen capture image on a graphic editor"},
        IDI_PAGE_SC_EDITOR, IDI_WIZ_SC_EDITOR, {3, 8, 6, 2, 2, 5}),
    DestinationTableImpl::Row<InfoScEmail, &InfoScEmail::Display>(
        SP_SC_EMAIL, {L"Email", L"Email: ", L"Email", L"email", L"Send the screen capture image to an email address"},
        IDI_PAGE_SC_EMAIL, IDI_WIZ_SC_EMAIL, {4, 10, 5, 3, 3, 2}),
    DestinationTableImpl::Row<InfoScIcq, &InfoScIcq::ShowDlg>(
        SP_SC_ICQ, {L"ICQ", L"ICQ: ", L"ICQ", L"icq", L"Send the screen capture image to an ICQ user"}, IDI_PAGE_SC_ICQ,
        IDI_WIZ_SC_ICQ, {5, 2, 2, 4, 6, 6}),
    DestinationTableImpl::Row<InfoScPrinter, &InfoScPrinter::ShowDlg>(
        SP_SC_PRINTER,
        {L"Printer", L"Printer: ", L"Printer", L"printer", L"Send the screen capture image to a printer"},
        IDI_PAGE_SC_PRINTER, IDI_WIZ_SC_PRINTER, {1, 1, 1, 6, 7, 7}),
    DestinationTableImpl::Row<InfoScFax, &InfoScFax::ShowDlg>(
        SP_SC_FAX, {L"Fax", L"Fax: ", L"Fax", L"fax", L"Send the screen capture image to a fax recipient"},
        IDI_PAGE_SC_FAX, IDI_WIZ_SC_FAX, {2, 9, 4, 1, 4, 3}),
    DestinationTableImpl::Row<InfoScDatabase, &InfoScDatabase::Display>(
        SP_SC_DATABASE,
        {L"Database", L"Database: ", L"Database", L"db", L"Store the screen capture image to a database"},
        IDI_PAGE_SC_DATABASE, IDI_WIZ_SC_DATABASE, {7, 7, 7, 10, 1, 1}),
    DestinationTableImpl::Row<InfoScClipboard, &InfoScClipboard::ShowDlg>(
        SP_SC_CLIPBOARD,
        {L"Clipboard", L"Clipboard: ", L"Clipboard", L"clipboard", L"Store the screen capture image to the clipboard"},
        IDI_PAGE_SC_CLIPBOARD, IDI_WIZ_SC_CLIPBOARD, {6, 6, 8, 5, 0, 0}),
    DestinationTableImpl::Row<InfoScScreenSaver, &InfoScScreenSaver::ShowDlg>(
        SP_SC_SCREENSAVER,
        {L"Screen Saver", L"Screen Saver: ", L"Screen Saver", L"screensaver",
         L"Store the screen capture image to disk file used by Vellumor's screen saver"},
        IDI_PAGE_SC_SCREENSAVER, IDI_WIZ_SC_SCREENSAVER, {8, 3, 0, 7, 8, 8}),
    DestinationTableImpl::Row<InfoScWallpaper, &InfoScWallpaper::ShowDlg>(
        SP_SC_WALLPAPER,
        {L"Wallpaper", L"Wallpaper: ", L"Wallpaper", L"wallpaper", L"Display the screen capture image to the desktop"},
        IDI_PAGE_SC_WALLPAPER, IDI_WIZ_SC_WALLPAPER, {9, 4, 10, 8, 9, 9}),
    DestinationTableImpl::Row<InfoScWeb, &InfoScWeb::ShowDlg>(
        SP_SC_WEB, {L"Web Server", L"Web: ", L"Web", L"web", L"Send the screen capture image to a web server"},
        IDI_PAGE_SC_WEB, IDI_WIZ_SC_WEB, {10, 5, 9, 9, 10, 10}),
};

// Whether a table of entries keyed by their member `type` holds one entry per row, in
// the rows' order.
template <class Entry, std::size_t N> constexpr bool FollowsDestinationRows(const Entry (&entries)[N])
{
    if (N != static_cast<std::size_t>(kDestinationCount))
        return false;
    for (int i = 0; i < kDestinationCount; ++i)
        if (entries[i].type != SP_SC_FILE + i)
            return false;
    return true;
}

// The lookups index the table by record type.
static_assert(FollowsDestinationRows(kDestinationTable), "the destination table is not in record-type order");

// The entry of the record type in such a table; null for a type that names no screen
// destination.
template <class Entry, std::size_t N> constexpr const Entry* DestinationEntryIn(const Entry (&entries)[N], int type)
{
    static_assert(N == static_cast<std::size_t>(kDestinationCount), "a destination table holds one entry per row");
    return type >= SP_SC_FILE && type <= SP_SC_WEB ? &entries[type - SP_SC_FILE] : nullptr;
}

// The row of the record type; null for a type that names no screen destination.
constexpr const DestinationEntry* FindDestination(int type)
{
    return DestinationEntryIn(kDestinationTable, type);
}

// The row of a screen destination's record type (SP_SC_FILE to SP_SC_WEB).
constexpr const DestinationEntry& DestinationOf(EnumSendParam type)
{
    return *FindDestination(type);
}

// Whether the rank gives each row a place of its own from 0 to kDestinationCount - 1.
constexpr bool IsDestinationOrder(int DestinationRanks::*rank)
{
    bool taken[kDestinationCount] = {};
    for (const DestinationEntry& row : kDestinationTable)
    {
        const int place = row.ranks.*rank;
        if (place < 0 || place >= kDestinationCount || taken[place])
            return false;
        taken[place] = true;
    }
    return true;
}

static_assert(IsDestinationOrder(&DestinationRanks::run) && IsDestinationOrder(&DestinationRanks::duration) &&
                  IsDestinationOrder(&DestinationRanks::start) && IsDestinationOrder(&DestinationRanks::file) &&
                  IsDestinationOrder(&DestinationRanks::caption) && IsDestinationOrder(&DestinationRanks::tree),
              "each order of the destinations holds every destination once");

// The record types of the destinations in the order of the rank.
constexpr std::array<EnumSendParam, kDestinationCount> DestinationOrder(int DestinationRanks::*rank)
{
    std::array<EnumSendParam, kDestinationCount> order{};
    for (const DestinationEntry& row : kDestinationTable)
        order[static_cast<std::size_t>(row.ranks.*rank)] = row.type;
    return order;
}

// A copy of the record; null for a record of any other type.
inline std::unique_ptr<SendParam> CopyDestinationRecord(const SendParam& record)
{
    const DestinationEntry* entry = FindDestination(record.GetType());
    return entry ? entry->clone(record) : nullptr;
}

// The record's duration and frequency; both 0 for a record of any other type.
inline DestinationTiming GetDestinationTiming(const SendParam& record)
{
    const DestinationEntry* entry = FindDestination(record.GetType());
    if (!entry)
        return {0, 0};
    // The accessors only read here.
    auto& readable = const_cast<SendParam&>(record);
    return {entry->duration(readable), entry->frequence(readable)};
}
