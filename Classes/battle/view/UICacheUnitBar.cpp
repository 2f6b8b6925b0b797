// UICache's unit-bar kind: the bar is battle presentation.
#include "battle/view/UnitBarBase.h"
#include "ui/UICacheKind.h"

UICACHE_DEFINE_KIND(UnitBar, UnitBarBase, setVisible)
