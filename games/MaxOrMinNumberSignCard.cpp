/*
 * Builds a comparison card by passing its type and text to the inherited initialiser, and returns
 * it autoreleased.
 */
#include "games/MaxOrMinNumberSignCard.h"

#include <utility>

#include "engine/Object.h"

MaxOrMinNumberSignCard* MaxOrMinNumberSignCard::create(SignedCardType type, std::string text) {
  return engine::makeAutoreleasedWith<MaxOrMinNumberSignCard>(&MaxOrMinNumberSignCard::initWithType, type,
                                                               std::move(text));
}
