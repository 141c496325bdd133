#pragma once
// The capture engine's vocabulary: record-type ranges, the file types of each
// output kind with their names and extensions (the settings give the extensions
// of the kinds' files, InfoGlobalFunctions), selection types, default base
// names, display names of record types and unique output file names.
#include "Info/CaptureKindTable.h"
#include "Info/InfoEnums.h"
#include "framework/CString.h"
#include <windows.h>

// The kind of file a capture writes, which gives its default base name and
// extension: each capture kind's files, numbered as the kind, and the registry
// recording's, numbered after every kind.
enum OutputFileKind : int
{
    OFK_IMAGE = CT_SCREEN,
    OFK_TRAINING = CT_TRAINING,
    OFK_AUDIO = CT_AUDIO,
    OFK_VIDEO = CT_VIDEO,
    OFK_MOVIE = CT_MOVIE,
    OFK_REGISTRY = CT_SCREEN + kCaptureKindCount,
};

// The groups of record types, as the capture-kind and destination tables give
// them: a capture kind or CT_NONE; a screen destination; the recording or
// playing of training, audio, video or movie capture.
bool IsCaptureGroupType(int type);
bool IsScreenDestinationType(int type);
bool IsTrainingType(int type);
bool IsAudioType(int type);
bool IsVideoType(int type);
bool IsMovieType(int type);

// "BMP" or "Windows Bitmap (BMP)" and so on; empty for an unknown type.
CString GetImageTypeName(int type, bool shortName);
// "WAV" / "Waveform-Audio (WAV)" for type 0, else empty.
CString GetAudioTypeName(int type, bool shortName);
// "AVI" / "Microsoft Audio-Video (AVI)" for type 0, else empty.
CString GetVideoTypeName(int type, bool shortName);
// "Free Hand", "Polygon", "Rectangle", "Ellipse", "Window", "Active Window",
// "Desktop"; empty for others.
CString GetSelectionTypeName(int type);
// The extension of a file type of the kind; empty for an unknown kind.
CString GetOutputFileExtension(int fileType, int kind);
// "VellImage", "VellTraining", "VellAudio", "VellVideo", "VellPres",
// "VellRegistry"; empty for an unknown kind.
CString GetDefaultBaseName(int kind);
// The GDI+ image-file-format identifier of an image type (BMP, JPEG, GIF, PNG;
// type 1 has the DIB identifier, written by the DIB toolkit); GUID_NULL for an
// unknown type.
GUID GetImageEncoderClsid(int type);
// The kind's name + " - " + the item's, e.g. "Screen Capture - Web Server" for a
// screen destination, "Audio Capture - Playing" for a recording or playing; empty
// for any other type.
CString GetCaptureTypeFullName(int type);

// Compared ignoring case. The WAV-only / AVI-only flag accepts only ".wav" /
// ".avi".
bool IsAudioFileExtension(const CString& path, bool wavOnly);
bool IsVideoFileExtension(const CString& path, bool aviOnly);

// folder + base + extension, or folder + base + n + extension with the first n
// = 1, 2,
// ... whose name is not taken (IsNameTaken). An empty base name takes the kind's default;
// only the file-name part of the base is used. The folder gets a "\" unless it
// is empty or already ends with "\" or "/".
CString MakeUniqueFileName(const CString& folder, const CString& baseName, int fileType, int kind);
