#pragma once
#include <string>

#include "master/UnitMst.h"
#include "quest/UIPartsBase.h"

class AreaMst;
class UserSwitchInfo;

// A dimension area's banner plate: the banner (with a story label), the
// new badge at its top-left, and for a key area the keys the player owns.
class UIPartsDimentionBannerPlate : public UIPartsBase<UIPartsDimentionBannerPlate> {
public:
    static constexpr const char* ANIME_PACKAGE = "spritestudio/common/common.ssbp";

    static UIPartsDimentionBannerPlate* Create(UICacheOwner* scene, int dimentionType, AreaMst* area);

    void BuildUI() override;
    void MakeNeedLayoutMap(UICacheOwner* scene) override;
    // The badge at the banner's top-left corner.
    virtual void CreateLeftTopIconOnBanner();

    int getDimentionType() const { return _dimentionType; }
    const AreaMst* getAreaMst() const { return _area.get(); }

protected:
    friend class UIPartsBase<UIPartsDimentionBannerPlate>;
    UIPartsDimentionBannerPlate();

    // The fields of a plate made by a derived Create.
    void setPlate(int dimentionType, AreaMst* area) {
        _dimentionType = dimentionType;
        _area = area;
    }
    void CreateUIBannerPlate();
    void CreateUIHaveCountToNeedItem();

private:
    int _dimentionType = 0;
    engine::RefPtr<AreaMst> _area;
};

// A story chapter's banner plate: a lock badge instead of the new badge
// while the player's units do not yet open the chapter.
class UIPartsDimentionStoryBannerPlateWithLock : public UIPartsDimentionBannerPlate {
public:
    static constexpr float LOCK_DX = 4, LOCK_DY = 8;

    // Null when two of the area's units share a series (or a unit is
    // unknown): the chapter's condition could not be told.
    static UIPartsDimentionStoryBannerPlateWithLock* Create(UICacheOwner* scene, int dimentionType, AreaMst* area,
                                                            UserSwitchInfo* switchRecord);

    bool InnerInit() override;
    void BuildUI() override;
    void CreateLeftTopIconOnBanner() override;

    bool IsLocked() const { return _locked; }
    const UnitMstList::SeriesMap& getSeriesMap() const { return _series; }

protected:
    UIPartsDimentionStoryBannerPlateWithLock() = default;

private:
    engine::RefPtr<UserSwitchInfo> _switchRecord;
    UnitMstList::SeriesMap _series;
    bool _locked = false;
};
