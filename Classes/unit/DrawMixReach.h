#pragma once
#include <string>
#include <utility>

#include "base/Ref.h"
#include "base/Types.h"
#include "ui/GameNodeBase.h"

class CenterPlacementNode;
class GameScene;
class GameSprite;
class ProgressBar;
class StringLabel;

// What a fusion would make of its target, as the item count popup shows it:
// level and bar, skill level and bar, what is still missing to the next
// level of each, and three centred rows of exp and skill exp gained and the
// Zod needed. The parts stand on the widget's layer at the controls of the
// fusion block's layout, relative to the widget's position.
class DrawMixReach : public GameNode {
public:
    static constexpr const char* LAYOUT = "layout/unit/UnitListConfMix.csv";
    static constexpr const char* LEVEL_CAPTION = "txt_lv.png";
    static constexpr const char* LEVEL_CAPTION_MAX = "txt_lv_orange.png";
    static constexpr const char* QB_ICON = "c_label_blue18_qb.png";
    static constexpr const char* SQB_ICON = "c_label_yellow18_sqb.png";
    static constexpr const char* NO_NEXT_TEXT = "----";
    static constexpr float ROW_GAP = 4;

    static DrawMixReach* createDrawMixReach(GameScene* scene, int layer, int zOrder, engine::Vec2 positionUI,
                                            int targetId, bool isArms);
    ~DrawMixReach() override;

    void setBaseScene(GameScene* scene) { _scene = scene; }
    void setLayerID(int layer) { _layer = layer; }
    int getLayerID() const { return _layer; }

    void updateLevel(int level, float percent, int nextExp, bool isMax);
    void updateSkillLevel(int qbLevel, int sqbLevel, float percent, int nextExp, bool isMax);
    void updateCenterLabel(int exp, int skillExp, int zod);

    // "----" at the maximum or when there is no next level, else the number.
    static std::string nextText(int nextExp, bool isMax);
    // The spacer widths of the exp and skill rows that make both rows as wide:
    // the narrower one takes the whole-number difference of caption plus number.
    static std::pair<float, float> rowSpacers(float expCaption, float expNumber, float skillCaption,
                                              float skillNumber);

    // --- parts, for tests
    ProgressBar* getExpBar() const { return _expBar.get(); }
    ProgressBar* getSkillBar() const { return _skillBar.get(); }
    GameSprite* getLevelCaption() const { return _levelCaption.get(); }
    StringLabel* getLevelLabel() const { return _levelLabel.get(); }
    StringLabel* getNextLabel() const { return _nextLabel.get(); }
    GameSprite* getSkillIcon() const { return _skillIcon.get(); }
    StringLabel* getSkillIconLabel() const { return _skillIconLabel.get(); }
    GameSprite* getSkillCaption() const { return _skillCaption.get(); }
    StringLabel* getSkillLabel() const { return _skillLabel.get(); }
    StringLabel* getSkillNextLabel() const { return _skillNextLabel.get(); }
    CenterPlacementNode* getExpRow() const { return _expRow.get(); }
    CenterPlacementNode* getSkillRow() const { return _skillRow.get(); }
    CenterPlacementNode* getZodRow() const { return _zodRow.get(); }
    StringLabel* getExpNumber() const { return _expNumber.get(); }
    StringLabel* getSkillExpNumber() const { return _skillExpNumber.get(); }
    StringLabel* getZodNumber() const { return _zodNumber.get(); }
    engine::Node* getExpSpacer() const { return _expSpacer.get(); }
    engine::Node* getSkillSpacer() const { return _skillSpacer.get(); }
    const std::string& getLevelCaptionFrame() const { return _levelCaptionFrame; }
    const std::string& getSkillCaptionFrame() const { return _skillCaptionFrame; }
    const std::string& getSkillIconFrame() const { return _skillIconFrame; }

protected:
    DrawMixReach() = default;

private:
    void drawFixedParts(int targetId, bool isArms);
    engine::Rect controlRect(const char* name) const;
    // The caption sprite at the control, swapped when the frame changes.
    void setCaption(engine::RefPtr<GameSprite>& sprite, std::string& current, const char* control,
                    const std::string& frame);
    void setIcon(const std::string& frame, int level);
    ProgressBar* makeBar(const char* control);
    StringLabel* makeLabel(const char* control);
    CenterPlacementNode* makeRow(const char* control, const char* caption, const char* second,
                                 engine::RefPtr<engine::Node>* spacer, engine::RefPtr<StringLabel>* number);

    GameScene* _scene = nullptr;  // the popup, which owns the layer and outlives the widget's parts
    int _layer = 0;
    engine::Vec2 _origin;
    engine::RefPtr<ProgressBar> _expBar;
    engine::RefPtr<GameSprite> _levelCaption;
    std::string _levelCaptionFrame;
    engine::RefPtr<StringLabel> _levelLabel;
    engine::RefPtr<StringLabel> _nextLabel;
    engine::RefPtr<GameSprite> _skillIcon;
    std::string _skillIconFrame;
    engine::RefPtr<StringLabel> _skillIconLabel;
    engine::RefPtr<ProgressBar> _skillBar;
    engine::RefPtr<GameSprite> _skillCaption;
    std::string _skillCaptionFrame;
    engine::RefPtr<StringLabel> _skillLabel;
    engine::RefPtr<StringLabel> _skillNextLabel;
    engine::RefPtr<CenterPlacementNode> _expRow;
    engine::RefPtr<CenterPlacementNode> _skillRow;
    engine::RefPtr<CenterPlacementNode> _zodRow;
    engine::RefPtr<StringLabel> _expNumber;
    engine::RefPtr<StringLabel> _skillExpNumber;
    engine::RefPtr<StringLabel> _zodNumber;
    engine::RefPtr<engine::Node> _expSpacer;
    engine::RefPtr<engine::Node> _skillSpacer;
};
