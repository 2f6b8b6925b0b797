// The talk commands: a character in focus speaks in its balloon through
// one of the interpreter's text managers, the line goes to the backlog, and
// the script holds until it is read. A free speaker talks without a picture.
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Types.h"
#include "common/LogUtils.h"
#include "nodes/Sprite.h"
#include "script/CharLayout.h"
#include "script/GmHCHR.h"
#include "script/Script.h"
#include "script/ScriptWindows.h"

namespace {

const char* const kTag = "CScript";
constexpr int kDimmed = 100;
constexpr int kLit = 255;
constexpr float kFocusTime = 0.1f;
constexpr float kOpenTime = 0.2f;
constexpr float kTextDelay = 0.3f;
constexpr float kThumbSide = 100.0f;
constexpr int kBalloonDepth = 100;
constexpr int kForegroundDepth = 201;
// Registry kind of a free speaker: a character of its own category.
constexpr uint32_t kKindFreeSpeaker = 0x4000000u | COpeNodeIf::kKindCharacter;
// The room a text is measured in: wide enough that nothing wraps.
const engine::Rect kMeasureRect(0, 0, 2000, 2000);

// Position index (from 0) of a parameter list; "0" (not given) beyond it.
std::string at(const std::vector<std::string>& params, size_t index) { return CScript::paramAt(params, index); }

// A piece beyond the end is an empty string, whereas a parameter beyond the end is "0"; the
// callers test for each accordingly.
std::string pieceAt(const std::vector<std::string>& parts, size_t index) {
    return index < parts.size() ? parts[index] : std::string();
}

// Options are joined by "&" and compared as whole words: "nowait&nofeedicon" holds both, "nowaits"
// holds neither.
bool hasOption(const std::string& field, const char* word) {
    if (field == word) return true;
    for (const std::string& part : string_split(field, "&"))
        if (part == word) return true;
    return false;
}

std::string spokenText(const std::string& command) {
    std::string text;
    CScriptResMng::getCentreStr(text, command, "msg=", ",", 0);
    return text;
}

void toDepth(CGmHCHR* character, int depth) {
    if (engine::Node* parent = character->getParent()) parent->reorderChild(character, scriptLayerOrder(depth));
}

// A shared layout wins over the script's own of the same name. The map keeps ownership of the
// result, and null means that neither has it.
const CScrWindowLayout* findWindowLayout(const std::string& name, const CLayoutMng& own) {
    if (name.empty()) return nullptr;
    const auto& shared = CLayoutMng::shared()->getWindowLayouts();
    auto it = shared.find(name);
    if (it != shared.end()) return it->second.get();
    auto mine = own.getWindowLayouts().find(name);
    return mine == own.getWindowLayouts().end() ? nullptr : mine->second.get();
}

// Lays a text out as it would be typed, with a fresh style and no parent.
engine::RefPtr<CTagMessege> layOut(const std::string& text) {
    // adoptRef takes over the reference that new gives, so the message is freed when the last
    // RefPtr goes.
    auto message = engine::adoptRef(new CTagMessege());
    CMTag::INFO style;
    style.options = CMTag::kNoWrap;
    message->set(nullptr, text, &style, 0, kMeasureRect);
    return message;
}

}  // namespace

// Adds up the characters of the runs until one carries a line break, and keeps the largest sum.
// Runs of 5 and 3 with a break after the second, then one of 6, give 8.
int CScript::measureLineChars(const std::string& text) {
    engine::RefPtr<CTagMessege> message = layOut(text);
    int widest = 0, line = 0;
    for (const auto& run : message->getRuns()) {
        line += run->getCharCount();
        if (line > widest) widest = line;
        if (run->getStyle().flags & CMTag::kLineBreak) line = 0;
    }
    return widest;
}

std::string CScript::plainText(const std::string& text) {
    engine::RefPtr<CTagMessege> message = layOut(text);
    std::string plain;
    for (const auto& run : message->getRuns()) {
        plain += run->getText();
        if (run->getStyle().flags & CMTag::kLineBreak) plain += Extern_CScript::GetLF();
    }
    return plain;
}

// The argument is not used: the speaker is spared by its focus mark, which the caller must set
// beforehand. The others go back to their base depth, but only those that dim on focus out also
// lose their balloon and darken.
void CScript::FocusOutALL(CGmHCHR*) {
    _resMng.forEachCOpeNodeIf([this](const std::string& name, COpeNodeIf*) {
        CGmHCHR* character = getCharacter(name);
        if (!character || character->getFocusMark()) return;
        toDepth(character, character->getBaseDepth());
        if (!character->isDimOnFocusOut()) return;
        character->CloseFukidasi();
        if (CombSprite* sprite = character->getCombSprite()) sprite->fadeMask(kDimmed, kFocusTime);
    });
}

// --- the commands ---------------------------------------------------------------------------

int CScript::cmdTalk(CScriptCmd* cmd) { return ScriptCMD_HCHR_TK_BASE(cmd, getParams(cmd->text)); }

// Reorders the short form's parameters into the list the common talk expects. A talk already
// started needs no parameters, as the common part then looks only at the wait.
int CScript::cmdTalkShort(CScriptCmd* cmd) {
    if (cmd->flags & kCmdStarted) return ScriptCMD_HCHR_TK_BASE(cmd, {});
    const std::vector<std::string> p = getParams(cmd->text);
    // Second and third parameter change places: with form B, window C and width 12 the result is
    // "M$C&B&12". A width of "0" is left out, and buildBalloon then measures the text.
    std::string form = "M$" + at(p, 2) + "&" + at(p, 1);
    if (at(p, 3) != "0") form += "&" + at(p, 3);
    std::vector<std::string> talk = {at(p, 0), form};
    // Parameters 4 to 9 land at 2 to 7, behind the speaker and the form, so the short command's 8
    // is read as the common talk's 6.
    for (size_t i = 4; i <= 9; ++i) talk.push_back(at(p, i));
    return ScriptCMD_HCHR_TK_BASE(cmd, talk);
}

int CScript::cmdTalkFree(CScriptCmd* cmd) {
    if (cmd->flags & kCmdStarted) return ScriptCMD_HCHR_TK_BASE(cmd, {});
    const std::vector<std::string> p = getParams(cmd->text);
    const std::string name = pieceAt(string_split(at(p, 0), "$"), 0);
    // An entry already registered under the name is used again, so a free speaker is created on
    // its first line only. An empty name creates none.
    if (!name.empty() && !_resMng.getCOpeNodeIf(name)) {
        CGmHCHR* speaker = CGmHCHR::create();
        speaker->setPos(engine::Vec2(0, 0));
        _resMng.setWNode(name, speaker, kKindFreeSpeaker);
    }
    COpeNodeIf* entry = _resMng.getCOpeNodeIf(name);
    CGmHCHR* speaker = getCharacter(name);
    // Both bits of the kind must match. An ordinary character of the same name has only the
    // character bit and so keeps its display name.
    if (speaker && entry && (entry->getKind() & kKindFreeSpeaker) == kKindFreeSpeaker) {
        // The name is cleared on each line and set again only from a field such as "name$Ann"; a
        // line without it is spoken under an empty name.
        speaker->setDispName("");
        const std::vector<std::string> field = string_split(at(p, 7), "$");
        if (pieceAt(field, 0) == "name" && field.size() >= 2) speaker->setDispName(field[1]);
    }
    return ScriptCMD_HCHR_TK_BASE(cmd, p);
}

// Closes the balloons of the characters the first parameter selects. The reset of depth and light
// that follows reaches every registered character, not just those, unless "skipmask" is given.
int CScript::cmdTalkEnd(CScriptCmd* cmd) {
    const std::vector<std::string> p = getParams(cmd->text);
    CharacterMap characters;
    GetCGmHCHRList(at(p, 0), characters);
    for (const auto& entry : characters)
        if (entry.second) entry.second->CloseFukidasi();
    if (at(p, 1) != "skipmask") {
        _resMng.forEachCOpeNodeIf([this](const std::string& name, COpeNodeIf*) {
            CGmHCHR* character = getCharacter(name);
            if (!character) return;
            toDepth(character, character->getBaseDepth());
            if (CombSprite* sprite = character->getCombSprite()) sprite->fadeMask(kLit, kFocusTime);
        });
    }
    return stepOver(cmd);
}

// Runs a talk in a fixed order: focus, then a balloon with a text manager, then the window, then
// the text and backlog. buildBalloon writes into the manager's style, so the manager has to be
// chosen before it and the text added after it. A return of 1 holds the script on this command.
int CScript::ScriptCMD_HCHR_TK_BASE(CScriptCmd* cmd, const std::vector<std::string>& params) {
    // A held talk runs again each frame until its text is read.
    if (cmd->flags & kCmdStarted) {
        if (_waitBits & kWaitMessageTap) return 1;
        return stepOver(cmd);
    }
    // Reached once per talk, since held frames return above, and it runs even when the speaker
    // turns out not to exist.
    EvtEdgeTK00(at(params, 6));
    const std::vector<std::string> speaker = string_split(at(params, 0), "$");
    const std::string name = pieceAt(speaker, 0);
    const std::string thumbPath = pieceAt(speaker, 1);
    const bool hold = !hasOption(at(params, 2), "nowait");
    const bool noFeed = hasOption(at(params, 2), "nofeedicon");
    const std::string text = spokenText(cmd->text);

    CGmHCHR* character = getCharacter(name);
    // With no such character the command is passed over: no balloon, no backlog entry and no wait.
    if (!character) return stepOver(cmd);
    CGmHCHR::CFukidasiInfo& talk = character->getTalk();
    std::string form = at(params, 1);
    if (form == "-") form = talk.lastForm;

    // A free speaker has no picture, so its line leaves the depth and light of the others as they
    // are.
    if (at(params, 4) != "focusoff" && character->getCombSprite()) {
        // The mark is set only around the call, so that FocusOutALL skips the speaker now but can
        // dim it when somebody else talks. The speaker is then lit and brought to the front here.
        character->setFocusMark(1);
        FocusOutALL(character);
        character->setFocusMark(0);
        character->getCombSprite()->fadeMask(kLit, kFocusTime);
        toDepth(character, character->getFrontDepth());
    }

    bool reuse = false;
    if (!talk.balloon) {
        talk.balloon = std::make_shared<CMesRect03>();
    } else if (talk.balloon->isOpen()) {
        if (talk.mngIndex < 1 || !talk.mng) {
            // An open balloon with no manager to type in: nothing can be shown.
            ENGINE_LOGW(kTag, "Msg Res not enough");
            return stepOver(cmd);
        }
        // An open balloon keeps its manager; the old line is dropped from it so that the new one
        // can take its place.
        talk.mng->Release(-1);
        talk.mng->init();
        reuse = form == talk.lastForm;
    }
    if (!talk.balloon->isOpen()) {
        int free = -1;
        // The search starts at 1, so manager 0 is never given to a talk. A manager is free when it
        // holds no message, and with none free the line is passed over.
        for (int i = 1; i < kMessageManagerCount && free < 0; ++i)
            if (_msgMng[i].getMessageCount() == 0) free = i;
        if (free < 0) {
            ENGINE_LOGW(kTag, "over MesMng!!");
            return stepOver(cmd);
        }
        CTagMesMng& mng = _msgMng[free];
        mng.init();
        mng.setMesRect(talk.balloon);
        talk.mngIndex = free;
        talk.mng = &mng;
        mng.init();
    }
    talk.setThumbnail(thumbPath);
    // Stored before the window is built, because buildBalloon names the window after it and may
    // replace it with a form that includes the width.
    talk.lastForm = form;
    // The window of the previous line leaves the registry before a new one is built; the new one
    // is registered near the end of this method.
    if (!talk.nodeName.empty()) _resMng.delGSprite(talk.nodeName);

    if (!buildBalloon(character, form, text)) {
        character->CloseFukidasi();
        return stepOver(cmd);
    }
    CMesRect03& balloon = *talk.balloon;
    CTagMesMng& mng = *talk.mng;
    engine::Node* node = balloon.GetBaseNode();
    balloon.setLayer(_stage.getLayer(), scriptLayerOrder(at(params, 5) == "foreground" ? kForegroundDepth
                                                                                         : kBalloonDepth));
    balloon.setVisible(true);

    if (engine::Sprite* thumb = talk.getThumbnail()) {
        if (thumb->getParent()) thumb->removeFromParentAndCleanup(false);
        thumb->setAnchorPoint(engine::Vec2(0, 1));
        // The inset makes room for the face, so it is set before the text rectangle is asked for,
        // both here and for the arrow and text below.
        balloon.setInset(engine::Size(kThumbSide, kThumbSide));
        const engine::Rect r = balloon.GetTextRect();
        const engine::Size size = thumb->getContentSize();
        // Each axis is scaled by itself to 100 units, so a picture of 200 by 50 gets the scales
        // 0.5 and 2 and fills a square. An empty picture is not divided by.
        if (size.width > 0 && size.height > 0) thumb->setScale(kThumbSide / size.width, kThumbSide / size.height);
        thumb->setPosition(engine::Vec2(r.origin.x - 102.0f, -(r.origin.y - 10.0f)));
        node->addChild(thumb);
    }

    const engine::Rect r = balloon.GetTextRect();
    // All talks share one feed arrow, so it is first taken from the balloon it was last in. For a
    // text rectangle of 300 by 80 it goes to x 290 + 4 = 294 and y -90 - 8 = -98.
    if (CUIFeedArrow2* arrow = _feedArrow.get()) {
        if (arrow->getParent()) arrow->removeFromParentAndCleanup(false);
        node->addChild(arrow);
        arrow->scheduleUpdate();
        // Whole units, as the balloon's cells; a balloon beyond int's range
        // puts the arrow at the limit rather than wrapping round.
        arrow->setPosition(engine::Vec2(static_cast<float>(engine::clampToInt(r.size.width - 10.0f)) + 4.0f,
                                        -static_cast<float>(engine::clampToInt(r.size.height + 10.0f)) - 8.0f));
        arrow->setVisible(false);
    }
    _arrowDelay = 1.0f;
    _arrowHidden = noFeed;

    // The text wraps inside the balloon's text rectangle: a line longer than
    // the balloon would run under the face and past the balloon's edge.
    mng.style().options = at(params, 3) == "once" ? CMTag::kShowAll : 0u;
    mng.Release(-1);
    if (CTagMessege* message = mng.add(text)) {
        // Centres the block by the size found in the style, which is why the text is added first:
        // a text 200 wide in a rectangle of 300 starts at 50.
        message->setBase(engine::clampToInt((r.size.width - static_cast<float>(mng.getStyle().width)) * 0.5f),
                         engine::clampToInt((r.size.height - static_cast<float>(mng.getStyle().height)) * 0.5f));
    }

    CLogMsg::CThumTex thumb;
    bool thumbFound = false;
    // The backlog picture follows the face being worn: the name of the "face" region picks the
    // layout row that holds its path and rectangle. If the row is not there, that is logged and
    // the line still enters the backlog, without a picture.
    if (auto* sprite = dynamic_cast<CCharLayout::CCharLayoutCombSprite*>(character->getCombSprite())) {
        const CombSprite::CRegion* face = sprite->getRegion("face");
        const std::string part = face ? face->currentName : std::string();
        const std::shared_ptr<CCharLayout> layout = sprite->getLayout();
        std::shared_ptr<CCharLayout::CCharPART> row = layout ? layout->GetPart("face", part) : nullptr;
        if (row) {
            thumb.path = row->thumbPath;
            thumb.rect = row->thumbRect;
            thumbFound = true;
        } else {
            const std::string why = "not found " + character->getDispName() + " " + part;
            ENGINE_LOGW(kTag, "%s", why.c_str());
            LogUtils::errDebugDialogListAdd(why);
        }
    }
    _resMng.getLogMsg().add(character->getDispName(), text, thumbFound ? &thumb : nullptr, "");

    // A balloon that was open with the same form just changes its text. Otherwise it opens in 0.2
    // seconds and the text is given a wait of 0.3, longer than the opening.
    if (!reuse) {
        balloon.SetOpenAnm(0, 0, 1, kOpenTime);
        mng.setWait(kTextDelay);
    }
    const std::string nodeName = name + "_fukidasi";
    if (auto* window = dynamic_cast<WNode*>(node)) _resMng.setWNode(nodeName, window, 0);
    talk.nodeName = nodeName;

    if (!hold) return stepOver(cmd);
    // The flag sends the next run of this command to the check at the top, and the wait bit keeps
    // it there until the bit is cleared.
    cmd->flags |= kCmdStarted;
    _waitBits |= kWaitMessageTap;
    return 1;
}

// Reads a form such as "M$C&B&12" as kind M, window C, form B and width 12. It returns false only
// when the layout is known but lacks the form; with an unknown layout a balloon keeps the window
// it has or gets a plain one.
bool CScript::buildBalloon(CGmHCHR* character, const std::string& given, const std::string& text) {
    CGmHCHR::CFukidasiInfo& talk = character->getTalk();
    CMesRect03& balloon = *talk.balloon;
    const std::vector<std::string> parts = string_split(given, "$");
    const std::vector<std::string> names = string_split(pieceAt(parts, 1), "&");
    const std::string kind = pieceAt(parts, 0);
    const std::string window = pieceAt(names, 0);
    std::string form = pieceAt(names, 1);
    if (kind == "M") {
        std::string width = pieceAt(names, 2);
        if (width.empty()) {
            // Without a given width the longest line decides, rounded up to an even count: 7
            // characters give 8, and form B becomes "B8", the name looked up in the layout.
            int count = measureLineChars(text);
            if (count % 2 != 0) ++count;
            width = std::to_string(count);
        }
        form += width;
        talk.lastForm = "M$" + window + "&" + form;
    }
    if (window.empty() || form.empty()) ENGINE_LOGW(kTag, "not found fukidasi");

    if (const CScrWindowLayout* layout = findWindowLayout(window, _resMng.getLayoutMng())) {
        const CScrWindowLayout::CForm* shape = layout->getForm(form);
        if (!shape) {
            // A form the layout lacks would build a window of no shape.
            ENGINE_LOGW(kTag, "not found fukidasi");
            return false;
        }
        balloon.create_window(talk.lastForm, layout, shape);
        balloon.setPosition(shape->position.x, shape->position.y);
        // The layout's colour, shadow and font size go into the manager's style before the caller
        // adds the text. What the layout does not give stays as it was.
        CMTag::INFO& style = talk.mng->style();
        if (layout->hasTextColor()) style.color = layout->getTextColor();
        if (layout->hasShadow()) {
            style.flags |= CMTag::kShadow;
            style.shadowColor = layout->getShadowColor();
        }
        if (layout->getFontSize() > 0) style.fontSize = layout->getFontSize();
    }
    engine::Node* node = balloon.GetBaseNode();
    // Reached with no node when the layout is unknown and the balloon had no window yet. The
    // caller uses the node without a check, so a plain window is put in.
    if (!node) {
        balloon.clr();
        CFukiDashiIf* plain = createFukiDashi("fukiNull");
        plain->setAnchorPoint(engine::Vec2(0, 1));
        balloon.setWindow("fukiNull", plain);
        balloon.setPosition(100, 100);
        node = plain;
    }
    setScheduler(node, false);
    return true;
}
