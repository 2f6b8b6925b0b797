#pragma once
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/BaseView.h"

class GameSprite;
class StringLabel;
class UserSummonerInfo;

// One summoner's face in the summoner row, on a layer: background, the list
// thumbnail of its worn arms and look, a dark cover while inactive, frame and
// name. A touch ending on it raises "VIEW_MSG_SUMMONER_THUM" with the
// summoner id. Active exactly when the cover is hidden.
class SummonerThumView : public BaseView {
public:
    static constexpr int COVER_OPACITY = 128;
    static constexpr int NAME_FONT_SIZE = 12;

    static SummonerThumView* create(int layer, UserSummonerInfo* summoner);
    static SummonerThumView* create(int layer, float x, float y, UserSummonerInfo* summoner);
    ~SummonerThumView() override;

    void setViewPositionUI(float x, float y);
    void active();
    void inactive();
    bool isActive() const;
    // 0 without a thumbnail picture.
    float getThumWidth() const;
    engine::Rect getThumRect() const;
    int getSummonerID() const;
    // A new thumbnail in place of the old (after an arms or look change).
    void updateView();

    GameSprite* getThum() const { return _thum.get(); }
    GameSprite* getCover() const { return _cover.get(); }
    StringLabel* getNameLabel() const { return _name.get(); }
    const engine::Vec2& getViewPositionUI() const { return _position; }

private:
    SummonerThumView() = default;
    void createView();
    GameSprite* makeThum();

    int _layer = 0;
    engine::Vec2 _position;
    engine::RefPtr<GameSprite> _thum;
    engine::RefPtr<GameSprite> _cover;
    engine::RefPtr<GameSprite> _frame;
    engine::RefPtr<GameSprite> _background;
    engine::RefPtr<UserSummonerInfo> _summoner;
    engine::RefPtr<StringLabel> _name;
};

// The centred row of summoner faces at the top of the summoner screens, one
// active, with left and right arrows from two summoners on. The arrows raise
// "VIEW_MSG_SUMMONER_THUM" with the summoner before or after the active one
// (wrapping); the row makes the summoner of that event active.
class SummonerSelectView : public BaseView {
public:
    static constexpr float THUM_SPACE = 15.0f;
    static constexpr float ARROW_MARGIN = 5.0f;

    static SummonerSelectView* create(int layer, const engine::Rect& rect,
                                      const std::vector<UserSummonerInfo*>& summoners);
    ~SummonerSelectView() override;

    // The thumbnails' left edges for a row of these widths centred in rect.
    static std::vector<float> getThumPositionList(const engine::Rect& rect, const std::vector<float>& widths);

    void onCustomEvent() override;
    bool onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void active(int summonerId);
    // 0 when none is active.
    int getActiveSummonerID() const;
    int getActiveSummonerIndex() const;
    // 0 with no summoners; the active one's neighbours, wrapping (the first
    // when none is active).
    int getNextSummonerID() const;
    int getBeforeSummonerID() const;
    // Shows the arrows only when the row has two summoners or more.
    void setArrowVisible(bool visible);
    void updateView();
    float getThumListWidth() const;
    void setArrowLeftFunction(std::function<void()> fn) { _leftFunction = std::move(fn); }
    void setArrowRightFunction(std::function<void()> fn) { _rightFunction = std::move(fn); }
    // As a touch on the arrow does: nothing while it is hidden.
    void touchArrowLeft();
    void touchArrowRight();

    const engine::RefVector<SummonerThumView>& getThumList() const { return _thums; }
    GameSprite* getArrowLeft() const { return _arrowLeft.get(); }
    GameSprite* getArrowRight() const { return _arrowRight.get(); }

private:
    SummonerSelectView() = default;
    void createView();

    engine::Rect _rect;
    int _layer = 0;
    engine::RefVector<UserSummonerInfo> _summoners;
    engine::RefVector<SummonerThumView> _thums;
    engine::RefPtr<GameSprite> _arrowLeft;
    engine::RefPtr<GameSprite> _arrowRight;
    std::function<void()> _leftFunction, _rightFunction;
};
