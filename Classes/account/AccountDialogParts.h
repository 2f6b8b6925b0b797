#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ui/LayerManager.h"

class CEditBox;
class GameScene;
class LayoutControl;

// The drawing shared by the account flows' dialogs: white texts in a
// layout cell at its font size, large buttons, framed boxes of three
// pictures and the typed-text boxes.
namespace account_dialog {

// The dialog layers every account flow uses: the dim mask under the dialog,
// the dialog, the mask (or marquee) while a box types, the boxes.
constexpr int MASK_LAYER = LayerManager::LAYER_WINDOW_FIRST;
constexpr int DIALOG_LAYER = MASK_LAYER + 1;
constexpr int EDIT_MASK_LAYER = MASK_LAYER + 2;
constexpr int BOX_LAYER = MASK_LAYER + 3;
constexpr int MASK_OPACITY = 180;

constexpr int ALIGN_TOP_LEFT = 1;
constexpr int ALIGN_MIDDLE_LEFT = 4;
constexpr int ALIGN_CENTRE = 5;
constexpr const char* BOX_FONT = "HiraKakuProN-W6";

// The cell's id column; 24 without one.
int fontSize(const LayoutControl& control);
// The cell moved down by dy; a title is 2 sizes larger.
void drawText(int layer, const LayoutControl& control, float dy, const std::string& text, int align,
              bool title = false);
// A large button at the cell, answering to its tag.
void largeButton(int layer, const LayoutControl& control, float dy, int tag, const char* label);
// A large button at the cell whose tap runs the action.
void largeButton(int layer, const LayoutControl& control, const char* label, std::function<void()> action);
void systemWindow(int layer, const LayoutControl& control, float heightChange = 0);
// Left and right pictures at the cell's edges, the middle one stretched
// between them; all at the cell's height. Nothing (logged) when one is
// missing from the archives.
void threePieceFrame(int layer, const LayoutControl& control, float dy, const char* left, const char* right,
                     const char* centre);
// A one-line box at the cell, black text in the box font, centred; its
// label area 10 narrower when asked, on the box layer. The scene's dim mask
// covers maskLayer while it types; the scene owns the box.
// Clears layers first to last with their masks (a dialog leaving).
void clearLayers(int first, int last);
std::unique_ptr<CEditBox> makeBox(GameScene* scene, const LayoutControl& control, int boxLayer, int maxLength,
                                  int inputMode, bool password, bool narrowLabel, int maskLayer);

}  // namespace account_dialog
