// Sprite-animation projects: the bytes registered with the player's resource
// manager (the reader the game's SSAnimeList reaches), then every animation
// played through loops, labels and frame requests, its parts' states read
// (no images: the loader answers none).
#include "FuzzSupport.h"
#include "SpriteStudio/Player.h"
#include "SpriteStudio/ResourceManager.h"
#include "base/AutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (tv2fuzz::setUpEngine(),
                               ss::ResourceManager::setImageLoader([](const std::string&) { return nullptr; }), true);
    (void)ready;
    ss::ResourceManager* manager = ss::ResourceManager::getInstance();
    double sum = 0;
    if (manager->addData("f", data, size, "img") == "f") {
        const std::shared_ptr<ss::ProjectEntry> entry = manager->getData("f");
        for (const ss::Animation& a : entry->data->animations) {
            ss::Player* player = ss::Player::create();
            player->setData("f");
            int events = 0;
            player->setUserDataCallback([&](ss::Player* p, const ss::UserData& d) {
                if (++events < 64 && !d.text.empty()) p->ReqChangeFrameNo(p->getLabelToFrame(d.text));
            });
            player->play(a.name, 2, 1);
            for (int step = 0; step < 40; ++step) {
                player->update(step == 7 ? 50.0f : 1.0f / 30);
                ss::ResultState state;
                for (const ss::Part& part : a.parts)
                    if (player->getPartState(state, part.name.c_str(), step * 3))
                        sum += state.x + state.y + state.scaledsize_X + state.alpha;
            }
            sum += player->getFrameNo() + player->getLoopCount();
        }
        manager->removeData("f");
    }
    engine::AutoreleasePool::getInstance()->clear();
    static volatile double sink;
    sink = sum;
    return 0;
}
