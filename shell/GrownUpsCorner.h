#pragma once
// The grown-ups' corner, behind the gate of the about screen: what the child has played
// and learned, which games the rotation offers, numbers that grow with the child and the
// daily time limit, on five pages chosen by the tabs along the top. It speaks nothing;
// Back and home go home. A language switch in its menu shows the page in the new language.

#include "core/AbstractGameLayer.h"
#include "shell/CornerPages.h"

class GrownUpsCorner : public AbstractGameLayer {
 public:
  static GrownUpsCorner* create();
  ~GrownUpsCorner() override;

  void doInit() override;
  void backKeyPressed() override;

  void showPage(int page);
  int shownPage() const { return page; }

 private:
  void buildTabs();
  void rebuild();
  void retire(engine::Node* node);

  int page = CornerPages::kPlayed;
  CornerPages::Context context;
  engine::Node* tabs = nullptr;      // child
  engine::Node* pageNode = nullptr;  // child
};
