#include "cuehook/CTrainingPairCommit.h"

#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"

namespace
{
// How far the search for a number free for both files goes.
const int kMaxFreeNumber = 10000;

DWORD LastErrorOr(DWORD fallback)
{
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : fallback;
}

bool IsTakenError(DWORD error)
{
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

// folder\name<number>.ext for the target folder\name.ext.
CString Numbered(const CString& target, int number)
{
    CString name, extension, folder, numbered;
    SplitPath(target, name, extension, folder);
    numbered.Format(L"%s%s%d%s", folder.GetString(), name.GetString(), number, extension.GetString());
    return numbered;
}

bool Move(const CString& from, const CString& to)
{
    return MoveFileExW(from, to, MOVEFILE_WRITE_THROUGH) != FALSE;
}
} // namespace

CTrainingPairCommit::CTrainingPairCommit(CFileReplacement& training, CFileReplacement& sound,
                                         const CString& soundTarget)
    : m_parts{{training, training.GetTarget(), nullptr}, {sound, soundTarget, nullptr}}
{
}

CTrainingPairCommit::~CTrainingPairCommit() = default;

bool CTrainingPairCommit::Commit()
{
    DWORD error = FlushBoth();
    if (error == ERROR_SUCCESS)
        error = SetOlderAside();
    if (error == ERROR_SUCCESS)
        error = MoveIntoPlace();
    if (error == ERROR_SUCCESS)
    {
        RemoveOlder();
        for (Part& part : m_parts)
            part.written.Release();
        m_errorText.Empty();
        return true;
    }
    PutBack();
    KeepUnderFreeNumber();
    Fail(error);
    return false;
}

DWORD CTrainingPairCommit::FlushBoth()
{
    for (const Part& part : m_parts)
    {
        const DWORD error = CFileReplacement::FlushWritten(part.written.GetWritePath());
        if (error != ERROR_SUCCESS)
            return error;
    }
    return ERROR_SUCCESS;
}

DWORD CTrainingPairCommit::SetOlderAside()
{
    for (Part& part : m_parts)
    {
        const DWORD error = SetAside(part);
        if (error != ERROR_SUCCESS)
        {
            m_blocked = part.target;
            return error;
        }
    }
    return ERROR_SUCCESS;
}

// The older file moves over a temporary file made beside it and is held there until the
// end. A program that holds it for a moment gets the time it gets from a replacement; a
// folder or a read-only file of the name is never set aside.
DWORD CTrainingPairCommit::SetAside(Part& part)
{
    const CString& target = part.target;
    if (!IsNameTaken(target))
        return ERROR_SUCCESS;
    auto older = std::make_unique<CFileReplacement>();
    if (!older->Create(target, CFileReplacement::NEW_FILE_BESIDE, CFileReplacement::BLOCKED_KEEPS_FREE_NAME))
        return older->GetError();
    const DWORD error = CFileReplacement::MoveWhenLetGo(target, older->GetWritePath(), MOVEFILE_REPLACE_EXISTING);
    if (error != ERROR_SUCCESS)
        return error;
    part.older = std::move(older);
    return ERROR_SUCCESS;
}

DWORD CTrainingPairCommit::MoveIntoPlace()
{
    for (Part& part : m_parts)
    {
        const DWORD error = CFileReplacement::MoveWhenLetGo(part.written.GetWritePath(), part.target,
                                                            MOVEFILE_WRITE_THROUGH);
        if (error != ERROR_SUCCESS)
            return error;
        part.inPlace = true;
    }
    return ERROR_SUCCESS;
}

void CTrainingPairCommit::PutBack()
{
    for (Part& part : m_parts)
    {
        if (part.inPlace)
            part.inPlace = !MoveFileExW(part.target, part.written.GetWritePath(), 0);
        if (!part.older)
            continue;
        // An older file that cannot go back is never removed: the text names where it is.
        const CString aside = part.older->Release();
        if (!MoveFileExW(aside, part.target, 0))
            m_olderKept = aside;
        part.older.reset();
    }
}

void CTrainingPairCommit::RemoveOlder()
{
    for (Part& part : m_parts)
        part.older.reset();
}

void CTrainingPairCommit::KeepUnderFreeNumber()
{
    // A new file left at its target by a failed put-back stays there.
    const auto where = [](const Part& part) { return part.inPlace ? part.target : part.written.GetWritePath(); };
    m_keptTraining = where(m_parts[0]);
    m_keptSound = where(m_parts[1]);
    if (!m_parts[0].inPlace && !m_parts[1].inPlace)
    {
        for (int number = 1; number < kMaxFreeNumber; ++number)
        {
            const CString numberedTraining = Numbered(m_parts[0].target, number);
            const CString numberedSound = Numbered(m_parts[1].target, number);
            if (IsNameTaken(numberedTraining) || IsNameTaken(numberedSound))
                continue;
            DWORD error = ERROR_SUCCESS;
            if (MoveBothTo(numberedTraining, numberedSound, error))
                break;
            // A name taken meanwhile by another writer is passed over.
            if (!IsTakenError(error))
                break;
        }
    }
    for (Part& part : m_parts)
        part.written.Release();
}

bool CTrainingPairCommit::MoveBothTo(const CString& training, const CString& sound, DWORD& error)
{
    if (!Move(m_keptTraining, training))
    {
        error = LastErrorOr(ERROR_ACCESS_DENIED);
        return false;
    }
    if (!Move(m_keptSound, sound))
    {
        error = LastErrorOr(ERROR_ACCESS_DENIED);
        MoveFileExW(training, m_keptTraining, 0);
        return false;
    }
    m_keptTraining = training;
    m_keptSound = sound;
    return true;
}

void CTrainingPairCommit::Fail(DWORD error)
{
    const CString reason = GetSystemErrorText(error);
    if (m_blocked.IsEmpty())
        m_errorText.Format(L"The training '%s' and its sound track '%s' could not take their places. System error: %s",
                           m_parts[0].target.GetString(), m_parts[1].target.GetString(), reason.GetString());
    else
        m_errorText.Format(L"The older file '%s' cannot be replaced. System error: %s", m_blocked.GetString(),
                           reason.GetString());
    CString kept;
    kept.Format(L" The new training is kept as '%s' with its sound track '%s'.", m_keptTraining.GetString(),
                m_keptSound.GetString());
    m_errorText += kept;
    if (!m_olderKept.IsEmpty())
        m_errorText += L" The older file is kept as '" + m_olderKept + L"'.";
}
