#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "ui/BaseView.h"

class CenterPlacementNode;
class GameSprite;
class UICacheOwner;
class UnitMst;
class UnitStatusInfo;
class UserUnitInfo;

// A unit's thumbnail card on a layer: background, picture, rarity frame, and
// by display mode the rarity stars (1) or one status number (2 maximum HP,
// 3 attack, 4 defence, 5 magic defence). The picture sends
// "VIEW_MSG_UNIT_THUM_TOUCH" and the long-press event with the unit id, and
// only while it is on the layer; without the picture file there is none.
class UnitThumView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "UnitThumView";

    static UnitThumView* create(int layer, float x, float y, const UnitMst* unit, int dispParam,
                                const std::string& longEventName);

    std::string getCacheKey() override { return CACHE_KEY; }
    int getLayerID() override { return _layer; }
    bool isEnable() override;

    // Hides the card, then draws it again at the new place in the new mode.
    void updateView(float x, float y, int dispParam);
    void setDispParam(int dispParam) { _dispParam = dispParam; }
    int getDispParam() const { return _dispParam; }
    void setViewVisible(bool visible) { setCacheVisible(CACHE_KEY, visible); }
    UnitStatusInfo* getStatus() const { return _status.get(); }

private:
    UnitThumView() = default;
    void createView();
    void drawStars();
    void drawNumber();

    int _layer = 0;
    float _x = 0, _y = 0;
    engine::RefPtr<UnitStatusInfo> _status;
    int _dispParam = 0;
    std::string _longEventName;
};

// Sprites drawn elsewhere that appear together: a fade in (or at once) and a
// flash over the first of them.
class GetThumAnimeView : public BaseView {
public:
    static constexpr const char* FLASH_FRAME = "frame_light.png";

    static GetThumAnimeView* create(int layer, float x, float y, const engine::RefVector<GameSprite>& sprites);

    int getLayerID() override { return _layer; }
    // The kept sprites' own visibility, not the view's cache.
    void setVisible(bool visible) override;
    // At once: no flash.
    void playAnime(bool immediate);
    const engine::RefVector<GameSprite>& getSprites() const { return _sprites; }
    GameSprite* getFlashSprite() const { return _flash.get(); }

protected:
    GetThumAnimeView() = default;
    bool initWith(int layer, float x, float y, const engine::RefVector<GameSprite>& sprites);

    int _layer = 0;
    float _x = 0, _y = 0;
    engine::RefVector<GameSprite> _sprites;
    engine::RefPtr<GameSprite> _flash;
};

// An obtained unit's thumbnail, drawn into the scene's cache under its user
// unit id; a tap on its background sends "VIEW_MSG_GET_UNIT_THUM".
class UnitGetThumAnimeView : public GetThumAnimeView {
public:
    static UnitGetThumAnimeView* create(UICacheOwner* scene, int layer, float x, float y, UserUnitInfo* unit);
    int getUnitID() const;
    void logCheckViewEvent() override {}

private:
    UnitGetThumAnimeView() = default;
    const UnitMst* _unit = nullptr;  // not owned: the master table holds it
};

// The name plate: the plate picture and a centred row of the small element
// icon and the name, both at the point. Long presses are not counted.
class UnitNameWithPlateView : public BaseView {
public:
    static constexpr const char* PLATE_FRAME = "unit_synthesis_nameplate.png";

    static UnitNameWithPlateView* create(int layer, float x, float y, const std::string& name, int element);
    void update(float) override {}
    GameSprite* getPlate() const { return _plate.get(); }
    CenterPlacementNode* getRow() const { return _row.get(); }

private:
    UnitNameWithPlateView() = default;
    void createView();

    int _layer = 0;
    float _x = 0, _y = 0;
    std::string _name;
    int _element = 0;
    engine::RefPtr<GameSprite> _plate;  // on the layer
    engine::RefPtr<CenterPlacementNode> _row;  // on the layer
};
