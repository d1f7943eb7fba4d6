/*
 * Shows one week of the single selected pupil's courses on a zoomable grid, and supplies the week
 * chooser setup, the cell drawing and the base form that the class screen shares. The anchored
 * screen ecranEleve places the form's main panel in the host's panel, and its hooks refresh, show,
 * hide and empty it. ActualiserEmploiDuTempsEleve does the refresh: it sets the title, brings the
 * remembered week back among the possible ones, recreates the grid if it was freed, then moves it
 * to the week and the pupil. SemaineEmploiDuTempsEleve links the two sides: the chooser's pick is
 * written there and the refresh reads it from there.
 */
#include "timetable/EmploiDuTempsEleve.h"

#include <algorithm>

#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/MarquesGrille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDessin.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/vcl/Builder.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

// Empty is a meaningful value: PreparerChoixSemainesEmploiDuTemps takes it as the request for
// today's week.
TypeDomaineHebdomadaire SemaineEmploiDuTempsEleve{};

// ---------------------------------------------------------------- shared with the class screen

void ConfigurerChoixSemainesEmploiDuTemps(TObjetDomaine* choix, std::function<void()> apresChoix) {
    PreparerChoixSemainesAnnee(*choix, meUneSeuleSemaine, {});
    // The callback is moved into the handler and lives as long as it does. It is tested at each
    // event because calling an empty std::function throws.
    choix->SurPostModificationDomaine = [apresChoix = std::move(apresChoix)](vcl::TObject*, int) {
        if (apresChoix) apresChoix();
    };
}

void PreparerChoixSemainesEmploiDuTemps(TObjetDomaine* choix, TypeDomaineHebdomadaire& retenue,
                                        const TypeDomaineHebdomadaire* possibles) {
    // retenue is read and corrected in place, even when the chooser has no domain 1 to show it in,
    // because the callers read its first week afterwards to position their grid.
    std::string premierJour;
    int32_t nombre = 0;
    ParametresSemainesAnnee(premierJour, nombre);
    // An empty first day or a week count of 0 leaves the chooser's present setting alone.
    if (!premierJour.empty()) choix->SetPremierJour(premierJour);
    if (nombre > 0) choix->SetNombreSemaines(nombre);
    TCustomDomaine* d = choix->LireDomaine(1);
    if (d) d->SetModeEdition(meUneSeuleSemaine);
    if (d && possibles) d->DefinirSemainesActives(*possibles);
    if (retenue.EstVide()) DomaineSemaineDuJour(retenue);
    // Only the first remembered week is tested. With weeks 5 to 10 possible, a remembered week 12
    // becomes week 5 and a remembered week 7 stays. An empty set of possible weeks has no first
    // week to fall back on, so the remembered one is kept.
    if (possibles && !possibles->EstVide() && !possibles->Contient(TMethodesDomaine::PremiereSemaine(retenue))) {
        retenue.Vider();
        retenue.Ajouter(TMethodesDomaine::PremiereSemaine(*possibles));
    }
    if (d) d->DefinirDomaine(retenue);
}

double DateColonneEmploiDuTemps(int32_t colonne, int32_t premierJour, int32_t semaine) {
    // Columns count from 0 and weeks from 1. With premierJour 1, column 2 of week 3 is the grid's
    // origin, plus 14 days, plus the offset of open day 2.
    return OrigineGrille() + 7.0 * (semaine - 1) + ConvertirJourOuvreEnDecalage(colonne + premierJour - 1);
}

bool CelluleEmploiDuTempsFermee(int32_t colonne, int32_t ligne, int32_t premierJour, int32_t semaine) {
    // Places are numbered through the whole week, day after day. If a day had 10 places, row 3 of
    // column 2 with premierJour 1 would be place 3 + 2 * 10 = 23.
    const int32_t placeSemaine = ligne + (colonne + premierJour - 1) * PlacesParJourGrille();
    if (EstDemiJourneeNonOuvree(placeSemaine)) return true;
    const double date = DateColonneEmploiDuTemps(colonne, premierJour, semaine);
    return EstJourFerie(date) || date < LireCalendrier().PremierJour;
}

void DessinerCelluleEmploiDuTemps(vcl::TCanvas& c, const vcl::TRect& r, int32_t colonne, int32_t ligne,
                                  int32_t premierJour, int32_t semaine, vcl::TColor couleurGrille) {
    if (CelluleEmploiDuTempsFermee(colonne, ligne, premierJour, semaine)) HachurerRectangle(c, r, 4, vcl::clBlack, vcl::clWhite);
    // Set whether or not the cell was hatched, so the canvas leaves the closed-cell test with the
    // same brush colour in both cases.
    c.Brush.Color = couleurGrille;
    // the midday break, drawn over the line between the morning and the afternoon
    if (ligne == PremierePlaceApresMidiGrille()) DessinerLigneMidi(c, r, r.Top - 2);
}

void InstallerDessinEmploiDuTemps(TGrilleZoom& grille) {
    // The handler is stored in the very grid it points to, so it cannot outlive the pointer's
    // target. It serves that grid alone: a grid created again needs this call again, which
    // CreerGrille makes.
    TGrilleZoom* g = &grille;
    g->OnDrawCell = [g](vcl::TObject*, int colonne, int ligne, const vcl::TRect& r) {
        vcl::TCanvas& c = g->PanelCellules()->Canvas();
        // The grid paints the cell first; done afterwards, it would draw over the hatching and the
        // midday line.
        g->DessinerCelluleZoom(c, r, colonne, ligne);
        // First day, week and colour are read at each drawing, so changing the week needs no new
        // handler.
        DessinerCelluleEmploiDuTemps(c, r, colonne, ligne, g->PremierJour(), EtatGrilles().Semaine, g->GrilleColor());
    };
}

// ---------------------------------------------------------------- the weeks of the pupil

TypeDomaineHebdomadaire SemainesPossiblesEleve() {
    double debut = 0, fin = 0;
    if (GenreSelectionCourante() == kVueRessourceEleves) {
        const CalendrierBase c = LireCalendrier();
        debut = c.PremierJour;
        fin = c.DernierJour;
    } else {
        debut = AffichagePeriodes.Selection.DateDebut;
        fin = AffichagePeriodes.Selection.DateFin;
        // A selected period without an end date falls back to the whole school year.
        if (fin <= 0) AnneeScolaire(debut, fin);
    }
    const TSelectionRessource& eleves = SelectionRessources[kVueRessourceEleves];
    if (eleves.Nombre() == 1) {
        if (const auto e = LireEnregistrement<Eleve>(eleves.Premier())) {
            // A date of 0 counts as not given. For a period from 100 to 200, an entry at 130 and a
            // leaving at 170 give 130 to 170, while an entry at 90 changes nothing. The leaving
            // date is compared with the start already moved by the entry date.
            if (e->DateEntree > 0 && e->DateEntree > debut && e->DateEntree <= fin) debut = e->DateEntree;
            if (e->DateSortie > 0 && e->DateSortie >= debut && e->DateSortie < fin) fin = e->DateSortie;
        }
    }
    // The dates become week numbers counted from the grid's origin, the same origin
    // DateColonneEmploiDuTemps uses to go the other way.
    return TMethodesDomaine::DomaineEntreDates(debut, fin, OrigineGrille());
}

// ---------------------------------------------------------------- the form

TFicheAffEmploiDuTps::TFicheAffEmploiDuTps(QWidget* owner, const char* nom) : vcl::TForm(owner) {
    setObjectName(nom);
    SetCaption("Emploi du Temps");
    SetBorderStyle(vcl::TFormBorderStyle::bsNone);
    PanelFond = vcl::Child<TVyxPanel>(this, "PanelFond");
    PanelFond->SetBevelOuter(TBevelCut::bvNone);
    PanelFond->SetAlign(vcl::TAlign::alClient);
    PanelFondGrille = vcl::Child<TVyxPanel>(PanelFond, "PanelFondGrille");
    PanelFondGrille->SetBorderWidth(3);
    PanelFondGrille->Font().SetName("Arial");
    PanelFondGrille->Font().SetSize(8);
    PanelFondGrille->SetAlign(vcl::TAlign::alClient);
    PanelTitreGrille = vcl::Child<TVyxPanel>(PanelFondGrille, "PanelTitreGrille");
    PanelTitreGrille->SetBorderWidth(3);
    PanelTitreGrille->Font().SetName("Arial");
    PanelTitreGrille->Font().SetStyle(vcl::fsBold);
    PanelTitreGrille->SetBounds(0, 0, 200, 25);
    PanelTitreGrille->SetAlign(vcl::TAlign::alTop);
    LabelTitreGrille = vcl::Child<vcl::TLabel>(PanelTitreGrille, "LabelTitreGrille");
    LabelTitreGrille->SetAutoSize(false);
    LabelTitreGrille->Transparent = false;
    LabelTitreGrille->SetColor(vcl::clWhite);
    LabelTitreGrille->Font().SetName("Arial");
    LabelTitreGrille->Font().SetStyle(vcl::fsBold);
    LabelTitreGrille->SetAlign(vcl::TAlign::alClient);
    PanelGrille = vcl::Child<TVyxPanel>(PanelFondGrille, "PanelGrille");
    PanelGrille->SetBorderStyle(vcl::TBorderStyle::bsSingle);
    PanelGrille->SetAlign(vcl::TAlign::alClient);
    PanelGrille->OnPreResize = [this](vcl::TObject*) { PanelGrillePreResize(); };
    ObjetDomaine = vcl::Child<TObjetDomaine>(PanelGrille, "ObjetDomaine");
    ObjetDomaine->SetBounds(0, 0, 200, 36);
    ObjetDomaine->SetAlign(vcl::TAlign::alTop);
    // The handler ends in a pure virtual method, so the event must not fire before this base
    // constructor has finished and the derived one is running.
    ConfigurerChoixSemainesEmploiDuTemps(ObjetDomaine, [this] { ObjetDomaineSurPostModificationDomaine(); });
    PanelGrilleVyx = vcl::Child<TVyxPanel>(PanelGrille, "PanelGrilleVyx");
    PanelGrilleVyx->SetAlign(vcl::TAlign::alClient);
}

void TFicheAffEmploiDuTps::PanelGrillePreResize() { ObjetDomaine->SetHeight(36); }

TFicheAffEmploiDuTpsEleve::TFicheAffEmploiDuTpsEleve(QWidget* owner) : TFicheAffEmploiDuTps(owner, "FicheAffEmploiDuTpsEleve") {
    FormCreate();
}

// The grid is released while the form's panels still exist, since it was created inside
// PanelGrilleVyx, which the base class destroys later.
TFicheAffEmploiDuTpsEleve::~TFicheAffEmploiDuTpsEleve() { LibererGrille(); }

namespace {

// The anchor below works on this flag and on the form pointer by address;
// EmploiDuTempsEleveAffiche reads the flag directly.
bool afficheEleve = false;
TFicheAffEmploiDuTpsEleve* ficheEleve = nullptr;

TEcranAncre<TFicheAffEmploiDuTpsEleve> ecranEleve = [] {
    using F = TFicheAffEmploiDuTpsEleve;
    TEcranAncre<F> e(&ficheEleve, &afficheEleve);
    e.Panneaux = {&F::PanelFond};
    e.SurPoser = [](F&, QWidget*, int32_t) { ActualiserEmploiDuTempsEleve(false); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.PanelFond->Show(); };
    e.SurRetirer = [](F& f) { f.PanelFond->Hide(); };
    // Giving the panel back frees the grid but keeps the form, so the next refresh has to find the
    // null grid and create another.
    e.SurRendre = [](F& f) {
        f.PanelFond->Show();
        f.LibererGrille();
    };
    return e;
}();

// The title: the translated key after three blanks, then what follows it.
void TitreEleve(TFicheAffEmploiDuTpsEleve& f, const std::string& texte, vcl::TColor couleur) {
    f.LabelTitreGrille->Font().SetColor(couleur);
    f.LabelTitreGrille->SetCaption("   " + texte);
}

} // namespace

void TFicheAffEmploiDuTpsEleve::FormCreate() {
    const TypeDomaineHebdomadaire possibles = SemainesPossiblesEleve();
    // This comes before CreerGrille, which takes the first week of SemaineEmploiDuTempsEleve: at
    // the first opening that set is still empty and is filled here.
    PreparerChoixSemainesEmploiDuTemps(ObjetDomaine, SemaineEmploiDuTempsEleve, &possibles);
    PanelFond->Hide();
    CreerGrille();
}

void TFicheAffEmploiDuTpsEleve::ObjetDomaineSurPostModificationDomaine() {
    // The pick must be stored before the refresh, because the refresh sets the chooser from
    // SemaineEmploiDuTempsEleve and would put the former week back.
    if (const TCustomDomaine* d = ObjetDomaine->LireDomaine(1)) SemaineEmploiDuTempsEleve = d->Domaine;
    ActualiserEmploiDuTempsEleve(false);
}

namespace {

uint32_t EleveUniqueEmploiDuTemps() {
    const TSelectionRessource& eleves = SelectionRessources[kVueRessourceEleves];
    // None and several both give 0, so the grid is never tied to one pupil out of a multiple
    // selection.
    return eleves.Nombre() == 1 ? eleves.Premier() : 0;
}

} // namespace

void TFicheAffEmploiDuTpsEleve::CreerGrille() {
    GrilleZoomCreer(GrilleVyxEleve, PanelGrilleVyx, false, 0, EleveUniqueEmploiDuTemps(),
                    TMethodesDomaine::PremiereSemaine(SemaineEmploiDuTempsEleve), NombreJoursOuvres());
    GrilleVyxEleve->setObjectName("GrilleVyxEleve");
    InstallerDessinEmploiDuTemps(*GrilleVyxEleve);
}

void TFicheAffEmploiDuTpsEleve::LibererGrille() { GrilleZoomLiberer(GrilleVyxEleve); }

// ---------------------------------------------------------------- the entry points

void PreparerSemainesEmploiDuTempsEleve() {
    if (!ficheEleve) return;
    const TypeDomaineHebdomadaire possibles = SemainesPossiblesEleve();
    PreparerChoixSemainesEmploiDuTemps(ficheEleve->ObjetDomaine, SemaineEmploiDuTempsEleve, &possibles);
}

void ActualiserEmploiDuTempsEleve(bool redimensionner) {
    TFicheAffEmploiDuTpsEleve* f = ecranEleve.FicheAffichee();
    if (!f) return;
    const int vue = GenreSelectionCourante();
    const TSelectionRessource& eleves = SelectionRessources[kVueRessourceEleves];
    // A red prompt is set first in every case, asking for the class, the group or the pupil
    // according to the view. The black titles below replace it as soon as at least one pupil is
    // selected.
    if (vue == kVueRessourceClasses && SelectionRessources[kVueRessourceClasses].Nombre() == 0)
        TitreEleve(*f, TraduireCle("EcnAffEmploiDuTempsEleveSelectionnezClasse"), vcl::clRed);
    else if (vue == kVueRessourceGroupes && SelectionRessources[kVueRessourceGroupes].Nombre() == 0)
        TitreEleve(*f, TraduireCle("EcnAffEmploiDuTempsEleveSelectionnezGroupe"), vcl::clRed);
    else
        TitreEleve(*f, TraduireCle("EcnAffEmploiDuTempsEleveSelectionnezEleve"), vcl::clRed);
    if (eleves.Nombre() == 1) {
        std::string nom;
        TTableStockage* t = UniteEleves().Table();
        if (t) {
            // The name is formatted from the table's current record, so the table has to be moved
            // to the pupil; the guard keeps its former position. If the pupil is not found, the
            // name stays empty.
            TPositionSauvee garde(t);
            if (StockageAllerAuRecord(t, eleves.Premier())) FormaterNomEleveCourant(3, nom);
        }
        TitreEleve(*f, TraduireCle("EcnAffEmploiDuTempsEleveEmploiDuTempsDe") + " " + nom, vcl::clBlack);
    } else if (eleves.Nombre() > 1) {
        TitreEleve(*f, std::to_string(eleves.Nombre()) + " " + TraduireCle("EcnAffEmploiDuTempsEleveEmploiDuTempsSelectionnes"),
                   vcl::clBlack);
    }
    // A new pupil or period can change the possible weeks, and so move the remembered week; this
    // must be settled before the grid is sent to it.
    PreparerSemainesEmploiDuTempsEleve();
    if (!f->GrilleVyxEleve) f->CreerGrille();
    TGrilleZoom& g = *f->GrilleVyxEleve;
    if (redimensionner) {
        g.Redimensionner(0);
        g.MettreAJourTitres();
    }
    // the week first: which days show the pupil depends on it
    GrilleZoomAllerSemaine(g, TMethodesDomaine::PremiereSemaine(SemaineEmploiDuTempsEleve), 0);
    GrilleZoomDefinirEleve(g, EleveUniqueEmploiDuTemps());
}

void AfficherEmploiDuTempsEleve(QWidget* panel) { ecranEleve.Afficher(panel); }
void MasquerEmploiDuTempsEleve() { ecranEleve.Retirer(); }
// Only the remembered week changes here; a screen on display follows at its next refresh.
void ReinitialiserSemaineEmploiDuTempsEleve() { DomaineSemaineDuJour(SemaineEmploiDuTempsEleve); }
bool EmploiDuTempsEleveAffiche() { return afficheEleve; }
TFicheAffEmploiDuTpsEleve* FicheAffEmploiDuTpsEleve() { return ecranEleve.FicheAffichee(); }

void InitialiserEmploiDuTempsEleve() {
    afficheEleve = false;
    SemaineEmploiDuTempsEleve = {};
    // The last two routines both refresh, but only the final one passes true and so also resizes
    // the grid and updates its titles.
    InscrireEcranFicheEleve(kFicheEmploiDuTemps, VueEcran(AfficherEmploiDuTempsEleve, MasquerEmploiDuTempsEleve,
                                                          [](int32_t) { ActualiserEmploiDuTempsEleve(false); },
                                                          [] { ActualiserEmploiDuTempsEleve(true); }));
}

void FinaliserEmploiDuTempsEleve() {
    ecranEleve.Finaliser();
    SemaineEmploiDuTempsEleve = {};
}

} // namespace tvl
