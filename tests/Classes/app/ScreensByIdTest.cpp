// The screens that are usually pushed with values by their openers, built by
// id through the scene factory as the launch registers them: with the values
// an opener hands over, and with none (each screen's own defaults).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "item/ArmsCreateDetailScene.h"
#include "item/ItemCreateDetailScene.h"
#include "item/ItemDictionaryListScene.h"
#include "item/ItemScenes.h"
#include "item/SphereCreateDetailScene.h"
#include "item/SphereDictionaryListScene.h"
#include "item/UnitDescriptionScene.h"
#include "master/RecipeMst.h"
#include "master/UnitMst.h"
#include "scene/SceneUtils.h"
#include "summon/CatalogXqbListScene.h"
#include "summon/SummonScenes.h"
#include "town/DurivizLibraryScriptListScene.h"
#include "town/DurivizLibraryStoryDetailScene.h"
#include "town/DurivizLibraryStoryListScene.h"
#include "town/TownScenes.h"

using namespace engine;

namespace {

// The values the built screen shows it took, or why it is not the screen.
using Reading = std::function<std::string(GameScene*)>;

// Makes a reader for one of the crafting windows, which share the three getters used here. The
// cast comes first because the factory returns a plain GameScene; a wrong class becomes a readable
// text in the failed comparison instead of a crash. A null recipe reads as 0, so "recipe 0" means
// that no recipe was found or given.
template <class Detail>
Reading crafting() {
    return [](GameScene* scene) -> std::string {
        auto* detail = dynamic_cast<Detail*>(scene);
        if (!detail) return "not the crafting window";
        const RecipeMst* recipe = detail->getRecipe();
        return "recipe " + std::to_string(recipe ? recipe->getRecipeID() : 0) + ", layer " +
               std::to_string(detail->getBaseLayer()) + ", back " + std::to_string(detail->getBackSceneId());
    };
}

// For screens that take no values: being the right class is all there is to check.
template <class Screen>
Reading plainScreen() {
    return [](GameScene* scene) -> std::string { return dynamic_cast<Screen*>(scene) ? "built" : "not the screen"; };
}

// Reads 0 for a page without a unit, so the case that passes 10011 also proves that the id was
// resolved to its master record.
std::string unitPage(GameScene* scene) {
    auto* page = dynamic_cast<UnitDescriptionScene*>(scene);
    if (!page) return "not the unit page";
    return "unit " + std::to_string(page->getUnitMst() ? page->getUnitMst()->getUnitID() : 0) + ", layer " +
           std::to_string(page->getUseLayer());
}

// Unlike the unit page, this screen is asked for the id itself, so the reading does not show
// whether a master record was found.
std::string comboList(GameScene* scene) {
    auto* list = dynamic_cast<CatalogXqbListScene*>(scene);
    if (!list) return "not the combo list";
    return "unit " + std::to_string(list->getUnitId()) + ", layer " + std::to_string(list->getUseLayer());
}

std::string scriptList(GameScene* scene) {
    auto* list = dynamic_cast<DurivizLibraryScriptListScene*>(scene);
    return list ? "category " + std::to_string(list->getCategoryId()) : "not the script list";
}

std::string storyList(GameScene* scene) {
    auto* list = dynamic_cast<DurivizLibraryStoryListScene*>(scene);
    return list ? "parent " + std::to_string(list->getParentId()) : "not the story list";
}

std::string storyPage(GameScene* scene) {
    auto* page = dynamic_cast<DurivizLibraryStoryDetailScene*>(scene);
    return page ? "story " + std::to_string(page->getStoryId()) : "not the story page";
}

// One row of the table: the values go to the factory in the order an opener pushes them, and read
// turns the built screen into a text to compare with expected. One string per screen keeps screens
// with different getters in a single test body.
struct ByIdCase {
    const char* name;
    int id;
    std::vector<int> values;
    Reading read;
    std::string expected;
};

// GoogleTest finds this by argument lookup and prints the case name in its messages; without it
// the struct would be shown as raw bytes.
void PrintTo(const ByIdCase& c, std::ostream* os) { *os << c.name; }

class ScreensById : public kerneltest::KernelFixture, public ::testing::WithParamInterface<ByIdCase> {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        // These are the recipe ids the cases below pass. A case using another id needs its record
        // here, or its window would read "recipe 0".
        for (int id : {10, 11, 12}) {
            auto* recipe = new RecipeMst();
            recipe->setRecipeID(id);
            RecipeMstList::shared()->addObject(id, recipe);
        }
        auto* unit = new UnitMst();
        unit->setUnitID(10011);
        UnitMstList::shared()->addObject(unit);
        // The registrations fill the table that findEntry and getGameScene look up, so they must
        // come before any screen is built by id.
        registerItemScenes();
        registerSummonScenes();
        registerTownScenes();
    }
    void TearDown() override {
        // Lets go of autoreleased nodes while the kernel they were built in is still up, before
        // the base fixture takes it down.
        AutoreleasePool::getInstance()->clear();
        kerneltest::KernelFixture::TearDown();
    }
};

TEST_P(ScreensById, AreBuiltWithTheValuesTheirOpenersHandOver) {
    const ByIdCase& c = GetParam();
    // The row is checked before building, so a missing registration is reported with its id rather
    // than as a null scene.
    const SceneEntry* entry = SceneUtils::findEntry(c.id);
    ASSERT_NE(entry, nullptr) << "no row for " << c.id;
    ASSERT_NE(entry->className, nullptr);
    // Only the constructed scene is inspected; it is never run, so the values must be in place as
    // soon as the factory returns.
    RefPtr<GameScene> scene(SceneUtils::getGameScene(c.id, c.values));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMySceneID(), c.id);
    EXPECT_EQ(c.read(scene.get()), c.expected);
}

// Each screen with values is also built with an empty list or a different one, to pin its
// defaults. Values fall back one by one: {11} for 8410 gives recipe 11 but leaves layer 73 and
// back scene 0. Layers such as 80 and 30 differ from the defaults, so they show that the value was
// really taken. The lambda at the end makes the case name part of the test name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreensById,
    ::testing::Values(
        // The crafting windows: recipe id, base layer, back scene id, as the recipe lists push them.
        ByIdCase{"itemCrafting", 8410, {10, 73, 8400}, crafting<ItemCreateDetailScene>(), "recipe 10, layer 73, back 8400"},
        ByIdCase{"itemCraftingAlone", 8410, {}, crafting<ItemCreateDetailScene>(), "recipe 0, layer 73, back 0"},
        ByIdCase{"itemCraftingRecipeOnly", 8410, {11}, crafting<ItemCreateDetailScene>(), "recipe 11, layer 73, back 0"},
        ByIdCase{"sphereCrafting", 8631, {11, 80, 8630}, crafting<SphereCreateDetailScene>(), "recipe 11, layer 80, back 8630"},
        ByIdCase{"sphereCraftingAlone", 8631, {}, crafting<SphereCreateDetailScene>(), "recipe 0, layer 73, back 0"},
        ByIdCase{"armsCrafting", 21110, {12, 73, 8650}, crafting<ArmsCreateDetailScene>(), "recipe 12, layer 73, back 8650"},
        ByIdCase{"armsCraftingAlone", 21110, {}, crafting<ArmsCreateDetailScene>(), "recipe 0, layer 73, back 0"},
        // The unit page: the unit, then the use layer.
        ByIdCase{"unitPage", 7302, {10011, 30}, unitPage, "unit 10011, layer 30"},
        ByIdCase{"unitPageAlone", 7302, {}, unitPage, "unit 0, layer 2"},
        ByIdCase{"itemDictionary", 7400, {}, plainScreen<ItemDictionaryListScene>(), "built"},
        ByIdCase{"sphereDictionary", 7420, {}, plainScreen<SphereDictionaryListScene>(), "built"},
        // The party combo list: the unit, then the base layer.
        ByIdCase{"comboList", 4302, {10011, 2}, comboList, "unit 10011, layer 2"},
        // The library's levels: the factory's top level, or the level asked for.
        ByIdCase{"scriptListTop", 30410, {}, scriptList, "category 0"},
        ByIdCase{"scriptListCategory", 30410, {5}, scriptList, "category 5"},
        ByIdCase{"storyListTop", 30430, {}, storyList, "parent 0"},
        ByIdCase{"storyListParent", 30430, {7}, storyList, "parent 7"},
        ByIdCase{"storyPage", 30440, {9}, storyPage, "story 9"}),
    [](const ::testing::TestParamInfo<ByIdCase>& info) { return std::string(info.param.name); });

}  // namespace
