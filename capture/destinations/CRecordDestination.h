#pragma once
// CRecordDestination: what every screen-capture destination with a settings
// record of its own shares: the edit record (SetInfo, GetInfo), the run record
// (UseInfo, read by Execute) and the grab-and-run operations.
//
// A destination derives from CRecordDestination<its record> and implements
// Execute; it overrides CopyPart, StoresRecordBeforeGrab and BeforeGrab when it
// differs from the default (a part copies the fields that save part writes;
// grab first, store the record only after a successful grab).
#include "Info/RecordFields.h"
#include "capture/destinations/CImageBase.h"

template <class Record> class CRecordDestination : public CImageBase
{
public:
    void SetInfo(const SendParam* record, unsigned int part) override
    {
        if (record == nullptr || record->GetType() != m_editInfo->GetType())
            return;
        const Record& typed = static_cast<const Record&>(*record);
        if (part == PART_ALL)
            *m_editInfo = typed;
        else
            CopyPart(typed, part);
    }

    SendParam* GetInfo() override { return m_editInfo.get(); }

    DestinationResult ProcessAgain(const SendParam* record) override
    {
        SetInfo(record, PART_ALL);
        return Execute();
    }

    DestinationResult ProcessWindow(HWND window) override
    {
        BeforeGrab();
        return GrabWindow(window) == DR_DONE ? Execute() : DR_FAILED;
    }
    DestinationResult ProcessRect(const RECT& rect) override
    {
        BeforeGrab();
        return GrabRect(rect) == DR_DONE ? Execute() : DR_FAILED;
    }
    DestinationResult ProcessRegion(HRGN region) override
    {
        BeforeGrab();
        return GrabRegion(region) == DR_DONE ? Execute() : DR_FAILED;
    }

    DestinationResult ProcessWindowWithInfo(HWND window, const SendParam* record) override
    {
        return GrabWithInfo([&] { return GrabWindow(window); }, record);
    }
    DestinationResult ProcessRectWithInfo(const RECT& rect, const SendParam* record) override
    {
        return GrabWithInfo([&] { return GrabRect(rect); }, record);
    }
    DestinationResult ProcessRegionWithInfo(HRGN region, const SendParam* record) override
    {
        return GrabWithInfo([&] { return GrabRegion(region); }, record);
    }

    // Copies the record into the run record that Execute reads.
    void UseInfo(const Record& record) { *m_runInfo = record; }

protected:
    CRecordDestination() : m_editInfo(new Record), m_runInfo(new Record) {}

    // Copies the fields of a part other than 0 from the record into the edit record;
    // an unknown part copies nothing.
    virtual void CopyPart(const Record& record, unsigned int part)
    {
        Record::Fields().CopyPart(record, *m_editInfo, part);
    }
    // True for destinations that store the record before the grab (and so also
    // when the grab fails); false for those that store it only after a successful
    // grab.
    virtual bool StoresRecordBeforeGrab() const { return false; }
    // Called before each grab of the grab-and-run operations.
    virtual void BeforeGrab() {}

    Record& EditInfo() { return *m_editInfo; }
    const Record& RunInfo() const { return *m_runInfo; }

private:
    template <class Grab> DestinationResult GrabWithInfo(Grab grab, const SendParam* record)
    {
        BeforeGrab();
        if (StoresRecordBeforeGrab())
            SetInfo(record, PART_ALL);
        if (grab() != DR_DONE)
            return DR_FAILED;
        if (!StoresRecordBeforeGrab())
            SetInfo(record, PART_ALL);
        return Execute();
    }

    std::unique_ptr<Record> m_editInfo;
    std::unique_ptr<Record> m_runInfo;
};
