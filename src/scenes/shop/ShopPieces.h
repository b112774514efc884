#pragma once

#include "scenes/kit/Kit.h"

namespace quarnix {

class SProductButton;
class SProductPopup;

inline constexpr float kShelfWidth = kDesignSize.x - 2 * kit::kMargin;

/// One part of the shop: a column under a ribbon.
Ref<Widget> BuildShelf(kit::Parent list, std::string_view title, kit::Tone tone);
/// Its stalls share the width evenly.
Ref<Widget> ShelfRow(kit::Parent shelf);

/// A card with a title and a window for the goods. What is added to the card goes under the window.
struct Stall {
  Ref<Image> card, window;
  Ref<Label> title;
};

Stall BuildStall(kit::Parent row, std::string_view name, std::string_view title, kit::Tone tone,
                 float windowHeight = 208);
/// Puts the currency's icon before the title, which is then an amount.
void TitleAsAmount(const Stall& stall, Picture currency);
/// Puts a glowing picture into the window.
void Display(const Stall& stall, Picture goods);
/// It looks like a small button, for a card that takes the tap itself.
kit::Plate PriceTag(kit::Parent card, Picture icon, kit::Tone tone);

/// Of the rarities that the shop sells, which end with Epic.
kit::Tone ToneOfTier(int tier);

/// Lets the button ask for the product whose id ends in `name`. The confirmation shows `goods`.
void BindProduct(const Ref<SProductButton>& product, Button& button, std::string_view name = {},
                 Picture goods = "icons/gift");
/// Adds a product popup's two ways out and its reward panel, once its body is filled.
void FinishProductPopup(const Ref<SProductPopup>& popup, const Ref<Widget>& body);

}  // namespace quarnix
