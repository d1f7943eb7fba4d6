#pragma once
// What the web tab's lists share: the black tick, their bitmaps drawn without their white, the main
// window's list font and the arrows' move of the selection.
#include <QImage>

#include "controls/VclListeTriee.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

// Gives the black tick as "CHECK" unless another screen has given it already.
void InscrireCocheListesInternet();
// A bitmap resource with white, its transparent colour, made transparent.
QImage ImageSansBlancListesInternet(const char* ressource);
void DessinerImageCentreeListesInternet(vcl::TCanvas& c, const vcl::TRect& r, const QImage& image);
// The font and row height of the main window's width class, as the user's display gives them.
void PoliceFenetrePrincipaleListesInternet(TVyxCustomList* l);
// Up or Down moves the one selected row over rows 1 to derniere; from no selection Up goes to the
// first row and Down to the last. False, and nothing moves, without rows.
bool DeplacerSelectionListesInternet(TVyxSortedStringList* liste, bool haut, int derniere);

} // namespace tvl
