// Scroll lists and rich text at the sizes long screens reach, each against
// the same work at a tenth (or a hundredth) of the size, timed in the same
// iterations: a scrolling update of a column of 1,000 or 10,000 unit rows
// against one of 100; building a column of 1,000 or 10,000 rows against
// one of a tenth; laying out a notice of 5,000 lines through the rich-text
// label against one of 500. The two sides alternate which goes first.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "EngineTestFixture.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "common/Screen.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/ScrlObjectList.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "BenchTiming.h"
#include "BenchWorld.h"

namespace {

using benchtiming::seconds;

using Clock = std::chrono::steady_clock;

constexpr int kLayer = 7;
// A unit list's column: rows of 640 x 120 in an area of 640 x 800 from y 80.
constexpr float kRowWidth = 640, kRowHeight = 120, kAreaTop = 80, kAreaHeight = 800;


using benchworld::World;

// A unit row: its frame, its icon and its name on the layer, moved and shown
// as the list says. Counts its placements.
class UnitRow : public ScrlObject {
public:
    explicit UnitRow(int number) : _number(number) {}
    void addObject(int layer, float x, float y) override {
        _frame = GameSprite::createFill(kRowWidth - 20, kRowHeight - 8, engine::Color3B(40, 36, 60));
        _icon = GameSprite::createFill(96, 96, engine::Color3B(200, 120, 40));
        _name = StringLabel::init("\xE3\x83\xA6\xE3\x83\x8B\xE3\x83\x83\xE3\x83\x88 No." + std::to_string(_number),
                                  engine::Color3B(255, 255, 255), 1, 20);  // ユニット
        LayerManager* layers = LayerManager::getInstance();
        layers->addChild(layer, _frame);
        layers->addChild(layer, _icon);
        if (_name) layers->addChild(layer, _name);
        updatePosition(x, y);
    }
    void updatePosition(float x, float y) override {
        ++placements;
        _frame->setPositionUI(x - (kRowWidth - 20) / 2, y - (kRowHeight - 8) / 2);
        _icon->setPositionUI(x - kRowWidth / 2 + 16, y - 48);
        if (_name) _name->setUIPosition(kLayer, x - kRowWidth / 2 + 128, y - 30);
    }
    void setVisible(bool visible) override {
        _frame->setVisible(visible);
        _icon->setVisible(visible);
        if (_name) _name->setVisible(visible);
    }
    static long placements;

private:
    int _number;
    GameSprite* _frame = nullptr;  // on the layer
    GameSprite* _icon = nullptr;
    StringLabel* _name = nullptr;
};
long UnitRow::placements = 0;

ScrlObjectList* buildColumn(int rows) {
    ScrlObjectList* list = ScrlObjectList::create(kLayer, 0, kAreaTop, kRowWidth, kAreaHeight, kRowWidth, kRowHeight, 0);
    list->setLoop(false);
    list->setVertivalScrlFlg(true);
    for (int i = 0; i < rows; ++i) list->addObject(new UnitRow(i + 1));
    return list;
}

// A finger's drag, 200 updates down then 200 back up, 7,360 units each way.
float dragSpeed(int64_t update) { return (update / 200) % 2 == 0 ? 40.0f : -40.0f; }

void scrollOnce(ScrlObjectList* list, float speed) {
    list->setAccel(speed);
    list->update();
}

// One scrolling update of a column of range(0) rows against one of 100 rows,
// both dragged the same way over the same rows' worth of distance; the long
// one in its middle.
void BM_ScrollListUpdate(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    World world;
    ScrlObjectList* measured = buildColumn(rows);
    ScrlObjectList* reference = buildColumn(100);
    measured->setScrl(0, float(rows / 2) * kRowHeight);
    reference->setScrl(0, 1000);
    engine::AutoreleasePool::getInstance()->clear();
    double measuredTime = 0, referenceTime = 0;
    std::vector<double> ratios;
    long placed = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const float speed = dragSpeed(n);
        const bool measuredFirst = n % 2 == 0;
        const Clock::time_point a = Clock::now();
        const long before = UnitRow::placements;
        scrollOnce(measuredFirst ? measured : reference, speed);
        const long between = UnitRow::placements;
        const Clock::time_point b = Clock::now();
        scrollOnce(measuredFirst ? reference : measured, speed);
        const Clock::time_point c = Clock::now();
        placed += measuredFirst ? between - before : UnitRow::placements - between;
        const double first = seconds(a, b), second = seconds(b, c);
        measuredTime += measuredFirst ? first : second;
        referenceTime += measuredFirst ? second : first;
        ratios.push_back(measuredFirst ? first / second : second / first);
        state.SetIterationTime(measuredFirst ? first : second);
        ++n;
    }
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["measured_us"] = measuredTime * 1e6 / double(n);
    state.counters["reference_us"] = referenceTime * 1e6 / double(n);
    state.counters["placed_per_update"] = double(placed) / double(n);
    measured->release();
    reference->release();
    World::endFrame(kLayer);
}

// Building a column of range(0) rows against building one of a tenth.
void BM_ScrollListBuild(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    World world;
    double measuredTime = 0, referenceTime = 0;
    std::vector<double> ratios;
    int64_t n = 0;
    for (auto _ : state) {
        const bool measuredFirst = n % 2 == 0;
        const Clock::time_point a = Clock::now();
        ScrlObjectList* first = buildColumn(measuredFirst ? rows : rows / 10);
        const Clock::time_point b = Clock::now();
        ScrlObjectList* second = buildColumn(measuredFirst ? rows / 10 : rows);
        const Clock::time_point c = Clock::now();
        if (first->getCount() + second->getCount() != rows + rows / 10) {
            state.SkipWithError("a row went missing");
            return;
        }
        const double firstTime = seconds(a, b), secondTime = seconds(b, c);
        measuredTime += measuredFirst ? firstTime : secondTime;
        referenceTime += measuredFirst ? secondTime : firstTime;
        ratios.push_back(measuredFirst ? firstTime / secondTime : secondTime / firstTime);
        state.SetIterationTime(measuredFirst ? firstTime : secondTime);
        first->release();
        second->release();
        World::endFrame(kLayer);
        ++n;
    }
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["measured_ms"] = measuredTime * 1e3 / double(n);
    state.counters["reference_ms"] = referenceTime * 1e3 / double(n);
}

// A notice as the game writes one: headings, colour and size runs, lines of
// prose that wrap in the box, empty lines.
std::string notice(int lines) {
    static const char* const kLines[] = {
        "<center><size=24>\xE3\x80\x90\xE9\x96\x8B\xE5\x82\xAC\xE4\xB8\xAD\xE3\x80\x91</size></center>",  // 【開催中】
        "<color=255:200:0>\xE9\x99\x90\xE5\xAE\x9A\xE5\x8F\xAC\xE5\x96\x9A</color>\xE3\x81\xAE"
        "\xE3\x81\x8A\xE7\x9F\xA5\xE3\x82\x89\xE3\x81\x9B",  // 限定召喚のお知らせ
        "\xE6\x9C\x9F\xE9\x96\x93\xE4\xB8\xAD\xE3\x80\x81\xE5\xAF\xBE\xE8\xB1\xA1\xE3\x81\xAE"
        "\xE3\x82\xAF\xE3\x82\xA8\xE3\x82\xB9\xE3\x83\x88\xE3\x82\x92\xE3\x82\xAF\xE3\x83\xAA"
        "\xE3\x82\xA2\xE3\x81\x99\xE3\x82\x8B\xE3\x81\xA8\xE3\x80\x81\xE5\xA0\xB1\xE9\x85\xAC"
        "\xE3\x81\x8C<size=24>2</size>\xE5\x80\x8D\xE3\x81\xAB\xE3\x81\xAA\xE3\x82\x8A\xE3\x81"
        "\xBE\xE3\x81\x99\xE3\x80\x82",  // 期間中、対象のクエストをクリアすると、報酬が2倍になります。
        "",
        "<color=255:64:64>\xE2\x80\xBB</color>\xE5\xA0\xB1\xE9\x85\xAC\xE3\x81\xAF 12/31 23:59 "
        "\xE3\x81\xBE\xE3\x81\xA7",  // ※報酬は 12/31 23:59 まで
    };
    std::string text;
    for (int i = 0; i < lines; ++i) {
        if (i > 0) text += "<br>";
        text += kLines[i % 5];
    }
    return text;
}

StringLabelList* makeNoticeLabel() {
    StringLabelList* label = StringLabelList::create();
    label->retain();
    label->setBasePosition(40, 120);
    label->setBaseAlign(1);
    label->setBaseFontSize(20);
    label->setWidth(560);
    label->setHeight(700);
    label->setLineSpace(4);
    return label;
}

// Laying a notice of range(0) lines out again in the rich-text label (the
// runs it shows are replaced), against a notice of a tenth.
void BM_RichTextLayout(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    World world;
    const std::string longText = notice(lines);
    const std::string shortText = notice(lines / 10);
    StringLabelList* measured = makeNoticeLabel();
    StringLabelList* reference = makeNoticeLabel();
    measured->changeString(longText);
    reference->changeString(shortText);
    double measuredTime = 0, referenceTime = 0;
    std::vector<double> ratios;
    int64_t n = 0;
    for (auto _ : state) {
        const bool measuredFirst = n % 2 == 0;
        const Clock::time_point a = Clock::now();
        if (measuredFirst) measured->changeString(longText);
        else reference->changeString(shortText);
        const Clock::time_point b = Clock::now();
        if (measuredFirst) reference->changeString(shortText);
        else measured->changeString(longText);
        const Clock::time_point c = Clock::now();
        const double first = seconds(a, b), second = seconds(b, c);
        measuredTime += measuredFirst ? first : second;
        referenceTime += measuredFirst ? second : first;
        ratios.push_back(measuredFirst ? first / second : second / first);
        state.SetIterationTime(measuredFirst ? first : second);
        engine::AutoreleasePool::getInstance()->clear();
        ++n;
    }
    state.counters["ratio"] = benchtiming::median(ratios);
    state.counters["measured_ms"] = measuredTime * 1e3 / double(n);
    state.counters["reference_ms"] = referenceTime * 1e3 / double(n);
    state.counters["runs"] = double(measured->getCountLines());
    measured->release();
    reference->release();
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace

BENCHMARK(BM_ScrollListUpdate)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollListBuild)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RichTextLayout)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);
