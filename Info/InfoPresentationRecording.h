#pragma once
// InfoPresentationRecording: how a movie capture is recorded, frame by frame.
#include "Info/FieldRecord.h"

class INFO_API InfoPresentationRecording : public FieldRecord<InfoPresentationRecording>
{
public:
    InfoPresentationRecording();
    InfoPresentationRecording(const CString& recFName, const CString& recPath, EnumPresentationFileType recFileType,
                              bool recOverwrite, int recDuration, int recFreq, int recFramesRate, bool recShowDlg);
    InfoPresentationRecording(const InfoPresentationRecording& other);
    InfoPresentationRecording& operator=(const InfoPresentationRecording& other);
    // The persisted fields: compared, copied by save part and stored in the registry.
    static const RecordFields<InfoPresentationRecording>& Fields();
    // The record's key below the settings root.
    static constexpr const wchar_t* kRegistryKey = L"MovieCapture";
    ~InfoPresentationRecording() override;

    EnumSendParam GetType() const override { return SP_PRESENTATION_RECORDING; }
    bool IsDisplayFlagOn() const override { return RecShowDlg; }

    EnumPresentationFileType GetFileType() const { return RecFileType; }
    // RecPath, one backslash, RecFName and the extension of RecFileType.
    CString GetFullPathFileName() const;

    CString RecFName;
    CString RecPath;
    EnumPresentationFileType RecFileType;
    bool RecOverwrite;
    int RecDuration;   // seconds
    int RecFreq;       // seconds between frames; 0 takes frames on demand
    int RecFramesRate; // frames per second of the movie
    bool RecShowDlg;
};
