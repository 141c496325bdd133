#pragma once
// The cursor resources of a running selection: the capture engine's resource script
// (capture/CaptureStrings.rc) builds them into the program, the engine shows one by
// selection type (capture/selection/SelectionCursorSet.cpp) and the page kit's selection
// window shows the free-hand one. Both libraries use this layer, so each number is
// written here alone. Plain definitions only: the resource script includes this file.

#define IDCUR_SELECTION_FREE_HAND 159
#define IDCUR_SELECTION_DEFAULT 1083
#define IDCUR_SELECTION_POLYGON 1084
#define IDCUR_SELECTION_WINDOW 1085
#define IDCUR_SELECTION_DESKTOP 1086
#define IDCUR_SELECTION_AREA 1087
