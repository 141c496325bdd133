// The product's COM pointer takes over a reference the caller owns without adding one
// (MinGW's ComPtr::Attach adds its own), and hands references on with the count intact.
#include "framework/ComPtr.h"

#include <gtest/gtest.h>

namespace
{
// An object that counts its references; it lives on the test's stack, so the count can
// be read after the last reference went.
class CCounted final : public IUnknown
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void** object) override
    {
        if (interfaceId != IID_IUnknown)
            return E_NOINTERFACE;
        *object = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_count; }
    ULONG STDMETHODCALLTYPE Release() override { return --m_count; }
    ULONG Count() const { return m_count; }

private:
    ULONG m_count = 1; // a new object's first reference, owned by its maker
};
} // namespace

TEST(ComPtrTest, AdoptTakesOverTheCallersReferenceAndReleasesItOnce)
{
    CCounted object;
    {
        ComPtr<IUnknown> held = Adopt<IUnknown>(&object);
        EXPECT_EQ(1u, object.Count()) << "Adopting added a reference.";
        ComPtr<IUnknown> copy = held;
        EXPECT_EQ(2u, object.Count());
    }
    EXPECT_EQ(0u, object.Count()) << "The adopted reference was not released with its holders.";
}

TEST(ComPtrTest, CopyToAndDetachHandOnOneReferenceEach)
{
    CCounted object;
    ComPtr<IUnknown> held = Adopt<IUnknown>(&object);
    IUnknown* copied = nullptr;
    ASSERT_EQ(S_OK, held.CopyTo(&copied));
    EXPECT_EQ(2u, object.Count());
    copied->Release();
    IUnknown* detached = held.Detach();
    EXPECT_EQ(1u, object.Count()) << "Detaching changed the count.";
    EXPECT_FALSE(held);
    detached->Release();
    EXPECT_EQ(0u, object.Count());
}
