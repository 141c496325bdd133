#pragma once
// CNetworkServerCombo: a combo of "(local)" and the network's servers, with one server
// wanted (a record's). The network's list is read on a worker of its own (NetServerEnum
// can take many seconds). The wanted server shows at once, selected (an empty name wants
// "(local)"); when the list comes the combo holds "(local)", the listed servers and the
// wanted server by its exact text, whether the network names it or not (a network whose
// list is empty or lacks it, as current Windows answers, does not take a record's server
// away), and the wanted server stays selected unless the user chose another item
// meanwhile (CBN_SELCHANGE to the parent), whose choice then stays.
//
// The object belongs to its combo: window subclasses of the combo and of its parent bind
// it, and the combo's end deletes it. Worker protocol: the job keeps the names it read
// under its lock and the worker thread posts its end message to the combo, which then
// takes the names and deletes the job at once (the worker has returned by then or is
// about to). A combo that goes first hands the job to a pool thread that deletes it once
// the worker has ended, so the combo's end never waits for the network, and the names
// read for a combo that is gone are freed with their job.
#include "framework/CString.h"

#include <functional>
#include <memory>
#include <vector>
#include <windows.h>

class CNetworkServerListReader;

class CNetworkServerCombo
{
public:
    // Where the network's server names come from; called on the worker.
    using Source = std::function<std::vector<CString>()>;

    // Shows "(local)" and server in the combo, selects server and starts reading the
    // network's list from source. A combo filled before forgets its earlier list.
    static void Fill(HWND combo, const CString& server, Source source);
    // Wants server from now on, as if the combo had been filled with it, keeping the list
    // read so far. Selects the exact item alone in a combo that Fill never bound.
    static void Select(HWND combo, const CString& server);

    CNetworkServerCombo(const CNetworkServerCombo&) = delete;
    CNetworkServerCombo& operator=(const CNetworkServerCombo&) = delete;
    // Unbinds the object; a reader still at work goes to a pool thread.
    ~CNetworkServerCombo();

private:
    CNetworkServerCombo(HWND combo, const CString& server);

    static CNetworkServerCombo* FromCombo(HWND combo);
    static LRESULT CALLBACK ComboProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    static LRESULT CALLBACK ParentProc(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self);
    bool Bind();
    void StartReading(Source source);
    // True when message is the end of this combo's worker (the list is then shown).
    bool OnWorkerEnded(UINT message, WPARAM threadId);
    // Refills the items and selects the server the rule keeps.
    void ShowItems();

    HWND m_combo;
    HWND m_parent;
    CString m_server;
    bool m_chosen = false;
    std::vector<CString> m_names;
    std::unique_ptr<CNetworkServerListReader> m_reader;
};
