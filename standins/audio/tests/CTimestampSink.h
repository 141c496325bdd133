#pragma once
// CTimestampSink: a renderer for PCM sound, or for a byte stream such as the wave
// writer's, that keeps the times and lengths of the samples it receives, to check a
// source's stream.
#include "common/filterkit/CKitFilter.h"
#include "common/filterkit/CKitInputPin.h"

#include <vector>

class CTimestampSink final : public CKitFilter
{
public:
    struct Sample
    {
        REFERENCE_TIME start;
        REFERENCE_TIME stop;
        long bytes;
    };

    explicit CTimestampSink(bool byteStream = false);

    int PinCount() override { return 1; }
    CKitPin* PinAt(int index) override { return index == 0 ? &m_pin : nullptr; }

    std::vector<Sample> Samples();
    // Holds the delivery of the next sample for ms, as a renderer waiting for room holds
    // its source's thread.
    void HoldNextSample(DWORD ms);

private:
    class CPin final : public CKitInputPin
    {
    public:
        explicit CPin(CTimestampSink* sink) : CKitInputPin(sink, L"In"), m_sink(sink) {}
        HRESULT CheckMediaType(const AM_MEDIA_TYPE* type) override;

    protected:
        HRESULT OnReceive(IMediaSample* sample) override;
        HRESULT OnEndOfStream() override { return S_OK; }

    private:
        CTimestampSink* m_sink;
    };

    ~CTimestampSink() override;

    const bool m_byteStream;
    CPin m_pin;
    CRITICAL_SECTION m_samplesLock;
    std::vector<Sample> m_samples;
    DWORD m_holdMs = 0;
};
