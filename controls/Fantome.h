#pragma once
// The drag ghost: one borderless window on top that follows the mouse with a short text.
#include <string>

#include "platform/vcl/Forms.h"

namespace tvl {

class TFantome : public vcl::TForm {
public:
    TFantome();
    bool Multiligne = false;
    // No frame around a single line; placed below and right of the point.
    bool SansCadre = false;
    // The drawing settings taken from the control that created the ghost.
    vcl::TFont PoliceCanevas;
    vcl::TBrush PinceauCanevas;
    vcl::TPen CrayonCanevas;
    void Paint() override;
    int LargeurTexte() const;
};

// The one ghost, null when none.
extern TFantome* Fantome;

// What a list gives to its row-drag ghost and to its title hint.
struct TApparenceListe {
    vcl::TFont police;
    vcl::TBrush pinceau;
    vcl::TPen crayon;
    int largeurColonneDefaut = 64;
    int hauteurLigneDefaut = 18;
    bool retraitEnCours = false;  // the list's entry state is the removal drag
};

void CreerFantomeListe(const TApparenceListe& liste);
void CreerFantomeBulleListe(const TApparenceListe& liste);
// The week selector's ghost: its height less the month strip, its label font.
void CreerFantomeDomaine(int hauteurSelecteur, bool avecBandeMois, int hauteurPoliceMois, const vcl::TFont& policeLibelles);
void PlacerFantome(vcl::TPoint p, bool garderDedans);
void PlacerFantomeSurListe(vcl::TPoint p, vcl::TPoint q, int largeurListe, int hauteurListe);
void LibererFantome();

} // namespace tvl
