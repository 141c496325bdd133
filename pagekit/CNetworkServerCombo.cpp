#include "pagekit/CNetworkServerCombo.h"

#include "pagekit/CNetworkServerListReader.h"
#include "framework/AppGuardedHandler.h"

namespace
{
const wchar_t kLocalServer[] = L"(local)";
const UINT_PTR kComboSubclassId = 1;
// Asks a combo for the object bound to it.
const UINT s_boundObject = RegisterWindowMessageW(L"VellumorNetworkServerCombo");

CString ItemText(HWND combo, LRESULT index)
{
    CString text;
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR)
        return text;
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.GetBuffer(static_cast<int>(length))));
    text.ReleaseBuffer();
    return text;
}

// The first item whose text is exactly text (CB_FINDSTRINGEXACT ignores letter case).
LRESULT FindExactItem(HWND combo, const CString& text)
{
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        if (ItemText(combo, i) == text)
            return i;
    return CB_ERR;
}

// Runs on a pool thread: waits there for the worker of a job whose combo has gone.
DWORD WINAPI DeleteReader(void* reader)
{
    return AppGuardedThread(L"server list clean-up", [reader] {
        delete static_cast<CNetworkServerListReader*>(reader);
        return DWORD{0};
    });
}

// A subclass procedure's body behind the framework's barrier: a handler that throws
// leaves the message to the window's own procedure.
template <class Handler>
LRESULT Guarded(const wchar_t* windowKind, HWND window, UINT message, WPARAM wParam, LPARAM lParam, Handler handler)
{
    return AppGuardedHandler(windowKind, message, handler,
                             [&] { return DefSubclassProc(window, message, wParam, lParam); });
}

bool IsWorkerEnd(UINT message)
{
    return message == WM_RUNNABLE_FINISHED || message == WM_RUNNABLE_FAILED || message == WM_RUNNABLE_STOPPED;
}
} // namespace

CNetworkServerCombo::CNetworkServerCombo(HWND combo, const CString& server)
    : m_combo(combo), m_parent(GetParent(combo)), m_server(server)
{
}

CNetworkServerCombo::~CNetworkServerCombo()
{
    RemoveWindowSubclass(m_combo, ComboProc, kComboSubclassId);
    if (m_parent)
        RemoveWindowSubclass(m_parent, ParentProc, reinterpret_cast<UINT_PTR>(m_combo));
    if (m_reader && QueueUserWorkItem(DeleteReader, m_reader.get(), WT_EXECUTELONGFUNCTION))
        m_reader.release();
}

void CNetworkServerCombo::Fill(HWND combo, const CString& server, Source source)
{
    delete FromCombo(combo);
    auto bound = std::unique_ptr<CNetworkServerCombo>(new CNetworkServerCombo(combo, server));
    bound->ShowItems();
    if (!bound->Bind())
        return;
    CNetworkServerCombo* self = bound.release();
    self->StartReading(std::move(source));
}

void CNetworkServerCombo::Select(HWND combo, const CString& server)
{
    if (CNetworkServerCombo* self = FromCombo(combo))
    {
        self->m_server = server;
        self->m_chosen = false;
        self->ShowItems();
        return;
    }
    SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(FindExactItem(combo, server)), 0);
}

// A bound combo answers with its object; any other window with 0.
CNetworkServerCombo* CNetworkServerCombo::FromCombo(HWND combo)
{
    return reinterpret_cast<CNetworkServerCombo*>(SendMessageW(combo, s_boundObject, 0, 0));
}

// Binds the object to its combo (which then owns it) and to the parent, which tells the
// user's choices; false (nothing bound) when the combo cannot be subclassed.
bool CNetworkServerCombo::Bind()
{
    if (!SetWindowSubclass(m_combo, ComboProc, kComboSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    if (m_parent && !SetWindowSubclass(m_parent, ParentProc, reinterpret_cast<UINT_PTR>(m_combo),
                                       reinterpret_cast<DWORD_PTR>(this)))
        m_parent = nullptr;
    return true;
}

void CNetworkServerCombo::StartReading(Source source)
{
    try
    {
        auto reader = std::make_unique<CNetworkServerListReader>(std::move(source), m_combo);
        reader->Start();
        m_reader = std::move(reader);
    }
    catch (int)
    {
        // No worker: the combo keeps what it shows.
    }
}

LRESULT CALLBACK CNetworkServerCombo::ComboProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                DWORD_PTR self)
{
    auto* object = reinterpret_cast<CNetworkServerCombo*>(self);
    return Guarded(L"control", combo, message, wParam, lParam, [&]() -> LRESULT {
        if (message == s_boundObject && message != 0)
            return reinterpret_cast<LRESULT>(object);
        if (object->OnWorkerEnded(message, wParam))
            return 0;
        if (message == WM_NCDESTROY)
            delete object;
        return DefSubclassProc(combo, message, wParam, lParam);
    });
}

LRESULT CALLBACK CNetworkServerCombo::ParentProc(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR self)
{
    auto* object = reinterpret_cast<CNetworkServerCombo*>(self);
    return Guarded(L"window", parent, message, wParam, lParam, [&] {
        if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE &&
            reinterpret_cast<HWND>(lParam) == object->m_combo)
            object->m_chosen = true;
        return DefSubclassProc(parent, message, wParam, lParam);
    });
}

bool CNetworkServerCombo::OnWorkerEnded(UINT message, WPARAM threadId)
{
    if (!IsWorkerEnd(message) || !m_reader || threadId != m_reader->GetThreadId())
        return false;
    m_names = m_reader->TakeNames();
    m_reader.reset();
    ShowItems();
    return true;
}

void CNetworkServerCombo::ShowItems()
{
    const LRESULT current = SendMessageW(m_combo, CB_GETCURSEL, 0, 0);
    CString keep = m_chosen ? ItemText(m_combo, current) : m_server;
    if (keep.IsEmpty() && !m_chosen)
        keep = kLocalServer;
    SendMessageW(m_combo, CB_RESETCONTENT, 0, 0);
    for (const CString& name : m_names)
        SendMessageW(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
    SendMessageW(m_combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(kLocalServer));
    // The wanted server is listed whatever the network answers.
    if (!m_server.IsEmpty() && FindExactItem(m_combo, m_server) == CB_ERR)
        SendMessageW(m_combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_server.GetString()));
    SendMessageW(m_combo, CB_SETCURSEL, static_cast<WPARAM>(FindExactItem(m_combo, keep)), 0);
}
