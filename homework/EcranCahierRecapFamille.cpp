// The family of the recap screens: one form skeleton, one layout, one way of declaring the list's
// columns and heights, one title rule and one handling of the chooser's buttons and of the period
// for the work given, the notebook recap and the workload.
#include "homework/EcranCahierRecapFamille.h"

#include <algorithm>

#include "controls/LiensCoquille.h"
#include "dialogs/PeriodeAbsence.h"
#include "homework/RecapitulatifCahierDeTexte.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

using namespace vcl;

// The alTop panels stack in the order they are created, title, weeks, then gap, so moving a
// creation changes the layout. Fond, PanelListeClasse and Contenu are alNone because
// PlacerEcranRecapCdT gives them their bounds. The three hooks of forme are optional and each runs
// as soon as its parent panel exists.
void TFicheEcranRecapCdT::Batir(const FormeEcranRecapCdT& forme, std::function<void()> domaineModifie) {
    setObjectName(forme.Nom);
    SetBorderStyle(TFormBorderStyle::bsNone);
    Fond = PanneauPlat(this, forme.Fond, TAlign::alNone);
    PanelTitre = PanneauPlat(Fond, "PanelTitre", TAlign::alTop);
    PanelTitre->SetHeight(26);
    LabelTitreAffichage = vcl::Child<TLabel>(PanelTitre, "LabelTitreAffichage");
    LabelTitreAffichage->SetBounds(6, 5, forme.LargeurLibelle, 16);
    LabelTitreAffichage->Font().SetStyle(fsBold);
    LabelTitreAffichage->Font().SetColor(clWhite);
    if (forme.DansTitre) forme.DansTitre(PanelTitre);
    PanelSemaines = PanneauPlat(Fond, "PanelSemaines", TAlign::alTop);
    PanelSemaines->SetHeight(64);
    PanelDates = PanneauPlat(PanelSemaines, "PanelDates", TAlign::alTop);
    PanelDates->SetHeight(24);
    ObjetDomaine = vcl::Child<TObjetDomaine>(PanelSemaines, "ObjetDomaine");
    ObjetDomaine->SetBounds(4, 26, 700, 36);
    PanelEcart = PanneauPlat(Fond, "PanelEcart", TAlign::alTop);
    PanelEcart->SetHeight(4);
    PanelListeClasse = PanneauPlat(Fond, "PanelListeClasse", TAlign::alNone);
    // The combo box is made only for a form with ChoixListe, so code using it has to test the
    // pointer, as the filling of its two entries does below.
    if (forme.ChoixListe) {
        PanelChoixListe = PanneauPlat(PanelListeClasse, "PanelChoixListe", TAlign::alTop);
        PanelChoixListe->SetHeight(26);
        CBChoixListeClasseGroupe = vcl::Child<QComboBox>(PanelChoixListe, "CBChoixListeClasseGroupe");
        CBChoixListeClasseGroupe->setGeometry(4, 2, 150, 22);
    }
    PanelDetailListe = PanneauPlat(PanelListeClasse, "PanelDetailListe", TAlign::alClient);
    if (forme.SousListeClasse) forme.SousListeClasse(Fond);
    Contenu = PanneauPlat(Fond, forme.Contenu, TAlign::alNone);
    if (forme.TitreContenu) forme.TitreContenu(Contenu);
    Liste = vcl::Child<TVyxStringList>(Contenu, forme.Liste);
    Liste->SetAlign(TAlign::alClient);
    Liste->SetScrollBars(TScrollStyle::ssVertical);

    // The domain is initialised before the handler is attached, so domaineModifie is not called
    // for that first filling.
    InitialiserDomaineRecap(*ObjetDomaine);
    ObjetDomaine->SurPostModificationDomaine = [domaineModifie = std::move(domaineModifie)](TObject*, int) { domaineModifie(); };
    for (TVyxPanel* p : {PanelTitre, PanelSemaines, PanelDates}) p->SetColor(forme.Couleur);
    PanelDates->Font().SetColor(clWhite);
    if (CBChoixListeClasseGroupe) {
        CBChoixListeClasseGroupe->addItem(win::ToQString(TraduireCle("TvlConstClasse")));
        CBChoixListeClasseGroupe->addItem(win::ToQString(TraduireCle("TvlConstGroupe")));
    }
}

// The callbacks receive the column's name besides its index, so a screen can tell its columns
// apart whatever their order. Without a validation function the column gets a null handler.
void DeclarerColonnesRecapCdT(TVyxStringList* l, std::initializer_list<ColonneEcranRecapCdT> colonnes, const DessinColonneRecapCdT& titre,
                              const DessinColonneRecapCdT& cellule, const ValidationColonneRecapCdT& validation) {
    l->SupprimerColonnes();
    for (const ColonneEcranRecapCdT& c : colonnes) {
        // Copied because the lambdas outlive the call, while the initializer list that c refers to
        // does not.
        const std::string colonne = c.Nom;
        TEditionColonne valider = nullptr;
        if (validation)
            valider = [validation, colonne](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
                // Set before the call, so validation cannot change it: the list is always told not
                // to continue.
                continuer = false;
                validation(colonne, row);
            };
        l->AjouterColonne(
            colonne, c.Largeur, [titre, colonne](TVyxCustomList*, int col, int row, TRect& r, TListVyxDrawState) { titre(colonne, col, row, r); },
            nullptr, [cellule, colonne](TVyxCustomList*, int col, int row, TRect& r, TListVyxDrawState) { cellule(colonne, col, row, r); }, valider,
            "");
    }
    // The title row has to exist before it is declared fixed, even when the list holds no data.
    if (l->RowCount() < 1) l->SetRowCount(1);
    l->SetFixedRows(1);
    l->SetFixedCols(0);
}

// The grid row becomes a line number counted from 1: with one fixed row, grid row 1 gives 1 and
// the title row gives 0, which aller has to accept. FixedRows is read at each move, not captured.
void SuivreLignesRecapCdT(TVyxStringList* l, std::function<bool(uint32_t)> aller) {
    l->SurAccederAuPremier = [l, aller = std::move(aller)](TObject*, TListCoord c) { return aller(uint32_t(c.Y - l->FixedRows() + 1)); };
    l->SurAvancer = l->SurAccederAuPremier;
}

void PoserHauteursRecapCdT(TVyxStringList* l, uint32_t n, int mode, int ecart, const std::function<int(uint32_t)>& lignes) {
    l->DefinirNombreLignes(int(n), mode, 0);
    const int h = l->DefaultRowHeight() + ecart;
    for (uint32_t i = 1; i <= n; ++i) l->EcrireHauteurLigne(int(i) - 1 + l->FixedRows(), h * std::max(1, lignes(i)));
}

// The title row counts in the total. A total exactly equal to the list's height needs no scroll
// bar and gives 0.
int AscenseurRecapCdT(TVyxStringList* l) {
    int total = 0;
    for (int r = 0; r < l->RowCount(); ++r) total += l->LireHauteurLigne(r);
    return total > l->height() ? 17 : 0;
}

int ClasseTailleRecapCdT() { return DispositionFenetrePrincipale ? std::clamp(ClasseLargeurEcran(*DispositionFenetrePrincipale), 0, 5) : 4; }

// With Batir's heights, a host of 1000 by 700, largeurPanel 700 and minimum 400: largeur is 990
// and Haut 94, the content panel is 700 wide and 576 high, Gauche is 283, and the content runs
// from 285 to 985, the right edge of Fond.
PlaceEcranRecapCdT PlacerEcranRecapCdT(const TFicheEcranRecapCdT& f, QWidget* hote, int police, int hauteurLigne, int largeurPanel, int minimum,
                                       bool listePartagee) {
    const int largeur = hote->width() - 10, hauteur = hote->height() - 20;
    f.Fond->SetBounds(0, 0, largeur - 5, hauteur);
    f.Liste->Font().SetSize(police);
    f.Liste->SetDefaultRowHeight(hauteurLigne);
    PlaceEcranRecapCdT place;
    place.Haut = f.PanelTitre->height() + f.PanelSemaines->height() + f.PanelEcart->height();
    // The content leaves 180 pixels to the rest but does not shrink below minimum for it;
    // largeurPanel is applied last and wins over both.
    place.LargeurPanel = std::min(largeurPanel, std::max(minimum, largeur - 180));
    place.HauteurPanel = std::max(50, hauteur - place.Haut - 10);
    place.Gauche = std::max(120, largeur - 5 - place.LargeurPanel - 2);
    // A shared list takes the upper half only, leaving the lower half of the column free for the
    // caller.
    f.PanelListeClasse->SetBounds(0, place.Haut, place.Gauche, listePartagee ? place.HauteurPanel / 2 : place.HauteurPanel);
    f.Contenu->SetBounds(place.Gauche + 2, place.Haut, place.LargeurPanel, place.HauteurPanel);
    return place;
}

// The empty list is tested before the number, so a number left from an earlier choice is ignored
// when there are no lines. suite is called only once a class or group is chosen; the two prompts
// are red, the full title black.
TitreRecapCdT TitreListeRecapCdT(const ClesTitreRecapCdT& cles, bool avecLignes, bool groupes, uint32_t numero, const std::function<std::string()>& suite) {
    if (!avecLignes) return {TraduireCle(groupes ? cles.AucunGroupe : cles.AucuneClasse), clRed};
    if (numero == 0) return {TraduireCle(groupes ? cles.ChoisirGroupe : cles.ChoisirClasse), clRed};
    std::string nom;
    if (groupes) GroupeDonnerNomDe(numero, nom);
    else LireNomClasse(numero, nom);
    std::string t = TraduireCle(groupes ? cles.PourGroupe : cles.PourClasse) + " " + nom;
    if (suite) t += suite();
    return {t, clBlack};
}

// The former parent is handed back through parent for RendreBoutonsRecapCdT, so call this once per
// loan: a second call would record titre itself. Placing comes after the reparenting because
// PlacerBoutonsRecapCdT ignores buttons that are not in titre, and show is needed because Qt hides
// a widget when its parent changes.
void PrendreBoutonsRecapCdT(QWidget* boutons, QWidget*& parent, QWidget* titre) {
    if (!boutons) return;
    parent = boutons->parentWidget();
    boutons->setParent(titre);
    PlacerBoutonsRecapCdT(boutons, titre);
    boutons->show();
}

// Right-aligned with a margin of 4 and centred vertically: buttons of 150 by 22 in a title of 600
// by 26 go to 446, 2. Does nothing unless titre currently holds the buttons.
void PlacerBoutonsRecapCdT(QWidget* boutons, QWidget* titre) {
    if (!boutons || boutons->parentWidget() != titre) return;
    boutons->move(std::max(0, titre->width() - boutons->width() - 4), std::max(0, (titre->height() - boutons->height()) / 2));
    boutons->raise();
}

// Buttons that have already moved to another parent are left there. Qt hides them on the way back,
// and nothing here shows them again.
void RendreBoutonsRecapCdT(QWidget* boutons, QWidget* parent, QWidget* titre) {
    if (boutons && boutons->parentWidget() == titre) boutons->setParent(parent);
}

// enPeriode is true while the panel is being set up: a period reported then is counted and stored,
// but modifiee is not called. Both references are captured by the callback, so the caller's
// variables must live as long as the panel can call it.
void AfficherPeriodeRecapCdT(bool& enPeriode, int& rafraichissements, TVyxPanel* dates, std::function<TObjetDomaine*()> domaine,
                             std::function<void()> modifiee) {
    enPeriode = true;
    DonnerDatesRecap();
    AfficherPanelPeriodeAbsence(dates, PeriodeRecapCDT.Dates, dates->Font().Color(),
                                [&enPeriode, &rafraichissements, domaine = std::move(domaine), modifiee = std::move(modifiee)](TFichePeriodeAbsence*,
                                                                                                                        const PeriodeDates& p) {
                                    ++rafraichissements;
                                    // The period is stored before modifiee runs, and domaine is
                                    // asked for its object at each change rather than once at
                                    // set-up.
                                    PrendrePeriodeRecap(p, domaine());
                                    if (!enPeriode) modifiee();
                                });
    enPeriode = false;
    DonnerDatesRecap();
}

} // namespace tvl
