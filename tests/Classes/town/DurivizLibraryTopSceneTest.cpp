// The library top and the dictionary top over master rows and switches
// written here: their buttons, the story mark, the page choices' reset and
// the ways back.
#include <gtest/gtest.h>

#include <string>

#include "../unit/UnitListFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "ImageFixtures.h"
#include "base/AutoreleasePool.h"
#include "core/Touch.h"
#include "core/Director.h"
#include "item/ItemScenes.h"
#include "item/UnitDictBaseScene.h"
#include "lib/cri/FileManager.h"
#include "master/LibraryMst.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "town/DurivizDictionaryTopScene.h"
#include "town/DurivizLibraryTopScene.h"
#include "town/DurivizTopScene.h"
#include "town/TownScenes.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// SetUp() defines kOff as false and kOn as true. As text in a story's need field kOff means not
// released, and in its read field not yet read.
constexpr int kOff = 9101;
constexpr int kOn = 9102;

// A bare scene that carries nothing but its id. Registered in place of the scenes the buttons lead
// to, it lets a test tell from the id which one was asked for without loading the real scene.
class Target : public GameScene {
public:
    explicit Target(int id) { setMySceneID(id); }
};

class LibraryTopTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        TV2_REQUIRE_GL();
        registerTownScenes();
        // The lambda captures the id by value, because it is called long after the loop variable
        // is gone. Button 4 of the library asks for 30420, which is not in this list and keeps the
        // registration it already has.
        for (int id : {30410, 30430, 7900, 7400, 7420, 7300, 30700, 30600})
            SceneUtils::registerGameScene(id, [id](int) -> GameScene* { return new Target(id); });
        tv2test::defineSwitch(kOff, false);
        tv2test::defineSwitch(kOn, true);
        useFrames();
        addFrames({"txt_new.png", "btn_large1.png", "btn_large2.png", "library_icon_gate.png",
                   "library_icon_story.png", "library_icon_music.png", "library_icon_book.png",
                   "btn_large_label_memory_door.png", "btn_large_label_story.png", "btn_large_label_music.png",
                   "btn_large_label_library.png", "btn_large_label_itembook.png", "btn_large_label_spherebook.png",
                   "btn_large_label_unitbook.png", "btn_large_label_weaponbook.png", "btn_large_label_xqbbook.png"});
        // One pack holds the layouts of both scenes. The dictionary layout has a box for btn_6
        // although tag 6 has no button, so the missing button cannot be put down to a missing box.
        world.pack("library.cpk",
                   {{DurivizLibraryTopScene::LAYOUT,
                     unittest::joinLines({"20,100,200,400,0,navi_image", "300,200,264,112,0,btn_1",
                                          "300,340,264,112,0,btn_2", "300,480,264,112,0,btn_3",
                                          "300,620,264,112,0,btn_4", "20,760,600,100,0,balloon"}),
                     "", ""},
                    {DurivizDictionaryTopScene::LAYOUT,
                     unittest::joinLines({"180,240,280,100,0,btn_1", "180,360,280,100,0,btn_2",
                                          "180,480,280,100,0,btn_3", "180,600,280,100,0,btn_4",
                                          "180,720,280,100,0,btn_5", "180,840,280,100,0,btn_6"}),
                     "", ""}});
        FileManager::shared()->bindCpkAndWait("library.cpk");
    }
    // Both scenes are released before the shared record lists are emptied. Those lists outlive the
    // fixture, so a story or navigator left behind would change the mark or the balloon in the
    // next test.
    void TearDown() override {
        library.reset();
        dictionary.reset();
        StoryMstList::shared()->removeAllObjects();
        NaviCharaMstList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // Stores a story without parent or name, since the mark on the library button is tested
    // through kind and the two switch conditions alone.
    static void story(int id, int kind, const std::string& need, const std::string& read) {
        auto* s = new StoryMst();
        s->setCategoryId(id);
        s->setKind(kind);
        s->setNeedSwitchInfo(need);
        s->setOpenSwitchInfo(read);
        StoryMstList::shared()->storeRecord(s);
    }
    // Opens a fresh scene into the given slot and may be called repeatedly within a test. The
    // first call starts the scene with runScene(); later ones replace the running scene and step
    // one frame so that the director takes it over. The returned pointer is borrowed from the slot
    // and is outdated after the next call for the same slot.
    template <class Scene>
    Scene* open(RefPtr<Scene>& slot) {
        slot = RefPtr<Scene>(new Scene());
        if (director()->getRunningScene()) {
            director()->replaceScene(slot.get());
            stepFrames(1);
        } else {
            runScene(slot.get());
        }
        // Initialisation alone is not enough: the scene manager may still be in the middle of the
        // switch, and the tests press buttons and ask for changes straight after this returns.
        EXPECT_TRUE(stepUntil([&] { return slot->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return slot.get();
    }
    // Gives the id of the scene waiting to be shown, or 0 when no change has been asked for.
    static int nextId(GameScene* scene) {
        GameScene* next = scene->getChangecSceneInstance();
        return next ? next->getMySceneID() : 0;
    }
    RefPtr<DurivizLibraryTopScene> library;
    RefPtr<DurivizDictionaryTopScene> dictionary;
};

TEST_F(LibraryTopTest, TheStoryButtonIsMarkedWhileAReleasedStoryIsUnread) {
    // The first row is the one that marks the button. Each row after it differs from the first in
    // one respect: the read switch, the need switch or the kind.
    const struct {
        const char* what;
        std::string need;
        std::string read;
        int kind;
        bool marked;
    } cases[] = {
        {"released, unread", "", std::to_string(kOff), 2, true},
        {"released, read", "", std::to_string(kOn), 2, false},
        {"not released", std::to_string(kOff), std::to_string(kOff), 2, false},
        {"a category", "", std::to_string(kOff), 1, false},
    };
    for (const auto& c : cases) {
        // The records are emptied in each round so that story 5 is the only one. Without this the
        // unread story of the first row could still mark the button in later rows.
        StoryMstList::shared()->removeAllObjects();
        story(5, c.kind, c.need, c.read);
        DurivizLibraryTopScene* scene = open(library);
        EXPECT_EQ(scene->hasStoryNewIcon(), c.marked) << c.what;
        if (!c.marked) {
            EXPECT_EQ(scene->getStoryNewIcon(), nullptr) << c.what;
        }
    }
}

TEST_F(LibraryTopTest, TheButtonsOpenTheirScenesAndCarryCentredLabels) {
    DurivizLibraryTopScene* scene = open(library);
    // No navigator record is stored, so there is neither a picture nor a balloon, even though the
    // layout has boxes for both.
    EXPECT_EQ(scene->getNavi(), nullptr);
    EXPECT_FALSE(scene->hasBackground());
    EXPECT_FALSE(scene->hasBalloon());
    // Buttons are numbered from 1, in step with btn_1 to btn_4 in the layout.
    for (int n = 1; n <= DurivizLibraryTopScene::BUTTON_COUNT; ++n) {
        ASSERT_NE(scene->getButton(n), nullptr) << n;
        GameSprite* label = scene->getButtonLabel(n);
        ASSERT_NE(label, nullptr) << n;
        EXPECT_EQ(label->getLocalZOrder(), DurivizLibraryTopScene::LABEL_Z);
        EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0.5f);
    }
    const struct {
        void (DurivizLibraryTopScene::*touch)();
        int scene;
    } cases[] = {{&DurivizLibraryTopScene::touchButton1, 30410},
                 {&DurivizLibraryTopScene::touchButton2, 30430},
                 {&DurivizLibraryTopScene::touchButton3, 7900},
                 {&DurivizLibraryTopScene::touchButton4, 30420}};
    // The last change asked for is the one pending.
    for (const auto& c : cases) {
        (scene->*c.touch)();
        EXPECT_EQ(nextId(scene), c.scene);
    }
}

TEST_F(LibraryTopTest, TheLibrariansRecordGivesPictureAndBalloon) {
    auto* n = new NaviCharaMst();
    n->setNaviId(1);
    // The scene id ties the navigator to this scene. The message is what gives the balloon, and as
    // no music is set on the record, none is played.
    n->setSceneId(DurivizLibraryTopScene::SCENE_ID);
    n->setMessage("Quiet, please");
    NaviCharaMstList::shared()->storeRecord(n);
    DurivizLibraryTopScene* scene = open(library);
    ASSERT_NE(scene->getNavi(), nullptr);
    EXPECT_EQ(scene->getNavi()->getNaviId(), 1);
    EXPECT_TRUE(scene->hasBalloon());
    EXPECT_TRUE(scene->getPlayedBgm().empty());
}

TEST_F(LibraryTopTest, BackFadesToTheTownTop) {
    DurivizLibraryTopScene* scene = open(library);
    EXPECT_TRUE(scene->touchBackPressed());
    // Straight there with the fade to black, not through the step scene.
    EXPECT_EQ(scene->getChangecSceneInstance(), nullptr);
    // The change is made by the fade and not held as a pending scene, so the test has to step
    // frames until the town top is running.
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<DurivizTopScene*>(running()) != nullptr; }));
}

TEST_F(LibraryTopTest, OpeningTheDictionaryTopResetsThePageChoices) {
    registerItemScenes();
    // These are static values shared by the dictionary scenes, and they outlive any one scene. All
    // four are set to something other than 0 first, so that the reset on opening can be seen.
    UnitDictBaseScene::unitId = 4;
    UnitDictBaseScene::unitDescriptionTab = 2;
    UnitDictBaseScene::wordType = 3;
    UnitDictBaseScene::motionType = 1;
    open(dictionary);
    EXPECT_EQ(UnitDictBaseScene::unitId, 0);
    EXPECT_EQ(UnitDictBaseScene::unitDescriptionTab, 0);
    EXPECT_EQ(UnitDictBaseScene::wordType, 0);
    EXPECT_EQ(UnitDictBaseScene::motionType, 0);
}

TEST_F(LibraryTopTest, ADictionaryButtonActsWhenATouchBeginsOnIt) {
    const struct {
        int tag;
        int scene;
    } cases[] = {{1, 7400}, {2, 7420}, {3, 7300}, {4, 30700}, {5, 30600}, {6, 0}, {0, 0}};
    // Tags outside 1 to 5 give scene id 0, which means that nothing is opened. The loop below
    // skips those rows.
    for (const auto& c : cases) EXPECT_EQ(DurivizDictionaryTopScene::sceneIdForTag(c.tag), c.scene) << c.tag;
    for (const auto& c : cases) {
        if (c.scene == 0) continue;
        // A fresh scene for each row, so that the change asked for by the previous button cannot
        // pass for the result of this one.
        DurivizDictionaryTopScene* scene = open(dictionary);
        SpriteButton* button = scene->getButton(c.tag);
        ASSERT_NE(button, nullptr) << c.tag;
        EXPECT_EQ(button->getTouchTag(), c.tag);
        Node* node = scene->getObjectByTag(DurivizDictionaryTopScene::UI_LAYER, c.tag);
        ASSERT_NE(node, nullptr) << c.tag;
        // The bounding box is given in the space of the node's parent, so its middle is converted
        // through the parent and not through the node. The touch then takes that point both in
        // screen and in GL coordinates.
        const Rect box = node->getBoundingBox();
        const Vec2 gl = node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
        RefPtr<Touch> touch(new Touch());
        // The new Touch starts with one reference and RefPtr adds its own. Giving back the first
        // leaves the RefPtr as sole owner, and the touch goes at the end of the round.
        touch->release();
        touch->setTouchInfo(0, Director::getInstance()->convertToUI(gl), gl);
        // No end of touch is sent: the scene change must already be pending after the touch has
        // begun.
        EXPECT_TRUE(scene->onTouchBegan(touch.get(), nullptr));
        EXPECT_EQ(nextId(scene), c.scene) << c.tag;
    }
}

TEST_F(LibraryTopTest, ATouchBesideTheButtonsOpensNothing) {
    DurivizDictionaryTopScene* scene = open(dictionary);
    EXPECT_EQ(scene->getButton(6), nullptr);
    RefPtr<Touch> touch(new Touch());
    touch->release();
    // In GL coordinates this is the bottom left corner of the screen, well away from the boxes,
    // which start at x 180 in the layout.
    const Vec2 gl(2, 2);
    touch->setTouchInfo(0, Director::getInstance()->convertToUI(gl), gl);
    scene->onTouchBegan(touch.get(), nullptr);
    EXPECT_EQ(scene->getChangecSceneInstance(), nullptr);
}

TEST_F(LibraryTopTest, TheDictionaryTopGoesBackToTheLibraryThroughTheStepScene) {
    DurivizDictionaryTopScene* scene = open(dictionary);
    EXPECT_TRUE(scene->touchBackPressed());
    // Back does not prepare the library itself. The pending scene is a StepScene that holds the
    // library's id as the one to go on to.
    auto* step = dynamic_cast<StepScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneID(), DurivizLibraryTopScene::SCENE_ID);
}

}  // namespace
