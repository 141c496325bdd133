#pragma once
// The properties dialog's records, which it deletes by their record type.
#include "Info/SendParam.h"

// Deletes a record of a screen destination's or a recording's or playing's type;
// records of other types and null are left alone.
void DeleteSendParam(SendParam* record, int recordType);
