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
// Another program may hold either file for a moment (a search indexer, a virus scanner, a
// player): the commit puts the file on the disk through an open that shares everything,
// and retries a move that such a holder refuses for about two seconds.
//
// An older file that cannot be replaced (read-only, a folder, or held open by a program
// that does not let it go) fails Create already, before anything is written, though the
// Commit can still fail. A capture (BLOCKED_KEEPS_FREE_NAME) is written all the same and
// kept under the free name beside the target ("name1.ext"), as is a whole capture whose
// move still fails after the retries: the commit then fails, its text naming that file
// (GetKeptPath) and what held it. A free name that is the target's own (the older file
// went meanwhile) is a commit that succeeded. A whole file that cannot be put on the disk
// (a volume that refuses the flush, a file another program made read-only) is never
// removed: written in place it stays, beside it is kept under the free name, and the
// commit fails naming it. A file that is not committed (a writer's failure, or the
// object's end) is removed, and so is one whose commit hook fails or that is no capture
// and cannot take the target's place: an older file is never touched. A read-only target
// is never replaced (Windows' move refuses it; Wine's does not).
//
// Failures are false plus the Win32 code of the cause (GetError) and its system text.
#include "framework/CString.h"
#include <functional>
#include <string>

class CFileReplacement
{
public:
    // Called by every Commit once the written file is on the disk, before it takes the
    // target's place: a code other than ERROR_SUCCESS makes the commit fail with that
    // code and removes the file, as a full disk would. Tests use it to make a save fail
    // after the old file exists.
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

    // What becomes of a whole new file that cannot take the target's place.
    enum Blocked
    {
        BLOCKED_FAILS,           // removed: the save fails, as nothing was saved
        BLOCKED_KEEPS_FREE_NAME, // kept under the free name beside the target (captures)
    };

    // Makes the empty file to write for target (a file made before and not committed is
    // removed first). False when it cannot be made, or (BLOCKED_FAILS) an older file of
    // the target's name cannot be replaced.
    bool Create(const CString& target, NewFile newFile = NEW_FILE_BESIDE, Blocked blocked = BLOCKED_FAILS);
    // The file the writer writes; empty when none is pending.
    const CString& GetWritePath() const { return m_writePath; }
    const CString& GetTarget() const { return m_target; }
    bool IsPending() const { return !m_writePath.IsEmpty(); }

    // Puts the written file in the target's place. False, with an older target as it
    // was, when nothing is pending or the commit fails: the written file is then kept
    // (GetKeptPath) when it could not be put on the disk (in place, or under the free
    // name) or is a whole capture that only could not take the target's place (under the
    // free name), and removed otherwise.
    bool Commit();
    // Where the last failed commit kept the new file; empty when it kept none.
    const CString& GetKeptPath() const { return m_keptPath; }
    // Why the last failed commit kept the new file where it is.
    enum KeptBecause
    {
        KEPT_OLDER_FILE_STAYS, // the older file of the target's name could not be replaced
        KEPT_NEW_FILE_HELD,    // another program held the new file
        KEPT_NOT_FLUSHED,      // the file could not be put on the disk
    };
    KeptBecause GetKeptBecause() const { return m_keptBecause; }
    // Create, the bytes written whole, then Commit: target replaced by a file of the
    // bytes, or false with GetError set (a short write without a code is a full disk).
    bool WriteWhole(const CString& target, const std::string& bytes);
    // Removes the written file; nothing when none is pending.
    void Discard();
    // Lets the written file go as it is, for a writer that moves it itself: nothing is
    // pending any more and the file is not removed. Returns the path it had.
    CString Release()
    {
        const CString written = m_writePath;
        m_writePath.Empty();
        return written;
    }

    // The Win32 code of the last failure and its system text, followed by where the new
    // file was kept, when it was.
    DWORD GetError() const { return m_error; }
    CString GetErrorText() const;
    // text, followed by the sentence that tells where the last failed commit kept the new
    // file, when it kept one.
    CString AddKeptText(const CString& text) const;

    // Installs the hook for every later commit and returns the previous one (empty:
    // none).
    static CommitHook SetCommitHook(CommitHook hook);
    // Called by every Commit in place of putting the written file on the disk, with its
    // path: the code the flush gives (ERROR_SUCCESS: on the disk); returns the previous
    // one (empty: none). Tests make a volume refuse the flush with it.
    using FlushHook = std::function<DWORD(const CString& written)>;
    static FlushHook SetFlushHook(FlushHook hook);
    // Puts a written file on the disk as a commit does (through the flush hook; nothing
    // while commits are quick): for writers that move their files into place themselves.
    static DWORD FlushWritten(const CString& written);
    // Called each time a move is refused and will be tried again, with the refusal's code;
    // returns the previous one (empty: none). Tests release a held file on it.
    using RetryHook = std::function<void(DWORD error)>;
    static RetryHook SetRetryHook(RetryHook hook);

    // Moves from to to with MoveFileExW's flags as a commit moves a written file: refused
    // for a read-only file on either side (Windows keeps read-only files; Wine's move would
    // not), and tried again for about two seconds while a program holds one of them
    // (not while commits are quick). ERROR_SUCCESS, or why the move did not happen.
    static DWORD MoveWhenLetGo(const CString& from, const CString& to, DWORD flags);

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
    // The move of the temporary file over the target, retried while another program
    // holds either file (not in quick commits): ERROR_SUCCESS when it moved.
    DWORD MoveOverTarget() const;
    // Keeps the whole written file that could not take the target's place for error:
    // where it is when written in place, else under the free name. True when that name
    // is the target's own and the file was put on the disk.
    bool KeepWhole(DWORD error, KeptBecause because);
    // Keeps the whole written file under the free name beside the target, or, when even
    // that move is refused, under its own.
    void KeepUnderFreeName();

    CString m_target;
    CString m_writePath;
    CString m_keptPath;
    bool m_inPlace = false;
    Blocked m_blocked = BLOCKED_FAILS;
    // Why an older file found at Create cannot be replaced; the file then goes to the
    // free name at the commit.
    DWORD m_olderBlocked = ERROR_SUCCESS;
    KeptBecause m_keptBecause = KEPT_OLDER_FILE_STAYS;
    DWORD m_error = ERROR_SUCCESS;
};
