#pragma once
#include <functional>

class SortFilterBaseScene;

// The arms sort and filter dialog in its crafting-list form, which the
// crafting lists push without including the summoner screens' floor-mates;
// registerSummonScenes installs the maker.
class ArmsSortPages {
public:
    ArmsSortPages() = delete;

    // The dialog for the scene id's settings on firstLayer to endLayer (autoreleased).
    using CreateSortMaker = std::function<SortFilterBaseScene*(int firstLayer, int endLayer, int sceneId)>;

    static void setCreateSortMaker(CreateSortMaker maker);
    // Null while no maker is installed.
    static SortFilterBaseScene* makeCreateSort(int firstLayer, int endLayer, int sceneId);
};
