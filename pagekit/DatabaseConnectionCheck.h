#pragma once
// The check of an ODBC connection string that the database destination's pages offer.
#include "framework/CString.h"

// Opens the ODBC connection without a prompt and closes it again, under the wait
// cursor: the text that tells the user how it went.
CString CheckDatabaseConnection(const CString& connection);
