#pragma once
// CFileReplacement: a file written whole before it takes the place of another.
//
// Create gives the writer an empty file to write (GetWritePath): a temporary file
// ("~vel<process>-<n>.tmp") beside the target, in the target's own folder, so that the
// replace never crosses volumes and needs no room in the user's temporary folder; Commit
// then puts it on the disk and moves it over the target in one step (written through),
// so an older file stays as it was until the new one is whole, and a new one appears
// only whole. A recording, which grows while it runs, may instead write a target that
// does not exist yet in place: made at once, its name is taken while it runs (a writer
// choosing a free name sees it), and Commit only puts it on the disk.
//
// An older file that cannot be replaced (read-only, a folder, or held open by a program
// that does not let it go) fails Create already, before anything is written, though the
// Commit can still fail. A file that is not committed (a writer's failure, or the
// object's end) is removed, and so is one whose Commit fails: nothing is left behind,
// and an older file is never touched. A read-only target is never replaced (Windows'
// move refuses it; Wine's does not).
//
// Failures are false plus the Win32 code of the cause (GetError) and its system text.
#include "framework/CString.h"
#include <functional>

class CFileReplacement
{
public:
    // Called by every Commit once the written file is whole, before it takes the
    // target's place: a code other than ERROR_SUCCESS makes the commit fail with that
    // code, as a move that fails would. Tests use it to make a save fail after the old
    // file exists.
    using CommitHook = std::function<DWORD(const CString& written, const CString& target)>;

    // Where a target that does not exist yet is written.
    enum NewFile
    {
        NEW_FILE_BESIDE,   // beside it, like a replacement: it appears only whole
        NEW_FILE_IN_PLACE, // in place, made at once (recordings)
    };

    CFileReplacement() = default;
    ~CFileReplacement();
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    // Makes the empty file to write for target (a file made before and not committed is
    // removed first). False when it cannot be made, or an older file of the target's
    // name cannot be replaced.
    bool Create(const CString& target, NewFile newFile = NEW_FILE_BESIDE);
    // The file the writer writes; empty when none is pending.
    const CString& GetWritePath() const { return m_writePath; }
    const CString& GetTarget() const { return m_target; }
    bool IsPending() const { return !m_writePath.IsEmpty(); }

    // Puts the written file in the target's place. False, with the written file removed
    // and an older target as it was, when nothing is pending or the commit fails.
    bool Commit();
    // Removes the written file; nothing when none is pending.
    void Discard();

    // The Win32 code of the last failure and its system text.
    DWORD GetError() const { return m_error; }
    CString GetErrorText() const;

    // Installs the hook for every later commit and returns the previous one (empty:
    // none).
    static CommitHook SetCommitHook(CommitHook hook);

    // Quick commits (process-wide) neither put the file on the disk first nor wait for a
    // program that holds the target for a moment: at the end of the session the system
    // ends the process within seconds and writes its cache to the disk itself.
    static void SetQuickCommits(bool quick);
    static bool AreCommitsQuick();

private:
    bool Fail(DWORD error);
    // Makes the empty file at path, which must not exist yet: ERROR_SUCCESS, or why not.
    static DWORD CreateNewFile(const CString& path);
    // The temporary file beside the target, once an older file of its name is found
    // replaceable: ERROR_SUCCESS, or why not.
    DWORD CreateBeside();
    // Whether the older file of the target's name can be replaced: ERROR_SUCCESS, or why
    // not.
    DWORD CheckReplaceable() const;
    // A new temporary file beside the target: ERROR_SUCCESS, or why none can be made.
    DWORD CreateTemporaryFile();
    // The move of the temporary file over the target: ERROR_SUCCESS when it moved.
    DWORD MoveOverTarget() const;

    CString m_target;
    CString m_writePath;
    bool m_inPlace = false;
    DWORD m_error = ERROR_SUCCESS;
};
