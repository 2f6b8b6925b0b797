#pragma once
// An application that opens nothing (the engine's openURL records the
// address), and the addresses it was asked to open since the last look.
#include <string>

#include "core/Application.h"

namespace tv2test {

class UrlRecordingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    // The address opened since the last call, "" for none, a count for several.
    std::string takeOpened() {
        const int count = getOpenURLCount() - _taken;
        _taken = getOpenURLCount();
        if (count == 0) return "";
        return count == 1 ? getLastOpenedURL() : "(" + std::to_string(count) + " URLs opened)";
    }

private:
    int _taken = 0;
};

}  // namespace tv2test
