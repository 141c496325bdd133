#pragma once
// InfoRegistryRollback: the registry capture file to roll the registry back to.
#include "Info/FieldRecord.h"

class INFO_API InfoRegistryRollback : public FieldRecord<InfoRegistryRollback>
{
public:
    InfoRegistryRollback();
    InfoRegistryRollback(const InfoRegistryRollback& other);
    InfoRegistryRollback& operator=(const InfoRegistryRollback& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoRegistryRollback>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"RegistryCapture";
    ~InfoRegistryRollback() override;

    EnumSendParam GetType() const override { return SP_REGISTRY_ROLLBACK; }
    // Writes every value whatever the part.
    bool SaveToRegistry(unsigned int part) override;
    bool IsDisplayFlagOn() const override { return RollbackShowDlg; }

    CString RollbackFName;
    bool RollbackShowDlg;
};
