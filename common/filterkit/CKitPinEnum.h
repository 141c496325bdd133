/*
 * A reference-counted IEnumPins whose position indexes the filter's pin list.
 */
#pragma once
// CKitPinEnum: the pin enumerator of a CKitFilter, which it keeps alive.
#include "common/filterkit/CKitFilter.h"
#include "framework/ComPtr.h"

class CKitPinEnum final : public IEnumPins
{
public:
    CKitPinEnum(CKitFilter* filter, int position);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE Next(ULONG count, IPin** pins, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumPins** copy) override;

private:
    // With a private destructor, the enumerator is destroyed only by Release.
    ~CKitPinEnum() = default;

    // Starts at 1, so the creator holds the first reference.
    LONG m_refs = 1;
    ComPtr<CKitFilter> m_filter;
    // Index of the next pin that Next returns.
    int m_position;
};
