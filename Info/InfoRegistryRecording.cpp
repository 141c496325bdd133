/*
 * Holds the settings of a registry recording: the target file, overwrite, duration, description,
 * machine, one flag for each root key and the dialog flag. Its table gives no field a save part or
 * a third argument. Saving ignores the caller's part and always passes PART_ALL under the
 * "RegistryCapture" name.
 */
#include "Info/InfoRegistryRecording.h"
#include "Info/InfoGlobalFunctions.h"
#include "Info/InfoPaths.h"
#include "Info/RecordFields.h"

// Defaults are kRegistryFileBaseName in the registry folder, overwrite on, duration 0, machine
// "(local)", all five root keys selected and the dialog off. RecDescription is the only listed
// field this constructor leaves to its own default.
InfoRegistryRecording::InfoRegistryRecording()
    : RecFName(InfoGlobalFunctions::kRegistryFileBaseName), RecPath(InfoGlobalFunctions::GetRegistryDirectory()),
      RecOverwrite(true), RecDuration(0), RecMachine(L"(local)"), RecClassRootKey(true), RecCurUserKey(true),
      RecLocalMachineKey(true), RecUsersKey(true), RecCurConfigKey(true), RecShowDlg(false)
{
}

InfoRegistryRecording::InfoRegistryRecording(const InfoRegistryRecording& other) = default;
InfoRegistryRecording& InfoRegistryRecording::operator=(const InfoRegistryRecording& other) = default;
InfoRegistryRecording::~InfoRegistryRecording() = default;

bool InfoRegistryRecording::operator==(const InfoRegistryRecording& o) const
{
    return Fields().Equal(*this, o);
}

// Every entry has an empty part list, so no single save part selects any of them; only PART_ALL is
// used.
const RecordFields<InfoRegistryRecording>& InfoRegistryRecording::Fields()
{
    static const RecordFields<InfoRegistryRecording> fields{
        FieldOf<&InfoRegistryRecording::RecFName>(L"RecFName", {}),
        FieldOf<&InfoRegistryRecording::RecPath>(L"RecPath", {}),
        FieldOf<&InfoRegistryRecording::RecOverwrite>(L"RecOverwrite", {}),
        FieldOf<&InfoRegistryRecording::RecDuration>(L"RecDuration", {}),
        FieldOf<&InfoRegistryRecording::RecDescription>(L"RecDescription", {}),
        FieldOf<&InfoRegistryRecording::RecMachine>(L"RecMachine", {}),
        FieldOf<&InfoRegistryRecording::RecClassRootKey>(L"RecClassRootKey", {}),
        FieldOf<&InfoRegistryRecording::RecCurUserKey>(L"RecCurUserKey", {}),
        FieldOf<&InfoRegistryRecording::RecLocalMachineKey>(L"RecLocalMachineKey", {}),
        FieldOf<&InfoRegistryRecording::RecUsersKey>(L"RecUsersKey", {}),
        FieldOf<&InfoRegistryRecording::RecCurConfigKey>(L"RecCurConfigKey", {}),
        FieldOf<&InfoRegistryRecording::RecShowDlg>(L"RecShowDlg", {}),
    };
    return fields;
}

RegistryValues InfoRegistryRecording::Values()
{
    return Fields().Values(L"RegistryCapture", *this);
}

bool InfoRegistryRecording::LoadFromRegistry()
{
    return Values().Load();
}

// Whatever part the caller passes, every listed field is saved.
bool InfoRegistryRecording::SaveToRegistry(unsigned int)
{
    return Values().Save(PART_ALL);
}

// Example: RecPath "C:\P\R" with the default name gives that folder, a backslash,
// kRegistryFileBaseName and ".vrf".
CString InfoRegistryRecording::GetFullPathFileName() const
{
    return InfoPaths::JoinFileName(RecPath, RecFName, InfoGlobalFunctions::GetRegistryFileExtension());
}
