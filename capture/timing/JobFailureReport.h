#pragma once
// The event-log report of a failed unattended job: source "VellumorJob", event id 1,
// one string made of the local time ("%m/%d/%Y %H:%M:%S"), two blanks and the
// failure's text. The message file is the running program. A job that went on but has
// something to tell (a picture cut to the screen) is reported the same way, as a warning.
#include "framework/CString.h"

// The report's text for message.
CString JobFailureText(const CString& message);
// Reports message; false when the event log refused it.
bool ReportJobFailure(const CString& message);
// Reports message as a warning; false when the event log refused it.
bool ReportJobNotice(const CString& message);
