#pragma once
#include <functional>

class GameScene;
class UserArmsInfo;
class UserSummonerInfo;

// The presentations pushed over a screen when the player obtains a unit.
// They have no scene id: the caller pushes the scene it is given. The unit
// screens install their makers (registerUnitScenes), so the summon and
// mission screens reach them without including their floor-mates.
class UnitGetScreens {
public:
    UnitGetScreens() = delete;
    // After a unit shop summon, and after the tutorial's first unit; a
    // result step's new unit, and its new arms (the id is then an arms id:
    // the maker finds the player's newest copy and its summoner).
    // SummonGacha: a unit of a gacha draw.
    enum class Kind { SummonSelect = 0, Result = 1, ResultArms = 2, SummonGacha = 3 };
    static constexpr int KIND_COUNT = 4;

    // The presentation of unitID drawn from layerOffset up (autoreleased).
    using Maker = std::function<GameScene*(int unitID, int layerOffset)>;
    static void setMaker(Kind kind, Maker maker);
    // Null while no maker of the kind is installed.
    static GameScene* make(Kind kind, int unitID, int layerOffset);

    // The arms an evolution made, held by its summoner's entry.
    using EvoArmsMaker = std::function<GameScene*(UserSummonerInfo* summoner, UserArmsInfo* arms, int layerOffset)>;
    static void setEvoArmsMaker(EvoArmsMaker maker);
    // Null while no maker is installed.
    static GameScene* makeEvoArms(UserSummonerInfo* summoner, UserArmsInfo* arms, int layerOffset);
};
