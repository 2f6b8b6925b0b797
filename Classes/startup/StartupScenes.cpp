/*
 * Fills the scene factory with one small function per start-up screen, keyed by scene id. No scene
 * is built here: the factory calls the function when a screen is asked for by its id. Screens that
 * depend on how they are entered are registered with parameters and set up inside their function,
 * before anyone else sees the scene.
 */
#include "startup/StartupScenes.h"

#include "scene/SceneUtils.h"
#include "scene/StartupScene.h"
#include "startup/AgreementScene.h"
#include "startup/InitialDownloadScene.h"
#include "startup/InitializeScene.h"
#include "startup/LoginScene.h"
#include "startup/TitleBannerListScene.h"
#include "startup/ProductLogoScene.h"
#include "startup/TitleInfoScene.h"
#include "startup/TitleScene.h"
#include "startup/UserCreateScene.h"

void registerStartupScenes() {
    // The functions capture nothing, so they stay valid after this call returns. The int they
    // receive is ignored, because each is registered for a single id.
    SceneUtils::registerGameScene(StartupScene::SCENE_ID,
                                  [](int) -> GameScene* { return new StartupScene(); });
    // The logo scene names its successor by a constant of its own. If either id changes alone, the
    // build stops here instead of the lookup failing at run time.
    static_assert(StartupScene::NEXT_SCENE_ID == ProductLogoScene::SCENE_ID, "the maker's logo leads to these");
    SceneUtils::registerGameSceneWithParams(ProductLogoScene::SCENE_ID,
                                            [](int, const std::vector<int>& params) -> GameScene* {
                                                auto* scene = ProductLogoScene::create();
                                                // The empty test must come first, since params[0] on
                                                // an empty list is undefined. Without parameters, or
                                                // with another first value, the logos play in full.
                                                if (!params.empty() && params[0] == StartupScene::NEXT_SKIP_MODE)
                                                    scene->setSkipMode();
                                                return scene;
                                            });
    // moveTitleScene looks the title up by its id; without this entry it logs an error, returns
    // false and the screen stays where it is.
    SceneUtils::registerGameScene(TitleScene::SCENE_ID, [](int) -> GameScene* { return TitleScene::create(); });
    SceneUtils::registerGameScene(InitializeScene::SCENE_ID, [](int) -> GameScene* { return InitializeScene::create(); });
    SceneUtils::registerGameScene(LoginScene::SCENE_ID, [](int) -> GameScene* { return LoginScene::create(); });
    SceneUtils::registerGameScene(InitialDownloadScene::SCENE_ID,
                                  [](int) -> GameScene* { return InitialDownloadScene::create(); });
    // A first parameter of 1 opens the menu in restoration mode (the title transfer's way back).
    SceneUtils::registerGameSceneWithParams(TitleInfoScene::SCENE_ID,
                                            [](int, const std::vector<int>& params) -> GameScene* {
                                                auto* scene = TitleInfoScene::create();
                                                // Has to be set before the scene reads its layout,
                                                // because the mode decides which buttons are made. A
                                                // list starting with 1 gives true; an empty list or
                                                // one starting with 0 gives false.
                                                scene->setParam(!params.empty() && params[0] == 1);
                                                return scene;
                                            });
    // This screen and the next share a base class whose back button asks for scene 31, the menu
    // registered just above.
    SceneUtils::registerGameScene(TitleOfficialScene::SCENE_ID,
                                  [](int) -> GameScene* { return TitleOfficialScene::create(); });
    SceneUtils::registerGameScene(TitleRecommendAppScenne::SCENE_ID,
                                  [](int) -> GameScene* { return TitleRecommendAppScenne::create(); });
    SceneUtils::registerGameScene(AgreementScene::SCENE_ID, [](int) -> GameScene* { return AgreementScene::create(); });
    SceneUtils::registerGameScene(UserCreateScene::SCENE_ID, [](int) -> GameScene* { return UserCreateScene::create(); });
    SceneUtils::registerGameScene(UserCreateConnectScene::SCENE_ID,
                                  [](int) -> GameScene* { return UserCreateConnectScene::create(); });
}
