/*
 * Numbers the PCM capture formats by index, probes once per process which ones the default capture
 * device accepts, and converts formats to and from a comma-separated string and a display text.
 * The probe results sit in a static table filled by InitAudioInputFormats and read by
 * IsAudioInputFormatSupported; before the first probe every index reads as unsupported.
 */
#include "audio/AudioFormats.h"

#include "framework/ComPtr.h"

#include <dsound.h>
#include <cwchar>

namespace
{
// index / 4 picks the rate and index % 4 the sample layout, so each rate has four formats.
const DWORD kRates[] = {48000, 44100, 22050, 11025, 8000};
// index % 4: bits per sample and channels.
const WORD kBits[] = {8, 16, 8, 16};
const WORD kChannels[] = {1, 1, 2, 2};
// The extra size a parsed format claims.
const WORD kParsedExtraSize = 18;

struct InputFormats
{
    bool tested = false;
    bool supported[kAudioFormatCount] = {};
};

InputFormats& Formats()
{
    static InputFormats formats;
    return formats;
}

bool AcceptsFormat(IDirectSoundCapture* capture, int index)
{
    WAVEFORMATEX format;
    AudioFormatFromIndex(index, &format);
    DSCBUFFERDESC description = {};
    description.dwSize = sizeof(description);
    // The probe buffer holds one second of sound; buffer releases it as the function returns.
    description.dwBufferBytes = format.nAvgBytesPerSec;
    description.lpwfxFormat = &format;
    ComPtr<IDirectSoundCaptureBuffer> buffer;
    return SUCCEEDED(capture->CreateCaptureBuffer(&description, buffer.GetAddressOf(), nullptr));
}

// The fields of text separated by ",", at most count of them; the others stay 0.
void ReadFields(const CString& text, int* fields, int count)
{
    const wchar_t* at = text.GetString();
    for (int field = 0; field < count && at; ++field)
    {
        // _wtoi reads the leading number of the remaining text; fields past the last comma keep
        // the caller's values, e.g. "1,2" with count 7 sets only fields 0 and 1.
        fields[field] = _wtoi(at);
        at = wcschr(at, L',');
        if (at)
            ++at;
    }
}
} // namespace

void AudioFormatFromIndex(int index, WAVEFORMATEX* out)
{
    *out = WAVEFORMATEX{};
    if (index < 0 || index >= kAudioFormatCount)
        return;
    out->wFormatTag = WAVE_FORMAT_PCM;
    out->nChannels = kChannels[index % 4];
    // For index 5, kRates[1] gives 44100 Hz and 5 % 4 = 1 gives 16-bit mono, so nBlockAlign is 2
    // and nAvgBytesPerSec 88200.
    out->nSamplesPerSec = kRates[index / 4];
    out->wBitsPerSample = kBits[index % 4];
    out->nBlockAlign = static_cast<WORD>(out->wBitsPerSample / 8 * out->nChannels);
    out->nAvgBytesPerSec = out->nBlockAlign * out->nSamplesPerSec;
}

void InitAudioInputFormats(IDirectSoundCapture* capture)
{
    InputFormats& formats = Formats();
    if (formats.tested)
        return;
    // Marked tested before probing, so later calls keep the first device's results even with
    // another device.
    formats.tested = true;
    for (int index = 0; index < kAudioFormatCount; ++index)
        formats.supported[index] = AcceptsFormat(capture, index);
}

bool IsAudioInputFormatSupported(int index)
{
    return index >= 0 && index < kAudioFormatCount && Formats().supported[index];
}

CString AudioFormatString(const WAVEFORMATEX& format)
{
    CString text;
    text.Format(L"%d,%d,%d,%d,%d,%d,%d", format.cbSize, format.nAvgBytesPerSec, format.nBlockAlign, format.nChannels,
                format.nSamplesPerSec, format.wBitsPerSample, format.wFormatTag);
    return text;
}

CString AudioFormatDisplayText(const WAVEFORMATEX& format)
{
    CString text;
    text.Format(L"%u Hz, %u-bit %s", static_cast<unsigned>(format.nSamplesPerSec),
                static_cast<unsigned>(format.wBitsPerSample), format.nChannels == 1 ? L"Mono" : L"Stereo");
    return text;
}

void ParseAudioFormat(const CString& text, WAVEFORMATEX* out)
{
    int fields[7] = {};
    ReadFields(text, fields, 7);
    *out = WAVEFORMATEX{};
    out->cbSize = kParsedExtraSize;
    out->nAvgBytesPerSec = static_cast<DWORD>(fields[1]);
    out->nBlockAlign = static_cast<WORD>(fields[2]);
    out->nChannels = static_cast<WORD>(fields[3]);
    out->nSamplesPerSec = static_cast<DWORD>(fields[4]);
    out->wBitsPerSample = static_cast<WORD>(fields[5]);
    out->wFormatTag = static_cast<WORD>(fields[6]);
}
