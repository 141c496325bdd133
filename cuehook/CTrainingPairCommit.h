#pragma once
// CTrainingPairCommit: a training file and its sound track, each written whole beside its
// target (CFileReplacement), put in their places as one record, so that a training never
// plays another recording's sound.
//
// Both take their targets' names: each older file of those names is first set aside under
// a temporary name beside it and goes only once both new files are in place, so that a
// move that fails puts everything back as it was. A program that holds a file for a moment
// is waited for as a replacement waits for it, also while things are put back; a new file
// that still cannot leave its target's name keeps both older files aside, so that no new
// file stands beside an older one, and the text names where each is. When an older file cannot be set aside
// (read-only, a folder, or held by a program that does not let it be renamed) or a move
// fails, both new files are kept under the first number that is free for both
// ("lesson1.vtf" with "lesson1.wav"), the older files stay as they were, and the text
// names what could not be replaced and both kept files.
#include "common/CFileReplacement.h"

#include <memory>
#include <vector>

class CTrainingPairCommit
{
public:
    // Both files must be pending (written, not committed); the commit lets them go. The
    // training takes its own target's place, the sound soundTarget's.
    CTrainingPairCommit(CFileReplacement& training, CFileReplacement& sound, const CString& soundTarget);
    ~CTrainingPairCommit();
    CTrainingPairCommit(const CTrainingPairCommit&) = delete;
    CTrainingPairCommit& operator=(const CTrainingPairCommit&) = delete;

    // True when both took their targets' names; false with GetErrorText otherwise.
    bool Commit();
    const CString& GetErrorText() const { return m_errorText; }

private:
    struct Part
    {
        CFileReplacement& written;
        CString target;
        // The older file of the target's name while it is set aside.
        std::unique_ptr<CFileReplacement> older;
        bool inPlace = false;
    };

    // Puts both written files on the disk: ERROR_SUCCESS, or why one cannot be.
    DWORD FlushBoth();
    // Sets each older file aside: ERROR_SUCCESS, or why one cannot be (m_blocked names it).
    DWORD SetOlderAside();
    DWORD SetAside(Part& part);
    // Moves both written files to their targets' names: ERROR_SUCCESS, or why one did not go.
    DWORD MoveIntoPlace();
    // Undoes the moves into place and puts the older files back under their own names;
    // while a new file stays at its target, both older files stay aside.
    void PutBack();
    // Removes the older files set aside: the new ones are in place.
    void RemoveOlder();
    // Moves both written files to the first number free for both; under their temporary
    // names when no number takes them.
    void KeepUnderFreeNumber();
    // Moves both kept files to the names: ERROR_SUCCESS, or why one did not go (the
    // training then goes back, or stays there named as kept).
    DWORD MoveBothTo(const CString& training, const CString& sound);
    void Fail(DWORD error);

    Part m_parts[2];
    CString m_blocked;
    CString m_keptTraining;
    CString m_keptSound;
    // An older file that could not go back under its target's name, and where it is.
    struct OlderKept
    {
        CString target;
        CString aside;
    };
    std::vector<OlderKept> m_olderKept;
    CString m_errorText;
};
