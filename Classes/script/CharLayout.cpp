/*
 * Sorts layout rows by region name and builds a composed sprite from those that are parts. Add
 * sends each row to the origin, the offsets, the types or a named region; makeCombSprite then
 * walks the regions and hands each part's texture, position and rectangle to the sprite, which
 * shares ownership of the layout. Rows added after that give an existing sprite no new parts.
 */
#include "script/CharLayout.h"

#include "lib/cri/FilePath.h"
#include "script/ScriptResMng.h"
#include "script/SpriteCol4.h"
#include "script/WNode.h"

void CCharLayout::Add(const std::shared_ptr<CCharPART>& part) {
    if (!part) return;
    if (part->regionName == "origin") {
        _origin = _POS{part->x, part->y};
    } else if (part->regionName == "offset") {
        _offsets[part->partName] = _POS{part->x, part->y};
    } else if (part->regionName == "type") {
        // A type row reuses the position columns: x carries the scale and y the fade line.
        setType(part->partName, part->x, part->y);
    } else if (!GetPart(part->regionName, part->partName)) {
        _regions[part->regionName].push_back(part);  // the first row of a name wins
    }
}

void CCharLayout::setType(const std::string& name, float a, float b) { _types[name] = _TYPE{a, b}; }

std::shared_ptr<CCharLayout::CCharPART> CCharLayout::GetPart(const std::string& region, const std::string& part) const {
    auto it = _regions.find(region);
    if (it == _regions.end()) return nullptr;
    for (const auto& p : it->second)
        if (p->partName == part) return p;
    return nullptr;
}

CCharLayout::CCharLayoutCombSprite* CCharLayout::makeCombSprite(const std::shared_ptr<CCharLayout>& layout,
                                                                const COpt& options) {
    if (!layout) return nullptr;
    CCharLayoutCombSprite* sprite = TAutoRelease<CCharLayoutCombSprite, CombSprite>::create();
    sprite->setPosition(0.0f, 0.0f);
    sprite->setOpacity(0);
    sprite->setAnchorPoint(engine::Vec2(0, 1));
    sprite->setContentSize(engine::Size(0, 0));
    sprite->setLayout(layout);
    // Regions come in name order but parts in row order, so a region's first row becomes its
    // default part in addParts.
    for (const auto& [regionName, parts] : layout->_regions) {
        for (const auto& part : parts) {
            // A missing picture gives an empty part; the rest is built as usual.
            engine::Texture2D* texture = GetTexture2D(FilePath(part->texturePath, FilePath::ArchiveCpk));
            // A null rectangle makes createParts take the texture's full content size.
            const bool whole = part->rect.size.width == -1.0f;
            SpriteCol4* made = sprite->addParts(regionName, part->partName, part->x, part->y, texture,
                                                whole ? nullptr : &part->rect);
            if (made && options.on) SpriteFadeY(made, options.fadeStart, options.fadeEnd);
        }
    }
    return sprite;
}
