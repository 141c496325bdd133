#pragma once
// The company's own graphic editor, which the editor destination's pages offer to select
// when the registry names it.
#include "framework/CString.h"

// The company editor's path from the registry; empty when it is not installed.
CString FindCompanyEditor();
