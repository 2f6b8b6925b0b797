// Character talk on a story stage like the demo's: ten characters with ten
// open balloons and five masks (35 registered objects, counted at the end),
// each balloon typing a two-line line of Japanese through its own text
// manager, played from the script's start frame by frame at the script's
// speed 1x and 4x until every line is shown. The plain reference, timed in
// the same iterations: ten labels on a layer beside twenty bare sprites,
// each label's string growing by the characters its balloon showed in that
// frame.
//
// The backlog: 1,000 lines (a name and a two-line text each) added to one
// backlog, every earlier entry moving up by the new one's height, against
// the same labels laid out once each under one node.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "base/AutoreleasePool.h"
#include "core/Node.h"
#include "nodes/Sprite.h"
#include "script/GmHCHR.h"
#include "script/LayoutMng.h"
#include "script/LogMsg.h"
#include "script/Script.h"
#include "ui/LayerManager.h"
#include "ui/StringLabel.h"

namespace {

constexpr int kStage = 46;
constexpr int kSpeakers = 10;
constexpr int kLines = 1000;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrameCap = 100000;

// Twelve kana a half line, the way the story's lines run.
const std::string kKana = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B";  // 6

std::string firstHalf(int n) { return kKana + kKana + std::to_string(n % 10); }
std::string secondHalf() { return kKana + "\xE3\x80\x82"; }
std::string line(int n) { return firstHalf(n) + "<br>" + secondHalf(); }

// The text's characters (code points), for the plain side's prefixes.
std::vector<size_t> charEnds(const std::string& text) {
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ends.push_back(i < text.size() ? i : text.size());
    }
    return ends;
}

// The balloon window and the characters' layouts, as the story archive's tables give them.
void loadLayouts() {
    CLayoutMng::ClearLayout();
    std::string rows = "*SCRWIND_0000,TALK,kind,Tex9,#\n*SCRWIND_0000,TALK,font,28,#\n";
    for (int i = 0; i < kSpeakers; ++i) {
        const std::string n = std::to_string(i);
        rows += "*SCRWIND_0000,TALK,form,f" + n + "," + std::to_string(20 + 10 * i) + "&" + std::to_string(100 + 90 * i) +
                ",420&150,#\n";
        rows += "*LAYOUT_0000,C" + n + ",body,base,chara/c" + n + ".png,0,0,0,0,240,300,0,#\n";
        rows += "*LAYOUT_0000,C" + n + ",face,f01,chara/c" + n + "_face.png,76,20,0,0,88,88,chara/c" + n +
                "_face.png,0,0,88,88,#\n";
    }
    CLayoutMng::shared()->AddRows(rows);
}

std::string stageScript() {
    std::string text;
    for (int i = 0; i < kSpeakers; ++i) {
        const std::string n = std::to_string(i);
        text += "*HCHR_ENT00,param=C" + n + ":Speaker" + n + ":N$C" + n + ":P$" + std::to_string(60 * i) +
                "&500:0:Z$10:0:0,#\n";
        if (i % 2 == 0) text += "*MSKS_0001,param=MASK" + n + ":0:" + std::to_string(100 * i) + ":640:80:0&0&0:120,#\n";
    }
    // Each talk keeps the others' balloons open: nobody's focus moves.
    for (int i = 0; i < kSpeakers; ++i) {
        const std::string n = std::to_string(i);
        text += "*HCHR_TK00,param=C" + n + ":L$TALK&f" + n + ":nowait:0:focusoff:0:0,msg=" + line(i) + ",#\n";
    }
    return text + "*MSYN_0000,#\n";
}

// Steps the stage until every line is shown; each frame's shown counts go to
// shown (one row a frame, one count a balloon) and the objects registered at
// the end to registered, when given.
int playStage(float speed, std::vector<std::vector<int>>* shown, int* registered = nullptr) {
    CScript script;
    script.init(kStage, nullptr);
    loadLayouts();  // an interpreter reads the tables anew as it starts
    script.setSpeed(speed);
    script.makeCmdList(stageScript());
    const int last = static_cast<int>(script.getCmdList().size()) - 1;
    int frames = 0;
    do {
        script.ExcCmd(kFrame);
        ++frames;
        if (shown) {
            std::vector<int> row;
            for (int i = 0; i < kSpeakers; ++i) {
                CGmHCHR* speaker = script.getCharacter("C" + std::to_string(i));
                CTagMesMng* mng = speaker ? speaker->getTalk().mng : nullptr;
                CTagMessege* message = mng ? mng->getMessage(0) : nullptr;
                row.push_back(message ? message->getShownCount() : 0);
            }
            shown->push_back(row);
        }
        // The managers learn of text added in a frame at the next one's update.
    } while ((frames < 2 || script.getProgramCounter() < last || !script.allMessagesComplete()) &&
             frames < kFrameCap);
    if (registered) {
        *registered = 0;
        script.getResMng().forEachCOpeNodeIf([registered](const std::string&, COpeNodeIf*) { ++*registered; });
    }
    engine::AutoreleasePool::getInstance()->clear();
    return frames;
}

void BM_ScriptTalkStage(benchmark::State& state) {
    const float speed = static_cast<float>(state.range(0));
    benchworld::World world;
    std::vector<std::vector<int>> shown;
    int registered = 0;
    const int frames = playStage(speed, &shown, &registered);
    const int total = static_cast<int>(charEnds(firstHalf(0) + secondHalf()).size());
    if (frames >= kFrameCap || shown.empty() || shown.back() != std::vector<int>(kSpeakers, total)) {
        state.SkipWithError("the lines were never all shown");
        return;
    }
    std::vector<std::string> plains;
    std::vector<std::vector<size_t>> ends;
    for (int i = 0; i < kSpeakers; ++i) {
        plains.push_back(firstHalf(i) + "\n" + secondHalf());
        ends.push_back(charEnds(plains.back()));
    }
    const auto measured = [&] { return playStage(speed, nullptr) == frames; };
    const auto plain = [&] {
        std::vector<StringLabel*> labels;
        for (int i = 0; i < kSpeakers; ++i) {
            labels.push_back(StringLabel::init(" ", engine::Color3B(48, 32, 16), 28));
            LayerManager::getInstance()->addChild(kStage, labels.back());
        }
        for (int i = 0; i < 2 * kSpeakers; ++i) LayerManager::getInstance()->addChild(kStage, engine::Sprite::create());
        std::vector<int> had(kSpeakers, 0);
        for (const auto& row : shown) {
            for (int i = 0; i < kSpeakers; ++i) {
                const int count = std::min<int>(row[i], static_cast<int>(ends[i].size()));
                if (count == had[i] || count <= 0) continue;
                had[i] = count;
                labels[i]->setString(plains[i].substr(0, ends[i][count - 1]));
            }
        }
        benchworld::World::endFrame(kStage);
    };
    benchtiming::TurnTimes times;
    if (!benchtiming::timeInTurns(state, measured, plain, times)) {
        state.SkipWithError("the stage did not play the same frames again");
        return;
    }
    benchtiming::reportPerFrame(state, times, static_cast<double>(frames) * static_cast<double>(times.ratios.size()));
    state.counters["frames"] = frames;
    state.counters["registered"] = registered;
    CLayoutMng::ClearLayout();
}

void BM_ScriptBacklog(benchmark::State& state) {
    benchworld::World world;
    std::vector<std::string> texts, plains;
    for (int i = 0; i < kLines; ++i) {
        texts.push_back(line(i));
        plains.push_back(firstHalf(i) + "\n" + secondHalf());
    }
    size_t entries = 0;
    const auto measured = [&] {
        auto log = std::make_unique<CLogMsg>();
        log->setWidth(566);
        for (int i = 0; i < kLines; ++i) log->add("Speaker" + std::to_string(i % kSpeakers), texts[i], nullptr, "");
        entries = log->getEntries().size();
        log.reset();
        engine::AutoreleasePool::getInstance()->clear();
        return entries == static_cast<size_t>(kLines);
    };
    const auto plain = [&] {
        engine::RefPtr<engine::Node> base(engine::Node::create());
        float y = 0;
        for (int i = 0; i < kLines; ++i) {
            engine::Node* entry = engine::Node::create();
            StringLabel* name = StringLabel::init("Speaker" + std::to_string(i % kSpeakers), engine::Color3B(92, 108, 108), 22);
            StringLabel* text = StringLabel::init(plains[i], engine::Color3B(25, 25, 25), 22);
            name->setPosition(engine::Vec2(65, 16));
            text->setPosition(engine::Vec2(65, -13));
            entry->addChild(name, 10);
            entry->addChild(text, 10);
            entry->addChild(engine::Sprite::create(), 1);
            y += 106;
            entry->setPosition(engine::Vec2(566, -y));
            base->addChild(entry);
        }
        base = nullptr;
        engine::AutoreleasePool::getInstance()->clear();
    };
    benchtiming::TurnTimes times;
    if (!benchtiming::timeInTurns(state, measured, plain, times)) {
        state.SkipWithError("the backlog lost lines");
        return;
    }
    const double lines = static_cast<double>(kLines) * static_cast<double>(times.ratios.size());
    state.counters["ratio"] = benchtiming::median(times.ratios);
    state.counters["line_us"] = times.measured * 1e6 / lines;
    state.counters["plain_line_us"] = times.plain * 1e6 / lines;
    state.counters["lines"] = static_cast<double>(entries);
}

}  // namespace

BENCHMARK(BM_ScriptTalkStage)->Arg(1)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScriptBacklog)->UseManualTime()->Unit(benchmark::kMillisecond);
