// Script message text: ten messages of 100 mixed characters (letters,
// Japanese, a name with an emoji, colour, size, shadow and wait tags) laid
// out by a text manager and revealed frame by frame at the script's speed
// 1x and 4x, against a plain typewriter timed in the same iterations: one
// label whose string grows by the same characters in the same frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "BenchWorld.h"
#include "base/AutoreleasePool.h"
#include "script/MesRect.h"
#include "script/TagMessage.h"
#include "ui/LayerManager.h"
#include "ui/StringLabel.h"

namespace {

constexpr int kLayer = 9;
constexpr int kMessages = 10;

// 100 characters: 60 letters and spaces, 36 Japanese, an emoji, and tags.
std::string message(int n) {
    const std::string kana = "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88\xE3\x81\x8A\xE3\x81\x8B";  // 6
    std::string text = "<color=ffcc00>Rem\xF0\x9F\x98\x80</color> ";  // 5
    text += "<shadow>" + kana + kana + "</shadow> said the quiet words ";  // 12 + 22
    text += "<size=40>" + kana + "</size><wait=1>";                       // 6
    text += "and the morning came over the hills " + kana + kana + kana;   // 36 + 18
    text += std::to_string(n % 10);                                         // 1
    return text;
}

// The characters each frame shows, as the plain side types them.
std::vector<std::string> typedPrefixes(const std::string& plain, int perFrame) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < plain.size()) {
        for (int i = 0; i < perFrame && pos < plain.size(); ++i) {
            int w = 0;
            pos += CTagString::measureChar(plain, pos, 32, &w);
        }
        out.push_back(plain.substr(0, pos));
    }
    return out;
}

void BM_ScriptTextReveal(benchmark::State& state) {
    const float speed = static_cast<float>(state.range(0));
    benchworld::World world;
    std::vector<std::string> texts;
    for (int i = 0; i < kMessages; ++i) texts.push_back(message(i));
    int frames = 0;
    const auto measured = [&] {
        CTagMesMng mng;
        mng.init();
        mng.setMesRect(std::make_shared<CMesRect>(20, 20, 600, 300, kLayer));
        for (const auto& text : texts) mng.add(text);
        frames = 0;
        while (!mng.isFinish() && frames < 100000) {
            mng.update(speed / 60.0f);
            mng.disp(0);
            ++frames;
        }
        mng.Release(-1);
        benchworld::World::endFrame(kLayer);
        return true;
    };
    // One label per message grows by the characters a frame at this speed shows.
    const int perFrame = speed >= 4 ? 2 : 1;
    std::vector<std::vector<std::string>> prefixes;
    for (const auto& text : texts) {
        std::string plain;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '<') i = text.find('>', i);
            else plain += text[i];
        }
        prefixes.push_back(typedPrefixes(plain, perFrame));
    }
    const auto plainSide = [&] {
        for (const auto& steps : prefixes) {
            StringLabel* label = StringLabel::init(" ", engine::Color3B(255, 255, 255), 32);
            LayerManager::getInstance()->addChild(kLayer, label);
            for (const auto& prefix : steps) label->setString(prefix);
        }
        benchworld::World::endFrame(kLayer);
    };
    benchtiming::TurnTimes times;
    if (!benchtiming::timeInTurns(state, measured, plainSide, times)) {
        state.SkipWithError("the reveal did not run");
        return;
    }
    const double iterations = static_cast<double>(times.ratios.size());
    state.counters["ratio"] = benchtiming::median(times.ratios);
    state.counters["frames"] = frames;
    state.counters["frame_us"] = frames > 0 ? times.measured * 1e6 / iterations / frames : 0;
    state.counters["plain_frame_us"] = frames > 0 ? times.plain * 1e6 / iterations / frames : 0;
}

}  // namespace

BENCHMARK(BM_ScriptTextReveal)->Arg(1)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond);
