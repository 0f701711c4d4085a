#include "learning/QuickLinkNumbersPanel.h"

#include "core/Settings.h"
#include "core/Utils.h"
#include "engine/Director.h"

namespace {

const char* const kStripPicture = "learn.dozens/poslozka.png";
// The bold dark numerals of the slides. A link that is not lit is dimmed only so far that
// it still reads clearly on the strip; the lit one stands larger on a sunny badge.
const char* const kLinkFont = "font/link/font.fnt";
const char* const kBadgePicture = "learn.dozens/link_lit.png";
// The strip is the band of its picture from 20 % to 30 % of the screen height.
const float kBandTop = 0.2f, kBandHeight = 0.1f;
const uint8_t kLitOpacity = 255, kFadedOpacity = QuickLinkNumbersPanel::kFadedOpacity;
const float kLinkScale = 1.0f, kLitScale = 1.1f;
const float kLinkY = 0.5f;
// The first slide shows 11, the last 99.
const int kFirstNumber = 11;
const int kLastSlide = 88;

}  // namespace

QuickLinkNumbersPanel* QuickLinkNumbersPanel::create() {
  return engine::makeAutoreleasedWith<QuickLinkNumbersPanel>(&QuickLinkNumbersPanel::initWithLinks);
}

bool QuickLinkNumbersPanel::initWithLinks() {
  const engine::Size visible = engine::Director::shared().visibleSize();
  const engine::Rect band(0, kBandTop * visible.height, visible.width, kBandHeight * visible.height);
  if (!initWithRegion(kStripPicture, band)) return false;
  // Without its picture the strip draws nothing but keeps its size, so the links still
  // spread along the bottom and answer taps.
  setContentSize(band.size);
  setPosition(engine::Vec2(0.5f * visible.width, 0.5f * band.size.height));

  badge = engine::Sprite::create(kBadgePicture);
  if (badge) addChild(badge);
  for (int link = 0; link < kLinkCount; ++link) {
    engine::Label* label = engine::Label::create(kLinkFont, vela::to_string(10 * (link + 1)), engine::TextAlignment::Left);
    if (!label) return false;
    label->setAnchor(engine::Vec2(0.5f, 0.5f));
    numberLinks.pushBack(label);
  }
  addToSpriteLinks();
  setPositionForLinks();
  setActiveNumber(Settings::getBigNumbersProgress());
  return true;
}

void QuickLinkNumbersPanel::addToSpriteLinks() {
  for (engine::Label* link : numberLinks) {
    if (!link->parent()) addChild(link);
  }
}

void QuickLinkNumbersPanel::setPositionForLinks() {
  const engine::Size size = contentSize();
  for (size_t link = 0; link < numberLinks.size(); ++link) {
    numberLinks.at(link)->setPosition(engine::Vec2((link + 1) * 0.1f * size.width, kLinkY * size.height));
  }
}

void QuickLinkNumbersPanel::setActiveNumber(int index) {
  activeNumber = index + kFirstNumber;
  // Link k ("10k+10") covers the numbers 10k+10 to 10k+19, that is slides 10k-1 to
  // 10k+8; the first link starts at 11, the last ends at 99.
  if (index < -1 || index > kLastSlide) return;
  showActiveLink((index + 1) / 10);
}

void QuickLinkNumbersPanel::showActiveLink(int linkIndex) {
  for (size_t link = 0; link < numberLinks.size(); ++link) {
    engine::Label* label = numberLinks.at(link);
    const bool lit = static_cast<int>(link) == linkIndex;
    label->setOpacity(lit ? kLitOpacity : kFadedOpacity);
    label->setScale(lit ? kLitScale : kLinkScale);
    if (lit && badge) badge->setPosition(label->position());
  }
}
