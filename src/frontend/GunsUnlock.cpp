/*
 * Redraws the gun screen every frame from the static counter and the stored cash, ownership and
 * selection. The arrow handlers only move the counter, and Buy only changes stored values and
 * captions, so the next update shows the result. Buy depends on the caption that update or an
 * earlier press left in Buytext.
 */
#include "frontend/GunsUnlock.h"

#include <array>
#include <string>
#include <string_view>

#include "frontend/SettingKeys.h"
#include "missions/Builds.h"
#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/reflect.h"

namespace {

// The price is held as a number for the arithmetic and as text for display; both, and the caption,
// must change together. The floats are fill amounts for the stat bars.
struct Rifle {
  int price;
  std::string_view price_digits;
  std::string_view buy_caption;  // the caption while it is not owned
  float damage, range, shot, scope, ptani;
};

constexpr std::array<Rifle, 4> kRifles{{
    {0, "0", "", 0.5f, 0.4f, 0.5f, 0.6f, 0.3f},
    {10000, "10000", "购买需要10000$", 0.6f, 0.5f, 0.3f, 0.4f, 0.6f},
    {25000, "25000", "购买需要25000$", 0.7f, 0.4f, 0.6f, 0.8f, 0.4f},
    {35000, "35000", "购买需要35000$", 0.4f, 0.7f, 0.5f, 0.9f, 0.5f},
}};

// Buy compares the caption with this text, so it must differ from each buy_caption.
constexpr std::string_view kSelect = "选择";
constexpr std::string_view kSelected = "选择中";
// Rifle 2's purchase writes these log lines.
constexpr int kLoggedRifle = 2;

// Rifle numbers start at 1 and the arrays at 0, hence the - 1 in these lookups.
const Rifle& rifle(int number) { return eng::at(kRifles, number - 1); }
bool owned(int number) { return keys::read(eng::at(keys::kGunOwned, number - 1)) == 1; }
bool is_selected(int number) { return keys::read(keys::kSelectedGun) == number; }

}  // namespace

void GunsUnlock::start() {
  // Each start selects rifle 1 again, whichever was selected before, and makes sure it is owned.
  keys::write(keys::kSelectedGun, 1);
  keys::write(keys::kGunOwned[0], 1);
}

void GunsUnlock::update() {
  // This turns play off for rifles 2 to 4; the owned branch below turns it on again for the chosen
  // one.
  play->set_active(counter == 1 && is_selected(1));
  cash->text = std::to_string(keys::read(keys::kCash));
  const Rifle& shown = rifle(counter);
  damage->set_fill_amount(shown.damage);
  range->set_fill_amount(shown.range);
  shot->set_fill_amount(shown.shot);
  scope->set_fill_amount(shown.scope);
  ptani->set_fill_amount(shown.ptani);
  show_models(false);
  // Must follow show_models, which has just switched the shown rifle's model on; the cash panel
  // hides all four.
  if (GetcashPanel->active_in_hierarchy())
    for (auto* model : {&gun1, &gun2, &gun3, &gun4}) (*model)->set_active(false);

  if (owned(counter)) {
    price->text = "0";
    const bool chosen = is_selected(counter);
    Buytext->text = chosen ? kSelected : kSelect;
    selectbtn->set_active(chosen);
    play->set_active(chosen);
    buybtn->set_active(!chosen);
    // An owned rifle shows the selected image whether or not it is the one chosen.
    selected->set_enabled(true);
    buy->set_enabled(false);
  } else {
    Buytext->text = shown.buy_caption;
    buy->set_enabled(true);
    selected->set_enabled(false);
    price->text = shown.price_digits;
  }
}

void GunsUnlock::show_owned_caption(int number) {
  price->text = "0";
  Buytext->text = is_selected(number) ? kSelected : kSelect;
}

// One press on an affordable rifle buys and selects it; one press on an owned rifle selects it.
void GunsUnlock::Buy() {
  const int number = counter;
  const Rifle& shown = rifle(number);
  if (number == 1) show_owned_caption(number);
  if (number > 1 && Buytext->text == shown.buy_caption) {
    price->text = shown.price_digits;
    const int32_t money = keys::read(keys::kCash);
    // With too little cash the buy caption stays, so neither of the later steps selects the rifle.
    if (money < shown.price) {
      GetcashPanel->set_active(true);
      if (number == kLoggedRifle) eng::log_info("GunsUnlock", "他喵的");
    } else {
      keys::write(eng::at(keys::kGunOwned, number - 1), 1);
      keys::write(keys::kCash, money - shown.price);
      if (number == kLoggedRifle) eng::log_info("GunsUnlock", "11");
    }
  }
  // With 12000$ and rifle 2 not owned, the purchase leaves 2000$; this line then sets the caption
  // to kSelect, and the next test selects the rifle in the same press.
  if (owned(number)) show_owned_caption(number);
  if (Buytext->text == kSelect) {
    keys::write(keys::kSelectedGun, number);
    Buytext->text = kSelected;
  }
}

void GunsUnlock::Next() {
  // The counter stops at both ends and does not wrap, which keeps it a valid rifle number.
  if (counter != 4) ++counter;
}

void GunsUnlock::Previous() {
  if (counter != 1) --counter;
}

void GunsUnlock::back() {
  GetcashPanel->set_active(false);
  show_models(true);  // the next frame hides the others again
}

void GunsUnlock::FinallyPLay() {
  if (keys::read(keys::kSelectedGun) > 0) eng::Scenes::load(builds::kLoading);
}

void GunsUnlock::show_models(bool all) {
  int number = 1;
  // number advances only when all is false, as || skips its right side otherwise; the count is
  // needed only then.
  for (auto* model : {&gun1, &gun2, &gun3, &gun4}) (*model)->set_active(all || number++ == counter);
}

ENG_REGISTER_TYPE(GunsUnlock, eng::Behaviour) {
  ENG_STATIC(counter);
  ENG_FIELD(Buytext);
  ENG_FIELD(GetcashPanel);
  ENG_FIELD(selectbtn);
  ENG_FIELD(buybtn);
  ENG_FIELD(play);
  ENG_FIELD(gun1);
  ENG_FIELD(gun2);
  ENG_FIELD(gun3);
  ENG_FIELD(gun4);
  ENG_FIELD(price);
  ENG_FIELD(cash);
  ENG_FIELD(damage);
  ENG_FIELD(range);
  ENG_FIELD(shot);
  ENG_FIELD(scope);
  ENG_FIELD(ptani);
  ENG_FIELD(selected);
  ENG_FIELD(buy);
  ENG_METHOD(Next);
  ENG_METHOD(Previous);
  ENG_METHOD(Buy);
  ENG_METHOD(back);
  ENG_METHOD(FinallyPLay);
  register_snake_copies(type);
}
