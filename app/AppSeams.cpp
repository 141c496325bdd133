#include "app/AppSeams.h"

#include "app/CAppMainDialogs.h"
#include "app/CPropertiesSheetAdapter.h"
#include "app/CSettingsSheetAdapter.h"
#include "training/CCBTManager.h"
#include "config/ConfigurationCommands.h"

namespace
{
// Opens and saves configuration files of the controller through the XML configuration document.
class CXmlConfigurationStore : public IConfigurationStore
{
public:
    explicit CXmlConfigurationStore(CLocalController& controller) : m_controller(controller) {}
    bool Load(const CString& path, CString& error) override { return OpenConfigurationFile(m_controller, path, error); }
    bool Save(const CString& path, CString& error) override { return SaveConfigurationFile(m_controller, path, error); }

private:
    CLocalController& m_controller;
};
} // namespace

std::unique_ptr<ICapturePropertiesSheet> AppCreatePropertiesSheet(ICapturePageHost& host)
{
    return std::make_unique<CPropertiesSheetAdapter>(host);
}

std::unique_ptr<ICaptureSettingsSheet> AppCreateSettingsSheet(ICapturePageHost& host)
{
    return std::make_unique<CSettingsSheetAdapter>(host);
}

std::unique_ptr<IMainDialogs> AppCreateMainDialogs()
{
    return std::make_unique<CAppMainDialogs>();
}

std::unique_ptr<IConfigurationStore> AppCreateConfigurationStore(CLocalController& controller)
{
    return std::make_unique<CXmlConfigurationStore>(controller);
}

std::unique_ptr<ITrainingCaptureManager> AppCreateTrainingManager(ICaptureDialogs& dialogs)
{
    return std::make_unique<CCBTManager>(&dialogs);
}
