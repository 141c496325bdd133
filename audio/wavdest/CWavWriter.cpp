#include "audio/wavdest/CWavWriter.h"

#include "audio/WavDestClass.h"
#include "common/filterkit/KitMediaType.h"
#include "framework/ComPtr.h"

#include <algorithm>
#include <new>

namespace
{
#pragma pack(push, 1)
struct WaveHeader
{
    char riff[4];
    DWORD riffBytes;
    char wave[4];
    char fmt[4];
    DWORD formatBytes;
    PCMWAVEFORMAT format;
    char data[4];
    DWORD dataBytes;
};
#pragma pack(pop)
static_assert(sizeof(WaveHeader) == 44, "a PCM wave header is 44 bytes");

constexpr LONGLONG kUnitsPerSecond = 10000000;

WaveHeader MakeHeader(const WAVEFORMATEX& format, LONGLONG soundBytes)
{
    const DWORD sound = static_cast<DWORD>(std::min<LONGLONG>(soundBytes, MAXDWORD - sizeof(WaveHeader)));
    WaveHeader header{{'R', 'I', 'F', 'F'}, static_cast<DWORD>(sizeof(WaveHeader) - 8 + sound),
                      {'W', 'A', 'V', 'E'}, {'f', 'm', 't', ' '}, sizeof(PCMWAVEFORMAT), {}, {'d', 'a', 't', 'a'},
                      sound};
    CopyMemory(&header.format, &format, sizeof(PCMWAVEFORMAT));
    return header;
}
} // namespace

IUnknown* CWavWriter::Create()
{
    return static_cast<IBaseFilter*>(new (std::nothrow) CWavWriter());
}

HRESULT CWavWriter::QueryInterface(REFIID interfaceId, void** object)
{
    return CKitFilter::QueryInterface(interfaceId, object);
}

ULONG CWavWriter::AddRef()
{
    return CKitFilter::AddRef();
}

ULONG CWavWriter::Release()
{
    return CKitFilter::Release();
}

HRESULT CWavWriter::QueryFilterInterface(REFIID interfaceId, void** object)
{
    if (interfaceId != IID_IWavWriterLength)
        return E_NOINTERFACE;
    *object = static_cast<IWavWriterLength*>(this);
    AddRef();
    return S_OK;
}

HRESULT CWavWriter::SetLength(REFERENCE_TIME length)
{
    if (length < 0)
        return E_INVALIDARG;
    CSectionLock lock(m_streamLock);
    m_length = length;
    return S_OK;
}

HRESULT CWavWriter::WaitForLength(DWORD milliseconds)
{
    {
        CSectionLock lock(m_streamLock);
        if (m_lengthBytes < 0)
            return S_FALSE;
    }
    return WaitForSingleObject(m_lengthReached, milliseconds) == WAIT_OBJECT_0 ? S_OK : S_FALSE;
}

LONGLONG CWavWriter::LengthBytes() const
{
    const WAVEFORMATEX* format = KitPcmFormatOf(&m_input.MediaType());
    if (!m_length || !format)
        return -1;
    const LONGLONG frames = m_length * format->nSamplesPerSec / kUnitsPerSecond;
    return frames * format->nBlockAlign;
}

CWavWriter::CWavWriter() : CKitFilter(CLSID_WavDest), m_input(this), m_output(this) {}

int CWavWriter::PinCount()
{
    return 2;
}

CKitPin* CWavWriter::PinAt(int index)
{
    if (index == 0)
        return &m_input;
    return index == 1 ? &m_output : nullptr;
}

HRESULT CWavWriter::OnActivate()
{
    if (!m_input.IsConnected() || !m_output.IsConnected())
        return VFW_E_NOT_CONNECTED;
    {
        CSectionLock lock(m_streamLock);
        m_soundBytes = 0;
        m_lengthBytes = LengthBytes();
    }
    ResetEvent(m_lengthReached);
    return m_output.Activate();
}

void CWavWriter::OnDeactivate()
{
    // A block being written finishes with its header before the output's buffers go:
    // the header then always counts every byte of sound in the file.
    CSectionLock lock(m_streamLock);
    m_writing = false;
    m_output.Deactivate();
}

void CWavWriter::OnRun(REFERENCE_TIME)
{
    CSectionLock lock(m_streamLock);
    m_writing = true;
    if (m_soundBytes == 0)
        WriteHeader();
}

void CWavWriter::OnPauseFromRun()
{
    // A block being written finishes with its header first.
    CSectionLock lock(m_streamLock);
    m_writing = false;
}

HRESULT CWavWriter::WriteSound(IMediaSample* sample)
{
    BYTE* data = nullptr;
    HRESULT result = sample->GetPointer(&data);
    if (FAILED(result))
        return result;
    DWORD bytes = static_cast<DWORD>(sample->GetActualDataLength());
    CSectionLock lock(m_streamLock);
    if (m_lengthBytes >= 0)
        bytes = static_cast<DWORD>(std::min<LONGLONG>(bytes, m_lengthBytes - m_soundBytes));
    if (!m_writing || bytes == 0)
        return S_OK;
    bool written = DeliverAt(sizeof(WaveHeader) + m_soundBytes, data, bytes);
    if (written)
    {
        m_soundBytes += bytes;
        written = WriteHeader();
    }
    if (written && m_soundBytes == m_lengthBytes)
        SetEvent(m_lengthReached);
    return written ? S_OK : S_FALSE;
}

HRESULT CWavWriter::WriteEnd()
{
    {
        CSectionLock lock(m_streamLock);
        WriteHeader();
    }
    return m_output.DeliverEndOfStream();
}

void CWavWriter::PassFlush(bool begin)
{
    if (IPin* peer = m_output.ConnectedPin())
        begin ? peer->BeginFlush() : peer->EndFlush();
}

bool CWavWriter::WriteHeader()
{
    const WAVEFORMATEX* format = KitPcmFormatOf(&m_input.MediaType());
    if (!format)
        return false;
    WaveHeader header = MakeHeader(*format, m_soundBytes);
    return DeliverAt(0, reinterpret_cast<const BYTE*>(&header), sizeof(header));
}

bool CWavWriter::DeliverAt(LONGLONG offset, const BYTE* data, DWORD bytes)
{
    while (bytes > 0)
    {
        ComPtr<IMediaSample> sample;
        if (FAILED(m_output.GetDeliveryBuffer(sample.GetAddressOf())))
            return false;
        BYTE* target = nullptr;
        const DWORD size = std::min<DWORD>(bytes, sample->GetSize());
        HRESULT result = sample->GetPointer(&target);
        if (SUCCEEDED(result))
        {
            CopyMemory(target, data, size);
            sample->SetActualDataLength(size);
            REFERENCE_TIME start = offset;
            REFERENCE_TIME stop = offset + size;
            sample->SetTime(&start, &stop);
            result = m_output.Deliver(sample.Get());
        }
        if (result != S_OK)
            return false;
        offset += size;
        data += size;
        bytes -= size;
    }
    return true;
}
