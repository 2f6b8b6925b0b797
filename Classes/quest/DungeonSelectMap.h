#pragma once
#include <map>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "master/AreaMst.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"

class DungeonSelectScene;
class SSAnime;

// One area's dungeon map: the map picture with a plate per dungeon and the
// route arrows between plates. A plate that became available since the
// player last looked starts transparent and is revealed once the arrows
// leading to it have faded in. A map of area type 7 can be dragged inside
// its bounds; any map can slide to a neighbour of its grid.
class DungeonSelectMap : public GameSprite {
public:
    static constexpr int AREA_TYPE_DRAGGABLE = 7;
    static constexpr const char* FALLBACK_PICTURE = "image/ui/common/background_gold.png";
    static constexpr const char* ARROW_FRAME = "quest_map_routearrow.png";
    static constexpr const char* PLATE_FRAME = "quest_areaplate_bg.png";
    static constexpr const char* DECORATION_FRAME = "decoration_frame_short.png";
    static constexpr const char* CLEAR_FRAME = "txt_clear.png";
    static constexpr const char* COMPLETE_FRAME = "quest_complete.png";
    static constexpr float FLICK_MOVE_SECONDS = 0.3f;
    static constexpr int Z_PICTURE = 0, Z_ARROW = 1, Z_CHIP = 2;

    // A dungeon's plate on the map. A dungeon of display type 99 is a
    // hidden waypoint: it draws nothing and takes no touch, but routes may
    // end at it.
    class DungeonMapChip : public GameNode {
    public:
        static constexpr int DISP_TYPE_HIDDEN = 99;
        static constexpr float APPEAR_SECONDS = 0.8f;
        static constexpr int APPEAR_SE = 9;
        static constexpr float NEXT_X = 50, NEW_X = 40, LABEL_X = 6;
        static constexpr int NAME_FONT_SIZE = 24;

        static DungeonMapChip* create();
        ~DungeonMapChip() override;

        bool Init(AreaMst* dungeon, DungeonSelectScene* scene);
        void StartAppearAnim();

        bool isHidden() const { return _hidden; }
        bool isAppearing() const { return _appearing; }
        int getAreaID() const { return _areaID; }
        AreaMst* getDungeon() const { return _dungeon.get(); }
        SSAnime* getStateAnime() const { return _stateAnime; }
        SSAnime* getAddAnime() const { return _addAnime; }
        // The clear label sprite ("txt_clear.png" or "quest_complete.png"), or null.
        GameSprite* getClearLabel() const { return _clearLabel; }
        bool isAddAnimePlaying() const;
        // The state badge shown and the add animation stopped and hidden.
        void FinishAddAnime();

    private:
        DungeonMapChip();
        SSAnime* makePlayer(const std::string& package, const std::string& animation, int loop);

        bool _hidden = false;
        bool _appearing = false;
        bool _appearStarted = false;
        int _areaID = 0;
        engine::RefPtr<AreaMst> _dungeon;
        SSAnime* _stateAnime = nullptr;  // children
        SSAnime* _addAnime = nullptr;
        GameSprite* _clearLabel = nullptr;
        DungeonSelectScene* _scene = nullptr;  // not owned
        std::vector<engine::RefPtr<SSAnime>> _players;
    };

    // The route arrows that leave one plate.
    class DungeonPlateArrowCreater : public engine::Ref {
    public:
        enum Side { SIDE_LEFT = 1, SIDE_TOP = 2, SIDE_RIGHT = 3, SIDE_BOTTOM = 4 };
        static constexpr float SPACING_HEIGHTS = 1.8f;
        static constexpr float ARROW_DELAY = 0.075f;
        static constexpr float ARROW_FADE_SECONDS = 0.15f;

        // Null for a null chip or one not anchored at its top-left.
        static DungeonPlateArrowCreater* create(DungeonMapChip* chip);

        // The point of a side (1 left, 2 top, 3 right, 4 bottom) in the
        // map's space; (0, 0) for any other side.
        engine::Vec2 GetSidePoint(int side) const;
        // The arrows of one route from this plate to the other's. No arrow
        // is made without an arrow picture of some height, and a route
        // whose ends coincide gets its end arrow alone.
        static void CreateArrow(DungeonPlateArrowCreater* from, DungeonPlateArrowCreater* to,
                                const AreaMst::AreaMstArrowInfo& entry, engine::Node* map);
        // When the other plate appears: the arrows fade in one by one, then
        // the other plate's appear animation starts.
        void SetupAppearAnimation(DungeonPlateArrowCreater* to);

        DungeonMapChip* getChip() const { return _chip.get(); }
        const engine::RefVector<GameSprite>& getArrows() const { return _arrows; }

    private:
        DungeonPlateArrowCreater() = default;
        engine::RefPtr<DungeonMapChip> _chip;
        engine::Vec2 _sides[4];
        engine::RefVector<GameSprite> _arrows;
    };

    static DungeonSelectMap* create();

    bool Init(DungeonSelectScene* scene, AreaMst* world, AreaMst* area, const engine::Size& viewSize,
              const engine::Vec2& viewOrigin, const engine::Rect& viewRect);
    // Per frame from the scene: the appearing flag drops once every
    // appearing plate has appeared.
    void onUpdate();
    void AdjustPositionByMissionProgress();
    // Each axis is held at its bound only in the direction it moves.
    void MoveMap(const engine::Vec2& delta, const engine::Vec2& position);
    void StartFlickMove(const engine::Vec2& delta);
    bool IsFlickMoving() const { return _flickMoving; }

    // The touch handling of the picture (view coordinates).
    void onDragBegan(const engine::Vec2& viewPoint);
    void onDragMoved(const engine::Vec2& viewPoint);
    // A plate's tap.
    void onTapChip(DungeonMapChip* chip);

    AreaMst* getArea() const { return _area.get(); }
    const std::map<int, engine::RefPtr<DungeonMapChip>>& getChips() const { return _chips; }
    DungeonMapChip* getChip(int areaId) const;
    const engine::RefVector<DungeonPlateArrowCreater>& getArrowCreaters() const { return _creaters; }
    const engine::RefVector<AreaMst>& getDungeons() const { return _dungeons; }
    bool isAppearing() const { return _appearing; }
    bool isScrollable() const { return _scroll; }
    float getMinX() const { return _minX; }
    float getMinY() const { return _minY; }
    float getMaxX() const { return _maxX; }
    float getMaxY() const { return _maxY; }
    const std::string& getPictureName() const { return _picture; }

private:
    DungeonSelectMap() = default;
    bool InitDungeonMap(const engine::Size& viewSize, const engine::Vec2& viewOrigin, const engine::Rect& viewRect);
    void CreateMapChips();
    void CreateDungeonDestinationArrows();

    DungeonSelectScene* _scene = nullptr;  // not owned
    engine::RefPtr<AreaMst> _world;
    engine::RefPtr<AreaMst> _area;
    std::map<int, engine::RefPtr<DungeonMapChip>> _chips;
    engine::RefVector<DungeonPlateArrowCreater> _creaters;
    engine::RefVector<AreaMst> _dungeons;
    std::vector<engine::RefPtr<DungeonMapChip>> _appearingChips;
    bool _appearing = false;
    engine::Vec2 _lastTouch;
    float _minX = 0, _minY = 0, _maxX = 0, _maxY = 0;
    bool _scroll = false;
    bool _flickMoving = false;
    std::string _picture;
};
