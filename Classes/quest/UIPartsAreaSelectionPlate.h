#pragma once
#include "quest/UIPartsBase.h"

class AreaMst;
class GameSprite;

// An area's plate in the area list: its first banner picture sized to
// "plate_base" and the next or new badge of its clear state.
class UIPartsAreaSelectionPlate : public UIPartsBase<UIPartsAreaSelectionPlate> {
public:
    static constexpr float NEXT_X = 40, NEXT_Y = 170;
    static constexpr float NEW_X = 32, NEW_Y = 170;

    static UIPartsAreaSelectionPlate* Create(UICacheOwner* scene, AreaMst* area);

    void BuildUI() override;
    void MakeNeedLayoutMap(UICacheOwner* scene) override;

    const AreaMst* getAreaMst() const { return _area.get(); }
    GameSprite* getPicture() const { return _picture; }

protected:
    friend class UIPartsBase<UIPartsAreaSelectionPlate>;
    UIPartsAreaSelectionPlate();

private:
    engine::RefPtr<AreaMst> _area;
    GameSprite* _picture = nullptr;  // a child
};

namespace quest_parts {
// The badge packages into the animation list (each once).
void registerPlateAnimePackages();
}  // namespace quest_parts
