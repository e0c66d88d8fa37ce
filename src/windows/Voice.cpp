/*
 * Plays named clips on the one voice channel kept in the app state, always freeing the previous
 * stream first, and stops that channel on request.
 */
#include "windows/Voice.h"

#include "windows/AppState.h"
#include "windows/Services.h"
#include "platform/DataFolder.h"
#include "media/SoundEngine.h"

void PlayVoice(const Services &services, const QString &name, const QString &folder)
{
    // The voice before stops even when the new one cannot play.
    services.sound.freeStream(services.state.VoiceChannel);
    services.state.VoiceChannel = 0;
    // A folder that is not a plain name is refused only after the old voice is freed, so the
    // channel is left at 0.
    if (!folder.isEmpty() && !DataFolder::isPlainName(folder))
        return;
    const QString sounds = QStringLiteral("DATA\\Sound");
    const QString path =
        services.data.resolveName(folder.isEmpty() ? sounds : sounds + u'\\' + folder, name, QStringLiteral(".mp3"));
    // An empty path from resolveName leaves the channel at 0, so nothing plays.
    if (path.isEmpty())
        return;
    services.state.VoiceChannel = services.sound.createStream(path);
    services.sound.play(services.state.VoiceChannel);
}

void StopVoice(const Services &services)
{
    services.sound.stop(services.state.VoiceChannel);
}
