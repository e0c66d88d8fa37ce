/*
 * Shows an error box when the sound libraries are unusable, then opens the output at 44,100 Hz
 * either way.
 */
#include "windows/SoundLibrary.h"

#include "windows/Services.h"
#include "media/SoundEngine.h"
#include "platform/Dialogs.h"

void CheckSoundLibrary(const Services &services)
{
    if (!SoundEngine::librariesUsable())
        services.dialogs.message(nullptr, QStringLiteral("播放声音的库文件版本不合适!"), QStringLiteral("Error"),
                                 MessageIcon::Error);
    services.sound.init(44100);
}
