/*
 * Simulates and draws particle emitters described by property lists. A dictionary becomes a
 * ParticleConfig, the base class turns that into a pool of live particles, and the quad subclass
 * turns the pool into vertices for one triangles command. Each update first emits, then ages and
 * moves; drawing reads the result and rebuilds the geometry. The first _particleCount entries of
 * _particles are the live ones, and this count is shared by emission, removal and quad building.
 * Textures are chosen when the system is initialised but loaded only once a GL context is current,
 * so a system can be created and updated without one.
 */
#include "particle/ParticleSystem.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "gl/GLContext.h"
#include "image/Image.h"
#include "platform/FileUtils.h"
#include "platform/Random.h"
#include "render/Renderer.h"
#include "texture/PropertyList.h"
#include "texture/ResourceFile.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

namespace engine {

namespace {
constexpr const char* kTag = "particle";
constexpr uint32_t kGL_ONE = 1;
constexpr uint32_t kGL_SRC_ALPHA = 0x0302;
// A key in the texture cache, not a path to a file: loadTexture registers the generated dot under
// it, and later emitters find it there.
constexpr const char* kDefaultTextureKey = "/engine/particle/default-dot";
// 16-bit indices: four vertices per particle.
constexpr int kMaxParticles = 16383;

// NaN fails both comparisons and comes out unchanged, which is why channelFrom has its own test.
float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// A channel from a file: 0..1, NaN read as 0, so nothing downstream (the
// per-particle colours, the vertex bytes) ever sees one.
float channelFrom(const PlistValue& v, float fallback) {
    const float f = v.asFloat(fallback);
    // NaN fails f > 0 and so lands in the 0 branch; testing f < 0 first, as clamp01 does, would
    // let it through.
    return f > 0 ? (f < 1 ? f : 1.0f) : 0.0f;
}

// Appends the channel names to the prefix, so "startColor" reads startColorRed, startColorGreen
// and so on. Each channel falls back on its own, so a file may give only some of them. Variances
// come through here too and are held to 0..1 like the colours.
Color4F colorFrom(const PlistValue& d, const char* prefix, const Color4F& fallback) {
    const std::string p(prefix);
    return Color4F(channelFrom(d[p + "Red"], fallback.r), channelFrom(d[p + "Green"], fallback.g),
                   channelFrom(d[p + "Blue"], fallback.b), channelFrom(d[p + "Alpha"], fallback.a));
}

// Base64 with any whitespace (property lists wrap long data) to bytes.
bool decodeBase64(const std::string& text, std::vector<uint8_t>* out) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) clean.push_back(c);
    // EVP_DecodeBlock works on whole groups of four characters. The empty test also guarantees at
    // least four characters for the padding checks at the end.
    if (clean.empty() || clean.size() % 4 != 0) return false;
    out->assign(clean.size() / 4 * 3, 0);
    const int n = EVP_DecodeBlock(out->data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                  static_cast<int>(clean.size()));
    if (n < 0) return false;
    // EVP_DecodeBlock counts padding as decoded zero bytes. "TQ==" returns 3, but only one byte is
    // data, so the two '=' are taken off the length.
    size_t padding = 0;
    if (clean[clean.size() - 1] == '=') ++padding;
    if (clean[clean.size() - 2] == '=') ++padding;
    out->resize(static_cast<size_t>(n) - padding);
    return true;
}

// gzip or zlib streams inflated; anything else is returned as it is.
bool inflateIfCompressed(std::vector<uint8_t>* data) {
    const bool gzip = data->size() >= 2 && (*data)[0] == 0x1f && (*data)[1] == 0x8b;
    // A zlib header has 8 (deflate) in the low four bits of its first byte, and its two bytes read
    // as a big-endian number are a multiple of 31. For 0x78 0x9c that is 30876 = 31 * 996. A PNG
    // starts with 0x89, whose low bits are 9, and so passes through untouched.
    const bool zlibStream = data->size() >= 2 && ((*data)[0] & 0x0f) == 8 && (((*data)[0] << 8) | (*data)[1]) % 31 == 0;
    if (!gzip && !zlibStream) return true;
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;  // +32: detect gzip or zlib header
    std::vector<uint8_t> out;
    std::vector<uint8_t> chunk(64 * 1024);
    zs.next_in = data->data();
    zs.avail_in = static_cast<uInt>(data->size());
    int rc = Z_OK;
    // Inflates one chunk per pass until the stream ends. A truncated stream cannot spin here: once
    // input has run out and no progress is possible, inflate returns Z_BUF_ERROR and the loop
    // breaks.
    while (rc == Z_OK) {
        zs.next_out = chunk.data();
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
        // Bounds the memory a small but highly compressed input can claim. The check follows the
        // append, so the buffer may pass 64 MiB by at most one chunk. Setting rc to an error makes
        // the function return false below.
        if (out.size() > 64u * 1024u * 1024u) {  // no particle texture is this big
            rc = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&zs);
    // Only a stream that reached its end counts. On failure the caller's bytes are left as they
    // were.
    if (rc != Z_STREAM_END) return false;
    data->swap(out);
    return true;
}

// A soft white dot, premultiplied, for emitters without a texture.
Image* makeDefaultDot() {
    constexpr int kSize = 32;
    std::vector<uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres mapped to -1..1, which keeps the dot symmetric. Pixel (15,
            // 15) gives dx = dy = -0.03125, a distance of about 0.044 and a value of 244; the
            // corners lie further than 1 from the centre and clamp to 0.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
            const float a = clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            const auto v = static_cast<uint8_t>(a * 255.0f + 0.5f);
            uint8_t* p = &pixels[static_cast<size_t>((y * kSize + x) * 4)];
            // Colour equal to alpha is what premultiplied white looks like.
            p[0] = p[1] = p[2] = p[3] = v;
        }
    }
    Image* image = Image::create();
    image->initWithRawData(pixels.data(), pixels.size(), kSize, kSize, PixelFormat::RGBA8888, true);
    return image;
}
}  // namespace

// ---------------------------------------------------------------- config

ParticleConfig ParticleConfig::fromDictionary(const PlistValue& d) {
    // Starts from the struct's defaults, and most reads below pass the field's current value as
    // the fallback, so a default is changed in the struct and not here.
    ParticleConfig c;
    // Read as a real: a count past int (1e12, inf, nan) is the cap, not an
    // undefined conversion.
    const float maxParticles = d["maxParticles"].asFloat(static_cast<float>(c.maxParticles));
    // Written as a negated <= so that NaN, for which the comparison is false, enters this branch
    // instead of reaching the integer cast below.
    if (!(maxParticles <= static_cast<float>(kMaxParticles))) {
        ENGINE_LOGW(kTag, "maxParticles %g; at most %d per system", static_cast<double>(maxParticles), kMaxParticles);
        c.maxParticles = kMaxParticles;
    } else {
        // A negative count becomes 0, and fractions are cut: 12.9 gives 12.
        c.maxParticles = maxParticles < 0 ? 0 : static_cast<int>(maxParticles);
    }
    c.duration = d["duration"].asFloat(c.duration);
    c.emissionRate = d["emissionRate"].asFloat(c.emissionRate);
    // Only the value 1 selects radius mode; other values mean gravity.
    c.emitterMode = d["emitterType"].asInt(0) == 1 ? EmitterMode::RADIUS : EmitterMode::GRAVITY;
    const int positionType = d["positionType"].asInt(static_cast<int>(c.positionType));
    // A value outside the enum is ignored and the default stays, so the cast cannot produce a type
    // that currentEmitterPosition has no case for.
    if (positionType >= 0 && positionType <= 2) c.positionType = static_cast<PositionType>(positionType);

    c.sourcePosition = Vec2(d["sourcePositionx"].asFloat(0), d["sourcePositiony"].asFloat(0));
    c.sourcePositionVariance = Vec2(d["sourcePositionVariancex"].asFloat(0), d["sourcePositionVariancey"].asFloat(0));
    c.angle = d["angle"].asFloat(c.angle);
    c.angleVariance = d["angleVariance"].asFloat(c.angleVariance);
    c.life = d["particleLifespan"].asFloat(c.life);
    c.lifeVariance = d["particleLifespanVariance"].asFloat(c.lifeVariance);
    c.startSize = d["startParticleSize"].asFloat(c.startSize);
    c.startSizeVariance = d["startParticleSizeVariance"].asFloat(c.startSizeVariance);
    c.endSize = d["finishParticleSize"].asFloat(c.endSize);
    c.endSizeVariance = d["finishParticleSizeVariance"].asFloat(c.endSizeVariance);
    c.startSpin = d["rotationStart"].asFloat(c.startSpin);
    c.startSpinVariance = d["rotationStartVariance"].asFloat(c.startSpinVariance);
    c.endSpin = d["rotationEnd"].asFloat(c.endSpin);
    c.endSpinVariance = d["rotationEndVariance"].asFloat(c.endSpinVariance);
    c.startColor = colorFrom(d, "startColor", c.startColor);
    c.startColorVariance = colorFrom(d, "startColorVariance", c.startColorVariance);
    c.endColor = colorFrom(d, "finishColor", c.endColor);
    c.endColorVariance = colorFrom(d, "finishColorVariance", c.endColorVariance);

    c.gravity = Vec2(d["gravityx"].asFloat(0), d["gravityy"].asFloat(0));
    c.speed = d["speed"].asFloat(c.speed);
    c.speedVariance = d["speedVariance"].asFloat(c.speedVariance);
    c.radialAcceleration = d["radialAcceleration"].asFloat(c.radialAcceleration);
    c.radialAccelerationVariance = d["radialAccelVariance"].asFloat(c.radialAccelerationVariance);
    c.tangentialAcceleration = d["tangentialAcceleration"].asFloat(c.tangentialAcceleration);
    c.tangentialAccelerationVariance = d["tangentialAccelVariance"].asFloat(c.tangentialAccelerationVariance);
    c.rotationIsDirection = d["rotationIsDir"].asBool(c.rotationIsDirection);

    // The file's maxRadius is where a particle starts and minRadius where it ends, so typical
    // values make particles move inwards. Nothing here requires max to be the larger.
    c.startRadius = d["maxRadius"].asFloat(c.startRadius);
    c.startRadiusVariance = d["maxRadiusVariance"].asFloat(c.startRadiusVariance);
    c.endRadius = d["minRadius"].asFloat(c.endRadius);
    c.endRadiusVariance = d["minRadiusVariance"].asFloat(c.endRadiusVariance);
    c.rotatePerSecond = d["rotatePerSecond"].asFloat(c.rotatePerSecond);
    c.rotatePerSecondVariance = d["rotatePerSecondVariance"].asFloat(c.rotatePerSecondVariance);

    c.blendFunc.src = static_cast<uint32_t>(d["blendFuncSource"].asInt(static_cast<int>(c.blendFunc.src)));
    c.blendFunc.dst = static_cast<uint32_t>(d["blendFuncDestination"].asInt(static_cast<int>(c.blendFunc.dst)));
    c.textureFileName = d["textureFileName"].asString();
    c.textureImageData = d["textureImageData"].asString();
    return c;
}

// ---------------------------------------------------------------- emitter

ParticleSystem::ParticleSystem() : _rng(static_cast<uint32_t>(Random::nextInt(0, 0x7fffffff))) {}
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
    // Node::init comes first because setPosition and setAnchorPoint below act on the node.
    if (!Node::init()) return false;
    _config = config;
    setTotalParticles(config.maxParticles);
    // Needs setTotalParticles to have run, as it uses the capped count. With 100 particles and a
    // life of 2 s the rate is 50 per second, which fills the system about when the first particles
    // die. The rate is worked out once; later calls to setLife or setTotalParticles leave it
    // alone.
    _emissionRate = config.emissionRate > 0 ? config.emissionRate
                                            : (config.life > 0 ? static_cast<float>(_totalParticles) / config.life : 0);
    setPosition(config.sourcePosition);
    // Particles are born at the node's origin; the file's source position
    // placed the node.
    _config.sourcePosition = Vec2::ZERO;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    _particleCount = 0;
    return true;
}

// Resizes the pool, which may move it, so references from getParticle do not outlive this call.
// The live count is cut down with the pool to keep it within _particles.
void ParticleSystem::setTotalParticles(int total) {
    if (total > kMaxParticles) ENGINE_LOGW(kTag, "%d particles asked for; at most %d per system", total, kMaxParticles);
    total = std::max(0, std::min(total, kMaxParticles));
    _totalParticles = total;
    _particles.resize(static_cast<size_t>(total));
    if (_particleCount > _particles.size()) _particleCount = _particles.size();
}

float ParticleSystem::random11() {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(_rng);
}

// Sampled at birth into startPos and again when quads are built; the difference is how far the
// emitter has moved since. Both uses must go through this method, or the two positions would be
// measured in different spaces.
Vec2 ParticleSystem::currentEmitterPosition() const {
    switch (_config.positionType) {
        case ParticleConfig::PositionType::FREE: return convertToWorldSpace(Vec2::ZERO);
        case ParticleConfig::PositionType::RELATIVE: return getPosition();
        case ParticleConfig::PositionType::GROUPED: break;
    }
    return Vec2::ZERO;
}

void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _config.duration;
    _emitCounter = 0;
}

// Only marks the living as expired; the next update removes them. That update emits before it
// removes, so the expired ones still hold their slots while it emits.
void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0;
    _emitCounter = 0;
    for (size_t i = 0; i < _particleCount; ++i) _particles[i].timeToLive = 0;
}

// Takes the slot after the last live particle. The slot may still hold a dead particle's values,
// so each field that update or updateQuads reads in the current mode must be set here. Every
// random11 call advances the generator even where the variance is 0, so adding or moving one
// changes what a fixed seed produces.
void ParticleSystem::addParticle() {
    if (isFull()) return;
    Particle& p = _particles[_particleCount++];
    const ParticleConfig& c = _config;

    // A variance larger than the life can go below zero; such a particle gets 0 and is removed in
    // the update that created it.
    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * random11());
    p.pos = Vec2(c.sourcePosition.x + c.sourcePositionVariance.x * random11(),
                 c.sourcePosition.y + c.sourcePositionVariance.y * random11());

    const Color4F start(clamp01(c.startColor.r + c.startColorVariance.r * random11()),
                        clamp01(c.startColor.g + c.startColorVariance.g * random11()),
                        clamp01(c.startColor.b + c.startColorVariance.b * random11()),
                        clamp01(c.startColor.a + c.startColorVariance.a * random11()));
    const Color4F end(clamp01(c.endColor.r + c.endColorVariance.r * random11()),
                      clamp01(c.endColor.g + c.endColorVariance.g * random11()),
                      clamp01(c.endColor.b + c.endColorVariance.b * random11()),
                      clamp01(c.endColor.a + c.endColorVariance.a * random11()));
    const float ttl = p.timeToLive;
    // Change per second that takes a value from start to end over this particle's own life: alpha
    // 1 to 0 over 2 s gives -0.5. A zero life gives 0 instead of a division by zero.
    auto perSecond = [ttl](float from, float to) { return ttl > 0 ? (to - from) / ttl : 0.0f; };
    p.color = start;
    p.deltaColor = Color4F(perSecond(start.r, end.r), perSecond(start.g, end.g), perSecond(start.b, end.b),
                           perSecond(start.a, end.a));

    const float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * random11());
    p.size = startSize;
    // The marker value is compared before any variance is applied, so with it endSizeVariance has
    // no effect and the particle keeps its random start size.
    if (c.endSize == ParticleConfig::START_SIZE_EQUAL_TO_END_SIZE) {
        p.deltaSize = 0;
    } else {
        p.deltaSize = perSecond(startSize, std::max(0.0f, c.endSize + c.endSizeVariance * random11()));
    }

    const float startSpin = c.startSpin + c.startSpinVariance * random11();
    const float endSpin = c.endSpin + c.endSpinVariance * random11();
    p.rotation = startSpin;
    p.deltaRotation = perSecond(startSpin, endSpin);

    p.startPos = currentEmitterPosition();
    const float a = degreesToRadians(c.angle + c.angleVariance * random11());
    if (c.emitterMode == ParticleConfig::EmitterMode::GRAVITY) {
        const float s = c.speed + c.speedVariance * random11();
        // The angle runs counterclockwise from the positive x axis: 90 degrees at speed 50 gives
        // (0, 50).
        p.dir = Vec2(std::cos(a) * s, std::sin(a) * s);
        p.radialAccel = c.radialAcceleration + c.radialAccelerationVariance * random11();
        p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelerationVariance * random11();
        // Replaces the start spin with the direction of travel at birth. The sign flips because
        // rotation is clockwise-positive while atan2 is counterclockwise; updateQuads flips it
        // back, so the square's right side faces along dir. Rotation afterwards changes by
        // deltaRotation only and does not follow a curving path.
        if (c.rotationIsDirection) p.rotation = -radiansToDegrees(std::atan2(p.dir.y, p.dir.x));
    } else {
        const float startRadius = c.startRadius + c.startRadiusVariance * random11();
        // As with the size, the marker means "same as this particle's start", including its random
        // part, so deltaRadius becomes 0.
        const float endRadius = c.endRadius == ParticleConfig::START_RADIUS_EQUAL_TO_END_RADIUS
                                    ? startRadius
                                    : c.endRadius + c.endRadiusVariance * random11();
        p.radius = startRadius;
        p.deltaRadius = perSecond(startRadius, endRadius);
        p.angle = a;
        // Held in radians per second despite the field's name, to match p.angle, which update adds
        // it to.
        p.degreesPerSecond = degreesToRadians(c.rotatePerSecond + c.rotatePerSecondVariance * random11());
    }
}

// Updates are scheduled on entering the stage and stopped in onExit, so an emitter that is off
// stage keeps its particles frozen.
void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdateWithPriority(1);
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    if (_active) {
        if (_emissionRate > 0) {
            const float interval = 1.0f / _emissionRate;
            // Time is not collected while the system is full; otherwise the backlog would come out
            // as a burst as soon as slots became free.
            if (!isFull()) _emitCounter += dt;
            // Pays out whole intervals and keeps the rest for the next frame, so the rate does not
            // depend on frame length. At 10 per second, a dt of 0.25 emits two particles and
            // carries over 0.05 s.
            while (!isFull() && _emitCounter > interval) {
                addParticle();
                _emitCounter -= interval;
            }
        }
        _elapsed += dt;
        // The infinity marker is negative, so without the first test an endless emitter would stop
        // at once. A duration of 0 stops at the first update with a positive dt, after that
        // update's emission.
        if (_config.duration != ParticleConfig::DURATION_INFINITY && _config.duration < _elapsed) stopSystem();
    }

    // The index moves on only for survivors: after a removal, slot i holds the former last
    // particle, which still has to be aged in this pass. Filling gaps from the end makes removal
    // cheap, but the array is not kept in birth order.
    for (size_t i = 0; i < _particleCount;) {
        Particle& p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Keep the live ones packed at the front.
            if (i != _particleCount - 1) p = _particles[_particleCount - 1];
            --_particleCount;
            continue;
        }
        if (_config.emitterMode == ParticleConfig::EmitterMode::GRAVITY) {
            Vec2 radial;
            const float len = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
            // At the exact origin there is no outward direction; radial stays zero there, so only
            // gravity acts, instead of a division by zero.
            if (len > 0) radial = Vec2(p.pos.x / len, p.pos.y / len);
            // The outward unit vector turned 90 degrees counterclockwise: (1, 0) becomes (0, 1).
            // It has to be taken before the next line scales radial.
            const Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            radial = Vec2(radial.x * p.radialAccel, radial.y * p.radialAccel);
            p.dir.x += (radial.x + tangential.x + _config.gravity.x) * dt;
            p.dir.y += (radial.y + tangential.y + _config.gravity.y) * dt;
            // Velocity is updated before position, so the new acceleration already counts in this
            // step.
            p.pos.x += p.dir.x * dt;
            p.pos.y += p.dir.y * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is computed afresh from angle and radius, so the birth offset from the
            // source position plays no part in this mode. Because of the minus signs, angle 0 puts
            // the particle to the left of the emitter.
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        // The last step may overshoot the end size, and a negative size would turn the square
        // over. Colours may overshoot too; updateQuads clamps those.
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }

    // Must stay the last step of update: when keep goes out of scope the object may be destroyed,
    // so no member may be used after this block.
    if (!_active && _particleCount == 0 && _autoRemoveOnFinish && getParent()) {
        unscheduleUpdate();
        RefPtr<Node> keep(this);  // the parent may hold the last reference
        removeFromParentAndCleanup(true);
    }
}

// ---------------------------------------------------------------- quads

ParticleSystemQuad::ParticleSystemQuad() = default;
ParticleSystemQuad::~ParticleSystemQuad() = default;

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* p = new ParticleSystemQuad();
    return autoreleasedIf(p, p->initWithFile(plistFile));
}

ParticleSystemQuad* ParticleSystemQuad::create(const PlistValue& dictionary, const std::string& directory) {
    auto* p = new ParticleSystemQuad();
    return autoreleasedIf(p, p->initWithDictionary(dictionary, directory));
}

ParticleSystemQuad* ParticleSystemQuad::createWithConfig(const ParticleConfig& config, const std::string& directory) {
    auto* p = new ParticleSystemQuad();
    return autoreleasedIf(p, p->initWithConfigAndDirectory(config, directory));
}

// With the default life of 1 s and no emission rate given, the derived rate is n per second; with
// no texture named, it draws the default dot.
ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int n) {
    ParticleConfig config;
    config.maxParticles = n;
    return createWithConfig(config);
}

bool ParticleSystemQuad::initWithFile(const std::string& plistFile) {
    const std::string full = resource::fullPath(plistFile);
    std::string error;
    PlistValue dict = PlistValue::parseFile(full, &error);
    if (!dict.isDictionary()) {
        ENGINE_LOGE(kTag, "cannot read particle file %s%s%s", plistFile.c_str(), error.empty() ? "" : ": ",
                    error.c_str());
        return false;
    }
    return initWithDictionary(dict, resource::directoryOf(full));
}

// Checked here as well as in initWithFile because create() can pass a dictionary straight in.
bool ParticleSystemQuad::initWithDictionary(const PlistValue& dictionary, const std::string& directory) {
    if (!dictionary.isDictionary()) {
        ENGINE_LOGE(kTag, "particle description is not a dictionary");
        return false;
    }
    return initWithConfigAndDirectory(ParticleConfig::fromDictionary(dictionary), directory);
}

bool ParticleSystemQuad::initWithConfigAndDirectory(const ParticleConfig& config, const std::string& directory) {
    if (!initWithConfig(config)) return false;
    // Runs after initWithConfig because it reads the texture fields from _config.
    prepareTexture(directory);
    return true;
}

// Decides where the texture comes from and, with a GL context current, loads it at once; otherwise
// the first draw that has a context does so. The directory is put in front of the name as it is,
// so it must end with a separator. A file that exists but fails to load leads to the default dot,
// not to the embedded image, because this method returns as soon as a file is found.
void ParticleSystemQuad::prepareTexture(const std::string& directory) {
    const std::string& name = _config.textureFileName;
    if (!name.empty()) {
        // Next to the description file first, then through the search paths.
        std::string path = FileUtils::isAbsolutePath(name) ? name : directory + name;
        if (!FileUtils::getInstance()->isFileExist(path)) path = FileUtils::getInstance()->fullPathForFilename(name);
        if (!path.empty() && FileUtils::getInstance()->isFileExist(path)) {
            _textureFilePath = path;
            _textureSource = "file";
            if (GLContext::hasCurrent()) loadTexture();
            return;
        }
    }
    if (!_config.textureImageData.empty()) {
        std::vector<uint8_t> bytes;
        if (!decodeBase64(_config.textureImageData, &bytes)) {
            ENGINE_LOGE(kTag, "embedded particle image is not valid Base64");
        } else if (!inflateIfCompressed(&bytes)) {
            ENGINE_LOGE(kTag, "embedded particle image cannot be inflated");
        } else {
            // The RefPtr takes its own reference, and release() gives up the one from new, leaving
            // _pendingImage as the owner. The raw pointer is usable only until the reset further
            // down.
            auto* image = new Image();
            _pendingImage = image;
            image->release();
            if (image->initWithImageData(bytes.data(), bytes.size())) {
                // One texture per embedded image: the name when there is one.
                _textureKey = name.empty() ? "/engine/particle/embedded/" + std::to_string(std::hash<std::string>()(
                                                                                 _config.textureImageData))
                                           : "/engine/particle/embedded/" + name;
                _textureSource = "embedded";
                if (GLContext::hasCurrent()) loadTexture();
                return;
            }
            _pendingImage.reset();
            ENGINE_LOGE(kTag, "embedded particle image cannot be decoded");
        }
    }
    if (!name.empty()) ENGINE_LOGW(kTag, "particle texture '%s' not found; drawing plain dots", name.c_str());
    _textureSource = "default";
    if (GLContext::hasCurrent()) loadTexture();
}

// Can be called on every draw: it returns at once when a texture is set, when loading has failed
// for good or when there is no GL context. Otherwise it tries the chosen source and then the
// shared dot.
Texture2D* ParticleSystemQuad::loadTexture() {
    if (_texture || _textureFailed || !GLContext::hasCurrent()) return _texture.get();
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* texture = nullptr;
    if (_textureSource == "file") {
        texture = cache->addImage(_textureFilePath);
    } else if (_textureSource == "embedded" && _pendingImage) {
        texture = cache->addImage(_pendingImage.get(), _textureKey);
    }
    if (!texture) {
        texture = cache->getTextureForKey(kDefaultTextureKey);
        if (!texture) {
            RefPtr<Image> dot(makeDefaultDot());
            texture = cache->addImage(dot.get(), kDefaultTextureKey);
        }
        // Records the fallback, so getTextureSource reports what is really drawn and not what was
        // asked for.
        _textureSource = "default";
    }
    // The decoded pixels are needed for one upload only, so they are dropped whether it worked or
    // not.
    _pendingImage.reset();
    if (!texture) {
        _textureFailed = true;  // no texture at all: nothing is drawn
        return nullptr;
    }
    _texture = texture;
    return texture;
}

void ParticleSystemQuad::setTexture(Texture2D* texture) {
    _texture = texture;
    _pendingImage.reset();
    // Clears an earlier failure, so that loading can be tried again.
    _textureFailed = false;
    if (!texture) {
        // The source must change before loadTexture runs, or the file chosen at creation would be
        // loaded again in place of the dot.
        _textureSource = "default";
        loadTexture();
    } else {
        _textureSource = "file";
    }
}

// The flag tells draw that the caller chose this blend, so it is used as given and not adapted to
// premultiplied textures.
void ParticleSystemQuad::setBlendFunc(const BlendFunc& blend) {
    ParticleSystem::setBlendFunc(blend);
    _blendFuncSet = true;
}

// Rebuilds a quad for each live particle from its current state. Call it after loadTexture, since
// the texture decides whether colours are premultiplied.
void ParticleSystemQuad::updateQuads() {
    _quads.resize(_particleCount);
    const bool premultiplied = _texture && _texture->hasPremultipliedAlpha();
    const float opacity = static_cast<float>(_displayedOpacity) / 255.0f;
    const Vec2 current = currentEmitterPosition();
    const bool follows = _config.positionType != ParticleConfig::PositionType::GROUPED;
    for (size_t i = 0; i < _particleCount; ++i) {
        const Particle& p = _particles[i];
        Vec2 pos = p.pos;
        // Cancels the emitter's movement since birth, which the node transform would otherwise
        // add. For an unrotated, unscaled node: born with the emitter at x = 100 and p.pos.x = 5,
        // emitter now at 130, the quad goes to 5 - 30 = -25, and the transform brings it back to
        // 105.
        if (follows) pos = Vec2(p.pos.x - (current.x - p.startPos.x), p.pos.y - (current.y - p.startPos.y));
        Color4F c(clamp01(p.color.r), clamp01(p.color.g), clamp01(p.color.b), clamp01(p.color.a) * opacity);
        // Uses the alpha that already includes the node's opacity, so fading the node dims the
        // colour as well: white at alpha 0.5 becomes (0.5, 0.5, 0.5, 0.5).
        if (premultiplied) c = Color4F(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        const Color4B color(c);
        const float half = p.size / 2;
        V3F_C4B_T2F_Quad& q = _quads[i];
        // Unrotated particles skip the sine and cosine and get their corners by plain addition.
        if (p.rotation != 0) {
            const float r = -degreesToRadians(p.rotation);
            const float cr = std::cos(r), sr = std::sin(r);
            auto corner = [&](float x, float y) { return Vec3(x * cr - y * sr + pos.x, x * sr + y * cr + pos.y, 0); };
            q.bl.vertices = corner(-half, -half);
            q.br.vertices = corner(half, -half);
            q.tl.vertices = corner(-half, half);
            q.tr.vertices = corner(half, half);
        } else {
            q.bl.vertices = Vec3(pos.x - half, pos.y - half, 0);
            q.br.vertices = Vec3(pos.x + half, pos.y - half, 0);
            q.tl.vertices = Vec3(pos.x - half, pos.y + half, 0);
            q.tr.vertices = Vec3(pos.x + half, pos.y + half, 0);
        }
        q.bl.colors = q.br.colors = q.tl.colors = q.tr.colors = color;
        // v = 0 is the image's top row
        q.bl.texCoords = Tex2F(0, 1);
        q.br.texCoords = Tex2F(1, 1);
        q.tl.texCoords = Tex2F(0, 0);
        q.tr.texCoords = Tex2F(1, 0);
    }
    // Indices depend only on a quad's place in the array, so they are appended when the count
    // reaches a new high and never rewritten or shrunk. Quad 1 uses vertices 4 to 7; at the
    // particle cap the highest vertex is 16382 * 4 + 3 = 65531, which fits 16 bits.
    const size_t needed = _particleCount * 6;
    if (_indices.size() < needed) {
        const size_t from = _indices.size() / 6;
        _indices.resize(needed);
        for (size_t i = from; i < _particleCount; ++i)
            for (size_t k = 0; k < 6; ++k)
                _indices[i * 6 + k] = static_cast<uint16_t>(i * 4 + TrianglesCommand::QUAD_INDICES[k]);
    }
}

void ParticleSystemQuad::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!renderer) return;
    const bool gl = GLContext::hasCurrent();
    if (gl) loadTexture();
    // Done even without a GL context, so getQuads reflects the particles there too.
    updateQuads();
    // The empty case must leave before _quads[0] is touched below.
    if (_particleCount == 0 || (gl && !_texture)) return;
    // A copy, so the adjustment below applies to this draw only and getBlendFunc still returns the
    // configured value.
    BlendFunc blend = _config.blendFunc;
    if (!_blendFuncSet && _texture && _texture->hasPremultipliedAlpha() && blend.src == kGL_SRC_ALPHA)
        blend.src = kGL_ONE;  // colours are premultiplied already
    TrianglesCommand::Triangles triangles;
    // Vertices and indices are passed as pointers into _quads and _indices, and the renderer gets
    // a pointer to _command; all three are members, so they outlive this call. The indices count
    // vertices from the first quad's bl, four to a quad.
    triangles.verts = &_quads[0].bl;
    triangles.vertCount = _particleCount * 4;
    triangles.indices = _indices.data();
    triangles.indexCount = _particleCount * 6;
    _command.init(_globalZOrder, _texture ? _texture->getName() : 0, 0, blend, triangles, transform, flags);
    renderer->addCommand(&_command);
}

}  // namespace engine
