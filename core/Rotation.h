#pragma once
// Which games the rotation offers, as the grown-ups' corner sets them: each kind on or
// off (all on at first; the last one on cannot be switched off) and whether a game may
// follow itself (it may at first).

#include <vector>

namespace Rotation {

bool offers(int kind);
// Switches kind on or off; false, and nothing changes, when that would leave no game.
bool setOffered(int kind, bool offered);
std::vector<int> offeredKinds();  // in value order, never empty

bool avoidsRepeats();
void setAvoidsRepeats(bool avoid);

// The kinds the next task may be of, in value order: the offered ones, less the one
// just played when repeats are avoided and another is offered (-1: none was played).
std::vector<int> candidates(int previousKind);

}  // namespace Rotation
