/*
 * Frees a record only when its type is a destination or operation type.
 */
#include "pages/DeleteSendParam.h"

#include "Info/CaptureKindTable.h"
#include "Info/DestinationTable.h"

void DeleteSendParam(SendParam* record, int recordType)
{
    if (record != nullptr && (FindDestination(recordType) || FindKindOperation(recordType)))
        delete record;
}
