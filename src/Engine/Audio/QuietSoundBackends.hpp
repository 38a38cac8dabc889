#pragma once
// OpenAL and the ALSA library it loads write their own lines to the terminal
// when no sound output can be opened: about ten lines for one fact the
// runtime logs itself ("No audio output: ..."). This keeps them quiet.

namespace Engine {

// Before the first OpenAL call: OpenAL's log off (unless ALSOFT_LOGLEVEL is
// set by the user) and ALSA's error lines dropped, if the ALSA library is
// there. Safe to call more than once.
void QuietSoundBackends();

}  // namespace Engine
