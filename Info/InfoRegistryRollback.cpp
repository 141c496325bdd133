/*
 * Keeps the rollback capture file name and its show-dialog flag under the "RegistryCapture" key.
 * Equality, loading and saving all go through one static field table, so a member left out of that
 * table is neither compared nor stored.
 */
#include "Info/InfoRegistryRollback.h"
#include "Info/RecordFields.h"

InfoRegistryRollback::InfoRegistryRollback() : RollbackShowDlg(false) {}

InfoRegistryRollback::InfoRegistryRollback(const InfoRegistryRollback& other) = default;
InfoRegistryRollback& InfoRegistryRollback::operator=(const InfoRegistryRollback& other) = default;
InfoRegistryRollback::~InfoRegistryRollback() = default;

bool InfoRegistryRollback::operator==(const InfoRegistryRollback& o) const
{
    return Fields().Equal(*this, o);
}

const RecordFields<InfoRegistryRollback>& InfoRegistryRollback::Fields()
{
    // Built once on first call and shared by every instance. Both entries list an empty part set,
    // unlike the entries of the screen capture destinations.
    static const RecordFields<InfoRegistryRollback> fields{
        FieldOf<&InfoRegistryRollback::RollbackFName>(L"RollbackFName", {}),
        FieldOf<&InfoRegistryRollback::RollbackShowDlg>(L"RollbackShowDlg", {}),
    };
    return fields;
}

RegistryValues InfoRegistryRollback::Values()
{
    return Fields().Values(L"RegistryCapture", *this);
}

bool InfoRegistryRollback::LoadFromRegistry()
{
    return Values().Load();
}

bool InfoRegistryRollback::SaveToRegistry(unsigned int)
{
    return Values().Save(PART_ALL);
}
