#pragma once

#include "tools/host/Clip.h"

namespace velturamic::host
{
/** Four bars of electric piano, bass and drums: stereo, 44.1 kHz, ten seconds, the same on every call. The long piano
    notes show wow and flutter, the drums show saturation, and the last chord dies away into the hiss.
*/
Clip makeDemoClip();
} // namespace velturamic::host
