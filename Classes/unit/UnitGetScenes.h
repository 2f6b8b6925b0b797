#pragma once
#include <string>

#include "player/UserArmsInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfo.h"
#include "unit/CommonGetScene.h"

class ArmsMst;
class UnitMst;

// What differs between the obtained presentations: one row per leaf class.
struct GetSceneLeaf {
    enum class Comment { Obtain, Evolution, None };
    const char* className;
    const char* captionFile;
    const char* captionAnime;  // null: the rarity colour + "/anime"
    float captionOffsetY;
    Comment comment;
};

// The evolution banner's facts; it shows only when the evolution opened the SQB skill.
struct SqbOpenFacts {
    int baseSqbSkillID = 0;
    int evolvedSqbSkillID = 0;
    int baseQbSkillID = 0;
    int qbSkillLv = 0;
    int qbSkillMaxLv = 0;
    int sqbSkillLv = 0;
};
bool isSqbOpened(const SqbOpenFacts& facts);

// The subject is a unit: name, element, rarity and comments from its master records.
class UnitGetScene : public CommonGetScene {
public:
    // The start jingle by rarity (1 up to 3, 2 at 4, 3 from 5).
    static int getUnitJingle(int rarity);

    // Keeps both; the unit's master record, or null.
    UnitMst* setParams(int unitID, int layerOffset);
    int getUnitID() const { return _unitID; }
    UnitMst* getUnitMst() const { return _unit; }
    const GetSceneLeaf& getLeaf() const { return _leaf; }

    engine::Node* getIllustView(int layer, const engine::Vec2& position, UnitIllustSettings* settings) override;
    int getElement() const override;
    std::string getName() const override;
    int getRarity() const override;
    std::string getComment() const override;
    std::string getCaptionAnimeFilePath() const override { return _leaf.captionFile; }
    std::string getCaptionAnimeName() const override;
    engine::Vec2 getCaptionPosOffset() const override { return engine::Vec2(0, _leaf.captionOffsetY); }
    int getStartJingle() const override { return getUnitJingle(getRarity()); }
    void playAnimeStartSe() override;
    // Every leaf leaves by an animated pop, once.
    void changeNextScene() override;

protected:
    explicit UnitGetScene(const GetSceneLeaf& leaf);

private:
    const GetSceneLeaf& _leaf;
    int _unitID = 0;
    UnitMst* _unit = nullptr;  // not owned: the master table holds it
    bool _left = false;
};

// The subject is an arms held by its summoner; no comment, no jingle.
class ArmsGetScene : public CommonGetScene {
public:
    void setParams(UserSummonerInfo* summoner, UserArmsInfo* arms, int layerOffset);
    UserArmsInfo* getArms() const { return _arms.get(); }
    ArmsMst* getArmsMst() const { return _armsMst; }
    const GetSceneLeaf& getLeaf() const { return _leaf; }

    engine::Node* getIllustView(int layer, const engine::Vec2& position, UnitIllustSettings* settings) override;
    int getElement() const override;
    std::string getName() const override;
    int getRarity() const override;
    std::string getCaptionAnimeFilePath() const override { return _leaf.captionFile; }
    std::string getCaptionAnimeName() const override;
    engine::Vec2 getCaptionPosOffset() const override { return engine::Vec2(0, _leaf.captionOffsetY); }
    void changeNextScene() override;

protected:
    explicit ArmsGetScene(const GetSceneLeaf& leaf);

private:
    const GetSceneLeaf& _leaf;
    engine::RefPtr<UserSummonerInfo> _summoner;
    engine::RefPtr<UserArmsInfo> _arms;
    ArmsMst* _armsMst = nullptr;  // not owned: the master table holds it
    bool _left = false;
};

extern const GetSceneLeaf kResultUnitGetLeaf;
extern const GetSceneLeaf kSummonGachaUnitGetLeaf;
extern const GetSceneLeaf kSummonSelectUnitGetLeaf;
extern const GetSceneLeaf kEvoUnitGetLeaf;
extern const GetSceneLeaf kResultArmsGetLeaf;
extern const GetSceneLeaf kEvoArmsGetLeaf;

// A new unit from a mission's result.
class ResultUnitGetScene : public UnitGetScene {
public:
    static ResultUnitGetScene* create() { return new ResultUnitGetScene(); }
    ResultUnitGetScene() : UnitGetScene(kResultUnitGetLeaf) {}
};

// A unit from a gacha summon.
class SummonGachaUnitGetScene : public UnitGetScene {
public:
    static SummonGachaUnitGetScene* create() { return new SummonGachaUnitGetScene(); }
    SummonGachaUnitGetScene() : UnitGetScene(kSummonGachaUnitGetLeaf) {}
};

// A unit from a select summon or the tutorial's first unit; it also clears
// the transition layer, which holds the summon's white skip fade or the
// tutorial's black cover.
class SummonSelectUnitGetScene : public UnitGetScene {
public:
    static SummonSelectUnitGetScene* create() { return new SummonSelectUnitGetScene(); }
    SummonSelectUnitGetScene() : UnitGetScene(kSummonSelectUnitGetLeaf) {}
    void initialize() override;
};

// The unit an evolution made; the banner when it opened the SQB skill.
class EvoUnitGetScene : public UnitGetScene {
public:
    static EvoUnitGetScene* create() { return new EvoUnitGetScene(); }
    EvoUnitGetScene() : UnitGetScene(kEvoUnitGetLeaf) {}
    UnitMst* setParams(UserUnitInfo* unit, int layerOffset);
    bool isSQBOpen() const override;

private:
    engine::RefPtr<UserUnitInfo> _userUnit;
};

// A new arms from a mission's result.
class ResultArmsGetScene : public ArmsGetScene {
public:
    static ResultArmsGetScene* create() { return new ResultArmsGetScene(); }
    ResultArmsGetScene() : ArmsGetScene(kResultArmsGetLeaf) {}
};

// The arms an evolution made; the banner when it opened the SQB skill.
class EvoArmsGetScene : public ArmsGetScene {
public:
    static EvoArmsGetScene* create() { return new EvoArmsGetScene(); }
    EvoArmsGetScene() : ArmsGetScene(kEvoArmsGetLeaf) {}
    bool isSQBOpen() const override;
};
