#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/EvoDetailBaseScene.h"

class UnitClassUpMst;
class UnitMst;
class UserUnitInfo;

// The evolution detail page of one of the player's units (scene id 2410):
// its class-up record gives the unit after evolution, the materials and
// the cost; the page checks the materials among the current summoner's
// units and items, picks them for the request and moves on to 2420.
class UnitEvoDetailScene : public EvoDetailBaseScene {
public:
    static constexpr int SCENE_ID = 2410;
    static constexpr int LIST_SCENE_ID = 2400;
    static constexpr int CONNECT_SCENE_ID = 2420;
    static constexpr int COST_ZOD = 30;
    static constexpr const char* LAYOUT_BASE_UNIT = "layout/unit/UnitBaseUnit.csv";

    static UnitEvoDetailScene* create() { return new UnitEvoDetailScene(); }
    UnitEvoDetailScene();
    ~UnitEvoDetailScene() override;

    // The class-up record is the unit id's; UserState's selection follows.
    void setParam(UserUnitInfo* unit, UnitMst* master);

    // The Zod of a cost text: the value of its first (kind 30, value) pair;
    // an unpaired last number is no pair.
    static int readNeedZod(const std::string& cost);
    // The material check over the current summoner's units and items, the
    // evolving unit left out; an ElemResult.
    static int checkElem(const UnitClassUpMst* record, const UserUnitInfo* subject);
    // The units taken for the materials: free ones in list order.
    static std::vector<std::string> chooseElemUnits(const UnitClassUpMst* record, const UserUnitInfo* subject);

    UserUnitInfo* getUnit() const { return _unit.get(); }
    UnitClassUpMst* getClassUpMst() const { return _classUp.get(); }
    UnitMst* getBeforeMst() const;
    UnitMst* getAfterMst() const;

    // --- EvoDetailBaseScene
    int getNeedZod() override;
    void changeRequestScene() override;
    EdgeAnime* getBeforeUnitAnime() override;
    std::string getBeforeName() override;
    int getBeforeRare() override;
    EdgeAnime* getAfterUnitAnime() override;
    std::string getAfterName() override;
    int getAfterRare() override;
    EvoDotViewInfo* getBeforeEvoDotView() override;
    EvoDotViewInfo* getAfterEvoDotView() override;
    int getBeforeLv() override;
    int getBeforeMaxLv() override;
    int getBeforeHp() override;
    int getBeforeAtk() override;
    int getBeforeDef() override;
    int getBeforeMdef() override;
    int getAfterMaxLv() override;
    int getAfterHp() override;
    int getAfterAtk() override;
    int getAfterDef() override;
    int getAfterMdef() override;
    int getBeforeElem() override;
    int getAfterElem() override;
    void pushBaseUnitDetailScene() override;
    void pushEvoUnitDetailScene() override;
    bool isAfterDispDetail() override;
    int getElemListCnt() override;
    int getElemType(int i) override;
    int getElemID(int i) override;
    int getElemNum(int i) override;
    bool checkPermitEvoLv() override;
    int checkPermitEvoElem() override;
    void setAllElem() override;
    void drawUnitBase(const engine::Vec2& position, int rarity, int element) override;

    // The plate frame of a rarity and the element mark, "" for none.
    static std::string baseFrameOf(int rarity);
    static std::string elementMarkOf(int element);

    // --- GameScene
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override;
    bool isCheckConnectResult() const override { return false; }

private:
    engine::RefPtr<UnitClassUpMst> _classUp;
    engine::RefPtr<UserUnitInfo> _unit;
    engine::RefPtr<UnitMst> _master;
};
