#pragma once
// CPreviewDropper: a filter between a Smart Tee's preview output and the audio renderer
// that passes the sound on while the renderer takes it and drops it while the renderer
// is busy, so that what is heard never holds back what is recorded. (Wine's Smart Tee
// delivers the preview on the recording's own thread, and the renderer holds a delivery
// until it has room; a recording whose preview falls behind would fall behind with it.)
// Each block taken is copied into a buffer of the filter's own and delivered on a thread
// of the filter's own; while one block waits there, the next ones are dropped, and the
// first block after a drop is marked as a discontinuity.
#include "common/filterkit/CKitFilter.h"
#include "common/filterkit/CKitInputPin.h"
#include "common/filterkit/CKitOutputPin.h"

#include <condition_variable>
#include <mutex>
#include <thread>

class CPreviewDropper final : public CKitFilter
{
public:
    CPreviewDropper();

    // Puts a new dropper between output and the input pin it is connected to, in graph.
    static HRESULT InsertAfter(IGraphBuilder* graph, IPin* output);

    int PinCount() override { return 2; }
    CKitPin* PinAt(int index) override;

    // The blocks dropped since the graph last ran.
    LONG DroppedBlocks() const { return m_dropped; }

protected:
    HRESULT OnActivate() override;
    void OnDeactivate() override;

private:
    class CInput final : public CKitInputPin
    {
    public:
        explicit CInput(CPreviewDropper* dropper) : CKitInputPin(dropper, L"In"), m_dropper(dropper) {}
        HRESULT CheckMediaType(const AM_MEDIA_TYPE* type) override;

    protected:
        HRESULT OnReceive(IMediaSample* sample) override { return m_dropper->Take(sample); }
        HRESULT OnEndOfStream() override;

    private:
        CPreviewDropper* m_dropper;
    };

    class COutput final : public CKitOutputPin
    {
    public:
        explicit COutput(CPreviewDropper* dropper) : CKitOutputPin(dropper, L"Out"), m_dropper(dropper) {}
        HRESULT CheckMediaType(const AM_MEDIA_TYPE* type) override;
        HRESULT GetMediaType(int index, AM_MEDIA_TYPE* type) override;

    protected:
        HRESULT DecideBufferSize(ALLOCATOR_PROPERTIES& properties) override;

    private:
        CPreviewDropper* m_dropper;
    };

    ~CPreviewDropper() override = default;
    // From the tee's thread: copies the block for delivery, or drops it.
    HRESULT Take(IMediaSample* sample);
    // A copy of sample in a free buffer of the output's; null when none is free.
    ComPtr<IMediaSample> Copy(IMediaSample* sample);
    // The delivering thread: hands the waiting blocks to the renderer until the stop.
    void DeliverWaiting();

    CInput m_input;
    COutput m_output;
    std::thread m_deliverer;
    std::mutex m_waitingLock;
    std::condition_variable m_waitingChanged;
    ComPtr<IMediaSample> m_waiting; // the block the delivering thread has yet to take
    bool m_stopping = false;
    bool m_discontinuity = false;
    volatile LONG m_dropped = 0;
};
