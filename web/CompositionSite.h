#pragma once
// The composition screens of the web spaces: which tab each audience sees (the establishment's
// spaces) and which tab each teachers' profile sees (the teachers' space).
#include <QWidget>
#include <string>

#include "tables/web/CompositionEspacesWeb.h"

namespace tvl {

void InitialiserCompositionSite();
void FinaliserCompositionSite();

void AfficherCompositionSitePublication(QWidget* panneau);
void MasquerCompositionSitePublication();
void AfficherCompositionSiteProfesseurPublication(QWidget* panneau);
void MasquerCompositionSiteProfesseurPublication();

// The HTML of the menu preview: the rows shown (published in the first column, and for the
// teachers not never published), the selected group's top-level tab and the sub-tab of the selected
// rank in their selection colours. Every label is escaped and every colour that is not "#RRGGBB"
// is replaced, so no stored value can add markup or a resource to the page.
std::string ConstruirePageMenuComposition(const CompositionWeb& composition, bool professeurs, int32_t groupe,
                                          int32_t rang);
// The colour when it is "#" and six hexadecimal digits, else the replacement.
std::string CouleurMenuSure(const std::string& couleur, const char* remplacement);

} // namespace tvl
