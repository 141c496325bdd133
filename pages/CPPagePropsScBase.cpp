/*
 * Runs the shared life of a screen-capture page around its own record copy, which the
 * destination's ops create or clone in the constructor. OnInitDialog binds and then fills the
 * controls. IsModified, Validate and GetRecord read the controls into the copy first. IsModified
 * compares the copy with a fresh clone of the live record adjusted by ToShownValues. Reset assigns
 * the live record back over the copy.
 */
#include "pages/CPPagePropsScBase.h"

#include "pages/ICapturePageHost.h"
#include "capture/selection/CScreenCaptureManagerBase.h"

CPPagePropsScBase::CPPagePropsScBase(ICapturePageHost& host, UINT templateId, EnumSendParam type, int pageIndex,
                                     unsigned int part, bool readOnApply)
    : CPPagePropsBase(host, templateId, type, pageIndex), m_ops(DestinationOf(type)), m_part(part),
      m_readOnApply(readOnApply)
{
    // Without a live record (no manager yet) the page shows the record's defaults.
    SendParam* live = host.GetDestinationRecord(type);
    m_copy = live ? m_ops.clone(*live) : m_ops.create();
}

CPPagePropsScBase::~CPPagePropsScBase() = default;

BOOL CPPagePropsScBase::OnInitDialog()
{
    CPPagePropsBase::OnInitDialog();
    // InitControls comes before RecordToControls so ranges and combo lists exist before values are
    // set.
    InitControls();
    RecordToControls();
    return TRUE;
}

void CPPagePropsScBase::ControlsToRecord()
{
    // Without a window there are no controls to read, so the copy keeps its values.
    if (GetSafeHwnd())
        ReadControls();
}

bool CPPagePropsScBase::IsModified()
{
    ControlsToRecord();
    SendParam* live = Host().GetDestinationRecord(GetRecordType());
    // With no live record to compare against, the page reports no change.
    if (!live)
        return false;
    std::unique_ptr<SendParam> shown = m_ops.clone(*live);
    // Example: a stored frequency of 0, which the duration page shows as 1, becomes 1 here and so
    // does not count as a change.
    ToShownValues(*shown);
    return !m_ops.equals(*shown, *m_copy);
}

bool CPPagePropsScBase::Validate()
{
    ControlsToRecord();
    // Range checks run first; the page's own Check runs only if they pass.
    return CheckNumberRanges() && Check();
}

bool CPPagePropsScBase::Apply()
{
    if (m_readOnApply)
        ControlsToRecord();
    // The manager gets the copy only when one exists; the registry is saved either way, and that
    // save's result is Apply's result.
    if (CScreenCaptureManagerBase* manager = Host().GetScreenCaptureManager())
        manager->SetRecord(m_copy.get(), GetRecordType(), m_part);
    return m_copy->SaveToRegistry(m_part);
}

bool CPPagePropsScBase::Reset(bool reload)
{
    // Without a live record the copy keeps its current values.
    if (SendParam* live = Host().GetDestinationRecord(GetRecordType()))
        m_ops.assign(*m_copy, *live);
    if (reload && GetSafeHwnd())
        RecordToControls();
    return true;
}

bool CPPagePropsScBase::SetDisplayFlag(bool show)
{
    m_ops.setDisplayFlag(*m_copy, show);
    if (CScreenCaptureManagerBase* manager = Host().GetScreenCaptureManager())
        manager->SetRecord(m_copy.get(), GetRecordType(), PART_SHOW_DIALOG);
    return m_copy->SaveToRegistry(PART_SHOW_DIALOG);
}

SendParam* CPPagePropsScBase::GetRecord()
{
    ControlsToRecord();
    return m_copy.get();
}
