// A new player's terms and name over the loopback game server: the name
// rules and their notices, the cut of a long name, and the road from the
// name to the user's creation and back to the login through the step scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GameWorld.h"
#include "scene/NoticeScene.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "startup/AgreementScene.h"
#include "startup/StartupScenes.h"
#include "startup/UserCreateScene.h"
#include "ui/CEditBox.h"
#include "texture/SpriteFrameCache.h"
#include "core/Touch.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "ui/TextManager.h"

using namespace engine;
using gameserver::Reply;

namespace {

// Drives a new player's scenes against the fixture's loopback server and checks the states,
// notices and requests that result. SetUp registers the startup scenes plus landing screens for
// ids 20 and 30, so a change to the login or the title ends on a scene that runningId() can
// recognise. nameEntry() hands a test the name scene already in ENTRY. The test then fills the
// name box and calls decide(), or sends touches to the scene's handlers. Notices and scene changes
// arrive some frames later, so pumpUntil() has to run before they are read.
class UserCreateScenesTest : public SceneServerFixture {
protected:
    // One list serves both the adding in SetUp and the removal in TearDown, so a name added here
    // is also taken out of the shared frame cache.
    static constexpr const char* kButtonFrames[] = {"btn_middle1.png", "btn_middle2.png",
                                                    "btn_middle_label_decicion.png"};
    void SetUp() override {
        SceneServerFixture::SetUp();
        // The decide button's pictures, where a GL context can hold them.
        if (tv2test::GLTestContext::acquire()) {
            Texture2D* white = tv2test::RenderTestFixture::solidTexture(256, 64, tv2test::colors::kWhite);
            for (const char* name : kButtonFrames) {
                // The 202 x 60 rect lies inside the 256 x 64 picture, so a frame never reaches
                // past the texture.
                SpriteFrameCache::getInstance()->addSpriteFrame(
                    SpriteFrame::createWithTexture(white, Rect(0, 0, 202, 60)), name);
            }
        }
        registerStartupScenes();
        for (int id : {20, 30}) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        // The <length1> mark is filled in when the notice is built: the trimming test reads this
        // line back with a full-width 8 in its place.
        TextManager::shared()->addLines({"EMPTY_USER_NAME,No name", "NG_WORD_NOTICE,Not allowed",
                                         "OVER_INPUT_WORD_COUNT,At most <length1> characters"});
    }
    void TearDown() override {
        for (const char* name : kButtonFrames) SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
        SceneServerFixture::TearDown();
    }
    // The name entry running, its box and button built.
    RefPtr<UserCreateScene> nameEntry() {
        // The reference keeps the scene alive for the test even after another scene has replaced
        // it.
        RefPtr<UserCreateScene> scene(UserCreateScene::create());
        show(scene.get());
        stepFrames(3);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_EQ(scene->getState(), UserCreateScene::ENTRY);
        return scene;
    }
};

struct NameCase {
    const char* name;
    const char* error;  // the text key; empty: valid
};

TEST(UserCreateName, OnlySpacesAreEmptyAForbiddenCharacterIsRefusedInnerSpacesPass) {
    // E3 80 80 is the full-width space in UTF-8, so the first row mixes both kinds of space and
    // still counts as empty, while the last row passes because letters follow the space. That last
    // literal is split because the A of Ann is a hex digit and would be read as part of the
    // escape.
    const NameCase cases[] = {
        {"\xE3\x80\x80 \xE3\x80\x80", "EMPTY_USER_NAME"},
        {"", "EMPTY_USER_NAME"},
        {"a>b", "NG_WORD_NOTICE"},
        {"a \xE2\x98\x85", "NG_WORD_NOTICE"},
        {"a b", ""},
        {"\xE3\x80\x80" "Ann", ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(UserCreateScene::checkName(c.name), c.error) << c.name;
}

// One name for each error key, each on a fresh scene, so both refusals go through the same notice
// id and differ in the message.
TEST_F(UserCreateScenesTest, AnInvalidNameOpensNotice101AndItsOkReturnsToTheEntry) {
    TV2_REQUIRE_GL();
    for (const char* name : {"\xE3\x80\x80 ", "a>b"}) {
        RefPtr<UserCreateScene> scene = nameEntry();
        scene->getNameBox()->setText(name);
        scene->decide();
        // The button is off as soon as decide() returns, before any frame has run and before the
        // notice exists.
        EXPECT_FALSE(scene->isDecideEnabled());
        ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
        EXPECT_EQ(notice()->getDialogID(), UserCreateScene::NOTICE_NAME_ERROR);
        // The expected text is looked up through checkName(), which ties the notice to the rule
        // and not to a fixed wording.
        EXPECT_EQ(notice()->getMessage(),
                  GameScene::getText(UserCreateScene::checkName(name))) << name;
        scene->noticeOK(UserCreateScene::NOTICE_NAME_ERROR);
        EXPECT_EQ(scene->getState(), UserCreateScene::ENTRY);
        EXPECT_TRUE(scene->isDecideEnabled());
    }
}

// The decide button is the button manager's: a touch that begins and ends on
// it decides once, and a touch while it is disabled (the check running) does
// nothing.
TEST_F(UserCreateScenesTest, ATouchOnTheManagersDecideButtonDecidesOnceAndNotWhileItIsDisabled) {
    TV2_REQUIRE_GL();
    RefPtr<UserCreateScene> scene = nameEntry();
    ASSERT_NE(scene->getDecideButton(), nullptr);
    ASSERT_EQ(scene->getButtonMng().getButtons().size(), 1u);
    // The touch points are derived from the manager's own rectangle, so they follow the button if
    // its layout moves.
    const Rect box = scene->getButtonMng().getWorldRect(*scene->getDecideButton());
    ASSERT_GT(box.size.width, 0);
    const Vec2 inside(box.getMidX(), box.getMidY());
    // Calls the scene's handlers directly with the same point for both positions, so the touch
    // does not move between its start and its end.
    auto tap = [&](const Vec2& at) {
        Touch touch;
        touch.setTouchInfo(0, at, at);
        scene->onTouchBegan(&touch, nullptr);
        scene->onTouchEnded(&touch, nullptr);
    };
    // A name that checkName() refuses. No frame is stepped after the tap, so the scene is still in
    // CHECK when the second touch arrives.
    scene->getNameBox()->setText("a>b");
    tap(Vec2(box.getMaxX() + 20, box.getMaxY() + 20));
    EXPECT_EQ(scene->getState(), UserCreateScene::ENTRY) << "a touch beside the button";
    tap(inside);
    EXPECT_EQ(scene->getState(), UserCreateScene::CHECK);
    EXPECT_FALSE(scene->isDecideEnabled());
    Touch held;
    held.setTouchInfo(0, inside, inside);
    // Only the beginning is sent before getHeld() is read, since a finished touch would leave
    // nothing held in either case.
    scene->onTouchBegan(&held, nullptr);
    EXPECT_EQ(scene->getButtonMng().getHeld(), nullptr) << "the disabled button takes no touch";
    scene->onTouchEnded(&held, nullptr);
}

TEST_F(UserCreateScenesTest, ANinthCharacterCutsTheNameToEightWithTheTrimmingNotice) {
    RefPtr<UserCreateScene> scene = nameEntry();
    scene->onNameChanged("abcdefgh");
    EXPECT_EQ(notice(), nullptr) << "eight characters are fine";
    scene->onNameChanged("abcdefghi");
    // The cut shows in the box at once, but the notice needs frames, hence the pump before its
    // message is read.
    EXPECT_EQ(scene->getNameBox()->getText(), "abcdefgh");
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "At most \xEF\xBC\x98 characters");
}

TEST_F(UserCreateScenesTest, ANameIsStoredAsTypedTheUserCreatedAndTheStepSceneFetchesBeforeTheLogin) {
    // Replies each request can read: one it cannot is a failure now.
    for (const char* id : {"uV6yH5MX", "cTZ3W2JG", "68pTQAJv"}) server.reply(id, emptyReplyFor(id));
    RefPtr<UserCreateScene> scene = nameEntry();
    scene->getNameBox()->setText("a b");
    scene->decide();
    std::vector<int> entered;
    ASSERT_TRUE(pumpUntil(
        [&] {
            const int id = runningId();
            // The step scene is written -2.
            const int seen = dynamic_cast<StepScene*>(director()->getRunningScene()) ? -2 : id;
            // The predicate runs over and over, so an id is noted only when it differs from the
            // last one.
            if (entered.empty() || entered.back() != seen) entered.push_back(seen);
            return id == 20;
        },
        10));
    EXPECT_EQ(UserInfo::shared()->getHandleName(), "a b");
    // The connect scenes between them left out.
    std::vector<int> road;
    // Removing the connect scenes can bring two equal ids together, as in 10, connect, 10, so
    // repeats are dropped a second time here.
    for (int id : entered)
        if ((id == 10 || id == 11 || id == -2 || id == 20) && (road.empty() || road.back() != id)) road.push_back(id);
    EXPECT_EQ(road, (std::vector<int>{10, 11, -2, 20}));
    std::vector<std::string> ids;
    for (const auto& r : server.received()) ids.push_back(r.requestId);
    // Compares the whole list, so a request that is repeated, extra or out of order fails the test
    // as well.
    EXPECT_EQ(ids, (std::vector<std::string>{"uV6yH5MX", "cTZ3W2JG", "68pTQAJv"}));
    auto kind = server.received().back().group("1eun7Ly7");
    ASSERT_FALSE(kind.empty());
    EXPECT_EQ(kind[0]["wDgU3rAh"].to_str(), "4");
}

TEST_F(UserCreateScenesTest, TheTermsStartOnlyWhileTickedAndTheBackKeyReturnsToTheTitle) {
    // Built by the factory and not by create(), so the registration of the terms scene is tested
    // along with it.
    RefPtr<GameScene> built(SceneUtils::getGameScene(AgreementScene::SCENE_ID));
    auto* terms = dynamic_cast<AgreementScene*>(built.get());
    ASSERT_NE(terms, nullptr);
    runScene(terms);
    stepFrames(3);
    terms->start();
    EXPECT_FALSE(terms->isChangePending()) << "not before the box is ticked";
    terms->toggleAgreed();
    EXPECT_TRUE(terms->isAgreed());
    // The second toggle unticks the box, so the start() below must be refused just like the first
    // one.
    terms->toggleAgreed();
    EXPECT_FALSE(terms->isAgreed());
    terms->start();
    EXPECT_FALSE(terms->isChangePending());
    terms->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 30; }));

    // The first terms scene has been left for the title, so the accepted start needs a new one,
    // whose box is unticked again.
    RefPtr<GameScene> again(SceneUtils::getGameScene(AgreementScene::SCENE_ID));
    auto* ticked = dynamic_cast<AgreementScene*>(again.get());
    show(ticked);
    stepFrames(3);
    ticked->toggleAgreed();
    ticked->start();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == UserCreateScene::SCENE_ID; }));
}

}  // namespace
