// Our sprite-animation player: the file format's refusals, keys between
// frames, stepwise cells, loops with their end and user data, labels,
// frame change requests, pause and the parts' sprites.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "RenderTestFixture.h"
#include "SpriteStudio/Player.h"
#include "SpriteStudio/ResourceManager.h"
#include "SsbpWriter.h"
#include "ThreadCpuTime.h"
#include "base/AutoreleasePool.h"
#include "texture/Texture2D.h"

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 30.0f;  // one frame at the fixtures' 30 fps

// Replaces image loading with one red 16 by 8 texture, so no image file is needed, and notes each
// path the resource manager asks for. The loader is global state and captures this fixture, so it
// must be taken out again before the fixture goes away.
class SpriteStudioPlayerTest : public tv2test::RenderSceneFixture {
protected:
    void SetUp() override {
        tv2test::RenderSceneFixture::SetUp();
        // The base fixture can skip the test, and then nothing below is set up. TearDown repeats
        // the check, otherwise it would release a null image.
        if (IsSkipped()) return;
        image = solidTexture(16, 8, tv2test::colors::kRed);
        image->retain();
        ss::ResourceManager::setImageLoader([this](const std::string& path) -> Texture2D* {
            askedPaths.push_back(path);
            return image;
        });
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The data goes first, then the loader, and the test's reference to the image last, so
            // the loader never hands out a texture the test has given up.
            ss::ResourceManager::getInstance()->removeAllData();
            ss::ResourceManager::setImageLoader(nullptr);
            image->release();
        }
        tv2test::RenderSceneFixture::TearDown();
    }
    // The project registered under "p" and a player on it.
    ss::Player* playerOf(const ssbptest::Project& project) {
        // addData returns the key on success and an empty string on refusal. A key that is still
        // held is refused, so a test can call this helper once unless it removes "p" in between.
        const std::string bytes = ssbptest::write(project);
        EXPECT_EQ(ss::ResourceManager::getInstance()->addData("p", bytes.data(), bytes.size(), "img/"), "p");
        ss::Player* player = ss::Player::create();
        EXPECT_TRUE(player->setData("p"));
        scene->addChild(player);
        return player;
    }
    // Reads the position back through the player's public state rather than the sprite, so the two
    // can be compared with each other.
    static float partX(ss::Player* player) {
        ss::ResultState state;
        EXPECT_TRUE(player->getPartState(state, "body"));
        return state.x;
    }

    Texture2D* image = nullptr;
    std::vector<std::string> askedPaths;
};

TEST(SpriteStudioProjectFile, WholeProjectsReadAndAnythingElseIsRefused) {
    const std::string good = ssbptest::write(ssbptest::twoAnimationEmblem());
    ASSERT_NE(ss::readProject(good.data(), good.size()), nullptr);
    struct Case {
        const char* what;
        std::string text;
    };
    // Each case adds a faulty line to this head or writes a short text of its own. The animation
    // has 10 frames, so 9 is the last one and a key or label at 10 is just past the end. Its one
    // part has index 0, so "key 1" names no part. A second part would get index 1, so a parent of
    // 1 is not an earlier part.
    const std::string head = "TV2SS 1\ncellmap m m.png\ncell m a 0 0 8 8 0 0\nanime a 30 10\npart p -1\n";
    // The case with a NUL passes its length explicitly, because a string built from the bare
    // literal would stop at the NUL and test something else.
    const Case cases[] = {
        {"no version mark", "cellmap m m.png\n"},
        {"another version", "TV2SS 2\n"},
        {"empty", ""},
        {"a key past the last frame", head + "key 0 x 10 1\n"},
        {"a key of an unknown part", head + "key 1 x 0 1\n"},
        {"a key of an unknown cell", head + "key 0 cell 0 m/zz\n"},
        {"two keys on one frame", head + "key 0 x 0 1\nkey 0 x 0 2\n"},
        {"an unknown attribute", head + "key 0 skew 0 1\n"},
        {"a number that is not one", head + "key 0 x 0 1.5x\n"},
        {"an infinite number", head + "key 0 x 0 inf\n"},
        {"a parent later in the order", head + "part q 1\n"},
        {"a label past the end", head + "label loop 10\n"},
        {"a part before any animation", "TV2SS 1\npart p -1\n"},
        {"an image climbing out", "TV2SS 1\ncellmap m ../m.png\n"},
        {"an absolute image", "TV2SS 1\ncellmap m /etc/m.png\n"},
        {"an image with a scheme", "TV2SS 1\ncellmap m archive://m.png\n"},
        {"zero frames", "TV2SS 1\nanime a 30 0\n"},
        {"an unknown statement", head + "bone x\n"},
        {"a NUL inside a line", std::string("TV2SS 1\nanime a 30 1\0\n", 21)},
    };
    for (const Case& c : cases) {
        std::string error;
        // A refusal must do both: return null and fill in the message. The error argument is
        // optional, as the call for the good project shows.
        EXPECT_EQ(ss::readProject(c.text.data(), c.text.size(), &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(SpriteStudioProjectFile, UserDataKeepsItsSpacesAndLabelsTheirFrames) {
    // The lines end in CR LF. The CR must not become part of the user text, which otherwise runs
    // to the end of its line with its inner spaces and colon kept.
    const std::string text = "TV2SS 1\r\nanime a 30 10\r\nlabel loop 4\r\nuser 3 JMP1: two words\r\n";
    auto project = ss::readProject(text.data(), text.size());
    ASSERT_NE(project, nullptr);
    const ss::Animation* a = project->findAnimation("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->labels.at("loop"), 4);
    ASSERT_EQ(a->userData.size(), 1u);
    EXPECT_EQ(a->userData[0].text, "JMP1: two words");
}

// Names were found by scanning and keys and user data inserted in place: a
// 2.5 MB project read for two minutes. Every shape of a 2 MB project now
// reads in at most 2.5 times the processor time of keys written in order (the
// plain reference, measured in the same run).
TEST(SpriteStudioProjectFile, LargeProjectsOfEveryShapeReadInLinearTime) {
    constexpr size_t kSize = 2 << 20;
    using Lines = std::function<std::string(size_t i)>;
    // Builds a text from the version mark, a head and as many generated lines as it takes to reach
    // kSize. The shapes therefore have about equal bytes but not equal line counts.
    auto project = [&](const std::string& head, const Lines& line) {
        std::string text = std::string(ss::kVersionMark) + "\n" + head;
        for (size_t i = 0; text.size() < kSize; ++i) text += line(i);
        return text;
    };
    // With 65536 frames for each part, line i can use part i / 65536 and frame i % 65536 without
    // keying a frame twice: i = 65537 gives part 1, frame 1.
    const std::string parts = [] {
        std::string p = "anime a 30 65536\n";
        for (int i = 0; i < 1024; ++i) p += "part p" + std::to_string(i) + " -1\n";
        return p;
    }();
    // Many names in one map, so a lookup that scans from the front pays for all 4096 whenever a
    // key names the last cell.
    const std::string cells = [] {
        std::string c = "cellmap m a.png\n";
        for (int i = 0; i < 4096; ++i) c += "cell m c" + std::to_string(i) + " 0 0 1 1 0 0\n";
        return c;
    }();
    auto keyLine = [](size_t part, size_t frame, const std::string& attribute, const std::string& value) {
        return "key " + std::to_string(part) + " " + attribute + " " + std::to_string(frame) + " " + value + "\n";
    };
    // The project is handed out through the parameter, so the caller can check what was read and
    // not only how long it took.
    auto timedRead = [](const std::string& text, std::unique_ptr<ss::ProjectData>& out) {
        return tv2test::cpuSecondsOf([&] { out = ss::readProject(text.data(), text.size()); });
    };
    std::unique_ptr<ss::ProjectData> inOrder;
    // Keys in rising order are the easiest shape, as each one belongs at the end. The bounds below
    // are ratios to this time, so they hold on slow and fast machines alike.
    const double reference =
        timedRead(project(parts, [&](size_t i) { return keyLine(i / 65536, i % 65536, "x", "1"); }), inOrder);
    ASSERT_NE(inOrder, nullptr);

    struct Case {
        const char* what;
        std::string text;
    };
    // The falling shapes put each new entry before the earlier ones, which is quadratic if entries
    // are inserted in place. Keys run from frame 65535 down to 0 in each part. User data runs from
    // frame 999 down to 0 and starts again, so i = 0 and i = 1000 both land on frame 999 and their
    // file order can be checked.
    const Case cases[] = {
        {"a cell map a line", project("", [](size_t i) { return "cellmap m" + std::to_string(i) + " a.png\n"; })},
        {"keys naming the last of 4096 cells",
         project(cells + parts, [&](size_t i) { return keyLine(i / 65536, i % 65536, "cell", "m/c4095"); })},
        {"keys at falling frames", project(parts, [&](size_t i) { return keyLine(i / 65536, 65535 - i % 65536, "y", "2"); })},
        {"user data at falling frames",
         project(parts, [](size_t i) { return "user " + std::to_string(999 - i % 1000) + " " + std::to_string(i) + "\n"; })},
    };
    for (const Case& c : cases) {
        std::unique_ptr<ss::ProjectData> read;
        const double seconds = timedRead(c.text, read);
        ASSERT_NE(read, nullptr) << c.what;
        // The fixed tenth of a second keeps timer noise from failing the test when the reference
        // itself is very short.
        EXPECT_LT(seconds, 2.5 * reference + 0.1) << c.what << ": " << seconds << " s against " << reference << " s";
        for (const ss::Animation& a : read->animations) {
            // The texts are the line counters, compared as numbers because "10" would sort before
            // "9" as a string. A sort that mixed up entries of equal frame would fail here.
            EXPECT_TRUE(std::is_sorted(a.userData.begin(), a.userData.end(),
                                       [](const ss::UserData& x, const ss::UserData& y) {
                                           // One frame's texts keep the file's order.
                                           return x.frame != y.frame ? x.frame < y.frame
                                                                     : std::stoul(x.text) < std::stoul(y.text);
                                       }))
                << c.what;
            // Checks each attribute's key list on its own, since a frame must be unique only
            // within one part and attribute.
            for (const ss::Part& p : a.parts)
                for (const std::vector<ss::Key>& keys : p.keys)
                    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(),
                                               [](const ss::Key& x, const ss::Key& y) { return x.frame < y.frame; }))
                        << c.what;
        }
    }
}

// Keys and user data are sorted once the file is read; a key twice on one
// frame is still refused at its own line.
TEST(SpriteStudioProjectFile, KeysOutOfOrderAreSortedAndATwiceKeyedFrameIsRefusedAtItsLine) {
    // The x keys come as 7, 2, 5 and the user data as 4, 1, 4, so neither list is in frame order
    // in the file. The y key on frame 2 shares its frame with an x key, which is allowed.
    const std::string good = "TV2SS 1\nanime a 30 10\npart p -1\nkey 0 x 7 70\nkey 0 x 2 20\nkey 0 y 2 1\n"
                             "key 0 x 5 50\nuser 4 late\nuser 1 early\nuser 4 later\n";
    auto project = ss::readProject(good.data(), good.size());
    ASSERT_NE(project, nullptr);
    const ss::Animation& a = project->animations[0];
    const std::vector<ss::Key>& x = a.parts[0].keys[int(ss::Attribute::X)];
    ASSERT_EQ(x.size(), 3u);
    EXPECT_EQ(x[0].frame, 2);
    EXPECT_EQ(x[1].frame, 5);
    EXPECT_EQ(x[2].frame, 7);
    // Frame 6 lies halfway between the keys 50 at frame 5 and 70 at frame 7, so it gives 60. The
    // evaluation needs sorted keys to find these two neighbours.
    EXPECT_FLOAT_EQ(project->evaluate(a, 6)[0].x, 60);
    ASSERT_EQ(a.userData.size(), 3u);
    // The two texts on frame 4 keep their order from the file, "late" before "later", after
    // "early" has moved to the front.
    EXPECT_EQ(a.userData[0].text, "early");
    EXPECT_EQ(a.userData[1].text, "late");
    EXPECT_EQ(a.userData[2].text, "later");

    const std::string twice = "TV2SS 1\nanime a 30 10\npart p -1\npart q -1\nkey 0 x 7 1\nkey 1 x 2 1\n"
                              "key 0 x 2 1\nkey 0 x 7 1\nkey 0 y 0 1\n";
    std::string error;
    EXPECT_EQ(ss::readProject(twice.data(), twice.size(), &error), nullptr);
    EXPECT_EQ(error, "line 8: two keys on one frame");
}

TEST_F(SpriteStudioPlayerTest, TheResourceManagerRefusesBadFilesAndHeldKeys) {
    ss::ResourceManager* m = ss::ResourceManager::getInstance();
    const std::string bytes = ssbptest::write(ssbptest::twoAnimationEmblem());
    // The refused file must not leave its key behind, otherwise the good data could not be added
    // under the same key two lines below.
    EXPECT_EQ(m->addData("e", "TV2SS 9\n", 8, "img"), "") << "wrong version";
    EXPECT_FALSE(m->isDataKeyExists("e"));
    EXPECT_EQ(m->addData("e", bytes.data(), bytes.size(), "img"), "e");
    // Data under a held key is not replaced, even by identical bytes. It has to be removed first.
    EXPECT_EQ(m->addData("e", bytes.data(), bytes.size(), "img"), "") << "a held key";
    EXPECT_TRUE(m->isDataKeyExists("e"));
    m->removeData("e");
    EXPECT_FALSE(m->isDataKeyExists("e"));
}

TEST_F(SpriteStudioPlayerTest, APartKeyedAtZeroAndHundredStandsAtFiftyOnFrameFive) {
    ss::Player* player = playerOf(ssbptest::twoAnimationEmblem());
    player->play("move", 0, 0);
    // play starts on frame 0 and each update of one frame time moves on by one, so five updates
    // end on frame 5, halfway from 0 to 100.
    for (int i = 0; i < 5; ++i) player->update(kStep);
    EXPECT_EQ(player->getFrameNo(), 5);
    EXPECT_FLOAT_EQ(partX(player), 50);
    EXPECT_FLOAT_EQ(player->getPartSprite(0)->getPositionX(), 50) << "the part's sprite stands there too";
    ss::ResultState state;
    // Asks about frame 15 while the player itself stands on frame 5, which lies past the last x
    // key.
    ASSERT_TRUE(player->getPartState(state, "body", 15));
    EXPECT_FLOAT_EQ(state.x, 100) << "held after the last key";
    EXPECT_FLOAT_EQ(state.scaledsize_X, 8);
    EXPECT_FALSE(player->getPartState(state, "nobody"));
}

TEST_F(SpriteStudioPlayerTest, ACellKeySwitchesThePartsRectangleOnItsFrame) {
    ss::Player* player = playerOf(ssbptest::twoAnimationEmblem());
    player->play("idle", 0, 0);
    // The two cells lie side by side in the 16 by 8 image, each taking one half.
    const Rect a(0, 0, 8, 8), b(8, 0, 8, 8);
    Sprite* body = player->getPartSprite(0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getTextureRect(), a);
    EXPECT_TRUE(body->isVisible());
    // A cell key holds until the next one and nothing is blended between them, so after four
    // updates the sprite still shows the first rectangle.
    for (int i = 0; i < 4; ++i) player->update(kStep);
    EXPECT_EQ(body->getTextureRect(), a) << "frame 4";
    player->update(kStep);
    EXPECT_EQ(body->getTextureRect(), b) << "frame 5";
    // Two cells share this image, but the loader is asked for it once.
    EXPECT_EQ(askedPaths, std::vector<std::string>{"img/emblem.png"}) << "the image once, from the image folder";
}

TEST_F(SpriteStudioPlayerTest, LoopTwoEndsOnceAfterTheSecondRunWithUserDataOncePerRun) {
    ssbptest::Project project = ssbptest::twoAnimationEmblem();
    // Frame 3 is passed once in each run, so the number of hits counts the runs.
    project.animations[0].user(3, "hit");
    ss::Player* player = playerOf(project);
    int ends = 0, hits = 0, endFrame = -1, hitsAtEnd = -1;
    // Runs inside the player's update. Copying hits at this moment proves that the second run's
    // user data was delivered before the end was reported.
    player->setPlayEndCallback([&](ss::Player* p) {
        ++ends;
        endFrame = p->getFrameNo();
        hitsAtEnd = hits;
    });
    player->setUserDataCallback([&](ss::Player*, const ss::UserData& d) { hits += d.text == "hit"; });
    player->play("idle", 2, 0);
    // Updates one to nine reach frame 9 and the tenth wraps to frame 0 of the second run, so an
    // end reported for each run would show up here.
    for (int i = 0; i < 10; ++i) player->update(kStep);
    EXPECT_EQ(ends, 0) << "the first run is over, the second begins";
    EXPECT_EQ(hits, 1);
    // Far more updates than the second run needs, so an end that repeated, or a third run, would
    // be counted.
    for (int i = 0; i < 30; ++i) player->update(kStep);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hitsAtEnd, 2);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(endFrame, 9) << "on the last frame";
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(SpriteStudioPlayerTest, AnEndCallbackMayClearItselfAndStillReadWhatItHolds) {
    ssbptest::Project project = ssbptest::twoAnimationEmblem();
    ss::Player* player = playerOf(project);
    // Held by the callback alone, as a screen's state handed over to a loop is.
    auto held = std::make_shared<std::vector<int>>();
    std::vector<int> seen;
    // The first statement drops the function that is being executed. The player must keep it alive
    // until it returns, because held is a capture and is used right after.
    player->setPlayEndCallback([held, &seen](ss::Player* p) {
        p->setPlayEndCallback(nullptr);  // the hand-over clears the callback first
        held->push_back(p->getFrameNo());
        seen = *held;
    });
    // The weak pointer watches without owning. Once the local is reset, the callback's capture is
    // the only owner, so expiry shows exactly when the callback was destroyed.
    std::weak_ptr<std::vector<int>> watch = held;
    held.reset();
    // One run of 10 frames ends on frame 9, the value the callback stores. The two extra updates
    // make sure that the end is passed.
    player->play("idle", 1, 0);
    for (int i = 0; i < 12; ++i) player->update(kStep);
    EXPECT_EQ(seen, std::vector<int>{9});
    EXPECT_TRUE(watch.expired()) << "the cleared callback's captures are gone once it returned";
}

TEST_F(SpriteStudioPlayerTest, OneLongUpdatePassesEveryFrameOfEveryRun) {
    ssbptest::Project project = ssbptest::twoAnimationEmblem();
    // Frame 3 is added before frame 0, so the delivery order has to come from the frames and not
    // from the order in the project.
    project.animations[0].user(3, "hit").user(0, "start");
    ss::Player* player = playerOf(project);
    std::vector<std::string> seen;
    player->setUserDataCallback([&](ss::Player*, const ss::UserData& d) { seen.push_back(d.text); });
    player->play("idle", 0, 0);
    // From frame 0, 25 steps make two full runs of 10 and 5 more: loop count 2, frame 5. User data
    // of skipped frames must still be delivered, and "start" on frame 0 counts in the first run as
    // well.
    player->update(25 * kStep);  // frames 0..9, 0..9, 0..5
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "hit", "start", "hit", "start", "hit"}));
    EXPECT_EQ(player->getFrameNo(), 5);
    EXPECT_EQ(player->getLoopCount(), 2);
}

TEST_F(SpriteStudioPlayerTest, StepPauseLabelsAndFrameRequests) {
    ss::Player* player = playerOf(ssbptest::twoAnimationEmblem());
    player->play("move", 0, 0);
    EXPECT_EQ(player->getLabelToFrame("loop"), 10);
    // -1 stands for an unknown label, since 0 is a valid frame.
    EXPECT_EQ(player->getLabelToFrame("none"), -1);
    // With a step of 2 one frame time moves the player by two frames, from 0 to 2.
    player->setStep(2);
    player->update(kStep);
    EXPECT_EQ(player->getFrameNo(), 2);
    player->animePause();
    player->update(kStep);
    EXPECT_EQ(player->getFrameNo(), 2) << "paused";
    player->animeResume();
    // The request only marks the frame. The next update lands exactly on 12 and does not add the
    // step of 2 on top.
    player->ReqChangeFrameNo(12);
    EXPECT_EQ(player->getFrameNo(), 2) << "taken at the next update";
    player->update(kStep);
    EXPECT_EQ(player->getFrameNo(), 12);
    // After stop the player keeps its last frame instead of going back to the start.
    player->stop();
    player->update(kStep);
    EXPECT_EQ(player->getFrameNo(), 12);
    EXPECT_FALSE(player->existsAnime("none"));
    EXPECT_TRUE(player->existsAnime("idle"));
}

TEST_F(SpriteStudioPlayerTest, AlphaAndHiddenPartsReachTheSprites) {
    ssbptest::Project project = ssbptest::twoAnimationEmblem();
    project.animations[0].key(0, "alpha", 0, 0.5f).key(0, "hide", 2, "1");
    ss::Player* player = playerOf(project);
    player->play("idle", 0, 0);
    // The player's alpha multiplies the part's own: 128 * 0.5 = 64 on the sprite.
    player->setAlpha(128);
    EXPECT_EQ(player->getPartSprite(0)->getOpacity(), 64);
    EXPECT_TRUE(player->getPartSprite(0)->isVisible()) << "shown before the hide key";
    // The hide key is on frame 2, so after this update, on frame 1, the part is still shown. The
    // next update reaches the key.
    player->update(kStep);
    EXPECT_TRUE(player->getPartSprite(0)->isVisible());
    player->update(kStep);
    EXPECT_FALSE(player->getPartSprite(0)->isVisible());
}

TEST_F(SpriteStudioPlayerTest, WhatIsSaidOfThePlayerHoldsForThePartsItBuildsLater) {
    ss::Player* player = playerOf(ssbptest::twoAnimationEmblem());
    // The mark is set before play, when the player has yet to build the part sprites, so it must
    // be remembered and passed on. The checks mask with it, which leaves a sprite free to carry
    // other marks.
    constexpr unsigned kMark = 1u << 0;
    player->addLayoutMarks(kMark);
    player->play("idle", 0, 0);
    ASSERT_NE(player->getPartSprite(0), nullptr);
    EXPECT_EQ(player->getPartSprite(0)->getLayoutMarks() & kMark, kMark);
    // Switching the animation builds the parts again, so a mark copied only to the earlier sprites
    // would be lost here. The sprite is fetched anew for the same reason.
    player->play("move", 0, 0);
    EXPECT_EQ(player->getPartSprite(0)->getLayoutMarks() & kMark, kMark) << "parts built again for another animation";
}

}  // namespace
