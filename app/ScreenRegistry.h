#pragma once
// Fills the screen table with every screen family's screens. The only code that knows
// them all.

void registerScreens();
