#include "capture/controller/CScreenCaptureKind.h"

CString CScreenCaptureKind::GetErrorText(bool)
{
    CString error;
    m_manager->GetErrorText(error);
    return error;
}
