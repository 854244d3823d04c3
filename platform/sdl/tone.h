// What the rest of the desktop host needs of the tone.
#pragma once

// Silences the tone for good; false when the sound system hangs and still has a thread of ours.
bool ShutDownTone();
