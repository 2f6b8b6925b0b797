#pragma once
#include <map>
#include <string>

#include "ui/GameNodeBase.h"
#include "ui/LayoutCacheList.h"
#include "ui/UICacheOwner.h"

// The base of the quest screens' UI parts: a node that lays itself out from
// named rectangles of the layouts its scene loaded.
// Least form: the layout lookup and the initialisation order alone; not yet
// the area plate, mission plate and list arrow built on it.
template <class Part>
class UIPartsBase : public GameNode {
public:
    // Builds the part's children.
    virtual void BuildUI() = 0;
    // Records the rectangles the part needs, skipping names the scene lacks.
    virtual void MakeNeedLayoutMap(UICacheOwner* scene) = 0;
    virtual bool InnerInit() { return true; }

    bool InitOfBase(UICacheOwner* scene) {
        _scene = scene;
        _layouts.clear();
        MakeNeedLayoutMap(scene);
        return InnerInit();
    }
    // Null when the name was not recorded.
    LayoutCache* GetLayoutCache(const std::string& name) const {
        auto it = _layouts.find(name);
        return it == _layouts.end() ? nullptr : it->second;
    }
    UICacheOwner* getScene() const { return _scene; }

protected:
    UIPartsBase() = default;
    // One lookup per name of the part's list, in list order.
    template <class Names>
    void recordLayouts(UICacheOwner* scene, const Names& names) {
        if (!scene) return;
        for (const std::string& name : names) {
            if (LayoutCache* rect = scene->getCacheLayout(name)) _layouts[name] = rect;
        }
    }

private:
    UICacheOwner* _scene = nullptr;  // not owned
    // The rectangles stay owned by the scene's layout cache.
    std::map<std::string, LayoutCache*> _layouts;
};
