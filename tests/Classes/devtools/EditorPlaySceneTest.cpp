// The effect play scenes' playing and buttons over a bound effect package
// (the effects engine answered by a stand-in): one node at the canvas
// centre, "再生" restarting it, a group round the centre, an id missing
// from the master playing nothing, and the first button hit winning.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ArchiveSceneFixture.h"
#include "EffectEngineStandIn.h"
#include "GameWorld.h"
#include "common/CommonUtils.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "devtools/EditorEffectListScene.h"
#include "devtools/EditorEffectPlayScene.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/anime/MWEngineCalls.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/cri/FileManager.h"
#include "master/EffectMst.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"

namespace {

using engine::Vec2;

constexpr int kEffect = 5001;
constexpr int kGroup = 5002;

// Counts what the buttons ask for instead of leaving the scene.
class CountingEffectScene : public EditorEffectPlayScene {
public:
    void updateMsts() override { ++updates; }
    void reloadFiles() override { ++reloads; }
    void playEffect() override {
        ++plays;
        EditorEffectPlayScene::playEffect();
    }
    int updates = 0;
    int reloads = 0;
    int plays = 0;
};

class EditorPlayScene : public uitest::ArchiveSceneFixture {
protected:
    void SetUp() override {
        uitest::ArchiveSceneFixture::SetUp();
        if (IsSkipped()) return;
        tv2test::useEffectEngineStandIn(nullptr);
        ASSERT_NO_FATAL_FAILURE(world.open());
        tv2test::GameWorld::openLayersOnView(scene);
        world.pack("preview.cpk", {{"fx/spark.vfxb", "package", "", ""}});
        FileManager::shared()->bindCpkAndWait("preview.cpk");
        auto* effect = new EffectMst();
        effect->setEffectID(kEffect);
        effect->setEffectType(2);
        effect->setEffectFile("fx/spark.vfxb,1");
        effect->setScale(100);
        EffectMstList::shared()->addObject(kEffect, effect);
        auto* group = new EffectGroupMst();
        group->setEffectGroupID(kGroup);
        group->setEffectInfo("0:" + std::to_string(kEffect) + ":100:1:1:4:0:0,0:" + std::to_string(kEffect) +
                             ":100:3:1:4:0:40");
        // The second 40 lower: two requests at one place would be one.
        EffectGroupMstList::shared()->addObject(kGroup, group);
        button = tv2test::RenderTestFixture::solidTexture(200, 100, tv2test::colors::kWhite);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(button, engine::Rect(0, 0, 200, 100)), "btn_middle1.png");
    }
    void TearDown() override {
        if (!IsSkipped()) {
            EffectMstList::shared()->removeAllRecords();
            EffectGroupMstList::shared()->removeAllRecords();
            tv2test::GameWorld::reset();
            GameAnimeMWNode::deleteInstance();
            resetMWEngineCalls();
        }
        uitest::ArchiveSceneFixture::TearDown();
    }
    static size_t nodes() { return MWNodeManager::shared()->getCount(); }
    static GameAnimeMWNode* node(size_t i) { return MWNodeManager::shared()->getNode(i); }
    static Vec2 centre() {
        return Vec2(CommonUtils::getGameCanvasWidth() / 2.0f, CommonUtils::getGameCanvasHeight() / 2.0f);
    }
    // A touch at a point of the buttons' layer given from its top left, as
    // the buttons are placed (the back button's top stands at y 40).
    static void touch(EditorBaseEffectPlayScene* s, const Vec2& ui) {
        GameLayer* layer = LayerManager::getInstance()->get(EditorBasePlayScene::BUTTON_LAYER);
        engine::Node* back = layer->getChildByTag(EditorBaseEffectPlayScene::BACK_TAG);
        ASSERT_NE(back, nullptr);
        const engine::Rect box = back->getBoundingBox();
        const float top = box.origin.y + box.size.height + 40;
        const Vec2 gl = Vec2(ui.x, top - ui.y) + layer->getPosition();
        const Vec2 view = engine::Director::getInstance()->convertToUI(gl);
        engine::RefPtr<engine::Touch> t = engine::adoptRef(new engine::Touch());
        t->setTouchInfo(0, view, gl);
        s->onTouchBegan(t.get(), nullptr);
    }

    engine::Texture2D* button = nullptr;
};

TEST_F(EditorPlayScene, TheEffectPlaysOnceAtTheCanvasCentreAndReplayLeavesOneNodeStartedAnew) {
    engine::RefPtr<EditorEffectPlayScene> s(new EditorEffectPlayScene());
    s->setParams(nullptr, std::to_string(kEffect), false);
    s->initialize();
    ASSERT_EQ(nodes(), 1u);
    GameAnimeMWNode* first = node(0);
    EXPECT_EQ(first->getParent(), LayerManager::getInstance()->get(EditorBasePlayScene::EFFECT_LAYER));
    EXPECT_EQ(first->getPositionUI(), centre());
    EXPECT_FLOAT_EQ(first->getScaleX(), 1.0f);
    engine::RefPtr<GameAnimeMWNode> held(first);
    s->playEffect();
    ASSERT_EQ(nodes(), 1u) << "the running one stops first";
    EXPECT_NE(node(0), first);
    EXPECT_EQ(node(0)->getState(), GameAnimeMWNode::PlayRequested);
}

TEST_F(EditorPlayScene, TheGroupPlaysItsEffectsRoundTheCentre) {
    engine::RefPtr<EditorEffectGroupPlayScene> s(new EditorEffectGroupPlayScene());
    s->setParams(nullptr, std::to_string(kGroup), false);
    s->playEffect();
    s->playEffect();
    ASSERT_EQ(nodes(), 2u) << "two effects, once";
    for (size_t i = 0; i < nodes(); ++i) {
        const Vec2 p = node(i)->getPositionUI();
        EXPECT_LE(std::abs(p.x - centre().x), 32 + 8) << i;
        EXPECT_LE(std::abs(p.y - centre().y), 32 + 8 + 40) << i;
    }
}

TEST_F(EditorPlayScene, AnIdMissingFromTheMasterPlaysNothingAndTheButtonsStillWork) {
    for (const char* id : {"9999", "x", ""}) {
        engine::RefPtr<CountingEffectScene> s(new CountingEffectScene());
        s->setParams(nullptr, id, false);
        s->initialize();
        EXPECT_EQ(nodes(), 0u) << id;
        touch(s.get(), Vec2(380, 60));
        touch(s.get(), Vec2(600, 60));
        EXPECT_EQ(s->updates, 1) << id;
        EXPECT_EQ(s->reloads, 1) << id;
        s->onSceneInvisible();
    }
}

// The four buttons share the 640-wide canvas in one row: 140 wide from x 16,
// 172, 328 and 484 with 16 between them, y 40; a touch in a gap or below
// the row does nothing, and each button's own place runs its call.
TEST_F(EditorPlayScene, ATouchTakesTheButtonItHitsAndAGapNone) {
    engine::RefPtr<CountingEffectScene> s(new CountingEffectScene());
    s->setParams(nullptr, std::to_string(kEffect), false);
    s->initialize();
    ASSERT_EQ(s->plays, 1);
    struct Case {
        Vec2 at;
        int plays, updates, reloads;
    } cases[] = {
        {Vec2(164, 60), 1, 0, 0},   // between back and play
        {Vec2(174, 60), 2, 0, 0},   // play, at its left end
        {Vec2(320, 60), 2, 0, 0},   // between play and update
        {Vec2(466, 60), 2, 1, 0},   // update, at its right end
        {Vec2(476, 60), 2, 1, 0},   // between update and reload
        {Vec2(600, 60), 2, 1, 1},   // reload
        {Vec2(632, 60), 2, 1, 1},   // right of reload
        {Vec2(300, 400), 2, 1, 1},  // nothing
    };
    for (const Case& c : cases) {
        touch(s.get(), c.at);
        EXPECT_EQ(s->plays, c.plays) << c.at.x << "," << c.at.y;
        EXPECT_EQ(s->updates, c.updates) << c.at.x;
        EXPECT_EQ(s->reloads, c.reloads) << c.at.x;
    }
    EXPECT_EQ(nodes(), 1u);
}

// What is drawn: each button inside the canvas, none over another, each
// label over its own button.
TEST_F(EditorPlayScene, TheButtonsLieApartInsideTheCanvasUnderTheirLabels) {
    engine::RefPtr<EditorEffectPlayScene> s(new EditorEffectPlayScene());
    s->setParams(nullptr, std::to_string(kEffect), false);
    s->initialize();
    GameLayer* layer = LayerManager::getInstance()->get(EditorBasePlayScene::BUTTON_LAYER);
    const int tags[] = {EditorBaseEffectPlayScene::BACK_TAG, EditorBaseEffectPlayScene::PLAY_TAG,
                        EditorBaseEffectPlayScene::UPDATE_TAG, EditorBaseEffectPlayScene::RELOAD_TAG};
    // In UI units: each button from its top-left corner, as scaled.
    std::vector<engine::Rect> boxes;
    for (int tag : tags) {
        auto* button = dynamic_cast<GameSprite*>(layer->getChildByTag(tag));
        ASSERT_NE(button, nullptr) << tag;
        const Vec2 at = button->getPositionUI();
        const engine::Size size = button->getContentSize();
        boxes.emplace_back(at.x, at.y, size.width * button->getScaleX(), size.height * button->getScaleY());
    }
    const float width = static_cast<float>(CommonUtils::getGameCanvasWidth());
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_GE(boxes[i].getMinX(), 0.0f) << i;
        EXPECT_LE(boxes[i].getMaxX(), width) << i;
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_LT(boxes[i].getMaxX(), boxes[j].getMinX()) << i << " and " << j;
    }
    // Every other child is a label; the centre of its text lies on exactly
    // one button.
    size_t labels = 0;
    for (engine::Node* child : layer->getChildren()) {
        auto* label = dynamic_cast<StringLabelList*>(child);
        if (!label) continue;
        ++labels;
        const Vec2 centre(label->getBaseX() + label->getWidth() / 2, label->getBaseY() + label->getHeight() / 2);
        int on = 0;
        for (const engine::Rect& b : boxes) on += b.containsPoint(centre) ? 1 : 0;
        EXPECT_EQ(on, 1) << label->getString();
    }
    EXPECT_EQ(labels, boxes.size());
}

TEST_F(EditorPlayScene, LeavingStopsThePlayAndEmptiesLayers61To65) {
    engine::RefPtr<EditorEffectPlayScene> s(new EditorEffectPlayScene());
    s->setParams(nullptr, std::to_string(kEffect), false);
    s->initialize();
    ASSERT_EQ(nodes(), 1u);
    s->onSceneInvisible();
    EXPECT_EQ(nodes(), 0u);
    for (int id = 61; id <= 65; ++id) EXPECT_EQ(LayerManager::getInstance()->get(id)->getChildrenCount(), 0u) << id;
}

}  // namespace
