#pragma once
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "battle/BattleObject.h"
#include "battle/BattleUnitDropItem.h"

class EdgeAnime;
class GameSprite;

// A treasure box a monster carries; it falls onto the field when the monster
// dies, shows a pointing finger after the wave, and opening it releases its
// content as drops (a mimic's box releases nothing: its monster comes out).
class BattleTreasure : public BattleObject {
public:
    static constexpr int kLayer = 2;
    static constexpr int kFigureZ = 1000;
    static constexpr int kOpenZ = 990;
    // The most money drops one box releases.
    static constexpr int kMaxZodDrops = 50;
    static constexpr int kZodPerDrop = 20;

    BattleTreasure();

    // --- BattleObject
    void stopAction() override {}
    void reStartAction() override {}
    // An opened mimic has left the field.
    float getSortY() override;
    void setZorder(int z) override;

    // Enabled at every player turn start while a monster carries the box.
    void judgeDrop() { _dropFlg = true; }
    void setDropFlg(bool v) { _dropFlg = v; }
    bool isDropFlg() const { return _dropFlg; }

    virtual int getGroupOrder() const { return _groupOrder; }
    virtual void setGroupOrder(int v) { _groupOrder = v; }
    virtual int getWaveNum() const { return _waveNum; }
    virtual void setWaveNum(int v) { _waveNum = v; }
    virtual int getMimicMonsterGroupID() const { return _mimicMonsterGroupID; }
    virtual void setMimicMonsterGroupID(int v) { _mimicMonsterGroupID = v; }

    // What opening the box gives (and what its mimic drops).
    BattleUnitDropItem* getDrop() const { return _drop.get(); }
    void setDrop(BattleUnitDropItem* item) { _drop = item; }
    // The names the monster side uses.
    BattleUnitDropItem* getDropItem() const { return getDrop(); }
    void setDropItem(BattleUnitDropItem* item) { setDrop(item); }

    // --- on the field
    // Falls in at UI (x, y) and joins the box list; nothing when it already has a figure.
    void dropTreasureBox(float x, float y);
    // A restored box: shown at once (hidden when opened) and in the list.
    void restartMission(float x, float y);
    void setTouchAnime();
    void setTouchAnimeVisible(bool visible);
    // Nothing while the box still moves or once it is open.
    void openTreasureBox();
    // Once, for a real box with content: its drops for the player side.
    void dropTreasureItem();
    void actionEraseTreasureBox();
    void eraseTreasureBox();
    bool isEraseTreasureBox() const;
    void initialize() {
        _openFlg = false;
        _dropTreasureItemFlg = false;
    }

    bool isOpenTreasureBox() const { return _openFlg; }
    void setOpenTreasureBoxFlg(bool v) { _openFlg = v; }
    bool isDropTreasureItem() const { return _dropTreasureItemFlg; }
    EdgeAnime* getTreasureAnime() const { return _treasureAnime.get(); }
    GameSprite* getTouchAnime() const { return _touchAnime.get(); }
    // The host's hit area: the figure, standing on its position.
    engine::Rect getTouchRect() const;
    // Where the content falls from, a little up or down at random.
    engine::Rect getDropRect() const;
    float getTreasureX() const;
    float getTreasureY() const;
    // Where the box stands on the field (its mimic comes out there).
    float getAnimeX() const { return getTreasureX(); }
    float getAnimeY() const { return getTreasureY(); }
    // The money left in a money box; 0 for other content.
    int getMaxZod() const;

    // "percent,type,id,rest," ; empty without content.
    std::string getSuspendBattleUnitDropItemCsv() const;
    void parseSuspendBattleUnitDropItemCsv(const std::string& text);

protected:
    ~BattleTreasure() override;

private:
    void createTreasureAnime(int opacity);
    // The money drops of a money box: 20 each, the last takes the rest.
    void dropZod(const engine::Rect& rect, int rest);

    engine::RefPtr<BattleUnitDropItem> _drop;
    engine::RefPtr<EdgeAnime> _treasureAnime;
    bool _openFlg = false;
    bool _dropTreasureItemFlg = false;
    engine::RefPtr<GameSprite> _touchAnime;
    bool _dropFlg = false;
    int _groupOrder = 0;
    int _waveNum = 0;
    int _mimicMonsterGroupID = 0;
};
