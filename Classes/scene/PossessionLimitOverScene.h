#pragma once
#include <string>
#include <vector>

#include "scene/ModalDialogBaseScene.h"

class StringLabelList;

// The dialog of a full box (units, items, spheres, weapons) on the system
// dialog layer: the count against the limit and only ways that free space or
// enlarge the box. Each button changes, through the step scene, to the scene
// the factory builds for its id, with the dialog's back scene id handed on.
// The heroine set offers only the sell list. There is no close button.
class PossessionLimitOverScene : public ModalDialogBaseScene {
public:
    static constexpr const char* MASK_NAME = "possesion_limit_over";
    static constexpr const char* FONT = "TT_RodinNTLG-B.ttf";
    enum Kind { UNIT = 0, ITEM = 1, SPHERE = 2, WEAPON = 3 };

    struct Param {
        int kind = UNIT;
        bool heroine = false;
        int backSceneId = SCENE_ID_NONE;
        int current = 0;
        int maximum = 0;
    };
    struct Button {
        float x = 0, y = 0;
        std::string label;
        int targetSceneId = SCENE_ID_NONE;
    };
    // The window and buttons for a message of that height.
    struct Plan {
        int rows = 1;
        float x = 0, y = 0, width = 540, height = 0;
        std::vector<Button> buttons;  // left, right, centre, those that exist
    };
    static Plan plan(const Param& param, int screenWidth, float messageHeight);
    // "POSSESSION_LIMIT_OVER_" + box + "_" + wording + "_" + part.
    static std::string textKey(const Param& param, const std::string& part);

    explicit PossessionLimitOverScene(const Param& param);

    void initialize() override;
    void onSceneInvisible() override;
    void updateEvent() override {}
    void initSubHeader() override {}

    const Param& getParam() const { return _param; }
    const Plan& getPlan() const { return _plan; }
    StringLabelList* getMessageLabel() const { return _message; }
    // What a press of the button does (the buttons call it).
    void press(const Button& button);

private:
    Param _param;
    Plan _plan;
    StringLabelList* _message = nullptr;  // a child of the system dialog layer
};
