#include "pagekit/DatabaseConnectionCheck.h"

#include "framework/CDatabase.h"
#include "framework/CWaitCursor.h"

CString CheckDatabaseConnection(const CString& connection)
{
    CWaitCursor wait;
    CDatabase database;
    if (!database.OpenEx(connection))
        return database.GetErrorText().IsEmpty() ? CString(L"Error opening the database connection.")
                                                 : database.GetErrorText();
    database.Close();
    return L"The connection was validated successfully.";
}
