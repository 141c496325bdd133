#pragma once
// IWavWriterLength: what the audio engine's own wave writer (VellWavDest.dll) offers
// beside the "WAV Dest" contract: a recording of a length. The writer counts the sound
// it writes and puts no more than the length into the file, so a recording stopped when
// its duration has passed holds exactly that duration's samples, whatever the device's
// buffers and the stop's timing. A wave writer of another maker has no such interface.
#include <windows.h>
#include <strmif.h>

// {7057B6F0-054A-4D0D-9BF8-0C9E93A30267}
const IID IID_IWavWriterLength = {0x7057b6f0, 0x054a, 0x4d0d, {0x9b, 0xf8, 0x0c, 0x9e, 0x93, 0xa3, 0x02, 0x67}};

struct IWavWriterLength : public IUnknown
{
    // From the next start of the stream on, writes at most length (100-ns units) of sound:
    // the whole sample frames it holds; 0 writes all that comes.
    virtual HRESULT STDMETHODCALLTYPE SetLength(REFERENCE_TIME length) = 0;
    // Waits up to milliseconds for the file to hold the whole length: S_OK once it does,
    // S_FALSE when the time ran out or no length was set.
    virtual HRESULT STDMETHODCALLTYPE WaitForLength(DWORD milliseconds) = 0;
};
