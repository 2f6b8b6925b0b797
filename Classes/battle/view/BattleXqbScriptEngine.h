#pragma once
#include <map>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "battle/view/BattleXqbScript.h"

class BattleUnit;
class EdgeAnime;
class UserUnitInfoBase;
class XQBMst;

// One running combo choreography: the units taking part (and the copy units
// its incidental entries make), the extra animations, and the scripts built
// from the combo's process rows, stepped side by side once per frame.
class BattleXqbScriptEngine : public engine::Ref {
public:
    static constexpr int ENGINE_COMBO = 0;
    static constexpr int ENGINE_UNIQUE = 1;
    static constexpr int ANIME_LAYER = 6;
    static constexpr float ANIME_Y = 400.0f;
    static constexpr float COPY_UNIT_X = 300.0f;
    static constexpr float COPY_UNIT_Y = 300.0f;
    static constexpr const char* COPY_USER_UNIT_ID = "CopyUnit";

    static BattleXqbScriptEngine* create(const std::string& key);

    // Scripts from the combo record with its incidental entries.
    void initEngine();
    // Scripts of combo xqbID over units, without incidental entries.
    void initEngine(const std::vector<BattleUnit*>& units, int xqbID);
    void parse(const std::vector<BattleUnit*>& units, int xqbID);
    void parseEntryInfo(const std::string& text);
    // A new record (the caller takes its one reference) from fields
    // [source ids, averaging flag].
    UserUnitInfoBase* createCopyUnit(const std::vector<std::string>& fields);
    EdgeAnime* createEdgeAnime(const std::vector<std::string>& fields);
    void process();
    bool isEndAll();
    bool isEndCmd(const std::string& name, int order) const;
    // The command with that order in the first script of that name, or null.
    BattleXqbScriptCmd* findCmd(const std::string& name, int order) const;
    void exit();
    void xqbUnitClear();
    void clearScriptList() { _scripts.clear(); }
    void unitTurnAround(const std::vector<BattleUnit*>& units, BattleUnit* target);
    // The grade of the combo's timing game, for every unit taking part.
    void setMinigameValue(int value);

    const std::string& getKey() const { return _key; }
    void setKey(const std::string& key) { _key = key; }
    int getEngingType() const { return _engineType; }
    void setEngingType(int type) { _engineType = type; }
    BattleUnit* getTargetUnit() const { return _targetUnit; }
    void setTargetUnit(BattleUnit* unit) { _targetUnit = unit; }
    bool getStartFlg() const { return _startFlg; }
    void setStartFlg(bool on);
    bool isReAction() const { return _reAction; }
    void setReAction(bool on) { _reAction = on; }
    int getLayerOffset() const { return _layerOffset; }
    void setLayerOffset(int offset) { _layerOffset = offset; }
    XQBMst* getProcXqbMst() const { return _xqb; }
    void setProcXqbMst(XQBMst* record) { _xqb = record; }
    void addXQBUnit(BattleUnit* unit);
    void addXQBUnit(const std::vector<BattleUnit*>& units);
    std::vector<BattleUnit*> getXQBUnit() const;
    std::vector<BattleUnit*> getCopyUnits() const;
    // A copy unit stands among the taking-part units too.
    void addCopyUnit(BattleUnit* unit);
    const engine::RefVector<BattleXqbScript>& getScripts() const { return _scripts; }
    // The animation stored under the key, or null.
    EdgeAnime* getAnime(const std::string& key) const;
    size_t getAnimeCount() const { return _animes.size(); }

private:
    BattleXqbScriptEngine() = default;
    void addScript(BattleXqbScript* script, const std::string& name, int order, int cmdID, const std::string& params);

    std::string _key;
    engine::RefVector<BattleXqbScript> _scripts;
    engine::RefVector<BattleUnit> _units;
    engine::RefVector<BattleUnit> _copyUnits;
    std::map<std::string, engine::RefPtr<EdgeAnime>> _animes;
    BattleUnit* _targetUnit = nullptr;
    int _layerOffset = 0;
    XQBMst* _xqb = nullptr;
    bool _startFlg = false;
    bool _reAction = false;
    int _engineType = ENGINE_COMBO;
};
