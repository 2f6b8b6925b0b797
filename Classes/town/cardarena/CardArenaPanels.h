#pragma once

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Node.h"
#include "nodes/Sprite.h"
#include "texture/Texture2D.h"
#include "town/cardarena/CardArenaUtil.h"

class SpriteButton;
class StringLabel;

// The three battle card buttons: play (13), lower again (14), play with QB (15).
class BattleCardSelectionBtnGroup : public engine::Node {
public:
    enum { TAG_BATTLE = 13, TAG_CANCEL = 14, TAG_QB = 15 };
    // The widest a button is shown (a wider picture shrinks to it).
    static constexpr float BUTTON_WIDTH = 190;

    static BattleCardSelectionBtnGroup* create();
    // False when the button pictures are missing. Position in UI points.
    bool Init(int layer, const engine::Vec2& position);
    void UpdatePosition(const engine::Vec2& position);
    void ShowBtns(bool showQB);
    void HideBtns();
    void ActiveBtn(SpriteButton* button);
    void UnactiveBtn(SpriteButton* button);
    // 0 to 2, in tag order.
    SpriteButton* GetButton(int i) const;
    const engine::Vec2& GetOffset(int i) const { return _offsets[i]; }

private:
    engine::RefPtr<SpriteButton> _buttons[3];
    engine::Vec2 _offsets[3];
};

// A deck's panel: its side's name, its points and its battle crystals.
class CardDeckInfoUI : public engine::Node {
public:
    static constexpr const char* PLAYER_NAME_KEY = "DURIVIZ_GAMECENTER_PLAYER";
    static constexpr const char* COM_NAME_KEY = "DURIVIZ_GAMECENTER_CPU";
    // Said when the text table has no computer's name.
    static constexpr const char* COM_NAME_FALLBACK_KEY = "DURIVIZ_GAMECENTER_VS_CPU";

    static CardDeckInfoUI* create();
    bool Init(int layer, const engine::Vec2& position, const CardArenaUtil::CardDeckParam* param,
              CardArenaUtil::DECK_OWNER owner);
    // The name text of a side.
    static std::string MakeStringName(CardArenaUtil::DECK_OWNER owner);
    void UpdateBattleResult(const CardArenaUtil::CardDeckParam* param);
    static std::string MakeStringWin(int points);
    static std::string MakeStringBC(int crystals);
    // 0 the name, 1 the points, 2 the crystals.
    StringLabel* GetLabel(int i) const;

private:
    void placeLabel(int i);

    engine::RefPtr<StringLabel> _labels[3];
};

// The picture of the battle's end: win, lose or draw, centred on the screen.
class CardArenaBattleResultUI : public engine::Sprite {
public:
    static CardArenaBattleResultUI* create();
    // False when any of the three pictures is missing.
    bool Init();
    void ChangeResultUI(const CardArenaUtil::BTL_RESULT& result);
    engine::Texture2D* GetResultTexture(CardArenaUtil::BTL_RESULT result) const;
    engine::Vec2 GetPositionUI() const;

private:
    engine::RefPtr<engine::Texture2D> _win;
    engine::RefPtr<engine::Texture2D> _lose;
    engine::RefPtr<engine::Texture2D> _draw;
};
