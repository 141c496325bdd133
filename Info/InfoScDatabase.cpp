/*
 * Describes the database destination and packs the lists of extra columns into the single
 * ExtraColInfo text. SetExtraColInfo writes up to three sections, names, then numbers, then
 * values. In each section the items are joined by a separator and the section is closed by a
 * closing token. ParseExtraColInfo reads the sections back in the same order, carrying one running
 * position through the text. Equality, loading and saving all go through one static field table
 * under "ScreenCapture\Db".
 */
#include "Info/InfoScDatabase.h"
#include "Info/RecordFields.h"

#include <cwchar>

namespace
{
// One list of ExtraColInfo: its items joined by the separator, closed by the closing token.
struct Section
{
    const wchar_t* separator;
    const wchar_t* closing;
};

const Section kNames{L"~!@", L"!@#"};
const Section kNumbers{L"@#$", L"#$%"};
const Section kValues{L"%&*", L"&*|"};

// An empty list gives an empty string with no closing token, so the whole section drops out of the
// packed text. For example, items "a" and "b" with kNames give "a~!@b!@#".
CString JoinSection(const CStringList& items, const Section& section)
{
    if (items.IsEmpty())
        return CString();
    CString text;
    bool first = true;
    for (const CString& item : items)
    {
        if (!first)
            text += section.separator;
        text += item;
        first = false;
    }
    return text + section.closing;
}

// The items of the section found from position on, which then moves past it. A section
// that is not there gives no items and leaves position where it was.
CStringList SplitSection(const CString& text, const Section& section, int& position)
{
    CStringList items;
    // The closing token is found first, and everything between position and that token becomes the
    // body. Separators are only sought inside that body, so a separator belonging to a later
    // section cannot be picked up here.
    int closing = text.Find(section.closing, position);
    if (closing < 0)
        return items;
    CString body = text.Mid(position, closing - position);
    // Moving past the closing token makes the next section's search start where this one ended.
    position = closing + static_cast<int>(wcslen(section.closing));

    const int separatorLength = static_cast<int>(wcslen(section.separator));
    for (int start = 0;;)
    {
        int separator = body.Find(section.separator, start);
        if (separator < 0)
        {
            // The text after the last separator is the final item, or the whole body when there is
            // no separator. An empty body therefore gives one empty item.
            items.AddTail(body.Mid(start));
            return items;
        }
        items.AddTail(body.Mid(start, separator - start));
        start = separator + separatorLength;
    }
}
} // namespace

InfoScDatabase::InfoScDatabase()
    : InfoScDatabase(L"DRIVER=SQL Server;SERVER=MyServer;UID=MyUserName;PWD=DemoSecret;DATABASE=MyDataBase", L"MyTable",
                     L"MyImageCol", L"", false, 0, 1)
{
}

InfoScDatabase::InfoScDatabase(const CString& connStr, const CString& table, const CString& blobCol,
                               const CString& extraColInfo, bool display, int duration, int frequence)
    : ConnStr(connStr), Table(table), BlobCol(blobCol), ExtraColInfo(extraColInfo), Display(display),
      Duration(duration), Frequence(frequence)
{
}

InfoScDatabase::InfoScDatabase(const InfoScDatabase& other) = default;
InfoScDatabase& InfoScDatabase::operator=(const InfoScDatabase& other) = default;
InfoScDatabase::~InfoScDatabase() = default;

bool InfoScDatabase::operator==(const InfoScDatabase& o) const
{
    return Fields().Equal(*this, o);
}

void InfoScDatabase::SetExtraColInfo(const CStringList& names, const CList<int>& numbers, const CStringList& values)
{
    CStringList numberTexts;
    for (int number : numbers)
    {
        CString text;
        text.Format(L"%d", number);
        numberTexts.AddTail(text);
    }
    ExtraColInfo = JoinSection(names, kNames) + JoinSection(numberTexts, kNumbers) + JoinSection(values, kValues);
}

void InfoScDatabase::ParseExtraColInfo(CStringList& names, CList<int>& numbers, CStringList& values) const
{
    int position = 0;
    // Each section is sought from where the previous one ended. A missing section leaves position
    // unchanged, so the next section is searched for from the same place.
    names.AddTail(SplitSection(ExtraColInfo, kNames, position));
    for (const CString& text : SplitSection(ExtraColInfo, kNumbers, position))
        numbers.AddTail(_wtoi(text)); // text that is not a number gives 0
    values.AddTail(SplitSection(ExtraColInfo, kValues, position));
}

const RecordFields<InfoScDatabase>& InfoScDatabase::Fields()
{
    static const RecordFields<InfoScDatabase> fields{
        FieldOf<&InfoScDatabase::ConnStr>(L"ConnStr", {PART_MAIN}, {L"connstr", 1}),
        FieldOf<&InfoScDatabase::Table>(L"Table", {PART_MAIN}, {L"table", 2}),
        FieldOf<&InfoScDatabase::BlobCol>(L"BlobCol", {PART_MAIN}, {L"blobcol", 3}),
        FieldOf<&InfoScDatabase::ExtraColInfo>(L"ExtraColInfo", {PART_MAIN}, {L"extracol", 4}),
        FieldOf<&InfoScDatabase::Display>(L"Display", {PART_SHOW_DIALOG}, {L"showdlg", 5}),
        FieldOf<&InfoScDatabase::Duration>(L"Duration", {PART_TIMING}, {L"duration", 6, 0}),
        FieldOf<&InfoScDatabase::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 7, 0}),
    };
    return fields;
}

RegistryValues InfoScDatabase::Values()
{
    return Fields().Values(L"ScreenCapture\\Db", *this);
}

bool InfoScDatabase::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoScDatabase::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
