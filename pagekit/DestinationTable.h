#pragma once
// The eleven screen-capture destinations, one row each in record-type order
// (SP_SC_FILE to SP_SC_WEB): the destination's flag in the screen-capture settings,
// its name in the user's words, the label its failures start with, its element in the
// configuration file, and the operations on its record whatever the record's class.
// The destination set, the destination pages, the configuration file and Find read
// the rows; the places that visit the destinations in an order of their own list only
// their record types and look the rest up here. A layer above this one that needs a
// value of its own per destination (a page class, Find's fields) keeps a table of its
// own with one entry per row, in the rows' order, checked by FollowsDestinationRows.
#include "Info/InfoScSettings.h"

#include <cstddef>
#include <memory>

class RecordFieldVisitor;

// A record's duration and frequency, in seconds.
struct DestinationTiming
{
    int duration;
    int frequency;
};

struct DestinationEntry
{
    EnumSendParam type;
    // On when the settings send captures to this destination (kScDestinationFlags' entry).
    bool InfoScSettings::*flag;
    // "File", "Graphic Editor", ..., "Web Server".
    const wchar_t* name;
    // Put before the destination's error text in the destination set's joined text:
    // "File: ", "Graphic Editor: ", ..., "Web: ".
    const wchar_t* label;
    // The record's element in the configuration file's screen section.
    const wchar_t* element;

    // The operations take records of the row's type only.
    // A record with the class's defaults (nothing read from the registry).
    std::unique_ptr<SendParam> (*create)();
    std::unique_ptr<SendParam> (*clone)(const SendParam& record);
    bool (*equals)(const SendParam& a, const SendParam& b);
    void (*assign)(SendParam& target, const SendParam& source);
    // Copies the fields that the save part writes (0: every field).
    void (*copyPart)(const SendParam& source, SendParam& target, unsigned int part);
    // Sets the flag that shows the destination's dialog at each capture.
    void (*setDisplayFlag)(SendParam& record, bool show);
    int& (*duration)(SendParam& record);
    int& (*frequence)(SendParam& record);
    // Hands each configuration file value of the record to the visitor.
    void (*visitFields)(RecordFieldVisitor& visitor, SendParam& record);
};

const int kDestinationCount = SP_SC_WEB - SP_SC_FILE + 1;

// The rows in record-type order.
extern const DestinationEntry kDestinationTable[kDestinationCount];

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

// The entry of the record type in such a table; null for a type that names no screen
// destination.
template <class Entry, std::size_t N> constexpr const Entry* DestinationEntryIn(const Entry (&entries)[N], int type)
{
    static_assert(N == static_cast<std::size_t>(kDestinationCount), "a destination table holds one entry per row");
    return type >= SP_SC_FILE && type <= SP_SC_WEB ? &entries[type - SP_SC_FILE] : nullptr;
}

// The row of the record type; null for a type that names no screen destination.
const DestinationEntry* FindDestination(int type);
// The row of a screen destination's record type (SP_SC_FILE to SP_SC_WEB).
const DestinationEntry& DestinationOf(EnumSendParam type);

// Puts the live record (null: the program holds none) into the member, a record of the
// row's type; without a live record of that type the member loads the stored one.
void TakeLiveOrStoredRecord(const DestinationEntry& destination, const SendParam* live, SendParam& member);

// A copy of the record; null for a record of any other type.
std::unique_ptr<SendParam> CopyDestinationRecord(const SendParam& record);
// The record's duration and frequency; both 0 for a record of any other type.
DestinationTiming GetDestinationTiming(const SendParam& record);
