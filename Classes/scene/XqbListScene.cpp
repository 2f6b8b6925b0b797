#include "scene/XqbListScene.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "player/UnitSortInfo.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

namespace {

XqbListScene::UnitPageMaker& unitPageMaker() {
    static XqbListScene::UnitPageMaker maker;
    return maker;
}
XqbListScene::ArmsPageMaker& armsPageMaker() {
    static XqbListScene::ArmsPageMaker maker;
    return maker;
}
XqbListScene::HowToGetMaker& howToGetMaker() {
    static XqbListScene::HowToGetMaker maker;
    return maker;
}
XqbListScene::PreviewMaker& previewMaker() {
    static XqbListScene::PreviewMaker maker;
    return maker;
}

}  // namespace

void XqbListScene::setUnitPageMaker(UnitPageMaker maker) { unitPageMaker() = std::move(maker); }
void XqbListScene::setArmsPageMaker(ArmsPageMaker maker) { armsPageMaker() = std::move(maker); }
void XqbListScene::setHowToGetMaker(HowToGetMaker maker) { howToGetMaker() = std::move(maker); }
void XqbListScene::setPreviewMaker(PreviewMaker maker) { previewMaker() = std::move(maker); }

// Scenes autorelease themselves when built.
XqbListScene::XqbListScene(int sceneId) : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setMySceneID(sceneId);
    setBackSceneID(BACK_SCENE_ID);
    setUseLayer(2);
}

XqbListScene::~XqbListScene() = default;

void XqbListScene::setUseLayer(int layer) { _baseLayer = layer; }

void XqbListScene::createInfoList() { resetInfoList(); }

bool XqbListScene::isUnitThumEnable(const std::string&, const UnitMst* unit) const { return unit != nullptr; }

bool XqbListScene::isArmsThumEnable(const std::string&, const ArmsMst* arms) const { return arms != nullptr; }

void XqbListScene::resetInfoList() {
    _infoList.clear();
    clearLayer(_baseLayer);
}

void XqbListScene::addInfo(XQBMst* combo) {
    if (combo) _infoList.emplace_back(combo);
}

void XqbListScene::initialize() {
    clearWorkLayer();
    createInfoList();
    _members.clear();
    _rowAreas.clear();
    const int listLayer = _baseLayer + 1;
    constexpr float kThumb = 100, kThumbGap = 10, kLeft = 40, kNameHeight = 44;
    for (size_t i = 0; i < _infoList.size(); ++i) {
        const XQBMst* combo = _infoList[i].get();
        const float y = ROW_TOP + static_cast<float>(i) * ROW_PITCH;
        _rowAreas.emplace_back(kLeft, y, 560, ROW_PITCH - 6);
        GraphicUtils::drawString(listLayer, combo->getXqbName(), kLeft, y, 560, 40, engine::Color3B(255, 255, 255), 4,
                                 26, 0, false, true, 10);
        int slot = 0;
        for (const std::string& entry : combo->getActiveCondUnitID()) {
            const std::vector<std::string> parts = CommonUtils::split(entry, ":");
            if (parts.size() < 2) continue;
            const int kind = std::atoi(parts[0].c_str());
            const int id = std::atoi(parts[1].c_str());
            if (kind != UNIT_KIND && kind != ARMS_KIND) continue;
            const std::string name = "member_" + std::to_string(slot);
            const std::string key = "xqb_" + std::to_string(i) + "_" + name;
            const float x = kLeft + static_cast<float>(slot) * (kThumb + kThumbGap);
            GraphicUtils::SpriteList sprites;
            bool enabled = false;
            if (kind == UNIT_KIND) {
                const UnitMst* unit = UnitMstList::shared()->getObject(id);
                enabled = isUnitThumEnable(name, unit);
                sprites = GraphicUtils::drawUnitThumbnail(this, listLayer, 10, x, y + kNameHeight, kThumb, kThumb, 0, key,
                                                          unit, 0);
            } else {
                const ArmsMst* arms = ArmsMstList::shared()->getObject(id);
                enabled = isArmsThumEnable(name, arms);
                sprites = GraphicUtils::drawArmsThumbnail(this, listLayer, 10, x, y + kNameHeight, kThumb, kThumb, 0, key,
                                                          arms);
            }
            // A member the player lacks shows dimmed.
            if (!enabled) {
                for (GameSprite* sprite : sprites)
                    if (sprite) sprite->setGrayScale();
                GraphicUtils::fillRect(listLayer, x, y + kNameHeight, kThumb, kThumb, engine::Color3B(0, 0, 0), 15, 155);
            }
            const int tag = getUnitTouchTag(static_cast<int>(i), slot);
            for (GameSprite* sprite : sprites)
                if (sprite) sprite->setTag(tag);
            _members.push_back({static_cast<int>(i), kind, id, enabled, tag,
                                engine::Rect(x, y + kNameHeight, kThumb, kThumb)});
            ++slot;
        }
    }
}

bool XqbListScene::isRowComplete(int row) const {
    for (const Member& member : _members)
        if (member.row == row && !member.enabled) return false;
    return true;
}

void XqbListScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (touch) touchAt(touch->getLocationInView());
}

XqbListScene::Touched XqbListScene::touchAt(const engine::Vec2& point) {
    const int pushLayer = getTopLayer() + 1;
    for (const Member& member : _members) {
        if (!member.area.containsPoint(point)) continue;
        // The per-unit and per-arms lists' members take no taps, nor do their rows then.
        if (!_thumbTouchable) return Touched::Nothing;
        if (member.kind == UNIT_KIND) {
            UnitMst* unit = UnitMstList::shared()->getObject(member.id);
            if (!unit) return Touched::Nothing;
            playOkSe();
            if (!member.enabled) {
                GameScene* dialog = howToGetMaker() ? howToGetMaker()(this, pushLayer, unit) : nullptr;
                if (dialog) pushScene(dialog);
                return Touched::HowToGet;
            }
            engine::RefVector<UnitMst> units;
            for (const Member& other : _members)
                if (other.row == member.row && other.kind == UNIT_KIND)
                    if (UnitMst* record = UnitMstList::shared()->getObject(other.id)) units.pushBack(record);
            GameScene* page = unitPageMaker() ? unitPageMaker()(units, unit, pushLayer, isDescDispXqbBtn()) : nullptr;
            if (page) {
                pushScene(page);
                _slideIn = true;
            }
                        return Touched::UnitPage;
        }
        // An arms the player has not registered does nothing.
        ArmsMst* arms = ArmsMstList::shared()->getObject(member.id);
        if (!arms || !member.enabled) return Touched::Nothing;
        playOkSe();
        engine::RefVector<ArmsMst> armsList;
        for (const Member& other : _members)
            if (other.row == member.row && other.kind == ARMS_KIND)
                if (ArmsMst* record = ArmsMstList::shared()->getObject(other.id)) armsList.pushBack(record);
        GameScene* page = armsPageMaker() ? armsPageMaker()(armsList, arms, pushLayer) : nullptr;
        if (page) {
            pushScene(page);
            _slideIn = true;
        }
        return Touched::ArmsPage;
    }
    if (!isXqbAnime()) return Touched::Nothing;
    for (size_t row = 0; row < _rowAreas.size(); ++row) {
        if (!_rowAreas[row].containsPoint(point)) continue;
        playOkSe();
        if (!isRowComplete(static_cast<int>(row))) {
            changeNoticeScene(getText("LIBRARY_DICTIONARY_UNCOMPLETED_XQB"));
            return Touched::Uncompleted;
        }
        GameScene* preview = previewMaker() ? previewMaker()(_infoList[row].get(), pushLayer) : nullptr;
        if (preview) {
            pushScene(preview);
            _slideIn = true;
        }
        return Touched::Preview;
    }
    return Touched::Nothing;
}

int XqbListScene::memberCount(const XQBMst* combo) {
    if (!combo) return 0;
    int count = 0;
    for (const std::string& entry : combo->getActiveCondUnitID())
        if (!entry.empty()) ++count;
    return count;
}

std::vector<engine::RefPtr<XQBMst>> XqbListScene::filterXQBList(const std::vector<engine::RefPtr<XQBMst>>& combos,
                                                                const std::map<int, bool>& filter) {
    std::vector<engine::RefPtr<XQBMst>> kept;
    for (const engine::RefPtr<XQBMst>& combo : combos) {
        const int members = memberCount(combo.get());
        bool dropped = false;
        for (int i = 0; i < 5 && !dropped; ++i) {
            const auto bit = filter.find(XqbDictSortInfo::getBitMember(i));
            dropped = bit != filter.end() && bit->second && members == i + 2;
        }
        if (!dropped) kept.push_back(combo);
    }
    return kept;
}

void XqbListScene::sortXQBList(std::vector<engine::RefPtr<XQBMst>>& combos, int key, int order) {
    if (order != 0 && order != 1) return;
    auto value = [key](const XQBMst* combo) {
        if (key == 0) return combo->getDictSortValue();
        if (key == 1) return memberCount(combo);
        return 0;
    };
    std::stable_sort(combos.begin(), combos.end(),
                     [&](const engine::RefPtr<XQBMst>& a, const engine::RefPtr<XQBMst>& b) {
                         const int va = value(a.get()), vb = value(b.get());
                         if (va != vb) return order == 0 ? va < vb : va > vb;
                         return a->getXqbID() < b->getXqbID();
                     });
}

void XqbListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    _slideIn = false;
    // The screens below stay as they are, out of reach, under this list.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer - 1, false);
    setLayerVisible(LayerManager::LAYER_WORK_FIRST, _baseLayer - 1, false);
    setLayerActive(_baseLayer, getTopLayer(), true);
    setLayerVisible(_baseLayer, getTopLayer(), true);
}

bool XqbListScene::touchBackPressed() {
    playCancelSe();
    popScene();
    return true;
}

XqbUnitListScene::XqbUnitListScene() : XqbListScene(SCENE_ID) {
    setName("XqbUnitListScene");
    setThumbTouchable(false);
}

XqbArmsListScene::XqbArmsListScene() : XqbListScene(SCENE_ID) {
    setName("XqbArmsListScene");
    setThumbTouchable(false);
}
