#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>
#include "base/Ref.h"
#include "core/Node.h"
#include "render/RenderCommand.h"

namespace engine {

class Image;
class PlistValue;
class Texture2D;

// Everything a particle emitter is made of, as particle description files
// (property lists) hold it. Angles in degrees, times in seconds, colours 0..1.
// The defaults are what a description file that leaves a key out gets.
struct ParticleConfig {
    enum class EmitterMode { GRAVITY = 0, RADIUS = 1 };
    // FREE: particles stay where they were emitted in the world when the
    // emitter moves; RELATIVE: they follow the emitter's parent; GROUPED:
    // they move with the emitter.
    enum class PositionType { FREE = 0, RELATIVE = 1, GROUPED = 2 };
    static constexpr float DURATION_INFINITY = -1;
    static constexpr float START_SIZE_EQUAL_TO_END_SIZE = -1;
    static constexpr float START_RADIUS_EQUAL_TO_END_RADIUS = -1;

    int maxParticles = 100;
    float duration = DURATION_INFINITY;
    // Particles per second; <= 0 means maxParticles / life.
    float emissionRate = 0;
    EmitterMode emitterMode = EmitterMode::GRAVITY;
    PositionType positionType = PositionType::FREE;

    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    float angle = 90, angleVariance = 0;
    float life = 1, lifeVariance = 0;
    float startSize = 16, startSizeVariance = 0;
    float endSize = START_SIZE_EQUAL_TO_END_SIZE, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    Color4F startColor = Color4F(1, 1, 1, 1), startColorVariance = Color4F(0, 0, 0, 0);
    Color4F endColor = Color4F(1, 1, 1, 0), endColorVariance = Color4F(0, 0, 0, 0);

    // gravity mode
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    bool rotationIsDirection = false;

    // radius mode
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = START_RADIUS_EQUAL_TO_END_RADIUS, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    BlendFunc blendFunc = BlendFunc::ADDITIVE;
    // Resolved against the description file's directory.
    std::string textureFileName;
    // Embedded image: Base64 of a PNG, optionally gzip- or zlib-compressed.
    std::string textureImageData;

    // Reads the usual keys of a particle description dictionary; missing
    // keys keep the defaults above. textureFileName is taken as written.
    static ParticleConfig fromDictionary(const PlistValue& dictionary);
};

// A particle emitter: emits, moves and ages particles every update and
// leaves drawing to a subclass. Runs its update while on stage; tests may
// call update() directly. Random values come from the system's own
// generator, seeded from the engine's random source unless setRandomSeed
// fixes them.
class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 pos;
        Vec2 startPos;  // emitter position at birth (FREE and RELATIVE)
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // gravity mode
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // radius mode
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    bool initWithConfig(const ParticleConfig& config);
    const ParticleConfig& getConfig() const { return _config; }

    // --- lifetime
    bool isActive() const { return _active; }
    // Stops emitting; living particles run out. isActive() becomes false.
    void stopSystem();
    // Starts emitting again from the beginning; living particles die at the
    // next update.
    void resetSystem();
    // Takes the system out of its parent once it is inactive and empty.
    void setAutoRemoveOnFinish(bool enabled) { _autoRemoveOnFinish = enabled; }
    bool isAutoRemoveOnFinish() const { return _autoRemoveOnFinish; }
    float getElapsed() const { return _elapsed; }
    float getDuration() const { return _config.duration; }
    void setDuration(float duration) { _config.duration = duration; }

    // --- counts
    // The most particles alive at once. Shrinking drops the newest.
    void setTotalParticles(int total);
    int getTotalParticles() const { return _totalParticles; }
    int getParticleCount() const { return static_cast<int>(_particleCount); }
    bool isFull() const { return static_cast<int>(_particleCount) >= _totalParticles; }
    void setEmissionRate(float rate) { _emissionRate = rate; }
    float getEmissionRate() const { return _emissionRate; }
    const Particle& getParticle(int index) const { return _particles[static_cast<size_t>(index)]; }

    // --- parameters most often changed in code
    ParticleConfig::EmitterMode getEmitterMode() const { return _config.emitterMode; }
    void setPositionType(ParticleConfig::PositionType type) { _config.positionType = type; }
    ParticleConfig::PositionType getPositionType() const { return _config.positionType; }
    void setSourcePosition(const Vec2& p) { _config.sourcePosition = p; }
    const Vec2& getSourcePosition() const { return _config.sourcePosition; }
    void setPosVar(const Vec2& v) { _config.sourcePositionVariance = v; }
    void setGravity(const Vec2& g) { _config.gravity = g; }
    const Vec2& getGravity() const { return _config.gravity; }
    void setSpeed(float s) { _config.speed = s; }
    void setLife(float life) { _config.life = life; }
    float getLife() const { return _config.life; }
    void setStartColor(const Color4F& c) { _config.startColor = c; }
    void setEndColor(const Color4F& c) { _config.endColor = c; }
    void setStartSize(float s) { _config.startSize = s; }
    void setEndSize(float s) { _config.endSize = s; }
    virtual void setBlendFunc(const BlendFunc& blend) { _config.blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return _config.blendFunc; }

    void setRandomSeed(uint32_t seed) { _rng.seed(seed); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    ParticleSystem();
    ~ParticleSystem() override;

    float random11();  // uniform in [-1, 1]
    void addParticle();
    // Where particles are measured from: world position (FREE), position in
    // the parent (RELATIVE), nothing (GROUPED).
    Vec2 currentEmitterPosition() const;

    ParticleConfig _config;
    std::vector<Particle> _particles;
    size_t _particleCount = 0;
    int _totalParticles = 0;
    float _emissionRate = 0;
    float _emitCounter = 0;
    float _elapsed = 0;
    bool _active = true;
    bool _autoRemoveOnFinish = false;
    std::mt19937 _rng;
};

// Draws each particle as a textured square of its size, turned by its
// rotation, in its colour.
class ParticleSystemQuad : public ParticleSystem {
public:
    // From a particle description file; nullptr when it cannot be read or is
    // not a dictionary. The texture is the file's textureFileName (next to
    // the file), else its embedded image, else a plain round dot.
    static ParticleSystemQuad* create(const std::string& plistFile);
    // From a parsed dictionary; textures resolve against directory.
    static ParticleSystemQuad* create(const PlistValue& dictionary, const std::string& directory = "");
    static ParticleSystemQuad* createWithConfig(const ParticleConfig& config, const std::string& directory = "");
    // An emitter with default parameters and room for n particles.
    static ParticleSystemQuad* createWithTotalParticles(int n);

    bool initWithFile(const std::string& plistFile);
    bool initWithDictionary(const PlistValue& dictionary, const std::string& directory);
    bool initWithConfigAndDirectory(const ParticleConfig& config, const std::string& directory);

    // Replaces the texture (retained); null returns to the default dot.
    void setTexture(Texture2D* texture);
    // The texture drawn with; loaded on first draw when no GL context was
    // current at creation. nullptr before that.
    Texture2D* getTexture() const { return _texture.get(); }
    // Where the texture comes from: "file", "embedded" or "default".
    const std::string& getTextureSource() const { return _textureSource; }

    void setBlendFunc(const BlendFunc& blend) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    // The quads of the last draw, in node space.
    const std::vector<V3F_C4B_T2F_Quad>& getQuads() const { return _quads; }

protected:
    ParticleSystemQuad();
    ~ParticleSystemQuad() override;

private:
    void prepareTexture(const std::string& directory);
    Texture2D* loadTexture();
    void updateQuads();

    RefPtr<Texture2D> _texture;
    RefPtr<Image> _pendingImage;      // decoded, waiting for a GL context
    std::string _textureKey;
    std::string _textureFilePath;     // resolved file to load, when any
    std::string _textureSource;
    bool _textureFailed = false;
    bool _blendFuncSet = false;
    std::vector<V3F_C4B_T2F_Quad> _quads;
    std::vector<uint16_t> _indices;
    TrianglesCommand _command;
};

}  // namespace engine
