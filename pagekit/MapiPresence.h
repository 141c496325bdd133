#pragma once
// Whether the system's messaging library can be used, which the address book asks.

// True when the "MAPI" entry of the profile section "MAIL" is on and MAPI32.DLL
// is on the search path; a true answer is remembered for the process.
bool IsMapiPresent();
