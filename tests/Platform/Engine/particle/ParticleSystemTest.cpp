/*
 * Checks the particle emitter from three sides: how many particles live, how each one moves and
 * changes, and what a plist description turns into. Most tests build a system from a config or
 * through fromFile(), drive it by calling update() directly with fixed steps, and then read its
 * count, its particles or its config. The drawing tests also visit the system with a Renderer
 * before they read the quads, and the last two let a running scene do the updates. Expected values
 * are worked out from rate, life and elapsed time, with tolerances for fractions and stepwise
 * integration.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestFixture.h"
#include "ImageFixtures.h"
#include "ParticleFixtures.h"
#include "PlistWriter.h"
#include "base/Log.h"
#include "core/Scene.h"
#include "gl/GLContext.h"
#include "particle/ParticleSystem.h"
#include "render/Renderer.h"

using namespace engine;
using particletest::dictionary;
using tv2test::plistInt;
using tv2test::plistReal;
using tv2test::plistString;

namespace {

// At 10 particles per second one step allows only half a particle, so the counts below also depend
// on the emitter carrying fractions from one update to the next.
constexpr float kStep = 0.05f;

// The emitter logic, headless: no GL context is current, as on a machine
// without one (textures then wait for the first draw with a context).
class ParticleSystemTest : public tv2test::EngineTestFixture {
protected:
    // The base set-up runs first, so that a context which is current when it ends is released as
    // well.
    void SetUp() override {
        EngineTestFixture::SetUp();
        if (GLContext* context = GLContext::current()) context->releaseCurrent();
    }
    // Turns the time into a whole number of equal steps. Rounding matters because 0.05 has no
    // exact binary form: 0.45 / 0.05 may come out just under 9, and cutting it off would lose a
    // step.
    static void run(ParticleSystem* ps, float seconds, float dt = kStep) {
        const int steps = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < steps; ++i) ps->update(dt);
    }
    // An emitter that never lets its particles die during a test.
    static ParticleConfig steady(int maxParticles, float rate) {
        // The rate is set explicitly because total over life would be tiny here: 25 particles over
        // 1000 seconds is 0.025 per second. Tests that shorten the life afterwards keep the rate
        // they passed in.
        ParticleConfig c;
        c.maxParticles = maxParticles;
        c.emissionRate = rate;
        c.life = 1000;
        return c;
    }
    // Goes through a real file, so the plist writer and the reader both take part. The counter
    // gives each call in a test its own name (p0.plist, p1.plist), and no later description
    // replaces an earlier one. The result is null if loading fails, which callers check before
    // using it.
    ParticleSystemQuad* fromFile(const particletest::Entries& entries) {
        const std::string path = _dir.file("p" + std::to_string(_files++) + ".plist");
        EXPECT_TRUE(tv2test::writeFile(path, tv2test::writePlist(dictionary(entries))));
        return ParticleSystemQuad::create(path);
    }
    tv2test::ScopedTempDir _dir;
    int _files = 0;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUntilFull) {
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(steady(25, 10));
    ASSERT_NE(ps, nullptr);
    run(ps, 1.0f);
    EXPECT_NEAR(ps->getParticleCount(), 10, 1);
    run(ps, 0.5f);
    EXPECT_NEAR(ps->getParticleCount(), 15, 1);
    // Five more seconds would allow 50 births on top of the 15, so only the total of 25 can stop
    // them.
    run(ps, 5.0f);
    EXPECT_EQ(ps->getParticleCount(), 25);
    EXPECT_TRUE(ps->isFull());
    // One long frame emits what the whole time allowed, capped by the total.
    ParticleSystemQuad* burst = ParticleSystemQuad::createWithConfig(steady(25, 10));
    // 1.05 s at 10 per second allows 10.5 particles, of which the 10 whole ones are born. The
    // extra half keeps the result away from a rounding edge, so the count can be compared exactly.
    burst->update(1.05f);
    EXPECT_EQ(burst->getParticleCount(), 10);
}

TEST_F(ParticleSystemTest, DefaultRateIsTotalOverLifeAndDeadParticlesMakeRoom) {
    // No emission rate is given, so it follows from the other two values: 20 particles / 0.5 s =
    // 40 per second.
    ParticleSystemQuad* ps = fromFile({{"maxParticles", plistInt(20)}, {"particleLifespan", plistReal(0.5)}});
    ASSERT_NE(ps, nullptr);
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 40.0f);
    // Once the first particles die, births and deaths balance below the total.
    run(ps, 3.0f);
    // Each update allows 40 * 0.05 = 2 births and a particle lives for about 10 updates, so the
    // count may dip by one update's worth below 20.
    EXPECT_GE(ps->getParticleCount(), 18);
    EXPECT_LE(ps->getParticleCount(), 20);
    for (int i = 0; i < ps->getParticleCount(); ++i) {
        EXPECT_GT(ps->getParticle(i).timeToLive, 0.0f);
        EXPECT_LE(ps->getParticle(i).timeToLive, 0.5f);
    }
}

TEST_F(ParticleSystemTest, DurationEndsEmissionAndAutoRemoveTakesItOffItsParent) {
    // At most about 20 * 0.5 = 10 particles are born, far below the total of 50, so it is the
    // duration that ends emission and not a full system.
    ParticleConfig c;
    c.maxParticles = 50;
    c.emissionRate = 20;
    c.life = 0.25f;
    c.duration = 0.5f;
    RefPtr<Node> parent(Node::create());
    // The test holds its own reference, so the system can still be read after it has taken itself
    // off the parent.
    RefPtr<ParticleSystemQuad> ps(ParticleSystemQuad::createWithConfig(c));
    ps->setAutoRemoveOnFinish(true);
    parent->addChild(ps.get());
    run(ps.get(), 0.45f);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 0);
    // Two more steps bring the elapsed time from 0.45 to 0.55 s, just past the duration, while
    // particles born shortly before still have most of their 0.25 s left.
    run(ps.get(), 0.1f);
    EXPECT_FALSE(ps->isActive());
    const int left = ps->getParticleCount();
    EXPECT_GT(left, 0);
    ps->update(kStep);
    EXPECT_LE(ps->getParticleCount(), left);  // no more births
    EXPECT_EQ(ps->getParent(), parent.get());  // still showing its last particles
    // With the single step before it this makes 0.35 s, longer than the 0.25 s life of even the
    // last particle born. Removal has to wait for that moment, not for the end of emission.
    run(ps.get(), 0.3f);
    EXPECT_EQ(ps->getParticleCount(), 0);
    EXPECT_EQ(ps->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, WithoutAutoRemoveAFinishedSystemStays) {
    ParticleConfig c = steady(10, 20);
    c.life = 0.1f;
    c.duration = 0.2f;
    RefPtr<Node> parent(Node::create());
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(c);
    parent->addChild(ps);
    // Emission ends after 0.2 s and the last particles die about 0.1 s later, so one second leaves
    // ample time for a removal that must not happen.
    run(ps, 1.0f);
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0);
    EXPECT_EQ(ps->getParent(), parent.get());
}

TEST_F(ParticleSystemTest, StopAndResetSystem) {
    ParticleConfig c = steady(100, 20);
    c.life = 0.5f;
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(c);
    run(ps, 0.3f);
    ASSERT_GT(ps->getParticleCount(), 3);
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    int previous = ps->getParticleCount();
    // Twenty steps make one second, twice the life of 0.5 s. Comparing with the previous count at
    // each step catches a birth after the stop that a check at the end alone would miss.
    for (int i = 0; i < 20; ++i) {
        ps->update(kStep);
        EXPECT_LE(ps->getParticleCount(), previous);
        previous = ps->getParticleCount();
    }
    EXPECT_EQ(ps->getParticleCount(), 0);

    // A reset also restarts a stopped system and sets its clock back to zero; the next 0.3 s then
    // give 20 * 0.3 = 6 particles, as in a fresh one.
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    EXPECT_FLOAT_EQ(ps->getElapsed(), 0.0f);
    run(ps, 0.3f);
    EXPECT_NEAR(ps->getParticleCount(), 6, 1);
    // Reset kills the living particles at the next update.
    ps->resetSystem();
    // A step this short allows 20 * 0.01 = 0.2 of a new particle, so births can't hide whether the
    // old ones are gone.
    ps->update(0.01f);
    EXPECT_EQ(ps->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, TotalParticlesCapsAndZeroSilences) {
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(steady(30, 100));
    run(ps, 0.5f);
    EXPECT_EQ(ps->getParticleCount(), 30);
    // Lowering the total drops the surplus at once: the count is read with no update in between,
    // and with a life of 1000 s none of the 30 can have aged out.
    ps->setTotalParticles(10);
    EXPECT_EQ(ps->getTotalParticles(), 10);
    EXPECT_EQ(ps->getParticleCount(), 10);
    ps->setTotalParticles(0);
    run(ps, 0.5f);
    EXPECT_EQ(ps->getParticleCount(), 0);
    // Silenced and stopped, an auto-removing system leaves at once.
    RefPtr<Node> parent(Node::create());
    parent->addChild(ps);
    ps->setAutoRemoveOnFinish(true);
    ps->stopSystem();
    ps->update(kStep);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, PlistWithMissingKeysLoadsWithDefaults) {
    ParticleSystemQuad* ps = fromFile({{"maxParticles", plistInt(7)}});
    ASSERT_NE(ps, nullptr);
    const ParticleConfig defaults;
    const ParticleConfig& c = ps->getConfig();
    EXPECT_EQ(ps->getTotalParticles(), 7);
    EXPECT_EQ(c.duration, ParticleConfig::DURATION_INFINITY);
    EXPECT_EQ(c.emitterMode, ParticleConfig::EmitterMode::GRAVITY);
    EXPECT_EQ(c.positionType, defaults.positionType);
    EXPECT_EQ(c.life, defaults.life);
    EXPECT_EQ(c.startSize, defaults.startSize);
    EXPECT_EQ(c.endSize, ParticleConfig::START_SIZE_EQUAL_TO_END_SIZE);
    EXPECT_EQ(c.startColor, defaults.startColor);
    EXPECT_EQ(c.blendFunc, BlendFunc::ADDITIVE);
    EXPECT_EQ(ps->getTextureSource(), "default");
    // Total over life gives 7 per second, so the default life is 1 s. Stopping at 0.9 s keeps the
    // first particles alive, and 7 * 0.9 = 6.3 gives the expected 6.
    run(ps, 0.9f);
    EXPECT_NEAR(ps->getParticleCount(), 6, 1);  // it emits at 7 per second

    // An empty dictionary is still a valid description and gives a system made of defaults, unlike
    // the files in UnreadableFilesGiveNoSystem, which give null.
    ParticleSystemQuad* empty = fromFile({});
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getTotalParticles(), defaults.maxParticles);
}

// A count past int used to be an undefined conversion (0 particles under
// x86); it is the per-system cap.
TEST_F(ParticleSystemTest, CountPastIntIsTheCap) {
    constexpr int kCap = 16383;
    // The values are written as strings so that text such as "inf" or "nan" reaches the number
    // reader. 1e400 is beyond the range of a double, 3000000000 is beyond a 32-bit int, and 16384
    // is just one above the cap. NaN counts as too large here, negative values end at 0, and a
    // fraction is cut off, not rounded: 12.9 gives 12.
    const struct {
        const char* text;
        int total;
    } cases[] = {{"1e12", kCap}, {"inf", kCap}, {"nan", kCap}, {"1e400", kCap}, {"3000000000", kCap},
                 {"16384", kCap}, {"-1e12", 0}, {"-inf", 0}, {"250", 250}, {"12.9", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        ParticleSystemQuad* ps = fromFile({{"maxParticles", plistString(c.text)}});
        ASSERT_NE(ps, nullptr);
        // The cap must show in the live total and in the stored config alike.
        EXPECT_EQ(ps->getTotalParticles(), c.total);
        EXPECT_EQ(ps->getConfig().maxParticles, c.total);
    }
}

// A NaN colour used to reach the float-to-byte conversion of every quad on
// every frame (regressions/particle/nan_colour.plist); the reader clamps each
// channel, the variances too, to 0..1 and reads NaN as 0.
TEST_F(ParticleSystemTest, ColoursFromTheFileAreClampedAndNaNReadsZero) {
    // Unlike the particle count, where NaN becomes the upper limit, a NaN channel becomes the
    // lower one. 0.25 lies inside the range and must come through unchanged.
    const struct {
        const char* text;
        float channel;
    } cases[] = {{"nan", 0},   {"-nan", 0},  {"inf", 1},    {"-inf", 0}, {"1e400", 1},
                 {"2", 1},     {"-0.5", 0},  {"0.25", 0.25f}, {"1", 1},  {"0", 0}};
    const char* const colours[] = {"startColor", "startColorVariance", "finishColor", "finishColorVariance"};
    const char* const channels[] = {"Red", "Green", "Blue", "Alpha"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        particletest::Entries entries = {{"maxParticles", plistInt(20)}, {"emissionRate", plistReal(100)},
                                         {"particleLifespan", plistReal(1)}};
        // Joins the two lists into 16 keys such as startColorVarianceRed, all with the same text,
        // so every channel of the four colours must read the same.
        for (const char* colour : colours)
            for (const char* channel : channels) entries.push_back({std::string(colour) + channel, plistString(c.text)});
        ParticleSystemQuad* ps = fromFile(entries);
        ASSERT_NE(ps, nullptr);
        const ParticleConfig& config = ps->getConfig();
        for (const Color4F& read : {config.startColor, config.startColorVariance, config.endColor, config.endColorVariance})
            EXPECT_EQ(read, Color4F(c.channel, c.channel, c.channel, c.channel));
        // 0.2 s at 100 per second allows the full 20 particles, and with a life of 1 s none has
        // died. The loop below then looks at colours computed from start, end and variances, not
        // just at the values read.
        run(ps, 0.2f);
        ASSERT_GT(ps->getParticleCount(), 0);
        for (int i = 0; i < ps->getParticleCount(); ++i) {
            const Color4F& colour = ps->getParticle(i).color;
            for (float v : {colour.r, colour.g, colour.b, colour.a}) EXPECT_FALSE(std::isnan(v)) << "particle " << i;
        }
    }
}

TEST_F(ParticleSystemTest, ReadsTheUsualKeys) {
    // Key names and config fields differ in places: finishParticleSize fills endSize, and
    // rotationStart fills startSpin. Related keys carry different values, so a swapped pair would
    // show.
    ParticleSystemQuad* ps = fromFile({
        {"maxParticles", plistInt(40)},         {"duration", plistReal(2.5)},
        {"emitterType", plistInt(0)},           {"angle", plistReal(45)},
        {"angleVariance", plistReal(10)},       {"speed", plistReal(120)},
        {"speedVariance", plistReal(5)},        {"particleLifespan", plistReal(0.8)},
        {"particleLifespanVariance", plistReal(0.1)},
        {"startParticleSize", plistReal(32)},   {"startParticleSizeVariance", plistReal(4)},
        {"finishParticleSize", plistReal(8)},   {"finishParticleSizeVariance", plistReal(2)},
        {"rotationStart", plistReal(15)},       {"rotationEnd", plistReal(90)},
        {"startColorRed", plistReal(1)},        {"startColorGreen", plistReal(0.5)},
        {"startColorBlue", plistReal(0.25)},    {"startColorAlpha", plistReal(0.75)},
        {"finishColorAlpha", plistReal(0)},     {"startColorVarianceRed", plistReal(0.1)},
        {"gravityx", plistReal(3)},             {"gravityy", plistReal(-98)},
        {"radialAcceleration", plistReal(7)},   {"tangentialAcceleration", plistReal(-6)},
        {"sourcePositionx", plistReal(160)},    {"sourcePositiony", plistReal(240)},
        {"sourcePositionVariancex", plistReal(20)}, {"sourcePositionVariancey", plistReal(2)},
        {"blendFuncSource", plistInt(1)},       {"blendFuncDestination", plistInt(771)},
        {"positionType", plistInt(2)},          {"rotationIsDir", tv2test::plistBool(true)},
    });
    ASSERT_NE(ps, nullptr);
    const ParticleConfig& c = ps->getConfig();
    EXPECT_EQ(ps->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(c.duration, 2.5f);
    EXPECT_FLOAT_EQ(c.angle, 45);
    EXPECT_FLOAT_EQ(c.angleVariance, 10);
    EXPECT_FLOAT_EQ(c.speed, 120);
    EXPECT_FLOAT_EQ(c.speedVariance, 5);
    EXPECT_FLOAT_EQ(c.life, 0.8f);
    EXPECT_FLOAT_EQ(c.lifeVariance, 0.1f);
    EXPECT_FLOAT_EQ(c.startSize, 32);
    EXPECT_FLOAT_EQ(c.endSize, 8);
    EXPECT_FLOAT_EQ(c.endSizeVariance, 2);
    EXPECT_FLOAT_EQ(c.startSpin, 15);
    EXPECT_FLOAT_EQ(c.endSpin, 90);
    EXPECT_EQ(c.startColor, Color4F(1, 0.5f, 0.25f, 0.75f));
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    EXPECT_FLOAT_EQ(c.startColorVariance.r, 0.1f);
    EXPECT_EQ(c.gravity, Vec2(3, -98));
    EXPECT_FLOAT_EQ(c.radialAcceleration, 7);
    EXPECT_FLOAT_EQ(c.tangentialAcceleration, -6);
    EXPECT_EQ(c.sourcePositionVariance, Vec2(20, 2));
    // The file stores these settings as plain numbers: blend factors 1 and 771 together must read
    // as the premultiplied blend, and position type 2 as GROUPED.
    EXPECT_EQ(c.blendFunc, BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_EQ(c.positionType, ParticleConfig::PositionType::GROUPED);
    EXPECT_TRUE(c.rotationIsDirection);
    // The file's source position places the emitter.
    EXPECT_EQ(ps->getPosition(), Vec2(160, 240));
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 40 / 0.8f);

    // Radius mode starts at the larger circle: maxRadius becomes startRadius and minRadius becomes
    // endRadius.
    ParticleSystemQuad* radial = fromFile({{"emitterType", plistInt(1)}, {"maxRadius", plistReal(80)},
                                           {"maxRadiusVariance", plistReal(5)}, {"minRadius", plistReal(10)},
                                           {"rotatePerSecond", plistReal(180)}, {"rotatePerSecondVariance", plistReal(9)}});
    ASSERT_NE(radial, nullptr);
    EXPECT_EQ(radial->getEmitterMode(), ParticleConfig::EmitterMode::RADIUS);
    EXPECT_FLOAT_EQ(radial->getConfig().startRadius, 80);
    EXPECT_FLOAT_EQ(radial->getConfig().startRadiusVariance, 5);
    EXPECT_FLOAT_EQ(radial->getConfig().endRadius, 10);
    EXPECT_FLOAT_EQ(radial->getConfig().rotatePerSecond, 180);
    EXPECT_FLOAT_EQ(radial->getConfig().rotatePerSecondVariance, 9);
}

TEST_F(ParticleSystemTest, UnreadableFilesGiveNoSystem) {
    // Capturing starts before the first load, so that the message naming the broken file is
    // recorded.
    LogCapture log;
    EXPECT_EQ(ParticleSystemQuad::create(_dir.file("missing.plist")), nullptr);
    // This text ends inside an open dictionary, with a key that has no value, so parsing itself
    // has to fail.
    ASSERT_TRUE(tv2test::writeFile(_dir.file("broken.plist"), std::string("<plist><dict><key>a</key>")));
    EXPECT_EQ(ParticleSystemQuad::create(_dir.file("broken.plist")), nullptr);
    // Well-formed, but the top level is an array, and a description has to be a dictionary.
    ASSERT_TRUE(tv2test::writeFile(_dir.file("array.plist"),
                                   tv2test::writePlist(PlistValue::makeArray({plistInt(1)}))));
    EXPECT_EQ(ParticleSystemQuad::create(_dir.file("array.plist")), nullptr);
    EXPECT_TRUE(log.contains("broken.plist"));
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    ParticleConfig c = steady(50, 30);
    c.angleVariance = 180;
    c.speed = 50;
    c.speedVariance = 40;
    c.startColorVariance = Color4F(0.5f, 0.5f, 0.5f, 0);
    c.sourcePositionVariance = Vec2(10, 10);
    // The variances in the config make the random draws visible in angle, speed, colour and place.
    // The seed is set before the first update, so no particle is born ahead of it.
    auto make = [&](uint32_t seed) {
        ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(c);
        ps->setRandomSeed(seed);
        run(ps, 1.0f);
        return ps;
    };
    ParticleSystemQuad* a = make(7);
    ParticleSystemQuad* b = make(7);
    ParticleSystemQuad* other = make(8);
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    ASSERT_GT(a->getParticleCount(), 10);
    bool differs = false;
    for (int i = 0; i < a->getParticleCount(); ++i) {
        EXPECT_EQ(a->getParticle(i).pos, b->getParticle(i).pos);
        EXPECT_EQ(a->getParticle(i).color, b->getParticle(i).color);
        // One differing position is enough, so a chance match between single particles doesn't
        // fail the test.
        differs = differs || !(a->getParticle(i).pos == other->getParticle(i).pos);
    }
    EXPECT_TRUE(differs);
}

TEST_F(ParticleSystemTest, GravityModeMovesParticlesBySpeedAndGravity) {
    ParticleConfig c = steady(1, 1000);
    c.angle = 0;
    c.speed = 100;
    c.gravity = Vec2(0, -50);
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(c);
    // The rate allows 1000 * 0.002 = 2 births, and the total of 1 limits them to one. The tiny
    // step makes sure of a particle that has hardly aged, and the motion tests below start the
    // same way.
    ps->update(0.002f);  // the one particle is born
    ASSERT_EQ(ps->getParticleCount(), 1);
    // Copied by value, because the particle's own position changes during the run.
    const Vec2 born = ps->getParticle(0).pos;
    run(ps, 1.0f, 0.01f);
    const auto& p = ps->getParticle(0);
    EXPECT_NEAR(p.dir.x, 100, 1e-3);
    // Each 0.01 s step changes the speed by 0.5, so the tolerance has room for one step more or
    // less. In the same way, summing the fall in 100 steps can give 25.25 where the formula gives
    // 25.
    EXPECT_NEAR(p.dir.y, -50, 0.6);
    EXPECT_NEAR(p.pos.x - born.x, 100, 0.2);
    EXPECT_NEAR(p.pos.y - born.y, -25, 0.6);  // s = g t^2 / 2
}

TEST_F(ParticleSystemTest, RadialAccelerationPushesOutwardAndTangentialTurns) {
    ParticleConfig c = steady(1, 1000);
    // Without spread the particle starts exactly at the origin and its way out is purely along +x.
    // Any sideways offset would give the push a y part and spoil the check that dir.y stays near
    // zero.
    c.sourcePositionVariance = Vec2(0, 0);
    c.sourcePosition = Vec2(0, 0);
    c.speed = 10;
    c.angle = 0;
    c.radialAcceleration = 100;
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(c);
    ps->update(0.002f);
    run(ps, 0.5f, 0.01f);
    // Moving out along +x and accelerating outwards: faster than the start speed.
    EXPECT_GT(ps->getParticle(0).dir.x, 50);
    EXPECT_NEAR(ps->getParticle(0).dir.y, 0, 1e-3);

    c.radialAcceleration = 0;
    c.tangentialAcceleration = 100;
    ParticleSystemQuad* turning = ParticleSystemQuad::createWithConfig(c);
    turning->update(0.002f);
    run(turning, 0.5f, 0.01f);
    // The push turns along with the particle, so its upward part can't exceed 100 * 0.5 = 50. The
    // low bound checks the direction of the turn, not its exact strength.
    EXPECT_GT(turning->getParticle(0).dir.y, 10);  // pushed counter-clockwise
}

TEST_F(ParticleSystemTest, RadiusModeCirclesTowardsTheEndRadius) {
    ParticleConfig c = steady(1, 1000);
    c.emitterMode = ParticleConfig::EmitterMode::RADIUS;
    // Replaces the 1000 s life, under which the radius would hardly change in a second. Now one
    // second is half a life, and the radius has gone half the way from 60 to 20, which is 40.
    c.life = 2;
    c.startRadius = 60;
    c.endRadius = 20;
    c.rotatePerSecond = 90;
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(c);
    ps->update(0.002f);
    ASSERT_EQ(ps->getParticleCount(), 1);
    run(ps, 1.0f, 0.01f);
    const auto& p = ps->getParticle(0);
    EXPECT_NEAR(p.radius, 40, 0.3);
    // With the emitter's source at the origin, the position must lie on the circle that the radius
    // describes.
    EXPECT_NEAR(std::hypot(p.pos.x, p.pos.y), p.radius, 1e-3);
    EXPECT_NEAR(radiansToDegrees(p.angle), 90 + 90, 1.0);  // started at the emit angle
}

TEST_F(ParticleSystemTest, SizeColourAndSpinChangeOverLife) {
    ParticleConfig c = steady(1, 1000);
    // The run stops at half of this life, so each value should be midway: size 20, rotation 90,
    // red and blue 0.5, alpha 0.75. The size grows by 0.2 per 0.01 s step, so a tolerance of 0.1
    // would reveal one step too many or too few.
    c.life = 1;
    c.startSize = 10;
    c.endSize = 30;
    c.startSpin = 0;
    c.endSpin = 180;
    c.startColor = Color4F(1, 0, 0, 1);
    c.endColor = Color4F(0, 0, 1, 0.5f);
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(c);
    ps->update(0.002f);
    run(ps, 0.5f, 0.01f);
    const auto& p = ps->getParticle(0);
    EXPECT_NEAR(p.size, 20, 0.1);
    EXPECT_NEAR(p.rotation, 90, 0.5);
    EXPECT_NEAR(p.color.r, 0.5, 0.01);
    EXPECT_NEAR(p.color.b, 0.5, 0.01);
    EXPECT_NEAR(p.color.a, 0.75, 0.01);
}

TEST_F(ParticleSystemTest, FreeParticlesStayBehindAMovingEmitterGroupedOnesFollow) {
    // Quads are read only after a visit and a render, since the emitter's new position has to pass
    // through drawing to affect them. Each call uses its own Renderer, so nothing queued earlier
    // is drawn again.
    auto quadCentre = [](ParticleSystemQuad* ps) {
        Renderer renderer;
        ps->visit(&renderer, Mat4::identity(), NODE_FLAGS_TRANSFORM_DIRTY);
        renderer.render();
        const V3F_C4B_T2F_Quad& q = ps->getQuads().at(0);
        return Vec2((q.bl.vertices.x + q.tr.vertices.x) / 2, (q.bl.vertices.y + q.tr.vertices.y) / 2);
    };
    for (auto type : {ParticleConfig::PositionType::FREE, ParticleConfig::PositionType::GROUPED}) {
        ParticleConfig c = steady(1, 1000);
        c.positionType = type;
        ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(c);
        ps->setPosition(100, 100);
        ps->update(0.002f);
        const Vec2 before = quadCentre(ps);
        // No update runs between the two measurements, so any difference comes from moving the
        // emitter by (50, -20).
        ps->setPosition(150, 80);
        const Vec2 after = quadCentre(ps);
        if (type == ParticleConfig::PositionType::FREE) {
            // Vertices are relative to the emitter. A free particle stays in place in the world
            // only if its quad shifts by the opposite amount, (-50, 20); a grouped one keeps the
            // same vertices and so moves along.
            EXPECT_NEAR(after.x - before.x, -50, 1e-3);
            EXPECT_NEAR(after.y - before.y, 20, 1e-3);
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

TEST_F(ParticleSystemTest, QuadsCarrySizeRotationAndColour) {
    ParticleConfig c = steady(1, 1000);
    c.startSize = 20;
    // Start and end spin are equal, so the rotation stays at 90 degrees however old the particle
    // is.
    c.startSpin = 90;
    c.endSpin = 90;
    c.startColor = Color4F(1, 0.5f, 0, 1);
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(c);
    ps->update(0.002f);
    Renderer renderer;
    ps->visit(&renderer, Mat4::identity(), NODE_FLAGS_TRANSFORM_DIRTY);
    renderer.render();
    const auto& draws = renderer.getRecordingBackend()->draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].vertexCount, 4u);
    EXPECT_EQ(draws[0].blend, BlendFunc::ADDITIVE);
    const auto& q = ps->getQuads()[0];
    // Turned a quarter clockwise: the bottom-left corner went to the top left.
    EXPECT_NEAR(q.bl.vertices.x, -10, 1e-4);
    EXPECT_NEAR(q.bl.vertices.y, 10, 1e-4);
    EXPECT_NEAR(q.tr.vertices.x - q.bl.vertices.x, 20, 1e-4);
    // Half intensity is 0.5 * 255 = 127.5, which rounds up to 128.
    EXPECT_EQ(q.bl.colors, Color4B(255, 128, 0, 255));
}

TEST_F(ParticleSystemTest, RunsWhileOnStage) {
    Scene* scene = runScene();
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(steady(100, 30));
    scene->addChild(ps);
    stepFrames(30);
    // 15 births at 30 per second mean that the 30 frames make up half a second.
    EXPECT_NEAR(ps->getParticleCount(), 15, 1);
    // Taken before the removal, so the system stays readable when the scene lets go of it.
    RefPtr<ParticleSystemQuad> keep(ps);
    ps->removeFromParent();
    const int count = ps->getParticleCount();
    // On stage these frames would add about 15 particles, and the total of 100 leaves room for
    // them. An unchanged count therefore shows that updates have stopped.
    stepFrames(30);
    EXPECT_EQ(ps->getParticleCount(), count);
}

TEST_F(ParticleSystemTest, AutoRemovesItselfFromTheRunningScene) {
    Scene* scene = runScene();
    ParticleConfig c = steady(20, 40);
    c.life = 0.1f;
    c.duration = 0.2f;
    ParticleSystemQuad* ps = ParticleSystemQuad::createWithConfig(c);
    ps->setAutoRemoveOnFinish(true);
    scene->addChild(ps);
    // Six frames are 0.1 s, half the duration: about 4 particles are out and the system must still
    // be in the scene.
    stepFrames(6);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_GT(ps->getParticleCount(), 0);
    // It takes itself off the scene from inside the scheduler's update.
    stepFrames(30);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
