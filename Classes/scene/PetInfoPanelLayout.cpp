// The pet panel's drawing on the screen's layout entries, here beside the
// layout builders it uses.
#include "scene/GameScene.h"
#include "master/PetMst.h"
#include "ui/LayoutCacheList.h"
#include "ui/PetInfoPanel.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

namespace {
constexpr int kPlateLayer = 3;
constexpr int kGaugeLayer = 7;
constexpr int kTextLayer = 8;
constexpr int kHeroineKind = 2;

// A missing layout entry gives (0, 0), so the drawing goes on at the origin instead of failing.
engine::Vec2 originOf(const GameScene* scene, const std::string& key) {
    const LayoutCache* entry = scene->getCacheLayout(key);
    return entry ? entry->rect.origin : engine::Vec2();
}
}  // namespace

bool CPetInfoPanel::Initialize(GameScene* scene, int petId) {
    _scene = scene;
    const PetMst* master = nullptr;
    // Nothing is drawn on failure, though _scene is already set by then. The code below uses
    // master unchecked, so a true readPet() has to have filled it.
    if (!scene || !readPet(petId, &master)) return false;
    const engine::Vec2 none;
    UiUtils::createSprite(scene, kPlateLayer, "partner_plate",
                          master->getKind() == kHeroineKind ? "partner_heroine_plate.png" : "partner_hero_plate.png",
                          none, 0);
    UiUtils::createSprite(scene, kGaugeLayer, "friendship", "partner_skill_txt1.png", none, 0);
    UiUtils::createTextLabel(scene, kTextLayer, "next_level_text", "次のLvまであと", none, 1);

    const engine::Vec2 gauge = originOf(scene, "exp_gauge");
    // The bar's place is passed relative to the gauge: with "exp_gauge" at (100, 50) and "exp_bar"
    // at (112, 56) the offset is (12, 6).
    _gauge = CProgressBar::createProgressBar(kGaugeLayer, 0, gauge.x, gauge.y, "partner_exp_gauge.png",
                                             "partner_exp_bar.png", originOf(scene, "exp_bar") - gauge,
                                             engine::Vec2(1, 1), gaugePercent());

    UiUtils::createTextLabel(scene, kTextLayer, "partner_text", findPetName(master), none, 2);
    // This label and the level label are kept as members, unlike the other texts, so they can be
    // reached after this call.
    _nextText = UiUtils::createTextLabel(scene, kTextLayer, "next_level_num",
                                         std::to_string(calcNextLv(_points, _needed)), none, 2);
    _levelText = UiUtils::createTextLabel(scene, kTextLayer, "level_text", createLvString(_level), none, 2);
    return true;
}
