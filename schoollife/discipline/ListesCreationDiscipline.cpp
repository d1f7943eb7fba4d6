/*
 * Supplies the pieces the creation dialogs put together, keeping no state of its own: records,
 * pupils and date bounds stay with the caller between calls. Around a list rebuild,
 * ChoixCreationDiscipline turns the selected rows into record numbers and
 * RechoisirCreationDiscipline turns them back into rows. For dates, the pairs from
 * ElevesClassesCreationDiscipline feed DateProposeeCreationDiscipline, whose bounds then limit
 * SaisirDateCreationDiscipline.
 */
#include "schoollife/discipline/ListesCreationDiscipline.h"

#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "tables/viescolaire/TvlObjetDossier.h"

namespace tvl {

using namespace vcl;

namespace {
constexpr int kHauteurTitreCreationDiscipline = 20;
constexpr uint32_t kFormatCreationDiscipline = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
} // namespace

TVyxPanel* PanneauCreationDiscipline(QWidget* parent, const char* nom, TAlign a) { return PanneauListeDiscipline(parent, nom, a); }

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

std::vector<uint32_t> ChoixCreationDiscipline(const TVyxCustomList* l, const std::function<uint32_t(uint32_t)>& numero) {
    std::vector<uint32_t> choix;
    // Selected rows are counted from 1, and a row for which numero gives 0 is left out of the
    // result.
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = numero(uint32_t(l->LigneSelectionnee(i)))) choix.push_back(n);
    return choix;
}

void RechoisirCreationDiscipline(TVyxCustomList* l, const std::vector<uint32_t>& choix, const std::function<uint32_t(uint32_t)>& position) {
    // Cleared first, as row numbers from before a rebuild may now belong to other records.
    l->ViderSelection();
    for (uint32_t n : choix)
        if (const uint32_t p = position(n)) l->SelectionnerLigne(int(p));
    l->Invalidate();
}

std::vector<std::pair<uint32_t, uint32_t>> ElevesClassesCreationDiscipline(uint32_t eleves) {
    const double aujourdhui = AujourdhuiDiscipline();
    std::vector<std::pair<uint32_t, uint32_t>> elevesClasses;
    for (uint32_t eleve : ElevesCourants()) {
        // Tested before adding, so 0 gives an empty list; a panel with fewer pupils selected
        // simply gives fewer pairs.
        if (elevesClasses.size() >= eleves) break;
        elevesClasses.emplace_back(eleve, ClasseEleveDuPanneau(eleve, aujourdhui));
    }
    return elevesClasses;
}

double DateProposeeCreationDiscipline(const std::vector<std::pair<uint32_t, uint32_t>>& elevesClasses, double& basse, double& haute) {
    std::vector<uint32_t> eleves;
    for (const auto& [eleve, classe] : elevesClasses) eleves.push_back(eleve);
    BornesDatesEleves(eleves, basse, haute);
    const double aujourdhui = AujourdhuiDiscipline();
    // Today is moved to an open day only when it lies within the bounds, which are inclusive;
    // otherwise the lower bound is the starting point, and it too goes through the final
    // adjustment.
    const double date = aujourdhui < basse || aujourdhui > haute ? basse : AdministrationEcrans.DonnerJourOuvreProche(false, aujourdhui);
    return DateOuvreeDansBornes(date, basse, haute);
}

bool SaisirDateCreationDiscipline(QWidget* champ, double basse, double haute, double& date) {
    // The picker works on a copy, so the caller's date is unchanged when nothing is validated.
    double choisie = date;
    TypeToucheDeValidation touche = tvAucune;
    const TRect r = Rect(0, 0, champ->width(), champ->height());
    if (!SaisirDateDansRectangle(champ, r, true, basse, haute, false, nullptr, touche, choisie)) return false;
    // The time of day is dropped before looking for an open day. The bounds are applied last
    // because that move could carry the date past them.
    date = DateOuvreeDansBornes(AdministrationEcrans.DonnerJourOuvreProche(true, std::trunc(choisie)), basse, haute);
    return true;
}

} // namespace tvl
