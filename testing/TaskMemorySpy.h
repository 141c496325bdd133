#pragma once
// Watches the COM task allocator and counts how often each block is given back after it
// was allocated, so a test sees that an owner freed its memory, and only once.
#include <windows.h>
#include <objbase.h>

#include <map>
#include <mutex>

class TaskMemorySpy : public IMallocSpy
{
public:
    // The program's spy, registered on the first call for the rest of the program: the
    // allocator calls a spy for as long as blocks allocated under it live.
    static TaskMemorySpy* Get()
    {
        static TaskMemorySpy spy;
        static const bool registered = SUCCEEDED(CoRegisterMallocSpy(&spy));
        return registered ? &spy : nullptr;
    }

    // How often the block was given back since it was allocated.
    int FreesOf(const void* block)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto found = m_frees.find(block);
        return found == m_frees.end() ? 0 : found->second;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (id != __uuidof(IUnknown) && id != __uuidof(IMallocSpy))
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IMallocSpy*>(this);
        return S_OK;
    }
    // A static object: the counts never end its life.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    SIZE_T STDMETHODCALLTYPE PreAlloc(SIZE_T request) override { return request; }
    void* STDMETHODCALLTYPE PostAlloc(void* actual) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_frees.erase(actual);
        return actual;
    }
    void* STDMETHODCALLTYPE PreFree(void* request, BOOL) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (request)
            ++m_frees[request];
        return request;
    }
    void STDMETHODCALLTYPE PostFree(BOOL) override {}
    SIZE_T STDMETHODCALLTYPE PreRealloc(void* request, SIZE_T bytes, void** newRequest, BOOL) override
    {
        *newRequest = request;
        return bytes;
    }
    void* STDMETHODCALLTYPE PostRealloc(void* actual, BOOL) override { return actual; }
    void* STDMETHODCALLTYPE PreGetSize(void* request, BOOL) override { return request; }
    SIZE_T STDMETHODCALLTYPE PostGetSize(SIZE_T actual, BOOL) override { return actual; }
    void* STDMETHODCALLTYPE PreDidAlloc(void* request, BOOL) override { return request; }
    int STDMETHODCALLTYPE PostDidAlloc(void*, BOOL, int actual) override { return actual; }
    void STDMETHODCALLTYPE PreHeapMinimize() override {}
    void STDMETHODCALLTYPE PostHeapMinimize() override {}

private:
    TaskMemorySpy() = default;

    std::mutex m_lock;
    std::map<const void*, int> m_frees;
};
