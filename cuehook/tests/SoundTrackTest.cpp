// The training's sound track: its wave path, the store's use of it while recording,
// saving and playing, and what happens while no audio engine is built in.
#include "common/PathHelpers.h"
#include "cuehook/CEventManager.h"
#include "cuehook/tests/CuehookTestSupport.h"
#include "testing/FailingReplacements.h"
#include "testing/HeldFile.h"
#include "testing/TestFolder.h"
#include <gtest/gtest.h>

namespace
{
// What the fake engines of one test were asked to do.
struct EngineLog
{
    std::vector<std::string> calls;
    CString wavPath;
    CString device;
    CString inputPin;
    const WAVEFORMATEX* format = nullptr;
    HRESULT startResult = S_OK;
    HRESULT stopResult = S_OK;
    int alive = 0; // engines made and not destroyed
};

class CFakeEngine : public ISoundTrackEngine
{
public:
    explicit CFakeEngine(EngineLog& log) : m_log(log) { ++m_log.alive; }
    ~CFakeEngine() override { --m_log.alive; }

    HRESULT StartRecording(const CString& wavPath, const CString& device, const WAVEFORMATEX* format,
                           const CString& inputPin) override
    {
        m_log.calls.push_back("StartRecording");
        m_log.wavPath = wavPath;
        m_log.device = device;
        m_log.format = format;
        m_log.inputPin = inputPin;
        m_recording = m_log.startResult >= 0;
        return m_log.startResult;
    }
    // The sound recorded, whether the stop works or not.
    HRESULT StopRecording() override
    {
        if (m_recording)
            WriteBytes(m_log.wavPath, "new sound");
        m_recording = m_log.stopResult < 0;
        Note("StopRecording");
        return m_log.stopResult;
    }
    HRESULT PauseRecording() override { return Note("PauseRecording"); }
    HRESULT ResumeRecording() override { return Note("ResumeRecording"); }
    HRESULT StartPlaying(const CString& wavPath, int) override
    {
        m_log.wavPath = wavPath;
        m_playing = true;
        return Note("StartPlaying");
    }
    HRESULT StopPlaying() override
    {
        m_playing = m_log.stopResult < 0;
        Note("StopPlaying");
        return m_log.stopResult;
    }
    HRESULT PausePlaying() override { return Note("PausePlaying"); }
    HRESULT ResumePlaying() override { return Note("ResumePlaying"); }
    bool IsRecording() const override { return m_recording; }
    bool IsPlaying() const override { return m_playing; }
    HRESULT GetInputPinProperties(const InputPinValues& values) override
    {
        return static_cast<HRESULT>(values[0] + values[8]);
    }
    CString GetErrorText() const override { return L"The fake audio device is unplugged."; }

private:
    HRESULT Note(const char* call)
    {
        m_log.calls.push_back(call);
        return S_OK;
    }

    EngineLog& m_log;
    bool m_recording = false;
    bool m_playing = false;
};

SoundEngineFactory FakeEngines(EngineLog& log)
{
    return [&log] { return std::make_unique<CFakeEngine>(log); };
}

// Starts a recording with sound for the training file training.
bool StartSoundRecording(CEventManager& store, const CString& training, CString& error)
{
    const CString device = L"Line In", pin = L"Microphone";
    static const WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 8000, 16000, 2, 16, 0};
    store.SetSoundFileName(training);
    return store.StartRecorder(&device, &format, &pin, false, false, true, true, &error);
}

void RecordOneEvent(CEventManager& store)
{
    const EVENTMSG event = MakeEvent(WM_KEYDOWN, 'A', 1, 5);
    store.OnRecordEvent(HC_ACTION, &event);
}

UINT LoadedEventCount(const CString& training)
{
    CEventManager reader;
    CString error;
    EXPECT_TRUE(reader.LoadCBTFile(training, &error)) << error.ToAnsi();
    return reader.GetEventCount();
}

bool Mentions(const CString& text, const CString& part)
{
    return text.Find(part) >= 0;
}

class SoundTrackTest : public ::testing::Test
{
protected:
    // Writes an older training and sound track of the name, then records one event with
    // sound for it.
    void RecordBesideOlderPair(CEventManager& store, const CString& training)
    {
        WriteBytes(training, "older training");
        WriteBytes(WithExtension(training, L".wav"), "older sound");
        store.CreateSoundTrack(FakeEngines(m_log));
        ASSERT_TRUE(StartSoundRecording(store, training, m_error)) << m_error.ToAnsi();
        RecordOneEvent(store);
    }

    EngineLog m_log;
    TestFolder m_folder;
    CString m_path = m_folder / L"sound.vtf";
    CString m_error;
};
} // namespace

TEST(SoundTrack, TheWavePathIsTheTrainingFileWithTheExtensionWav)
{
    struct Case
    {
        const wchar_t* training;
        const wchar_t* wav;
    } cases[] = {
        {L"C:\\Trainings\\setup.vtf", L"C:\\Trainings\\setup.wav"},
        {L"C:\\Trainings.old\\setup", L"C:\\Trainings.old\\setup.wav"},
        {L"D:\\a\\b.c\\name.two.vtf", L"D:\\a\\b.c\\name.two.wav"},
        {L"name.vtf", L"name.wav"},
    };
    CSoundTrack track(nullptr);
    for (const Case& c : cases)
    {
        track.SetWavPath(c.training);
        EXPECT_EQ(CString(c.wav), track.GetWavPath());
    }
}

TEST_F(SoundTrackTest, AnEngineThatCannotBeMadeFailsRecordingAndPlayingWithAText)
{
    CEventManager store;
    store.CreateSoundTrack([] { return std::unique_ptr<ISoundTrackEngine>(); });
    EXPECT_FALSE(StartSoundRecording(store, m_path, m_error));
    EXPECT_EQ(L"The audio engine of the sound track could not be created.", m_error);
    EXPECT_TRUE(store.IsRecording()); // the caller stops it
    store.StopRecorder(true);
    EXPECT_EQ(1, store.GetInputPinProperties({1, 2, 3, 4, 5, 6, 7, 8, 9}));

    ASSERT_TRUE(store.LoadCBTFile(GoldenPath(L"three_events_sound.vtf"), &m_error)) << m_error.ToAnsi();
    EXPECT_FALSE(store.StartSoundPlayer(true, &m_error));
    EXPECT_EQ(L"The audio engine of the sound track could not be created.", m_error);
}

// The engine records into a temporary file beside the wave file; a recording stopped
// without a save keeps no sound.
TEST_F(SoundTrackTest, RecordingStartsTheEngineBesideTheWavePathWithTheDeviceFormatAndPin)
{
    CEventManager store;
    store.CreateSoundTrack(FakeEngines(m_log));
    ASSERT_TRUE(StartSoundRecording(store, m_folder / L"setup.vtf", m_error)) << m_error.ToAnsi();
    EXPECT_EQ(m_folder / L"~vel", m_log.wavPath.Left(m_folder.Path().GetLength() + 5));
    EXPECT_EQ(L".tmp", m_log.wavPath.Right(4));
    EXPECT_EQ(L"Line In", m_log.device);
    EXPECT_EQ(L"Microphone", m_log.inputPin);
    ASSERT_NE(nullptr, m_log.format);
    EXPECT_EQ(8000u, m_log.format->nSamplesPerSec);
    store.PauseRecorder();
    store.ResumeRecorder();
    EXPECT_EQ(std::vector<std::string>({"StartRecording", "PauseRecording", "ResumeRecording"}), m_log.calls);
    EXPECT_EQ(10, store.GetInputPinProperties({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    store.StopRecorder(true);
    EXPECT_EQ(FolderNameList(), FolderNames(m_folder.Path()));
}

TEST_F(SoundTrackTest, AFailingEngineGivesItsText)
{
    m_log.startResult = E_FAIL;
    CEventManager store;
    store.CreateSoundTrack(FakeEngines(m_log));
    EXPECT_FALSE(StartSoundRecording(store, m_path, m_error));
    EXPECT_EQ(L"The fake audio device is unplugged.", m_error);
    store.StopRecorder(true);
    EXPECT_EQ(FolderNameList(), FolderNames(m_folder.Path()));
}

TEST_F(SoundTrackTest, SavingStopsTheSoundRecordingEvenWithNoEventsToWrite)
{
    for (bool withEvents : {false, true})
    {
        m_log.calls.clear();
        CEventManager store;
        store.CreateSoundTrack(FakeEngines(m_log));
        ASSERT_TRUE(StartSoundRecording(store, m_path, m_error));
        if (withEvents)
            RecordOneEvent(store);
        ASSERT_TRUE(store.SaveCBTFile(m_path, &m_error));
        EXPECT_EQ(std::vector<std::string>({"StartRecording", "StopRecording"}), m_log.calls) << withEvents;
        store.StopRecorder(true);
    }
    const Bytes saved = ReadBytes<Bytes>(m_path);
    ASSERT_EQ(60u + 24 + 1, saved.size());
    EXPECT_EQ(1, saved.back()); // the training has a sound track
    EXPECT_EQ("new sound", ReadBytes(m_folder / L"sound.wav"));
    EXPECT_EQ(FolderNameList({L"sound.vtf", L"sound.wav"}), FolderNames(m_folder.Path()));
}

TEST_F(SoundTrackTest, ATrainingWithSoundPlaysItWhenTheCallerWantsIt)
{
    for (bool wanted : {false, true})
    {
        m_log.calls.clear();
        CEventManager store;
        store.CreateSoundTrack(FakeEngines(m_log));
        const CString training = GoldenPath(L"three_events_sound.vtf");
        ASSERT_TRUE(store.LoadCBTFile(training, &m_error));
        EXPECT_TRUE(store.StartSoundPlayer(wanted, &m_error));
        ASSERT_TRUE(store.StartPlayer(false, false, 0));
        store.PausePlayer();
        store.ResumePlayer();
        store.StopPlayer(false);
        if (!wanted)
        {
            EXPECT_TRUE(m_log.calls.empty());
            continue;
        }
        EXPECT_EQ(std::vector<std::string>({"StartPlaying", "PausePlaying", "ResumePlaying", "StopPlaying"}),
                  m_log.calls);
        EXPECT_EQ(training.Left(training.GetLength() - 3) + L"wav", m_log.wavPath);
    }
}

TEST_F(SoundTrackTest, ATrainingWithoutSoundNeverStartsTheEngine)
{
    CEventManager store;
    store.CreateSoundTrack(FakeEngines(m_log));
    ASSERT_TRUE(store.LoadCBTFile(GoldenPath(L"three_events.vtf"), &m_error));
    EXPECT_TRUE(store.StartSoundPlayer(true, &m_error));
    EXPECT_TRUE(m_log.calls.empty());
}

// The engine's COM objects go at the end of every stop, on the caller's thread, whether the
// stop worked or not: none is left for the library's unloading to release.
TEST_F(SoundTrackTest, EveryStopLetsTheEngineGoEvenWhenTheStopFails)
{
    enum Stop
    {
        kSave,          // the save ends the sound recording
        kStopRecorder,  // a recording stopped without a save
        kStopPlayer,
        kStopSoundPlayer,
    };
    for (HRESULT stopResult : {S_OK, E_FAIL})
        for (Stop stop : {kSave, kStopRecorder, kStopPlayer, kStopSoundPlayer})
        {
            SCOPED_TRACE(testing::Message() << "stop " << stop << ", result " << std::hex << stopResult);
            m_log.stopResult = stopResult;
            CEventManager store;
            store.CreateSoundTrack(FakeEngines(m_log));
            if (stop == kSave || stop == kStopRecorder)
            {
                ASSERT_TRUE(StartSoundRecording(store, m_path, m_error)) << m_error.ToAnsi();
                if (stop == kSave)
                {
                    EXPECT_TRUE(store.SaveCBTFile(m_path, &m_error)) << "no event to write";
                }
                store.StopRecorder(true);
            }
            else
            {
                ASSERT_TRUE(store.LoadCBTFile(GoldenPath(L"three_events_sound.vtf"), &m_error));
                ASSERT_TRUE(store.StartSoundPlayer(true, &m_error)) << m_error.ToAnsi();
                ASSERT_TRUE(store.StartPlayer(false, false, 0));
                if (stop == kStopSoundPlayer)
                {
                    EXPECT_EQ(stopResult >= 0, store.StopSoundPlayer(&m_error));
                }
                store.StopPlayer(true);
            }
            EXPECT_EQ(0, m_log.alive);
        }
}

TEST_F(SoundTrackTest, AStartOverARunningEngineLetsItGoEvenWhenItsStopFails)
{
    m_log.stopResult = E_FAIL;
    CSoundTrack track(FakeEngines(m_log));
    track.SetWavPath(m_folder / L"setup.vtf");
    ASSERT_TRUE(track.StartRecording(L"Line In", nullptr, L"Microphone"));
    EXPECT_FALSE(track.StartPlaying());
    EXPECT_EQ(L"The fake audio device is unplugged.", track.GetErrorText());
    EXPECT_EQ(0, m_log.alive);
}

namespace
{
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// What another program does while the save puts its files on the disk (flush) and while a
// move it refused waits (retry); both steps are as before once the object goes.
class CommitSteps
{
public:
    CommitSteps(CFileReplacement::FlushHook flush, CFileReplacement::RetryHook retry)
        : m_flush(CFileReplacement::SetFlushHook(std::move(flush))),
          m_retry(CFileReplacement::SetRetryHook(std::move(retry)))
    {
    }
    ~CommitSteps()
    {
        CFileReplacement::SetFlushHook(m_flush);
        CFileReplacement::SetRetryHook(m_retry);
    }
    CommitSteps(const CommitSteps&) = delete;
    CommitSteps& operator=(const CommitSteps&) = delete;

private:
    CFileReplacement::FlushHook m_flush;
    CFileReplacement::RetryHook m_retry;
};

// The file opened for reading with no sharing, as a player that holds it alone.
HANDLE OpenAlone(const CString& path)
{
    return CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// The path the text gives in quotes right after the words; empty when the words are not there.
CString QuotedAfter(const CString& text, const CString& words)
{
    const int start = text.Find(words);
    if (start < 0)
        return CString();
    const int from = start + words.GetLength();
    return text.Mid(from, text.Find(L'\'', from) - from);
}
} // namespace

// A training and its sound track are one record. Beside an older pair both new files take
// the older ones' places, also when a program holds one of them for a moment; when a
// program holds one older file so that it cannot go, both are kept under the first number
// free for both (an orphan "lesson1.wav" is passed over), the older pair stays byte for
// byte, and the text names the held file and both kept ones.
TEST_F(SoundTrackTest, ATrainingAndItsSoundAreSavedAsOneBesideAHeldOlderPair)
{
    const struct
    {
        const char* what;
        const wchar_t* held;
        DWORD share;
        HeldFile::Release release;
        bool replaced;
    } cases[] = {
        {"a player holds the older sound alone", L"lesson.wav", 0, HeldFile::HOLDS, false},
        {"a player reads the older sound", L"lesson.wav", FILE_SHARE_READ, HeldFile::HOLDS, false},
        {"an indexer reads the older sound", L"lesson.wav", kShareAll, HeldFile::HOLDS, true},
        {"an editor holds the older training alone", L"lesson.vtf", 0, HeldFile::HOLDS, false},
        {"an indexer reads the older training", L"lesson.vtf", kShareAll, HeldFile::HOLDS, true},
        {"a scanner lets the older sound go", L"lesson.wav", 0, HeldFile::LETS_GO_ON_RETRY, true},
        {"a scanner lets the older training go", L"lesson.vtf", 0, HeldFile::LETS_GO_ON_RETRY, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        WriteBytes(folder / L"lesson1.wav", "orphan sound");
        CEventManager store;
        ASSERT_NO_FATAL_FAILURE(RecordBesideOlderPair(store, folder / L"lesson.vtf"));
        auto holder = std::make_unique<HeldFile>(folder / c.held, c.share, c.release);
        ASSERT_TRUE(holder->WasOpened());
        EXPECT_EQ(c.replaced, store.SaveCBTFile(folder / L"lesson.vtf", &m_error)) << m_error.ToAnsi();
        store.StopRecorder(true);
        if (c.release == HeldFile::LETS_GO_ON_RETRY)
        {
            EXPECT_GT(holder->Refusals(), 0);
        }
        holder.reset();

        const CString training = folder / (c.replaced ? L"lesson.vtf" : L"lesson2.vtf");
        const CString sound = folder / (c.replaced ? L"lesson.wav" : L"lesson2.wav");
        EXPECT_EQ(1u, LoadedEventCount(training));
        EXPECT_EQ("new sound", ReadBytes(sound));
        EXPECT_EQ("orphan sound", ReadBytes(folder / L"lesson1.wav"));
        if (c.replaced)
        {
            EXPECT_EQ(FolderNameList({L"lesson.vtf", L"lesson.wav", L"lesson1.wav"}), FolderNames(folder.Path()));
            continue;
        }
        EXPECT_EQ("older training", ReadBytes(folder / L"lesson.vtf"));
        EXPECT_EQ("older sound", ReadBytes(folder / L"lesson.wav"));
        EXPECT_EQ(FolderNameList({L"lesson.vtf", L"lesson.wav", L"lesson1.wav", L"lesson2.vtf", L"lesson2.wav"}),
                  FolderNames(folder.Path()));
        EXPECT_TRUE(Mentions(m_error, L"'" + folder / c.held + L"' cannot be replaced")) << m_error.ToAnsi();
        EXPECT_TRUE(Mentions(m_error, L"kept as '" + training + L"' with its sound track '" + sound + L"'"))
            << m_error.ToAnsi();
    }
}

// A sound that could not be recorded whole, or at all, fails the save with its text; the
// events are kept all the same, and a training without its sound says it has none, so that
// an older sound of the name is never played with it.
TEST_F(SoundTrackTest, ASoundThatCouldNotBeSavedFailsTheSaveAndTheEventsAreKept)
{
    const struct
    {
        const char* what;
        HRESULT startResult;
        HRESULT stopResult;
        const char* sound; // what the wave file holds afterwards
        BYTE soundFlag;
    } cases[] = {
        {"the stop fails", S_OK, E_FAIL, "new sound", 1},
        {"the start failed", E_FAIL, S_OK, "older sound", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        WriteBytes(folder / L"lesson.wav", "older sound");
        m_log.startResult = c.startResult;
        m_log.stopResult = c.stopResult;
        CEventManager store;
        store.CreateSoundTrack(FakeEngines(m_log));
        StartSoundRecording(store, folder / L"lesson.vtf", m_error);
        RecordOneEvent(store);
        EXPECT_FALSE(store.SaveCBTFile(folder / L"lesson.vtf", &m_error));
        EXPECT_EQ(L"The fake audio device is unplugged.", m_error);
        store.StopRecorder(true);
        EXPECT_EQ(1u, LoadedEventCount(folder / L"lesson.vtf"));
        EXPECT_EQ(c.soundFlag, ReadBytes<Bytes>(folder / L"lesson.vtf").back());
        EXPECT_EQ(c.sound, ReadBytes(folder / L"lesson.wav"));
        EXPECT_EQ(FolderNameList({L"lesson.vtf", L"lesson.wav"}), FolderNames(folder.Path()));
    }
}

// An older file that its holder removes while the save waits for it leaves its name free:
// the new pair takes both names and the save succeeds.
TEST_F(SoundTrackTest, AnOlderFileRemovedByItsHolderDuringTheWaitLeavesItsNameToTheNewPair)
{
    CEventManager store;
    ASSERT_NO_FATAL_FAILURE(RecordBesideOlderPair(store, m_folder / L"lesson.vtf"));
    CKernelHandle holder(OpenAlone(m_folder / L"lesson.wav"));
    ASSERT_TRUE(holder.IsValid());
    const CString older = m_folder / L"lesson.wav";
    CommitSteps steps(nullptr, [&holder, older](DWORD) {
        if (!holder.IsValid())
            return;
        holder.Reset();
        DeleteFileW(older);
    });
    EXPECT_TRUE(store.SaveCBTFile(m_folder / L"lesson.vtf", &m_error)) << m_error.ToAnsi();
    store.StopRecorder(true);
    EXPECT_FALSE(holder.IsValid());
    EXPECT_EQ(1u, LoadedEventCount(m_folder / L"lesson.vtf"));
    EXPECT_EQ("new sound", ReadBytes(m_folder / L"lesson.wav"));
    EXPECT_EQ(FolderNameList({L"lesson.vtf", L"lesson.wav"}), FolderNames(m_folder.Path()));
}

// The new sound cannot take its place, and by then a program holds the new training at its
// target's name, so it cannot go back: no older file is put back beside it (an older sound
// with the new training would play another recording's sound). Each older file stays
// whole where the text says, and the text, which names five long paths here, is not cut.
TEST_F(SoundTrackTest, ANewTrainingThatCannotGoBackKeepsBothOlderFilesAsideAndNamed)
{
    const CString folder = m_folder / CString(L'f', 100).GetString();
    ASSERT_TRUE(CreateDirectoryW(folder, nullptr));
    const CString training = folder + L"\\lesson.vtf", sound = folder + L"\\lesson.wav";
    CEventManager store;
    ASSERT_NO_FATAL_FAILURE(RecordBesideOlderPair(store, training));
    const CString newSound = m_log.wavPath;
    CKernelHandle soundHolder, trainingHolder;
    CommitSteps steps(
        [&soundHolder, newSound](const CString& written) {
            if (written == newSound)
                soundHolder.Reset(OpenAlone(newSound));
            return static_cast<DWORD>(ERROR_SUCCESS);
        },
        [&trainingHolder, training](DWORD) {
            if (!trainingHolder.IsValid())
                trainingHolder.Reset(OpenAlone(training));
        });
    EXPECT_FALSE(store.SaveCBTFile(training, &m_error));
    store.StopRecorder(true);
    ASSERT_TRUE(soundHolder.IsValid() && trainingHolder.IsValid());
    soundHolder.Reset();
    trainingHolder.Reset();

    EXPECT_EQ(1u, LoadedEventCount(training));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(sound)) << m_error.ToAnsi();
    EXPECT_GT(m_error.GetLength(), 500);
    EXPECT_TRUE(Mentions(m_error, L"kept as '" + training + L"' with its sound track '" + newSound + L"'"))
        << m_error.ToAnsi();
    EXPECT_EQ("new sound", ReadBytes(newSound));
    const struct
    {
        CString target;
        const char* bytes;
    } olderFiles[] = {{training, "older training"}, {sound, "older sound"}};
    for (const auto& older : olderFiles)
    {
        const CString kept = QuotedAfter(m_error, L"The older file '" + older.target + L"' is kept as '");
        ASSERT_FALSE(kept.IsEmpty()) << m_error.ToAnsi();
        EXPECT_EQ(older.bytes, ReadBytes(kept));
    }
}
