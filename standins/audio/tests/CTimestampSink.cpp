/*
 * Test renderer that records the start, stop and length of every sample it receives. The sink's
 * pin appends to m_samples on the delivering thread. Samples and HoldNextSample are called from
 * the test thread, under the same lock.
 */
#include "standins/audio/tests/CTimestampSink.h"

#include "common/filterkit/KitMediaType.h"

#include <uuids.h>

// No class of its own: the tests make it directly.
CTimestampSink::CTimestampSink(bool byteStream) : CKitFilter(GUID_NULL), m_byteStream(byteStream), m_pin(this)
{
    InitializeCriticalSection(&m_samplesLock);
}

CTimestampSink::~CTimestampSink()
{
    DeleteCriticalSection(&m_samplesLock);
}

std::vector<CTimestampSink::Sample> CTimestampSink::Samples()
{
    EnterCriticalSection(&m_samplesLock);
    // A copy is returned so the caller can go through it while deliveries keep appending.
    std::vector<Sample> copy = m_samples;
    LeaveCriticalSection(&m_samplesLock);
    return copy;
}

HRESULT CTimestampSink::CPin::CheckMediaType(const AM_MEDIA_TYPE* type)
{
    // In byte-stream mode only a MEDIATYPE_Stream major type is accepted, and a null type is
    // refused. Otherwise any type with a PCM format is accepted.
    const bool accepted = m_sink->m_byteStream ? type && type->majortype == MEDIATYPE_Stream : KitPcmFormatOf(type) != nullptr;
    return accepted ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
}

void CTimestampSink::HoldNextSample(DWORD ms)
{
    EnterCriticalSection(&m_samplesLock);
    m_holdMs = ms;
    LeaveCriticalSection(&m_samplesLock);
}

HRESULT CTimestampSink::CPin::OnReceive(IMediaSample* sample)
{
    // Times are preset to -1, so a sample without times can be told apart.
    Sample kept{-1, -1, sample->GetActualDataLength()};
    sample->GetTime(&kept.start, &kept.stop);
    EnterCriticalSection(&m_sink->m_samplesLock);
    m_sink->m_samples.push_back(kept);
    const DWORD hold = m_sink->m_holdMs;
    // Clearing the hold under the lock limits it to one sample. The sleep happens after the lock
    // is released, so Samples stays callable during the hold.
    m_sink->m_holdMs = 0;
    LeaveCriticalSection(&m_sink->m_samplesLock);
    if (hold)
        Sleep(hold);
    return S_OK;
}
