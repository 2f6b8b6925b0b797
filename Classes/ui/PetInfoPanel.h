#pragma once
#include <string>

#include "core/Node.h"

class CProgressBar;
class GameScene;
class PetMst;
class StringLabelList;

// The partner pet panel: plate, name, level, the points to the next level
// and the friendship gauge. Adding points runs the gauge and raises at most
// one level per run, carrying the rest of the points over.
//
// A pet id without the player's record or without a pet row, and a level
// without an affinity row (nothing needed: a full gauge), make a panel that
// never divides by the points needed; without a record there is no gauge and
// no text, and adding points changes nothing.
class CPetInfoPanel : public engine::Node {
public:
    static CPetInfoPanel* create();
    bool init() override;

    // On the screen's layout entries. Defined on the scene floor
    // (scene/PetInfoPanelLayout.cpp), where the layout builders are.
    bool Initialize(GameScene* scene, int petId);
    void addPoint(int points);

    static float calcPercent(int points, int needed);
    static int calcNextLv(int points, int needed) { return needed - points; }
    static std::string createLvString(int level);
    static std::string findPetName(const PetMst* master);

    int getPoints() const { return _points; }
    int getNeeded() const { return _needed; }
    int getLevel() const { return _level; }
    CProgressBar* getGauge() const { return _gauge; }
    StringLabelList* getLevelText() const { return _levelText; }
    StringLabelList* getNextText() const { return _nextText; }

protected:
    CPetInfoPanel() = default;

private:
    // Reads level, type, needed and points; false without the record or the row.
    bool readPet(int petId, const PetMst** master);
    // The gauge run's end: one level-up at most.
    void endExtend();
    void showNext();
    // The percentage the gauge shows: full when nothing is needed.
    float gaugePercent() const;

    int _points = 0;
    int _needed = 0;
    int _level = 0;
    int _affinityType = 0;
    int _petValue = 0;
    GameScene* _scene = nullptr;  // not owned
    CProgressBar* _gauge = nullptr;  // on a layer
    StringLabelList* _levelText = nullptr;
    StringLabelList* _nextText = nullptr;
};
