// Layout files: the bytes split into lines as the resource reader splits
// them (CommonUtils::getCsvList), each line through LayoutControl::
// createFromScript with and without an offset and the UI mirror, stored in
// a screen's LayoutCacheList and read back by name; then a screen built from
// the entries as screens build theirs: a fill sprite and a text on each
// rectangle (the text in the entry's size, its id column), the layer's clip
// and scroll area set from it, and the layers drawn. The layers are reset
// afterwards, as leaving a screen resets them.
#include <cstring>
#include <set>

#include "FuzzSupport.h"
#include "base/AutoreleasePool.h"
#include "base/Ref.h"
#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"

namespace {

constexpr int kFirstLayer = 10;
constexpr int kLayers = 4;

// What a screen makes of its layout: at most a dozen entries.
void buildScreen(const LayoutCacheList& list, const std::vector<std::string>& names, uint8_t style) {
    LayerManager* layers = LayerManager::getInstance();
    int built = 0;
    for (const std::string& name : names) {
        if (built == 12) break;
        LayoutCache* entry = list.getObject(name);
        if (!entry) continue;
        const int id = kFirstLayer + built % kLayers;
        GameLayer* layer = layers->get(id);
        GameSprite* fill = GraphicUtils::getFillSprite(entry, engine::Color3B(style, 40, 200), style);
        tv2fuzz::require(fill != nullptr);
        layer->addChild(fill);
        StringLabelList* text = GraphicUtils::drawString(id, name.substr(0, 48), entry, engine::Color3B(255, 255, 255),
                                                         built % 10, float(style % 7), style & 1, style & 2);
        tv2fuzz::require(text != nullptr);
        (void)text->getRect();
        layer->setClip(entry);
        layer->setScrollArea(entry);
        ++built;
    }
    for (int i = 0; i < kLayers; ++i) tv2fuzz::drawFrame(layers->get(kFirstLayer + i));
    layers->resetAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        tv2fuzz::setUpEngine();
        Screen::setWindowSize(640, 1136);
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        return true;
    }();
    (void)ready;
    char* bytes = new char[size + 1];
    if (size) std::memcpy(bytes, data, size);
    bytes[size] = '\0';
    const std::vector<std::string> lines = CommonUtils::getCsvList(bytes, static_cast<int64_t>(size));  // frees bytes

    auto* list = new LayoutCacheList();
    double sum = 0;
    for (const std::string& line : lines) {
        for (int form = 0; form < 2; ++form) {
            LayoutControl* control = LayoutControl::createFromScript(line, form ? 100.0f : 0.0f, form ? -7.5f : 0.0f, form);
            if (!control) continue;
            list->addLayout(control);
            control->release();
        }
    }
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const std::string& line : lines) {
        const size_t comma = line.rfind(',');
        const std::string name = comma == std::string::npos ? line : line.substr(comma + 1);
        if (const LayoutCache* entry = list->getObject(name)) {
            sum += entry->rect.origin.x + entry->id;
            if (seen.insert(name).second) names.push_back(name);
        }
    }
    buildScreen(*list, names, size ? data[0] : 0);
    list->dummyCreate("fuzz");
    list->release();
    tv2fuzz::drainPool();
    [[maybe_unused]] static volatile double sink;
    sink = sum;
    return 0;
}
