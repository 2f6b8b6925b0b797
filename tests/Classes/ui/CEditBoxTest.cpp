// The text field: typed text reaches the owner, the keyboard blocks other
// touches until half a second after it closes, an inactive layer refuses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "ui/GameLayer.h"
#include "ui/CEditBox.h"

using namespace engine;

namespace {

class CEditBoxTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        useView(640, 1136);
        runScene();
        layer = new GameLayer(40);
        layer->initialize();
        running()->addChild(layer.get());
    }
    void TearDown() override {
        box.clean();
        layer.reset();
        tv2test::GameTestFixture::TearDown();
    }
    Scene* running() const { return director()->getRunningScene(); }
    static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
    RefPtr<GameLayer> layer;
    CEditBox box;
};

TEST_F(CEditBoxTest, TypedTextReachesTheOwnerAndTheKeyboardBlocksOtherTouches) {
    box.init(24, 8, Size(300, 60), Vec2(100, 200), layer.get(), "", false, "HiraKakuProN-W6", 6, Color3B(0, 0, 0));
    ASSERT_NE(box.getEditBox(), nullptr);
    EXPECT_EQ(box.getHolder()->getParent(), layer.get());
    std::vector<std::string> changes;
    box.onTextChanged = [&](ui::EditBox*, const std::string& text) { changes.push_back(text); };
    box.setText("Deck");
    EXPECT_EQ(box.getText(), "Deck");

    ASSERT_TRUE(box.getEditBox()->openKeyboard());
    EXPECT_FALSE(box.isEditingFinished());
    EXPECT_FALSE(dispatcher()->isEnabled()) << "no other touch while the keyboard is up";
    box.getEditBox()->testType(" one two");
    EXPECT_EQ(box.getText(), "Deck one") << "cut to the maximum length";
    EXPECT_FALSE(changes.empty());
    box.getEditBox()->testPressReturn();
    EXPECT_TRUE(box.isEditingFinished());
    EXPECT_FALSE(dispatcher()->isEnabled()) << "the closing touch is not delivered";
    stepFrames(20, 0.02f);
    EXPECT_FALSE(dispatcher()->isEnabled());
    stepFrames(10, 0.02f);
    EXPECT_TRUE(dispatcher()->isEnabled()) << "back half a second later";
}

TEST_F(CEditBoxTest, AFieldOnALayerThatTakesNoTouchesDoesNotOpen) {
    box.init(24, 0, Size(300, 60), Vec2(0, 0), layer.get(), "", false, "", 6, Color3B(0, 0, 0));
    layer->setActive(false);
    EXPECT_FALSE(box.getEditBox()->openKeyboard());
    EXPECT_TRUE(dispatcher()->isEnabled());
    layer->setActive(true);
    EXPECT_TRUE(box.getEditBox()->openKeyboard());
    box.clean();
    EXPECT_TRUE(dispatcher()->isEnabled()) << "clean gives the touches back";
    EXPECT_EQ(box.getEditBox(), nullptr);
}

}  // namespace
