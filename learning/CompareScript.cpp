/*
 * Sets up a reading from the opening parts alone, adding none.
 */
#include "learning/CompareScript.h"

CompareScript* CompareScript::create() { return createRetained<CompareScript>(); }

bool CompareScript::init() { return initWithParts(kOpeningParts); }
