#pragma once
#include "base/Ref.h"
#include "base/RefVector.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/UserArmsInfo.h"
#include "unit/UnitDetailScene.h"

// The detail page made to fit what it shows. Each variant is one row of a
// table: its illustration, whether it has an equipment tab and what it
// shows, the buttons it adds to the base page and when its XQB button
// shows. The handlers are the variants' own.
class UnitDetailVariantScene : public UnitDetailScene {
public:
    enum class Variant { UserUnit, UserArms, Guest, ReinforceUnit, ReinforceArms, CatalogUnit, CatalogArms };
    enum class Illust { UnitRecord, PlayerSummoner, HelperSummoner, ArmsImage };
    enum class Equip { None, Spheres, SphereView, ArmsSlots };
    enum class Xqb { Never, PlayerUnit, PlayerArms, UnitRecord };
    // The base builders in the order they are called.
    enum Button : unsigned {
        BTN_DICTIONARY = 1u << 0,
        BTN_FAVORITE = 1u << 1,
        BTN_ALT = 1u << 2,
        BTN_BONUS_POINT = 1u << 3,
        BTN_LEARN_ENCHANT = 1u << 4,
    };
    struct Look {
        Illust illust;
        Equip equip;
        unsigned buttons;
        Xqb xqb;
    };
    static const Look& lookOf(Variant variant);
    // Illustrations stand here on layer B + 2.
    static constexpr float ILLUST_X = 368;
    static constexpr float ILLUST_Y = 360;
    // The dictionary and bonus pages are given this layer.
    static constexpr int BONUS_POINT_LAYER = 73;
    static constexpr const char* BONUS_BADGE_GROUP = "CountBadge";
    static constexpr int BONUS_BADGE_X = 158;
    static constexpr int BONUS_BADGE_Y = 524;

    Variant getVariant() const { return _variant; }

    // --- UnitDetailScene
    void initialize() override;
    void drawUnitIllust() override;
    bool isDispEquipTab() override { return _look.equip != Equip::None; }
    void drawEquipInfo() override;
    bool isDispXqbBtn() override;

protected:
    UnitDetailVariantScene(int baseLayer, Variant variant);
    // The variant's own set-up after the buttons.
    virtual void initializeVariant() {}
    // The unit record of the status record's unit id; null without one.
    UnitMst* statusUnitMst() const;
    ArmsMst* statusArmsMst() const;
    // The tab switch of the arms pages: slot panels show on the equipment tab only.
    void touchArmsTab(int index);
    // OK sound when asked, then the learnable arms skills of this page's arms.
    void pushLearnableSkills(bool sound);
    // The bonus point page over this one, without the badge below it.
    void pushBonusPoints(GameScene* page);
    // The party combos of a unit record, asked from its catalogue.
    void pushCatalogXqbList(UnitMst* unit);

private:
    Variant _variant;
    const Look& _look;
};

// The player's own unit: sphere slots that open the sphere choice, the
// dictionary, favourite and bonus point buttons, the bonus badge.
class UserUnitDetailScene : public UnitDetailVariantScene {
public:
    static constexpr int BONUS_BADGE_CLEAR = 99;

    explicit UserUnitDetailScene(int baseLayer) : UnitDetailVariantScene(baseLayer, Variant::UserUnit) {}

    void updateUnitStatus() override;
    void touchXqbBtn() override;
    void touchFavoriteBtn() override;
    void touchDictionaryBtn() override;
    void touchBonusPointBtn() override;

    // Not part of the page's set-up.
    void createIllustChangeBtn();
    void touchIllustChangeBtn() {}
    void createOtherImgList();
    const engine::RefVector<UnitOtherImgMst>& getOtherImgList() const { return _otherImages; }

private:
    UserUnitInfo* playerUnit() const;

    engine::RefVector<UnitOtherImgMst> _otherImages;
};

// One of the player's arms (the summoner's arms too): the arms skill slots,
// whose set and change buttons open the slot's skill choice.
class UserArmsDetailScene : public UnitDetailVariantScene {
public:
    explicit UserArmsDetailScene(int baseLayer) : UnitDetailVariantScene(baseLayer, Variant::UserArms) {}

    void initialize() override;
    void onSceneVisible() override;
    void touchTab(int index) override { touchArmsTab(index); }
    void touchXqbBtn() override;
    void touchFavoriteBtn() override;
    void touchDictionaryBtn() override;
    void touchLearnEnchantBtn() override { pushLearnableSkills(true); }
    UserArmsInfo* getUserArms() const { return _arms.get(); }
    bool isArmsSlotChanged() const { return _armsSlotChanged; }

protected:
    void initializeVariant() override;

private:
    void onEquipArmsSlot();

    engine::RefPtr<UserArmsInfo> _arms;
    bool _armsSlotChanged = false;
};

// A mission guest or NPC unit: its spheres, nothing to change.
class GuestUnitDetailScene : public UnitDetailVariantScene {
public:
    explicit GuestUnitDetailScene(int baseLayer) : UnitDetailVariantScene(baseLayer, Variant::Guest) {}

    void initialize() override;
    void touchXqbBtn() override;
    UnitMst* getUnitMst() const { return _unitMst.get(); }

private:
    engine::RefPtr<UnitMst> _unitMst;
};

// Another player's helper unit: its spheres and its bonus points, to view.
class ReinforceUnitDetailScene : public UnitDetailVariantScene {
public:
    explicit ReinforceUnitDetailScene(int baseLayer) : UnitDetailVariantScene(baseLayer, Variant::ReinforceUnit) {}

    void onSceneVisible() override;
    void touchBonusPointBtn() override;
};

// Another player's helper summoner: its arms skill slots, to view.
class ReinforceArmsDetailScene : public UnitDetailVariantScene {
public:
    explicit ReinforceArmsDetailScene(int baseLayer) : UnitDetailVariantScene(baseLayer, Variant::ReinforceArms) {}

    void touchTab(int index) override { touchArmsTab(index); }
    void touchLearnEnchantBtn() override { pushLearnableSkills(true); }
};

// A unit master record seen from a catalogue.
class CatalogUnitDetailScene : public UnitDetailVariantScene {
public:
    explicit CatalogUnitDetailScene(int baseLayer) : UnitDetailVariantScene(baseLayer, Variant::CatalogUnit) {}

    void touchXqbBtn() override;
};

// An arms master record seen from a catalogue; no illustration without an
// image record.
class CatalogArmsDetailScene : public UnitDetailVariantScene {
public:
    explicit CatalogArmsDetailScene(int baseLayer) : UnitDetailVariantScene(baseLayer, Variant::CatalogArms) {}

    void touchXqbBtn() override;
    void touchLearnEnchantBtn() override { pushLearnableSkills(false); }
};

// Installs the page choice of the unit detail step (registerUnitScenes).
void registerUnitDetailPages();
