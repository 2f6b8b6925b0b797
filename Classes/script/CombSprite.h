#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Node.h"

class SpriteCol4;
namespace engine { class Texture2D; }

// A story character put together from parts cut out of textures: one part
// per named region is shown, a part swap cross-fades, and the whole carries
// an opacity fade, a brightness (dims characters that do not speak), a tint
// and the sepia look. Placed in UI space; parts hang from its top-left corner.
class CombSprite : public engine::Node {
public:
    // A value going linearly from `from` to `to`; idle while its duration is 0.
    class CLinerFade {
    public:
        void start(float from, float to, float duration) {
            _from = from;
            _to = to;
            _duration = duration;
            _elapsed = 0;
        }
        bool isRunning() const { return _duration != 0; }
        // The value after dt more; the fade ends (idle) once it reaches `to`.
        float update(float dt);
        float getDuration() const { return _duration; }

    private:
        float _duration = 0;
        float _elapsed = 0;
        float _from = 0;
        float _to = 0;
    };

    // The parts of one region, the one shown and, during a swap, the one
    // it replaces (still shown underneath until the new one has faded in).
    class CRegion {
    public:
        // False when the region has no such part (only the current name
        // changes); swapping to the shown part starts no fade.
        bool chgParts(engine::Node* parent, const std::string& part, float to, float duration);
        // The old part leaves its parent and is forgotten.
        void clrOld();
        // The part fade's step; true while it runs.
        bool updateFade(float dt);

        std::unordered_map<std::string, engine::RefPtr<SpriteCol4>> parts;
        std::string defaultName;
        std::string currentName;
        engine::Node* oldParent = nullptr;
        engine::RefPtr<SpriteCol4> oldPart;
        engine::Node* currentParent = nullptr;
        engine::RefPtr<SpriteCol4> currentPart;
        float fadeDuration = 0;
        float fadeElapsed = 0;
        float fadeTo = 0;
        float fadeFrom = 0;
    };

    CombSprite();
    ~CombSprite() override;

    // The stored UI position (not the engine one).
    virtual engine::Vec2 getPosition() const { return engine::Vec2(_x, _y); }
    // Stores the UI position and puts the node at that point's engine position.
    void setPosition(float x, float y) override;
    using engine::Node::setPosition;
    void update(float dt) override;
    // The tint; the node shows tint x brightness / 255.
    void setColor(const engine::Color3B& colour) override;
    // Per-frame update on; opacity and colour cascade into the parts.
    virtual void setup();
    // 0 (dark) to 255 (as tinted).
    virtual void setMask(int brightness);
    // A brightness fade from the current brightness (0 to 255); no duration
    // sets `to` at once and stops a fade still running.
    void fadeMask(int to, float duration);

    // Opacities 0 to 1; no duration sets `to` at once and stops a fade still running.
    void setFade(float from, float to, float duration);
    // A part sprite anchored top-left at (x, -y); rectangle null: the whole texture.
    SpriteCol4* createParts(float x, float y, engine::Texture2D* texture, const engine::Rect* rect);
    // Stored under its name in the region (made on first use), not shown yet;
    // a region's first part is its default.
    SpriteCol4* addParts(const std::string& region, const std::string& part, float x, float y,
                         engine::Texture2D* texture, const engine::Rect* rect);
    // Shows the region's part, fading it in to `to` over the duration. False
    // for a part or a region the sprite lacks (nothing changes then).
    bool chgParts(const std::string& region, const std::string& part, float to, float duration);
    void setSepia(bool on, const engine::Vec3& tone);
    bool isSepia() const { return _sepia; }

    int getBrightness() const { return _brightness; }
    const engine::Color3B& getTint() const { return _tint; }
    float getWidth() const { return _width; }
    float getHeight() const { return _height; }
    const std::map<std::string, std::shared_ptr<CRegion>>& getRegions() const { return _regions; }
    CRegion* getRegion(const std::string& name) const;

private:
    void applyColour();

    float _x = 0;
    float _y = 0;
    int _brightness = 255;
    engine::Color3B _tint = engine::Color3B(255, 255, 255);
    std::map<std::string, std::shared_ptr<CRegion>> _regions;
    float _width = 0;
    float _height = 0;
    CLinerFade _fade;
    CLinerFade _brightnessFade;
    bool _sepia = false;
    engine::Vec3 _sepiaTone;
};
