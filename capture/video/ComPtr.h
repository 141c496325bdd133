#pragma once
// The product's COM pointer, WRL's ComPtr (one counted reference, released when the
// holder goes), and the release of a raw interface member.
#include <wrl/client.h>

using Microsoft::WRL::ComPtr;

// Releases a raw interface member and clears it.
template <class T> void ReleaseInterface(T*& object)
{
    if (object)
        object->Release();
    object = nullptr;
}
