#include "cuehook/CTrainingPairCommit.h"

#include "common/PathHelpers.h"
#include "common/SystemHelpers.h"

namespace
{
// A move that waits for a program holding one of its files, as a replacement's does.
DWORD Move(const CString& from, const CString& to, DWORD flags = MOVEFILE_WRITE_THROUGH)
{
    return CFileReplacement::MoveWhenLetGo(from, to, flags);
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
    const DWORD error = Move(target, older->GetWritePath(), MOVEFILE_REPLACE_EXISTING);
    // An older file that went meanwhile leaves its name free.
    if (error == ERROR_FILE_NOT_FOUND)
        return ERROR_SUCCESS;
    if (error != ERROR_SUCCESS)
        return error;
    part.older = std::move(older);
    return ERROR_SUCCESS;
}

DWORD CTrainingPairCommit::MoveIntoPlace()
{
    for (Part& part : m_parts)
    {
        const DWORD error = Move(part.written.GetWritePath(), part.target);
        if (error != ERROR_SUCCESS)
            return error;
        part.inPlace = true;
    }
    return ERROR_SUCCESS;
}

void CTrainingPairCommit::PutBack()
{
    for (Part& part : m_parts)
        if (part.inPlace)
            part.inPlace = Move(part.target, part.written.GetWritePath(), 0) != ERROR_SUCCESS;
    // A new file that cannot leave its target keeps both older files aside: one put back
    // beside it would pair a new training with an older sound, or the reverse.
    const bool newLeftInPlace = m_parts[0].inPlace || m_parts[1].inPlace;
    for (Part& part : m_parts)
    {
        if (!part.older)
            continue;
        // An older file that does not go back is never removed: the text names where it is.
        const CString aside = part.older->Release();
        if (newLeftInPlace || Move(aside, part.target, 0) != ERROR_SUCCESS)
            m_olderKept.push_back({part.target, aside});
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
        const CString& training = m_parts[0].target;
        const CString& sound = m_parts[1].target;
        // A name taken meanwhile by another writer is passed over.
        for (int number = FreePairNumber(training, sound); number; number = FreePairNumber(training, sound, number + 1))
            if (!IsNameTakenError(MoveBothTo(NumberedFileName(training, number), NumberedFileName(sound, number))))
                break;
    }
    for (Part& part : m_parts)
        part.written.Release();
}

DWORD CTrainingPairCommit::MoveBothTo(const CString& training, const CString& sound)
{
    DWORD error = Move(m_keptTraining, training);
    if (error != ERROR_SUCCESS)
        return error;
    error = Move(m_keptSound, sound);
    if (error == ERROR_SUCCESS)
    {
        m_keptTraining = training;
        m_keptSound = sound;
        return ERROR_SUCCESS;
    }
    // A training that cannot go back stays under the number, and the text names it there.
    const DWORD back = Move(training, m_keptTraining, 0);
    if (back == ERROR_SUCCESS)
        return error;
    m_keptTraining = training;
    return back;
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
    for (const OlderKept& older : m_olderKept)
        m_errorText += L" The older file '" + older.target + L"' is kept as '" + older.aside + L"'.";
}
