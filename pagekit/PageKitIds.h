#pragma once
// Ids of the page kit's dialogs, controls and texts (pagekit/PageKit.rc): the
// dialogs and texts of the helpers that the capture pages and the tasks manager's wizard
// share. Its texts lie in string-table blocks that the pages' texts use too: a program
// compiles either Pages.rc, which includes PageKit.rc, or PageKit.rc alone.

// Captions of the record types' pages.
#define IDS_PAGE_CAPTION_PROPERTIES 156
#define IDS_PAGE_NOT_AVAILABLE 4160
#define IDS_PAGE_CAPTION_SETTINGS 4184

// Extra-column dialog.
#define IDD_DB_EXTRA_COLUMNS 352
#define IDC_EXTRA_NAME 1641
#define IDC_EXTRA_VALUE 1642
#define IDC_EXTRA_AUTO 1643
#define IDC_EXTRA_TYPE 1647
#define IDC_EXTRA_UNIQUE 1660
#define IDS_EXTRA_NAME_EMPTY 150
#define IDS_EXTRA_RESERVED_WORD 152

// Address-picker dialog.
#define IDD_PICK_ADDRESS 170
#define IDC_PICK_ADDRESS_LIST 1114
