#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "player/UserMaterialInfo.h"
#include "rules/MixReachInfo.h"
#include "scene/GameScene.h"
#include "unit/UnitListDisp.h"

// One figure of the dialog as drawn: label image, icon image and scale, value.
struct ConfirmDrawParts {
    std::string label;
    std::string icon;
    float scale = 0;
    int value = 0;
};

// The texts and figures of one confirmation.
struct ConfirmData {
    std::string title;
    std::string message;
    std::string confirm;
    ConfirmDrawParts first;
    ConfirmDrawParts second;
    std::string yesLabel;
    std::string noLabel;
    int yesSound = 0;  // below 1: the OK sound
};

// The yes/no dialog before a batch action on chosen materials (scene id
// 2005): selling units, arms, items or spheres, fusing into a unit or an
// arms, delivering units or spheres. The materials scroll in a grid; a sale
// or delivery shows how many and what it brings, a fusion what the base
// reaches. The answer goes to the opener's confirmAnswerYes / No with the
// opener's id before the dialog pops.
class UnitListConfirmScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2005;
    static constexpr int TOP_WORK_LAYER = 71;
    static constexpr int LAYER_WINDOW = 96;
    static constexpr int LAYER_GRID = 97;
    static constexpr int YES_TAG = 1;
    static constexpr int NO_TAG = 2;
    static constexpr int MASK_ALPHA = 180;
    static constexpr const char* MASK_NAME = "notice_mask";
    static constexpr const char* LAYOUT = "layout/unit/UnitListConfirm.csv";
    static constexpr const char* LAYOUT_THUM = "layout/unit/UnitListConfThum.csv";
    static constexpr const char* LAYOUT_MIX = "layout/unit/UnitListConfMix.csv";
    static constexpr const char* NO_LABEL = "btn_middle_label_return.png";
    static constexpr const char* NO_NEXT_TEXT = "----";
    enum Action { ACTION_SALE = 0, ACTION_MIX = 1, ACTION_DELIVERY = 2 };
    enum Kind { KIND_UNIT = 0, KIND_ARMS = 1, KIND_ITEM = 2, KIND_SPHERE = 3 };

    // One confirmation kind: texts by key, images by frame name.
    struct KindRow {
        int action;
        int kind;
        const char* title;
        const char* message;
        const char* confirm;
        const char* firstLabel;
        const char* secondLabel;
        const char* secondIcon;
        float iconScale;
        const char* yesLabel;
        int yesSound;
    };
    static const std::vector<KindRow>& kindRows();

    UnitListConfirmScene();
    ~UnitListConfirmScene() override;

    // --- filled by the opener before the push
    void setParam(GameScene* opener, int confirmId, const std::string& text,
                  const engine::RefVector<UserMaterialInfo>& materials, bool mask);
    // Another combination leaves the data as it was.
    void setConfData(int actionType, int kind, int firstValue, int secondValue);
    void setMixInfo(int masterId, MixReachInfo* reach, bool isArms);
    void setNeedOkSeRightButton(bool on) { _noOkSound = on; }

    // --- stages
    void initialize() override;
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    void updateEvent() override;
    void onSceneInvisible() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool touchBackPressed() override;
    void onTouchAndroidBackKey() override { touchBackPressed(); }

    // --- the answers, also for tests
    void answerYes();
    void answerNo();

    const ConfirmData& getConfirmData() const { return _data; }
    int getActionType() const { return _actionType; }
    UnitListDisp* getListDisp() const { return _disp.get(); }
    const engine::Rect& getWindowRect() const { return _windowRect; }
    float getShift() const { return _shift; }
    const std::string& getParamText() const { return _text; }
    // The width both fusion gains are drawn at.
    float getGainWidth(int index) const { return index >= 0 && index < 2 ? _gainWidths[index] : 0; }

private:
    void drawWindow();
    void drawMixInfo(float shift);
    // Label, icon and value centred as one row in the area.
    void drawImgAndNum(const ConfirmDrawParts& parts, const char* area, float shift, float extraSpace);
    float figureWidth(const ConfirmDrawParts& parts) const;
    engine::Rect rectOf(const char* name) const;
    bool isBusy() const;

    engine::RefPtr<GameScene> _opener;
    int _confirmId = 0;
    std::string _text;
    engine::RefVector<UserMaterialInfo> _materials;
    bool _mask = true;
    int _actionType = ACTION_SALE;
    ConfirmData _data;
    int _mixMasterId = 0;
    bool _mixIsArms = false;
    engine::RefPtr<MixReachInfo> _reach;
    bool _noOkSound = false;
    bool _answered = false;
    engine::RefPtr<UnitListDisp> _disp;
    engine::Rect _windowRect;
    float _shift = 0;
    float _gainWidths[2] = {0, 0};
};
