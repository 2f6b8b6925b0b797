#pragma once
#include <string>

#include "devtools/CDebGroupButton.h"
#include "devtools/GameSceneSimple.h"

namespace engine {
class Label;
}

// The script engine's change notes, newest first, with a way back to the
// first script list.
class CDebRevisionScene : public GameSceneSimple {
public:
    static constexpr int CONTENT_LAYER = 22;
    static constexpr int BAR_LAYER = 23;

    static const std::string& revisionText();

    void initialize() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::Label* getTextLabel() const { return _text; }
    const CDebGroupButton& getButtons() const { return _buttons; }

private:
    CDebGroupButton _buttons;
    engine::Label* _text = nullptr;
};
