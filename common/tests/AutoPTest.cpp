#include "common/auto_p.h"
#include "common/tests/CountedUnknown.h"
#include <gtest/gtest.h>

namespace
{
// Counts live instances, so a leak shows as a positive and a double delete as a
// negative count.
struct Counted
{
    Counted() { ++s_live; }
    ~Counted() { --s_live; }
    static int s_live;
};
int Counted::s_live = 0;

class AutoPTest : public testing::Test
{
protected:
    void SetUp() override { Counted::s_live = 0; }
    void TearDown() override { EXPECT_EQ(0, Counted::s_live); }
};
} // namespace

TEST_F(AutoPTest, TransferOfTheSamePointerMovesOnlyTheOwnership)
{
    Counted* object = new Counted;
    auto_p<Counted> source(object);
    {
        auto_p<Counted> target;
        target = object;
        target.GiveUp();
        target = source;
        EXPECT_EQ(object, target.get());
        EXPECT_EQ(object, source.get());
        // source no longer owns: replacing its pointer must not free the object.
        source = static_cast<Counted*>(nullptr);
        EXPECT_EQ(1, Counted::s_live);
    }
    EXPECT_EQ(0, Counted::s_live);

    // Same pointer, but the source never owned it: the target keeps its own ownership.
    Counted* kept = new Counted;
    auto_p<Counted> owner(kept);
    auto_p<Counted> viewer(kept);
    viewer.GiveUp();
    owner = viewer;
    viewer = static_cast<Counted*>(nullptr);
    EXPECT_EQ(1, Counted::s_live);
    owner = owner;
    EXPECT_EQ(kept, owner.get());
    EXPECT_EQ(1, Counted::s_live);
}

TEST_F(AutoPTest, TransferOfAnotherPointerFreesTheTargetsObject)
{
    Counted* moved = new Counted;
    auto_p<Counted> source(moved);
    auto_p<Counted> target(new Counted);
    target = source;
    EXPECT_EQ(1, Counted::s_live);
    EXPECT_EQ(moved, target.get());
    // The source still points at the object but lost the ownership.
    EXPECT_EQ(moved, source.get());
    EXPECT_TRUE(source == target);

    // A source that lost the ownership passes on only its pointer.
    auto_p<Counted> other(new Counted);
    other = source;
    EXPECT_EQ(1, Counted::s_live);
    EXPECT_EQ(moved, other.get());
    other = static_cast<Counted*>(nullptr);
    EXPECT_EQ(1, Counted::s_live);
    EXPECT_EQ(moved, target.get());
}

TEST_F(AutoPTest, ResetFreesAnOwnedObjectOnlyWhenItChanges)
{
    Counted* first = new Counted;
    auto_p<Counted> holder(first);
    holder = first;
    EXPECT_EQ(1, Counted::s_live);
    holder = new Counted;
    EXPECT_EQ(1, Counted::s_live);
    EXPECT_NE(first, holder.get());

    Counted* spared = holder.get();
    holder.GiveUp();
    holder = static_cast<Counted*>(nullptr);
    EXPECT_EQ(1, Counted::s_live);
    EXPECT_TRUE(!holder);
    delete spared;
}

TEST_F(AutoPTest, ReceiveFreesTheOldObjectAndOwnsTheNewOne)
{
    auto_p<Counted> holder(new Counted);
    *holder.Receive() = new Counted;
    EXPECT_EQ(1, Counted::s_live);
    *holder.Renew() = new Counted;
    EXPECT_EQ(1, Counted::s_live);

    // An unowned pointer is overwritten, not freed.
    Counted outside;
    auto_p<Counted> view;
    *view.GiveUp() = &outside;
    *view.Receive() = new Counted;
    EXPECT_EQ(3, Counted::s_live);
}

TEST_F(AutoPTest, ArrayHolderFreesWithArrayDelete)
{
    {
        auto_pa<Counted> holder(new Counted[3]);
        EXPECT_EQ(3, Counted::s_live);
        EXPECT_EQ(holder.get() + 2, holder.ElementAt(2));
        holder = new Counted[2];
        EXPECT_EQ(2, Counted::s_live);

        auto_pa<Counted> target(new Counted[4]);
        target = holder;
        EXPECT_EQ(2, Counted::s_live);
        *holder.Receive() = new Counted[5];
        EXPECT_EQ(7, Counted::s_live);
    }
    EXPECT_EQ(0, Counted::s_live);

    auto_pa<wchar_t> text(new wchar_t[4]{L'a', L'b', L'c', L'\0'});
    EXPECT_EQ(L'b', *text.ElementAt(1));
    EXPECT_STREQ(L"abc", text);
}

TEST(AutoRel, AssigningAddsAReferenceAndReleasesTheOneHeldBefore)
{
    CountedUnknown a;
    CountedUnknown b;
    {
        auto_rel<IUnknown> holder;
        EXPECT_EQ(&a, holder = &a);
        EXPECT_EQ(2u, a.refs);
        // The same pointer again adds nothing.
        EXPECT_EQ(&a, holder = &a);
        EXPECT_EQ(2u, a.refs);
        EXPECT_EQ(&b, holder = &b);
        EXPECT_EQ(1u, a.refs);
        EXPECT_EQ(2u, b.refs);

        auto_rel<IUnknown> other;
        EXPECT_EQ(&b, other = holder);
        EXPECT_EQ(3u, b.refs);
        auto_rel<IUnknown> copy(other);
        EXPECT_EQ(4u, b.refs);
        EXPECT_EQ(nullptr, copy = static_cast<IUnknown*>(nullptr));
        EXPECT_EQ(3u, b.refs);
        EXPECT_TRUE(copy.IsNull());
    }
    EXPECT_EQ(1u, a.refs);
    EXPECT_EQ(1u, b.refs);
}

TEST(AutoRel, AttachingTakesOverAReferenceWithoutAddingOne)
{
    CountedUnknown a;
    CountedUnknown b;
    {
        auto_rel<IUnknown> holder;
        a.AddRef(); // the reference the holder takes over
        EXPECT_EQ(std::addressof(holder), std::addressof(holder.Attach(&a)));
        EXPECT_EQ(2u, a.refs);
        // The pointer held already: nothing is released, so the two references stay.
        holder.Attach(&a);
        EXPECT_EQ(2u, a.refs);
        b.AddRef();
        holder.Attach(&b);
        EXPECT_EQ(1u, a.refs);
        EXPECT_EQ(2u, b.refs);

        // From another holder: its reference moves and it is left empty.
        auto_rel<IUnknown> taker;
        taker = &a;
        EXPECT_EQ(2u, a.refs);
        EXPECT_EQ(std::addressof(taker), std::addressof(taker.Attach(holder)));
        EXPECT_TRUE(holder.IsNull());
        EXPECT_EQ(1u, a.refs);
        EXPECT_EQ(2u, b.refs);
        EXPECT_TRUE(taker == static_cast<IUnknown*>(&b));
        taker.Attach(taker);
        EXPECT_EQ(2u, b.refs);
    }
    EXPECT_EQ(1u, a.refs);
    EXPECT_EQ(1u, b.refs);
}

TEST(AutoRel, AccessorsGiveTheHeldPointerItsAddressAndTheObject)
{
    CountedUnknown a;
    auto_rel<IUnknown> holder;
    const auto_rel<IUnknown>& view = holder;
    EXPECT_FALSE(holder);
    EXPECT_FALSE(holder.IsValid());
    EXPECT_TRUE(!holder);
    EXPECT_TRUE(holder.IsNull());

    holder = &a;
    IUnknown* raw = holder;
    EXPECT_EQ(&a, raw);
    EXPECT_EQ(&a, holder.operator->());
    EXPECT_EQ(&a, holder.GetInterfacePtr());
    EXPECT_EQ(&a, holder.get());
    EXPECT_EQ(&a, view.get());
    EXPECT_EQ(static_cast<IUnknown*>(&a), &*holder);
    EXPECT_TRUE(static_cast<bool>(holder));
    EXPECT_TRUE(holder.IsValid());
    EXPECT_FALSE(!holder);
    EXPECT_FALSE(holder.IsNull());

    // Every address operation gives the one slot that holds the pointer, and none
    // changes the count.
    IUnknown** slot = &holder;
    EXPECT_EQ(&a, *slot);
    EXPECT_EQ(slot, holder.GetAddress());
    EXPECT_EQ(static_cast<IUnknown* const*>(slot), &view);
    EXPECT_EQ(2u, a.refs);
}

TEST(AutoRel, EqualityComparesTheHeldPointers)
{
    CountedUnknown a;
    CountedUnknown b;
    auto_rel<IUnknown> first;
    auto_rel<IUnknown> second;
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == static_cast<IUnknown*>(nullptr));
    first = &a;
    EXPECT_FALSE(first == second);
    second = &a;
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == static_cast<IUnknown*>(&a));
    second = &b;
    EXPECT_FALSE(first == second);
    EXPECT_FALSE(first == static_cast<IUnknown*>(&b));
}

TEST(AutoRel, ReceiveReleasesFirstAndHoldsWhatTheCreatingCallWrites)
{
    CountedUnknown a;
    CountedUnknown b;
    {
        auto_rel<IUnknown> holder;
        holder = &a;
        IUnknown** slot = holder.Receive();
        EXPECT_EQ(1u, a.refs);
        ASSERT_NE(nullptr, slot);
        EXPECT_EQ(nullptr, *slot);
        EXPECT_TRUE(holder.IsNull());
        // A creating call writes the interface with the reference it hands out.
        b.AddRef();
        *slot = &b;
        EXPECT_EQ(&b, holder.get());
        EXPECT_EQ(2u, b.refs);
    }
    EXPECT_EQ(1u, a.refs);
    EXPECT_EQ(1u, b.refs);
}

TEST(AutoRel, ReleaseReturnsTheCountTheInterfaceReports)
{
    CountedUnknown a;
    auto_rel<IUnknown> holder;
    EXPECT_EQ(0u, holder.Release());
    holder = &a;
    auto_rel<IUnknown> second(holder);
    EXPECT_EQ(3u, a.refs);
    EXPECT_EQ(2u, holder.Release());
    EXPECT_TRUE(holder.IsNull());
    EXPECT_EQ(0u, holder.Release());
    EXPECT_EQ(2u, a.refs);
    EXPECT_EQ(1u, second.Release());
}
