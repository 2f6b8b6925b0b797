// Campaign captions: a kind's word and rate, or the time left, laid out in
// a row over a stretched three-piece frame.
#include <cstdio>
#include <string>

#include "common/CommonUtils.h"
#include "core/ActionInterval.h"
#include "nodes/SpriteBatchNode.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

// One cut-out of a texture: the number callers ask for it by, and its rectangle there. The tables
// below are searched by kind, so row order matters only if a kind is repeated.
struct SheetPiece {
    int kind;
    float x, y, width, height;
};

constexpr float kCaptionHeight = 25;
constexpr float kTimeHeight = 22;

// Kinds 1 to 12 are the campaign words; 100 to 103 are the extra pieces set around a word and
// share the same texture.
const SheetPiece kCaptionSheet[] = {
    {1, 0, 0, 89, kCaptionHeight},    {2, 0, 27, 93, kCaptionHeight},   {3, 0, 52, 90, kCaptionHeight},
    {4, 0, 79, 111, kCaptionHeight},  {5, 0, 105, 151, kCaptionHeight}, {6, 0, 131, 150, kCaptionHeight},
    {7, 0, 260, 134, kCaptionHeight}, {8, 0, 286, 134, kCaptionHeight}, {9, 0, 312, 114, kCaptionHeight},
    {10, 0, 338, 80, kCaptionHeight}, {11, 0, 364, 150, kCaptionHeight}, {12, 0, 390, 115, kCaptionHeight},
    {100, 0, 157, 25, kCaptionHeight}, {101, 0, 182, 37, kCaptionHeight}, {102, 1, 208, 41, kCaptionHeight},
    {103, 0, 234, 41, kCaptionHeight},
};

const SheetPiece kTimeSheet[] = {
    {1, 0, 1, 42, kTimeHeight}, {2, 0, 25, 42, kTimeHeight}, {3, 0, 48, 23, kTimeHeight}, {4, 0, 72, 23, kTimeHeight},
};

// These must match the last four rows of kCaptionSheet. They lie outside the range isCampaignWord
// accepts, so setCampBonus refuses them as its main word.
constexpr int kPieceAfterRate = 100;
constexpr int kPieceNoNumber = 101;
constexpr int kLeftBracket = 102;
constexpr int kRightBracket = 103;
// Kinds in kTimeSheet: the word stands before the number, and one of the other three follows it as
// the unit.
constexpr int kTimeWord = 1;
constexpr int kTimeHours = 2;
constexpr int kTimeMinutes = 3;
constexpr int kTimeDays = 4;
// The same cut serves the left, middle and right pieces in both colours, so a frame image has to
// fill this area.
const Rect kFramePiece(0, 0, 16, 29);

constexpr const char* kRateFont = "font/campaign_text_number.fnt";
constexpr const char* kRateFontImage = "font/campaign_text_number.png";
constexpr const char* kTimeFont = "font/campaign_time_number.fnt";
constexpr const char* kCaptionTexture = "image/ui/common/campaign_text.png";
constexpr const char* kWhiteFrame[] = {"image/ui/common/campaign_text_bg_white_l.png",
                                       "image/ui/common/campaign_text_bg_white_c.png",
                                       "image/ui/common/campaign_text_bg_white_r.png"};
constexpr const char* kBlackFrame[] = {"image/ui/common/campaign_text_bg_black_l.png",
                                       "image/ui/common/campaign_text_bg_black_c.png",
                                       "image/ui/common/campaign_text_bg_black_r.png"};
constexpr int kFrameHolderZ = 100;
constexpr int kNumberHolderZ = 110;

// Returns the first row with the kind, or a default Rect when there is none. The array size is
// deduced, so a table can grow without a change here.
template <size_t N>
Rect pieceRect(const SheetPiece (&sheet)[N], int kind) {
    for (const SheetPiece& p : sheet) {
        if (p.kind == kind) return Rect(p.x, p.y, p.width, p.height);
    }
    return Rect();
}

bool isCampaignWord(int kind) { return kind >= 1 && kind <= 12; }
// These kinds say their whole bonus in the word: no number follows.
bool hasNoNumber(int kind) { return kind == 5 || kind == 6 || kind == 11; }

// Anchored at the corner (0, 1), so x is the piece's left edge and a row can be laid out by adding
// up widths. The sprite comes back unattached; a null texture gives null, which the placing
// helpers accept.
GameSprite* cutPiece(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    GameSprite* sprite = GameSprite::init(texture, rect);
    if (sprite) sprite->setAnchorPoint(Vec2(0, 1));
    return sprite;
}

// The batch supplies the texture as well as the parent. A z of -1 means no z was chosen, and the
// child is added with the batch's default.
GameSprite* pieceOnBatch(SpriteBatchNode* batch, const Rect& rect, float x, float y, int z) {
    if (!batch) return nullptr;
    GameSprite* sprite = cutPiece(batch->getTexture(), rect);
    if (!sprite) return nullptr;
    sprite->setPositionUI(x, y);
    if (z == -1) {
        batch->addChild(sprite);
    } else {
        batch->addChild(sprite, z);
    }
    return sprite;
}

// Here a z of -1 turns into 0, as the layer call needs a definite value.
GameSprite* pieceOnLayer(int layer, Texture2D* texture, const Rect& rect, float x, float y, int z) {
    GameSprite* sprite = cutPiece(texture, rect);
    if (!sprite) return nullptr;
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, z == -1 ? 0 : z);
    return sprite;
}

// A number in the font's table drawn with a page texture the caller holds;
// not yet on a layer.
BitmapLabelEx* numberLabel(const char* table, Texture2D* page, const std::string& text) {
    BitmapLabelEx* label = BitmapLabelEx::create();
    label->setAnchorPoint(Vec2(0, 1));
    label->setFontFile(table);
    label->setFontTexture(page);
    label->updateStringV3(text);
    return label;
}

// Width as drawn, with the scale applied and the fraction dropped. A missing piece counts as 0, so
// callers can add up optional pieces without testing each one.
int widthOf(const Node* node) {
    return node ? static_cast<int>(node->getContentSize().width * node->getScaleX()) : 0;
}

// Labels are measured by getWidth instead of the content size; overload resolution picks this
// version for a BitmapLabelEx pointer.
int widthOf(const BitmapLabelEx* label) {
    return label ? static_cast<int>(label->getWidth() * label->getScaleX()) : 0;
}

// Pieces are made first and put on the layer after the frame, so the row
// draws over it.
void placeAt(int layer, GameSprite* sprite, float x, float y) {
    if (sprite) LayerManager::getInstance()->addSprite(layer, sprite, x, y, 0);
}

// Unlike the sprite version, the label is added first and positioned in a separate call.
void placeAt(int layer, BitmapLabelEx* label, float x, float y) {
    if (!label) return;
    LayerManager::getInstance()->addChild(layer, 0, label);
    label->setPositionUI(x, y);
}

void appear(GameSprite* sprite) {
    if (sprite) sprite->runAction(GameUtils::getAppearAction());
}

std::string shortDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The frame's three pieces made for one of its two forms.
struct FramePieces {
    GameSprite* left = nullptr;
    GameSprite* middle = nullptr;
    GameSprite* right = nullptr;
};

// Fits the frame to width by stretching only the middle piece. With pieces 16 wide, x 10 and width
// 100, the middle must cover 68, so its scale is 4.25 and the pieces start at 10, 26 and 94. Width
// should be at least that of both ends together, or the middle's scale goes negative.
void layOutFrame(const FramePieces& f, float x, float y, float width, bool withAppear) {
    if (!f.left || !f.middle || !f.right) return;
    const float leftWidth = f.left->getContentSize().width;
    const float rightWidth = f.right->getContentSize().width;
    const float middleWidth = width - leftWidth - rightWidth;
    const float pieceWidth = f.middle->getContentSize().width;
    if (pieceWidth > 0) f.middle->setScaleX(middleWidth / pieceWidth);
    // Positions are cut to whole units; the scale keeps its fraction.
    f.left->setPositionUI(float(int(x)), y);
    f.middle->setPositionUI(float(int(x + leftWidth)), y);
    f.right->setPositionUI(float(int(x + leftWidth + middleWidth)), y);
    if (!withAppear) return;
    // Hidden, then shown with the caption: a frame left at opacity 0 would
    // never show again.
    for (GameSprite* piece : {f.left, f.middle, f.right}) appear(piece);
}

}  // namespace

Rect GameUtils::getCampCaptionRect(int kind) { return pieceRect(kCaptionSheet, kind); }

Rect GameUtils::getCampCaptionTimeRect(int type) { return pieceRect(kTimeSheet, type); }

GameSprite* GameUtils::setCampCaption(SpriteBatchNode* batch, int kind, float x, float y, int z) {
    return pieceOnBatch(batch, getCampCaptionRect(kind), x, y, z);
}

GameSprite* GameUtils::setCampCaption(int layer, int kind, Texture2D* texture, float x, float y, int z) {
    return pieceOnLayer(layer, texture, getCampCaptionRect(kind), x, y, z);
}

GameSprite* GameUtils::setCampCaptionTime(SpriteBatchNode* batch, int type, float x, float y, int z) {
    return pieceOnBatch(batch, getCampCaptionTimeRect(type), x, y, z);
}

GameSprite* GameUtils::setCampCaptionTime(int layer, int type, Texture2D* texture, float x, float y, int z) {
    return pieceOnLayer(layer, texture, getCampCaptionTimeRect(type), x, y, z);
}

void GameUtils::setCampFrame(int, float x, float y, float width, int z, SpriteBatchNode* left,
                             SpriteBatchNode* middle, SpriteBatchNode* right, bool withAppear) {
    // Tested before any piece is made, so a missing batch leaves nothing behind on the other two.
    if (!left || !middle || !right) return;
    FramePieces f{pieceOnBatch(left, kFramePiece, x, y, z), pieceOnBatch(middle, kFramePiece, x, y, z),
                  pieceOnBatch(right, kFramePiece, x, y, z)};
    layOutFrame(f, x, y, width, withAppear);
}

void GameUtils::setCampFrame(int layer, float x, float y, float width, int z, Texture2D* left, Texture2D* middle,
                             Texture2D* right, bool withAppear) {
    if (!left || !middle || !right) return;
    // The pieces all start at x, y; layOutFrame then moves them apart and stretches the middle.
    FramePieces f{pieceOnLayer(layer, left, kFramePiece, x, y, z), pieceOnLayer(layer, middle, kFramePiece, x, y, z),
                  pieceOnLayer(layer, right, kFramePiece, x, y, z)};
    layOutFrame(f, x, y, width, withAppear);
}

// A rate between 0 and 1 is written as a fraction whose two numbers differ by one: 0.5 gives
// "1/2", 0.75 gives "3/4". Only rates of the form n/(n+1) come out in whole numbers; 0.6 gives
// "1.5/2.5". Other rates are printed as plain decimals.
std::string GameUtils::getCampRateText(float rate) {
    if (rate == 0) return "0";
    // Excluding 1 keeps the divisor 1 - r above zero.
    if (rate > 0 && rate < 1) {
        const double r = rate;
        return shortDecimal(r / (1 - r)) + "/" + shortDecimal(1 / (1 - r));
    }
    return shortDecimal(rate);
}

void GameUtils::setCampBonus(int layer, Texture2D* left, Texture2D* middle, Texture2D* right, Texture2D* number,
                             Texture2D* caption, int kind, float rate, float centreX, float y, bool brackets,
                             bool withAppear) {
    // A rate of exactly 1 draws nothing, not even the frame.
    if (rate == 1 || !isCampaignWord(kind) || !caption) return;
    const auto cut = [caption](int piece) { return cutPiece(caption, getCampCaptionRect(piece)); };
    GameSprite* word = cut(kind);
    BitmapLabelEx* label = nullptr;
    GameSprite* piece = nullptr;
    // A kind without a number gets its own closing piece, whatever the rate. The others show the
    // rate, and the piece after it appears only above 1, so "1/2" or "0" stands alone.
    if (hasNoNumber(kind)) {
        piece = cut(kPieceNoNumber);
    } else {
        label = numberLabel(kRateFont, number, getCampRateText(rate));
        if (rate > 1) piece = cut(kPieceAfterRate);
    }
    GameSprite* open = brackets ? cut(kLeftBracket) : nullptr;
    GameSprite* close = brackets ? cut(kRightBracket) : nullptr;

    // Everything is measured before anything is placed, because the row is centred and its left
    // edge depends on the total width.
    const int cw = widthOf(word), nw = widthOf(label), pw = widthOf(piece);
    const int lw = widthOf(open), rw = widthOf(close);
    // A lone "0" sits one unit further from the word.
    const int zeroGap = rate == 0 ? 1 : 0;
    // For a word of 89, a number of 12, a following piece of 25 and brackets of 41 each, inner is
    // 126, the whole row 210, and x0 lies 105 left of centreX.
    const int inner = cw + zeroGap + pw + nw;
    const float x0 = centreX - float((inner + lw + rw + 2) / 2);

    // The frame starts after the left bracket and spans only the inner part. Its 2 extra units
    // take in the 1-unit gap before the last piece and 1 more at the right end. The -1 becomes z
    // 0, the same z the row uses, so this call has to come before the placeAt calls.
    setCampFrame(layer, x0 + float(lw), y - 1, float(inner + 2), -1, left, middle, right, withAppear);
    placeAt(layer, open, x0, y);
    placeAt(layer, word, x0 + float(lw), y);
    const float numberX = x0 + float(lw + cw + zeroGap);
    placeAt(layer, label, numberX, y + 1);
    const float pieceX = numberX + float(nw) + 1;
    placeAt(layer, piece, pieceX, y);
    placeAt(layer, close, pieceX + float(pw), y);
    if (!withAppear) return;
    for (GameSprite* s : {open, word, piece, close}) appear(s);
    // The label has its own appear call; the shared action is run on sprites only.
    if (label) label->runUIAction();
}

void GameUtils::setCampBonus(UICacheOwner*, int kind, float rate, int layer, float centreX, float y, int white,
                             bool brackets, bool withAppear) {
    // Only the value 1 picks the white frame; any other number gives the black one.
    const char* const* frame = white == 1 ? kWhiteFrame : kBlackFrame;
    // Holders on the layer keep the textures loaded while the caption shows.
    const auto hold = [&](const char* path, int z) {
        Texture2D* texture = CommonUtils::getTextureForResourceCpk(path);
        // A texture that fails to load gets no holder and is passed on as null: without the
        // caption texture nothing is drawn, without a frame texture only the frame is left out.
        if (GameSprite* holder = texture ? GameSprite::init(texture) : nullptr) {
            holder->setVisible(false);
            LayerManager::getInstance()->addChild(layer, z, holder);
        }
        return texture;
    };
    Texture2D* left = hold(frame[0], kFrameHolderZ);
    Texture2D* middle = hold(frame[1], kFrameHolderZ);
    Texture2D* right = hold(frame[2], kFrameHolderZ);
    Texture2D* number = hold(kRateFontImage, kNumberHolderZ);
    Texture2D* caption = hold(kCaptionTexture, kNumberHolderZ);
    setCampBonus(layer, left, middle, right, number, caption, kind, rate, centreX, y, brackets, withAppear);
}

// Shows the time in its largest non-zero unit, rounded down, with the row's right edge at rightX.
// 90000 seconds show as 1 day, 7200 as 2 hours, 3599 as 59 minutes, and anything under a minute as
// 0 minutes. Negative time draws nothing.
void GameUtils::setCampTime(int layer, Texture2D* left, Texture2D* middle, Texture2D* right, Texture2D* number,
                            Texture2D* caption, long long seconds, float rightX, float y) {
    if (seconds < 0 || !caption) return;
    long long shown = seconds / 86400;
    int unitType = kTimeDays;
    // Room added to the number's width before the unit: 2 for days and hours, 1 for minutes.
    int extra = 2;
    if (shown == 0) {
        shown = seconds / 3600;
        unitType = kTimeHours;
        if (shown == 0) {
            shown = seconds / 60;
            unitType = kTimeMinutes;
            extra = 1;
        }
    }
    GameSprite* word = cutPiece(caption, getCampCaptionTimeRect(kTimeWord));
    GameSprite* unit = cutPiece(caption, getCampCaptionTimeRect(unitType));
    BitmapLabelEx* label = numberLabel(kTimeFont, number, std::to_string(shown));
    const int pw = widthOf(word) + 1;
    const int nw = widthOf(label) + extra;
    const int uw = widthOf(unit);
    // With a word of 42, a number of 10 and the day unit of 23, pw is 43, nw 12 and total 78, so
    // the word starts 78, the number 35 and the unit 23 left of rightX.
    const int total = pw + nw + uw;
    setCampFrame(layer, rightX - float(total), y - 1, float(total), -1, left, middle, right, false);
    placeAt(layer, word, rightX - float(total), y);
    placeAt(layer, label, rightX - float(nw + uw), y);
    placeAt(layer, unit, rightX - float(uw), y);
}
