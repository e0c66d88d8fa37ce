#pragma once

struct Services;

// The sound library check that windows with sound of their own make when
// they are created: a box when the libraries found at run time cannot play
// our sounds (and the program goes on, silent), then the output opened at
// 44,100 Hz. Opening twice changes nothing.
void CheckSoundLibrary(const Services &services);
