#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "player/UnitOpeResults.h"
#include "scene/GameScene.h"

class GameSprite;
class SpriteButton;
class UnitGetThumAnimeView;

// What a summon obtained. One unit: its presentation, its detail, the next
// scene. Several: thumbnails revealed one by one, 30 frames apart (none
// once a touch skips), each new unit behind a white fade and its
// presentation, rows after the thirtieth unit scrolling up; then next. An
// empty result goes straight to the next scene.
class SummonResultScene : public GameScene {
public:
    static constexpr int TOP_LAYER = 71;
    static constexpr int THUM_LAYER = 2;
    static constexpr int CAPTION_LAYER = 3;
    static constexpr int SCROLL_BAR_LAYER = 4;
    static constexpr int COVER_LAYER = 93;
    static constexpr int GET_LAYER_OFFSET = 5;
    static constexpr int REVEAL_WAIT = 30;
    static constexpr int PER_ROW = 5;
    static constexpr float ROW_HEIGHT = 106;
    static constexpr float FADE_OUT_SECONDS = 0.4f;
    static constexpr float NEW_FADE_SECONDS = 0.2f;
    static constexpr const char* VIEW_MSG_GET_UNIT_THUM = "VIEW_MSG_GET_UNIT_THUM";

    SummonResultScene();
    ~SummonResultScene() override;

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void onSceneVisible() override;
    void updateEvent() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- the subclass's part, in slot order
    virtual void changeNextScene();
    virtual GameSprite* getCaptionSprite() = 0;
    virtual engine::RefVector<GetUnitInfo> getUnitInfoList() = 0;
    virtual void pushUnitGetScene(GetUnitInfo* unit, int layerOffset, bool flag) = 0;

    // A thumbnail's touch (its user unit id).
    void touchThum(const std::string& userUnitId);

    int getStep() const { return _step; }
    int getIndex() const { return _index; }
    bool isSkip() const { return _skip; }
    // How many thumbnails have played.
    int getShownCount() const { return _shown; }
    SpriteButton* getNextButton() const { return _next; }
    const engine::RefVector<GetUnitInfo>& getUnits() const { return _units; }
    const engine::RefVector<UnitGetThumAnimeView>& getThums() const { return _thums; }
    static engine::Vec2 thumPosition(int index);

private:
    void createScrollList();
    GameSprite* cover(int opacity);
    bool coverDone() const;
    void leave();

    engine::RefVector<GetUnitInfo> _units;
    engine::RefVector<UnitGetThumAnimeView> _thums;
    SpriteButton* _next = nullptr;  // on its layer
    engine::RefPtr<GameSprite> _cover;
    int _step = 0;
    int _index = 0;
    bool _skip = false;
    int _wait = 0;
    int _shown = 0;
    bool _listTaken = false;
    bool _left = false;
};

// After a gacha draw: a new gacha top for the same gacha.
class SummonGachaResultScene : public SummonResultScene {
public:
    static SummonGachaResultScene* create() { return new SummonGachaResultScene(); }
    SummonGachaResultScene() { setName("SummonGachaResultScene"); }
    void onSceneVisible() override;
    void changeNextScene() override;
    GameSprite* getCaptionSprite() override;
    engine::RefVector<GetUnitInfo> getUnitInfoList() override;
    void pushUnitGetScene(GetUnitInfo* unit, int layerOffset, bool flag) override;
};

// After a unit shop, set or ticket summon: back to the list it started from.
class SummonSelectResultScene : public SummonResultScene {
public:
    static SummonSelectResultScene* create() { return new SummonSelectResultScene(); }
    SummonSelectResultScene() { setName("SummonSelectResultScene"); }
    void onSceneVisible() override;
    void changeNextScene() override;
    GameSprite* getCaptionSprite() override;
    engine::RefVector<GetUnitInfo> getUnitInfoList() override;
    void pushUnitGetScene(GetUnitInfo* unit, int layerOffset, bool flag) override;
};
