#include "config/CXmlInfoConfiguration.h"
#include "Info/RecordFields.h"
#include "capture/controller/CLocalController.h"
#include "config/ConfigStrings.h"

#include <climits>
#include <cwctype>

namespace
{
const wchar_t* const kRoot = L"configuration";

// A configuration is a few tens of kilobytes; a file past this is refused unread.
const int kMaximumMegabytes = 16;

// The first character of the text that XML 1.0 cannot carry (a control character other
// than tab, line feed and carriage return, a surrogate without its pair, U+FFFE or
// U+FFFF), or 0 when every character can be carried. Such a character would be written,
// and the parser would then refuse the whole file.
unsigned FirstUncarriedCharacter(const CString& text)
{
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i)
    {
        const wchar_t ch = text[i];
        const bool pairedHigh = ch >= 0xD800 && ch <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 &&
                                text[i + 1] <= 0xDFFF;
        if (pairedHigh)
            ++i;
        else if ((ch < 0x20 && ch != L'\t' && ch != L'\n' && ch != L'\r') || (ch >= 0xD800 && ch <= 0xDFFF) ||
                 ch == 0xFFFE || ch == 0xFFFF)
            return ch;
    }
    return 0;
}

// Throws the size text when the file is larger than a configuration can be; a file
// that cannot be looked at is left to the parser, which reports it.
void RefuseOversizeFile(const CString& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data))
        return;
    const ULONGLONG size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    if (size <= static_cast<ULONGLONG>(kMaximumMegabytes) << 20)
        return;
    CString text;
    text.Format(CXmlInfoConfiguration::LoadText(IDS_CONFIG_SIZE_ERROR), kMaximumMegabytes);
    throw text;
}

// The file's integer form: leading white space skipped, an optional sign, then digits up
// to the first other character; a text that does not begin with digits is 0. False when
// the number does not fit in 32 bits.
bool ParseInteger(const CString& text, long long& value)
{
    const wchar_t* p = text.GetString();
    while (*p && std::iswspace(*p))
        ++p;
    const bool negative = *p == L'-';
    if (*p == L'-' || *p == L'+')
        ++p;
    value = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p)
    {
        value = value * 10 + (*p - L'0');
        if (value > 2147483648LL)
            return false;
    }
    if (negative)
        value = -value;
    return value >= INT_MIN && value <= INT_MAX;
}

// A record the live program holds when it is of the member's type, else null.
template <class R> R* LiveRecord(SendParam* live, const R& member)
{
    return live && live->GetType() == member.GetType() ? static_cast<R*>(live) : nullptr;
}

// The screen section's destination records in the file's order.
constexpr auto kScreenFileOrder = DestinationOrder(&DestinationRanks::file);

// The live record into the member, or the stored one when the program keeps none.
template <class R> void GatherRecord(SendParam* live, R& member)
{
    if (R* record = LiveRecord(live, member))
        member = *record;
    else
        member.LoadFromRegistry();
}

// The member, a record of the row's type, into the live record and the registry, or
// into the registry alone.
void ApplyRecord(const RecordOperations& row, SendParam* live, SendParam& member)
{
    if (live && live->GetType() == row.type)
    {
        row.assign(*live, member);
        live->SaveToRegistry(PART_ALL);
    }
    else
        member.SaveToRegistry(PART_ALL);
}

// The text of each kind's section when the section fails, one entry per row of the
// capture-kind table.
struct KindSectionText
{
    CaptureType kind;
    UINT textId;
};
constexpr KindSectionText kKindSectionTexts[] = {
    {CT_SCREEN, IDS_CONFIG_SCREEN_ERROR}, {CT_TRAINING, IDS_CONFIG_TRAINING_ERROR}, {CT_AUDIO, IDS_CONFIG_AUDIO_ERROR},
    {CT_VIDEO, IDS_CONFIG_VIDEO_ERROR},   {CT_MOVIE, IDS_CONFIG_MOVIE_ERROR},
};
static_assert(FollowsCaptureKindRows(kKindSectionTexts), "a capture kind lacks the text of its section");

// The place of a recording's or playing's record among the configuration's.
int OperationIndex(int type)
{
    for (int i = 0; i < kKindOperationCount; ++i)
        if (KindOperationAt(static_cast<std::size_t>(i)) == type)
            return i;
    return -1;
}

} // namespace

// Writes or reads the value elements of one section: a record's through its field table
// (RecordFields), in the table's file order; a text as the record holds it, a number in
// signed decimal, accepted within its range, a flag as "1" or "0" and any number on
// reading. Reading stores a value only when its element is a child of the record element
// being read, and remembers a value out of its range or beyond 32 bits as the section's
// failure. Writing leaves out a text with a character the file cannot carry and
// remembers the first such text's refusal.
class CXmlInfoConfiguration::Walker : public RecordFieldVisitor
{
public:
    Walker(CXmlInfoConfiguration& document, bool writing) : m_document(document), m_writing(writing) {}

    // Enters the section element; false when it cannot be made (writing) or is missing
    // (reading). Its values lie directly below it unless Record names a record.
    bool BeginSection(const Section& section)
    {
        m_section = m_record = section.name;
        m_valid = true;
        if (m_writing)
            return m_document.AddElement(section.name);
        return m_document.FindChild(section.name) && m_document.IsCurrentNode(MakeTag(section.name)) &&
               (!section.holdsValues || m_document.PathEndsWith(MakeTag(kRoot)));
    }
    // Whether every value read so far was within its range.
    bool IsValid() const { return m_valid; }
    // The text that refuses the save, naming the first value the file cannot carry;
    // empty while every text written could be carried.
    const CString& GetRefusal() const { return m_refusal; }

    template <class R> void Record(const wchar_t* name, R& record)
    {
        InRecord(name, [&] { R::Fields().Visit(*this, record); });
    }

    // A record of the row's type, whatever its class.
    void Record(const wchar_t* name, const RecordOperations& row, SendParam& record)
    {
        InRecord(name, [&] { row.visitFields(*this, record); });
    }

    void Text(const wchar_t* name, CString& field) override
    {
        if (m_writing)
        {
            if (const unsigned ch = FirstUncarriedCharacter(field))
                Refuse(name, ch);
            else if (m_document.AddElement(name))
            {
                m_document.SetTextValue(field);
                m_document.CloseElement(m_record);
            }
        }
        else if (EnterValue(name))
        {
            field = m_document.GetTextContent();
            m_document.CloseElement(m_record);
        }
    }

    void Int(const wchar_t* name, int& field, long long min, long long max)
    {
        long long value = field;
        if (Number(name, value, min, max))
            field = static_cast<int>(value);
    }

    void Flag(const wchar_t* name, bool& field) override
    {
        long long value = field ? 1 : 0;
        if (Number(name, value, INT_MIN, INT_MAX))
            field = value != 0;
    }

    // Writes the value, or reads it into value: true when one was read and is in range.
    bool Number(const wchar_t* name, long long& value, long long min, long long max) override
    {
        if (m_writing)
        {
            m_document.WriteIntElement(name, static_cast<int>(value), m_record);
            return false;
        }
        if (!EnterValue(name))
            return false;
        bool fits = ParseInteger(m_document.GetTextContent(), value) && value >= min && value <= max;
        m_document.CloseElement(m_record);
        m_valid = m_valid && fits;
        return fits;
    }

private:
    // Runs visit inside the record element of that name.
    template <class Visit> void InRecord(const wchar_t* name, Visit visit)
    {
        if (EnterRecord(name))
        {
            m_record = name;
            visit();
            m_record = m_section;
        }
        m_document.CloseElement(m_section);
    }

    void Refuse(const wchar_t* name, unsigned ch)
    {
        if (m_refusal.IsEmpty())
            m_refusal.Format(LoadText(IDS_CONFIG_CHARACTER_ERROR), name, m_record, ch);
    }

    bool EnterRecord(const wchar_t* name)
    {
        if (m_writing)
            return m_document.AddElement(name);
        return m_document.FindChild(name) && m_document.IsCurrentNode(MakeTag(name)) &&
               m_document.PathEndsWith(MakeTag(m_section));
    }

    bool EnterValue(const wchar_t* name)
    {
        return m_document.FindChild(name) && m_document.IsCurrentNode(MakeTag(name)) &&
               m_document.PathEndsWith(MakeTag(m_record));
    }

    CXmlInfoConfiguration& m_document;
    const bool m_writing;
    const wchar_t* m_section = nullptr;
    const wchar_t* m_record = nullptr;
    bool m_valid = true;
    CString m_refusal;
};

CXmlInfoConfiguration::CXmlInfoConfiguration(CLocalController& controller) : m_controller(controller)
{
    SetStrictLoading(true);
    for (const DestinationEntry& destination : kDestinationTable)
        m_destinations[destination.type - SP_SC_FILE] = destination.create();
    for (int i = 0; i < kKindOperationCount; ++i)
        m_operations[i] = FindKindOperation(KindOperationAt(static_cast<std::size_t>(i)))->create();
}

CXmlInfoConfiguration::~CXmlInfoConfiguration() = default;

CString CXmlInfoConfiguration::LoadText(UINT id)
{
    CString text;
    if (!text.LoadString(id))
        text.Format(L"Error %u.", id);
    return text;
}

CString CXmlInfoConfiguration::MakeTag(const CString& name)
{
    CString tag;
    tag.Format(L"<%s>", name.GetString());
    return tag;
}

void CXmlInfoConfiguration::WriteIntElement(const CString& name, int value, const CString& parent)
{
    if (!AddElement(name))
        return;
    wchar_t text[16];
    _itow_s(value, text, 10);
    SetTextValue(text);
    CloseElement(parent);
}

bool CXmlInfoConfiguration::Load(const CString& path)
{
    m_isConfiguration = false;
    RefuseOversizeFile(path);
    return CXmlParser::Load(path) && m_isConfiguration;
}

bool CXmlInfoConfiguration::Save(const CString& path)
{
    Gather();
    AddElement(kRoot);
    Walker writer(*this, true);
    WalkSections(writer);
    // Nothing is written when a value would make the file one that cannot be opened.
    if (!writer.GetRefusal().IsEmpty())
        throw writer.GetRefusal();
    if (!CXmlParser::Save(path))
        throw LoadText(IDS_CONFIG_FILE_ERROR);
    return true;
}

void CXmlInfoConfiguration::Read()
{
    if (!FindChild(kRoot) || !IsCurrentNode(MakeTag(kRoot)))
        return;
    m_isConfiguration = true;
    // A missing option keeps these presets.
    m_showErrorLog = m_showData = true;
    m_maxLines = 1000;
    Walker reader(*this, false);
    WalkSections(reader);
    Apply();
}

template <class Walk> void CXmlInfoConfiguration::WalkSection(Walker& walker, const Section& section, Walk walk)
{
    if (!walker.BeginSection(section))
        throw LoadText(section.textId);
    walk();
    // Only reading finds a value out of its range.
    if (!walker.IsValid())
        throw LoadText(section.textId);
    CloseElement(kRoot);
}

void CXmlInfoConfiguration::WalkSections(Walker& walker)
{
    for (const KindSectionText& text : kKindSectionTexts)
    {
        const CaptureKindEntry& kind = CaptureKindOf(text.kind);
        WalkSection(walker, {kind.element, text.textId, false}, [&] { WalkKind(walker, kind); });
    }
    WalkSection(walker, {L"globaloptions", IDS_CONFIG_OPTIONS_ERROR, true}, [&] {
        walker.Flag(L"logentries", m_showErrorLog);
        walker.Flag(L"outputdata", m_showData);
        walker.Int(L"maxlines", m_maxLines, 1, 10000);
    });
    WalkSection(walker, {L"localcontroller", IDS_CONFIG_CONTROLLER_ERROR, true}, [&] {
        walker.Int(L"capturetype", m_captureType, CT_SCREEN, CT_MOVIE);
        for (int i = 0; i < kCaptureKindCount; ++i)
            if (kCaptureKindTable[i].activeFlag)
                walker.Flag(kCaptureKindTable[i].activeFlag, m_recActive[i]);
        walker.Int(L"cbthotkeys", m_cbtHotKeys, 0, 2);
    });
}

void CXmlInfoConfiguration::WalkKind(Walker& walker, const CaptureKindEntry& kind)
{
    if (kind.type == CT_SCREEN)
    {
        for (EnumSendParam type : kScreenFileOrder)
            walker.Record(DestinationOf(type).element, DestinationOf(type), DestinationRecord(type));
        walker.Record(L"settings", m_settings);
        return;
    }
    for (const KindOperation* operation : {&kind.recording, &kind.playing})
        walker.Record(operation->name, *operation, OperationRecord(operation->type));
}

SendParam& CXmlInfoConfiguration::DestinationRecord(EnumSendParam type)
{
    return *m_destinations[type - SP_SC_FILE];
}

SendParam& CXmlInfoConfiguration::OperationRecord(int type)
{
    return *m_operations[OperationIndex(type)];
}

template <class F> void CXmlInfoConfiguration::ForEachKindRecord(F f)
{
    // Each kind's playing, then its recording, with the live record of the kind's manager.
    for (const CaptureKindEntry& kind : kCaptureKindTable)
        for (const KindOperation* operation : {&kind.playing, &kind.recording})
            if (operation->type != 0)
                f(*operation, m_controller.GetLiveRecord(kind.type, operation == &kind.recording),
                  OperationRecord(operation->type));
}

void CXmlInfoConfiguration::Gather()
{
    CScreenCaptureManager* screen = m_controller.GetScreenManager();
    for (const DestinationEntry& destination : kDestinationTable)
        TakeLiveOrStoredRecord(destination, screen ? screen->GetRecord(destination.type) : nullptr,
                               DestinationRecord(destination.type));
    GatherRecord(screen ? screen->GetSettings() : nullptr, m_settings);
    ForEachKindRecord(&TakeLiveOrStoredRecord);
    GatherController();
}

void CXmlInfoConfiguration::GatherController()
{
    CLocalController& controller = m_controller;
    m_captureType = controller.GetCaptureType();
    for (int i = 0; i < kCaptureKindCount; ++i)
        if (kCaptureKindTable[i].activeFlag)
            m_recActive[i] = controller.IsRecActive(kCaptureKindTable[i].type);
    m_cbtHotKeys = controller.GetCBTHotKeys();
    // Storing the live options writes them to the registry again.
    const CGlobalOptions& live = controller.GetGlobalOptions();
    m_options.SetOptions(live.GetShowErrorLog(), live.GetShowData(), live.GetMaxLines());
    m_showErrorLog = m_options.GetShowErrorLog();
    m_showData = m_options.GetShowData();
    m_maxLines = static_cast<int>(m_options.GetMaxLines());
}

void CXmlInfoConfiguration::Apply()
{
    ApplyScreen();
    ForEachKindRecord(&ApplyRecord);
    ApplyController();
}

void CXmlInfoConfiguration::ApplyScreen()
{
    CScreenCaptureManager* screen = m_controller.GetScreenManager();
    // Each destination takes a copy of its record, which also goes to the registry, as
    // the destination pages do.
    for (const DestinationEntry& destination : kDestinationTable)
    {
        SendParam& member = DestinationRecord(destination.type);
        if (screen)
            screen->SetRecord(&member, destination.type, PART_ALL);
        member.SaveToRegistry(PART_ALL);
    }
    if (!screen)
    {
        m_settings.SaveToRegistry(PART_ALL);
        return;
    }
    screen->SetSettings(m_settings);
    screen->GetSettings()->SaveToRegistry(PART_ALL);
    // The movie manager follows the screen's selection settings.
    if (IMovieCaptureManager* movie = m_controller.GetMovieManager())
        movie->SetSelectionSettings(m_settings.Type, m_settings.HoldTime, m_settings.ShowSize, m_settings.CaptCursor);
}

void CXmlInfoConfiguration::ApplyController()
{
    // Each setter stores its value and writes it to the registry.
    CLocalController& controller = m_controller;
    controller.SetCaptureType(m_captureType);
    for (int i = 0; i < kCaptureKindCount; ++i)
        if (kCaptureKindTable[i].activeFlag)
            controller.SetRecActive(kCaptureKindTable[i].type, m_recActive[i]);
    controller.SetCBTHotKeys(m_cbtHotKeys);
    controller.GetGlobalOptions().SetOptions(m_showErrorLog, m_showData, static_cast<DWORD>(m_maxLines));
}
