#pragma once
// A test screen that records every view event it hears (name, params), in
// order; a test subscribes it with addCustomEvent.
#include <string>
#include <utility>
#include <vector>

#include "scene/GameScene.h"

namespace viewtest {

using Heard = std::vector<std::pair<std::string, std::string>>;

class EventRecordingScene : public GameScene {
public:
    bool doCustomEvent(const std::string& name, const std::string& params) override {
        heard.emplace_back(name, params);
        return true;
    }
    Heard heard;
};

}  // namespace viewtest
