#pragma once

struct Services;

// The looping background music on the shared music channel.

// Starts DATA\Sound\bguse\bg.mp3 afresh: frees what the channel held, then
// loops and plays the new stream. A missing file is silence.
void StartBackgroundMusic(const Services &services);

// The music rule of module windows: the music pauses while a module shows
// and resumes where it stopped when the module closes. Both follow MusicOn,
// so music that the child turned off stays off.
namespace ModuleMusic {
void shown(const Services &services);
void closed(const Services &services);
} // namespace ModuleMusic
