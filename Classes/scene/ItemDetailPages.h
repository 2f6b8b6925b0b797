#pragma once
#include <functional>

class GameScene;
class ItemBaseMst;
class UserItemInfo;

// The item detail pop-up other screens push (GameScene::pushItemDetailScene).
// The item screens install the maker (registerItemScenes), so every screen
// reaches it without including their floor-mates.
class ItemDetailPages {
public:
    ItemDetailPages() = delete;

    // The pop-up of a stack (when given) or of a master record over the
    // layers after layer (autoreleased); null for neither.
    using Maker = std::function<GameScene*(UserItemInfo* stack, const ItemBaseMst* master, int layer)>;

    static void setMaker(Maker maker);
    // Null while no maker is installed.
    static GameScene* make(UserItemInfo* stack, const ItemBaseMst* master, int layer);
};
