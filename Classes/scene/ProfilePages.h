#pragma once
#include <functional>

class GameScene;

// The pages the player info and the profile icon choice open on their
// floor-mates: the summoner's appearance, the partner's name, the helper arms
// choice and the two dictionary sort and filter dialogs. The summon screens
// (registerSummonScenes) and the item screens (registerItemScenes) install
// the makers, so the home screens reach them without including them.
class ProfilePages {
public:
    ProfilePages() = delete;

    // A page that leaves by changing to backSceneID (autoreleased).
    using BackMaker = std::function<GameScene*(int backSceneID)>;
    // The helper arms choice of summoner slot 1 or 2.
    using HelperArmsMaker = std::function<GameScene*(int slot)>;
    // A sort and filter dialog on the layers firstLayer to lastLayer for the
    // scene id's saved settings.
    using SortMaker = std::function<GameScene*(int firstLayer, int lastLayer, int sceneId)>;

    static void setAppearanceMaker(BackMaker maker);
    static void setPartnerNameMaker(BackMaker maker);
    static void setHelperArmsMaker(HelperArmsMaker maker);
    static void setUnitDictSortMaker(SortMaker maker);
    static void setArmsDictSortMaker(SortMaker maker);

    // Null while no maker is installed.
    static GameScene* makeAppearance(int backSceneID);
    static GameScene* makePartnerName(int backSceneID);
    static GameScene* makeHelperArms(int slot);
    static GameScene* makeUnitDictSort(int firstLayer, int lastLayer, int sceneId);
    static GameScene* makeArmsDictSort(int firstLayer, int lastLayer, int sceneId);
};
