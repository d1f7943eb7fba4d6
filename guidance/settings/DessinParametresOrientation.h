#pragma once
// The cell drawings the guidance settings' lists share: a row's background, its text, the creation
// row in navy, a bold title, the check mark.
#include <functional>
#include <string>

#include "controls/VclListe.h"

namespace tvl {

// White, or navy with white text when selected; `fond` on an unselected row.
void FondCelluleOrientation(vcl::TCanvas& c, const vcl::TRect& r, TListVyxDrawState etat,
                            uint32_t fond = 0x00FFFFFF);
void TexteCelluleOrientation(vcl::TCanvas& c, vcl::TRect& r, const std::string& texte);
// The creation row: the text given, in navy bold (the smaller size with the small base font).
TDessinColonne CreationCelluleOrientation(std::function<std::string()> texte);
// A title cell: the key's text in bold, or the check mark alone.
TDessinColonne TitreCelluleOrientation(const char* cle, bool coche = false);
// Centred; the partial mark in grey.
void CocheCelluleOrientation(vcl::TCanvas& c, const vcl::TRect& r, bool partielle = false);

} // namespace tvl
