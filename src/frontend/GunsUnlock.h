#pragma once
// The gun screen: shows one of four rifles with its stat bars and price, buys it with the stored
// cash, selects the rifle that missions take (stored "selectedgun") and starts the chosen mode or
// mission through the loading scene. The buy button's caption is its state: the handler compares it
// with the fixed captions to decide whether to buy or to select.
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/ui_graphics.h"
#include "snake_copies/SnakeCarrier.h"

class GunsUnlock : public SnakeCarrier<eng::Behaviour, snake_forms::kHeadOnlyBareSegment> {
 public:
  static inline int counter = 1;  // the rifle shown, 1 to 4; kept across menu visits

  eng::Ref<eng::Text> Buytext;
  eng::Ref<eng::GameObject> GetcashPanel;
  eng::Ref<eng::GameObject> selectbtn;
  eng::Ref<eng::GameObject> buybtn;
  eng::Ref<eng::GameObject> play;
  eng::Ref<eng::GameObject> gun1;
  eng::Ref<eng::GameObject> gun2;
  eng::Ref<eng::GameObject> gun3;
  eng::Ref<eng::GameObject> gun4;
  eng::Ref<eng::Text> price;
  eng::Ref<eng::Text> cash;
  eng::Ref<eng::Image> damage;
  eng::Ref<eng::Image> range;
  eng::Ref<eng::Image> shot;
  eng::Ref<eng::Image> scope;
  eng::Ref<eng::Image> ptani;
  eng::Ref<eng::Image> selected;
  eng::Ref<eng::Image> buy;

  void start() override;
  void update() override;

  void Next();
  void Previous();
  void Buy();
  void back();
  void FinallyPLay();

 private:
  void show_models(bool all);
  void show_owned_caption(int rifle);
};
