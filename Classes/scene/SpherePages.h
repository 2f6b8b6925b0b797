#pragma once
#include <functional>
#include <string>

class GameScene;
class UserSphereInfo;

// The sphere pages other screens push: a sphere's detail and the sphere sort
// and filter page. The item screens install their makers
// (registerItemScenes), so the unit screens reach them without including
// their floor-mates.
class SpherePages {
public:
    SpherePages() = delete;

    // The detail of an owned sphere over returnLayer (autoreleased).
    using DetailMaker = std::function<GameScene*(UserSphereInfo* sphere, int returnLayer)>;
    // The sort and filter page for the scene id's settings, on the layers
    // after firstLayer to endLayer, with the opener's sub-header text.
    using SortMaker =
        std::function<GameScene*(int firstLayer, int endLayer, int sceneId, const std::string& subHeaderText)>;

    static void setDetailMaker(DetailMaker maker);
    static void setSortMaker(SortMaker maker);
    // Null while no maker is installed.
    static GameScene* makeDetail(UserSphereInfo* sphere, int returnLayer);
    static GameScene* makeSort(int firstLayer, int endLayer, int sceneId, const std::string& subHeaderText);
};
