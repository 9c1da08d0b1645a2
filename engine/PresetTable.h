#pragma once

#include "engine/ParameterTable.h"

namespace velturamic
{
struct PresetSetting
{
    int slot = Slot::none;
    float value = 0.0f; ///< normalised: 1 is on for a switch and the second entry for a choice
};

struct PresetDefinition
{
    const char* key;
    const char* displayName;
    std::array<PresetSetting, Slot::count> settings; ///< in the order they are applied; the rest have no slot
};

// clang-format off
/** The built-in presets, in the order of the editor's list. A parameter that a preset leaves out keeps its value. */
inline constexpr std::array<PresetDefinition, 6> presetTable { {
    { "default", "default preset",
      { { { Slot::power, 1 }, { Slot::output, 1.0f }, { Slot::wow, 0.0f }, { Slot::preamp, 0.5f },
          { Slot::equalizer, 0 }, { Slot::noise, 0.3f }, { Slot::tapeAge, 0 }, { Slot::flutter, 0.0f },
          { Slot::dryWet, 1.0f } } } },
    { "oldtape", "old tape",
      { { { Slot::power, 1 }, { Slot::preamp, 0.8f }, { Slot::output, 0.5f }, { Slot::wow, 1.0f },
          { Slot::equalizer, 1 }, { Slot::noise, 1.0f }, { Slot::tapeAge, 1 }, { Slot::flutter, 0.7f } } } },
    { "tapewarmth", "smooth tape",
      { { { Slot::power, 1 }, { Slot::preamp, 0.5f }, { Slot::output, 1.0f }, { Slot::noise, 0.1f },
          { Slot::wow, 0.0f }, { Slot::equalizer, 0 }, { Slot::tapeAge, 0 }, { Slot::flutter, 0.0f } } } },
    { "pushing", "pushing",
      { { { Slot::power, 1 }, { Slot::preamp, 0.6f }, { Slot::output, 0.4f }, { Slot::noise, 0.5f },
          { Slot::wow, 0.3f }, { Slot::equalizer, 0 }, { Slot::tapeAge, 0 }, { Slot::flutter, 0.3f } } } },
    { "oversaturated", "over saturated",
      { { { Slot::power, 1 }, { Slot::preamp, 0.8f }, { Slot::output, 0.3f }, { Slot::noise, 0.6f },
          { Slot::wow, 0.2f }, { Slot::equalizer, 0 }, { Slot::tapeAge, 0 }, { Slot::flutter, 0.2f } } } },
    { "lofi", "lofi",
      { { { Slot::power, 1 }, { Slot::preamp, 0.8f }, { Slot::output, 0.3f }, { Slot::noise, 0.6f },
          { Slot::wow, 0.7f }, { Slot::equalizer, 1 }, { Slot::tapeAge, 0 }, { Slot::flutter, 0.7f } } } },
} };
// clang-format on
} // namespace velturamic
