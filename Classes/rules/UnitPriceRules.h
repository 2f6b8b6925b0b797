#pragma once

// Installs the unit rules' fusion cost and sale price for the unit requests
// (which stand below the rules).
void registerUnitPriceRules();

// Installs the summoner rules' arms fusion cost and sale price for the arms
// requests.
void registerArmsPriceRules();
