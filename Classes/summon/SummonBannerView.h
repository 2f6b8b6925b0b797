#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/BaseView.h"

class GameScene;
class GameSprite;

// One banner of a summon page: the banner picture, its touch flash and the
// polygon a touch must fall in. A touch inside raises
// VIEW_MSG_SUMMON_BANNER_TOUCH with the banner's index; every banner hears
// it and the one of that index flashes.
class SummonBannerView : public BaseView {
public:
    static constexpr const char* VIEW_MSG_SUMMON_BANNER_TOUCH = "VIEW_MSG_SUMMON_BANNER_TOUCH";
    static constexpr const char* CACHE_KEY = "SummonBannerView";
    static constexpr float FLASH_SECONDS = 0.1f;

    static SummonBannerView* create(GameScene* scene, int layer, float x, float y, int index,
                                    const std::string& bannerImage, const std::string& flashImage,
                                    const std::string& hitPolygonText);

    // The polygon of a hit polygon text "dx,dy:dx,dy:..." placed at (x, y);
    // an empty text gives the rectangle of the banner's size.
    static std::vector<engine::Vec2> parseHitPolygon(const std::string& text, float x, float y, float width,
                                                     float height);
    // Crossing-number test on whole numbers, the boundary counting as inside:
    // concave shapes and corner points are fine (an angle sum is not).
    static bool isInsidePolygon(const engine::Vec2& point, const std::vector<engine::Vec2>& polygon);

    virtual void createView();
    virtual GameSprite* getHitSprite() const;
    virtual void setHitSprite(GameSprite* sprite);

    bool onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onCustomEvent() override;
    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }

    // Whether a touch at this point of the screen hits the banner (the
    // layer's scroll taken in).
    bool isHit(const engine::Vec2& screenPoint);
    float getViewHeight() const;
    float getViewWidth() const;
    void flushAnime();

    int getIndex() const { return _index; }
    float getX() const { return _x; }
    float getY() const { return _y; }
    const std::vector<engine::Vec2>& getHitPolygon() const { return _polygon; }
    GameSprite* getBannerSprite() const { return _banner; }
    GameSprite* getFlashSprite() const { return _flash; }

private:
    SummonBannerView();
    ~SummonBannerView() override;

    GameScene* _scene = nullptr;  // the owner, not retained
    int _layer = 0;
    float _x = 0;
    float _y = 0;
    int _index = 0;
    std::string _bannerImage;
    std::string _flashImage;
    std::string _hitPolygonText;
    GameSprite* _banner = nullptr;  // kept by the cache
    GameSprite* _flash = nullptr;
    std::vector<engine::Vec2> _polygon;
    engine::RefPtr<GameSprite> _hitSprite;
};
