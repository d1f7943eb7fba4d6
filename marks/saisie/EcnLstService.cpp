// The service chooser. While it is docked its own service list is the program's current one, so the
// service-list routines (building, texts, drawing) work on it; the published selection is the
// program's current service selection, which the screens that follow it read.
#include "marks/saisie/EcnLstService.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "basefile/FamillesTables.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ColonnesListes.h"
#include "marks/saisie/EcnOptionAffichageNote.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlService.h"
#include "tables/structure/CalendrierPeriodes.h"

namespace tvl {

using namespace vcl;

// Builds the docked list of services, follows which rows are selected and publishes the result in
// SelectionServices. A host docks the panels through ecranListeServices, whose callbacks make the
// list current, declare its columns and run a rebuild. The rebuild goes from the selected
// resources to the rows, then to the sizes and the reselected row, and ends in
// ValiderSelectionServices, which recomputes the published selection and calls the refresh hooks.
// A pick by the user enters at that last step. gAncreeLS ties the work to a docked list, and
// gConstructionLS holds back publication while the rows are being replaced.
TFicheListeServicesSelection* FicheListeServicesSelection = nullptr;
bool SaisieBulletinClientAncree = false;
// Replaced as a whole at each publication, so what is read through a reference to its Services
// changes with the next ValiderSelectionServices.
TSelectionServices SelectionServices;

void ViderSelectionServices() { SelectionServices = TSelectionServices{}; }

namespace {

// Values compared with OngletCourant; they decide the mode of the period chooser and whether
// several rows may be selected.
constexpr int kOngletDonneesLS = 1, kOngletNotesLS = 3, kOngletBulletinsLS = 4;
// The same strings name the grid columns and look up their entries in the column catalogue, so
// renaming one loses its stored order and widths. The code below relies on the positions: 0
// subject, 1 class and group, 2 teacher.
constexpr const char* kColonnesLS[3] = {"ColServiceSelectionMatiere", "ColServiceSelectionEleve", "ColServiceSelectionProfesseur"};
// Widths by width class 1 to 6.
constexpr std::array<int, 6> kLargeurMatiereLS = {50, 80, 100, 130, 140, 170};
constexpr std::array<int, 6> kLargeurClasseGroupeLS = {50, 80, 100, 130, 115, 150};
constexpr std::array<int, 6> kLargeurProfesseurLS = {40, 60, 80, 100, 100, 148};
// Pixels added to the total column width for the panels that surround the list.
constexpr int kMargeListeLS = 6;

// Its address is handed to ecranListeServices; the functions below only read it.
bool gAncreeLS = false;
// True while ActualiserListeServicesSelection replaces the rows; the selection handler then
// updates the counter without publishing.
bool gConstructionLS = false;
// The storage lasts as long as the program, while gPropreLS, built over it, exists from
// InitialiserListeServicesSelection to LibererListeServicesSelection.
TListeServices gListeLS;
std::unique_ptr<TListeServicesPropre> gPropreLS;

TFicheListeServicesSelection* FLS() { return FicheListeServicesSelection; }

// Gives class 1 when there is no main window layout. The clamp keeps the result usable as an
// index, minus one, into the six-entry width tables: 0 becomes 1 and 9 becomes 6.
int ClasseLargeurLS() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(c, 1, 6);
}

bool ProfesseurMasque() { return ProfesseurConnecte == 1; }

// The hosts that follow the selection.
void ActualiserHotesLS() {
    // Must run after SelectionServices has been replaced, since the subscribers read it from there
    // and receive nothing but a 0.
    const auto& r = RegistreCoquille();
    r.AppelerCrochets(kCrochetActualiserAffichageNotes, 0);
    r.AppelerCrochets(kCrochetActualiserSaisieBulletinClient, 0);
    r.AppelerCrochets(kCrochetActualiserPanelAppreciationReleve, 0);
}

// ---- Period schemes of the services

void AjouterGenreClasseLS(uint8_t& genres, uint32_t classe) {
    // The scheme number is the bit number: scheme 2 turns a mask of 0 into 4. A value outside 1 to
    // 3 leaves the mask alone, and meeting a scheme twice changes nothing.
    const uint8_t g = LireGenreNotationClasse(classe);
    if (g >= 1 && g <= 3) genres = uint8_t(genres | (1u << g));
}

// Declared ahead because this callback and GenresServiceCourantLS call each other.
bool AjouterGenresServiceLS(void* d);

// The current service: its class's scheme, its attached main services for a main service without a
// group, its sub-services when it has no class.
void GenresServiceCourantLS(uint8_t& genres) {
    // A copy, because the traversals below change which service is the current one.
    const Service s = ServiceCourant();
    if (s.Classe != 0) {
        AjouterGenreClasseLS(genres, s.Classe);
        // Each attached service goes through the whole rule again by way of
        // AjouterGenresServiceLS, so one without a class contributes the classes of its own
        // sub-services.
        if (s.Principal && s.Groupe == 0) ServiceParcourirRattaches(AjouterGenresServiceLS, &genres);
    } else {
        // Here the callback looks at the sub-service's class and goes no deeper; a sub-service
        // without a class adds nothing.
        ServiceParcourirSousServices(
            [](void* d) {
                const Service x = ServiceCourant();
                if (x.Classe != 0) AjouterGenreClasseLS(*static_cast<uint8_t*>(d), x.Classe);
                return false;
            },
            &genres);
    }
}

// Adapts GenresServiceCourantLS to the traversals. The pointer carries the address of the caller's
// one-byte mask, and the result gathers there, not in the return value, which is false for every
// service.
bool AjouterGenresServiceLS(void* d) {
    GenresServiceCourantLS(*static_cast<uint8_t*>(d));
    return false;
}

} // namespace

// Joins the schemes of all selected resources into one mask, so their order does not matter: one
// class in scheme 1 and another in scheme 3 give 2 + 8 = 10. Subjects and teachers are followed
// through their services, classes are read directly, and groups are followed through the classes
// of their pupils.
uint8_t GenresPeriodesServicesSelection() {
    uint8_t genres = 0;
    if (!UniteServices().Table()) return 0;
    const TSelectionRessource& sel = SelectionRessources.Courante();
    const LongSet& ensemble = sel.Ensemble();
    // The year spans 365 days counting both ends: a first day of 1000 gives 1000 to 1364.
    const double debut = LireCalendrier().PremierJour, fin = debut + 364;
    // The set is numbered from 1 to Nombre, not from 0.
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) {
        const uint32_t x = ensemble[i];
        switch (SelectionRessources.Genre) {
        case kVueRessourceMatieres: MatiereParcourirServices(x, AjouterGenresServiceLS, &genres); break;
        case kVueRessourceProfesseurs: ProfesseurParcourirServices(x, AjouterGenresServiceLS, &genres); break;
        case kVueRessourceClasses: AjouterGenreClasseLS(genres, x); break;
        case kVueRessourceGroupes:
            SurEnregistrement(UniteGroupes(), x, [&] {
                // The pupils are collected first and their classes looked up once the traversal is
                // over, so that the class lookups do not run in the middle of the walk through the
                // group's relations.
                std::vector<uint32_t> eleves;
                GroupeParcourirEleves(
                    [](void* d) {
                        static_cast<std::vector<uint32_t>*>(d)->push_back(RelationGroupeEleveCourante().Eleve);
                        return false;
                    },
                    &eleves, false, debut, fin);
                for (uint32_t e : eleves)
                    for (uint32_t c : ClassesDeLEleveEntreDates(e, debut, fin)) AjouterGenreClasseLS(genres, c);
            });
            break;
        default: break;
        }
    }
    return genres;
}

uint32_t ServiceCourantListeServicesSelection() { return SelectionServices.Services.empty() ? 0 : SelectionServices.Services.front(); }

bool ListeServicesSelectionAncree() { return gAncreeLS; }

// ---- The form ------------------------------------------------------------------------------------

TFicheListeServicesSelection::TFicheListeServicesSelection() {
    SetName("FicheListeServicesSelection");
    SetBounds(0, 0, 300, 500);
    PanelServicesSelection = vcl::Child<TVyxPanel>(this, "PanelServicesSelection");
    PanelServicesSelection->SetBevelOuter(TBevelCut::bvNone);
    PanelServicesSelection->SetBounds(5, 40, 290, 400);
    PanelListeServicesSelection = vcl::Child<TVyxPanel>(PanelServicesSelection, "PanelListeServicesSelection");
    PanelListeServicesSelection->SetBevelOuter(TBevelCut::bvNone);
    PanelListeServicesSelection->SetBounds(0, 0, 290, 400);
    ListeServicesSelection = vcl::Child<TVyxSortedStringList>(PanelListeServicesSelection, "ListeServicesSelection")
            .Bounds(2, 2, 286, 394);
    ListeServicesSelection->Liste->SetFixedCols(0);
    // The title occupies grid row 0, so grid row n stands for line n - 1 of the service list in
    // all the handlers below.
    ListeServicesSelection->Liste->SetFixedRows(1);
    ListeServicesSelection->Liste->SetDefaultRowHeight(19);
    ListeServicesSelection->Liste->ShowHint = true;
    ListeServicesSelection->Liste->SetOptions(ListeServicesSelection->Liste->Options() | goColMoving | goColSizing);

    PanelTitreServicesSelection = vcl::Child<TVyxPanel>(this, "PanelTitreServicesSelection").Bounds(5, 15, 290, 20);
    TitreSelectionListeServicesSelection = vcl::Child<TVyxPanel>(PanelTitreServicesSelection, "TitreSelectionListeServicesSelection")
            .Bounds(0, 0, 40, 20)
            .Caption("0")
            .Color(clHighlight);
    TitreSelectionListeServicesSelection->Font().SetColor(clHighlightText);
    TitreListeServicesSelection = vcl::Child<TVyxPanel>(PanelTitreServicesSelection, "TitreListeServicesSelection");
    TitreListeServicesSelection->SetBevelOuter(TBevelCut::bvNone);
    TitreListeServicesSelection->SetBounds(40, 0, 250, 20);
    LabelServicesSelection = vcl::Child<TLabel>(TitreListeServicesSelection, "LabelServicesSelection").Bounds(4, 2, 90, 16);
    PanelPeriode = vcl::Child<TVyxPanel>(TitreListeServicesSelection, "PanelPeriode");
    PanelPeriode->SetBevelOuter(TBevelCut::bvNone);
    PanelPeriode->SetBounds(96, 0, 154, 20);

    // FormCreate
    if (const uint32_t couleur = CouleurOngletCourant()) TitreListeServicesSelection->SetColor(couleur);
    // Read once here, so the host must set the flag before the form is built. The layout methods
    // read it again each time and give the hidden counter's place to the title, which requires the
    // same value.
    TitreSelectionListeServicesSelection->SetVisible(!SaisieBulletinClientAncree);
    PeriodeAncree = false;
    PanelPeriode->Hide();
    LabelServicesSelection->SetCaption(TraduireCle("EcnLstServiceServices"));
    PanelTitreServicesSelection->OnPreResize = [this](TObject*) { PanelTitreServicesSelectionPreResize(); };

    auto* l = ListeServicesSelection;
    // Saves the list's position before the tables' positions; the restoring handler undoes them in
    // the opposite order, so the two pairs nest.
    l->SurSauverPointeurs = [](TObject*) {
        ListeServicesSauverPosition();
        SauverPositionsTables();
    };
    l->SurRestaurerPointeurs = [](TObject*) {
        RestaurerPositionsTables();
        ListeServicesRestaurerPosition();
    };
    l->SurAccederAuPremier = [](TObject*, TListCoord c) {
        ListeServices().LigneCourante = c.Y - 1;
        return size_t(ListeServices().LigneCourante) < ListeServices().Lignes.size();
    };
    // Goes on from the line left by the previous step and ignores the coordinates, so it needs
    // SurAccederAuPremier to have run first.
    l->SurAvancer = [](TObject*, TListCoord) {
        ++ListeServices().LigneCourante;
        return size_t(ListeServices().LigneCourante) < ListeServices().Lignes.size();
    };
    l->SurAfficherInfos = [](TObject*) { AfficherNombreServicesSelectionnes(); };
    l->SurSelection = [](TObject*) {
        // Without this test, a selection change during a rebuild would overwrite the previous
        // selection before the rebuild has looked for it in the new rows.
        if (!gConstructionLS) ValiderSelectionServices();
        AfficherNombreServicesSelectionnes();
    };
    l->SurAccederInfoFantome = [](TObject*, int, int) { return TraduireCle("EcnLstService1Service"); };
    l->SurParseur = [](TObject*, const std::string& texte) { return ChercherDansListeServices(texte); };
    l->OnColumnMoved = [this](TObject*, int, int) { ColonneDeplacee(); };
    l->SurTailleColonneChangee = [this](TObject*, int numero) { LargeurColonneChangee(numero); };
    l->OnVyxHint = [this](TObject*, int col, int row) -> std::string {
        std::string texte;
        DonnerInfoBulleServiceSelection(ListeServicesSelection->LireNomColonneAffichee(col + 1), row - 1, texte);
        return texte;
    };
}

// Undocks the period chooser before the form's panels are destroyed; when it is not docked the
// call returns at once.
TFicheListeServicesSelection::~TFicheListeServicesSelection() { ActiverPanelPeriode(false); }

// PeriodeAncree records the present state, so repeating a call does nothing and each
// AfficherPanelPeriode is matched by one RetirerPanelPeriode.
void TFicheListeServicesSelection::ActiverPanelPeriode(bool avec) {
    if (avec == PeriodeAncree) return;
    if (PeriodeAncree) {
        PanelPeriode->Hide();
        RetirerPanelPeriode();
    }
    PeriodeAncree = avec;
    if (avec) {
        uint8_t mode = 0;
        // The mode is chosen at docking time. A later change of tab is not followed until the
        // panel is undocked and docked again.
        if (OngletCourant == kOngletDonneesLS || OngletCourant == kOngletBulletinsLS) mode = 1;
        else if (OngletCourant == kOngletNotesLS && SelectionRessources.Genre == kVueRessourceAucune && gAncreeLS) mode = 3;
        AfficherPanelPeriode(PanelPeriode, mode, false);
        PanelPeriode->Show();
    }
}

// Divides the title bar inside its border. With a width of 200 and a border of 1, 198 pixels
// remain: the counter takes 40 and the title 158, or the title takes all 198 when the host wants
// no counter.
void TFicheListeServicesSelection::PanelTitreServicesSelectionPreResize() {
    const int bord = PanelTitreServicesSelection->BorderWidth();
    const int h = PanelTitreServicesSelection->Height() - 2 * bord;
    const int w = PanelTitreServicesSelection->Width() - 2 * bord;
    if (SaisieBulletinClientAncree) {
        TitreListeServicesSelection->SetBounds(bord, bord, w, h);
    } else {
        TitreSelectionListeServicesSelection->SetBounds(bord, bord, 40, h);
        TitreListeServicesSelection->SetBounds(bord + 40, bord, std::max(0, w - 40), h);
    }
    // With the label 4 pixels from the left, the 6 subtracted are that margin plus the gap of 2,
    // so the period panel ends exactly at the title's right edge.
    PanelPeriode->SetBounds(LabelServicesSelection->Left() + LabelServicesSelection->Width() + 2, 0,
                            std::max(0, TitreListeServicesSelection->Width() - LabelServicesSelection->Width() - 6), h);
}

void TFicheListeServicesSelection::ColonneDeplacee() {
    if (!CatalogueColonnesListes) return;
    // Dragging one column also shifts the ranks of others, so the rank of each column is written
    // again, not just that of the moved one.
    for (const char* nom : kColonnesLS) {
        if (ListeServicesSelection->LireNumeroColonne(nom) <= 0) continue;
        if (!ChercherColonneListe(kGenreListeServicesSelection, nom)) continue;
        // ChercherColonneListe has just made this column's entry the current one; the lookup must
        // stay directly ahead of the write.
        LigneCouranteColonnes().Ordre = uint32_t(ListeServicesSelection->LireRangColonneNommee(nom));
        StockageModifierRecord(CatalogueColonnesListes);
    }
}

void TFicheListeServicesSelection::LargeurColonneChangee(int numero) {
    if (!CatalogueColonnesListes) return;
    const std::string nom = ListeServicesSelection->LireNomColonne(numero);
    if (!ChercherColonneListe(kGenreListeServicesSelection, nom)) return;
    // This index comes from ClasseLargeurEcran and is not the 1 to 6 class of the default width
    // tables. Without a layout the width is kept under index 0, and anything outside 0 to 9 is
    // dropped.
    const int classe = DispositionFenetrePrincipale ? ClasseLargeurEcran(*DispositionFenetrePrincipale) : 0;
    if (classe < 0 || classe >= 10) return;
    LigneCouranteColonnes().Largeurs[classe] = ListeServicesSelection->LireLargeurColonne(numero);
    StockageModifierRecord(CatalogueColonnesListes);
}

// ---- Interfaces ----------------------------------------------------------------------------------

namespace {

// The services and their title go to the host, the period chooser above them when asked for.
TEcranAncre<TFicheListeServicesSelection> ecranListeServices = [] {
    using F = TFicheListeServicesSelection;
    // Receives the addresses of the form pointer and of the docked flag, which is how gAncreeLS
    // follows the docking.
    TEcranAncre<F> e(&FicheListeServicesSelection, &gAncreeLS);
    e.SurCreer = [](F& f, QWidget* hote, int32_t avecPeriode) {
        // The list stays hidden while its panels move to the host and is shown by SurAfficher once
        // its rows are built.
        f.PanelListeServicesSelection->Hide();
        f.ActiverPanelPeriode(avecPeriode != 0);
        f.PanelServicesSelection->SetParent(hote);
        f.PanelTitreServicesSelection->SetParent(hote);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelServicesSelection->Show();
        f.PanelTitreServicesSelection->Show();
        InitialiserListeServicesSelection();
        f.PanelListeServicesSelection->Show();
    };
    e.SurRetirer = [](F& f) {
        f.ActiverPanelPeriode(false);
        // Hidden before the service list is released, so that no repaint asks for rows that are
        // gone.
        f.PanelListeServicesSelection->Hide();
        LibererListeServicesSelection();
        // The panels return to the form, ending their dependence on the host, and can be docked
        // again later.
        f.PanelServicesSelection->SetParent(&f);
        f.PanelTitreServicesSelection->SetParent(&f);
        f.PanelListeServicesSelection->Show();
    };
    return e;
}();

} // namespace

void AfficherListeServicesSelection(QWidget* hote, bool avecPeriode) { ecranListeServices.Afficher(hote, avecPeriode); }
void RetirerListeServicesSelection() { ecranListeServices.Retirer(); }

void InitialiserListeServicesSelection() {
    // Must come first: the column drawing and the rebuild work on whichever service list is
    // current.
    gPropreLS = std::make_unique<TListeServicesPropre>(gListeLS);
    DeclarerColonnesServicesSelection();
    ActualiserListeServicesSelection(true);
}

void LibererListeServicesSelection() {
    // The rows are released while the chooser's list is still the current one; after the reset the
    // call would act on another list.
    LibererListeServices();
    gPropreLS.reset();
}

void DeclarerColonnesServicesSelection() {
    TFicheListeServicesSelection* f = FLS();
    if (!f) return;
    auto* l = f->ListeServicesSelection;
    // Starting from no columns lets this method run again on the same list without doubling them.
    l->SupprimerColonnes();
    // Draws with the painter clipped to the cell and its state restored afterwards, so a long text
    // cannot spill into the next cell and pen or font changes do not reach later cells. Without a
    // painter nothing is drawn.
    auto cadre = [](TVyxCustomList* liste, TRect& r, auto dessin) {
        auto& c = liste->Canvas();
        QPainter* p = c.Painter();
        if (!p) return;
        const QRect q(r.Left, r.Top, r.Width(), r.Height());
        p->save();
        p->setClipRect(q);
        dessin(*p, q);
        p->restore();
    };
    auto fond = [](TVyxCustomList* liste, TRect& r, TListVyxDrawState etat) {
        auto& c = liste->Canvas();
        c.Brush.Color = (etat & gdSelected) ? TColor(0xF0E0D0) : clWhite;
        c.FillRect(r);
    };
    auto titreFixe = [](TVyxCustomList* liste, TRect& r) {
        auto& c = liste->Canvas();
        c.Brush.Color = liste->FixedColor();
        c.FillRect(r);
    };
    l->AjouterColonne(
        kColonnesLS[0], 120,
        [=](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            titreFixe(liste, r);
            cadre(liste, r, [](QPainter& p, const QRect& q) { DessinerTitreMatiereService(p, q); });
        },
        nullptr,
        [=](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            // The background comes first, since filling the cell afterwards would cover the text.
            fond(liste, r, etat);
            cadre(liste, r, [row](QPainter& p, const QRect& q) { DessinerMatiereService(p, q, row - 1); });
        },
        nullptr, "");
    l->AjouterColonne(
        kColonnesLS[1], 120,
        [=](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            titreFixe(liste, r);
            cadre(liste, r, [](QPainter& p, const QRect& q) { DessinerTitreClasseGroupeService(p, q); });
        },
        nullptr,
        [=](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            fond(liste, r, etat);
            // Read at each drawing, so the cells follow the current resource view.
            // DonnerInfoBulleServiceSelection makes the same test, which keeps the hint in step
            // with the cell.
            const bool groupeDAbord = SelectionRessources.Genre == kVueRessourceGroupes;
            cadre(liste, r, [row, groupeDAbord](QPainter& p, const QRect& q) { DessinerClasseGroupeService(p, q, row - 1, groupeDAbord); });
        },
        nullptr, "");
    l->AjouterColonne(
        kColonnesLS[2], 120,
        [=](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
            titreFixe(liste, r);
            cadre(liste, r, [](QPainter& p, const QRect& q) { DessinerTitreProfesseurService(p, q); });
        },
        nullptr,
        [=](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            fond(liste, r, etat);
            cadre(liste, r, [row](QPainter& p, const QRect& q) { DessinerProfesseurService(p, q, row - 1); });
        },
        nullptr, "");
    // the order kept in the catalogue
    if (CatalogueColonnesListes) {
        // Columns are placed from left to right at ranks 1, 2, 3 whatever the stored numbers:
        // orders 2, 5 and 9 give the same result as 1, 2 and 3. Columns with equal numbers keep
        // the sequence of kColonnesLS thanks to the stable sort.
        std::vector<std::pair<uint32_t, const char*>> ordre;
        for (const char* nom : kColonnesLS)
            if (ChercherColonneListe(kGenreListeServicesSelection, nom)) ordre.emplace_back(LigneCouranteColonnes().Ordre, nom);
        std::stable_sort(ordre.begin(), ordre.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < ordre.size(); ++i) l->DeplacerColonneNommee(ordre[i].second, int(i) + 1);
    }
    l->AfficherColonneNommee(kColonnesLS[2], !(ModeEnseignant() && ProfesseurMasque()));
    // Several rows can be selected under the report-card tab alone. The option is set here only,
    // so another tab takes effect once the columns are declared again.
    l->Liste->SetVyxOptions(OngletCourant == kOngletBulletinsLS ? AvecMultiSelec : 0);
}

void AfficherNombreServicesSelectionnes() {
    if (TFicheListeServicesSelection* f = FLS())
        f->TitreSelectionListeServicesSelection->SetCaption(std::to_string(f->ListeServicesSelection->NombreLignesSelectionnees()));
}

namespace {

void AdapterListeServicesSelection() {
    TFicheListeServicesSelection* f = FLS();
    if (!f) return;
    auto* l = f->ListeServicesSelection;
    // isHidden tells the list's own state, not that of its ancestors, so the list is put back as
    // it was even while the panel around it is hidden.
    const bool cachee = l->isHidden();
    l->hide();
    const int classe = ClasseLargeurLS();
    const int hauteur = HauteurLigneListe(classe);
    TFont police = l->Liste->Font();
    police.SetSize(TaillePoliceListe(classe));
    l->Liste->SetFont(police);
    l->Liste->Canvas().Font.Assign(police);
    l->Liste->SetDefaultRowHeight(hauteur);
    const bool professeur = l->EstColonneNommeeAffichee(kColonnesLS[2]);
    const int prof = kLargeurProfesseurLS[size_t(classe - 1)];
    // A hidden teacher column gives half its width to each of the other two. In class 6, 148
    // yields 74, so the subject column gets 170 + 74 = 244 and the class column 150 + 74 = 224.
    const int plus = professeur ? 0 : prof / 2;
    l->EcrireLargeurColonneNommee(kColonnesLS[0], kLargeurMatiereLS[size_t(classe - 1)] + plus);
    l->EcrireLargeurColonneNommee(kColonnesLS[1], kLargeurClasseGroupeLS[size_t(classe - 1)] + plus);
    l->EcrireLargeurColonneNommee(kColonnesLS[2], prof);
    if (!cachee) l->show();
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    const auto& lignes = ListeServices().Lignes;
    for (size_t r = 0; r < lignes.size(); ++r) {
        const LigneService& ls = lignes[r];
        // A co-taught service takes a row of double height unless it is a sub-service. With a
        // height of 20 and a grid line of 1, such a row measures 42 and an ordinary one 21.
        const bool double_ = !ls.SousService && ls.CoEnseigne;
        l->EcrireHauteurLigne(int(r) + 1, double_ ? 2 * hauteur + 2 * i.LigneH : hauteur + i.LigneH);
    }
}

// A third of the host's height less 10: a host of 610 pixels leaves a band of 200. There is no
// band without a host, nor when ProfesseurConnecte is 1 outside the report-card entry.
int BandeHauteLS() {
    QWidget* hote = ecranListeServices.Hote();
    if (!hote) return 0;
    if (ProfesseurConnecte == 1 && !SaisieBulletinClientAncree) return 0;
    return (hote->height() - 10) / 3;
}

void DisposerListeServicesSelection(int bande) {
    TFicheListeServicesSelection* f = FLS();
    QWidget* hote = ecranListeServices.Hote();
    if (!f || !hote) return;
    // The column total sets the width of the whole chooser, cut down to LargeurMaxChoixAncre when
    // that limit is positive.
    int c = f->ListeServicesSelection->CalculerLargeurTotale();
    if (DispositionFenetrePrincipale && DispositionFenetrePrincipale->LargeurMaxChoixAncre > 0)
        c = std::min(c, DispositionFenetrePrincipale->LargeurMaxChoixAncre);
    auto* titre = f->PanelTitreServicesSelection;
    if (ProfesseurConnecte == 1 && !SaisieBulletinClientAncree)
        titre->SetBounds(5, 5 + bande, hote->width() - 10, 20);
    else
        titre->SetBounds(5, 15 + bande, c + kMargeListeLS, 20);
    // Called directly so that the period panel has its new bounds before DisposerPanelPeriode
    // arranges what is in it.
    f->PanelTitreServicesSelectionPreResize();
    if (f->PeriodeAncree) DisposerPanelPeriode(false, false);
    // With no column width to show, the services panel shrinks to nothing while the title keeps
    // its place.
    if (c <= 0) {
        f->PanelServicesSelection->SetBounds(5, titre->Top() + 25, 0, 0);
        return;
    }
    // The 40 is the title's top offset of 15 plus the 25 down to the panel, so under that
    // placement the panel ends at the host's bottom edge. A host lower than the band plus 40 gives
    // a height of 0, not a negative one.
    const int h = std::max(0, hote->height() - bande - 40);
    f->PanelServicesSelection->SetBounds(5, titre->Top() + 25, c + kMargeListeLS, h);
    const int bord = f->PanelListeServicesSelection->BorderWidth();
    f->PanelListeServicesSelection->SetBounds(bord, bord, c + kMargeListeLS - 2 * bord, h - 2 * bord);
    f->ListeServicesSelection->SetBounds(bord, bord, c + kMargeListeLS - 4 * bord, h - 4 * bord - 2);
}

} // namespace

void ReconstruireListeServicesSelection() {
    const int genre = SelectionRessources.Genre;
    std::vector<uint32_t> ressources;
    // The test relies on the four resource views having consecutive values from subjects to
    // groups. Any other view leaves the resources empty, and an empty list is passed on below as
    // kind 0.
    if (genre >= kVueRessourceMatieres && genre <= kVueRessourceGroupes) {
        const LongSet& e = SelectionRessources.Courante().Ensemble();
        for (uint32_t i = 1; i <= e.Nombre; ++i) ressources.push_back(e[i]);
    }
    ConstruireListeServices(uint8_t(ressources.empty() ? 0 : genre), ressources, !ProfesseurIndividuelConnecte(), 0);
    TrierListeServices("", "");
}

int BandeHauteListeServicesSelection() { return gAncreeLS ? BandeHauteLS() : 0; }

void RedimensionnerListeServicesSelection() {
    if (!gAncreeLS) return;
    // Column widths and row heights come first, because the placement that follows computes its
    // width from the columns.
    AdapterListeServicesSelection();
    DisposerListeServicesSelection(BandeHauteLS());
}

// With reconstruire false the rows stay as they are and the selection is merely published again.
// Nothing happens while undocked.
void ActualiserListeServicesSelection(bool reconstruire) {
    if (!gAncreeLS || !FLS()) return;
    auto* l = FLS()->ListeServicesSelection;
    if (reconstruire) {
        gConstructionLS = true;
        // The schemes are computed from the selected resources, not from the rows, so this can
        // precede the rebuild.
        if (FicheAffichagePeriode && PanelPeriodeAncre()) FicheAffichagePeriode->FixerGenresProposes(GenresPeriodesServicesSelection());
        l->ViderSelection();
        ReconstruireListeServicesSelection();
        const auto& lignes = ListeServices().Lignes;
        l->DefinirNombreLignes(int(lignes.size()), 2, 0);
        // Comes after the row count is set, because it gives each row its own height.
        RedimensionnerListeServicesSelection();
        // Still the selection from before the rebuild. The binary search needs it in ascending
        // order, and the first matching row alone is selected again: with 12 and 30 published and
        // rows 30, 7, 12, the row of 30 is taken.
        const std::vector<uint32_t>& avant = SelectionServices.Services;
        if (!avant.empty())
            for (size_t r = 0; r < lignes.size(); ++r)
                if (std::binary_search(avant.begin(), avant.end(), lignes[r].Service)) {
                    l->SelectionnerLigne(int(r) + 1);
                    break;
                }
        // Publication opens again only now, and the call at the end publishes once for the whole
        // rebuild.
        gConstructionLS = false;
        RedimensionnerVueCourante();
    }
    ValiderSelectionServices();
}

// Starts from an empty selection, so an undocked chooser publishes an empty one and the hosts are
// still refreshed.
void ValiderSelectionServices() {
    ViderSelectionServices();
    if (TFicheListeServicesSelection* f = FLS(); f && gAncreeLS) {
        std::vector<int32_t> lignes;
        auto* l = f->ListeServicesSelection;
        for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) lignes.push_back(l->LigneSelectionnee(i) - 1);
        SelectionServices = CalculerEtatSelectionServices(lignes);
    }
    AfficherNombreServicesSelectionnes();
    ActualiserHotesLS();
}

void DonnerInfoBulleServiceSelection(const std::string& colonne, int ligne, std::string& texte) {
    texte.clear();
    if (colonne != kColonnesLS[1]) return;
    // A hint is requested in the middle of other work, so the table position and the list's
    // current line are both saved. The line is restored explicitly, the table when the guard
    // leaves scope.
    TPositionSauvee garde(UniteServices().Table());
    ListeServicesSauverPosition();
    ListeServicesDonnerClasseGroupe(SelectionRessources.Genre == kVueRessourceGroupes, ligne, texte);
    ListeServicesRestaurerPosition();
}

} // namespace tvl
