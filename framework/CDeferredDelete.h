#pragma once
// CDeferredDelete: an object made with new that its owner may let go of from inside one of
// the object's own handlers (a window's message, an event a window hands on). Each handler
// runs inside a HandlerScope; DeleteAfterMessage deletes the object at once when none runs,
// else when the outermost scope ends, so neither the handler that led to the release nor
// a handler around a nested message loop goes on in a deleted object.
#include <memory>

class CDeferredDelete
{
public:
    CDeferredDelete(const CDeferredDelete&) = delete;
    CDeferredDelete& operator=(const CDeferredDelete&) = delete;

    // Deletes the object: at once when none of its handlers runs, else when the outermost
    // of them has returned.
    void DeleteAfterMessage();
    // True while one of the object's handlers runs.
    bool IsHandlingMessage() const { return m_handlerDepth > 0; }

protected:
    CDeferredDelete() = default;
    virtual ~CDeferredDelete() = default;

    // Counts one running handler of the object, for the time of the handler's body.
    class HandlerScope
    {
    public:
        explicit HandlerScope(CDeferredDelete& object);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        CDeferredDelete& m_object;
    };

private:
    int m_handlerDepth = 0;
    bool m_deletePending = false;
};

// Owns an object made with new; a reset or the owner's end deletes it through
// DeleteAfterMessage, so an owner may let go of it from inside the object's own handler.
struct CDeferredDeleter
{
    void operator()(CDeferredDelete* object) const { object->DeleteAfterMessage(); }
};
template <class T> using CDeferredPtr = std::unique_ptr<T, CDeferredDeleter>;
