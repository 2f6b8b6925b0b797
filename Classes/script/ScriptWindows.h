#pragma once
#include <string>

#include "script/LayoutMng.h"
#include "script/WNode.h"

// The window kinds a message rectangle makes (new, deferred release).
// Least form: each gives an empty CFukiDashiIf now; not yet the nine-slice,
// three-part and single-image windows and the speech balloons.
CFukiDashiIf* createCTex9Window(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form);
CFukiDashiIf* createCTexV3Window(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form);
CFukiDashiIf* createCTex1Window(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form);
CFukiDashiIf* createFukiDashi(const std::string& name);
