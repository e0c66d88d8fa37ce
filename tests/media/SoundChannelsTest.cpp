/*
 * Checks the program's two shared sound channels, whose handles live in AppState. PlayVoice fills
 * the voice channel and StopVoice pauses it. StartBackgroundMusic loops the music channel, and
 * ModuleMusic pauses and resumes it around a module. Tones are written as files into the test
 * program folder and mixed only when the test renders, so positions come out as exact byte counts.
 * Each PlayVoice frees the voice before it whether or not the new name plays, and leaves
 * VoiceChannel at 0 when nothing plays.
 */
#include "windows/AppState.h"
#include "windows/BackgroundMusic.h"
#include "media/SoundEngine.h"
#include "windows/Voice.h"

#include "SoundFixtures.h"
#include "TestServices.h"

#include <gtest/gtest.h>

namespace {

// The shared music and voice channels. Sound files here are WAV content
// under .mp3 names: the decoder goes by content, and the names are what the
// windows ask for.
struct SoundChannelsTest : ::testing::Test {
    QString addSound(const QString &relativePath, const Tone &tone = {})
    {
        // Writing empty content first creates the file and its folders and yields the full path;
        // writeTone then overwrites that file with WAV data.
        const QString path = t.writeFile(relativePath, {});
        writeTone(path, tone);
        return path;
    }
    void mix(int frames)
    {
        // Two int16 samples per stereo frame, so the buffer holds twice the frame count.
        std::vector<std::int16_t> out(2 * std::size_t(frames));
        t.sound.render(out.data(), frames);
    }

    TestServices t;
    // Declared after t, so these references bind to members that are already constructed.
    SoundEngine &sound = t.sound;
    AppState &state = t.state;
};

TEST_F(SoundChannelsTest, PlayVoiceFindsTheFileWithoutRegardToCase)
{
    addSound(QStringLiteral("Data/sound/bguse/right_1.mp3"));
    addSound(QStringLiteral("Data/sound/TY1.mp3"));

    PlayVoice(t.services, QStringLiteral("right_1"), QStringLiteral("bguse"));
    EXPECT_NE(state.VoiceChannel, 0u);
    EXPECT_TRUE(sound.isPlaying(state.VoiceChannel));

    // The file is TY1.mp3 in the sound folder itself: no folder argument, and a name differing
    // only in case.
    PlayVoice(t.services, QStringLiteral("ty1"));
    EXPECT_TRUE(sound.isPlaying(state.VoiceChannel));

    // Names are mostly Chinese text.
    addSound(QStringLiteral("Data/sound/biaoti/下面哪个数最大.mp3"));
    PlayVoice(t.services, QStringLiteral("下面哪个数最大"), QStringLiteral("biaoti"));
    EXPECT_TRUE(sound.isPlaying(state.VoiceChannel));
}

TEST_F(SoundChannelsTest, ANewVoiceCutsOffTheOneBefore)
{
    addSound(QStringLiteral("DATA/Sound/word/cat.mp3"));
    addSound(QStringLiteral("DATA/Sound/word/dog.mp3"));
    PlayVoice(t.services, QStringLiteral("cat"), QStringLiteral("word"));
    const SoundHandle cat = state.VoiceChannel;
    mix(1000);
    PlayVoice(t.services, QStringLiteral("dog"), QStringLiteral("word"));
    EXPECT_EQ(sound.position(cat), -1);  // freed
    EXPECT_NE(state.VoiceChannel, cat);
    // The new voice is a fresh handle that starts at position 0, not the 1000 frames the old one
    // had reached.
    EXPECT_EQ(sound.position(state.VoiceChannel), 0);
    EXPECT_TRUE(sound.isPlaying(state.VoiceChannel));
}

// Names come from movies and catalogues. Whatever plays nothing still cuts
// off the voice before.
TEST_F(SoundChannelsTest, NamesThatAreNotPlainPlayNothing)
{
    addSound(QStringLiteral("DATA/Sound/word/cat.mp3"));
    addSound(QStringLiteral("DATA/Sound/secret.mp3"));
    addSound(QStringLiteral("outside.mp3"));
    const struct {
        const char *name;
        const char *folder;
    } cases[] = {
        {"../secret", "word"}, {"..", "word"},    {"word/cat", ""},   {"word\\cat", ""}, {"cat", "../word"},
        {"cat", "word/."},     {"cat", "WORD\\"}, {"../../outside", ""}, {"missing", "word"}, {"", "word"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.folder);
        // A voice is played first in every round, so there is always one for the case to cut off;
        // the case must free it and leave VoiceChannel at 0.
        PlayVoice(t.services, QStringLiteral("cat"), QStringLiteral("word"));
        const SoundHandle before = state.VoiceChannel;
        ASSERT_NE(before, 0u);
        PlayVoice(t.services, QString::fromUtf8(c.name), QString::fromUtf8(c.folder));
        EXPECT_EQ(state.VoiceChannel, 0u);
        EXPECT_EQ(sound.position(before), -1);
    }
}

TEST_F(SoundChannelsTest, StopVoiceKeepsItsPlace)
{
    addSound(QStringLiteral("DATA/Sound/word/cat.mp3"));
    StopVoice(t.services);  // nothing playing: harmless
    PlayVoice(t.services, QStringLiteral("cat"), QStringLiteral("word"));
    // 4410 frames move the position past 0, so the check below shows that stopping keeps the
    // handle and its place.
    mix(4410);
    StopVoice(t.services);
    EXPECT_FALSE(sound.isPlaying(state.VoiceChannel));
    EXPECT_GT(sound.position(state.VoiceChannel), 0);
}

TEST_F(SoundChannelsTest, BackgroundMusicLoopsAndModulesPauseIt)
{
    addSound(QStringLiteral("Data/Sound/BGUSE/bg.mp3"), {44100, 2, 0.5});
    state.MusicOn = 1;
    StartBackgroundMusic(t.services);
    const SoundHandle music = state.MusicChannel;
    ASSERT_NE(music, 0u);
    mix(30000);  // past the end of the 0.5 s file: it loops
    EXPECT_TRUE(sound.isPlaying(music));
    const std::int64_t at = sound.position(music);
    // The file holds 0.5 s at 44,100 Hz, which is 22,050 frames. 30,000 frames wrap to 7,950, and
    // at 4 bytes per stereo frame that is 31,800 bytes.
    EXPECT_EQ(at, (30000 - 22050) * 4);

    ModuleMusic::shown(t.services);
    EXPECT_FALSE(sound.isPlaying(music));
    // Mixed while paused, so an unchanged position after closed proves the pause held.
    mix(1000);
    ModuleMusic::closed(t.services);
    EXPECT_TRUE(sound.isPlaying(music));
    EXPECT_EQ(sound.position(music), at);  // resumed, not restarted

    // Music the child turned off stays off through a module.
    sound.stop(music);
    state.MusicOn = 0;
    ModuleMusic::shown(t.services);
    ModuleMusic::closed(t.services);
    EXPECT_FALSE(sound.isPlaying(music));

    // Starting again replaces the stream.
    StartBackgroundMusic(t.services);
    // Position -1 means the old handle was freed, not reused, and the new one in MusicChannel
    // plays.
    EXPECT_EQ(sound.position(music), -1);
    EXPECT_TRUE(sound.isPlaying(state.MusicChannel));
}

TEST_F(SoundChannelsTest, MissingMusicIsSilence)
{
    state.MusicOn = 1;
    StartBackgroundMusic(t.services);
    // With no music file there is no stream, and the module calls must cope with a 0 handle.
    EXPECT_EQ(state.MusicChannel, 0u);
    ModuleMusic::shown(t.services);
    ModuleMusic::closed(t.services);
}

} // namespace
