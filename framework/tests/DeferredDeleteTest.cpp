// The deferred delete of an object that is no window (a window's is in WindowLifetimeTest):
// let go of inside its handlers, it goes when the outermost of them ends, not before.
#include "framework/CDeferredDelete.h"
#include <gtest/gtest.h>

#include <functional>

namespace
{
// An object whose handler runs what the test gives it, nested as deep as the test asks.
class CountedObject : public CDeferredDelete
{
public:
    explicit CountedObject(bool& deleted) : m_deleted(deleted) {}
    ~CountedObject() override { m_deleted = true; }

    // Runs action inside depth nested handlers; whether the object was still there after
    // the action, seen from the innermost handler.
    bool Handle(int depth, const std::function<void()>& action)
    {
        HandlerScope scope(*this);
        if (depth > 1)
            return Handle(depth - 1, action);
        action();
        return !m_deleted && IsHandlingMessage();
    }

private:
    bool& m_deleted;
};

TEST(DeferredDeleteTest, AnObjectLetGoOfInsideItsHandlersGoesWhenTheOutermostEnds)
{
    for (int depth : {1, 3})
    {
        bool deleted = false;
        CDeferredPtr<CountedObject> owner(new CountedObject(deleted));
        CountedObject* object = owner.get();
        EXPECT_TRUE(object->Handle(depth, [&] { owner.reset(); })) << "depth " << depth;
        EXPECT_TRUE(deleted) << "depth " << depth;
    }
}

TEST(DeferredDeleteTest, AnObjectLetGoOfOutsideItsHandlersGoesAtOnce)
{
    bool deleted = false;
    CDeferredPtr<CountedObject> owner(new CountedObject(deleted));
    EXPECT_TRUE(owner->Handle(2, [] {}));
    EXPECT_FALSE(deleted);
    EXPECT_FALSE(owner->IsHandlingMessage());
    owner.reset();
    EXPECT_TRUE(deleted);
}
} // namespace
