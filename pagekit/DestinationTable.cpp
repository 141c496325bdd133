#include "pagekit/DestinationTable.h"

#include "Info/InfoScClipboard.h"
#include "Info/InfoScDatabase.h"
#include "Info/InfoScEditor.h"
#include "Info/InfoScEmail.h"
#include "Info/InfoScFax.h"
#include "Info/InfoScFile.h"
#include "Info/InfoScIcq.h"
#include "Info/InfoScPrinter.h"
#include "Info/InfoScScreenSaver.h"
#include "Info/InfoScWallpaper.h"
#include "Info/InfoScWeb.h"
#include "Info/RecordFields.h"

namespace
{
// The operations of a record class R whose show-dialog flag is the member Flag.
template <class R, bool R::*Flag> struct RecordOps
{
    static std::unique_ptr<SendParam> Create() { return std::make_unique<R>(); }
    static std::unique_ptr<SendParam> Clone(const SendParam& record)
    {
        return std::make_unique<R>(static_cast<const R&>(record));
    }
    static bool Equals(const SendParam& a, const SendParam& b)
    {
        return static_cast<const R&>(a) == static_cast<const R&>(b);
    }
    static void Assign(SendParam& target, const SendParam& source)
    {
        static_cast<R&>(target) = static_cast<const R&>(source);
    }
    static void CopyPart(const SendParam& source, SendParam& target, unsigned int part)
    {
        R::Fields().CopyPart(static_cast<const R&>(source), static_cast<R&>(target), part);
    }
    static void SetDisplayFlag(SendParam& record, bool show) { static_cast<R&>(record).*Flag = show; }
    static int& Duration(SendParam& record) { return static_cast<R&>(record).Duration; }
    static int& Frequence(SendParam& record) { return static_cast<R&>(record).Frequence; }
    static void VisitFields(RecordFieldVisitor& visitor, SendParam& record)
    {
        R::Fields().Visit(visitor, static_cast<R&>(record));
    }
};

// The row of a destination whose settings record is of class R.
template <class R, bool R::*Flag>
constexpr DestinationEntry Row(EnumSendParam type, const wchar_t* name, const wchar_t* label, const wchar_t* element)
{
    using Ops = RecordOps<R, Flag>;
    return {type,
            kScDestinationFlags[type - SP_SC_FILE],
            name,
            label,
            element,
            &Ops::Create,
            &Ops::Clone,
            &Ops::Equals,
            &Ops::Assign,
            &Ops::CopyPart,
            &Ops::SetDisplayFlag,
            &Ops::Duration,
            &Ops::Frequence,
            &Ops::VisitFields};
}
} // namespace

extern constexpr DestinationEntry kDestinationTable[kDestinationCount] = {
    Row<InfoScFile, &InfoScFile::ShowDlg>(SP_SC_FILE, L"File", L"File: ", L"file"),
    Row<InfoScEditor, &InfoScEditor::ShowDlg>(SP_SC_EDITOR, L"Graphic Editor", L"Graphic Editor: ", L"editor"),
    Row<InfoScEmail, &InfoScEmail::Display>(SP_SC_EMAIL, L"Email", L"Email: ", L"email"),
    Row<InfoScIcq, &InfoScIcq::ShowDlg>(SP_SC_ICQ, L"ICQ", L"ICQ: ", L"icq"),
    Row<InfoScPrinter, &InfoScPrinter::ShowDlg>(SP_SC_PRINTER, L"Printer", L"Printer: ", L"printer"),
    Row<InfoScFax, &InfoScFax::ShowDlg>(SP_SC_FAX, L"Fax", L"Fax: ", L"fax"),
    Row<InfoScDatabase, &InfoScDatabase::Display>(SP_SC_DATABASE, L"Database", L"Database: ", L"db"),
    Row<InfoScClipboard, &InfoScClipboard::ShowDlg>(SP_SC_CLIPBOARD, L"Clipboard", L"Clipboard: ", L"clipboard"),
    Row<InfoScScreenSaver, &InfoScScreenSaver::ShowDlg>(SP_SC_SCREENSAVER, L"Screen Saver", L"Screen Saver: ",
                                                        L"screensaver"),
    Row<InfoScWallpaper, &InfoScWallpaper::ShowDlg>(SP_SC_WALLPAPER, L"Wallpaper", L"Wallpaper: ", L"wallpaper"),
    Row<InfoScWeb, &InfoScWeb::ShowDlg>(SP_SC_WEB, L"Web Server", L"Web: ", L"web"),
};

// The lookups index the table by record type.
static_assert(FollowsDestinationRows(kDestinationTable), "the destination table is not in record-type order");

const DestinationEntry* FindDestination(int type)
{
    return DestinationEntryIn(kDestinationTable, type);
}

const DestinationEntry& DestinationOf(EnumSendParam type)
{
    return *FindDestination(type);
}

void TakeLiveOrStoredRecord(const DestinationEntry& destination, const SendParam* live, SendParam& member)
{
    if (live && live->GetType() == destination.type)
        destination.assign(member, *live);
    else
        member.LoadFromRegistry();
}

std::unique_ptr<SendParam> CopyDestinationRecord(const SendParam& record)
{
    const DestinationEntry* entry = FindDestination(record.GetType());
    return entry ? entry->clone(record) : nullptr;
}

DestinationTiming GetDestinationTiming(const SendParam& record)
{
    const DestinationEntry* entry = FindDestination(record.GetType());
    if (!entry)
        return {0, 0};
    // The accessors only read here.
    auto& readable = const_cast<SendParam&>(record);
    return {entry->duration(readable), entry->frequence(readable)};
}
