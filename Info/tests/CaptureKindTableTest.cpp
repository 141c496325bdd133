#include "Info/CaptureKindItems.h"

#include <gtest/gtest.h>

// Every record type finds the kind it belongs to, and nothing else: a kind itself, a
// destination (of screen capture, found through the destination table), or a recording
// or playing of the kind it follows.
TEST(CaptureKindTableTest, EachRecordTypeFindsItsKindAndOperation)
{
    const struct
    {
        int type;
        int kind;          // FindCaptureKind's, 0 for none
        int operationKind; // FindKindOfOperation's, 0 for none
        bool playing;
    } cases[] = {
        {0, 0, 0, false},
        {SP_SCREEN_CAPTURE, CT_SCREEN, 0, false},
        {SP_MOVIE_CAPTURE, CT_MOVIE, 0, false},
        {CT_NONE, 0, 0, false},
        {SP_SC_FILE, 0, 0, false},
        {SP_SC_WEB, 0, 0, false},
        {SP_CBT_RECORDING, 0, CT_TRAINING, false},
        {SP_CBT_PLAYING, 0, CT_TRAINING, true},
        {SP_AUDIO_PLAYING, 0, CT_AUDIO, true},
        {SP_VIDEO_RECORDING, 0, CT_VIDEO, false},
        {SP_PRESENTATION_RECORDING, 0, CT_MOVIE, false},
        {SP_PRESENTATION_PLAYING, 0, CT_MOVIE, true},
        {SP_REGISTRY_RECORDING, 0, 0, false},
        {SP_SC_SETTINGS, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        const CaptureKindEntry* kind = FindCaptureKind(c.type);
        EXPECT_EQ(c.kind, kind ? kind->type : 0);
        const CaptureKindEntry* owner = FindKindOfOperation(c.type);
        EXPECT_EQ(c.operationKind, owner ? owner->type : 0);
        const KindOperation* operation = FindKindOperation(c.type);
        EXPECT_EQ(c.operationKind != 0, operation != nullptr);
        if (operation)
        {
            EXPECT_EQ(c.type, operation->type);
        }
        EXPECT_EQ(c.playing, IsPlayingOperation(c.type));
    }
}

// The operations' rows make and flag records of their own type, as the configuration
// file and the wizard rely on.
TEST(CaptureKindTableTest, EachOperationMakesAndFlagsARecordOfItsType)
{
    for (int i = 0; i < kKindOperationCount; ++i)
    {
        const int type = KindOperationAt(static_cast<std::size_t>(i));
        SCOPED_TRACE(type);
        const KindOperation* operation = FindKindOperation(type);
        ASSERT_NE(nullptr, operation);
        std::unique_ptr<SendParam> record = operation->create();
        EXPECT_EQ(type, record->GetType());
        operation->setDisplayFlag(*record, true);
        EXPECT_TRUE(record->IsDisplayFlagOn());
        operation->setDisplayFlag(*record, false);
        EXPECT_FALSE(record->IsDisplayFlagOn());
    }
    EXPECT_EQ(0, KindOperationAt(kKindOperationCount));
}

// The items below each kind in the tree and the type lists: screen capture's eleven
// destinations, every other kind's recording then playing.
TEST(CaptureKindTableTest, EachKindListsItsItems)
{
    const std::vector<CaptureKindItem> screen = CaptureKindItems(CaptureKindOf(CT_SCREEN));
    ASSERT_EQ(static_cast<size_t>(kDestinationCount), screen.size());
    EXPECT_EQ(SP_SC_CLIPBOARD, screen.front().type);
    EXPECT_STREQ(L"Clipboard", screen.front().name);
    const std::vector<CaptureKindItem> audio = CaptureKindItems(CaptureKindOf(CT_AUDIO));
    ASSERT_EQ(2u, audio.size());
    EXPECT_EQ(SP_AUDIO_RECORDING, audio[0].type);
    EXPECT_STREQ(L"Recording", audio[0].name);
    EXPECT_EQ(SP_AUDIO_PLAYING, audio[1].type);
    EXPECT_STREQ(L"Playing", audio[1].name);
}
