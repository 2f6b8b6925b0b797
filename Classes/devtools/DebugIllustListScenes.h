#pragma once
#include <vector>

#include "base/Ref.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "scene/GameScene.h"

// The illustration lists: every unit (with a thumbnail file) or every
// summoner arms, by id, one 96-unit row each; a row opens its adjuster.
class DebugIllustListBaseScene : public GameScene {
public:
    static constexpr int ROW_LAYER = 2;
    static constexpr int BAR_LAYER = 3;
    static constexpr int BACK_LAYER = 4;
    static constexpr int BACK_TAG = 1000;
    static constexpr int ROW_TAG = 1001;
    static constexpr float ROW_HEIGHT = 96;

    void initialize() override;
    void onSceneVisible() override;
    void onSceneInvisible() override {}
    void initConnect() override { setUseConnectScene(false); }
    void loadFiles() override {}
    void updateEvent() override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The y of each drawn row by its tag, and the scroll content length.
    struct Row {
        int tag;
        float y;
        bool grey;
    };
    const std::vector<Row>& getRows() const { return _rows; }
    int getContentLength() const { return _contentLength; }

protected:
    virtual void bindGroups() = 0;
    virtual size_t collect() = 0;
    // False: the record draws no row.
    virtual bool drawRow(size_t i, float y) = 0;
    virtual GameScene* makeAdjuster(size_t i) = 0;

private:
    std::vector<Row> _rows;
    int _contentLength = 0;
};

class DebugUnitIllustListScene : public DebugIllustListBaseScene {
public:
    const std::vector<engine::RefPtr<UnitMst>>& getEntries() const { return _entries; }

protected:
    void bindGroups() override;
    size_t collect() override;
    bool drawRow(size_t i, float y) override;
    GameScene* makeAdjuster(size_t i) override;

private:
    std::vector<engine::RefPtr<UnitMst>> _entries;
};

class DebugArmsIllustListScene : public DebugIllustListBaseScene {
public:
    const std::vector<engine::RefPtr<ArmsMst>>& getEntries() const { return _entries; }

protected:
    void bindGroups() override;
    size_t collect() override;
    bool drawRow(size_t i, float y) override;
    GameScene* makeAdjuster(size_t i) override;

private:
    std::vector<engine::RefPtr<ArmsMst>> _entries;
};
