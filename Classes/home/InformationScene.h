#pragma once
#include "scene/WebViewScene.h"

// The notice screens' web view step: a web view scene the notice detail
// builds on, with nothing of its own yet.
class InformationScene : public WebViewScene {
public:
    InformationScene() { setName("InformationScene"); }
};
