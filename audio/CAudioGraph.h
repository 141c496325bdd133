#pragma once
// CAudioGraph: one audio recording or playback through a DirectShow filter graph.
//
// A recording captures from an audio input device, by its friendly name, with one of
// its input pins selected, into a wave file: the capture pin (or the capture output of a
// Smart Tee, when the device has no preview pin and the sound is also heard; the tee's
// preview reaches the renderer through a CPreviewDropper) feeds the "WAV Dest" filter,
// found by its class id, which feeds the File Writer. An older wave
// file of that name stays as it was until the recording stops or its graph ends: the
// writer writes a temporary file beside it, which then takes its place
// (CFileReplacement). A recording that fails to start leaves nothing. A playback renders
// any sound file and plays it again "repeats" more times.
//
// Every state change is sent to the notify target (AudioMessages.h). The graphs' events
// come through a hidden window of the graph's own, so the graph lives on one thread with
// a message loop. When a playback ends with no notify target set, the graph posts
// WM_QUIT (the loop of an unattended job ends with it) unless SetQuitOnPlaybackEnd
// (false) said otherwise.
//
// A recording of a length (SetRecordingLength) holds no more sound than that; ended by
// FinishRecording when its duration has passed, it holds exactly that, the device's last
// samples waited for. (So it does with the engine's own wave writer: another maker's
// "WAV Dest" counts no sound, and the recording then holds what came until the stop.)
//
// Every operation empties the audio error text first; a failure leaves its sentence
// there (AudioErrorText.h) and returns the failing HRESULT.
//
// Delete a graph through CAudioGraphPtr: a notify target may let go of the graph from
// inside a message the graph sent while it handled one of its events, and the graph then
// goes when that event's handling is done (CDeferredDelete).
#include "common/CFileReplacement.h"
#include "framework/CDeferredDelete.h"
#include "framework/CString.h"
#include "framework/CWnd.h"
#include "framework/ComPtr.h"

#include <vector>
#include <mmreg.h>
#include <strmif.h>
#include <control.h>

class CWndAudioNotifications;
struct IWavWriterLength;

// The audio mixer settings of the selected input pin, each value the address of a
// variable to fill (null: not asked): Enable (BOOL), Mono (BOOL), MixLevel (double),
// Pan (double), Loudness (BOOL), Treble (double), TrebleRange (double), Bass (double),
// BassRange (double).
using AudioInputPinValues = UINT_PTR[9];

class CAudioGraph : public CDeferredDelete
{
public:
    // Throws CResourceException when the notification window's class cannot be registered.
    CAudioGraph();
    ~CAudioGraph() override;

    // Records from device (friendly name, case ignored) through the input pin named
    // pinName into file, in format (copied). WM_USER+115 on success.
    HRESULT StartRecording(const CString& file, const CString& device, const WAVEFORMATEX* format,
                           const CString& pinName);
    // Plays file, then repeats more times. WM_USER+119 at the start of every pass.
    HRESULT StartPlaying(const CString& file, int repeats);

    // S_FALSE, and nothing sent, when there is nothing to stop.
    HRESULT StopRecording();
    // The end of a recording of a length: once the file holds the whole length (the wait
    // for the device's last samples lasts 2 seconds at most), stops as StopRecording
    // does. A paused recording, one without a length, or any at a quick finish
    // (CQuickFinish) stops at once.
    HRESULT FinishRecording();
    HRESULT PauseRecording();
    HRESULT ResumeRecording();
    HRESULT StopPlaying();
    HRESULT PausePlaying();
    HRESULT ResumePlaying();

    // Reads the audio mixer settings of the selected input pin of the running recording
    // into the variables values point at; 1 when nothing records or plays unpaused.
    HRESULT GetInputPinProperties(const AudioInputPinValues& values);

    // The graphs' waiting events, called by the notification window.
    void OnRecordGraphEvent();
    void OnPlayGraphEvent();

    bool IsRecording() const { return m_recording; }
    bool IsRecordingPaused() const { return m_recordingPaused; }
    bool IsPlaying() const { return m_playing; }
    bool IsPlayingPaused() const { return m_playingPaused; }

    void SetNotifyTarget(HWND target) { m_notifyTarget = target; }
    // Hear what is recorded (default off).
    void SetAudition(bool audition) { m_audition = audition; }
    // The length of the recordings started from now on, in seconds (0, the default: as
    // long as they run).
    void SetRecordingLength(UINT seconds) { m_lengthSeconds = seconds; }
    // Build the file branch of a recording (default on).
    void SetWriteFile(bool writeFile) { m_writeFile = writeFile; }
    // Record into the file named itself, an empty file that the caller made and puts in
    // its place, rather than beside it and commit at the stop (default off).
    void SetCommitByCaller(bool byCaller) { m_commitByCaller = byCaller; }
    // Post WM_QUIT at a playback's end when there is no notify target (default on).
    void SetQuitOnPlaybackEnd(bool quit) { m_quitOnPlaybackEnd = quit; }

private:
    struct Graph
    {
        ComPtr<IGraphBuilder> builder;
        ComPtr<IMediaControl> control;
        ComPtr<IMediaEventEx> events;
    };
    struct GraphEvent
    {
        long code;
        LONG_PTR param1;
        LONG_PTR param2;
    };

    bool InitializeCom();
    HRESULT CreateGraph(Graph& graph, LONG_PTR instance);
    HRESULT CreateRecordGraph();
    HRESULT CreatePlayGraph();
    void TearDownRecordGraph();
    void TearDownPlayGraph();
    void RemoveFilter(ComPtr<IBaseFilter>& filter);
    HRESULT AddCaptureDevice();
    HRESULT ConfigureOutputPins();
    HRESULT RenderPreview();
    HRESULT BuildFileBranch();
    // The wave writer's length, null when the writer counts no sound.
    ComPtr<IWavWriterLength> WriterLength() const;
    HRESULT CreateFileWriter();
    // A start that failed: the file branch leaves the graph and its temporary file goes;
    // returns hr.
    HRESULT AbandonFile(HRESULT hr);
    ComPtr<IBaseFilter> FindFilter(const wchar_t* name) const;
    // The filter connected to the filter's output pin of that index; null when none.
    static ComPtr<IBaseFilter> FilterBehind(IBaseFilter* filter, int outputPin);
    // Pause and resume of one graph: its paused flag, the failure's text and the message
    // of a success.
    HRESULT Pause(Graph& graph, bool& paused, const wchar_t* failure, UINT message);
    HRESULT Resume(Graph& graph, bool& paused, const wchar_t* failure, UINT message);
    // Takes every waiting event of the graph, freeing its parameters.
    std::vector<GraphEvent> TakeEvents(IMediaEventEx* events, const wchar_t* freeFailure);
    void OnDeviceRemoved();
    void OnDeviceReturned();
    // hr, or E_FAIL with the text of a failure that ended the recording untold, which the
    // stop that comes for it tells.
    HRESULT TellUntoldFailure(HRESULT hr);
    void OnPlaybackComplete();
    // Moves what the file holds aside, under the next free numbered name beside it.
    void KeepRecordedPart();
    void Notify(UINT message) const;

    Graph m_record;
    Graph m_play;
    ComPtr<ICaptureGraphBuilder2> m_captureBuilder;
    ComPtr<IBaseFilter> m_captureFilter;
    ComPtr<IBaseFilter> m_audioRenderer;
    ComPtr<IBaseFilter> m_previewDropper;
    ComPtr<IBaseFilter> m_fileWriter;
    ComPtr<IBaseFilter> m_smartTee;
    ComPtr<IBaseFilter> m_wavDest;
    bool m_recording = false;
    bool m_recordingPaused = false;
    bool m_playing = false;
    bool m_playingPaused = false;
    bool m_audition = false;
    bool m_writeFile = true;
    bool m_quitOnPlaybackEnd = true;
    bool m_commitByCaller = false;
    int m_repeatsLeft = 0;
    UINT m_lengthSeconds = 0;
    CString m_device;
    WAVEFORMATEX m_format = {};
    CString m_pinName = L"Microphone";
    CString m_file;
    CFileReplacement m_output;
    CWndPtr<CWndAudioNotifications> m_window;
    HWND m_notifyTarget = nullptr;
    // Why the recording ended on its own (its device went) while no notify target could be
    // told, as in a job: the stop that comes for that recording fails with this text.
    CString m_untoldFailure;
};

using CAudioGraphPtr = CDeferredPtr<CAudioGraph>;
