#pragma once
// The strip of links "10" to "90" along the bottom edge of the two-digit numbers section.
// Each link leads to the start of its ten; the link of the ten on show is lit, the others
// are faded. Its lower-left corner is the screen origin, so the links' boxes in the
// strip's coordinates are screen boxes, as the slides' tap table needs.

#include "engine/Label.h"
#include "engine/RefVector.h"
#include "engine/Sprite.h"

class QuickLinkNumbersPanel : public engine::Sprite {
 public:
  static QuickLinkNumbersPanel* create();
  // The strip and its links on the visible size; false only when a link cannot be made.
  bool initWithLinks();

  // index is the slide on show, or -1 for the first slide; lights the link of its ten.
  void setActiveNumber(int index);
  // Lights link linkIndex (0 for "10" ... 8 for "90") and fades the others.
  void showActiveLink(int linkIndex);
  const engine::RefVector<engine::Label>& getNumberLinks() const { return numberLinks; }
  // The number of the slide on show, but 10 on the first slide (whose link is "10").
  int getActiveNumber() const { return activeNumber; }

  void setPositionForLinks();
  void addToSpriteLinks();

  static constexpr int kLinkCount = 9;
  static constexpr uint8_t kFadedOpacity = 180;  // dark enough on the strip for 3:1 and more

 private:
  engine::RefVector<engine::Label> numberLinks;  // also the panel's children
  int activeNumber = 0;
  engine::Sprite* badge = nullptr;  // child beneath the links: behind the lit one
};
