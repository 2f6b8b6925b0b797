#pragma once
#include <string>
#include <vector>

#include "core/Node.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

// The game's front to the engine's texture cache. Textures are cached under
// a key (their path). Loads may be deferred: then at most one queued file is
// read per timer tick (every 0.05 s) while the loader sits in a scene. Each
// scene adopts the loader node as it initialises; the timer starts again in
// each scene that adopts it. A queued file that cannot be loaded counts as
// done (logged once), so a loading screen never waits for it forever.
class TextureLoader : public engine::Node {
public:
    static constexpr float TIMER_INTERVAL = 0.05f;

    static TextureLoader* shared();

    // A 32 x 32 opaque white texture, cached under FILL_TEXTURE_KEY: what a
    // picture that cannot be named falls back to, and what fills and tints
    // are drawn with. Null without a GL context.
    static constexpr const char* FILL_TEXTURE_KEY = "/fill.png";
    static engine::Texture2D* getFillTexture();

    // Adds the decoded image under the key and returns the texture.
    engine::Texture2D* loadStart(engine::Image* image, const std::string& key);
    // Nothing when the key is cached; deferred: queued; otherwise loaded now.
    void loadStart(const std::string& key, bool deferred);
    void loadStartForResource(const std::string& name, bool deferred);
    // Nothing for a refused name (empty, absolute or climbing out).
    void loadStartForLocal(const std::string& name, bool deferred);

    engine::Texture2D* getTexture(const std::string& key) const;
    engine::Texture2D* getTextureForLocal(const std::string& name) const;
    // Under the engine's full path of the name.
    engine::Texture2D* getTextureForResource(const std::string& name) const;
    bool isLoadTexture(const std::string& key) const;
    // Every queued key is cached or failed (true for an empty queue).
    bool isFinished() const;
    int getLoadCount() const { return static_cast<int>(_queue.size()); }
    const std::vector<std::string>& getQueue() const { return _queue; }

    void removeTexture(engine::Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeUnusedTextures();
    // Every texture, then the queue.
    void removeAllTextures();
    // Empties the queue.
    void reset() {
        _queue.clear();
        _failed.clear();
    }
    void setBackGroundMode(bool on) { _backgroundMode = on; }

    void timerEvent(float dt);
    void onEnter() override;
    bool isTimerScheduled() const { return isScheduled(kTimerKey); }

private:
    friend void TextureLoader_destroy();
    TextureLoader();
    static engine::RefPtr<TextureLoader>& instance();
    static constexpr const char* kTimerKey = "TextureLoader::timerEvent";
    void scheduleTimer();
    bool isDone(const std::string& key) const;

    std::vector<std::string> _queue;
    std::vector<std::string> _failed;  // queued keys that could not be loaded
    bool _backgroundMode = true;
};

// Lets the shared loader go; the next shared() makes a fresh one.
void TextureLoader_destroy();
