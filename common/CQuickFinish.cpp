#include "common/CQuickFinish.h"

#include "common/CFileReplacement.h"

// The quick commits are the mode itself: one switch, so that commits and stops never
// disagree about it.
CQuickFinish::CQuickFinish() : m_wasActive(IsActive())
{
    CFileReplacement::SetQuickCommits(true);
}

CQuickFinish::~CQuickFinish()
{
    CFileReplacement::SetQuickCommits(m_wasActive);
}

bool CQuickFinish::IsActive()
{
    return CFileReplacement::AreCommitsQuick();
}
