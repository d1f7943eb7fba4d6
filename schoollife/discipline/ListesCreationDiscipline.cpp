#include "schoollife/discipline/ListesCreationDiscipline.h"

#include "controls/EtatFenetre.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"

namespace tvl {

using namespace vcl;

namespace {
constexpr int kHauteurTitreCreationDiscipline = 20;
constexpr uint32_t kFormatCreationDiscipline = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
} // namespace

TVyxPanel* PanneauCreationDiscipline(QWidget* parent, const char* nom, TAlign a) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetAlign(a);
    return p;
}

TVyxPanel* TitreCreationDiscipline(QWidget* parent, const char* nom, const char* cle) {
    TVyxPanel* p = PanneauCreationDiscipline(parent, nom, TAlign::alTop);
    p->SetHeight(kHauteurTitreCreationDiscipline);
    p->SetAlignment(TAlignment::taLeftJustify);
    p->Font().SetStyle(fsBold);
    p->SetCaption(TraduireCle(cle));
    return p;
}

void DessinerLigneCreationDiscipline(TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->CreateColor();
    c.FillRect(r);
    c.Font.SetColor(clNavy);
    c.Font.SetStyle(fsBold);
    c.Font.SetSize(TaillePoliceCreation());
    DessinerTexteCellule(c, r, 2, 0, TraduireCle("EcnEtablissementAccueilNouveau"), kFormatCreationDiscipline);
}

void PreparerCouleursCreationDiscipline(TCanvas& c, TRect& r, TListVyxDrawState etat) {
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clNavy : clWhite;
    c.FillRect(r);
    c.Font.SetColor(choisie ? clWhite : clBlack);
    c.Font.SetStyle(0);
}

} // namespace tvl
