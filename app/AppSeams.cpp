/*
 * Builds the main program's components from their separately built implementations and hands each
 * one back, newly made, in a unique_ptr, so the caller owns it. The two sheets are given the page
 * host, and the training manager is given the dialogs. The configuration store keeps no state and
 * sends each Load and Save to the XML configuration functions of the process-wide controller.
 */
#include "app/AppSeams.h"

#include "app/CAppMainDialogs.h"
#include "app/CPropertiesSheetAdapter.h"
#include "app/CSettingsSheetAdapter.h"
#include "capture/controller/CLocalController.h"
#include "training/CCBTManager.h"
#include "config/ConfigurationCommands.h"

namespace
{
// Opens and saves configuration files of the process-wide controller through the XML
// configuration document.
class CXmlConfigurationStore : public IConfigurationStore
{
public:
    // Both calls work on the controller that GetLocalController returns at the time of the call,
    // not on one held by the store.
    bool Load(const CString& path, CString& error) override
    {
        return OpenConfigurationFile(*GetLocalController(), path, error);
    }
    bool Save(const CString& path, CString& error) override
    {
        return SaveConfigurationFile(*GetLocalController(), path, error);
    }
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

std::unique_ptr<IConfigurationStore> AppCreateConfigurationStore()
{
    return std::make_unique<CXmlConfigurationStore>();
}

std::unique_ptr<ITrainingCaptureManager> AppCreateTrainingManager(ICaptureDialogs& dialogs)
{
    return std::make_unique<CCBTManager>(&dialogs);
}
