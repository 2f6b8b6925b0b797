#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "quest/UIPartsBase.h"

class AreaMst;
class GameScene;
class GameSprite;
class NodeHorizontalScroll;
class SSAnime;
namespace engine {
class NodeGrid;
}

// The warp gate of the world select screen: the turning gate, a looping
// band of destination plates (one per world the player may enter), arrows
// that push the band a plate along, and behind the gate the picture of the
// world whose plate is in the middle. Changing plates whites the picture out
// and fades the next one in; now and then the shown picture waves. A tap on
// the gate plays the warp; a second tap ends it at once.
//
// A world whose picture is missing gets no picture (the others still do)
// and its plate still shows.
class WorldSelectGateUI : public UIPartsBase<WorldSelectGateUI> {
public:
    enum State { STATE_IDLE = 0, STATE_WARPING = 1, STATE_WARP_FINISH = 2 };

    static constexpr const char* PACKAGE = "warp_gate";
    static constexpr const char* LIGHT_IMAGE = "world_vision_light.png";
    static constexpr const char* PLATE_FRAME = "quest_world_base.png";
    static constexpr int TAG_WHITE_OUT = 1;
    static constexpr int TAG_FADE_IN = 2;
    static constexpr int WHITE_OUT_OPACITY = 200;
    static constexpr float VISION_FADE_SECONDS = 0.2f;
    static constexpr float WAVE_INTERVAL_MIN = 4, WAVE_INTERVAL_MAX = 10;
    static constexpr float WARP_STEP = 3;
    static constexpr float WARP_STEP_GROWTH = 5;  // per second while warping
    static constexpr int WARP_SE = 8;
    static constexpr float SWIPE_MIN = 10;
    static constexpr float GATE_TOP_MARGIN = 80;

    // The layout entries the part reads, in the order they are recorded.
    static const std::vector<std::string>& layoutNames();
    // The destination animation of a world id.
    static const char* destinationAnimeName(int worldId);

    // The draws the part makes; tests script them. Null: the game's random.
    using FloatDraw = std::function<float(float, float)>;
    using IntDraw = std::function<int(int, int)>;
    static void setRandomSource(FloatDraw floatDraw, IntDraw intDraw);

    // A world's picture in a grid node that can wave.
    class UIWorldVision : public GameNode {
    public:
        static constexpr float WAVE_TOTAL_MIN = 1, WAVE_TOTAL_MAX = 3;
        static constexpr int WAVE_GRID_MIN = 3, WAVE_GRID_MAX = 6;
        static constexpr float WAVE_FIRST_AMPLITUDE = 5, WAVE_AMPLITUDE_STEP = 5;
        static constexpr float WAVE_FIRST_SECONDS = 0.3f, WAVE_SECONDS_STEP = 0.1f;
        // The tag of the running wave sequence on the grid node.
        static constexpr int WAVE_TAG = 3;

        // Null when the world has no picture.
        static UIWorldVision* create(AreaMst* world);
        const AreaMst* getWorld() const { return _world.get(); }
        engine::NodeGrid* getGridNode() const { return _grid; }
        GameSprite* getSprite() const { return _sprite; }
        // Nothing while a wave still runs; otherwise a sequence of waves of
        // growing amplitude and length, until a drawn total is spent.
        void StartWave3DAction();

    private:
        engine::RefPtr<AreaMst> _world;
        engine::NodeGrid* _grid = nullptr;  // a child
        GameSprite* _sprite = nullptr;      // a child of the grid
    };

    // A paging arrow with its cursor animation and a 128 x 128 touch area.
    class UIArrowInterface : public GameNode {
    public:
        enum ArrowType { LEFT = 0, RIGHT = 1 };
        static constexpr float TOUCH_SIZE = 128;
        static UIArrowInterface* create(ArrowType type, std::function<void(ArrowType)> onTap);
        ~UIArrowInterface() override;
        ArrowType getArrowType() const { return _type; }
        SSAnime* getCursor() const { return _cursor.get(); }
        engine::Node* getTouchNode() const { return _touchNode; }
        void tap();

    private:
        ArrowType _type = LEFT;
        engine::RefPtr<SSAnime> _cursor;
        engine::Node* _touchNode = nullptr;  // a child
        std::function<void(ArrowType)> _onTap;
    };

    // Null when the part cannot be made; the caller then runs BuildUI.
    static WorldSelectGateUI* Create(GameScene* scene, int worldId);
    ~WorldSelectGateUI() override;

    void BuildUI() override;
    void MakeNeedLayoutMap(UICacheOwner* scene) override;
    bool InnerInit() override;

    // The frame step of the owning scene.
    void onUpdate(float dt);

    int getState() const { return _state; }
    bool IsInStateWarping() const { return _state == STATE_WARPING; }
    bool IsInStateWarpFinish() const { return _state == STATE_WARP_FINISH; }
    // The world of the plate in the middle; 0 without plates.
    int GetAreaIDOfMainDispWorld() const;
    // 0 when the world is not listed.
    int GetListIndexByAreaID(int id) const;
    // Null out of range, or for a world without a picture.
    UIWorldVision* GetUIWorldVisionByListIndex(int index) const;

    void StartWarpAnim();
    void SetupIntervalOfWaveAnim();
    bool IsExecWhiteOut4ChangeVision() const;
    void StartWhiteOut4ChangeVision();
    bool IsExecFadeIn4ChangeVision() const;
    void StartFadeIn4ChangeVision();
    // A player of the gate package added to the part at (0, 0), started;
    // null when it cannot be made.
    SSAnime* CreateWarpGateSSAnime(const std::string& name, int loop);

    // --- touches on the part (the touch component calls these)
    void touchBegan(const engine::Vec2& viewPoint);
    void touchMoved();
    void touchTapped();
    bool isOverBackButton(const engine::Vec2& viewPoint) const;
    void touchMoveEnded(const engine::Vec2& viewPoint);
    void tapArrow(UIArrowInterface::ArrowType type);

    // --- what was built
    const engine::RefVector<AreaMst>& getWorlds() const { return _worlds; }
    // The world ids of the plates, in band order as added.
    const std::vector<int>& getPlateWorlds() const { return _plateWorlds; }
    int getInitialWorldID() const { return _initialWorldID; }
    int getTargetIndex() const { return _targetIndex; }
    float getWaveTimer() const { return _waveTimer; }
    GameSprite* getLight() const { return _light; }
    NodeHorizontalScroll* getScroll() const { return _scroll; }
    SSAnime* getGateRotation() const { return _gateRotation; }
    SSAnime* getGateRotationFx() const { return _gateRotationFx; }
    SSAnime* getWarp() const { return _warp; }
    SSAnime* getDestination(int worldId) const;
    UIWorldVision* getVision(int worldId) const;
    UIArrowInterface* getLeftArrow() const { return _leftArrow; }
    UIArrowInterface* getRightArrow() const { return _rightArrow; }
    // The state badges of the plates by world id ("next/anime", "new/anime").
    const std::map<int, SSAnime*>& getStateBadges() const { return _badges; }
    // The first world in list order whose state is next; 0 when none.
    int getNextWorldID() const { return _nextWorldID; }
    bool isMoved() const { return _moved; }
    const engine::Vec2& getTouchStart() const { return _touchStart; }

    static float drawFloat(float a, float b);
    static int drawInt(int a, int b);

protected:
    friend class UIPartsBase<WorldSelectGateUI>;
    WorldSelectGateUI();

private:
    void CreateUIWorldVision();
    void CreateUIGateFrame();
    void CreateUIDestinationPlate();
    void SetupTouchComponent();
    UIWorldVision* shownVision() const;
    int shownIndex() const;

    GameScene* _owner = nullptr;  // not owned
    int _state = STATE_IDLE;
    engine::RefVector<AreaMst> _worlds;
    int _initialWorldID = 0;
    int _targetIndex = -1;
    std::map<int, UIWorldVision*> _visions;  // children
    GameSprite* _light = nullptr;            // a child
    SSAnime* _gateRotation = nullptr;        // children, in _created
    SSAnime* _gateRotationFx = nullptr;
    SSAnime* _warp = nullptr;
    std::map<int, SSAnime*> _destinations;
    std::map<int, SSAnime*> _badges;
    NodeHorizontalScroll* _scroll = nullptr;  // a child
    std::vector<int> _plateWorlds;
    int _nextWorldID = 0;
    engine::RefVector<SSAnime> _created;
    UIArrowInterface* _leftArrow = nullptr;  // children
    UIArrowInterface* _rightArrow = nullptr;
    float _waveTimer = 0;
    bool _moved = false;
    engine::Vec2 _touchStart;
};
