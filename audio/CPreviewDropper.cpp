#include "audio/CPreviewDropper.h"

#include "common/filterkit/KitMediaType.h"

#include <algorithm>
#include <uuids.h>

namespace
{
// One block on its way to the renderer, one waiting, and one the renderer may keep.
constexpr long kBuffers = 3;
} // namespace

CPreviewDropper::CPreviewDropper() : CKitFilter(GUID_NULL), m_input(this), m_output(this) {}

HRESULT CPreviewDropper::InsertAfter(IGraphBuilder* graph, IPin* output)
{
    ComPtr<IPin> input;
    CPreviewDropper* dropper = new CPreviewDropper();
    ComPtr<IBaseFilter> held = Adopt(static_cast<IBaseFilter*>(dropper));
    HRESULT hr = output->ConnectedTo(input.GetAddressOf());
    if (SUCCEEDED(hr))
        hr = graph->AddFilter(dropper, L"Preview Dropper");
    if (SUCCEEDED(hr))
        hr = graph->Disconnect(output);
    if (SUCCEEDED(hr))
        hr = graph->Disconnect(input.Get());
    if (SUCCEEDED(hr))
        hr = graph->ConnectDirect(output, &dropper->m_input, nullptr);
    if (SUCCEEDED(hr))
        hr = graph->ConnectDirect(&dropper->m_output, input.Get(), nullptr);
    return hr;
}

CKitPin* CPreviewDropper::PinAt(int index)
{
    if (index == 0)
        return &m_input;
    return index == 1 ? &m_output : nullptr;
}

HRESULT CPreviewDropper::OnActivate()
{
    const HRESULT hr = m_output.Activate();
    if (FAILED(hr))
        return hr;
    m_stopping = m_discontinuity = false;
    m_dropped = 0;
    m_deliverer = std::thread(&CPreviewDropper::DeliverWaiting, this);
    return S_OK;
}

void CPreviewDropper::OnDeactivate()
{
    m_output.Deactivate();
    {
        std::lock_guard<std::mutex> lock(m_waitingLock);
        m_stopping = true;
        m_waiting.Reset();
    }
    m_waitingChanged.notify_all();
    if (m_deliverer.joinable())
        m_deliverer.join();
}

HRESULT CPreviewDropper::Take(IMediaSample* sample)
{
    {
        std::lock_guard<std::mutex> lock(m_waitingLock);
        ComPtr<IMediaSample> copy = m_waiting || m_stopping ? nullptr : Copy(sample);
        if (!copy)
        {
            m_discontinuity = true;
            InterlockedIncrement(&m_dropped);
            return S_OK;
        }
        if (m_discontinuity)
            copy->SetDiscontinuity(TRUE);
        m_discontinuity = false;
        m_waiting = copy;
    }
    m_waitingChanged.notify_all();
    return S_OK;
}

ComPtr<IMediaSample> CPreviewDropper::Copy(IMediaSample* sample)
{
    IMediaSample* free = nullptr;
    if (FAILED(m_output.GetDeliveryBuffer(&free, AM_GBF_NOWAIT)))
        return nullptr;
    ComPtr<IMediaSample> copy = Adopt(free);
    BYTE* from = nullptr;
    BYTE* to = nullptr;
    if (FAILED(sample->GetPointer(&from)) || FAILED(copy->GetPointer(&to)))
        return nullptr;
    const long bytes = std::min(sample->GetActualDataLength(), copy->GetSize());
    CopyMemory(to, from, bytes);
    copy->SetActualDataLength(bytes);
    REFERENCE_TIME start = 0;
    REFERENCE_TIME stop = 0;
    const HRESULT timed = sample->GetTime(&start, &stop);
    if (SUCCEEDED(timed))
        copy->SetTime(&start, timed == S_OK ? &stop : nullptr);
    copy->SetSyncPoint(sample->IsSyncPoint() == S_OK);
    copy->SetDiscontinuity(sample->IsDiscontinuity() == S_OK);
    return copy;
}

void CPreviewDropper::DeliverWaiting()
{
    for (;;)
    {
        ComPtr<IMediaSample> block;
        {
            std::unique_lock<std::mutex> lock(m_waitingLock);
            m_waitingChanged.wait(lock, [this] { return m_waiting || m_stopping; });
            if (m_stopping)
                return;
            block = m_waiting;
            m_waiting.Reset();
        }
        m_output.Deliver(block.Get());
    }
}

HRESULT CPreviewDropper::CInput::CheckMediaType(const AM_MEDIA_TYPE* type)
{
    return type && type->majortype == MEDIATYPE_Audio ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
}

HRESULT CPreviewDropper::CInput::OnEndOfStream()
{
    return m_dropper->m_output.DeliverEndOfStream();
}

// The output passes the input's type on unchanged.
HRESULT CPreviewDropper::COutput::CheckMediaType(const AM_MEDIA_TYPE* type)
{
    const AM_MEDIA_TYPE& in = m_dropper->m_input.MediaType();
    const bool same = type && m_dropper->m_input.IsConnected() && type->majortype == in.majortype &&
                      type->subtype == in.subtype && type->formattype == in.formattype &&
                      type->cbFormat == in.cbFormat && memcmp(type->pbFormat, in.pbFormat, in.cbFormat) == 0;
    return same ? S_OK : VFW_E_TYPE_NOT_ACCEPTED;
}

HRESULT CPreviewDropper::COutput::GetMediaType(int index, AM_MEDIA_TYPE* type)
{
    if (index != 0 || !m_dropper->m_input.IsConnected())
        return VFW_S_NO_MORE_ITEMS;
    return KitCopyMediaType(type, &m_dropper->m_input.MediaType());
}

// Buffers as large as the tee's.
HRESULT CPreviewDropper::COutput::DecideBufferSize(ALLOCATOR_PROPERTIES& properties)
{
    IMemAllocator* upstream = m_dropper->m_input.Allocator();
    ALLOCATOR_PROPERTIES in{};
    if (!upstream || FAILED(upstream->GetProperties(&in)))
        return VFW_E_NO_ALLOCATOR;
    properties.cbBuffer = std::max(properties.cbBuffer, in.cbBuffer);
    properties.cBuffers = std::max(properties.cBuffers, kBuffers);
    properties.cbAlign = std::max(properties.cbAlign, 1L);
    return S_OK;
}
