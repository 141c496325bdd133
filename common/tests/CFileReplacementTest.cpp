#include "common/CFileReplacement.h"
#include "common/SystemHelpers.h"
#include "framework/Handles.h"
#include "testing/CStringPrinter.h"
#include "testing/FailingReplacements.h"
#include "testing/HeldFile.h"
#include "testing/TestFiles.h"
#include "testing/TestFolder.h"
#include <gtest/gtest.h>
#include <memory>

namespace
{
// The folder part of a path, without its separator.
CString FolderPart(const CString& path)
{
    return path.Left(path.ReverseFind(L'\\'));
}

class FileReplacementTest : public ::testing::Test
{
protected:
    // A replacement of the target with the new bytes written, not committed yet.
    void Prepare(CFileReplacement& file, const std::string& bytes)
    {
        ASSERT_TRUE(file.Create(m_target)) << file.GetErrorText().ToAnsi();
        WriteBytes(file.GetWritePath(), bytes);
    }

    TestFolder m_folder;
    CString m_target = m_folder / L"kept.dat";
};
} // namespace

TEST_F(FileReplacementTest, CommitPutsTheWholeNewFileInTheOldOnesPlace)
{
    WriteBytes(m_target, "old");
    CFileReplacement file;
    Prepare(file, "new content");
    // Beside the target, which stays as it was until the commit.
    EXPECT_NE(0, file.GetWritePath().CompareNoCase(m_target));
    EXPECT_EQ(0, FolderPart(file.GetWritePath()).CompareNoCase(m_folder.Path())) << file.GetWritePath().ToAnsi();
    EXPECT_EQ(2u, FolderNames(m_folder.Path()).size());
    EXPECT_EQ("old", ReadBytes(m_target));

    ASSERT_TRUE(file.Commit()) << file.GetErrorText().ToAnsi();
    EXPECT_FALSE(file.IsPending());
    EXPECT_EQ("new content", ReadBytes(m_target));
    EXPECT_EQ(FolderNameList{L"kept.dat"}, FolderNames(m_folder.Path()));
}

TEST_F(FileReplacementTest, NewFileAppearsWholeOrIsWrittenInPlaceAndTakenAtOnce)
{
    CFileReplacement file;
    Prepare(file, "first");
    EXPECT_NE(0, file.GetWritePath().CompareNoCase(m_target));
    EXPECT_FALSE(Exists(m_target));
    ASSERT_TRUE(file.Commit()) << file.GetErrorText().ToAnsi();
    EXPECT_EQ("first", ReadBytes(m_target));
    EXPECT_EQ(FolderNameList{L"kept.dat"}, FolderNames(m_folder.Path()));

    // A recording: another writer looking for a free name sees it taken while it grows.
    const CString recording = m_folder / L"take.dat";
    ASSERT_TRUE(file.Create(recording, CFileReplacement::NEW_FILE_IN_PLACE));
    EXPECT_EQ(recording, file.GetWritePath());
    WriteBytes(recording, "growing");
    EXPECT_EQ((FolderNameList{L"kept.dat", L"take.dat"}), FolderNames(m_folder.Path()));
    ASSERT_TRUE(file.Commit()) << file.GetErrorText().ToAnsi();
    EXPECT_EQ("growing", ReadBytes(recording));
    // Over an older file a recording goes beside it, as any replacement.
    ASSERT_TRUE(file.Create(recording, CFileReplacement::NEW_FILE_IN_PLACE));
    EXPECT_NE(0, file.GetWritePath().CompareNoCase(recording));
    EXPECT_EQ("growing", ReadBytes(recording));
}

TEST_F(FileReplacementTest, FileNotCommittedIsRemovedAndTheOldFileStays)
{
    const CString fresh = m_folder / L"fresh.dat";
    WriteBytes(m_target, "old");
    {
        CFileReplacement ended;
        Prepare(ended, "never kept");
        CFileReplacement discarded;
        Prepare(discarded, "never kept");
        discarded.Discard();
        EXPECT_FALSE(discarded.IsPending());
        // A second Create lets the first file go.
        CFileReplacement again;
        Prepare(again, "never kept");
        const CString first = again.GetWritePath();
        Prepare(again, "never kept");
        EXPECT_FALSE(Exists(first));
        // A new name written in place goes as well.
        CFileReplacement made;
        ASSERT_TRUE(made.Create(fresh, CFileReplacement::NEW_FILE_IN_PLACE));
        EXPECT_EQ(4u, FolderNames(m_folder.Path()).size());
    }
    EXPECT_EQ("old", ReadBytes(m_target));
    EXPECT_EQ(FolderNameList{L"kept.dat"}, FolderNames(m_folder.Path()));
}

TEST_F(FileReplacementTest, OlderFileThatCannotBeReplacedFailsBeforeAnythingIsWritten)
{
    const struct
    {
        const char* what;
        bool heldOpen; // another program holds it without letting it go
        bool readOnly;
        bool folder; // a folder has the target's name
    } cases[] = {
        {"held open", true, false, false},
        {"read-only", false, true, false},
        {"a folder", false, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        DeleteFileW(m_target);
        if (c.folder)
            ASSERT_TRUE(CreateDirectoryW(m_target, nullptr));
        else
            WriteBytes(m_target, "old");
        SetFileAttributesW(m_target, c.readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
        CKernelHandle holder(
            c.heldOpen ? CreateFileW(m_target, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)
                       : INVALID_HANDLE_VALUE);
        ASSERT_EQ(c.heldOpen, holder.IsValid());

        CFileReplacement file;
        EXPECT_FALSE(file.Create(m_target));
        EXPECT_FALSE(file.IsPending());
        const DWORD expected = c.heldOpen ? ERROR_SHARING_VIOLATION : ERROR_ACCESS_DENIED;
        EXPECT_EQ(expected, file.GetError());
        EXPECT_EQ(GetSystemErrorText(expected), file.GetErrorText());
        EXPECT_EQ(FolderNameList{L"kept.dat"}, FolderNames(m_folder.Path()));

        holder.Reset();
        SetFileAttributesW(m_target, FILE_ATTRIBUTE_NORMAL);
        if (c.folder)
        {
            EXPECT_TRUE(RemoveDirectoryW(m_target));
        }
        else
        {
            EXPECT_EQ("old", ReadBytes(m_target));
        }
    }
}

TEST_F(FileReplacementTest, FailedCommitKeepsTheOldFileAndRemovesTheNewOne)
{
    for (const bool hook : {true, false})
    {
        SCOPED_TRACE(hook ? "the disk fills before the move" : "a program takes the older file meanwhile");
        WriteBytes(m_target, "old");
        std::unique_ptr<FailingReplacements> failing(hook ? new FailingReplacements : nullptr);
        CFileReplacement file;
        Prepare(file, "new content");
        CKernelHandle holder(
            hook ? INVALID_HANDLE_VALUE
                 : CreateFileW(m_target, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_EQ(!hook, holder.IsValid());

        EXPECT_FALSE(file.Commit());
        EXPECT_FALSE(file.IsPending());
        if (hook)
        {
            EXPECT_EQ(static_cast<DWORD>(ERROR_DISK_FULL), file.GetError());
        }
        EXPECT_NE(static_cast<DWORD>(ERROR_SUCCESS), file.GetError());
        holder.Reset();
        EXPECT_EQ("old", ReadBytes(m_target));
        EXPECT_EQ(FolderNameList{L"kept.dat"}, FolderNames(m_folder.Path()));
    }
}

TEST_F(FileReplacementTest, NoFileInAMissingFolderAndNoCommitOfAFailedCreate)
{
    CFileReplacement file;
    EXPECT_FALSE(file.Create(m_folder / L"missing\\kept.dat"));
    EXPECT_FALSE(file.IsPending());
    EXPECT_EQ(static_cast<DWORD>(ERROR_PATH_NOT_FOUND), file.GetError());
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(FolderNames(m_folder.Path()).empty());

    // A failed commit of a new name leaves no file of that name, also written in place.
    FailingReplacements failing;
    for (const auto newFile : {CFileReplacement::NEW_FILE_BESIDE, CFileReplacement::NEW_FILE_IN_PLACE})
    {
        ASSERT_TRUE(file.Create(m_target, newFile));
        WriteBytes(file.GetWritePath(), "never kept");
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(static_cast<DWORD>(ERROR_DISK_FULL), file.GetError());
        EXPECT_TRUE(FolderNames(m_folder.Path()).empty()) << newFile;
    }
}

// A capture meets programs that hold the new file or the older one for a while: the new
// file takes the target's place once they let go within the retry, and is kept under the
// free name when they do not; the older file stays byte for byte as it was.
TEST_F(FileReplacementTest, HeldFilesDelayTheCaptureOrKeepItUnderTheFreeName)
{
    const DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const CString freeName = m_folder / L"kept1.dat";
    const struct
    {
        const char* what;
        bool holdsNewFile; // else the older file
        DWORD share;
        HeldFile::Release release;
        bool quick;
        bool replaced;
    } cases[] = {
        {"an indexer reads the new file", true, shareAll, HeldFile::HOLDS, false, true},
        {"a scanner reads the new file for a moment", true, FILE_SHARE_READ, HeldFile::LETS_GO_ON_RETRY, false, true},
        {"a player lets the older file go", false, FILE_SHARE_READ, HeldFile::LETS_GO_ON_RETRY, false, true},
        {"a player keeps the older file", false, FILE_SHARE_READ | FILE_SHARE_WRITE, HeldFile::HOLDS, false, false},
        {"a quick commit waits for no player", false, FILE_SHARE_READ, HeldFile::LETS_GO_ON_RETRY, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteBytes(m_target, "old");
        CFileReplacement::SetQuickCommits(c.quick);
        CFileReplacement file;
        ASSERT_TRUE(file.Create(m_target, CFileReplacement::NEW_FILE_BESIDE, CFileReplacement::BLOCKED_KEEPS_FREE_NAME));
        WriteBytes(file.GetWritePath(), "new content");
        {
            HeldFile holder(c.holdsNewFile ? file.GetWritePath() : m_target, c.share, c.release);
            ASSERT_TRUE(holder.WasOpened());
            EXPECT_EQ(c.replaced, file.Commit()) << file.GetErrorText().ToAnsi();
            if (c.quick)
            {
                EXPECT_EQ(0, holder.Refusals()) << "a quick commit tried again";
            }
        }
        CFileReplacement::SetQuickCommits(false);
        EXPECT_FALSE(file.IsPending());
        if (c.replaced)
        {
            EXPECT_TRUE(file.GetKeptPath().IsEmpty());
            EXPECT_EQ("new content", ReadBytes(m_target));
            EXPECT_EQ(FolderNameList{L"kept.dat"}, FolderNames(m_folder.Path()));
            continue;
        }
        EXPECT_EQ(freeName, file.GetKeptPath());
        EXPECT_EQ("new content", ReadBytes(freeName));
        EXPECT_EQ("old", ReadBytes(m_target));
        EXPECT_EQ(GetSystemErrorText(file.GetError()) + L" The new file is kept as '" + freeName + L"'.",
                  file.GetErrorText());
        EXPECT_TRUE(DeleteFileW(freeName));
    }
}

// An older file found held or read-only before anything is written: the capture is
// written all the same and kept under the free name, the older file untouched.
TEST_F(FileReplacementTest, CaptureOverAnOlderFileThatCannotGoIsKeptUnderTheFreeName)
{
    for (const bool readOnly : {false, true})
    {
        SCOPED_TRACE(readOnly ? "read-only" : "held without delete sharing");
        WriteBytes(m_target, "old");
        WriteBytes(m_folder / L"kept1.dat", "another capture");
        SetFileAttributesW(m_target, readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
        HeldFile holder(m_target, readOnly ? FILE_SHARE_READ | FILE_SHARE_DELETE : FILE_SHARE_READ, HeldFile::HOLDS);
        CFileReplacement file;
        ASSERT_TRUE(file.Create(m_target, CFileReplacement::NEW_FILE_IN_PLACE, CFileReplacement::BLOCKED_KEEPS_FREE_NAME));
        WriteBytes(file.GetWritePath(), "new content");
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(0, holder.Refusals()) << "the older file was known to stay before the write";
        EXPECT_EQ(static_cast<DWORD>(readOnly ? ERROR_ACCESS_DENIED : ERROR_SHARING_VIOLATION), file.GetError());
        EXPECT_EQ(m_folder / L"kept2.dat", file.GetKeptPath());
        EXPECT_EQ("new content", ReadBytes(m_folder / L"kept2.dat"));
        EXPECT_EQ("old", ReadBytes(m_target));
        EXPECT_EQ((FolderNameList{L"kept.dat", L"kept1.dat", L"kept2.dat"}), FolderNames(m_folder.Path()));
        SetFileAttributesW(m_target, FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(m_folder / L"kept1.dat");
        DeleteFileW(m_folder / L"kept2.dat");
    }
}

// A reader holds the new file for good, without delete sharing: the file cannot leave its
// temporary name, and the text names it and says that a program holds it, not the
// older file.
TEST_F(FileReplacementTest, CaptureWhoseNewFileIsHeldIsKeptUnderItsOwnNameAndSaysSo)
{
    for (const bool older : {false, true})
    {
        SCOPED_TRACE(older ? "over an older file" : "a new name");
        if (older)
            WriteBytes(m_target, "old");
        CFileReplacement file;
        ASSERT_TRUE(file.Create(m_target, CFileReplacement::NEW_FILE_BESIDE, CFileReplacement::BLOCKED_KEEPS_FREE_NAME));
        const CString written = file.GetWritePath();
        WriteBytes(written, "new content");
        {
            HeldFile holder(written, FILE_SHARE_READ, HeldFile::HOLDS);
            ASSERT_TRUE(holder.WasOpened());
            EXPECT_FALSE(file.Commit());
        }
        EXPECT_EQ(written, file.GetKeptPath());
        EXPECT_EQ(CFileReplacement::KEPT_NEW_FILE_HELD, file.GetKeptBecause());
        EXPECT_EQ("new content", ReadBytes(written));
        EXPECT_EQ(GetSystemErrorText(file.GetError()) + L" The new file is kept as '" + written +
                      L"', as another program holds it.",
                  file.GetErrorText());
        EXPECT_EQ(older, Exists(m_target));
        EXPECT_TRUE(DeleteFileW(written));
        DeleteFileW(m_target);
    }
}

// The older file that held the capture back at Create is gone by the commit: the free
// name is the target's own, and the capture that reached it is saved.
TEST_F(FileReplacementTest, CaptureThatReachesItsTargetsNameOnceTheOlderFileWentIsSaved)
{
    WriteBytes(m_target, "old");
    CFileReplacement file;
    {
        HeldFile holder(m_target, FILE_SHARE_READ, HeldFile::HOLDS);
        ASSERT_TRUE(file.Create(m_target, CFileReplacement::NEW_FILE_BESIDE, CFileReplacement::BLOCKED_KEEPS_FREE_NAME));
    }
    WriteBytes(file.GetWritePath(), "new content");
    ASSERT_TRUE(DeleteFileW(m_target));

    EXPECT_TRUE(file.Commit()) << file.GetErrorText().ToAnsi();
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), file.GetError());
    EXPECT_TRUE(file.GetKeptPath().IsEmpty());
    EXPECT_EQ("new content", ReadBytes(m_target));
    EXPECT_EQ(FolderNameList{L"kept.dat"}, FolderNames(m_folder.Path()));
}

namespace
{
// While it lives, every commit's flush fails with the code given, as a volume or a
// redirector that refuses FlushFileBuffers would.
class RefusedFlush
{
public:
    explicit RefusedFlush(DWORD error)
    {
        m_previous = CFileReplacement::SetFlushHook([error](const CString&) { return error; });
    }
    ~RefusedFlush() { CFileReplacement::SetFlushHook(m_previous); }
    RefusedFlush(const RefusedFlush&) = delete;
    RefusedFlush& operator=(const RefusedFlush&) = delete;

private:
    CFileReplacement::FlushHook m_previous;
};
} // namespace

// A whole file that cannot be put on the disk is never removed: written in place it stays
// at its name, written beside an older file it is kept under the free name with the older
// file as it was; the commit fails and its text names the file.
TEST_F(FileReplacementTest, FileWhoseFlushFailsIsKeptWhereTheTextSays)
{
    const struct
    {
        const char* what;
        bool older;
        CFileReplacement::NewFile newFile;
        CFileReplacement::Blocked blocked;
        const wchar_t* kept;
    } cases[] = {
        {"a recording in place", false, CFileReplacement::NEW_FILE_IN_PLACE, CFileReplacement::BLOCKED_KEEPS_FREE_NAME,
         L"kept.dat"},
        {"a recording over an older file", true, CFileReplacement::NEW_FILE_IN_PLACE,
         CFileReplacement::BLOCKED_KEEPS_FREE_NAME, L"kept1.dat"},
        {"a save over an older file", true, CFileReplacement::NEW_FILE_BESIDE, CFileReplacement::BLOCKED_FAILS,
         L"kept1.dat"},
    };
    RefusedFlush refused(ERROR_INVALID_FUNCTION);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.older)
            WriteBytes(m_target, "old");
        CFileReplacement file;
        ASSERT_TRUE(file.Create(m_target, c.newFile, c.blocked));
        WriteBytes(file.GetWritePath(), "new content");

        EXPECT_FALSE(file.Commit());
        EXPECT_FALSE(file.IsPending());
        const CString kept = m_folder / c.kept;
        EXPECT_EQ(kept, file.GetKeptPath());
        EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_FUNCTION), file.GetError());
        EXPECT_EQ(GetSystemErrorText(ERROR_INVALID_FUNCTION) + L" The new file is kept as '" + kept +
                      L"', as it could not be put on the disk.",
                  file.GetErrorText());
        EXPECT_EQ("new content", ReadBytes(kept));
        if (c.older)
        {
            EXPECT_EQ("old", ReadBytes(m_target));
            EXPECT_EQ((FolderNameList{L"kept.dat", L"kept1.dat"}), FolderNames(m_folder.Path()));
            EXPECT_TRUE(DeleteFileW(kept));
        }
        else
        {
            EXPECT_EQ(FolderNameList{L"kept.dat"}, FolderNames(m_folder.Path()));
        }
        EXPECT_TRUE(DeleteFileW(m_target));
    }
}
