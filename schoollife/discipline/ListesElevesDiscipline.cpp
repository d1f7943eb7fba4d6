#include "schoollife/discipline/ListesElevesDiscipline.h"

#include "controls/EtatFenetre.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

using namespace vcl;

namespace {
// Where the creation row's text starts: the first column's cell, after the list's creation mark,
// drawn before the others.
int gaucheCreationListeElevesDiscipline = 0;
} // namespace

void DessinerTitreListeElevesDiscipline(TVyxCustomList* l, TRect& r, const std::string& titre) {
    TCanvas& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetSize(9);
    c.Font.SetColor(clBlack);
    DessinerTexteCentreMultiligne(c, r, titre, l->isEnabled());
}

void DessinerCreationListeElevesDiscipline(TVyxCustomList* l, int col, TRect& r, const char* cle) {
    TCanvas& c = l->Canvas();
    c.Brush.Color = clWhite;
    c.FillRect(r);
    // each cell draws its share of the one text that runs from the first shown column, so that the
    // next cell's background does not cut it
    if (col == l->FixedCols()) gaucheCreationListeElevesDiscipline = r.Left;
    const int gauche = gaucheCreationListeElevesDiscipline;
    c.Font.SetStyle(fsBold);
    c.Font.SetSize(TaillePoliceCreation());
    c.Font.SetColor(clNavy);
    const std::string texte = TraduireCle(cle);
    c.TextOutClipped(r, gauche + 4, r.Top + (r.Height() - c.TextHeight(texte)) / 2, texte);
}

} // namespace tvl
