#pragma once
// CMediaTypeOwner: a media type that a call allocated with the task allocator
// (IAMStreamConfig::GetFormat, IEnumMediaTypes::Next). It is deleted, with its format
// block and reference, when the owner goes or receives the next one.
#include "common/DirectShowHelpers.h"

class CMediaTypeOwner
{
public:
    CMediaTypeOwner() = default;
    CMediaTypeOwner(const CMediaTypeOwner&) = delete;
    CMediaTypeOwner& operator=(const CMediaTypeOwner&) = delete;
    ~CMediaTypeOwner() { DeleteMediaType(m_type); }

    // Deletes the type held, for a call that writes a new one out.
    AM_MEDIA_TYPE** Receive()
    {
        DeleteMediaType(m_type);
        m_type = nullptr;
        return &m_type;
    }
    AM_MEDIA_TYPE* Get() const { return m_type; }
    AM_MEDIA_TYPE* operator->() const { return m_type; }
    explicit operator bool() const { return m_type != nullptr; }

private:
    AM_MEDIA_TYPE* m_type = nullptr;
};
