#pragma once

// Installs the unit rules' fusion cost and sale price for the unit requests
// (which stand below the rules).
void registerUnitPriceRules();
