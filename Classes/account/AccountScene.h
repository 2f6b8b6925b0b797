#pragma once
#include "base/Ref.h"
#include "scene/OptionBaseScene.h"
#include "scene/OptionWindow.h"

// The account page (scene id 7510): the maker-account window and the
// transfer-code window, whose buttons open the account flows over it. The
// window layer's scroll position is remembered while a flow runs and read
// back (then forgotten) by the next account page built.
class AccountScene : public OptionBaseScene {
public:
    static constexpr int SCENE_ID = 7510;
    static constexpr int MENU_SCENE_ID = 7000;
    static constexpr int BASE_LAYER = 2;
    static constexpr int DRAVO_TAG_INDEX = 350;
    static constexpr int TRANSFER_TAG_INDEX = 400;
    static constexpr int WINDOW_GAP = 16;
    static constexpr int LINK_INPUT_SCENE_ID = 140;
    static constexpr int LINK_CONFIRM_SCENE_ID = 141;
    static constexpr int ISSUE_SCENE_ID = 100;
    static constexpr const char* LAYOUT = "layout/menu/Option.csv";

    static AccountScene* create() { return new AccountScene(); }
    // The page a flow returns to: a new one that does not slide in.
    static AccountScene* createWithoutSlide() {
        AccountScene* page = create();
        page->setSlideFlg(false);
        return page;
    }
    AccountScene();

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void updateEvent() override;
    void initSubHeader() override;
    void drawIndividualOptionInfo() override;

    void setSlideFlg(bool on) { _slide = on; }
    bool getSlideFlg() const { return _slide; }
    void drawDravoAccountWindow();
    void drawInheritingWindow();

    OptionWindow* getDravoAccountWindow() const { return _dravoWindow.get(); }
    OptionWindow* getInheritingWindow() const { return _inheritingWindow.get(); }

private:
    // The window's place at the "window_area" cell below what is stacked.
    OptionWindow* beginWindow(int tagIndex);
    void endWindow(OptionWindow* window);
    void saveScrollPosition();
    void pushFlow(GameScene* scene);
    void pushFlowById(int id);

    // The window layer owns the windows too; these keep them alive should
    // that layer be cleared while the page still answers touches.
    engine::RefPtr<OptionWindow> _dravoWindow;
    engine::RefPtr<OptionWindow> _inheritingWindow;
    bool _slide = true;
};
