#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scene/GameScene.h"

class EvoDotViewInfo;
class GameSprite;
class LayoutControl;
class SpriteButton;
class StringLabelList;
class UnitMst;

// The page on which an evolution is reviewed before it starts: both sides
// with their figures and labels, the materials with owned and needed
// counts, the Zod owned and needed, and the Evolve button that starts the
// evolution or says why it is refused. The subject and its materials come
// from the getters the unit and the arms pages fill.
class EvoDetailBaseScene : public GameScene {
public:
    static constexpr int SUB_HEADER_LAYER = 71;
    static constexpr int SIDE_LAYER = 2;
    static constexpr int LABEL_LAYER = 3;
    static constexpr int PAGE_LAYER = 4;
    static constexpr int EVO_BUTTON_TAG = 1;
    static constexpr int BEFORE_TAG = 2;
    static constexpr int AFTER_TAG = 3;
    static constexpr int ELEM_TAG_FIRST = 10;
    // Only the first materials take touches; more are drawn all the same.
    static constexpr int TOUCH_ELEM_COUNT = 5;
    static constexpr int NOTICE_REFUSAL = 10000;
    static constexpr int EVO_SE = 10;
    // The pages over this one draw from this layer on.
    static constexpr int PUSH_LAYER = 5;

    // Material kinds: a unit, items 20 to 23; the element item is the only
    // item with a detail page here, and 23 is shown but not consumed.
    static constexpr int ELEM_UNIT = 10;
    static constexpr int ELEM_ITEM_FIRST = 20;
    static constexpr int ELEM_ELEMENT_ITEM = 22;
    static constexpr int ELEM_NOT_CONSUMED = 23;
    static bool isItemElem(int kind) { return kind >= ELEM_ITEM_FIRST && kind <= ELEM_NOT_CONSUMED; }

    // What the material check answers.
    enum ElemResult { ELEM_FREE = 1, ELEM_SHORT = 2, ELEM_FAVORITE_ONLY = 3, ELEM_PARTY_ONLY = 4, ELEM_PARTY_ONLY2 = 5 };

    static constexpr const char* LAYOUT_EVO = "layout/unit/evo/UnitEvo.csv";
    static constexpr const char* LAYOUT_ELEM = "layout/unit/evo/UnitEvoElem.csv";
    static constexpr const char* LAYOUT_BASE_WEAPON = "layout/unit/UnitBaseWeapon.csv";
    static constexpr const char* ZOD_LABEL = "unit_nozod_label.png";
    static constexpr const char* SHORTAGE_LABEL = "unit_shortagematerial_label.png";
    static constexpr const char* GRAYOUT_FRAME = "frame_grayout.png";

    // One refusal: its code, what causes it, the label on the page and the
    // text of the notice the Evolve button opens.
    struct Refusal {
        int code;
        const char* cause;
        const char* label;
        const char* textKey;
    };
    static const std::vector<Refusal>& refusals();
    // Null for 0 and any code without a row.
    static const Refusal* findRefusal(int code);
    // The refusal code of a material result, levels and Zod aside: 0 for
    // ELEM_FREE and anything unknown.
    static int refusalOfElemResult(int result);

    // The acquisition guide of a unit material, installed by the floor that
    // builds it; null when its setup fails (then nothing opens).
    using HowToGetMaker = std::function<GameScene*(GameScene* parent, int baseLayer, UnitMst* unit)>;
    static void setHowToGetMaker(HowToGetMaker maker);

    explicit EvoDetailBaseScene(int subHeaderLayer = SUB_HEADER_LAYER);
    ~EvoDetailBaseScene() override;

    // --- what the pages fill, in this order
    virtual int getNeedZod() = 0;
    virtual void changeRequestScene() = 0;
    virtual EdgeAnime* getBeforeUnitAnime() = 0;
    virtual std::string getBeforeName() = 0;
    virtual int getBeforeRare() = 0;
    virtual EdgeAnime* getAfterUnitAnime() = 0;
    virtual std::string getAfterName() = 0;
    virtual int getAfterRare() = 0;
    virtual EvoDotViewInfo* getBeforeEvoDotView() = 0;
    virtual EvoDotViewInfo* getAfterEvoDotView() = 0;
    virtual int getBeforeLv() = 0;
    virtual int getBeforeMaxLv() = 0;
    virtual int getBeforeHp() = 0;
    virtual int getBeforeAtk() = 0;
    virtual int getBeforeDef() = 0;
    virtual int getBeforeMdef() = 0;
    virtual int getAfterMaxLv() = 0;
    virtual int getAfterHp() = 0;
    virtual int getAfterAtk() = 0;
    virtual int getAfterDef() = 0;
    virtual int getAfterMdef() = 0;
    virtual int getBeforeElem() = 0;
    virtual int getAfterElem() = 0;
    virtual void pushBaseUnitDetailScene() = 0;
    virtual void pushEvoUnitDetailScene() = 0;
    virtual bool isAfterDispDetail() = 0;
    virtual int getElemListCnt() = 0;
    virtual int getElemType(int i) = 0;
    virtual int getElemID(int i) = 0;
    virtual int getElemNum(int i) = 0;
    virtual bool checkPermitEvoLv() = 0;
    virtual int checkPermitEvoElem() = 0;
    virtual void setAllElem() = 0;
    virtual void drawUnitBase(const engine::Vec2& position, int rarity, int element) = 0;

    // Sets the refusal code; true when the evolution is allowed.
    bool checkPermitEvo();
    int getRefusalCode() const { return _refusalCode; }
    // The refusal label and the Evolve button.
    void setClearInfo();
    void drawUnitInfo();
    void drawUnitInfoAf();
    void drawElemList();

    // What a material's row shows as owned: every owned unit of the id, or
    // the item count; the summoner filter goes once the hero has met the
    // heroine.
    int getElemPossessionCount(int i);
    static int ownedFunctionType();

    void touchEvoButton();
    void touchElem(int i);
    void longTouchElem(int i);

    // What one material row shows.
    struct ElemRow {
        int owned = 0;
        engine::RefPtr<GameSprite> grayout;   // over the thumbnail of a short material
        engine::RefPtr<GameSprite> shortage;  // its shortage label
        engine::RefPtr<StringLabelList> notConsumed;
    };
    const std::vector<ElemRow>& getElemRows() const { return _elemRows; }

    GameSprite* getRefusalLabel() const { return _refusalLabel.get(); }
    StringLabelList* getNeedZodLabel() const { return _needZodLabel.get(); }
    SpriteButton* getEvoButton() const { return _evoButton.get(); }

    // --- GameScene
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void updateEvent() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;

    static std::string elemCacheKey(int i) { return "elem_unit_key" + std::to_string(i); }

private:
    void drawSide(bool after);
    engine::Vec2 rowOffset(int i) const;

    int _refusalCode = 0;
    engine::RefPtr<GameSprite> _refusalLabel;
    engine::RefPtr<StringLabelList> _needZodLabel;
    engine::RefPtr<SpriteButton> _evoButton;
    std::vector<ElemRow> _elemRows;
};
