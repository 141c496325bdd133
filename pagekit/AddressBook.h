#pragma once
// Addresses picked from the system's address book (Extended MAPI): the recipients the user
// chooses, each reduced to one SMTP address.
#include "framework/CString.h"

#include <vector>
#include <windows.h>

struct _SPropValue;

// The addresses chosen in the address book's dialog for the recipient class count (1 To,
// 2 CC), joined by ","; empty when MAPI is absent, and when the user cancels. A failure of
// MAPI (its start included) or of the address book is shown to the user.
CString PickAddressesFromAddressBook(HWND window, int count);
// The SMTP address among a recipient's addresses: the only one, or the one the user picks
// in "Pick Email Address"; empty when there is none or the user cancels.
CString PickSmtpAddress(HWND window, const std::vector<CString>& addresses);
// The addresses a recipient's properties name, each as "TYPE:address": its proxy addresses,
// then its own address (address type and e-mail address) when it has both and the
// proxies do not already hold it.
std::vector<CString> GetRecipientAddresses(const _SPropValue* properties, ULONG count);
// The text shown when the address book fails with hr: the text the MAPI component gave
// for it when there is one, else a text of the code's own (the system's when MAPI names
// none).
CString GetAddressBookErrorText(HRESULT hr, const CString& componentText);
