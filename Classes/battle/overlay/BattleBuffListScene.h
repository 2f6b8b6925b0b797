#pragma once
#include <string>
#include <vector>

#include "rules/SkillUtils.h"
#include "scene/GameScene.h"

class BattlePassiveParam;
class BattleUnit;
class BattleUnitBadState;
class BattleUnitBuff;
class BattleUnitPassive;
class GameSprite;

// The unit status sheet pushed over a battle. Least form: it composes the
// rows' texts, source labels, icons and order; it draws no sheet yet.
//
// Description texts are rich texts whose "<param=" tags are filled from
// ParamList when drawn, so the composers set the values and hand the
// templates back unresolved, except where lines reusing one key must be
// resolved at once (drawn into a temporary label and taken back).
class BattleBuffListScene : public GameScene {
public:
    // The source label strip: 36 x 18 cells, row by row.
    static constexpr const char* LABEL_SHEET = "buff_type_label_icon.png";
    static constexpr int LABEL_WIDTH = 36;
    static constexpr int LABEL_HEIGHT = 18;
    static constexpr float LABEL_SCALE = 1.2f;
    static constexpr float LABEL_OFFSET_X = -1.5f;
    // One label shows for 3 s in turn: 1 s fading in, 1 s shown, 1 s fading out.
    static constexpr float LABEL_TURN = 3.0f;

    // What a buff row's text is made of, as the buff holds it.
    struct BuffText {
        int buffId = 0;
        int pattern = 0;
        int element = 0;
        float params[4] = {};
        std::string desc[4];  // P1 to P4
        static BuffText of(BattleUnitBuff* buff);
    };
    // The words of pattern 12's lines, by parameter 0, 2 and 3.
    struct QbTypeLabels {
        std::string qb;  // "QB" and "SQB" joined with "・"
        std::string xqb;
        std::string alt;
        static QbTypeLabels fromTexts();
    };
    // What a bad state's text is made of.
    struct BadStateText {
        int badStateId = 0;
        std::vector<int> params;
        std::string desc[3];  // P1 to P3
        static BadStateText of(BattleUnitBadState* state);
    };

    BattleBuffListScene();

    // --- texts
    std::string setBuffTextPatternAccurate(BattleUnitBuff* buff) const;
    std::string setBadStateTextPatternAccurate(BattleUnitBadState* state) const;
    static std::string composeBuffText(const BuffText& buff, const QbTypeLabels& labels);
    static std::string composeBadStateText(const BadStateText& state);
    // The template with its tags filled from ParamList now.
    static std::string resolveText(const std::string& text);
    const QbTypeLabels& getQbTypeLabels() const { return _qbTypeLabels; }

    // --- passive rows
    // kind: 1 leader skill, 2 sphere, 3 extra skill, 4 arms skill. Writes
    // the state word of a conditional passive of those ids; out stays when
    // none of them is conditional.
    static void getActivePassiveText(std::string& out, BattleUnit* unit, const std::vector<int>& passiveIds, int kind);
    // The current values of the conditions the parameter sets (0 when not met).
    static std::vector<float> getActivePassiveParam(BattleUnitPassive* passive, BattlePassiveParam* param);
    static bool isConditionalProc(int procId);

    // --- source labels and icons
    // The labels of where the buff's value comes from, placed on the layer;
    // several take turns in one place.
    static std::vector<GameSprite*> createFromIconSpriteWithBuff(BattleUnitBuff* buff, int layer, float x, float y,
                                                                 int zOrder);
    static std::vector<GameSprite*> createFromIconSpriteWithPassive(int type, int layer, float x, float y,
                                                                    int zOrder);
    // The label codes those two place, in order.
    static std::vector<int> getBuffLabelCodes(BattleUnitBuff* buff);
    static std::vector<int> getPassiveLabelCodes(int type);
    // The label of a code; null for code 0 or without the strip.
    static GameSprite* createFromIcon(int code);
    static int getLabelCell(int code);
    // A cell of the buff icon sheet; null for a negative index.
    static GameSprite* createBuffIcon(int index);
    // The skill icon cell of a passive's description line; null for a
    // negative icon index.
    static GameSprite* createPassiveIcon(const SkillUtils::SkillDescInfo* line);

    // --- order
    // Stable: duplication kinds 1, 0, 3, 2, 5, any other, then 4 grouped
    // by best passive type priority.
    static std::vector<BattleUnitBuff*> sortBuffListAtDuplication(std::vector<BattleUnitBuff*> list);

private:
    QbTypeLabels _qbTypeLabels;
};
