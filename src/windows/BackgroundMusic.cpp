/*
 * Plays one looping background stream on the shared MusicChannel, and pauses and resumes it around
 * module windows. The channel handle lives in AppState, so every caller works on the same stream.
 */
#include "windows/BackgroundMusic.h"

#include "windows/AppState.h"
#include "windows/Services.h"
#include "platform/DataFolder.h"
#include "media/SoundEngine.h"

void StartBackgroundMusic(const Services &services)
{
    // The old stream is freed first, so calling this again replaces the music rather than adding a
    // second loop.
    services.sound.freeStream(services.state.MusicChannel);
    services.state.MusicChannel = services.sound.createStream(
        services.data.resolve(QStringLiteral("DATA\\Sound\\bguse\\bg.mp3")));
    services.sound.setLooping(services.state.MusicChannel, true);
    services.sound.play(services.state.MusicChannel);
}

namespace ModuleMusic {

void shown(const Services &services)
{
    if (services.state.MusicOn == 1)
        services.sound.stop(services.state.MusicChannel);
}

void closed(const Services &services)
{
    if (services.state.MusicOn == 1)
        services.sound.play(services.state.MusicChannel);
}

} // namespace ModuleMusic
