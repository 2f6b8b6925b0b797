#pragma once
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/BaseView.h"

class BitmapLabelEx;
class CProgressBar;
class ElementItemMst;
class GameScene;
class GameSprite;
class PetMst;
class UserPetInfo;

// The partner's affinity panel of the growth screen. It owns the arithmetic
// of feeding: each piece's value is added to the computed total at once and
// shown in ten steps (nine tenths, then the exact total) once the piece
// lands; a level is raised on the frame after the display reaches the next
// level's need ("VIEW_MSG_PET_GROW_LVUP"). The piece that reaches the top
// level is cut to that level's need and feeding stops.
class PetGrowStatusView : public BaseView {
public:
    static constexpr int STEPS = 10;
    static constexpr const char* MAX_TEXT = "---";
    // An increment, and the value the display takes (-1: add the increment).
    using Step = std::pair<float, float>;

    static PetGrowStatusView* create(int layer, const engine::Rect& rect, UserPetInfo* pet);
    // Stores the shown total, rounded, as the pet's affinity.
    ~PetGrowStatusView() override;

    // part of whole in percent, 0 to 100; 0 for an empty or negative whole
    // (a level without a row to fill).
    static float gaugePercent(float whole, float part);

    bool isGiveFeedEnable(int itemId) const;
    // Adds the item's value to the computed total and prepares its steps.
    void startGiveFeed(int itemId);
    // The thrown piece has landed: its prepared steps start.
    void giveFeed();
    virtual int getCalcTotalAffinity() const { return _calcTotal; }
    virtual void setCalcTotalAffinity(int total) { _calcTotal = total; }
    void update(float dt) override;
    void updateLv();
    void updateNext();
    void updateBar();
    void setLvTotalAffinity();

    float getDispTotalAffinity() const { return _dispTotal; }
    int getNeedNow() const { return _needNow; }
    int getNeedNext() const { return _needNext; }
    int getMaxLv() const { return _maxLv; }
    bool isLvUpPending() const { return _lvUp; }
    size_t getRunningStepCount() const { return _running.size(); }
    size_t getPreparedStepCount() const { return _prepared.size(); }
    BitmapLabelEx* getLevelLabel() const { return _level.get(); }
    BitmapLabelEx* getNextLabel() const { return _next.get(); }
    CProgressBar* getGauge() const { return _gauge.get(); }
    float getBarPercent() const { return _barPercent; }

private:
    PetGrowStatusView() = default;
    void createView();
    engine::Node* keep(engine::Node* node);

    int _layer = 0;
    engine::Rect _rect;
    engine::RefPtr<UserPetInfo> _pet;
    engine::RefPtr<BitmapLabelEx> _level, _next;
    engine::RefPtr<CProgressBar> _gauge;
    float _dispTotal = 0;
    int _calcTotal = 0;
    int _needNow = 0, _needNext = 0;
    const PetMst* _petMst = nullptr;  // the master table holds it
    int _maxLv = 0;
    bool _feedEnable = true;
    bool _lvUp = false;
    std::deque<Step> _running;
    std::vector<Step> _prepared;
    float _barPercent = 0;
    engine::RefVector<engine::Node> _nodes;  // on the layer
};

// One food: its thumbnail, name and the count held ("X" and the count). A
// food with none left is disabled and greyed whatever it was told. A touch
// ending on it raises "VIEW_MSG_PET_GROW_ITEM", a long touch
// "VIEW_MSG_PET_GROW_ITEM_TOUCH_LONG", both with the item id.
class PetGrowItemThumView : public BaseView {
public:
    static constexpr float SIZE = 98;
    static constexpr const char* COVER = "frame_grayout.png";

    static PetGrowItemThumView* create(GameScene* scene, int layer, float x, float y, int summonerId,
                                       const ElementItemMst* item);
    ~PetGrowItemThumView() override;

    void updateView();
    void setEnable(bool enable);
    bool isEnable() override { return _enable; }
    int getItemID() const;
    engine::Rect getViewRect() const { return engine::Rect(_x, _y, SIZE, SIZE); }
    BitmapLabelEx* getCountLabel() const { return _count.get(); }
    GameSprite* getCover() const { return _cover.get(); }
    GameSprite* getTouchArea() const { return _touch.get(); }

private:
    PetGrowItemThumView() = default;
    void createView();

    GameScene* _scene = nullptr;  // the owning screen
    int _layer = 0;
    float _x = 0, _y = 0;
    int _summonerId = 0;
    const ElementItemMst* _item = nullptr;  // the master table holds it
    engine::RefPtr<BitmapLabelEx> _count;
    engine::RefPtr<GameSprite> _cover;
    engine::RefPtr<GameSprite> _touch;
    bool _enable = true;
    engine::RefVector<engine::Node> _nodes;  // on the layer
};

// The window of the foods this partner accepts, one thumbnail per feed row
// in master order, 124 apart.
class PetGrowFeedView : public BaseView {
public:
    static PetGrowFeedView* create(GameScene* scene, int layer, const engine::Rect& rect, UserPetInfo* pet);
    ~PetGrowFeedView() override;

    void updateView();
    void setEnable(bool enable);
    // The zero rectangle for an item without a thumbnail.
    engine::Rect getThumRect(int itemId) const;
    const engine::RefVector<PetGrowItemThumView>& getThumList() const { return _thums; }

private:
    PetGrowFeedView() = default;
    void createView();

    GameScene* _scene = nullptr;
    int _layer = 0;
    engine::Rect _rect;
    engine::RefPtr<UserPetInfo> _pet;
    engine::RefVector<PetGrowItemThumView> _thums;
    engine::RefVector<engine::Node> _nodes;  // on the layer
};
