#pragma once
// The icon resources of the record types: each capture kind, each kind's recording and
// playing, and each screen destination has one icon in the capture pages (Vellumor's
// resources, pages/PageIcons.rc) and one in the scheduled-task wizard
// (VellTaskMngr's, VellWizSchTask/TaskWizard.rc). The capture-kind and destination
// tables name them by these ids and the two resource scripts build them, so each number
// is written here alone. Plain definitions only: the resource scripts include this file.

// The capture pages' icons.
#define IDI_PAGE_SCREEN 270
#define IDI_PAGE_TRAINING 273
#define IDI_PAGE_AUDIO 272
#define IDI_PAGE_VIDEO 271
#define IDI_PAGE_MOVIE 329
#define IDI_PAGE_SC_FILE 275
#define IDI_PAGE_SC_EDITOR 278
#define IDI_PAGE_SC_EMAIL 276
#define IDI_PAGE_SC_ICQ 279
#define IDI_PAGE_SC_PRINTER 274
#define IDI_PAGE_SC_FAX 277
#define IDI_PAGE_SC_DATABASE 347
#define IDI_PAGE_SC_CLIPBOARD 280
#define IDI_PAGE_SC_SCREENSAVER 281
#define IDI_PAGE_SC_WALLPAPER 282
#define IDI_PAGE_SC_WEB 348
#define IDI_PAGE_TRAINING_RECORDING 177
#define IDI_PAGE_TRAINING_PLAYING 176
#define IDI_PAGE_AUDIO_RECORDING 260
#define IDI_PAGE_AUDIO_PLAYING 261
#define IDI_PAGE_VIDEO_RECORDING 262
#define IDI_PAGE_VIDEO_PLAYING 264
#define IDI_PAGE_MOVIE_RECORDING 330
#define IDI_PAGE_MOVIE_PLAYING 331

// The wizard's icons.
#define IDI_WIZ_SC_PRINTER 1637
#define IDI_WIZ_SC_FILE 1638
#define IDI_WIZ_SC_EMAIL 1639
#define IDI_WIZ_SC_FAX 1640
#define IDI_WIZ_SC_EDITOR 1641
#define IDI_WIZ_SC_ICQ 1642
#define IDI_WIZ_SC_CLIPBOARD 1643
#define IDI_WIZ_SC_SCREENSAVER 1644
#define IDI_WIZ_SC_WALLPAPER 1645
#define IDI_WIZ_SC_DATABASE 1646
#define IDI_WIZ_SC_WEB 1647
#define IDI_WIZ_TRAINING_RECORDING 1648
#define IDI_WIZ_TRAINING_PLAYING 1649
#define IDI_WIZ_AUDIO_RECORDING 1650
#define IDI_WIZ_AUDIO_PLAYING 1651
#define IDI_WIZ_VIDEO_RECORDING 1652
#define IDI_WIZ_VIDEO_PLAYING 1653
#define IDI_WIZ_MOVIE_RECORDING 1654
#define IDI_WIZ_MOVIE_PLAYING 1655
#define IDI_WIZ_SCREEN 1656
#define IDI_WIZ_VIDEO 1657
#define IDI_WIZ_AUDIO 1658
#define IDI_WIZ_TRAINING 1659
#define IDI_WIZ_MOVIE 1660
