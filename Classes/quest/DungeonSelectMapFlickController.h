#pragma once
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"

class AreaMst;
class DungeonSelectScene;

// The transparent node over a dungeon map that belongs to a grid of maps
// (its parent area of type 6): it shows an edge arrow for each direction
// with a neighbour map, and a flick or an arrow tap asks the scene to slide
// to that neighbour.
class DungeonSelectMapFlickController : public GameNode {
public:
    static constexpr int AREA_TYPE_GRID = 6;
    static constexpr float FLICK_THRESHOLD = 10;
    static constexpr const char* ARROW_FRAME = "quest_pagearrow.png";

    // The direction the finger moved.
    enum class FlickDir { LEFT = 1, UP = 2, RIGHT = 3, DOWN = 4 };

    // An edge arrow; its picture points along (0, 1).
    class MapExistArrow : public GameSprite {
    public:
        enum class ArrowDirType { LEFT = 1, UP = 2, RIGHT = 3, DOWN = 4 };
        static MapExistArrow* create(ArrowDirType direction);
        ArrowDirType getDirection() const { return _direction; }
        bool isShown() const { return _shown; }
        void setShown(bool shown) { _shown = shown; }

    private:
        MapExistArrow() = default;
        ArrowDirType _direction = ArrowDirType::LEFT;
        bool _shown = false;
    };

    // One row per arrow, in the order left, up, right, down.
    struct ArrowRow {
        MapExistArrow::ArrowDirType direction;
        engine::Vec2 offset;  // on the image grid (y down)
        float rotation;       // degrees, clockwise
        FlickDir flick;       // the flick an arrow tap stands for
    };
    static const std::vector<ArrowRow>& arrowTable();
    // One row per flick direction: where the neighbour lies and which arrow
    // must be shown for the flick to count.
    struct FlickRow {
        FlickDir flick;
        engine::Vec2 offset;
        MapExistArrow::ArrowDirType arrow;
    };
    static const std::vector<FlickRow>& flickTable();

    static DungeonSelectMapFlickController* create(DungeonSelectScene* scene);
    bool Init(const engine::Vec2& uiPosition, const engine::Size& size);
    void Setup(AreaMst* area);
    // Hides every arrow and stops taking flicks until the next Setup.
    void StartFlickMap();
    bool CheckFlick(const FlickDir& dir) const;
    void OnFlick(const FlickDir& dir);
    AreaMst* GetAdjacentMapAreaMst(AreaMst* area, const engine::Vec2& offset) const;
    void UpdateFlickArrowSprites();
    void DisableAllFlickArrow();

    // The touch handling (view coordinates); a move of 10 or less on both
    // axes is no flick. The flick found, if any.
    void onTouchStart(const engine::Vec2& viewPoint);
    bool onTouchEnd(const engine::Vec2& viewPoint, FlickDir* found = nullptr);
    void onTapArrow(MapExistArrow* arrow);

    bool isFlickEnabled() const { return _flick; }
    AreaMst* getCurrentArea() const { return _current.get(); }
    const engine::RefVector<AreaMst>& getSiblings() const { return _siblings; }
    const engine::RefVector<MapExistArrow>& getArrows() const { return _arrows; }
    MapExistArrow* getArrow(MapExistArrow::ArrowDirType direction) const;

private:
    DungeonSelectMapFlickController() = default;

    DungeonSelectScene* _scene = nullptr;  // not owned
    engine::RefVector<MapExistArrow> _arrows;
    bool _flick = false;
    engine::RefPtr<AreaMst> _current;
    engine::RefVector<AreaMst> _siblings;
    engine::Vec2 _start;
    engine::Vec2 _last;
};
