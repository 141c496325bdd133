#pragma once
// The property page last shown for a record type, so that a sheet opens again on it.
#include <windows.h>

// Under HKEY_CURRENT_USER "...\ActivePage" (property sheets) or "...\ActivePageSetts"
// (settings sheets). Load gives 0 when nothing is stored.
bool SaveActivePageIndex(int recordType, int pageIndex, bool propertiesSheet);
int LoadActivePageIndex(int recordType, bool propertiesSheet);
