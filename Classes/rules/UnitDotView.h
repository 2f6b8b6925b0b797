#pragma once
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/BaseView.h"

class ArmsImageMst;
class ArmsMst;
class CenterPlacementNode;
class EdgeAnime;
class GameSprite;
class UnitMst;
class UserArmsInfo;
class UserSummonerInfo;
class UserUnitInfo;

// A unit's (or a summoner's) animated figure, centred in a rectangle on a
// layer, over an invisible touch area that sends "VIEW_MSG_SUMMONER_DOT".
// The figure steps with the process-wide animation list; an animation other
// than 0 that has ended goes back to 0 on the next update. Long presses are
// not counted: the base update is replaced.
class CommonDotView : public BaseView {
public:
    static CommonDotView* create(int layer, const engine::Rect& rect, EdgeAnime* anime, float scale, bool flipX);
    bool init(int layer, const engine::Rect& rect, EdgeAnime* anime, float scale, bool flipX);
    ~CommonDotView() override;

    void update(float dt) override;

    void pauseAnime();
    // Nothing without an animation.
    void changeAnime(int id);
    const engine::Rect& getRect() const { return _rect; }
    void setFlipX(bool flip);
    engine::Size getAnimeSize(int id);
    int getActiveAnimeID() const;
    bool isAnimeEnd() const;
    EdgeAnime* getAnime() const { return _anime.get(); }
    GameSprite* getTouchArea() const { return _touchArea; }

protected:
    CommonDotView() = default;
    virtual void createView();

    int _layer = 0;
    engine::Rect _rect;
    bool _flipX = false;
    float _scale = 1.0f;
    engine::RefPtr<EdgeAnime> _anime;
    GameSprite* _touchArea = nullptr;  // a child of the view
};

// The unit's own figure (GameUtils::getUnitAnime on the layer). The creator
// is defined beside the figure builders (battle/view/UnitDotViewAnime.cpp).
class UnitDotView : public CommonDotView {
public:
    static UnitDotView* create(int layer, const engine::Rect& rect, const UnitMst* unit, float scale, bool flipX);

protected:
    UnitDotView() = default;
};

// A summoner's figure in the pose of an arms image set
// (GameUtils::getSummonerAnime on the layer); no figure without a set. The
// creators are defined beside the figure builders.
class SummonerDotView : public CommonDotView {
public:
    static SummonerDotView* create(int layer, const engine::Rect& rect, const ArmsImageMst* image, float scale,
                                   bool flipX);
    bool init(int layer, const engine::Rect& rect, const ArmsImageMst* image, float scale, bool flipX);

protected:
    SummonerDotView() = default;
};

// The player's summoner wearing one of the player's arms (a null arms: the
// arms it wears now), at scale 1.8 and unmirrored.
class UserSummonerDotView : public SummonerDotView {
public:
    static constexpr float DOT_SCALE = 1.8f;
    static SummonerDotView* create(int layer, const engine::Rect& rect, UserSummonerInfo* summoner,
                                   UserArmsInfo* arms);

private:
    UserSummonerDotView() = delete;
};

// The short shadow circle under a dot view, on the layer; the view takes it
// off the layer when it goes.
class CommonDotCircleView : public BaseView {
public:
    static constexpr const char* CIRCLE_FRAME = "unit_circle_short.png";

    static CommonDotCircleView* create(int layer, CommonDotView* dotView);
    ~CommonDotCircleView() override;
    GameSprite* getCircle() const { return _circle.get(); }

private:
    CommonDotCircleView() = default;
    void createView();

    int _layer = 0;
    CommonDotView* _dotView = nullptr;  // not owned
    engine::RefPtr<GameSprite> _circle;
};

// What an evolution screen shows of one side: element, figure, rarity and
// name. The creators build the figure and are defined beside the figure
// builders (battle/view/UnitDotViewAnime.cpp).
class EvoDotViewInfo : public engine::Ref {
public:
    static EvoDotViewInfo* create(const UnitMst* unit);
    // Through the unit row of the unit's id; empty values without one.
    static EvoDotViewInfo* create(const UserUnitInfo* unit);
    // The summoner wearing the arms.
    static EvoDotViewInfo* create(UserSummonerInfo* summoner, const ArmsMst* arms);

    virtual int getElement() const { return _element; }
    virtual void setElement(int element) { _element = element; }
    virtual EdgeAnime* getEdgeAnime() const { return _edgeAnime.get(); }
    virtual void setEdgeAnime(EdgeAnime* anime) { _edgeAnime = anime; }
    virtual int getRare() const { return _rare; }
    virtual void setRare(int rare) { _rare = rare; }
    virtual const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }

protected:
    EvoDotViewInfo() = default;

private:
    int _element = 0;
    engine::RefPtr<EdgeAnime> _edgeAnime;
    int _rare = 0;
    std::string _name;
};

// An evolution side: the figure at scale 1.8 on its circle, and below the
// rectangle a row of rarity stars and a row of element icon and name.
class EvoDotView : public BaseView {
public:
    static EvoDotView* create(int layer, const engine::Rect& rect, EvoDotViewInfo* info);

    CommonDotView* getDotView() const { return _dotView; }
    CenterPlacementNode* getStarRow() const { return _starRow.get(); }
    CenterPlacementNode* getNameRow() const { return _nameRow.get(); }

private:
    EvoDotView() = default;
    void createView();

    int _layer = 0;
    engine::Rect _rect;
    engine::RefPtr<EvoDotViewInfo> _info;
    CommonDotView* _dotView = nullptr;  // a child of the view
    engine::RefPtr<CenterPlacementNode> _starRow;  // on the layer
    engine::RefPtr<CenterPlacementNode> _nameRow;  // on the layer
};
