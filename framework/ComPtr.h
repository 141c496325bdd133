#pragma once
// The product's COM pointer, WRL's ComPtr: one counted reference, released when the
// holder goes. Out parameters take ReleaseAndGetAddressOf (or GetAddressOf where the
// holder is known empty), QueryInterface goes through As, and CopyTo or Detach hand a
// reference on to a caller.
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

// Holds a reference the caller already owns (a new object's first reference, or one
// that a call handed out in a structure such as PIN_INFO) without adding one. MinGW's
// ComPtr::Attach adds a reference of its own, so adopting goes through here instead.
template <class T> ComPtr<T> Adopt(T* object)
{
    ComPtr<T> held;
    *held.ReleaseAndGetAddressOf() = object;
    return held;
}
