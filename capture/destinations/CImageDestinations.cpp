#include "capture/destinations/CImageDestinations.h"

#include "capture/CaptureStrings.h"
#include "framework/CWaitCursor.h"

namespace
{
// The order in which the destinations run, their failures join and the last image is
// looked for.
constexpr auto kRunOrder = DestinationOrder(&DestinationRanks::run);

// The order in which the destination whose duration counts is chosen.
constexpr auto kDurationOrder = DestinationOrder(&DestinationRanks::duration);

// True (and busy) while the object lives.
class BusyScope
{
public:
    explicit BusyScope(bool& busy) : m_busy(busy) { m_busy = true; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() { m_busy = false; }

private:
    bool& m_busy;
};

// Gives the record to a destination whose records are of class Record.
template <class Record> void UseRecord(CImageBase& destination, const SendParam& record)
{
    static_cast<CRecordDestination<Record>&>(destination).UseInfo(static_cast<const Record&>(record));
}

// The run-record hand-over of a destination, by the record class it derives from.
template <class Record> auto UseRecordOf(CRecordDestination<Record>&) -> void (*)(CImageBase&, const SendParam&)
{
    return &UseRecord<Record>;
}
} // namespace

template <class Kind, class... Args> std::unique_ptr<Kind> CImageDestinations::Make(Args&&... args)
{
    auto destination = std::make_unique<Kind>(std::forward<Args>(args)...);
    m_slots[destination->GetInfo()->GetType() - SP_SC_FILE] = {destination.get(), UseRecordOf(*destination)};
    return destination;
}

CImageDestinations::CImageDestinations(const CIcqApiLibrary& icqApi)
    : m_file(Make<CImageFile>()), m_printer(Make<CImagePrinter>()), m_fax(Make<NewFileDestination<CImageFax>>()),
      m_editor(Make<NewFileDestination<CImageEditor>>()), m_email(Make<NewFileDestination<CImageEmail>>()),
      m_icq(Make<NewFileDestination<CImageICQ>>(icqApi)), m_clipboard(Make<CImageClipboard>()),
      m_database(Make<CImageDatabase>()), m_screenSaver(Make<CImageScreenSaver>()),
      m_wallpaper(Make<CImageWallpaper>()), m_web(Make<CImageWeb>()), m_settings(new InfoScSettings)
{
    LoadFromRegistry();
}

CImageDestinations::~CImageDestinations() = default;

void CImageDestinations::LoadFromRegistry()
{
    m_settings->LoadFromRegistry();
    for (EnumSendParam type : kRunOrder)
        Destination(type)->GetInfo()->LoadFromRegistry();
}

SendParam* CImageDestinations::GetInfo(EnumSendParam type)
{
    CImageBase* destination = Destination(type);
    return destination ? destination->GetInfo() : nullptr;
}

void CImageDestinations::SetInfo(const SendParam* record, EnumSendParam type, unsigned int part)
{
    if (CImageBase* destination = Destination(type))
        destination->SetInfo(record, part);
}

void CImageDestinations::UseInfo(const SendParam& record)
{
    if (!FindDestination(record.GetType()))
        return;
    const Slot& slot = m_slots[record.GetType() - SP_SC_FILE];
    slot.useInfo(*slot.destination, record);
}

HBITMAP CImageDestinations::GetLastImage(const InfoScSettings& settings) const
{
    for (EnumSendParam type : kRunOrder)
    {
        if (!(settings.*DestinationOf(type).flag))
            continue;
        if (HBITMAP bitmap = Destination(type)->GetBitmap())
            return bitmap;
    }
    return nullptr;
}

int CImageDestinations::GetDuration() const
{
    for (EnumSendParam type : kDurationOrder)
        if (m_settings.get()->*DestinationOf(type).flag)
            return GetDestinationTiming(*Destination(type)->GetInfo()).duration;
    return 0;
}

DestinationResult CImageDestinations::ProcessRegion(HRGN region)
{
    return Grab([region](CImageBase& d) { return d.GrabRegion(region); });
}

DestinationResult CImageDestinations::ProcessRect(const RECT& rect)
{
    return Grab([&rect](CImageBase& d) { return d.GrabRect(rect); });
}

DestinationResult CImageDestinations::ProcessWindow(HWND window)
{
    return Grab([window](CImageBase& d) { return d.GrabWindow(window); });
}

DestinationResult CImageDestinations::ProcessAgain()
{
    CWaitCursor wait;
    m_errorText.Empty();
    if (!CheckSelectionDone() || !CheckLastImage())
        return DR_NOTHING_DONE;
    BusyScope busy(m_busy);
    return Run([](CImageBase& d) { return d.Execute(); }, true);
}

DestinationResult CImageDestinations::ProcessRegionWithInfo(HRGN region)
{
    return GrabAndRun([region](CImageBase& d) { return d.GrabRegion(region); });
}

DestinationResult CImageDestinations::ProcessRectWithInfo(const RECT& rect)
{
    return GrabAndRun([&rect](CImageBase& d) { return d.GrabRect(rect); });
}

DestinationResult CImageDestinations::ProcessWindowWithInfo(HWND window)
{
    return GrabAndRun([window](CImageBase& d) { return d.GrabWindow(window); });
}

CImageBase* CImageDestinations::Destination(EnumSendParam type) const
{
    return FindDestination(type) ? m_slots[type - SP_SC_FILE].destination : nullptr;
}

DestinationResult CImageDestinations::Run(const Operation& operation, bool enabledOnly)
{
    DestinationResult combined = DR_DONE;
    for (EnumSendParam type : kRunOrder)
    {
        const DestinationEntry& entry = DestinationOf(type);
        if (enabledOnly && !(m_settings.get()->*entry.flag))
            continue;
        CImageBase& destination = *Destination(type);
        DestinationResult result = operation(destination);
        if (result == DR_DONE)
            continue;
        m_errorText += entry.label;
        m_errorText += destination.GetErrorText();
        if (combined != DR_NOTHING_DONE)
            combined = result;
    }
    return combined;
}

DestinationResult CImageDestinations::Grab(const Operation& grab)
{
    m_errorText.Empty();
    m_noticeText.Empty();
    if (!CheckSelectionDone())
        return DR_NOTHING_DONE;
    // The fax, editor, e-mail and ICQ destinations write this picture to a new
    // image file.
    m_fax->StartNewImageFile();
    m_editor->StartNewImageFile();
    m_email->StartNewImageFile();
    m_icq->StartNewImageFile();
    // The screen is read once, by the first destination; every other one holds the
    // same picture, so all send what one moment showed.
    CImageBase& reader = *m_file;
    const DestinationResult read = grab(reader);
    m_noticeText = reader.GetNoticeText();
    m_lastImage = read == DR_DONE;
    if (!m_lastImage)
    {
        m_errorText = ReadFailureText(reader.GetErrorText());
        return read;
    }
    for (EnumSendParam type : kRunOrder)
        if (CImageBase* destination = Destination(type); destination != &reader)
            destination->UsePicture(reader.GetPicture());
    return DR_DONE;
}

CString CImageDestinations::ReadFailureText(const CString& readError) const
{
    CString labels;
    for (EnumSendParam type : kRunOrder)
    {
        const DestinationEntry& entry = DestinationOf(type);
        if (!(m_settings.get()->*entry.flag))
            continue;
        if (!labels.IsEmpty())
            labels += L", ";
        labels += CString(entry.label).TrimRight(L": ");
    }
    return labels + L": " + readError;
}

DestinationResult CImageDestinations::GrabAndRun(const Operation& grab)
{
    CWaitCursor wait;
    DestinationResult grabbed = Grab(grab);
    if (grabbed != DR_DONE)
        return grabbed;
    BusyScope busy(m_busy);
    return Run([](CImageBase& d) { return d.Execute(); }, true);
}

bool CImageDestinations::CheckSelectionDone()
{
    if (m_settings->IsSelectionDone())
        return true;
    AppendText(IDS_NO_SELECTION_DONE);
    return false;
}

bool CImageDestinations::CheckLastImage()
{
    if (m_lastImage)
        return true;
    AppendText(IDS_NO_PREVIOUS_IMAGE);
    return false;
}

void CImageDestinations::AppendText(UINT id)
{
    CString text;
    text.LoadString(id);
    m_errorText += text;
}
