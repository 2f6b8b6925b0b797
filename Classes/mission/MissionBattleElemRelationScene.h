#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"
#include "ui/ScrlObject.h"

class GameSprite;
class ScrlObjectList;

// One page of the battle chart: an invisible fill of the page's size that
// the list moves, and the chart picture riding on it in a scrolling layer.
class ElemRelationScrlObject : public ScrlObject {
public:
    // A new page for ScrlObjectList::addObject, which takes it over.
    static ElemRelationScrlObject* create(GameScene* scene, const std::string& imageName, int index);
    void setParam(GameScene* scene, const std::string& imageName, int index);

    // The pictures stay shown: the list only moves them.
    void setVisible(bool) override {}
    void addObject(int layer, float x, float y) override;
    void updatePosition(float x, float y) override;
    void addObjectPosList(engine::Node* node, const engine::Vec2& offset);
    void drawDescImage(int x, int y, int layer);

    // The fill's colour by page index: red, blue, yellow in turn.
    static engine::Color3B pageColour(int index);
    GameSprite* getFill() const { return _fill.get(); }
    GameSprite* getImage() const;
    int getPageIndex() const { return _pageIndex; }

private:
    struct Placed {
        engine::RefPtr<engine::Node> node;
        engine::Vec2 offset;
    };
    GameScene* _scene = nullptr;  // not owned
    std::string _imageName;
    int _pageIndex = 0;
    engine::RefPtr<GameSprite> _fill;
    std::vector<Placed> _placed;
};

// The chart screen pushed over the battle help (14007): the element chart
// (item 1) or the bad-state chart (item 2) as swipeable pages over a dark
// fill, with page marks and arrows from two pages on, and OK.
class MissionBattleElemRelationScene : public GameScene {
public:
    static constexpr int SCENE_ID = 14007;
    static constexpr int ITEM_ELEMENT = 1;
    static constexpr int ITEM_BAD_STATE = 2;
    static constexpr int LAYER_BUTTONS = 67;
    static constexpr int LAYER_PAGES = 68;
    static constexpr int TAG_FILL = 100;
    static constexpr int TAG_OK = 101;
    static constexpr int TAG_LEFT = 102;
    static constexpr int TAG_RIGHT = 103;
    static constexpr float ARROW_SPEED = 18;
    static constexpr float PAGE_TOP = 100;
    static constexpr float MARK_TOP = 950;
    static constexpr const char* LAYOUT = "layout/battleinfo/BattleHelpImage.csv";

    MissionBattleElemRelationScene();
    ~MissionBattleElemRelationScene() override;

    void setDisplayItem(int item);
    int getDisplayItem() const { return _displayItem; }
    // The page pictures; the display item sets one, a caller may give more.
    void setPageImages(std::vector<std::string> images) { _pages = std::move(images); }
    const std::vector<std::string>& getPageImages() const { return _pages; }

    void initConnect() override { setUseConnectScene(false); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override;
    void initialize() override;
    void initSubHeader() override {}
    void updateEvent() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;

    // The taps of the screen's buttons, as their touches do.
    void touchTag(int tag);

    ScrlObjectList* getScrollList() const { return _list.get(); }
    engine::Node* getLeftArrow() const { return _leftArrow.get(); }
    engine::Node* getRightArrow() const { return _rightArrow.get(); }
    const engine::Rect& getMarkRect() const { return _markRect; }
    int getActivePage() const;
    bool isClosed() const { return _closed; }

private:
    void updateArrows();
    void close();

    int _displayItem = 0;
    std::vector<std::string> _pages;
    engine::RefPtr<ScrlObjectList> _list;
    engine::RefPtr<GameSprite> _fill;
    engine::RefPtr<engine::Node> _okButton;
    engine::RefPtr<engine::Node> _leftArrow;
    engine::RefPtr<engine::Node> _rightArrow;
    engine::Rect _listRect;
    engine::Rect _markRect;
    bool _closed = false;
};
