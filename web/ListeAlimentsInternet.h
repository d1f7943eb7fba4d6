#pragma once
// The dishes of one kind with a check mark each, opened from the meal entry; its edit mode creates,
// renames and deletes dishes. The ticks of every kind of one meal are kept together until the meal
// entry ends, and only then become the meal's links.
#include <cstdint>
#include <string>

namespace tvl {

// vcl::mrOk or vcl::mrCancel. repas 0: a meal not created yet.
int SelectionnerAliments(uint32_t repas, uint8_t plat);
// The ticked dishes of the kind last listed, in name order, joined by "/ ".
void TexteAlimentsSelectionnes(std::string& texte);
// With a meal, the ticks become its links; with 0 they are dropped. The ticks are freed either way.
void AppliquerSelectionAliments(uint32_t repas);

void FinaliserListeAlimentsInternet();

} // namespace tvl
