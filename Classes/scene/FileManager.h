#pragma once
#include <string>

// The facade of the shared archive loader. This form keeps only whether the
// base archives were asked for; there is no loader yet, so nothing is bound
// and a leaving scene has no group bindings to release. The loader, binding
// and loading come later.
class FileManager {
public:
    static FileManager* shared();

    // First call only: binds the base archives.
    void initialize();
    bool isInitialized() const { return _initialized; }
    bool hasLoader() const { return false; }
    // Releases every group binding of the loader, when the loader exists.
    void unbindAllGroups() {}

    // --- sprite sheets (least form: through the engine's file lookup; the
    // archive paths come with the loader). Loads a .plist sheet and its .png
    // into the frame cache; false, logged, when it cannot be read.
    bool loadSpriteFrames(const std::string& plist);

private:
    FileManager() = default;
    bool _initialized = false;
};
