#pragma once
#include "HostSceneApplication.h"
#include "base/Ref.h"

class UnitEqpSphereScene;

namespace host {

// Runs the sphere equipment unit list (2500) over a demo box, then opens the
// sphere choice (2510) of its first unit, which wears two spheres in its
// three slots; twelve spheres of three types, one worn by another unit.
class SphereChoiceDemoApplication : public HostSceneApplication {
public:
    // The frame the host taps the unit on the list.
    static constexpr int OPEN_FRAME = 10;
    SphereChoiceDemoApplication();
    ~SphereChoiceDemoApplication() override;
    bool afterFrame(int frame, engine::GLView* view, engine::GLContext* context) override;

protected:
    GameScene* makeScene() override;

private:
    engine::RefPtr<UnitEqpSphereScene> _list;
    bool _opened = false;
    bool _reported = false;
};

}  // namespace host
