#pragma once

// Whether the scenes are changing, kept on this floor so that layers and
// touch components can keep touches away without knowing the scene manager
// above. The scene manager is the only writer; with none, nothing switches
// and both flags stay down.
class SceneSwitchFlags {
public:
    SceneSwitchFlags() = delete;

    // From the start of a switch to its finish.
    static bool isSwitching();
    // Up with isSwitching, and also ahead of it for a scene with a change
    // pending; what touch components look at.
    static bool isSwitching4TouchComponent();

    static void setSwitching(bool on);
    static void setSwitching4TouchComponent(bool on);
};
