#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "lib/anime/SSAnime.h"
#include "ui/GameSprite.h"
#include "ui/StringLabelList.h"

class BattleUnit;
class LayoutCache;

// One running skill cut-in: the main effect, the name label, the
// illustration sprites and, for an extra skill, the effect behind.
// The players are held weakly: the sprite-animation list may drop them (at a
// scene change) and a player that has gone counts as finished.
class BattleCutinData : public engine::Ref {
public:
    static BattleCutinData* create(SSAnime* effect, StringLabelList* label, const std::vector<engine::Node*>& sprites,
                                   SSAnime* backEffect);

    SSAnime* getEffect() const { return _effect.get(); }
    // True for an entry made with a main effect, even one that has gone since.
    bool hadEffect() const { return _hadEffect; }
    SSAnime* getBackEffect() const { return _backEffect.get(); }
    StringLabelList* getLabel() const { return _label.get(); }
    const engine::RefVector<engine::Node>& getSprites() const { return _sprites; }
    // Drops every reference (after the pictures were taken away).
    void clear();

private:
    BattleCutinData() = default;

    engine::WeakRef<SSAnime> _effect;
    bool _hadEffect = false;
    engine::RefPtr<StringLabelList> _label;
    engine::RefVector<engine::Node> _sprites;
    engine::WeakRef<SSAnime> _backEffect;
};

// The running cut-ins in the order they were started, and the z order base
// of the next one: 50 above the last while any runs, 0 once none does.
class BattleCutinDataList {
public:
    static constexpr int Z_STEP = 50;

    static BattleCutinDataList* shared() {
        static BattleCutinDataList instance;
        return &instance;
    }

    // The list keeps the entry.
    void addObject(BattleCutinData* entry);
    void remove(BattleCutinData* entry);
    void removeAllObjects();
    int getCount() const { return static_cast<int>(_list.size()); }
    engine::RefVector<BattleCutinData> getList() const { return _list; }
    int getBackZorder() const { return _backZorder; }
    void setBackZorder(int z) { _backZorder = z; }

private:
    BattleCutinDataList() = default;

    engine::RefVector<BattleCutinData> _list;
    int _backZorder = 0;
};

// The skill cut-ins: the full form (the unit's illustration sliding across,
// the element's effect behind it and the skill's name flying in) and the
// short form (a small effect and the name), each a BattleCutinData entry of
// the list; and their per-frame steps, removal and pause.
class BattleCutinUtil {
public:
    static constexpr int SE_CUTIN = 113;
    static constexpr int NAME_FONT_SIZE = 40;
    static constexpr int SHORT_NAME_FONT_SIZE = 15;

    // Element 1 to 6 (fire, water, tree, thunder, light, dark); any other is fire.
    static std::string getResourceName(int element, bool unique);
    static std::string getAnimeName(int element, bool extra, bool unique);
    static std::string getAnimeBackName(int element, bool flag, bool unique);

    // Places: only their rectangle's x, y and width are read; a null place
    // counts as the empty rectangle. Both ask for sound 113, also for a null unit.
    static void skillCutinAdd(BattleUnit* unit, const LayoutCache* illustrationPlace, const LayoutCache* effectPlace,
                              const LayoutCache* namePlace, int layer, float yOffset);
    // Only for units of type 1 and 3.
    static void skillOffCutinSet(BattleUnit* unit, const LayoutCache* effectPlace, const LayoutCache* namePlace,
                                 int layer, float yOffset);
    // Player units, the summoner, pets and rivals with a unit id: their
    // pictures, on the layer at z order z; none for anyone else.
    static std::vector<GameSprite*> createCutinSprite(BattleUnit* unit, int layer, int z);
    // Places (and, for any type but 1, flips) the sprite at its start and
    // gives the slide: in, a drift of 64, out.
    static engine::Action* createCutInAct(GameSprite* sprite, int unitType, float x, float y, float yOffset);
    // A white name at (x, y) flying to x 8, 100 further, then off the screen.
    static StringLabelList* createCutinSkillNameAction(const std::string& name, int layer, float x, float y, int z,
                                                       int size);

    // Removes each entry whose effect has started and stopped (or gone, or
    // never was) and whose sprites run no action; the name is not waited for.
    static void skillCutinUpdate();
    static void skillCutinDrawDel(BattleCutinData* entry);
    // Entries without a main effect stay.
    static void skillCutinAllDel();
    static void pause();
    static void resume();
};
