#pragma once
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"
#include "scene/MenuNaviParts.h"

class GameSprite;
class StringLabelList;
class TownFacilityMst;
class TownMst;

// The town top (30000): the town's background with one name plate per
// facility the player's switches open, each opening its facility screen,
// and a new icon over the plates with unseen entries. Leaving it fades its
// work layers out instead of sliding them.
class DurivizTopScene : public GameScene {
public:
    static constexpr int SCENE_ID = 30000;
    static constexpr int BACK_SCENE_ID = 1000;
    static constexpr int TOP_LAYER = 71;
    static constexpr int PLATE_LAYER = 2;
    static constexpr int BG_LAYER = 1;
    static constexpr int FALLBACK_BGM = 7;
    static constexpr int NAME_FONT_SIZE = 24;
    static constexpr int NAME_ALIGN = 5;
    static constexpr float NEW_ICON_DX = -20;
    static constexpr float NEW_ICON_DY = 3;
    static constexpr const char* PLATE_FRAME = "quest_areaplate_bg.png";
    static constexpr const char* PLATE_FRAME_DECORATION = "decoration_frame_short.png";

    // The scene a facility type opens; 0 for none.
    static int sceneIdForType(int facilityType);

    DurivizTopScene();
    ~DurivizTopScene() override;

    std::function<void()> touchItemBtn();
    std::function<void()> touchCreateBtn();
    std::function<void()> touchShopBtn();
    std::function<void()> touchTradeBtn();
    std::function<void()> touchLibraryBtn();
    std::function<void()> touchGameCenterBtn();
    // The callback of a facility type; empty for none.
    std::function<void()> touchCallbackForType(int facilityType);

    void initialize() override;
    void onSceneVisible() override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override;
    bool fadeOutLayer() override;
    bool isCheckConnectResult() const override { return false; }

    void createTownInfo();
    void drawBackImg();
    void drawFacilityInfo();

    // --- what was built, also for tests
    struct Plate {
        engine::RefPtr<TownFacilityMst> facility;
        engine::RefPtr<GameSprite> plate;
        StringLabelList* name = nullptr;
        std::function<void()> action;
        unsigned newCount = 0;
        SSAnime* newIcon = nullptr;
    };
    TownMst* getTown() const { return _town.get(); }
    const engine::RefVector<TownFacilityMst>& getFacilities() const { return _facilities; }
    const std::vector<Plate>& getPlates() const { return _plates; }
    const NewIconList& getNewIcons() const { return _newIcons; }
    int getPlayedBgm() const { return _playedBgm; }

private:
    std::function<void()> opener(int sceneId);

    engine::RefPtr<TownMst> _town;
    engine::RefVector<TownFacilityMst> _facilities;
    std::vector<Plate> _plates;
    NewIconList _newIcons;
    int _playedBgm = 0;
};
