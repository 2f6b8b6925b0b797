// Sprite-animation projects as the game loads and plays them: the bytes
// registered through SSAnimeList (the reader of the player's resource
// manager), then players of every animation added to a layer as screens add
// them (a wait, a start frame, loops), one that answers the animation's own
// user data (pause and label jumps) and restarts at its loop label, all
// stepped by the list once a frame for some frames with one long frame among
// them, drawn, their parts' states read; then removed as a leaving screen
// removes them, and the project with them.
#include <cstring>

#include "FuzzSupport.h"
#include "SpriteStudio/ResourceManager.h"
#include "base/AutoreleasePool.h"
#include "common/Screen.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "ui/LayerManager.h"

namespace {

constexpr int kLayer = 20;

_drv::unique_array copyOf(const uint8_t* data, size_t size) {
    char* bytes = new char[size ? size : 1];
    if (size) std::memcpy(bytes, data, size);
    return _drv::unique_array(bytes, static_cast<uint32_t>(size), [](char* p, uint32_t) { delete[] p; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpEngine();
        Screen::setWindowSize(640, 1136);
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        ss::ResourceManager::setImageLoader([](const std::string&) { return nullptr; });
        return true;
    }();
    (void)ready;
    SSAnimeList* list = SSAnimeList::shared();
    double sum = 0;
    if (list->addResourceWithKey("fuzz", copyOf(data, size), "img/") == "fuzz") {
        tv2fuzz::require(list->addResourceWithKey("fuzz", copyOf(data, size), "img/").empty());
        const std::shared_ptr<ss::ProjectEntry> entry = ss::ResourceManager::getInstance()->getData("fuzz");
        tv2fuzz::require(entry != nullptr);
        int n = 0;
        for (const ss::Animation& a : entry->data->animations) {
            if (n == 8) break;
            const int frames = a.frameCount;
            list->addPlayer("fuzz", a.name, kLayer, 40 * n, 100, n % 2 ? -1 : n, n % 3, n % 4, (n * 7) % frames);
            SSAnimeUd* answering = SSAnimeUd::create();
            SSAnimeUd::setup(answering, "fuzz", a.name, 1 + n % 2, 0, 0);
            answering->setJumpFlg(true);
            answering->setPauseTagFlg(n % 2);
            answering->setEndLoopFlg(true);
            LayerManager::getInstance()->addChild(kLayer, answering);
            ++n;
        }
        list->addPlayer("fuzz", "\x01 no such animation", kLayer, 0, 0, -1, 0, 0, 0);
        for (int frame = 0; frame < 40; ++frame) {
            list->update(frame == 7 ? 50.0f : 1.0f / 30);
            for (size_t i = 0; i < list->getSize(); ++i) {
                SSAnime* player = list->getPlayer(i);
                ss::ResultState state;
                const ss::Animation* a = entry->data->findAnimation(player->getAnimeName());
                if (!a) continue;
                for (const ss::Part& part : a->parts)
                    if (player->getPartState(state, part.name.c_str(), frame * 3))
                        sum += state.x + state.y + state.scaledsize_X + state.alpha;
                sum += player->getFrameNo() + player->getLoopCount();
            }
            if (frame % 10 == 0) tv2fuzz::drawFrame(LayerManager::getInstance()->get(kLayer));
        }
        list->removeAnime();
        list->update(1.0f / 30);
        tv2fuzz::require(list->getSize() == 0);
        list->removeResource("fuzz");
    }
    LayerManager::getInstance()->get(kLayer)->reset();
    tv2fuzz::drainPool();
    [[maybe_unused]] static volatile double sink;
    sink = sum;
    return 0;
}
