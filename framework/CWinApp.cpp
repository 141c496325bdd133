// Winsock's header must come before windows.h.
#include "framework/CSocket.h"

#include "framework/AppModule.h"
#include "framework/CWinApp.h"
#include "framework/Handles.h"

#include <memory>

namespace
{
CWinApp* g_app = nullptr;
// The main thread's apartment from the program's start to its end.
std::unique_ptr<CComApartment> g_apartment;
} // namespace

CWinApp::CWinApp()
{
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

void CWinApp::SetStartValues(HINSTANCE instance, LPWSTR commandLine, int show)
{
    m_hInstance = instance;
    m_lpCmdLine = commandLine;
    m_nCmdShow = show;
}

CWinApp* AppGetApp()
{
    return g_app;
}

bool AppWinInit(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int show)
{
    if (!g_app || !instance)
        return false;
    g_app->SetStartValues(instance, commandLine, show);
    AppSetResourceHandle(instance);
    g_apartment = std::make_unique<CComApartment>();
    return SUCCEEDED(g_apartment->Result()) && AppSocketsInit();
}

void AppWinTerm()
{
    g_apartment.reset();
}
