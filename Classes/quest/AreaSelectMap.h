#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/GameNodeBase.h"

class AreaMst;
class GameSprite;

// The panorama behind the area list: the world's map images laid side by
// side on belts that slide left for ever, one view width every 40 s. When
// the images come round again a new belt is joined to the right of the
// current one. A dive zooms both belts into an area's place on the map.
//
// Images that cannot be loaded (or are 0 wide) are left out: a strip of no
// width would stop the belt for ever and a dive would divide by it.
class AreaSelectMap : public GameNode {
public:
    enum State { STATE_IDLE = 0, STATE_DIVING = 1, STATE_DIVE_FINISH = 2 };
    static constexpr float SECONDS_PER_VIEW = 40;
    static constexpr float DIVE_SCALE = 2.5f;
    static constexpr float DIVE_SECONDS = 0.3f;

    // A horizontal strip of map sprites.
    class MapBelt : public GameNode {
    public:
        static MapBelt* create(float height);
        // At the belt's right end; the belt grows by its width.
        void AddMapSprites(GameSprite* sprite);
        // The strips still counted (the first is dropped at each repeat).
        const engine::RefVector<GameSprite>& getSprites() const { return _sprites; }
        void dropFirstSprite();

    private:
        engine::RefVector<GameSprite> _sprites;
    };

    static AreaSelectMap* create();

    // False when the world has no image that can be shown.
    bool Init(AreaMst* world, const engine::Size& viewSize, const engine::Vec2& viewOrigin);
    void StartMapScrollAnim();
    // False without a belt of positive width: the dive then ends at once.
    bool StartMapDiveAnim(const engine::Vec2& areaPosition);
    bool IsStateDiving() const { return _state == STATE_DIVING; }
    bool IsStateDiveFinish() const { return _state == STATE_DIVE_FINISH; }

    const std::vector<std::string>& getImages() const { return _images; }
    int getNextImageIndex() const { return _nextImageIndex; }
    float getSecondsPerPixel() const { return _secondsPerPixel; }
    MapBelt* getCurrentBelt() const { return _current; }
    MapBelt* getNextBelt() const { return _next; }
    // The belt the last dive zoomed into; null before one.
    MapBelt* getDiveBelt() const { return _diveBelt; }
    int getState() const { return _state; }
    // How many belts were joined after the first.
    int getJoinedBelts() const { return _joined; }

    // --- the steps of the endless slide (run by the belts' actions)
    void StartNextMapScrollAnim();
    void RepeatMapScrollAnim();

private:
    AreaSelectMap() = default;
    GameSprite* CreateNowSeekMap();
    // Two strips onto the belt; the width they added.
    float addStripPair(MapBelt* belt);
    void moveBelt(MapBelt* belt, float distance, bool repeat);

    std::vector<std::string> _images;
    int _nextImageIndex = 0;
    engine::Size _viewSize;
    engine::Vec2 _viewOrigin;
    float _secondsPerPixel = 0;
    MapBelt* _current = nullptr;  // children
    MapBelt* _next = nullptr;
    MapBelt* _diveBelt = nullptr;
    int _state = STATE_IDLE;
    int _joined = 0;
};
