#pragma once
// CMediaTypeContents: a media type that a call filled in (IPin::ConnectionMediaType). Its
// format block and reference are freed when the owner goes; the structure is the owner's.
#include "common/DirectShowHelpers.h"

class CMediaTypeContents
{
public:
    CMediaTypeContents() = default;
    CMediaTypeContents(const CMediaTypeContents&) = delete;
    CMediaTypeContents& operator=(const CMediaTypeContents&) = delete;
    ~CMediaTypeContents() { FreeMediaType(m_type); }

    // Frees what the type held, for a call that fills it in again.
    AM_MEDIA_TYPE* Receive()
    {
        FreeMediaType(m_type);
        m_type = {};
        return &m_type;
    }
    const AM_MEDIA_TYPE& Get() const { return m_type; }

private:
    AM_MEDIA_TYPE m_type = {};
};
