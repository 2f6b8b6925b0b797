#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"
#include "ui/ScrlObject.h"

class GameSprite;
class ScrlObjectList;
class SpriteButton;
class StringLabelList;
class UnitExplainMst;
class UnitIllustView;
class UnitMst;

// One page of the first-unit carousel: the candidate's illustration, a
// comment frame, its name and its comment. The page moves sideways only;
// each part keeps its own height.
class TutorialUnitSelectScrollObject : public ScrlObject {
public:
    // A new page for ScrlObjectList::addObject, which takes it over.
    static TutorialUnitSelectScrollObject* create();
    void setParam(GameScene* scene, const UnitMst* unit, int index);
    // The parts stay shown: the carousel only moves them.
    void setVisible(bool) override {}
    void updatePosition(float x, float y) override;
    void addObject(int layer, float x, float y) override;
    void createUnitInfo(int layer);

    void addUnitSpPosList(GameSprite* sprite, const engine::Vec2& position) { addPart(sprite, nullptr, position); }
    void addCommentFramePosList(GameSprite* sprite, const engine::Vec2& position) {
        addPart(sprite, nullptr, position);
    }
    void addUnitNamePosList(StringLabelList* label, const engine::Vec2& position) {
        addPart(nullptr, label, position);
    }
    void addUnitCommentPosList(StringLabelList* label, const engine::Vec2& position) {
        addPart(nullptr, label, position);
    }

    const UnitMst* getUnit() const { return _unit; }
    int getIndex() const { return _pageIndex; }
    GameSprite* getAnchor() const { return _anchor.get(); }
    // Where the illustration, the frame, the name and the comment are (those
    // drawn), in UI space.
    std::vector<engine::Vec2> getPartPositions() const;

private:
    // Exactly one of a sprite and a label.
    struct Part {
        engine::RefPtr<GameSprite> sprite;
        engine::RefPtr<StringLabelList> label;
        float offsetX = 0;
        float y = 0;
    };
    void addPart(GameSprite* sprite, StringLabelList* label, const engine::Vec2& position);

    GameScene* _scene = nullptr;    // not owned
    const UnitMst* _unit = nullptr;  // not owned: the master table holds it
    int _pageIndex = 0;
    engine::RefPtr<GameSprite> _anchor;
    engine::RefPtr<UnitIllustView> _illust;
    std::vector<Part> _parts;
};

// The choice of the first unit (step 16): a carousel with one page per
// candidate of the constant "INITIAL_SELECT_UNIT", arrows, page marks and a
// decision that asks for confirmation (1000004); "yes" fades to the screen
// that asks the server for the unit of the page shown.
// A candidate lacking its explanation or its unit record gets no page; the
// active page indexes the pages shown, so the unit granted is the one shown.
class TutorialUnitSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 53;
    static constexpr int TOP_LAYER = 71;
    static constexpr int LAYER = 2;
    static constexpr int CONFIRM_ID = 1000004;
    static constexpr int DECIDE_TAG = 1000001;
    static constexpr int LEFT_ARROW_TAG = 1000002;
    static constexpr int RIGHT_ARROW_TAG = 1000003;
    static constexpr int DEFAULT_NEXT_SCENE_ID = 1000;
    static constexpr float SPEED = 18;
    static constexpr float PAGE_TOP = 100;
    static constexpr float MARK_TOP = 880;
    static constexpr int TURN_SE = 4;

    static TutorialUnitSelectScene* create() { return new TutorialUnitSelectScene(); }
    TutorialUnitSelectScene();
    ~TutorialUnitSelectScene() override;

    // The candidates with both records, in the constant's order; the others
    // are logged once.
    static std::vector<UnitExplainMst*> getFirstSelectUnitList();

    void setNextSceneID(int id) { _nextSceneID = id; }
    int getNextSceneID() const { return _nextSceneID; }
    const std::vector<UnitExplainMst*>& getCandidates() const { return _candidates; }

    // --- the stages
    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void initConnect() override { setUseConnectScene(true); }
    void downloadFiles() override { setDownloadFilesFlg(false); }
    void loadFiles() override { setLoadingFilesFlg(false); }
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override;
    void initSubHeader() override {}

    // --- touches
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override { return true; }
    void confirmAnswerYes(int id) override;
    void confirmAnswerNo(int) override {}

    // --- the carousel
    ScrlObjectList* getScrollList() const { return _list.get(); }
    SpriteButton* getDecideButton() const { return _decideButton.get(); }
    engine::Node* getLeftArrow() const { return _leftArrow.get(); }
    engine::Node* getRightArrow() const { return _rightArrow.get(); }
    const engine::Rect& getPageMarkRect() const { return _markRect; }
    // The first page whose display x lies on the screen; 0 for none.
    int getActivePageNo() const;
    int getLastDirection() const { return _lastDirection; }
    // The decision button: asks for confirmation.
    void decide();

private:
    void buildLayout();
    void buildCarousel();
    void updatePageMark();

    std::vector<UnitExplainMst*> _candidates;
    int _nextSceneID = DEFAULT_NEXT_SCENE_ID;
    engine::RefPtr<ScrlObjectList> _list;
    engine::RefPtr<engine::Node> _leftArrow;
    engine::RefPtr<engine::Node> _rightArrow;
    engine::RefPtr<SpriteButton> _decideButton;
    engine::Rect _scrollRect;
    engine::Rect _markRect;
    int _lastDirection = 0;
};

// A black screen that asks the server for the chosen unit, then plays its
// summon animation, which goes on to the next scene.
class TutorialUnitSelectActionScene : public GameScene {
public:
    static constexpr int MASK_LAYER = 88;

    static TutorialUnitSelectActionScene* create() { return new TutorialUnitSelectActionScene(); }
    TutorialUnitSelectActionScene();
    void setParams(int unitID, int nextSceneID) {
        _unitID = unitID;
        _nextSceneID = nextSceneID;
    }
    int getUnitID() const { return _unitID; }
    void onSceneVisible() override;
    void onSceneInvisible() override;
    void initConnect() override;
    void initialize() override;
    void updateEvent() override {}
    void initSubHeader() override {}

private:
    int _unitID = 0;
    int _nextSceneID = 0;
};
