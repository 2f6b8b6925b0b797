#pragma once
#include <vector>

#include "scene/XqbListScene.h"

// The party combos a unit's evolution line takes part in (4302), pushed
// from a catalogue or guest unit page over the layers from its base layer;
// back pops it. A combo several units of the line take part in is listed
// once for each of them; members the player does not own are disabled. The
// rows are the library's drawn rows in their catalogue variant: a combo the
// unit itself takes no part in says so where the cost gauge would stand.
class CatalogXqbListScene : public XqbListScene {
public:
    static constexpr int SCENE_ID = 4302;

    CatalogXqbListScene();

    void setParams(int baseLayer, int unitId) {
        _baseLayer = baseLayer;
        _unitId = unitId;
        setUseLayer(baseLayer);
    }
    int getBaseLayer() const { return _baseLayer; }
    int getUnitId() const { return _unitId; }

    // The combos of each unit of the line in line order, each in table order.
    static std::vector<XQBMst*> combosOfLine(int unitId);

    void createInfoList() override;
    bool isUnitThumEnable(const std::string& name, const UnitMst* unit) const override;
    bool isArmsThumEnable(const std::string& name, const ArmsMst* arms) const override;
    bool isXqbAnime() const override { return false; }
    bool isDescDispXqbBtn() const override { return false; }
    XqbListExt* getXqbListExt() const override;

    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override {}

private:
    int _baseLayer = 0;
    int _unitId = 0;
};
