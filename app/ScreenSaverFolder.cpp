#include "app/ScreenSaverFolder.h"

#include "Info/InfoGlobalFunctions.h"
#include "common/CPerUserSetting.h"

namespace
{
const wchar_t kScreenSaverKey[] = L"Software\\Talvono Software\\Talvono Vellumor\\ScreenSaver";
} // namespace

void WriteScreenSaverFolder()
{
    CString ignored;
    CPerUserSetting(kScreenSaverKey, L"ImgPath")
        .SetString(InfoGlobalFunctions::GetScImageDirectory() + L"\\Screen Saver", ignored);
}
