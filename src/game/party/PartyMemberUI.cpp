/*
 * Fills one party slot from a monster: texts, colours, pictures and the two bars. SetData also
 * shows the slot but leaves its message alone.
 */
#include "game/party/PartyMemberUI.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/items/RecoveryItem.h"
#include "game/zephlets/ConditionsDB.h"
#include "game/zephlets/Zephlet.h"

namespace game {

namespace {

// A monName of "Abc" gives "abc_front". The cast to unsigned char is needed because tolower is
// undefined for negative values.
std::string FrontSprite(const Zephlet& mon) {
  std::string name = mon.Base().monName;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + "_front";
}

// Reads two digits from the given place, so "f3" gives 15 * 16 + 3 = 243. Other characters count
// as 0; the caller must make sure that both places exist.
uint8_t HexByte(std::string_view hex, size_t at) {
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
  };
  return static_cast<uint8_t>(digit(hex[at]) * 16 + digit(hex[at + 1]));
}

// The condition's colour, as the bag's recovery texts show it.
engine::Color StatusColor(const Zephlet& mon) {
  const ConditionID id = mon.Status() ? mon.Status()->Id : ConditionID::none;
  const std::string_view hex = StatusColorHex(id);
  // A shorter string gives white, which also keeps the reads below in range. Only the first six
  // digits are used.
  if (hex.size() < 8) return engine::Color::White();
  return engine::Color::FromRgba8(HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4));
}

}  // namespace

float PartyMemberUI::HpFraction(const Zephlet& mon) {
  // A maximum of zero gives an empty bar instead of a division by zero.
  return mon.MaxHP() > 0 ? static_cast<float>(mon.HP()) / static_cast<float>(mon.MaxHP()) : 0.f;
}

float PartyMemberUI::ExpFraction(const Zephlet& mon) {
  const int next = mon.Base().GetExpForLevel(mon.Level() + 1);
  // Without a positive amount for the next level the bar is full. Otherwise 50 of 200 gives 0.25.
  if (next <= 0) return 1;
  return std::clamp(static_cast<float>(mon.Exp()) / static_cast<float>(next), 0.f, 1.f);
}

void PartyMemberUI::SetData(const Zephlet& mon, bool isFavourite) {
  if (auto* t = nameText.Get()) t->text = mon.GetNickName();
  if (auto* t = levelText.Get()) t->text = LevelText(mon.Level());
  if (auto* t = statusText.Get()) {
    t->text = ConditionsDB::GetStatusText(mon.Status());
    t->color = StatusColor(mon);
    // The condition sits on its own dark tab, so its light colour reads.
    engine::GameObject& tab =
        t->gameObject().parent() ? *t->gameObject().parent() : t->gameObject();
    // With no condition the whole tab is hidden; a text without a parent hides itself.
    tab.SetActive(!t->text.empty());
  }
  if (auto* img = picture.Get()) img->sprite = FrontSprite(mon);
  if (auto* img = favStar.Get()) img->gameObject().SetActive(isFavourite);
  if (auto* img = hpBar.Get()) img->fillAmount = HpFraction(mon);
  if (auto* img = expBar.Get()) img->fillAmount = ExpFraction(mon);
  Show(true);
}

void PartyMemberUI::SetMessage(const std::string& text) {
  if (auto* t = messageText.Get()) t->text = text;
}

void PartyMemberUI::Show(bool on) {
  if (auto* o = root.Get()) o->SetActive(on);
}

}  // namespace game
