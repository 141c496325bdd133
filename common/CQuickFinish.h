#pragma once
// CQuickFinish: while one lives, the process finishes its files quickly, because Windows is
// about to end it whatever it does (the end of the session, its console window closed): a
// program with no visible window or a console program is ended 5 seconds after it was told.
// Commits then put nothing on the disk first (the system writes its cache at shutdown, see
// CFileReplacement::SetQuickCommits), and the stops that would wait for something that can
// last (the device's last samples, a graph's cueing) skip or bound that wait. The mode is
// process-wide, since the whole process ends; the objects nest.
class CQuickFinish
{
public:
    CQuickFinish();
    ~CQuickFinish();
    CQuickFinish(const CQuickFinish&) = delete;
    CQuickFinish& operator=(const CQuickFinish&) = delete;

    // Whether the process finishes its files quickly now.
    static bool IsActive();

private:
    bool m_wasActive;
};
