#include "shell/GrownUpsCorner.h"

#include "core/GameMenu.h"
#include "core/LocalizationManager.h"
#include "core/TextButton.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"

namespace {

const int kPageZ = 2;
const int kMenuZ = 5;
const int kRetiredTag = 3999;

}  // namespace

GrownUpsCorner* GrownUpsCorner::create() { return engine::makeAutoreleased<GrownUpsCorner>(); }

GrownUpsCorner::~GrownUpsCorner() { engine::NotificationCenter::shared().removeAllObservations(this); }

void GrownUpsCorner::doInit() {
  const float W = visibleSize.width, H = visibleSize.height;
  engine::Sprite* background = engine::Sprite::create("games/background.png");
  background->setPosition({0.5f * W, 0.5f * H});
  background->setScale(scaleToCover(background));
  addChild(background, 0);

  // The pages lie on the light card the games are played on.
  engine::Sprite* card = engine::Sprite::create("games/substrate.png");
  const engine::Size size = card->contentSize();
  const float cardWidth = 0.96f * W, cardHeight = 0.78f * H;
  if (size.width > 0 && size.height > 0) {
    card->setScaleX(cardWidth / size.width);
    card->setScaleY(cardHeight / size.height);
  }
  card->setPosition({0.5f * W, 0.02f * H + cardHeight / 2});
  addChild(card, 1);
  // Inside the card's wooden edge.
  context.box = {0.05f * W, 0.06f * H, 0.9f * W, 0.7f * H};
  context.changed = [this] { rebuild(); };

  if (GameMenu* menu = GameMenu::create()) addChild(menu, kMenuZ);
  engine::NotificationCenter::shared().addObserver(this, LocalizationManager::kLanguageChangedNotification, [this](engine::Object*) {
    buildTabs();
    rebuild();
  });
  buildTabs();
  rebuild();
}

void GrownUpsCorner::buildTabs() {
  const float W = visibleSize.width, H = visibleSize.height;
  retire(tabs);
  std::vector<engine::ImageButton*> buttons;
  // Right of the in-game menu's corner, along the top.
  const float left = 0.15f * W, step = (0.985f * W - left) / CornerPages::kPageCount;
  for (int each = 0; each < CornerPages::kPageCount; ++each) {
    engine::ImageButton* tab = TextButton::create(CornerKit::text(CornerPages::tabKey(each)), step * 0.94f, each == page,
                                                  [this, each](engine::ImageButton*) { showPage(each); });
    if (!tab) continue;
    tab->setTag(CornerKit::kTab + each);
    tab->setPosition({left + step * (each + 0.5f), 0.9f * H});
    buttons.push_back(tab);
  }
  tabs = CornerKit::menuOf(buttons);
  addChild(tabs, kPageZ);
}

void GrownUpsCorner::showPage(int newPage) {
  if (newPage < 0 || newPage >= CornerPages::kPageCount) return;
  page = newPage;
  context.resetArmed = false;
  buildTabs();
  rebuild();
}

void GrownUpsCorner::rebuild() {
  retire(pageNode);
  pageNode = CornerPages::build(page, context);
  if (pageNode) addChild(pageNode, kPageZ);
}

// A button's call-back may be what asks for a new page or new tabs: the old ones are
// hidden at once and taken away after this frame, not under the call-back's feet.
void GrownUpsCorner::retire(engine::Node* node) {
  if (!node) return;
  node->setVisible(false);
  node->setTag(kRetiredTag);
  scheduleOnce([node] { node->removeFromParent(); }, 0);
}

void GrownUpsCorner::backKeyPressed() { goHome(); }
