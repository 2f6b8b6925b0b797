// The movie sprite over the movie stand-in: its player moved on by the
// sprite's updates, a refused file seen as an error at the start, and the
// buffer handed back once when the sprite goes.
#include <gtest/gtest.h>

#include <string>

#include "Cri/CriMana.h"
#include "GameWorld.h"
#include "MovieFileWriter.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "lib/cri/CriMovieSprite.h"

namespace {

class CriMovieSpriteTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // The movie player's clock is the fixture's own counter in milliseconds. The lambda holds
        // this, so TearDown takes it out before the fixture goes.
        criMana_SetTimeSource([this] { return now; });
    }
    void TearDown() override {
        criMana_SetTimeSource(nullptr);
        tv2test::GameTestFixture::TearDown();
    }
    // A sprite given a copy of the bytes, counting the deleter's calls.
    engine::RefPtr<CriMovieSprite> make(const std::string& bytes) {
        engine::RefPtr<CriMovieSprite> sprite(CriMovieSprite::create());
        char* buffer = new char[bytes.size()];
        // copy() writes no terminating null, so the length has to travel with the buffer into
        // setData().
        bytes.copy(buffer, bytes.size());
        // The deleter writes to the fixture's counter, so a sprite must not outlive the fixture.
        sprite->setData(buffer, bytes.size(), [buffer, this] {
            ++deletes;
            delete[] buffer;
        });
        return sprite;
    }
    int64_t now = 100;
    int deletes = 0;
};

TEST_F(CriMovieSpriteTest, UpdatesPlayTheMovieToItsEndAndTheBufferGoesBackOnceWithTheSprite) {
    engine::RefPtr<CriMovieSprite> sprite = make(tv2test::movieFile(15, 30, 320, 240));
    sprite->setVolume(0.5f);
    EXPECT_FLOAT_EQ(sprite->getVolume(), 0.5f);
    sprite->setQuadRect(engine::Rect(-106, 0, 852, 1136));
    EXPECT_EQ(sprite->getQuadRect(), engine::Rect(-106, 0, 852, 1136));
    sprite->start();
    EXPECT_EQ(sprite->getStatus(), CRIMANAPLAYER_STATUS_PREP) << "the header is read at the start";
    sprite->update(1.0f / 60);
    EXPECT_EQ(sprite->getStatus(), CRIMANAPLAYER_STATUS_PLAYING);
    // 15 frames at 30 a second last 500 ms. Playing began at 100, so 599 is one millisecond short
    // and 600 is the end; the clock decides, not the 1/60 passed to update().
    now += 499;
    sprite->update(1.0f / 60);
    EXPECT_FALSE(sprite->isPlayEnd());
    now += 1;
    sprite->update(1.0f / 60);
    EXPECT_TRUE(sprite->isPlayEnd()) << "15 frames at 30 a second";
    EXPECT_EQ(deletes, 0);
    sprite = nullptr;
    // The autorelease pool may still hold a reference to the sprite, so it is emptied before the
    // deleter's calls are counted.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(deletes, 1);
}

TEST_F(CriMovieSpriteTest, ARefusedFileIsAnErrorBeforeTheFirstUpdateAndAStopEndsPlaying) {
    engine::RefPtr<CriMovieSprite> damaged = make("TV2USM 1\nframes 3\n");
    damaged->start();
    EXPECT_EQ(damaged->getStatus(), CRIMANAPLAYER_STATUS_ERROR);
    engine::RefPtr<CriMovieSprite> stopped = make(tv2test::movieFile(15, 30, 8, 8));
    stopped->start();
    stopped->update(0);
    stopped->stop();
    // Ten seconds is far past the 500 ms clip, so a player that had merely gone on would now
    // report its end.
    now += 10000;
    stopped->update(0);
    EXPECT_EQ(stopped->getStatus(), CRIMANAPLAYER_STATUS_STOP);
    EXPECT_FALSE(stopped->isPlayEnd());
}

}  // namespace
