/*
 * Holds the graphic editor destination: the editor program path, image file type, dialog flag and
 * timing. These are kept under "ScreenCapture\Editor" through one static field table that also
 * drives equality, loading and saving.
 */
#include "Info/InfoScEditor.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/RecordFields.h"

// By default the editor is whatever path InfoGlobalFunctions::GetMsPaintFullPath returns, with
// bitmap type, no dialog, duration 0 and frequence 1.
InfoScEditor::InfoScEditor() : InfoScEditor(InfoGlobalFunctions::GetMsPaintFullPath(), FT_BMP, false, 0, 1) {}

InfoScEditor::InfoScEditor(const CString& fName, EnumFileType fType, bool showDlg, int duration, int frequence)
    : FName(fName), FType(fType), ShowDlg(showDlg), Duration(duration), Frequence(frequence)
{
}

InfoScEditor::InfoScEditor(const InfoScEditor& other) = default;
InfoScEditor& InfoScEditor::operator=(const InfoScEditor& other) = default;
InfoScEditor::~InfoScEditor() = default;

bool InfoScEditor::operator==(const InfoScEditor& o) const
{
    return Fields().Equal(*this, o);
}

const RecordFields<InfoScEditor>& InfoScEditor::Fields()
{
    // FName and FType share PART_MAIN, and Duration and Frequence share PART_TIMING, so each pair
    // is copied and saved under the same part.
    static const RecordFields<InfoScEditor> fields{
        FieldOf<&InfoScEditor::FName>(L"FName", {PART_MAIN}, {L"filename", 1}),
        FieldOf<&InfoScEditor::FType>(L"FType", {PART_MAIN}, {L"filetype", 2, 0, FT_PNG}),
        FieldOf<&InfoScEditor::ShowDlg>(L"ShowDlg", {PART_SHOW_DIALOG}, {L"showdlg", 3}),
        FieldOf<&InfoScEditor::Duration>(L"Duration", {PART_TIMING}, {L"duration", 4, 0}),
        FieldOf<&InfoScEditor::Frequence>(L"Frequence", {PART_TIMING}, {L"frequency", 5, 0}),
    };
    return fields;
}

RegistryValues InfoScEditor::Values()
{
    return Fields().Values(L"ScreenCapture\\Editor", *this);
}

bool InfoScEditor::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoScEditor::SaveToRegistry(unsigned int part)
{
    return Values().Save(part);
}
