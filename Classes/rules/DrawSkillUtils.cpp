// The skill panels: pieces (headline, sphere headline, description line,
// end line, window frame) and the panels of each skill kind built of them.
#include "rules/DrawSkillUtils.h"
#include "rules/SkillPanelOps.h"
#include "rules/SkillPanelDrawer.h"

#include <string>
#include <vector>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/PassiveSkillMst.h"
#include "master/PetMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "player/UserFontSetting.h"
#include "rules/PassiveGroupConditions.h"
#include "rules/SkillUtils.h"
#include "ui/SkillTitleView.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"
#include "ui/WindowNodeHolder.h"

using namespace engine;

namespace {

const char* const kTag = "DrawSkillUtils";
const Color3B kWhite(255, 255, 255);
const Color3B kSphereName(161, 251, 251);
const Color3B kHeadLine(219, 210, 179);
const Color3B kSeparator(90, 91, 77);
const Vec2 kTopLeft(0, 1);
// Set as the shared font just while a description label is made; drawSkillDescLine puts the former
// font back.
constexpr const char* kDescFont = "HiraKakuProN-W6";
constexpr const char* kNum14Table = "font/common_num14_font.fnt";
constexpr const char* kNum14Texture = "font/common_num14_font.png";
constexpr const char* kNum16Table = "font/common_num16_font.fnt";
constexpr const char* kNum16Texture = "font/common_num16_font.png";
constexpr const char* kEndLineImage = "image/ui/window/common_window_line_large.png";
constexpr const char* kExpBaseImage = "image/ui/window/unit_exp_line.png";
constexpr const char* kExpBarImage = "image/ui/window/unit_exp_line_active.png";
constexpr const char* kExpBaseFrame = "unit_exp_line.png";
constexpr const char* kExpBarFrame = "unit_exp_line_active.png";
// Space between the right edge of the title image and the start of the skill name.
constexpr int kNameGap = 8;
// Added to the y of the level plate and its number when no experience bar is drawn below them and
// the look asks for it.
constexpr int kLevelDrop = 5;
constexpr int kLabelAlign = 4;
constexpr int kDescAlign = 1;

// The frames of one skill kind. An empty plate means the kind has no coloured plate behind its
// headline.
struct KindImages {
    const char* title;
    const char* plate;
};
// Indexed directly by the kind number, so the row order has to match the KIND_ constants; a row
// put in the middle would shift the images of every kind after it.
const KindImages kKinds[] = {
    {"unit_txt_normalattack.png", "unit_base_color_normal.png"},
    {"unit_txt_qb.png", "unit_base_color_qb.png"},
    {"unit_txt_sqb.png", "unit_base_color_sqb.png"},
    {"unit_txt_leader.png", ""},
    {"unit_txt_extra.png", ""},
    {"unit_txt_sphere.png", ""},
    {"unit_txt_alt.png", "unit_base_color_alt.png"},
    {"unit_txt_enchant.png", ""},
};

// The screen's layout entry, or null with one log line naming it: the piece
// that needs it is left out.
const LayoutCache* entry(UICacheOwner* scene, const char* name) {
    // A null scene takes the same path as a missing entry: one log line and null.
    const LayoutCache* e = scene ? scene->getCacheLayout(name) : nullptr;
    if (!e) ENGINE_LOGW(kTag, "no layout entry \"%s\": its piece is not drawn", name);
    return e;
}

// A missing entry counts as no height, so the piece that follows moves up instead of the whole
// panel failing.
float height(const LayoutCache* e) { return e ? e->rect.size.height : 0; }

// The nodes one drawer call works on: the cache group, the layer and the
// controller that receives what is made.
class Panel {
public:
    // Meant to live for one drawer call on the stack. The scene must not be null, because cache()
    // uses it unchecked; the drawers return before building a Panel without one.
    Panel(UICacheOwner* scene, int layer, const std::string& group, WindowNodeHolder* controller)
        : _scene(scene), _layer(layer), _group(group), _controller(controller) {}

    UICacheList* cache() const { return _scene->getUICacheList(); }

    // The cached sprite, or the made one added at z, cached and handed over
    // once placed (place runs only for a new sprite).
    template <typename Make, typename Place>
    GameSprite* sprite(const std::string& key, int z, Make make, Place place) {
        // A cached sprite comes back as it stands: a new position, z or image passed under the
        // same key is ignored, and the controller is not given it a second time. Keys must
        // therefore differ for every piece of a group that is to be seen separately.
        if (GameSprite* s = cache()->getSprite(_group, key)) return s;
        GameSprite* s = make();
        // Nothing is cached for a failed make, so the next draw with this key tries again.
        if (!s) return nullptr;
        // Placed before it joins the layer, so it is added with its anchor, position and scale
        // already set.
        place(s);
        LayerManager::getInstance()->addChild(_layer, z, s);
        cache()->setSprite(_group, key, s);
        if (_controller) _controller->addSprite(s);
        return s;
    }
    // For images that are named frames of a loaded sheet; archive below is for images with a
    // texture of their own.
    GameSprite* frame(const std::string& key, const std::string& frameName, int z, const Vec2& at,
                      const Vec2& anchor = kTopLeft) {
        return sprite(key, z, [&] { return GameSprite::createWithSpriteFrameName(frameName); },
                      [&](GameSprite* s) {
                          s->setAnchorPoint(anchor);
                          s->setPositionUI(at);
                      });
    }
    GameSprite* archive(const std::string& key, const std::string& path, int z, const Vec2& at) {
        return sprite(key, z, [&] { return GameSprite::init(CommonUtils::getTextureForCpk(path)); },
                      [&](GameSprite* s) {
                          s->setAnchorPoint(kTopLeft);
                          s->setPositionUI(at);
                      });
    }
    // The entry must not be null. Its rectangle is added to (x, y) while the sprite is being made,
    // so nothing is left for the place step to do.
    GameSprite* fill(const std::string& key, const LayoutCache* e, float x, float y, const Color3B& colour, int z) {
        return sprite(key, z,
                      [&] {
                          return GraphicUtils::getFillSprite(x + e->rect.origin.x, y + e->rect.origin.y,
                                                             e->rect.size.width, e->rect.size.height, colour, 255);
                      },
                      [](GameSprite*) {});
    }
    // A string label in the entry's rectangle moved by (x, y), in its font size.
    StringLabelList* string(const std::string& key, const std::string& text, const LayoutCache* e, float x, float y,
                            const Color3B& colour, int align, int z) {
        // The old label is returned with its old text; different text under the same key does not
        // replace it.
        if (StringLabelList* l = cache()->getStringLabelList(_group, key)) return l;
        // The layer and z go into the call itself, so there is no addChild here as there is for
        // sprites. The entry's id serves as the font size.
        StringLabelList* l = GraphicUtils::initString(_layer, text, x + e->rect.origin.x, y + e->rect.origin.y,
                                                      e->rect.size.width, e->rect.size.height, colour, align, e->id,
                                                      0, true, true, z);
        cache()->setStringLabelList(_group, key, l);
        if (_controller) _controller->addString(l);
        return l;
    }
    // A bitmap-font number anchored top-left; xOf gives its x from its width.
    template <typename XOf>
    BitmapLabelEx* number(const std::string& key, int value, const char* table, const char* texture, int z, float y,
                          XOf xOf) {
        if (BitmapLabelEx* l = cache()->getBitmapLabelEx(_group, key)) return l;
        // Made at x 0 first, because its width is known only once the digits are laid out; the
        // real x is set right after from that width.
        BitmapLabelEx* l =
            BitmapLabelEx::createV3(_layer, z, 0, y, std::to_string(value), 1, table, texture, kTopLeft, true);
        if (!l) return nullptr;
        l->setPositionUI(Vec2(xOf(l->getWidth()), y));
        cache()->setBitmapLabelEx(_group, key, l);
        if (_controller) _controller->addBitmap(l);
        return l;
    }
    // Unlike sprite, this does not add the result to the layer: make has to do that itself or
    // through the factory it calls.
    template <typename Make>
    SpriteButton* button(const std::string& key, Make make) {
        if (SpriteButton* b = cache()->getSpriteButton(_group, key)) return b;
        SpriteButton* b = make();
        if (!b) return nullptr;
        cache()->setSpriteButton(_group, key, b);
        if (_controller) _controller->addSpriteButton(b);
        return b;
    }
    // As with button, make must add the bar to the layer. A null from it is neither cached nor
    // handed to the controller.
    template <typename Make>
    CProgressBar* progress(const std::string& key, Make make) {
        if (CProgressBar* b = cache()->getCProgressBar(_group, key)) return b;
        CProgressBar* b = make();
        if (!b) return nullptr;
        cache()->setCProgressBar(_group, key, b);
        if (_controller) _controller->addCProgress(b);
        return b;
    }

    int layer() const { return _layer; }

private:
    UICacheOwner* _scene;
    int _layer;
    // A reference, not a copy: the group string has to outlive the Panel. The drawers pass their
    // own parameter, which does.
    const std::string& _group;
    WindowNodeHolder* _controller;
};

// Entry origins are relative to the panel's corner, so an entry at (10, 5) in a panel at (100,
// 200) lands at (110, 205).
Vec2 at(const LayoutCache* e, float x, float y) { return Vec2(x + e->rect.origin.x, y + e->rect.origin.y); }

// Cuts toward zero rather than rounding: 10.9 becomes 10 and -0.5 becomes 0.
int whole(float v) { return static_cast<int>(v); }

}  // namespace

// ---------------------------------------------------------------- looks

const SkillPanelDrawer::Look SkillPanelDrawer::UNIT_DETAIL = {
    /*levelPlateDrops*/ true,  /*expBarOfFrames*/ false, /*sphereLineImage*/ false, /*endLineAtPosition*/ false,
    /*qbTitleView*/ false,     /*altWholeText*/ false,   /*checkConditions*/ true,
};
// The values are matched to the fields of Look by position and the names beside them are mere
// comments, so a field added or moved there has to be added or moved in both looks. This one skips
// the condition check of passive groups and puts the end line at the caller's own x.
const SkillPanelDrawer::Look SkillPanelDrawer::OLDER_WINDOW = {
    /*levelPlateDrops*/ false, /*expBarOfFrames*/ true,  /*sphereLineImage*/ true, /*endLineAtPosition*/ true,
    /*qbTitleView*/ true,      /*altWholeText*/ true,    /*checkConditions*/ false,
};

// ---------------------------------------------------------------- tables

std::string DrawSkillUtils::getTitleFrame(int kind) {
    // Kinds 0 to 7 have a row; -1 or 8 gives an empty name instead of reading past the table.
    return kind >= 0 && kind < static_cast<int>(std::size(kKinds)) ? kKinds[kind].title : "";
}

// Empty both for an unknown kind and for a known one without a plate, such as the leader kind. The
// headline treats the two alike and draws no plate.
std::string DrawSkillUtils::getPlateFrame(int kind) {
    return kind >= 0 && kind < static_cast<int>(std::size(kKinds)) ? kKinds[kind].plate : "";
}

// Both numbers are written whatever the result: "60,40" gives 60 and 40 with true, "100" gives 100
// and 0 with false. The headline shows its icons on true alone, while the normal attack and the
// title view use the numbers even after false.
bool DrawSkillUtils::readPartition(const std::string& partition, int* physical, int* magical) {
    const std::vector<std::string> parts = CommonUtils::split(partition, ",");
    int p = 0, m = 0;
    const bool hasP = !parts.empty() && text_numbers::readWholeInt(parts[0], &p);
    const bool hasM = parts.size() > 1 && text_numbers::readWholeInt(parts[1], &m);
    *physical = hasP ? p : 0;
    *magical = hasM ? m : 0;
    return hasP && hasM;
}

// ---------------------------------------------------------------- pieces

int SkillPanelDrawer::drawSkillHeadLine(UICacheOwner* scene, int layer, int kind, const std::string& name,
                                      const std::string& partition, int level, float exp, int x, int y,
                                      const std::string& group, const std::string& key, bool withLine,
                                      WindowNodeHolder* controller) {
    // Drawers answer with the height they used, so 0 lets a caller add the result without a
    // special case.
    if (!scene) return 0;
    Panel panel(scene, layer, group, controller);
    const std::string plate = getPlateFrame(kind);
    if (!plate.empty()) {
        if (const LayoutCache* e = entry(scene, "skill_headline_bg")) panel.frame(key + "_bg", plate, 0, at(e, x, y));
    }
    // Stays 0 when the title image cannot be made; the name then starts just the fixed gap after
    // the title's left edge.
    float titleWidth = 0;
    const LayoutCache* title = entry(scene, "skill_headline_title");
    if (title) {
        // The point is the middle of the entry's left edge and the sprite is anchored there, so
        // title images of different heights share one centre line. A panel at y 100 with an entry
        // at 10 of height 30 gives y 125.
        const Vec2 point(whole(x + title->rect.origin.x),
                         whole(y + title->rect.origin.y + title->rect.size.height * 0.5f));
        if (GameSprite* s = panel.frame(key + "_head", getTitleFrame(kind), 1, point, Vec2(0, 0.5f))) {
            titleWidth = s->getScaledWidth();
        }
    }

    int physical = 0, magical = 0;
    // The icons need both numbers to be readable; with just one of them the headline shows neither
    // icon nor number.
    if (!partition.empty() && readPartition(partition, &physical, &magical)) {
        const LayoutCache* phIcon = entry(scene, "phisical_attack");
        const LayoutCache* mgIcon = entry(scene, "magical_attack");
        const LayoutCache* phLabel = entry(scene, "phisical_attack_label");
        const LayoutCache* mgLabel = entry(scene, "magical_attack_label");
        // A purely physical attack takes the magical slots.
        const LayoutCache* physicalIcon = magical > 0 ? phIcon : mgIcon;
        const LayoutCache* physicalLabel = magical > 0 ? phLabel : mgLabel;
        // Turns a number's width into the x that centres it on the entry: an entry at 100 of width
        // 40 and a number 20 wide give 100 + 20 - 10 = 110. The entry must be non-null when this
        // is called, which both uses below test first.
        auto centredOn = [x](const LayoutCache* e) {
            return [x, e](float w) { return x + e->rect.origin.x + e->rect.size.width / 2 - w / 2; };
        };
        if (physical > 0 && physicalIcon) {
            panel.frame(key + "pisical_attack", "unit_attackicon.png", 2, at(physicalIcon, x, y));
        }
        if (magical > 0 && mgIcon) panel.frame(key + "magical_attack", "unit_magicaicon.png", 2, at(mgIcon, x, y));
        if (magical > 0 && mgLabel) {
            panel.number(key + "_magical_per", magical, kNum14Table, kNum14Texture, 3, y + mgLabel->rect.origin.y,
                         centredOn(mgLabel));
        }
        if (physical > 0 && physicalLabel) {
            panel.number(key + "_pisical_per", physical, kNum14Table, kNum14Texture, 3,
                         y + physicalLabel->rect.origin.y, centredOn(physicalLabel));
        }
    }

    if (!name.empty()) {
        if (const LayoutCache* e = entry(scene, "skill_headline_name_label")) {
            // The name follows the drawn width of the title image: a title at 10 that is 60 wide
            // puts it at 78. Without a title entry the name falls back to its own entry's x.
            const float left = title ? title->rect.origin.x + titleWidth + kNameGap : e->rect.origin.x;
            // A copy of the name's entry with another left edge; the shared layout entry is not
            // changed. Its width is kept, so the right edge of the box moves along with the left.
            LayoutCache box(Rect(left, e->rect.origin.y, e->rect.size.width, e->rect.size.height), e->id);
            panel.string(key + "_head_label", name, &box, x, y, kWhite, kLabelAlign, 1);
        }
    }

    // Level 0 stands for a skill without levels, as the leader, passive and sphere panels pass it.
    // The experience bar sits inside this test, so it needs a level as well.
    if (level > 0) {
        // NO_EXP means that no bar is wanted, which is different from an experience of 0: that
        // draws an empty bar and leaves the plate undropped.
        const int drop = exp == NO_EXP && _look.levelPlateDrops ? kLevelDrop : 0;
        if (const LayoutCache* e = entry(scene, "skill_headline_level")) {
            panel.frame(key + "_level", "unit_status_lv.png", 1,
                        Vec2(whole(x + e->rect.origin.x), whole(y + e->rect.origin.y + drop)));
        }
        if (const LayoutCache* e = entry(scene, "skill_headline_level_label")) {
            const float left = whole(x + e->rect.origin.x);
            panel.number(key + "_level_label", level, kNum16Table, kNum16Texture, 1, whole(y + e->rect.origin.y + drop),
                         [left](float) { return left; });
        }
        if (exp != NO_EXP) {
            if (const LayoutCache* e = entry(scene, "skill_headline_exp_bar")) {
                // The return type is written out because the body returns both nullptr and a bar
                // pointer, from which no common type is deduced.
                panel.progress(key + "cprog_base", [&]() -> CProgressBar* {
                    GameSprite* base = _look.expBarOfFrames
                                           ? GameSprite::createWithSpriteFrameName(kExpBaseFrame)
                                           : GameSprite::init(CommonUtils::getTextureForCpk(kExpBaseImage));
                    GameSprite* bar = _look.expBarOfFrames
                                          ? GameSprite::createWithSpriteFrameName(kExpBarFrame)
                                          : GameSprite::init(CommonUtils::getTextureForCpk(kExpBarImage));
                    if (!base || !bar) return nullptr;
                    const Size b = base->getContentSize();
                    const Size a = bar->getContentSize();
                    // The scales below divide by the base's size, so an empty image ends the
                    // attempt here and no bar is made.
                    if (b.width <= 0 || b.height <= 0) return nullptr;
                    CProgressBar* p = CProgressBar::create();
                    // The offset centres the moving part in its base: a base of 100 by 10 and a
                    // bar of 96 by 6 give (2, 2).
                    if (!p->SetBar(base, bar, Vec2((b.width - a.width) / 2, (b.height - a.height) / 2))) {
                        return nullptr;
                    }
                    // Stretches the bar to the entry's size, taken from the base image: an entry
                    // 200 wide over a base of 100 scales by 2.
                    p->setScaleX(e->rect.size.width / b.width);
                    p->setScaleY(e->rect.size.height / b.height);
                    p->SetPercent(exp);
                    p->scheduleUpdate();
                    p->SetPositionUI(at(e, x, y));
                    // Added to the layer here, since the Panel's progress helper leaves that to
                    // its maker.
                    LayerManager::getInstance()->addChild(layer, 1, p);
                    return p;
                });
            }
        }
    }

    if (withLine) {
        // Asked of the scene directly, because a screen may have the second entry instead; going
        // through entry() would log a warning for a layout that is in order. Only when both are
        // missing is there a log line.
        if (const LayoutCache* e = scene->getCacheLayout("skill_headline_line")) {
            panel.archive(key + "_head_line", "unit_view_line_a.png", 1, at(e, x, y));
        } else if (const LayoutCache* e2 = entry(scene, "skill_headline_line2")) {
            panel.fill(key + "_head_line", e2, x, y, kHeadLine, 0);
        }
    }
    // The height comes from the layout and not from what was drawn, so it is the same for a first
    // draw, for a cached one and for a headline with pieces left out. Without the base entry it is
    // 0 and the next line starts at the headline's top.
    return static_cast<int>(height(entry(scene, "skill_headline_base")));
}

int SkillPanelDrawer::drawSphereHeadLine(UICacheOwner* scene, int layer, const SphereItemMst* sphere, int slot,
                                       int buttonTag, int x, int y, const std::string& group, const std::string& key,
                                       bool withLine, WindowNodeHolder* controller) {
    if (!scene) return 0;
    Panel panel(scene, layer, group, controller);
    if (const LayoutCache* e = entry(scene, "equip_headline_title")) {
        // Slot 0 takes the first image; any other slot number takes the second.
        panel.frame(key + "_e_head", slot == 0 ? "unit_sphere_a.png" : "unit_sphere_b.png", 2, at(e, x, y));
    }
    // An empty slot keeps this text and the white colour; a sphere replaces both below.
    std::string text = SkillUtils::getText("UNIT_EQUIP_NONE");
    Color3B colour = kWhite;
    if (sphere) {
        if (const LayoutCache* e = entry(scene, "sphere_thum")) {
            panel.sprite(key + "sphere_icon", 0, [&] { return GraphicUtils::getSphereIcon(sphere->getSphereType(), nullptr); },
                         [&](GameSprite* s) {
                             s->setAnchorPoint(kTopLeft);
                             s->setPositionUI(at(e, x, y));
                             // Scaled to the entry's size, whatever the size of the icon image.
                             s->setScaleWithSize(e->rect.size.width, e->rect.size.height);
                         });
        }
        text = sphere->getName();
        colour = kSphereName;
    }
    if (const LayoutCache* e = entry(scene, "skill_headline_equip_label")) {
        panel.string(key + "_e_head", text, e, x, y, colour, kLabelAlign, 2);
    }
    // A tag of -1 asks for a headline without buttons, which also changes the choice of line
    // below.
    const bool buttons = buttonTag != -1;
    if (buttons) {
        if (const LayoutCache* e = entry(scene, "skill_headline_equip_btn")) {
            // Returns a maker for the given label. It refers to this call's variables, which is
            // sound because the Panel runs it at once or not at all and never stores it.
            auto make = [&](const char* label) {
                return [&, label] {
                    return SpriteButton::createWithSpriteFrameName(layer, x + e->rect.origin.x, y + e->rect.origin.y,
                                                                   buttonTag, "btn_square_sub1.png", label,
                                                                   "btn_square_sub2.png", "", 2);
                };
            };
            // Both buttons are made at the same spot with the same tag, and one of them is shown.
            SpriteButton* change = panel.button(key + "_change_btn", make("txt_change.png"));
            SpriteButton* equip = panel.button(key + "_equip_btn", make("btn_square_sub_label_equipment.png"));
            // Set on every call and also for cached buttons, so a redraw after a sphere was put on
            // or taken off swaps the visible button.
            if (change) change->setIsVisible(sphere != nullptr);
            if (equip) equip->setIsVisible(sphere == nullptr);
        }
    }
    if (withLine) {
        // With buttons the line is an image, or a plain fill where the first entry is missing.
        // Without them the look decides between an image and a fill, each with its own entry.
        if (buttons) {
            if (const LayoutCache* e = scene->getCacheLayout("skill_headline_line")) {
                panel.archive(key + "_head_line", "unit_view_line_b.png", 1, at(e, x, y));
            } else if (const LayoutCache* e2 = entry(scene, "skill_headline_btn_line")) {
                panel.fill(key + "_head_line", e2, x, y, kHeadLine, 0);
            }
        } else if (_look.sphereLineImage) {
            if (const LayoutCache* e = entry(scene, "skill_headline_btn_line")) {
                panel.archive(key + "_head_line", "unit_view_line_a.png", 1, at(e, x, y));
            }
        } else if (const LayoutCache* e = entry(scene, "skill_headline_none_btn_line")) {
            panel.fill(key + "_head_line", e, x, y, kHeadLine, 0);
        }
    }
    return static_cast<int>(height(entry(scene, "skill_equip_headline_base")));
}

int SkillPanelDrawer::drawSkillDescLine(UICacheOwner* scene, int layer, int lineKind, int iconId,
                                      const std::string& text, int x, int y, const std::string& group,
                                      const std::string& key, bool withSeparator, WindowNodeHolder* controller) {
    if (!scene) return 0;
    Panel panel(scene, layer, group, controller);
    // Icon id 0 means a line without an icon; the text keeps its place.
    if (iconId != 0) {
        if (const LayoutCache* e = entry(scene, "skill_icon")) {
            panel.sprite(key + "_desc_icon", 2, [&] { return GraphicUtils::getSkillIcon(iconId, nullptr); },
                         [&](GameSprite* s) {
                             s->setAnchorPoint(kTopLeft);
                             s->setPositionUI(at(e, x, y));
                             s->setScaleWithSize(e->rect.size.width, e->rect.size.height);
                         });
        }
    }
    const LayoutCache* base = entry(scene, "skill_desc_base");
    // Without the base entry the line has no known height, so the text and the separator are left
    // out and 0 is returned.
    if (!base) return 0;
    int used = static_cast<int>(height(base));
    if (!text.empty()) {
        // Line kind 1 takes the entries for panels with buttons, as drawEquipSphere does; the
        // other panels here pass 0.
        if (const LayoutCache* e = entry(scene, lineKind == 1 ? "skill_desc_use_btn_line" : "skill_desc_un_btn_line")) {
            UserFontSetting* font = UserFontSetting::shared();
            // The font name is a shared setting read while a label is made. It is saved and put
            // back around this one label, or every label made later would take the description
            // font.
            const std::string before = font->getFontName();
            font->setFontName(kDescFont);
            StringLabelList* label = panel.string(key + "_desc_label", text, e, x, y, kWhite, kDescAlign, 2);
            font->setFontName(before);
            // A label that was not made counts as one line, which leaves the base height as it is.
            const int lines = label ? label->getCountLines() : 1;
            // The base height already covers the first line, and each further one adds the font
            // size: base 40 with size 20 and three lines gives 80. Text that wraps thus pushes the
            // following pieces down.
            if (lines > 1) used += (lines - 1) * e->id;
        }
    }
    if (withSeparator) {
        if (const LayoutCache* e =
                entry(scene, lineKind == 1 ? "detail_separator_btn_line" : "detail_separator_line_3")) {
            // The entry's own y is replaced by the height just measured, so the separator lies at
            // the bottom edge of the text however many lines it has. It adds nothing to the
            // returned height.
            LayoutCache bar(Rect(e->rect.origin.x, used, e->rect.size.width, e->rect.size.height), e->id);
            panel.fill(key + "_separato3", &bar, x, y, kSeparator, 0);
        }
    }
    return used;
}

int SkillPanelDrawer::drawEndLine(UICacheOwner* scene, int layer, const std::string& group, const std::string& key,
                                const Vec2& position, WindowNodeHolder* controller) {
    if (!scene) return 0;
    // When the look places the line by position alone, the entry is not asked for, so a screen
    // without it gets no warning.
    const LayoutCache* e = _look.endLineAtPosition ? nullptr : entry(scene, "detail_separator_line_2");
    // Here the look needs the entry and it is missing: no line is drawn and no height is added.
    if (!e && !_look.endLineAtPosition) return 0;
    // The entry contributes its x alone; the y is the caller's running height.
    const float left = position.x + (e ? e->rect.origin.x : 0);
    Panel panel(scene, layer, group, controller);
    GameSprite* line = panel.sprite(key + "_separator2", 1,
                                    [] { return GameSprite::init(CommonUtils::getTextureForCpk(kEndLineImage)); },
                                    [&](GameSprite* s) {
                                        s->setAnchorPoint(kTopLeft);
                                        s->setScaleX(1);
                                        s->setPositionUI(left, position.y);
                                    });
    // The image's own height is what the panel grows by, and 0 when the image could not be made.
    return line ? static_cast<int>(line->getScaledHeight()) : 0;
}

// Builds the frame from three images: the top and the bottom keep their height, and the centre is
// stretched to fill the space between. The top and bottom have to come first, because the centre
// is measured from them.
void SkillPanelDrawer::drawSkillWindow(UICacheOwner* scene, int layer, float x, float y, float width, float height,
                                     const std::string& group, const std::string& key,
                                     WindowNodeHolder* controller) {
    if (!scene) return;
    Panel panel(scene, layer, group, controller);
    auto image = [&](const char* path) { return [path] { return GameSprite::init(CommonUtils::getTextureForCpk(path)); }; };
    auto across = [width](GameSprite* s) {
        s->setAnchorPoint(kTopLeft);
        // An image of width 0 keeps its scale, which avoids a division by zero.
        if (s->getContentSize().width > 0) s->setScaleX(width / s->getContentSize().width);
    };
    GameSprite* top = panel.sprite(key + "_t", 0, image("unit_view_top.png"), [&](GameSprite* s) {
        across(s);
        s->setPositionUI(x, y);
    });
    GameSprite* bottom = panel.sprite(key + "_b", 0, image("unit_view_bottom.png"), [&](GameSprite* s) {
        across(s);
        // Placed from the scaled height, so the lower edge of the image meets y + height.
        s->setPositionUI(x, y + height - s->getScaledHeight());
    });
    const float topHeight = top ? top->getScaledHeight() : 0;
    // Taken from the sprite's real place. If the top or the bottom image is missing, the centre
    // reaches to that edge of the window instead.
    const float bottomTop = bottom ? bottom->getPositionUI().y : y + height;
    panel.sprite(key + "_c", 0, image("unit_view_center.png"), [&](GameSprite* s) {
        across(s);
        s->setPositionUI(x, y + topHeight);
        // For a window at y 0 of height 300 with a top of 20 and a bottom of 30, the gap is 270 -
        // 20 = 250; a centre image 50 high is then scaled by 5.
        if (s->getContentSize().height > 0) s->setScaleY((bottomTop - (y + topHeight)) / s->getContentSize().height);
    });
}

// The common panel steps below the headline: the lines (a separator after
// every one but the last) and the end line; returns the height they add.
int SkillPanelDrawer::drawLinesAndEnd(UICacheOwner* scene, int layer, const SkillUtils::DescList& lines, int x,
                                      int y, const std::string& group, const std::string& descKey,
                                      const std::string& endKey, WindowNodeHolder* controller) {
    int acc = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const SkillUtils::SkillDescInfo* line = lines.at(i);
        // Each line starts where the one before ended, since a wrapped text makes a line taller.
        // The index in the key keeps the cached pieces of the lines apart.
        acc += drawSkillDescLine(scene, layer, 0, line->iconId, line->text, x, y + acc, group,
                                 descKey + std::to_string(i), i + 1 < lines.size(), controller);
    }
    // With an empty list the running height is still 0, so the end line comes straight below the
    // headline.
    return acc + drawEndLine(scene, layer, group, endKey, Vec2(x, y + acc), controller);
}


// The older window's QB and SQB panel: a title view and the end line below
// it. Its lines would come from SkillUtils::getSkillInfoList, always empty.
int SkillPanelDrawer::drawTitleViewPanel(UICacheOwner* scene, int layer, const SkillMst* skill, int level, float exp,
                                         int x, int y, const std::string& group, const std::string& key,
                                         WindowNodeHolder* controller) {
    if (!scene) return 0;
    // Made once per group and key, as the cached pieces are.
    const std::string name = group + "/" + key + "_title";
    // The title view is not held in the piece cache, so the layer's children are searched by name
    // to see whether it is already there.
    GameLayer* target = LayerManager::getInstance()->get(layer);
    if (target && !target->getChildByName(name)) {
        SkillTitleView::SkillTitleData data;
        data.backgroundFrame = "unit_base_color_qb.png";
        data.iconFrame = "unit_txt_qb.png";
        data.title = skill->getSkillName();
        data.level = level;
        data.expPercent = exp;
        int physical = 0, magical = 0;
        // The result is not needed: numbers that cannot be read are passed on as 0.
        readPartition(skill->getAtkPartitionText(), &physical, &magical);
        data.attackValues = {physical, magical};
        if (SkillTitleView* view = SkillTitleView::create(layer, x, y, data)) view->setName(name);
    }
    const SkillUtils::DescList lines = SkillUtils::getSkillInfoList(skill, level);
    // The fixed title height is counted even if the view was made by an earlier call, so a redraw
    // returns the same total.
    return TITLE_VIEW_HEIGHT + drawLinesAndEnd(scene, layer, lines, x, y + TITLE_VIEW_HEIGHT, group, key + "_desc_",
                                               key + "_end", controller);
}

// ---------------------------------------------------------------- panels

int SkillPanelDrawer::drawNormalAttack(UICacheOwner* scene, int processId, int element, const std::string& partition,
                                     int layer, float x, float y, const std::string& group,
                                     WindowNodeHolder* controller) {
    int physical = 0, magical = 0;
    // Missing or unreadable numbers count 0; the headline then shows no icon for them.
    readPartition(partition, &physical, &magical);
    const int ix = whole(x), iy = whole(y);
    // The piece keys of this panel are fixed words and the caller gives no key, so two attack
    // panels need two groups; in one group the second would get the first one's cached pieces.
    // Level 0 leaves out the level plate and the bar.
    int acc = drawSkillHeadLine(scene, layer, KIND_NORMAL_ATTACK, "", partition, 0, 0, ix, iy, group, "atack_head",
                                true, controller);
    // The description gets the parsed numbers, while the headline above reads the partition text
    // again for itself.
    acc += drawSkillDescLine(scene, layer, 0, NORMAL_ATTACK_ICON,
                             SkillUtils::getAttackDesc(processId, element, physical, magical), ix, iy + acc, group,
                             "atack_desc", false, controller);
    return acc + drawEndLine(scene, layer, group, "attack_end", Vec2(ix, iy + acc), controller);
}

int SkillPanelDrawer::drawNormalAttack(UICacheOwner* scene, const UnitMst* unit, int layer, float x, float y,
                                     const std::string& group, WindowNodeHolder* controller) {
    // A null unit takes no space: 0 is returned and nothing is drawn.
    if (!unit) return 0;
    return drawNormalAttack(scene, unit->getEffectProcessID(), unit->getElement(), unit->getAtkPartitionText(), layer,
                            x, y, group, controller);
}

int SkillPanelDrawer::drawNormalAttack(UICacheOwner* scene, const ArmsMst* arms, int layer, float x, float y,
                                     const std::string& group, WindowNodeHolder* controller) {
    if (!arms) return 0;
    return drawNormalAttack(scene, arms->getEffectProcessID(), arms->getElement(), arms->getAtkPartitionText(), layer,
                            x, y, group, controller);
}

int SkillPanelDrawer::drawQbSqbSkill(UICacheOwner* scene, int layer, int skillId, int level, float exp, int kind,
                                   float x, float y, const std::string& group, const std::string& key,
                                   WindowNodeHolder* controller) {
    const SkillMst* skill = SkillMstList::shared()->getObject(skillId);
    // An unknown skill or a level below 1 draws nothing and returns 0, so the next panel moves up
    // into its place.
    if (!skill || level < 1) return 0;
    const int ix = whole(x), iy = whole(y);
    // The look swaps the whole panel here: the title view replaces the headline and nothing below
    // this line runs.
    if (_look.qbTitleView) return drawTitleViewPanel(scene, layer, skill, level, exp, ix, iy, group, key, controller);
    const int acc = drawSkillHeadLine(scene, layer, kind, skill->getSkillName(), skill->getAtkPartitionText(), level,
                                      exp, ix, iy, group, key + "_head", true, controller);
    return acc + drawLinesAndEnd(scene, layer, SkillUtils::getSkillDescList(skill, level), ix, iy + acc, group,
                                 key + "_desc_", key + "_end", controller);
}

// The unnamed level and experience are accepted and not used: this headline is drawn with level 0,
// hence without plate and bar.
int SkillPanelDrawer::drawAltSkill(UICacheOwner* scene, int layer, int altSkillId, int, float, float x, float y,
                                 const std::string& group, const std::string& key, WindowNodeHolder* controller) {
    const AltSkillMst* alt = AltSkillMstList::shared()->getObject(altSkillId);
    if (!alt) return 0;
    const int ix = whole(x), iy = whole(y);
    const int acc = drawSkillHeadLine(scene, layer, KIND_ALT, alt->getAltSkillName(), "", 0, 0, ix, iy, group,
                                      key + "_head", true, controller);
    SkillUtils::DescList lines;
    // Without an explanation row the list stays empty, and the panel is a headline with its end
    // line.
    if (const AltSkillExplainMst* explain = AltSkillExplainMstList::shared()->getObject(altSkillId)) {
        // This look shows the explanation as one text block without an icon; the other cuts it
        // into lines with icons of their own.
        if (_look.altWholeText) {
            const int line = drawSkillDescLine(scene, layer, 0, 0, explain->getExplainText2(), ix, iy + acc, group,
                                               key + "_desc_", false, controller);
            return acc + line + drawEndLine(scene, layer, group, key + "_end", Vec2(ix, iy + acc + line), controller);
        }
        lines = SkillUtils::createSkillDescInfoList(explain->getExplainText2());
    }
    return acc + drawLinesAndEnd(scene, layer, lines, ix, iy + acc, group, key + "_desc_", key + "_end", controller);
}

int SkillPanelDrawer::drawPetAltSkill(UICacheOwner* scene, int layer, const PetSkillMst* petSkill, float x, float y,
                                    const std::string& group, const std::string& key, WindowNodeHolder* controller) {
    // The pet's row merely points to a skill; the name and partition come from that skill. A null
    // row and an unknown skill both end in 0.
    const SkillMst* skill = petSkill ? SkillMstList::shared()->getObject(petSkill->getSkillId()) : nullptr;
    if (!skill) return 0;
    const int ix = whole(x), iy = whole(y);
    const int acc = drawSkillHeadLine(scene, layer, KIND_ALT, skill->getSkillName(), skill->getAtkPartitionText(), 0,
                                      0, ix, iy, group, key + "_head", true, controller);
    const XQBExplainMst* explain = XQBExplainMstList::shared()->getObject(skill->getSkillID());
    // No explanation leaves the headline alone, without the end line that drawAltSkill draws in
    // the same case.
    if (!explain) return acc;
    // Its own cut: every "<br>" is a line break, empty entries are kept.
    std::string text = explain->getExplainText2();
    // Breaks become commas so that one split handles both: "3:Heal<br>Guard,5:Haste" gives Heal
    // with icon 3, Guard without an icon and Haste with icon 5. A comma inside a sentence
    // therefore starts a new line too.
    for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at + 1)) {
        text.replace(at, 4, ",");
    }
    SkillUtils::DescList lines;
    for (const std::string& item : CommonUtils::split(text, ",")) {
        const std::vector<std::string> parts = CommonUtils::split(item, ":");
        auto line = engine::adoptRef(new SkillUtils::SkillDescInfo());
        // The first two parts are the icon and the text; anything after a second colon is dropped,
        // so "3:a:b" shows "a".
        if (parts.size() >= 2) {
            line->iconId = text_numbers::readInt(parts[0]);
            line->text = parts[1];
        } else if (parts.size() == 1) {
            line->text = parts[0];
        }
        lines.pushBack(line.get());
    }
    return acc + drawLinesAndEnd(scene, layer, lines, ix, iy + acc, group, key + "_desc_", key + "_end", controller);
}

int SkillPanelDrawer::drawLeaderSkill(UICacheOwner* scene, int layer, int leaderSkillId, float x, float y,
                                    const std::string& group, const std::string& key, WindowNodeHolder* controller) {
    const LeaderSkillMst* leader = LeaderSkillMstList::shared()->getObject(leaderSkillId);
    if (!leader) return 0;
    const int ix = whole(x), iy = whole(y);
    const int acc = drawSkillHeadLine(scene, layer, KIND_LEADER, leader->getLeaderSkillName(), "", 0, 0, ix, iy,
                                      group, key + "_head", true, controller);
    // From here on the panels share one pattern: headline, then the lines and end line from its
    // height down, with the sum returned.
    return acc + drawLinesAndEnd(scene, layer, SkillUtils::getLeaderSkillInfoList(leader), ix, iy + acc, group,
                                 key + "_desc_", key + "_end", controller);
}

int SkillPanelDrawer::drawPassiveSkill(UICacheOwner* scene, int layer, const std::vector<int>& groupIds,
                                     const std::vector<int>& unitIds, const std::vector<int>& itemIds, float x,
                                     float y, const std::string& group, const std::string& key,
                                     WindowNodeHolder* controller) {
    const int ix = whole(x), iy = whole(y);
    int acc = 0;
    for (size_t n = 0; n < groupIds.size(); ++n) {
        const PassiveSkillGroupMst* row = PassiveSkillGroupMstList::shared()->getObject(groupIds[n]);
        // An id without a row is skipped and takes no height. The keys use the position in the
        // input list, so the groups after it keep theirs.
        if (!row) continue;
        // A group is held back when the look checks conditions, the row asks for it with flag 1
        // and the given units and items do not meet it. Groups without the flag are drawn in both
        // looks.
        if (_look.checkConditions && row->getCondCheckFlag() == 1 && !PassiveGroupConditions::isEnablePassive(row, unitIds, itemIds)) continue;
        const std::string index = std::to_string(n);
        const int head = drawSkillHeadLine(scene, layer, KIND_EXTRA, row->getGroupName(), "", 0, 0, ix, iy + acc,
                                           group, key + "_head_" + index, true, controller);
        // The head's height is added to the start of the lines, because acc still holds the sum of
        // the groups before this one.
        acc += head + drawLinesAndEnd(scene, layer, SkillUtils::getPassiveGroupProcessDescList(groupIds[n]), ix,
                                      iy + acc + head, group, key + "_desc_" + index + "_", key + "_end" + index,
                                      controller);
    }
    return acc;
}

int SkillPanelDrawer::drawSphereSkill(UICacheOwner* scene, int layer, const std::vector<int>& sphereIds, float x,
                                    float y, const std::string& group, const std::string& key,
                                    WindowNodeHolder* controller) {
    const int ix = whole(x), iy = whole(y);
    int acc = 0;
    for (size_t n = 0; n < sphereIds.size(); ++n) {
        const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(sphereIds[n]);
        // Unknown ids leave no gap on screen, as acc grows only for spheres that are drawn.
        if (!sphere) continue;
        const std::string index = std::to_string(n);
        const int head = drawSkillHeadLine(scene, layer, KIND_SPHERE, sphere->getName(), "", 0, 0, ix, iy + acc,
                                           group, key + "_head_" + index, true, controller);
        acc += head + drawLinesAndEnd(scene, layer, SkillUtils::getSphereSkillInfoList(sphere), ix, iy + acc + head,
                                      group, key + "_desc_" + index + "_", key + "_end_l" + index, controller);
    }
    return acc;
}

int SkillPanelDrawer::drawArmsEquipSkill(UICacheOwner* scene, int layer, const std::vector<int>& armsSkillIds,
                                       float x, float y, const std::string& group, const std::string& key,
                                       WindowNodeHolder* controller) {
    const int ix = whole(x), iy = whole(y);
    int acc = 0;
    for (size_t n = 0; n < armsSkillIds.size(); ++n) {
        const ArmsSkillMst* arms = ArmsSkillMstList::shared()->getObject(armsSkillIds[n]);
        // Skipped before a key or a height is used, so the skills after it close up.
        if (!arms) continue;
        const std::string index = std::to_string(n);
        const int head = drawSkillHeadLine(scene, layer, KIND_ENCHANT, arms->getArmsSkillName(), "", 0, 0, ix,
                                           iy + acc, group, key + "_head_" + index, true, controller);
        acc += head + drawLinesAndEnd(scene, layer, SkillUtils::getArmsSkillInfoList(arms), ix, iy + acc + head,
                                      group, key + "_desc_" + index + "_", key + "_end_l" + index, controller);
    }
    return acc;
}

int SkillPanelDrawer::drawEquipSphere(UICacheOwner* scene, int layer, const SphereItemMst* sphere, int slot,
                                    int buttonTag, float x, float y, const std::string& group, const std::string& key,
                                    WindowNodeHolder* controller) {
    const int ix = whole(x), iy = whole(y);
    // The slot is part of the headline's key but not of the keys for the lines and the end line.
    // Two slots drawn in one group therefore need different keys from the caller.
    int acc = drawSphereHeadLine(scene, layer, sphere, slot, buttonTag, ix, iy, group,
                                 key + "_head_" + std::to_string(slot), true, controller);
    size_t drawn = 0;
    if (sphere) {
        const SkillUtils::DescList lines = SkillUtils::getSphereSkillInfoList(sphere);
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string index = std::to_string(i);
            // Every line gets a separator here, the last one included, and line kind 1 picks the
            // layout that goes with the buttons.
            acc += drawSkillDescLine(scene, layer, 1, lines.at(i)->iconId, lines.at(i)->text, ix, iy + acc, group,
                                     key + "_desc_" + index + "_" + index, true, controller);
        }
        drawn = lines.size();
    }
    // Reached for an empty slot and for a sphere without lines. One blank line keeps the panel at
    // least a line high, with neither icon, text nor separator.
    if (drawn == 0) {
        acc += drawSkillDescLine(scene, layer, 1, 0, "", ix, iy + acc, group, key + "_desc_0_0", false, controller);
    }
    return acc + drawEndLine(scene, layer, group, key + "_end_l", Vec2(ix, iy + acc), controller);
}

// ---------------------------------------------------------------- the unit detail's look

#define DRAW_SKILL_UTILS_FORWARD(result, name, params, args) \
    result DrawSkillUtils::name params { return SkillPanelDrawer(SkillPanelDrawer::UNIT_DETAIL).name args; }
// Every operation in the list becomes a DrawSkillUtils method that calls the method of the same
// name on a temporary drawer with the unit detail's look. A new entry in the list thus needs a
// SkillPanelDrawer method with the same name and parameters.
SKILL_PANEL_OPS(DRAW_SKILL_UTILS_FORWARD, WindowNodeHolder)
#undef DRAW_SKILL_UTILS_FORWARD

int DrawSkillUtils::drawPassiveSkill(UICacheOwner* scene, int layer, const std::vector<int>& groupIds,
                                     const std::vector<int>& unitIds, const std::vector<int>& itemIds, float x,
                                     float y, const std::string& group, const std::string& key,
                                     WindowNodeHolder* controller) {
    // Forwarded by hand and not through the macro above, so a change to its parameters has to be
    // repeated here. With this look the conditions of the passive groups are checked against the
    // given units and items.
    return SkillPanelDrawer(SkillPanelDrawer::UNIT_DETAIL)
        .drawPassiveSkill(scene, layer, groupIds, unitIds, itemIds, x, y, group, key, controller);
}
