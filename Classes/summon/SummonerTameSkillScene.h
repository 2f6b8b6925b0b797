#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "scene/GameScene.h"

class CPetInfoPanel;
class GameSprite;
class PetSkillMst;
class SpriteButton;

// One partner's passive skills in panels under its partner panel, scrolled
// with a bar when they are taller than their area; a toggle shows only those
// its level has reached (at first) or all of them. Back with kind 0 opens the
// partner screen. No screen of the game opens it: it has no way in.
class SummonerTameSkillScene : public GameScene {
public:
    enum eBackScene { BACK_PARTNER = 0, BACK_OTHER = 1 };
    static constexpr int PARTNER_SCENE_ID = 24010;
    static constexpr const char* LABEL_LEARNED = "btn_square_sub_label_learndisplay.png";
    static constexpr const char* LABEL_ALL = "btn_square_sub_label_learnhide.png";

    SummonerTameSkillScene(int petId, eBackScene backKind);
    ~SummonerTameSkillScene() override;

    bool isCheckConnectResult() const override { return false; }
    void loadFiles() override;
    void initSubHeader() override;
    void initialize() override;
    bool touchBackPressed() override;

    // The panels again for the flag.
    void drawSkillList();
    // The toggle's press.
    void touchToggle();
    bool isLearnedOnly() const { return _learnedOnly; }
    // The label the toggle shows for the flag now.
    const char* getToggleLabel() const { return _learnedOnly ? LABEL_LEARNED : LABEL_ALL; }
    engine::RefVector<PetSkillMst> getSkillRows() const;
    int getPanelCount() const { return _panels; }
    int getPetId() const { return _petId; }

private:
    int _petId;
    eBackScene _backKind;
    bool _learnedOnly = true;
    int _panels = 0;
    engine::RefPtr<CPetInfoPanel> _panel;
    engine::RefPtr<SpriteButton> _toggle;
    engine::RefPtr<GameSprite> _toggleLabel;
};
