/*
 * Holds the screen-saver destination's settings: the picture's name, whether it is made unique and
 * current, the dialog flag and the timing. One static field table, shared by every instance,
 * drives equality, loading and saving. Each table entry pairs a member with its save part
 * (PART_MAIN, PART_SHOW_DIALOG or PART_TIMING) and its registry name. The values live under
 * ScreenCapture\ScreenSaver.
 */
#include "Info/InfoScScreenSaver.h"
#include "Info/RecordFields.h"

// Default record: a unique picture that is not made current, no dialog, duration 0 and frequency
// 1.
InfoScScreenSaver::InfoScScreenSaver() : InfoScScreenSaver(L"Vellumor Screen Saver", true, false, false, 0, 1) {}

InfoScScreenSaver::InfoScScreenSaver(const CString& name, bool unique, bool makeCurrent, bool showDlg, int duration,
                                     int frequence)
    : Name(name), Unique(unique), MakeCurrent(makeCurrent), ShowDlg(showDlg), Duration(duration), Frequence(frequence)
{
}

InfoScScreenSaver::InfoScScreenSaver(const InfoScScreenSaver& other) = default;
InfoScScreenSaver& InfoScScreenSaver::operator=(const InfoScScreenSaver& other) = default;
InfoScScreenSaver::~InfoScScreenSaver() = default;

bool InfoScScreenSaver::operator==(const InfoScScreenSaver& o) const
{
    return Fields().Equal(*this, o);
}

const RecordFields<InfoScScreenSaver>& InfoScScreenSaver::Fields()
{
    // A function-local static, so the table is built once, on the first call. The part listed with
    // each field is what SaveToRegistry(part) selects by.
    static const RecordFields<InfoScScreenSaver> fields{
        FieldOf<&InfoScScreenSaver::Name>(L"Name", {PART_MAIN}, {L"name", 1}),
        FieldOf<&InfoScScreenSaver::Unique>(L"Unique", {PART_MAIN}, {L"createunique", 2}),
        FieldOf<&InfoScScreenSaver::MakeCurrent>(L"MakeCurrent", {PART_MAIN}, {L"makecurrent", 3}),
        FieldOf<&InfoScScreenSaver::ShowDlg>(L"ShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 4}),
        FieldOf<&InfoScScreenSaver::Duration>(L"Duration", {PART_TIMING}, {L"duration", 5, 0}),
        FieldOf<&InfoScScreenSaver::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 6, 0}),
    };
    return fields;
}

RegistryValues InfoScScreenSaver::Values()
{
    return Fields().Values(L"ScreenCapture\\ScreenSaver", *this);
}

bool InfoScScreenSaver::LoadFromRegistry()
{
    // Load's result is returned as it is, so a failed load reports false.
    return Values().Load();
}

bool InfoScScreenSaver::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
