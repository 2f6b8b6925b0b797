/*
 * Fills the scene factory with one creator function per screen, keyed by the scene id that each
 * class declares. Registration builds no screen: each lambda runs only when it is called for its
 * id, and the player data it reads is the data of that moment. Most creators just return a fresh
 * object, while a few first give it a default target, so that a screen made from its id alone
 * still has something to show. The friend search by chance is the one screen registered with a
 * parameter list, which its creator turns into a constructor flag.
 */
#include "home/HomeScenes.h"

#include "home/BattleOptionScene.h"
#include "home/BookAchievementDetailScene.h"
#include "home/BookAchievementListScene.h"
#include "home/BookScreenUtils.h"
#include "home/BookTopScene.h"
#include "home/FollowProfileScene.h"
#include "home/FollowerListScene.h"
#include "home/FriendDetailScene.h"
#include "home/FriendIdSearchScene.h"
#include "home/FriendListScene.h"
#include "home/FriendRandomSearchScene.h"
#include "home/FriendSortScene.h"
#include "home/FriendTopScene.h"
#include "home/HomeScene.h"
#include "home/MailDetailScene.h"
#include "home/MailListScene.h"
#include "home/InformationDetailScene.h"
#include "home/InformationListScene.h"
#include "home/MenuTopScene.h"
#include "home/OfficialLinkScene.h"
#include "home/OptionScene.h"
#include "home/PlayerInfoScene.h"
#include "home/ProfileUnitDictionaryListScene.h"
#include "home/PlayerRecodeScene.h"
#include "home/RecommendAppScene.h"
#include "home/TitleSelectScene.h"
#include "scene/SceneUtils.h"

// The lambdas capture nothing, so they stay valid after this function has returned. They leave
// their int argument unnamed, because each one is bound to a single class. A new screen needs its
// header above and an entry here with its own SCENE_ID.
void registerHomeScenes() {
    SceneUtils::registerGameScene(HomeScene::SCENE_ID, [](int) -> GameScene* { return HomeScene::create(); });
    SceneUtils::registerGameScene(BattleOptionScene::SCENE_ID, [](int) -> GameScene* { return new BattleOptionScene(); });
    SceneUtils::registerGameScene(MailListScene::SCENE_ID, [](int) -> GameScene* { return MailListScene::create(); });
    SceneUtils::registerGameScene(MailDetailScene::SCENE_ID, [](int) -> GameScene* { return new MailDetailScene(); });
    SceneUtils::registerGameScene(InformationListScene::SCENE_ID,
                                  [](int) -> GameScene* { return InformationListScene::create(); });
    // Without a notice the detail has no page to show and returns at once.
    SceneUtils::registerGameScene(InformationDetailScene::SCENE_ID,
                                  [](int) -> GameScene* { return new InformationDetailScene(); });
    SceneUtils::registerGameScene(MenuTopScene::SCENE_ID, [](int) -> GameScene* { return MenuTopScene::create(); });
    SceneUtils::registerGameScene(OfficialLinkScene::SCENE_ID,
                                  [](int) -> GameScene* { return OfficialLinkScene::create(); });
    SceneUtils::registerGameScene(OptionScene::SCENE_ID, [](int) -> GameScene* { return OptionScene::create(); });
    SceneUtils::registerGameScene(RecommendAppScene::SCENE_ID,
                                  [](int) -> GameScene* { return RecommendAppScene::create(); });
    SceneUtils::registerGameScene(PlayerRecodeScene::SCENE_ID,
                                  [](int) -> GameScene* { return PlayerRecodeScene::create(); });
    SceneUtils::registerGameScene(PlayerInfoScene::SCENE_ID, [](int) -> GameScene* { return new PlayerInfoScene(); });
    SceneUtils::registerGameScene(ProfileUnitDictionaryListScene::SCENE_ID,
                                  [](int) -> GameScene* { return new ProfileUnitDictionaryListScene(); });
    SceneUtils::registerGameScene(TitleSelectScene::SCENE_ID, [](int) -> GameScene* { return new TitleSelectScene(); });
    // Without an opener the dialog edits the title list's settings.
    SceneUtils::registerGameScene(TitleSortScene::SCENE_ID, [](int) -> GameScene* {
        // The parameters go in before the scene is returned, so whoever receives it already has a
        // configured dialog. The layer and the scene id come from TitleSelectScene's own constants
        // and therefore follow any change made there.
        auto* sort = new TitleSortScene();
        sort->setParam(2, TitleSelectScene::BOX_LAYER, TitleSelectScene::SCENE_ID);
        return sort;
    });
    SceneUtils::registerGameScene(FriendSortScene::SCENE_ID, [](int) -> GameScene* { return new FriendSortScene(); });
    SceneUtils::registerGameScene(FriendListScene::SCENE_ID, [](int) -> GameScene* { return new FriendListScene(); });
    SceneUtils::registerGameScene(FriendTopScene::SCENE_ID, [](int) -> GameScene* { return new FriendTopScene(); });
    SceneUtils::registerGameScene(FollowerListScene::SCENE_ID, [](int) -> GameScene* { return new FollowerListScene(); });
    SceneUtils::registerGameScene(FriendDetailScene::SCENE_ID, [](int) -> GameScene* { return new FriendDetailScene(); });
    // This class has no include line of its own; like several of the connect, request and detail
    // classes below, it is declared through one of the headers listed above.
    SceneUtils::registerGameScene(FriendDetailConnectScene::SCENE_ID,
                                  [](int) -> GameScene* { return new FriendDetailConnectScene(); });
    SceneUtils::registerGameScene(FriendIdSearchScene::SCENE_ID, [](int) -> GameScene* { return new FriendIdSearchScene(); });
    // The first value, when given, tells a fresh entry (1) from a return (0).
    SceneUtils::registerGameSceneWithParams(FriendRandomSearchScene::SCENE_ID, [](int, const std::vector<int>& params) -> GameScene* {
        // The emptiness test has to come first, as it keeps params[0] from being read on an empty
        // list. No values gives true, {1} gives true, {0} gives false, and any other non-zero
        // first value counts as true. Further values are ignored.
        return new FriendRandomSearchScene(params.empty() || params[0] != 0);
    });
    SceneUtils::registerGameScene(FollowerDetailScene::SCENE_ID, [](int) -> GameScene* { return new FollowerDetailScene(); });
    SceneUtils::registerGameScene(FollowerConnectScene::SCENE_ID,
                                  [](int) -> GameScene* { return new FollowerConnectScene(); });
    SceneUtils::registerGameScene(FriendIdSearchFriendRequestScene::SCENE_ID,
                                  [](int) -> GameScene* { return new FriendIdSearchFriendRequestScene(); });
    SceneUtils::registerGameScene(FriendRandomSearchFriendRequestScene::SCENE_ID,
                                  [](int) -> GameScene* { return new FriendRandomSearchFriendRequestScene(); });
    SceneUtils::registerGameScene(FollowerListConnectScene::SCENE_ID,
                                  [](int) -> GameScene* { return new FollowerListConnectScene(); });
    SceneUtils::registerGameScene(BookTopScene::SCENE_ID, [](int) -> GameScene* { return new BookTopScene(); });
    // Without a kind the list shows the first listed kind's books.
    SceneUtils::registerGameScene(BookSelectScene::SCENE_ID, [](int) -> GameScene* {
        auto* select = new BookSelectScene();
        // Looked up inside the lambda, so the list matches the player's home type when the screen
        // is made and not the one at registration.
        const auto kinds = BookScreenUtils::listedKinds(BookScreenUtils::userHomeType());
        // front() on an empty list is undefined behaviour, hence the test. With no listed kind the
        // scene is returned without a parameter.
        if (!kinds.empty()) select->setParam(kinds.front()->getBookTypeID());
        return select;
    });
    // Without a book the list shows the first visible book of the first kind.
    SceneUtils::registerGameScene(BookAchievementListScene::SCENE_ID, [](int) -> GameScene* {
        auto* list = new BookAchievementListScene();
        // Read once, so that the kinds and their books are filtered by the same home type.
        const int homeType = BookScreenUtils::userHomeType();
        for (BookTypeMst* kind : BookScreenUtils::listedKinds(homeType)) {
            const auto books = BookScreenUtils::visibleBooks(kind->getBookTypeID(), homeType);
            // A kind can be listed while none of its books is visible, so the search moves on.
            // With three kinds holding 0, 2 and 5 visible books, the first book of the second kind
            // is chosen.
            if (books.empty()) continue;
            list->setParam(books.front());
            // Without the break, each later kind with books would replace the choice, and the last
            // one would win.
            break;
        }
        // If no kind has a visible book, setParam was never called and the list goes out with the
        // state its constructor gave it.
        return list;
    });
    SceneUtils::registerGameScene(BookAchievementDetailScene::SCENE_ID,
                                  [](int) -> GameScene* { return new BookAchievementDetailScene(); });
    SceneUtils::registerGameScene(BookConnectScene::SCENE_ID, [](int) -> GameScene* { return new BookConnectScene(); });
}
