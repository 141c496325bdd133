#pragma once
// CRecordingStop: the result of the stop that ended a job's recording, whichever came
// first: the recording's own step timer at the end of its duration, or the job's stop
// once its wait is over. The job's stop after the step's gives the step's result, so a
// recording whose file could not be completed fails the job either way.
#include <optional>

class CRecordingStop
{
public:
    // A new recording starts: no stop has ended it yet.
    void Start() { m_stopped.reset(); }
    // The result of stop, called only when no stop has ended the recording yet; else the
    // result of the stop that did.
    template <class StopCall> bool Stop(StopCall stop)
    {
        if (!m_stopped)
            m_stopped = stop();
        return *m_stopped;
    }

private:
    std::optional<bool> m_stopped;
};
