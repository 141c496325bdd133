#pragma once
// The address check of the web upload pages (the destination's page and the task
// wizard's): the host without trailing slashes, the record's server file name and
// ":" with the port must parse as an internet address. A text that fails and names
// no "ftp:" is tried once more as "ftp://" and the host.
#include "Info/InfoScWeb.h"

// True when the record's upload address parses; address gets the last text parsed,
// which the refusal message names.
bool CheckWebUploadAddress(const InfoScWeb& record, CString& address);
