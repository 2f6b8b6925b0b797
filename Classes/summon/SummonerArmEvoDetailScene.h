#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/EvoDetailBaseScene.h"

class ArmsClassUpMst;
class ArmsMst;
class UserArmsInfo;
class UserSummonerInfo;

// The evolution detail of one of the player's arms into one target (scene
// id 21210): the arms now and the target at the arms' maximum level, the
// recipe's materials and Zod, and why the evolution is refused. Evolve goes
// on to the request (21211).
class SummonerArmEvoDetailScene : public EvoDetailBaseScene {
public:
    static constexpr int SCENE_ID = 21210;
    static constexpr int LIST_SCENE_ID = 21200;
    static constexpr int CONNECT_SCENE_ID = 21211;
    static constexpr int DETAIL_LAYER = 5;
    static constexpr int ANIME_LAYER = 2;
    static constexpr int FUNCTION_TYPE = 1;

    static SummonerArmEvoDetailScene* create() { return new SummonerArmEvoDetailScene(); }
    SummonerArmEvoDetailScene();
    ~SummonerArmEvoDetailScene() override;

    // singleTarget: the arms has one target, so back leads to the list.
    void setParam(UserArmsInfo* arms, ArmsMst* target, bool singleTarget);

    // The shared detail's answer to a material check result.
    struct ElemAnswer {
        int check;
        int answer;
        const char* meaning;
    };
    static const std::vector<ElemAnswer>& elemAnswers();
    static int answerOfElemCheck(int check);
    // The material units taken for the recipe, in store order.
    static std::vector<std::string> chooseElemUnits(const ArmsClassUpMst* recipe);
    // The base plate of a rarity, the element mark ("" for none).
    static std::string baseFrameOf(int rarity);
    static std::string elementMarkOf(int element);

    UserArmsInfo* getArms() const { return _arms.get(); }
    ArmsMst* getTarget() const { return _target.get(); }
    ArmsClassUpMst* getRecipe() const { return _recipe.get(); }
    ArmsMst* getSourceMst() const;
    bool isSingleTarget() const { return _single; }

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
    bool isAfterDispDetail() override { return false; }
    int getElemListCnt() override;
    int getElemType(int i) override;
    int getElemID(int i) override;
    int getElemNum(int i) override;
    bool checkPermitEvoLv() override;
    int checkPermitEvoElem() override;
    void setAllElem() override;
    void drawUnitBase(const engine::Vec2& position, int rarity, int element) override;

    // --- GameScene
    void initialize() override;
    void initSubHeader() override;
    void updateEvent() override {}
    bool touchBackPressed() override;
    bool isCheckConnectResult() const override { return false; }

private:
    UserSummonerInfo* summonerOf(const ArmsMst* arms) const;
    void storeSelection();

    engine::RefPtr<UserArmsInfo> _arms;
    engine::RefPtr<ArmsMst> _target;
    engine::RefPtr<ArmsClassUpMst> _recipe;
    bool _single = false;
};
