#include "base/Settings.h"

namespace engine {

// Every built-in setting, one row each: name, default, secret, what it is.
// Later features add their rows to the section they belong to.
const std::vector<Settings::Row>& builtinSettingsTable() {
    static const std::vector<Settings::Row> rows = {
        // --- engine: files and storage
        {"engine.writable_dir", "", false, "writable directory; empty picks a per-user data directory"},
        {"engine.userdefault_file", "UserDefault.xml", false, "file name of the engine's key-value store"},
        // --- engine: frame and view
        {"engine.frame_width", "1080", false, "frame width in pixels"},
        {"engine.frame_height", "1920", false, "frame height in pixels"},
        {"engine.timezone", "", false, "time zone for local time (empty: the process's own)"},
    };
    return rows;
}

}  // namespace engine
