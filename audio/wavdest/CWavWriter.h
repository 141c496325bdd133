#pragma once
// CWavWriter: the audio engine's wave writer, under the class id of the "WAV Dest"
// filter, which the system does not ship. It takes PCM on its input pin and delivers a
// wave file as a byte stream (MEDIATYPE_Stream) to a file writer: each sample's times
// are its byte offsets in the file. The header goes first, at offset 0, as soon as the
// graph runs, and again after every block of sound with the sizes written so far, so
// the file is a complete wave file whenever the file writer closes it. (A file writer
// may have no IStream on its pin and close its file before the filters upstream learn
// of the stop, so the header cannot be mended afterwards.) Sound is written only while
// the graph runs: a graph pauses every filter before it stops any, and the file writer,
// stopped first, could close its file between a block and the header that counts it.
// A live source delivers nothing while paused; a block still under way as the graph
// pauses is dropped. Given a length (IWavWriterLength), it writes the sound up to that
// length and drops what comes after it.
#include "audio/IWavWriterLength.h"
#include "audio/wavdest/CWavWriterInputPin.h"
#include "audio/wavdest/CWavWriterOutputPin.h"
#include "common/filterkit/CKitFilter.h"

class CWavWriter final : public CKitFilter, public IWavWriterLength
{
public:
    static IUnknown* Create();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE SetLength(REFERENCE_TIME length) override;
    HRESULT STDMETHODCALLTYPE WaitForLength(DWORD milliseconds) override;

    int PinCount() override;
    CKitPin* PinAt(int index) override;

    // From the input pin's streaming thread.
    HRESULT WriteSound(IMediaSample* sample);
    HRESULT WriteEnd();
    void PassFlush(bool begin);

protected:
    ~CWavWriter() override = default;
    HRESULT QueryFilterInterface(REFIID interfaceId, void** object) override;
    HRESULT OnActivate() override;
    void OnDeactivate() override;
    void OnRun(REFERENCE_TIME start) override;
    void OnPauseFromRun() override;

private:
    CWavWriter();
    // Delivers bytes at the file offset; false when the file writer refused them.
    bool DeliverAt(LONGLONG offset, const BYTE* data, DWORD bytes);
    bool WriteHeader();
    // The sound bytes of the length in the input's format (its whole sample frames); -1
    // without a length.
    LONGLONG LengthBytes() const;

    CWavWriterInputPin m_input;
    CWavWriterOutputPin m_output;
    CCriticalSection m_streamLock;
    // Sound bytes written since the filter left the stopped state.
    LONGLONG m_soundBytes = 0;
    // Running: blocks of sound are written.
    bool m_writing = false;
    // The length asked, and its bytes for the stream under way (-1: none).
    REFERENCE_TIME m_length = 0;
    LONGLONG m_lengthBytes = -1;
    // Set once the file holds the whole length.
    CKernelHandle m_lengthReached{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
};
