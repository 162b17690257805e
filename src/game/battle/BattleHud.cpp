/*
 * Binds one monster to the name, level, condition and bar widgets. SetData fills them and
 * subscribes to the monster's signals, after which HP and condition refresh themselves; level and
 * experience change only when SetLevel, SetExp or SetExpSmooth is called. ClearData ends the
 * binding but leaves the widgets as they are, while ClearHud blanks them and keeps the binding.
 */
#include "game/battle/BattleHud.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/presentation/Bars.h"
#include "game/zephlets/ConditionsDB.h"
#include "game/zephlets/Zephlet.h"

namespace game {

float BattleHud::NormalizedExp(const Zephlet& mon) {
  // Exp() is measured against the full requirement of the next level: 30 of 120 gives 0.25. A
  // requirement of 0 or less shows a full bar.
  const int next = mon.Base().GetExpForLevel(mon.Level() + 1);
  if (next <= 0) return 1.f;
  return std::clamp(static_cast<float>(mon.Exp()) / static_cast<float>(next), 0.f, 1.f);
}

float BattleHud::GetNormalizedExp() const {
  return zephlet_ ? NormalizedExp(*zephlet_) : 0.f;
}

void BattleHud::SetData(Zephlet& mon) {
  // Must come first: the subscription ids are overwritten below, and the previous monster would go
  // on driving this display.
  ClearData();
  zephlet_ = mon;
  if (nameText) nameText->text = mon.GetNickName();
  SetLevel();
  // The floor of 1 avoids dividing by a max HP of 0.
  if (hpBar) hpBar->fillAmount = static_cast<float>(mon.HP()) / std::max(mon.MaxHP(), 1);
  if (hpBar) hpBar->color = Bars::GetHealthColor(mon.HP(), mon.MaxHP());
  SetExp();
  SetStatusText();
  // Unsubscribed in ClearData (and so on destroy): `this` is enough, and fits inside the
  // function objects.
  statusSub_ = mon.OnStatusChanged.Subscribe([this] { SetStatusText(); });
  hpSub_ = mon.OnHPChanged.Subscribe([this] { UpdateHP(); });
}

void BattleHud::ClearData() {
  // A monster already gone took its subscriptions with it.
  if (Zephlet* mon = zephlet_.Get()) {
    // The ids are valid for this monster's signals, so they are given back before the handle is
    // reset.
    mon->OnStatusChanged.Unsubscribe(statusSub_);
    mon->OnHPChanged.Unsubscribe(hpSub_);
  }
  zephlet_.Reset();
}

void BattleHud::ClearHud() {
  if (nameText) nameText->text.clear();
  if (levelText) levelText->text.clear();
  if (statusText) statusText->text.clear();
  if (hpBar) hpBar->fillAmount = 0;
  if (expBar) expBar->fillAmount = 0;
}

void BattleHud::SetLevel() {
  if (levelText && zephlet_) levelText->text = "Lvl " + engine::FormatInt(zephlet_->Level());
}

void BattleHud::SetExp() {
  if (expBar) expBar->fillAmount = GetNormalizedExp();
}

engine::Co BattleHud::SetExpSmooth(bool reset) {
  if (!expBar) co_return;
  // Starting from empty lets the bar fill upwards even when the new fraction is below the one
  // shown.
  if (reset) expBar->fillAmount = 0;
  const float to = GetNormalizedExp();
  if (instant) {
    expBar->fillAmount = to;
    co_return;
  }
  engine::UiImage* bar = expBar.Get();  // as in UpdateHP
  auto get = [bar] { return bar->fillAmount; };
  auto set = [bar](float v) { bar->fillAmount = v; };
  engine::TweenHandle tween =
      engine().tweens().To(expBar, get, set, to, speedMultiplier * kExpTweenTime);
  // Unlike UpdateHP, this holds the caller until the bar has arrived.
  co_await tween;
}

void BattleHud::SetStatusText() {
  if (!statusText || !zephlet_) return;
  statusText->text = ConditionsDB::GetStatusText(zephlet_->Status());
}

void BattleHud::UpdateHP() {
  if (!hpBar || !zephlet_) return;
  const float to = static_cast<float>(zephlet_->HP()) / std::max(zephlet_->MaxHP(), 1);
  // The colour jumps to the new HP at once, while the fill takes kHpTweenTime to follow.
  hpBar->color = Bars::GetHealthColor(zephlet_->HP(), zephlet_->MaxHP());
  if (instant) {
    hpBar->fillAmount = to;
    return;
  }
  // The tween ends before its target goes: the bare pointer fits inside the function objects.
  engine::UiImage* bar = hpBar.Get();
  auto get = [bar] { return bar->fillAmount; };
  auto set = [bar](float v) { bar->fillAmount = v; };
  engine().tweens().To(hpBar, get, set, to, kHpTweenTime);
}

// Callers do not wait for the bar: it slides while the battle goes on.
engine::Co BattleHud::UpdateHPAsync() {
  UpdateHP();
  // Waits a single frame, not the length of the slide.
  if (!instant) co_await engine::WaitFrame();
}

}  // namespace game
