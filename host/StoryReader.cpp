/*
 * Plays the reader of a story: it watches the script for a wait, lets it stand for a number of
 * frames, then logs it, takes a shot if wanted and taps. StoryReader::afterFrame drives this once
 * per frame and relies on the free functions to tell a tap wait, a fully shown line and an open
 * choice apart. A wait is known by the script's program counter, and its frame count starts over
 * when the counter or the story changes. Shot and logs come before the tap, because the tap
 * changes what is on screen.
 */
#include "StoryReader.h"

#include "ViewTap.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "base/Log.h"
#include "core/Director.h"
#include "core/GLView.h"
#include "gl/GLContext.h"
#include "image/Image.h"
#include "nodes/Sprite.h"
#include "script/BaseEventScene.h"
#include "script/CUIFeedArrow2.h"
#include "script/CombSprite.h"
#include "script/GmHCHR.h"
#include "script/MesRect.h"
#include "script/Script.h"
#include "script/ScriptDlg.h"

namespace host {

namespace {
const char* kTag = "story";

// The frame's pixel (rows from the top), clamped into the frame.
const uint8_t* pixelAt(engine::Image* frame, int x, int y) {
    // Clamping matters for callers that pass the position of a character, which may stand partly
    // or wholly outside the screen.
    const int w = frame->getWidth(), h = frame->getHeight();
    x = x < 0 ? 0 : x >= w ? w - 1 : x;
    y = y < 0 ? 0 : y >= h ? h - 1 : y;
    return frame->getData() + (static_cast<size_t>(y) * w + x) * 4;
}
}  // namespace

// Either wait bit is enough, a plain tap or a tap on a message. A story that has begun to exit no
// longer counts as waiting, whatever its bits say.
bool isWaitingForTap(BaseEventScene* story) {
    if (!story || story->getExitKind() != BaseEventScene::EXIT_NONE) return false;
    return (story->getCScript().getWaitBits() & (CScript::kWaitTap | CScript::kWaitMessageTap)) != 0;
}

bool isWaitingForAnswer(BaseEventScene* story) {
    return story && story->getExitKind() == BaseEventScene::EXIT_NONE && story->getCScript().isChoiceOpen();
}

namespace {

// A line waits to be read once all of it is shown and its feed arrow is up
// (or hidden for good): a tap before would only show the rest.
bool isReadable(CScript& script) {
    // A plain tap wait has no text to finish, so it is ready at once; the checks below apply to
    // message waits only.
    if (!(script.getWaitBits() & CScript::kWaitMessageTap)) return true;
    if (!script.allMessagesComplete()) return false;
    const CUIFeedArrow2* arrow = script.getFeedArrow();
    return script.isArrowHidden() || !arrow || arrow->isVisible();
}

// Null when no node is registered under "dlg" or when it is of another type; tapAnswer treats both
// as a choice without answers.
CScriptDlg* choiceDialog(CScript& script) {
    COpeNodeIf* entry = script.getResMng().getCOpeNodeIf("dlg");
    return entry ? dynamic_cast<CScriptDlg*>(entry->getNode()) : nullptr;
}

// The backlog's newest line on one log line, and each open balloon with
// what it shows beside its text.
void logLine(CScript& script) {
    const auto& entries = script.getResMng().getLogMsg().getEntries();
    if (entries.empty()) return;
    // A copy, so that turning line breaks into spaces for the log leaves the backlog entry as it
    // is.
    std::string text = entries.back()->text;
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    ENGINE_LOGI(kTag, "line of %s: \"%s\"", entries.back()->name.c_str(), text.c_str());
    CScript::CharacterMap characters;
    script.GetCGmHCHRList("ALL", characters);
    // The script has one feed arrow for all balloons, so the loop compares its parent with each
    // balloon's base node to tell which one carries it.
    const CUIFeedArrow2* arrow = script.getFeedArrow();
    for (const auto& [name, character] : characters) {
        if (!character) continue;
        const CGmHCHR::CFukidasiInfo& talk = character->getTalk();
        if (!talk.balloon || !talk.balloon->isOpen()) continue;
        engine::Node* node = talk.balloon->GetBaseNode();
        const engine::Sprite* face = talk.getThumbnail();
        ENGINE_LOGI(kTag, "balloon of %s open: face picture %s, feed arrow %s", name.c_str(),
                    face && node && face->getParent() == node && face->isVisible() ? "shown" : "none",
                    arrow && node && arrow->getParent() == node && arrow->isVisible() ? "shown" : "none");
    }
}

}  // namespace

// Stricter than isWaitingForTap: a message that is still being written out is waiting for a tap
// but is not ready to read.
bool isReadyToRead(BaseEventScene* story) { return isWaitingForTap(story) && isReadable(story->getCScript()); }

void StoryReader::logColours(BaseEventScene* story, engine::GLContext* context) const {
    engine::Node* top = story->getMaskBand().getTop();
    engine::Image* frame = engine::captureFrame(context);
    if (!top || !frame) {
        ENGINE_LOGI(kTag, "no letterbox bands to look at");
        return;
    }
    // The design height maps onto the frame whole (the story runs at the game's design size).
    const float design = engine::Director::getInstance()->getWinSize().height;
    const int h = frame->getHeight(), w = frame->getWidth();
    const float band = top->getContentSize().height;
    // Takes a height in UI units from the top and returns the colour there as text. With a design
    // height of 1000 and a band of 100, the three calls below read at 50, 150 and 950: mid top
    // band, just under it, and mid bottom band.
    auto at = [&](float uiY) {
        // The middle column: the menu's two toggles lie over the bottom band at its sides.
        const uint8_t* p = pixelAt(frame, w / 2, static_cast<int>(uiY * static_cast<float>(h) / design));
        char text[32];
        std::snprintf(text, sizeof text, "%d %d %d", p[0], p[1], p[2]);
        return std::string(text);
    };
    ENGINE_LOGI(kTag, "top band rgb %s, stage below it rgb %s, bottom band rgb %s", at(band * 0.5f).c_str(),
                at(band * 1.5f).c_str(), at(design - band * 0.5f).c_str());
    // Each character at the middle of its sprite.
    CScript::CharacterMap characters;
    story->getCScript().GetCGmHCHRList("ALL", characters);
    const float designWidth = engine::Director::getInstance()->getWinSize().width;
    for (const auto& [name, character] : characters) {
        CombSprite* sprite = character ? character->getCombSprite() : nullptr;
        if (!sprite) continue;
        // The local y is negative because the sprite's middle is taken half its height below its
        // origin.
        const engine::Vec2 middle =
            sprite->convertToWorldSpace(engine::Vec2(sprite->getWidth() * 0.5f, -sprite->getHeight() * 0.5f));
        const int x = static_cast<int>(middle.x * static_cast<float>(w) / designWidth);
        // World y grows upwards while frame rows count from the top, hence design - middle.y. The
        // pixel is whatever was drawn last there, so a mask or balloon over the character shows in
        // it.
        const uint8_t* p = pixelAt(frame, x, static_cast<int>((design - middle.y) * static_cast<float>(h) / design));
        ENGINE_LOGI(kTag, "character %s brightness %d opacity %d rgb %d %d %d", name.c_str(), sprite->getBrightness(),
                    sprite->getOpacity(), p[0], p[1], p[2]);
    }
}

bool StoryReader::shoot(bool choice, int frame, int pc, engine::GLContext* context) {
    const char* kind = choice ? "waits for an answer" : "waits for a tap";
    // Without a shot directory or a context the wait is only logged, and true is returned so that
    // a run without shots does not count as failed.
    if (_shotDir.empty() || !context) {
        ENGINE_LOGI(kTag, "frame %d: %s at command %d", frame, kind, pc);
        return true;
    }
    char name[48];
    // The number is that of the tap about to be made, as _taps grows only afterwards: the first
    // wait at command 12 gives "01_story_wait_12.png". The longest possible name is 40 characters,
    // so the buffer holds it.
    std::snprintf(name, sizeof name, "%02d_story_%s_%d.png", _taps + 1, choice ? "choice" : "wait", pc);
    const std::string path = (std::filesystem::path(_shotDir) / name).string();
    const bool ok = _shots.take(path, context);
    ENGINE_LOGI(kTag, "frame %d: %s at command %d: shot %s", frame, kind, pc, name);
    return ok;
}

void StoryReader::tapAnswer(BaseEventScene* story, engine::GLView* view, int frame, int pc) {
    CScriptDlg* dialog = choiceDialog(story->getCScript());
    const size_t count = dialog ? dialog->getItemCount() : 0;
    // Also covers a missing dialog, which counts as zero answers; past this point dialog is not
    // null and count is at least 1.
    if (count == 0) {
        ENGINE_LOGI(kTag, "frame %d: the choice at command %d has no answer to tap", frame, pc);
        return;
    }
    // ANSWER counts from 1 and is capped at the number of answers. Were it 2, a dialog of three
    // would give index 1 and a dialog of one index 0.
    const size_t index = std::min(static_cast<size_t>(ANSWER), count) - 1;
    engine::Sprite* answer = dialog->getFrame(index);
    const engine::Size size = answer->getContentSize();
    const engine::Vec2 middle = answer->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    const bool darkened = story->getCScript().getResMng().getCOpeNodeIf("DlG_ScreenMsk") != nullptr;
    ENGINE_LOGI(kTag, "frame %d: taps answer %zu of %zu at (%.0f, %.0f), the stage %s", frame, index + 1, count,
                middle.x, middle.y, darkened ? "darkened" : "not darkened");
    tapDesignAt(view, middle);
}

bool StoryReader::afterFrame(int frame, BaseEventScene* story, engine::GLView* view, engine::GLContext* context) {
    // A new story may wait at the same command number as the last one, so the remembered position
    // is dropped when the story changes.
    if (!_story.is(story)) {
        _story.mark(story);
        _waitingAt = -1;
    }
    const bool answer = isWaitingForAnswer(story);
    // An open choice is taken as it is, without the check for a readable line. Anything else that
    // is not ready clears the position, so the frame count starts anew at the next wait.
    if (!answer && (!isWaitingForTap(story) || !isReadable(story->getCScript()))) {
        _waitingAt = -1;
        return true;
    }
    const int pc = story->getCScript().getProgramCounter();
    if (pc != _waitingAt) {
        _waitingAt = pc;
        _waitFrames = 0;
    }
    // The first ready frame counts as 1, so the tap falls on frame READ_FRAMES of the wait.
    // Without a view nothing is shot or tapped.
    if (++_waitFrames < READ_FRAMES || !view) return true;
    const bool ok = shoot(answer, frame, pc, context);
    if (!answer) {
        if (!_shotDir.empty() && context) logColours(story, context);
        logLine(story->getCScript());
        tapFrameCentre(view);
    } else {
        tapAnswer(story, view, frame, pc);
    }
    ++_taps;
    // If the script still stands at the same command after the tap, it gets another full wait
    // before the next one. A failed shot does not hold back the tap; it only shows in the returned
    // value.
    _waitFrames = 0;
    return ok;
}

}  // namespace host
