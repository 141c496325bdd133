#pragma once
// CSoundTrack: the wave file recorded beside a training file and played with it. It
// creates an audio engine for each recording or playback through the factory it was
// given; when none can be made, the recording or playback fails with a text that says so.
//
// A recording goes into a temporary file beside the wave file (CFileReplacement), which
// stays pending after the stop: the training's save puts it in its place together with
// the training file (CTrainingPairCommit), or the next recording or the track's end
// removes it.
#include "common/CFileReplacement.h"
#include "cuehook/ISoundTrackEngine.h"
#include <functional>
#include <memory>

using SoundEngineFactory = std::function<std::unique_ptr<ISoundTrackEngine>()>;

class CSoundTrack
{
public:
    explicit CSoundTrack(SoundEngineFactory factory);
    ~CSoundTrack();
    CSoundTrack(const CSoundTrack&) = delete;
    CSoundTrack& operator=(const CSoundTrack&) = delete;

    // The wave file: the training file's drive, folder and base name with ".wav".
    void SetWavPath(const wchar_t* trainingFile);
    const CString& GetWavPath() const { return m_wavPath; }

    // Stops what the engine does and lets the engine go; false when the stop fails. Every
    // stop (these, StopRecording, StopPlaying) and a failed start let the engine go
    // whatever the result, keeping the failure's text: its COM objects go on the thread
    // that used them, never later from the library's unloading.
    bool Close();
    // The temporary file is made first: a folder of the wave file's name, or a folder
    // where no file can be made, fails the start with a text naming the wave file.
    bool StartRecording(const CString& device, const WAVEFORMATEX* format, const CString& inputPin);
    bool StopRecording();
    bool PauseRecording();
    bool ResumeRecording();
    bool StartPlaying();
    bool StopPlaying();
    bool PausePlaying();
    bool ResumePlaying();
    // The last recording's file, pending until it is committed or discarded; its target
    // is the wave path at the recording's start.
    CFileReplacement& RecordedFile() { return m_recordedFile; }

    // The engine's answer; 1 when no engine runs.
    HRESULT GetInputPinProperties(const InputPinValues& values);

    // The text of the last failure.
    CString GetErrorText() const;

private:
    bool CreateEngine();
    // A failed start lets its engine go, keeping the engine's text.
    bool KeepIfStarted(HRESULT started);
    bool StopAndRelease(HRESULT (ISoundTrackEngine::*stop)());
    void Release();
    bool Succeeded(HRESULT hr) const { return hr >= 0; }
    bool CallEngine(HRESULT (ISoundTrackEngine::*operation)());

    SoundEngineFactory m_factory;
    std::unique_ptr<ISoundTrackEngine> m_engine;
    CString m_wavPath;
    CFileReplacement m_recordedFile;
    CString m_errorText;
};
