// The character commands (HCHR_*) of the interpreter and the battle units of
// a story scene. A character is registered by name before it goes on the
// stage; every command on a name that is not registered does nothing.
#include <cmath>

#include "base/Log.h"
#include "common/LogUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/SSAnime.h"
#include "script/GmAnimes.h"
#include "script/GmHCHR.h"
#include "script/Script.h"
#include "script/ScriptParams.h"
#include "script/ShakeRepeat.h"
#include "ui/GameMoveTo.h"

namespace {

const char* const kTag = "CScript";
// A part swap always cross-fades, over this when no time is given.
constexpr float kPartSwapTime = 0.025f;
constexpr float kDefaultMoveDistance = 100.0f;
// Brightness of a dimmed character and of one in full light.
constexpr int kDimmed = 100;
constexpr int kLit = 255;
// Edge animations of the party stand here among the stage's objects.
constexpr int kUnitOrder = 410;

using script_params::Params;

// The party slots, players and monsters side by side (they share their rows).
struct PartySlot {
    engine::Vec2 player;
    engine::Vec2 monster;
};
// In every slot the monster stands 350 to the left of the player, at the same height.
const PartySlot kPartyTable[CScript::kPartySlots] = {
    {{410, 284}, {60, 284}}, {{443, 389}, {93, 389}}, {{413, 492}, {63, 492}},
    {{519, 291}, {169, 291}}, {{543, 396}, {193, 396}}, {{521, 501}, {171, 501}},
};

std::vector<std::string> pieces(const std::string& text, const char* separator) { return string_split(text, separator); }

// Lets a command read an optional piece without checking the count; a missing one reads as empty
// text.
std::string pieceAt(const std::vector<std::string>& parts, size_t index) {
    return index < parts.size() ? parts[index] : std::string();
}

// "x&y" as a point (a missing member is 0).
engine::Vec2 readPoint(const std::string& text) {
    const std::vector<std::string> xy = pieces(text, "&");
    return engine::Vec2(scriptFloat(pieceAt(xy, 0)), scriptFloat(pieceAt(xy, 1)));
}

// "<word>$x&y" as a point when the word is one of the two, else false.
bool readTagPoint(const std::string& field, const char* word, engine::Vec2& point) {
    const std::vector<std::string> parts = pieces(field, "$");
    // On false the point is left untouched, so the caller's starting value serves as the default.
    if (parts.size() < 2 || parts[0] != word) return false;
    point = readPoint(parts[1]);
    return true;
}

// The number after "$" ("0", or a value without "$": 0).
float readDollarTime(const std::string& field) {
    const std::vector<std::string> parts = pieces(field, "$");
    // The word before the "$" is not checked: "T$0.5" gives 0.5, as would any other word there.
    return parts.size() < 2 ? 0.0f : scriptFloat(parts[1]);
}

// Converts the node's 0 to 255 opacity into the 0 to 1 range that setFade is called with.
float opacityUnit(const engine::Node* node) { return static_cast<float>(node->getOpacity()) / 255.0f; }

bool isFlipWord(const std::string& text) { return text == "FLIP$X" || text == "XFLIP$SET"; }

// The point moved by the distance towards the side (UI space, y down).
engine::Vec2 towards(const engine::Vec2& from, const std::string& side, float distance) {
    // From (100, 200), "top" with 50 gives (100, 150). An unknown or empty side returns the point
    // unchanged, so the character fades without sliding.
    if (side == "top") return from + engine::Vec2(0, -distance);
    if (side == "bottom") return from + engine::Vec2(0, distance);
    if (side == "right" || side == "rigth") return from + engine::Vec2(distance, 0);
    if (side == "left") return from + engine::Vec2(-distance, 0);
    return from;
}

}  // namespace

// --- lookups -------------------------------------------------------------------------------

engine::Vec2 CScript::PyPartyPosition(int slot) {
    // A slot outside the table gives the origin instead of reading past the array.
    return slot >= 0 && slot < kPartySlots ? kPartyTable[slot].player : engine::Vec2(0, 0);
}

engine::Vec2 CScript::MnPartyPosition(int slot) {
    return slot >= 0 && slot < kPartySlots ? kPartyTable[slot].monster : engine::Vec2(0, 0);
}

CGmHCHR* CScript::getCharacter(const std::string& name) const {
    COpeNodeIf* entry = _resMng.getCOpeNodeIf(name);
    // The kind is tested as a bit flag before the cast, so an entry not registered as a character
    // is refused whatever its node is.
    if (!entry || !(entry->getKind() & COpeNodeIf::kKindCharacter)) return nullptr;
    return dynamic_cast<CGmHCHR*>(entry->getNode());
}

// Resolves who a command is meant for. "Anna" gives that one character, "ALL" gives everyone, and
// "ALL$Anna&Ben" gives everyone but marks Anna and Ben with null. Names left out are stored as
// null and not erased, even if no such character exists, so callers must skip null values. An
// unknown single name leaves the map as it was.
void CScript::GetCGmHCHRList(const std::string& selector, CharacterMap& map) {
    const std::vector<std::string> parts = pieces(selector, "$");
    const std::string first = pieceAt(parts, 0);
    if (parts.size() < 2 && first != "ALL" && first != "all") {
        if (CGmHCHR* character = getCharacter(first)) map[first] = character;
        return;
    }
    _resMng.forEachCOpeNodeIf([this, &map](const std::string& name, COpeNodeIf*) {
        // Goes through getCharacter so that effects, animations and other entries are passed over.
        if (CGmHCHR* character = getCharacter(name)) map[name] = character;
    });
    if (parts.size() < 2) return;
    for (const std::string& left : pieces(parts[1], "&")) map[left] = nullptr;
}

// --- entering and leaving ------------------------------------------------------------------

int CScript::cmdCharEnter(CScriptCmd* cmd) {
    const Params p(cmd->text);
    const std::string name = p(1);
    engine::Node* base = _stage.getLayer();
    if (!base) return stepOver(cmd);
    // Taken: a second character under the name could never be reached again.
    if (_resMng.getCOpeNodeIf(name)) {
        ENGINE_LOGW(kTag, "HCHR_ENT00: %s is taken; no character enters", name.c_str());
        return stepOver(cmd);
    }
    const std::vector<std::string> look = pieces(p(3), "$");
    // The look is written "N$layout"; any other form gives no layout, and no character enters.
    std::shared_ptr<CCharLayout> layout =
        look.size() >= 2 && look[0] == "N" ? _resMng.GetLayoutCChar(look[1]) : nullptr;
    if (!layout) return stepOver(cmd);

    int32_t baseDepth = 0, frontDepth = CGmHCHR::kDefaultFrontDepth;
    const std::vector<std::string> depths = pieces(p(6), "$");
    // "Z$5&20" sets base depth 5 and front depth 20; "Z$5" leaves the front depth at its default.
    if (depths.size() >= 2 && depths[0] == "Z") {
        const std::vector<std::string> pair = pieces(depths[1], "&");
        baseDepth = scriptInt(pieceAt(pair, 0));
        if (pair.size() >= 2) frontDepth = scriptInt(pair[1]);
    }
    float scale = 1.0f;
    const std::vector<std::string> scaled = pieces(p(7), "$");
    if (scaled.size() >= 2 && (scaled[0] == "S" || scaled[0] == "s")) scale = scriptFloat(scaled[1]);
    // The bottom fade line: from "E$n", or from a type the layout defines
    // (which also gives the scale).
    int fadeLine = -1;
    const std::vector<std::string> fade = pieces(p(5), "$");
    if (fade.size() >= 2 && fade[0] == "E") {
        fadeLine = scriptInt(fade[1]);
    } else if (fade.size() >= 2 && fade[0] == "TYPE") {
        auto type = layout->getTypes().find(fade[1]);
        if (type != layout->getTypes().end()) {
            // Comes after the scale field was read, so a type known to the layout overrides a
            // scale written in the command. An unknown type changes neither scale nor fade.
            scale = type->second.a;
            fadeLine = engine::clampToInt(type->second.b);
        }
    }
    CCharLayout::COpt options;
    // The fade covers the 100 units above the line: "E$250" fades from 150 to 250. A line below
    // 100 would start at a negative value, so it sets no fade. A plain "0" switches the option on
    // with its default range.
    if (fadeLine >= 100) {
        options.on = true;
        options.fadeStart = fadeLine - 100;
        options.fadeEnd = fadeLine;
    } else if (p(5) == "0") {
        options.on = true;
    }

    CGmHCHR* character = CGmHCHR::create();
    character->setName(name);
    character->setDispName(p(2));
    character->setBaseDepth(baseDepth);
    character->setFrontDepth(frontDepth);
    engine::Vec2 at;
    if (readTagPoint(p(4), "P", at)) character->setPos(at);
    CCharLayout::CCharLayoutCombSprite* sprite = CCharLayout::makeCombSprite(layout, options);
    // Still before the registration, so a failed sprite leaves the name free for a later command.
    if (!sprite) return stepOver(cmd);
    setScheduler(sprite, true);
    // Gives each region its default part, with a time of 0 so that nothing cross-fades on entry.
    for (const auto& region : sprite->getRegions()) sprite->chgParts(region.first, region.second->defaultName, 1.0f, 0);
    const CCharLayout::_POS& origin = layout->getOrigin();
    sprite->setAnchorPoint(engine::Vec2(0, 1));
    // The qualified call goes straight to the node's own setPosition, past any version a derived
    // class has.
    sprite->engine::Node::setPosition(engine::Vec2(-origin.x, origin.y));
    // The same origin as above, but with y counted downwards. An origin of (30, 40) puts the
    // sprite at (-30, 40) and makes the shift (-30, -40); cmdCharEffect turns the sign back when
    // it places an effect.
    character->setOriginShift(engine::Vec2(-origin.x, -origin.y));
    character->setCombSprite(sprite);
    // A refused name ends here, before the character is added to the stage.
    if (!_resMng.setWNode(name, character, COpeNodeIf::kKindCharacter)) return stepOver(cmd);
    setScheduler(character, false);
    base->addChild(character, scriptLayerOrder(baseDepth));
    character->setContentSize(engine::Size(sprite->getWidth(), sprite->getHeight()));
    character->setPositionUI(character->getStandPoint());
    character->setScale(scale, 0);
    // Sepia that is already on must also reach a character who enters later.
    if (_sepia) sprite->setSepia(true, _sepiaColor);
    if (isFlipWord(p(8))) character->setFlipX(true);
    return stepOver(cmd);
}

// --- parts, motion and light ------------------------------------------------------------------

int CScript::cmdCharParts(CScriptCmd* cmd) {
    const Params p(cmd->text);
    CGmHCHR* character = getCharacter(p(1));
    // A free speaker has no parts to swap.
    CombSprite* sprite = character ? character->getCombSprite() : nullptr;
    if (sprite) sprite->chgParts(p(2), p(3), 1.0f, p(4) == "0" ? kPartSwapTime : scriptFloat(p(4)));
    return stepOver(cmd);
}

int CScript::cmdCharMove(CScriptCmd* cmd) {
    const Params p(cmd->text);
    CGmHCHR* character = getCharacter(p(1));
    if (!character) return stepOver(cmd);
    CombSprite* sprite = character->getCombSprite();
    engine::Vec2 offset;
    if (readTagPoint(p(4), "OFS", offset)) {
        // Must be read before setOfs replaces it. An old offset of exactly (0, 0) counts as not
        // placed yet, and the character then jumps to its stand point instead of waiting for a
        // slide.
        const bool unplaced = character->getOfs() == engine::Vec2(0, 0);
        character->setOfs(offset);
        // Not seen yet: nothing to slide from.
        if (unplaced || !sprite || sprite->getOpacity() == 0 || !sprite->isVisible())
            character->setPositionUI(character->getStandPoint());
    }
    const float current = sprite ? opacityUnit(sprite) : 1.0f;
    const std::vector<std::string> motion = pieces(p(2), "$");
    const std::string kind = pieceAt(motion, 0);
    const std::string side = pieceAt(motion, 1);
    // "IN$left$40" travels 40; "IN$left" travels the default distance.
    const float distance = motion.size() >= 3 ? scriptFloat(motion[2]) : kDefaultMoveDistance;
    const float t = readDollarTime(p(3));
    // Raised before the kinds are told apart, because the fades return early and need the wait
    // too.
    raiseMinWait(t);
    engine::Vec2 start, end;
    float target = current;
    // Entering ends at the stand point and not at the current position, so it also brings back a
    // character that an earlier "OUT" slid away. With a stand point of (300, 500), "IN$left$40"
    // runs from (260, 500) to (300, 500).
    if (kind == "IN") {
        end = character->getStandPoint();
        start = towards(end, side, distance);
        target = 1.0f;
    } else if (kind == "OUT") {
        // Leaving starts from wherever the character is now. It only becomes transparent: the
        // entry stays registered and can come in again.
        start = character->getPositionUI();
        end = towards(start, side, distance);
        target = 0.0f;
    } else if (kind == "POS") {
        // For "POS" and "OFS" the piece after the "$" is a point such as "320&500", not a side.
        // The target opacity stays the current one, so these moves do not fade.
        start = character->getPositionUI();
        end = readPoint(side);
    } else if (kind == "OFS") {
        start = character->getPositionUI();
        end = start + readPoint(side);
    } else if (kind == "FADEIN" || kind == "FADEOUT") {
        // A fade alone leaves the position as it is, hence the return before the moving part.
        if (sprite) sprite->setFade(current, kind == "FADEIN" ? 1.0f : 0.0f, t);
        return stepOver(cmd);
    }
    if (t > 0.0f) {
        if (sprite) sprite->setFade(current, target, t);
        character->setPositionUI(start);
        character->runAction(GameMoveTo::createWithPositionUI(t, end));
    } else {
        // With no time there is no action: opacity and position take their final values at once.
        if (sprite) sprite->setFade(target, target, 0);
        character->setPositionUI(end);
    }
    return stepOver(cmd);
}

int CScript::cmdCharDim(CScriptCmd* cmd) {
    const Params p(cmd->text);
    CharacterMap characters;
    GetCGmHCHRList(p(1), characters);
    const std::vector<std::string> form = pieces(p(2), "$");
    // The two forms differ in what follows the "$": the mask takes "on" for dimmed and anything
    // else for full light, while the other form takes an opacity from 0 to 255, so that 128
    // becomes about 0.5.
    const bool mask = pieceAt(form, 0) == "MSK";
    const int brightness = pieceAt(form, 1) == "on" ? kDimmed : kLit;
    const float t = scriptFloat(p(3));
    for (const auto& [name, character] : characters) {
        // Null stands for a name the selector left out; a free speaker has no sprite. Both are
        // skipped.
        CombSprite* sprite = character ? character->getCombSprite() : nullptr;
        if (!sprite) continue;
        if (!mask) sprite->setFade(opacityUnit(sprite), scriptFloat(pieceAt(form, 1)) / 255.0f, t);
        else sprite->fadeMask(brightness, t);
    }
    raiseMinWait(t);
    return stepOver(cmd);
}

// --- effects ----------------------------------------------------------------------------------

int CScript::cmdCharEffect(CScriptCmd* cmd) {
    const Params p(cmd->text);
    const std::string name = p(1);
    // An effect still running under this name goes first, which frees the name for the new one.
    // This happens before the character is looked up, so the old effect ends even if no new one
    // follows.
    _resMng.delGSprite(name);
    CGmHCHR* character = getCharacter(p(2));
    if (!character) return stepOver(cmd);
    // Only a sprite built from a layout can name its marks. For any other the mark stays at (0,
    // 0), and the effect sits at the origin plus the written offset.
    auto* sprite = dynamic_cast<CCharLayout::CCharLayoutCombSprite*>(character->getCombSprite());
    const std::shared_ptr<CCharLayout> layout = sprite ? sprite->getLayout() : nullptr;
    engine::Vec2 mark;
    if (layout) {
        auto it = layout->getOffsets().find(p(3));
        if (it != layout->getOffsets().end()) mark = engine::Vec2(it->second.x, it->second.y);
    }
    engine::Vec2 extra;
    readTagPoint(p(4), "OFS", extra);
    const engine::Vec2& shift = character->getOriginShift();
    // Marks, offsets and the shift count y downwards, the node's space upwards, so all three are
    // negated. A mark at (10, 20) with no offset and a shift of (-30, -40) gives (-20, 20).
    const engine::Vec2 at(mark.x + extra.x + shift.x, -mark.y - extra.y - shift.y);

    std::string package, anime = p(6), icon;
    const std::vector<std::string> file = pieces(p(5), "$");
    if (pieceAt(file, 0) == "SS5" && !pieceAt(file, 1).empty()) {
        package = file[1];
    } else if (pieceAt(file, 0) == "SS5" && file.size() >= 3) {
        // "SS5$$key" has an empty middle piece and names a row instead of a file. The shared table
        // is asked first, then the script's own, for "$key". The row reads "package&anime&icon",
        // and its anime replaces the one in the command.
        const std::string key = "$" + file[2];
        std::string row = CLayoutMng::shared()->getParam(key);
        if (row.empty()) row = _resMng.getLayoutMng().getParam(key);
        const std::vector<std::string> entry = pieces(row, "&");
        package = pieceAt(entry, 0);
        if (entry.size() >= 2) anime = entry[1];
        icon = pieceAt(entry, 2);
    }
    const std::string plays = p(7);
    // The script's counting differs from the player's: "0" is passed as 1, "-1" as 0, and other
    // numbers as they are.
    SSAnimeUd* player = makeSpritePlayer(package, anime, plays == "0" ? 1 : plays == "-1" ? 0 : scriptInt(plays),
                                         "HCHR_EFC00");
    if (!player) return stepOver(cmd);

    // Only a table row can supply an icon. The backlog entry is made after the player exists, so
    // an effect that could not be loaded leaves no entry.
    if (!icon.empty()) {
        CLogMsg::CThumTex thumb;
        const CombSprite::CRegion* face = sprite ? sprite->getRegion("face") : nullptr;
        const std::string part = face ? face->currentName : std::string();
        std::shared_ptr<CCharLayout::CCharPART> row = layout ? layout->GetPart("face", part) : nullptr;
        if (row && !row->thumbPath.empty()) {
            thumb.path = row->thumbPath;
            thumb.rect = row->thumbRect;
        } else {
            // A face without a thumbnail is reported, but the entry is still added below with an
            // empty picture.
            const std::string why = "not found " + character->getDispName() + " " + part;
            ENGINE_LOGW(kTag, "%s", why.c_str());
            LogUtils::errDebugDialogListAdd(why);
        }
        _resMng.getLogMsg().add(character->getDispName(), "", &thumb, icon);
    }

    CGmSSAnime* wrapper = CGmSSAnime::create();
    player->setPosition(engine::Vec2(0, 0));
    wrapper->init(player);
    if (!_resMng.setWNode(name, wrapper, COpeNodeIf::kKindCharacterEffect)) return stepOver(cmd);
    setScheduler(wrapper, false);
    const bool mirror = p(10) == "XFLIP$SET";
    const float extraScale = Params::given(p(9)) ? scriptFloat(p(9)) : 1.0f;
    // Without the extra layer, or when it is not asked for, the effect becomes a child of the
    // character and follows its moves and scale.
    CExLayer* layer = _exLayer ? _stage.getExLayers().get(2) : nullptr;
    if (!layer) {
        character->addChild(wrapper);
        wrapper->setPosition(at);
        if (Params::given(p(9))) player->setScale(extraScale);
    } else {
        // On the layer that follows the stage, at the same point of the screen.
        layer->addChild(wrapper);
        wrapper->setPosition(layer->convertToNodeSpace(character->convertToWorldSpace(at)));
        // The character is not the parent here, so its scale has to be multiplied in: 1.5 on the
        // character and 2 in the command make 3.
        player->setScale(character->getScaleX() * extraScale, character->getScaleY() * extraScale);
    }
    // Must follow the scaling above, since setScale would overwrite the negative sign.
    if (mirror) player->setScaleX(-player->getScaleX());
    if (Params::given(p(8))) player->setColor(CScriptResMng::getColor(p(8)));
    dropEntryWhenEnded(player, name);
    return stepOver(cmd);
}

// --- parameters and shakes -----------------------------------------------------------------------

int CScript::cmdCharParam(CScriptCmd* cmd) {
    const Params p(cmd->text);
    CGmHCHR* character = getCharacter(p(1));
    // The depth branch below reorders through the parent, so a character that is not on the stage
    // is passed over.
    if (!character || !character->getParent()) return stepOver(cmd);
    const std::string field = p(2);
    if (field == "XFLIP$SET" || field == "XFLIP$RESET") {
        character->setFlipX(field == "XFLIP$SET");
        return stepOver(cmd);
    }
    const std::vector<std::string> parts = pieces(field, "$");
    const std::string key = pieceAt(parts, 0);
    // The value is either attached, as in "Z$5", or stands in the next field when there is no "$".
    const std::string value = parts.size() >= 2 ? parts[1] : p(3);
    if (key == "z" || key == "Z") {
        character->setBaseDepth(scriptInt(value));
        // Storing the new depth does not move a character that is already on the stage; the parent
        // has to sort it again.
        character->getParent()->reorderChild(character, scriptLayerOrder(character->getBaseDepth()));
    } else if (key == "s" || key == "S") {
        const std::vector<std::string> timed = pieces(p(3), "$");
        // "0" scales at once, while a form like "T$0.4" takes 0.4 seconds and raises the wait. Any
        // other time field leaves the scale alone.
        if (p(3) == "0") {
            character->setScale(scriptFloat(value), 0);
        } else if (timed.size() >= 2) {
            const float t = scriptFloat(timed[1]);
            character->setScale(scriptFloat(value), t);
            raiseMinWait(t);
        }
    } else if (key == "c" || key == "C") {
        // A free speaker has no sprite to tint.
        if (CombSprite* sprite = character->getCombSprite()) sprite->setColor(CScriptResMng::getColor(value));
    } else if (key == "NAME" || key == "name") {
        // The name shown and logged changes; the name the entry is registered under does not, so
        // commands still use the old one.
        character->setDispName(value);
    }
    return stepOver(cmd);
}

int CScript::cmdCharShake(CScriptCmd* cmd, bool stop) {
    const Params p(cmd->text);
    CharacterMap characters;
    GetCGmHCHRList(p(1), characters);
    for (const auto& [name, character] : characters) {
        if (!character) continue;
        if (stop) {
            character->getShakes().End();
            continue;
        }
        // The shake works on the inner node, which leaves the character's own position free for
        // moves at the same time. It is given the script's scheduler and action manager, so it
        // keeps the script's time.
        ShakeRepeat* shake = ShakeRepeat::set(character->getInnerNode(), scriptFloat(p(2)), scriptFloat(p(3)),
                                              scriptFloat(p(4)), _scheduler.get(), _actionManager.get(),
                                              ShakeRepeat::COpt());
        if (shake) character->getShakes().Set(shake);
    }
    return stepOver(cmd);
}

// --- battle units in a story ------------------------------------------------------------------------

void CScript::placeUnits(const std::string& entry, bool players) {
    const std::vector<std::string> parts = pieces(entry, "$");
    const std::string kind = pieceAt(parts, 0);
    // Each side accepts only its own words, so an entry meant for the other side, or an empty one,
    // places nobody.
    const bool wanted = players ? kind == "PYPOS" : kind == "ENPOS" || kind == "MNPOS";
    if (!wanted || parts.size() < 2) return;
    const std::string row = players ? _resMng.getPlayerPos(parts[1]) : _resMng.getEnemyPos(parts[1]);
    const std::vector<std::string> items = pieces(row, ",");
    CScriptUnitMng::Map& units = players ? _unitMng.getPlayers() : _unitMng.getOthers();
    // Only six places exist: a longer row's further slots stay empty.
    for (size_t item = 2; item < items.size() && item - 2 < static_cast<size_t>(kPartySlots); ++item) {
        const int slot = static_cast<int>(item - 2);
        // "0" passes over the slot and leaves a unit already held there as it is.
        if (items[item] == "0") continue;
        std::shared_ptr<CEdgeAnmLayout> layout = _resMng.GetLayoutEdgeAnm(items[item]);
        EdgeAnime* anime = layout ? layout->mkEdgeAnime(getLayerID(0), kUnitOrder) : nullptr;
        if (!anime) continue;
        anime->setIsVisible(true);
        anime->setPositionUI(players ? PyPartyPosition(slot) : MnPartyPosition(slot));
        // Monsters stand on the left and are flipped; their direction is +1 and the players' is
        // -1, so the sides face each other.
        if (!players) anime->setIsFlipX(true);
        anime->setActiveAnimeID(0, true);
        anime->action();
        auto unit = std::make_shared<CScriptEvtEdgeAnimeInf>();
        unit->addAnime(anime);
        unit->setKey(slot);
        unit->setDirection(engine::Vec2(players ? -1.0f : 1.0f, 0.0f));
        auto& held = units[slot];
        // The reference points into the map, so the unit that held the slot is ended before its
        // pointer is replaced.
        if (held) held->term();
        held = unit;
    }
}

void CScript::CScriptUnitENTRY(const std::string& playerRow, const std::string& enemyRow) {
    placeUnits(playerRow, true);
    placeUnits(enemyRow, false);
}

void CScript::CScriptUnitDELETE() { _unitMng.clear(); }
