#pragma once
// CCaptureDeviceList: the capture devices of one category (video or audio input) as the
// system device enumerator lists them: at most kRecorderDeviceSlots, in its order, each
// with its moniker and friendly name. A device whose name cannot be read keeps its place
// (so the places after it keep theirs) without a moniker. COM must be initialised.
#include "framework/ComPtr.h"
#include "capture/video/VideoRecorderIds.h"
#include "framework/CString.h"

#include <dshow.h>

class CCaptureDeviceList
{
public:
    // Makes the system device enumerator that Enumerate takes.
    static HRESULT CreateEnumerator(ComPtr<ICreateDevEnum>& enumerator);
    // The moniker's friendly name; empty without a moniker or a readable name.
    static CString FriendlyName(IMoniker* moniker);
    // Whether both monikers are there and name the same device.
    static bool SameDevice(IMoniker* a, IMoniker* b);

    // Lists the category afresh. The result is the class enumerator's: S_FALSE when the
    // category has no device, and on anything but S_OK the list is empty.
    HRESULT Enumerate(ICreateDevEnum* enumerator, REFCLSID category);
    void Clear();

    // The places used, a nameless device's among them.
    int Count() const { return m_count; }
    // The device at a place; null for a nameless device or past the list.
    IMoniker* Device(int index) const;
    const CString& Name(int index) const { return m_names[index]; }
    // The first listed device named name (case-insensitive); null when none is.
    IMoniker* Find(const CString& name) const;

private:
    ComPtr<IMoniker> m_devices[kRecorderDeviceSlots];
    CString m_names[kRecorderDeviceSlots];
    int m_count = 0;
};
