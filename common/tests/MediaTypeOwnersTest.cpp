// The media type owners: an allocated type goes with its format block, its reference and
// the structure; a filled-in type gives back its block and reference but not the
// structure; receiving again frees what was held first.
#include "common/CMediaTypeContents.h"
#include "common/CMediaTypeOwner.h"
#include "common/tests/CountedUnknown.h"
#include "testing/TaskMemorySpy.h"
#include <gtest/gtest.h>

#include <uuids.h>

namespace
{
// Fills in a type as a pin does: a format block of the task allocator and a reference
// to the object, which the type then owns.
void FillType(AM_MEDIA_TYPE& type, CountedUnknown& object)
{
    type.majortype = MEDIATYPE_Audio;
    type.cbFormat = sizeof(WAVEFORMATEX);
    type.pbFormat = static_cast<BYTE*>(CoTaskMemAlloc(type.cbFormat));
    object.AddRef();
    type.pUnk = &object;
}

// Writes out a type allocated as GetFormat and IEnumMediaTypes::Next do.
AM_MEDIA_TYPE* AllocateType(CountedUnknown& object)
{
    auto* type = static_cast<AM_MEDIA_TYPE*>(CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE)));
    *type = {};
    FillType(*type, object);
    return type;
}

class MediaTypeOwnersTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(nullptr, m_spy); }

    TaskMemorySpy* m_spy = TaskMemorySpy::Get();
    CountedUnknown m_first, m_second;
};
} // namespace

TEST_F(MediaTypeOwnersTest, AnAllocatedTypeIsDeletedWhenTheNextArrivesAndWhenTheOwnerGoes)
{
    AM_MEDIA_TYPE* firstType = nullptr;
    BYTE* firstFormat = nullptr;
    AM_MEDIA_TYPE* secondType = nullptr;
    BYTE* secondFormat = nullptr;
    {
        CMediaTypeOwner owner;
        EXPECT_FALSE(owner);
        *owner.Receive() = firstType = AllocateType(m_first);
        firstFormat = firstType->pbFormat;
        EXPECT_EQ(firstType, owner.Get());
        EXPECT_EQ(MEDIATYPE_Audio, owner->majortype);

        *owner.Receive() = secondType = AllocateType(m_second);
        secondFormat = secondType->pbFormat;
        EXPECT_EQ(1u, m_first.refs);
        EXPECT_EQ(1, m_spy->FreesOf(firstFormat));
        EXPECT_EQ(1, m_spy->FreesOf(firstType));
        EXPECT_EQ(2u, m_second.refs);
        EXPECT_EQ(0, m_spy->FreesOf(secondType));
    }
    EXPECT_EQ(1u, m_second.refs);
    EXPECT_EQ(1, m_spy->FreesOf(secondFormat));
    EXPECT_EQ(1, m_spy->FreesOf(secondType));
}

TEST_F(MediaTypeOwnersTest, AFilledInTypeGivesBackItsBlockAndReferenceButKeepsTheStructure)
{
    BYTE* firstFormat = nullptr;
    BYTE* secondFormat = nullptr;
    {
        CMediaTypeContents contents;
        FillType(*contents.Receive(), m_first);
        firstFormat = contents.Get().pbFormat;

        AM_MEDIA_TYPE* again = contents.Receive();
        EXPECT_EQ(1u, m_first.refs);
        EXPECT_EQ(1, m_spy->FreesOf(firstFormat));
        EXPECT_EQ(nullptr, again->pbFormat);
        EXPECT_EQ(nullptr, again->pUnk);

        FillType(*again, m_second);
        secondFormat = contents.Get().pbFormat;
        EXPECT_EQ(2u, m_second.refs);
    }
    EXPECT_EQ(1u, m_second.refs);
    EXPECT_EQ(1, m_spy->FreesOf(secondFormat));
}
