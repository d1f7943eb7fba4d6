#include "schoollife/stats/StatFiliereAbs.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclDessin.h"
#include "foundation/ComparateursCles.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Controls.h"
#include "platform/windows/CodePages.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "dialogs/PeriodeAbsence.h"
#include "recordstore/Piles.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/LignesRecapitulatives.h"
#include "schoollife/stats/ImpStatFiliereAbs.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlFiliere.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsence.h"

namespace tvl {

using namespace vcl;

ContexteStatFiliereAbs StatFiliereAbs{};
ContexteStatFiliereAbs* StatFiliereAbsActif = nullptr;
const char* const NomsColonnesStatFiliere[kNombreColonnesStatFiliere] = {"ColFiliere", "ColEffectif", "ColNbElevesAbsentsDe4A10DJ",
                                                                         "ColNbElevesAbsentsSupA10DJ"};
std::string ColonneTriStatFiliere = "ColFiliere";

namespace {

// The streams' index of kind then label.
constexpr uint32_t kIndexGenreLibelleStatFiliere = 2;
constexpr uint32_t kTexteStatFiliere = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_END_ELLIPSIS;
constexpr uint32_t kNombreStatFiliere = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kTitreStatFiliere = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

std::unique_ptr<TPile> pileStatFiliere;

// The current row: its stream's rank (0 none), which stays with it through a sort.
uint32_t rangCourantStatFiliere = 0;

void CreerLignesStatFiliere() {
    LibererTableStatFiliere();
    StatFiliereAbs.Lignes = std::make_shared<std::vector<LigneStatFiliere>>();
}

// A row whose label another row has already (case ignored) is left out.
void AjouterLigneStatFiliere(const LigneStatFiliere& l) {
    std::vector<LigneStatFiliere>& lignes = *StatFiliereAbs.Lignes;
    const bool pris = std::any_of(lignes.begin(), lignes.end(), [&](const LigneStatFiliere& x) {
        return ComparerChaineCourte(&x.Libelle, &l.Libelle, sizeof l.Libelle) == 0;
    });
    if (pris) return;
    lignes.push_back(l);
    rangCourantStatFiliere = l.Rang;
}

// The position (from 1) of the row of that rank, 0 none.
uint32_t PositionDuRangStatFiliere(uint32_t rang) {
    if (!StatFiliereAbs.Lignes || rang == 0) return 0;
    const std::vector<LigneStatFiliere>& lignes = *StatFiliereAbs.Lignes;
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Rang == rang) return uint32_t(i + 1);
    return 0;
}

// What one pupil step needs: the window in places and in dates, and the row being filled.
struct PasStatFiliere {
    uint32_t PremierePlace = 0, DernierePlace = 0;
    double Debut = 0, Fin = 0;
    LigneStatFiliere* Ligne = nullptr;
};

// Hundredths of half-days of the current pupil in the window after the counting mode.
int64_t CentiemesEleveStatFiliere(const PasStatFiliere& p, const FiltreAbsences& filtre) {
    switch (StatFiliereAbs.Comptabilisation) {
    case kComptageDJCalculees: return int64_t(std::nearbyint(double(EleveCompterDJCalculees(p.PremierePlace, p.DernierePlace, filtre)) * 100));
    case kComptageDJBulletin: return int64_t(std::nearbyint(double(EleveCompterDJBulletin(p.PremierePlace, p.DernierePlace, filtre)) * 100));
    default: return int64_t(EleveCompterDJBrutes(p.PremierePlace, p.DernierePlace, filtre)) * 100;
    }
}

bool CompterEleveStatFiliere(void* donnees) {
    const PasStatFiliere& p = *static_cast<PasStatFiliere*>(donnees);
    LigneStatFiliere& l = *p.Ligne;
    FiltreAbsences nonReglees;
    nonReglees.Reglees = 2;
    // the bands in hundredths: 10.5 is above 10, 3.99 below 4, whatever the float gives
    const int64_t bande = CentiemesEleveStatFiliere(p, nonReglees);
    const int64_t total = CentiemesEleveStatFiliere(p, FiltreAbsences{});
    ++l.Effectif;
    if (bande > 1000) ++l.SupA10;
    else if (bande >= 400) ++l.De4A10;
    StatFiliereAbs.TotalCentiemes += total;
    StatFiliereAbs.RegleesNonRecevables += EleveCompterAbsencesRegleesNonRecevables(p.Debut, p.Fin);
    StatFiliereAbs.Absences += EleveCompterAbsences(p.Debut, p.Fin);
    return false;
}

bool CompterClasseStatFiliere(void* donnees) {
    const PasStatFiliere& p = *static_cast<PasStatFiliere*>(donnees);
    // each pupil once per class, however many memberships he has in it over the period
    ClasseParcourirEleves(CompterEleveStatFiliere, donnees, false, p.Debut, p.Fin);
    return false;
}

uint32_t CleTriStatFiliere(const LigneStatFiliere& l, const std::string& colonne) {
    if (colonne == NomsColonnesStatFiliere[0]) return 0;
    if (colonne == NomsColonnesStatFiliere[1]) return ~l.Effectif;
    if (colonne == NomsColonnesStatFiliere[2]) return ~l.De4A10;
    if (colonne == NomsColonnesStatFiliere[3]) return ~l.SupA10;
    return 0xFFFFFFFFu;
}

struct SommesStatFiliere {
    uint32_t Effectif = 0, De4A10 = 0, SupA10 = 0;
};
SommesStatFiliere SommerStatFiliere() {
    SommesStatFiliere s;
    if (!StatFiliereAbs.Lignes) return s;
    for (const LigneStatFiliere& l : *StatFiliereAbs.Lignes) {
        s.Effectif += l.Effectif;
        s.De4A10 += l.De4A10;
        s.SupA10 += l.SupA10;
    }
    return s;
}

bool LigneCouranteStatFiliereValide() { return PositionDuRangStatFiliere(rangCourantStatFiliere) != 0; }

// Hundredths written with the decimal separator and two decimals.
std::string CentiemesStatFiliere(int64_t n) {
    const int64_t a = n < 0 ? -n : n;
    std::string t = std::to_string(a / 100) + SeparateurDecimal + (a % 100 < 10 ? "0" : "") + std::to_string(a % 100);
    return n < 0 ? "-" + t : t;
}

} // namespace

// ---------------------------------------------------------------- the rows

const LigneStatFiliere& LigneCouranteStatFiliere() {
    static const LigneStatFiliere aucune{};
    const LigneStatFiliere* l = LigneStatFiliereALaPosition(PositionDuRangStatFiliere(rangCourantStatFiliere));
    return l ? *l : aucune;
}

void LibererTableStatFiliere() {
    StatFiliereAbs.Lignes.reset();
    rangCourantStatFiliere = 0;
}

void ConstruireStatFiliereAbs(const CriteresRecapAbsRet& criteres) {
    CreerLignesStatFiliere();
    ContexteStatFiliereAbs& c = StatFiliereAbs;
    c.TotalDemiJournees = 0;
    c.TotalCentiemes = 0;
    c.RegleesNonRecevables = 0;
    c.Absences = 0;
    if (c.Comptabilisation < kComptageDJBrutes || c.Comptabilisation > kComptageDJBulletin) c.Comptabilisation = kComptageDJBrutes;
    TTableStockage* tf = UniteFilieres().Table();
    if (tf) {
        PasStatFiliere p;
        p.Debut = std::trunc(VieScolaire.DateDebut);
        p.Fin = std::max(std::trunc(VieScolaire.DateFin), p.Debut);
        p.PremierePlace = ConvertirDateEnPlace(p.Debut);
        p.DernierePlace = std::max(ConvertirDateEnDernierePlace(p.Fin), p.PremierePlace);
        // the streams are read first: the pupils' walks move the tables' cursors
        std::vector<std::pair<uint32_t, std::string>> filieres;
        ParcourirIndex(UniteFilieres(), kIndexGenreLibelleStatFiliere, [&] {
            const Filiere& f = FiliereCourante();
            if (f.Genre == criteres.GenreFiliere) filieres.emplace_back(StockageNumeroRecordCourant(tf), f.Libelle.Texte());
            return false;
        });
        uint32_t rang = 0;
        for (const auto& [filiere, libelle] : filieres) {
            LigneStatFiliere l{};
            l.Libelle.Affecter(libelle);
            l.Rang = ++rang;
            p.Ligne = &l;
            FiliereParcourirClasses(filiere, CompterClasseStatFiliere, &p);
            AjouterLigneStatFiliere(l);
        }
    }
    c.TotalDemiJournees = float(double(c.TotalCentiemes) / 100);
    TrierStatFiliere(ColonneTriStatFiliere);
}

void TrierStatFiliere(const std::string& colonne) {
    if (!StatFiliereAbs.Lignes) return;
    std::vector<LigneStatFiliere>& lignes = *StatFiliereAbs.Lignes;
    for (LigneStatFiliere& l : lignes) l.CleTri = CleTriStatFiliere(l, colonne);
    // the streams' ranks differ: the order is total
    std::sort(lignes.begin(), lignes.end(), [](const LigneStatFiliere& a, const LigneStatFiliere& b) {
        return a.CleTri != b.CleTri ? a.CleTri < b.CleTri : a.Rang < b.Rang;
    });
}

uint32_t CompterLignesStatFiliere() { return StatFiliereAbs.Lignes ? uint32_t(StatFiliereAbs.Lignes->size()) : 0; }

const LigneStatFiliere* LigneStatFiliereALaPosition(uint32_t position) {
    if (!StatFiliereAbs.Lignes || position == 0 || position > StatFiliereAbs.Lignes->size()) return nullptr;
    return &(*StatFiliereAbs.Lignes)[position - 1];
}

bool AllerALaLigneStatFiliere(uint32_t position) {
    const LigneStatFiliere* l = LigneStatFiliereALaPosition(position);
    if (!l) return false;
    rangCourantStatFiliere = l->Rang;
    return true;
}

bool AvancerLigneStatFiliere() {
    const uint32_t position = PositionDuRangStatFiliere(rangCourantStatFiliere);
    return position != 0 && AllerALaLigneStatFiliere(position + 1);
}

void StatFiliereSauverPosition() {
    if (pileStatFiliere && StatFiliereAbs.Lignes) pileStatFiliere->Empiler(rangCourantStatFiliere);
}

void StatFiliereRestaurerPosition() {
    if (!pileStatFiliere || !pileStatFiliere->ContientElements()) return;
    const uint32_t rang = pileStatFiliere->Depiler();
    if (StatFiliereAbs.Lignes && PositionDuRangStatFiliere(rang) != 0) rangCourantStatFiliere = rang;
}

std::string TexteLigneStatFiliere(const LigneStatFiliere& l, int colonne) {
    switch (colonne) {
    case 0: return l.Libelle.Texte();
    case 1: return std::to_string(l.Effectif);
    case 2: return std::to_string(l.De4A10);
    default: return std::to_string(l.SupA10);
    }
}

void StatFiliereTexteColFiliere(std::string& texte) { texte = LigneCouranteStatFiliereValide() ? TexteLigneStatFiliere(LigneCouranteStatFiliere(), 0) : ""; }
void StatFiliereTexteColEffectif(std::string& texte) {
    texte = LigneCouranteStatFiliereValide() ? TexteLigneStatFiliere(LigneCouranteStatFiliere(), 1) : "";
}
void StatFiliereTexteColNbElevesAbsentsDe4A10DJ(std::string& texte) {
    texte = LigneCouranteStatFiliereValide() ? TexteLigneStatFiliere(LigneCouranteStatFiliere(), 2) : "";
}
void StatFiliereTexteColNbElevesAbsentsSupA10DJ(std::string& texte) {
    texte = LigneCouranteStatFiliereValide() ? TexteLigneStatFiliere(LigneCouranteStatFiliere(), 3) : "";
}
void StatFiliereTotalTexteColEffectif(std::string& texte) { texte = std::to_string(SommerStatFiliere().Effectif); }
void StatFiliereTotalTexteColNbElevesAbsentsDe4A10DJ(std::string& texte) { texte = std::to_string(SommerStatFiliere().De4A10); }
void StatFiliereTotalTexteColNbElevesAbsentsSupA10DJ(std::string& texte) { texte = std::to_string(SommerStatFiliere().SupA10); }

void StatFiliereTexteTotalDemiJournees(std::string& texte) {
    const int64_t n = StatFiliereAbs.TotalCentiemes;
    if (StatFiliereAbs.Comptabilisation == kComptageDJCalculees) texte = CentiemesStatFiliere(n);
    else texte = std::to_string(int64_t(std::nearbyint(double(n) / 100)));
}

void StatFiliereTexteTauxRANonRecevable(std::string& texte) {
    const ContexteStatFiliereAbs& c = StatFiliereAbs;
    // Hundredths of a percent, the tie to the even one worked out in integers: through a double,
    // 23 of 4000 (0.575 %) falls just under its tie and reads 0.57.
    int64_t centiemes = 0;
    if (c.Absences != 0) {
        const uint64_t n = uint64_t(c.RegleesNonRecevables) * 10000;
        uint64_t q = n / c.Absences;
        const uint64_t r = n % c.Absences;
        if (2 * r > c.Absences || (2 * r == c.Absences && (q & 1) != 0)) ++q;
        centiemes = int64_t(q);
    }
    texte = CentiemesStatFiliere(centiemes) + "%";
}

void LireHintCelluleStatFiliere(const std::string& colonne, std::string& texte) {
    texte.clear();
    if (colonne == NomsColonnesStatFiliere[0]) StatFiliereTexteColFiliere(texte);
}

// ---------------------------------------------------------------- the screen

namespace {

TFicheAffichageStatFiliereAbs* ficheStatFiliere = nullptr;
bool afficheeStatFiliere = false;
// A refresh asked while one runs (the wait window lets events through) would free the rows being built.
bool actualisationStatFiliere = false;

// The criteria's panels lent to the host's title strip, with where they came from.
TPanneauxPretes panneauxPretesStatFiliere;

void PreterPanneauStatFiliere(TVyxPanel* p, TVyxPanel* hote) {
    if (!p || !hote) return;
    hote->SetVisible(true);
    panneauxPretesStatFiliere.Preter(p, hote);
}

// Given back hidden: the criteria panel shows again only what its own view needs.
void RendrePanneauxStatFiliere() { panneauxPretesStatFiliere.Rendre(false); }

void MontrerHoteStatFiliere(bool vue) {
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    if (!hote) return;
    hote->PanelDates->SetVisible(true);
    hote->PanelDomaineEtTitre->SetVisible(true);
    hote->PanelAffStatGauche->SetVisible(!vue);
    if (vue) hote->PanelBoutonLigneColonne->SetVisible(false);
}

TEcranAncre<TFicheAffichageStatFiliereAbs> ecranStatFiliere = [] {
    using F = TFicheAffichageStatFiliereAbs;
    TEcranAncre<F> e(&ficheStatFiliere, &afficheeStatFiliere);
    e.Panneaux = {&F::PanelAffichageStatFiliereAbs};
    e.Masquer = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.FormCreate(); };
    e.SurPoser = [](F&, QWidget*, int32_t) {
        DefinirVueStatAbsenceRetard(kVueTauxFiliere);
        // course hours are not offered here
        CriteresRecapAbsRet& criteres = SelectionsAbsences[kCriteresStatistiquesAbsences];
        if (criteres.Comptabilisation == kComptageHeuresCours) criteres.Comptabilisation = kComptageDJBrutes;
        TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
        if (!hote) return;
        hote->PanelTitreStatistiques->SetCaption(" " + TraduireCle("EcnAffStatFiliereAbsTitre"));
        MontrerHoteStatFiliere(true);
        AfficherCriteresSelectionAbsRet(hote->PanelCriteresOuListe);
        if (TFicheCriteresSelectionAbsRet* c = FicheCriteresSelectionAbsRet()) {
            c->PanelCriteresSelectionAbsRet->SetVisible(false);
            PreterPanneauStatFiliere(c->PanelChoixGenreFiliere, hote->PanelChoixGenreFiliereStatistiques);
            PreterPanneauStatFiliere(c->PanelChoixComptabilisation, hote->PanelChoixComptabilisationStatistiques);
        }
    };
    e.SurAfficher = [](F&, QWidget*, int32_t) {
        StatFiliereAbsActif = &StatFiliereAbs;
        ActualiserStatFiliereAbs();
        DisposerStatFiliereAbs();
        panneauxPretesStatFiliere.Montrer(true);
    };
    e.SurRetirer = [](F& f) {
        static_cast<QWidget*>(f.PanelAffichageStatFiliereAbs)->hide();
        panneauxPretesStatFiliere.Montrer(false);
        LibererTableStatFiliere();
        StatFiliereAbsActif = nullptr;
        RendrePanneauxStatFiliere();
        if (TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard()) {
            hote->PanelChoixGenreFiliereStatistiques->SetVisible(false);
            MontrerHoteStatFiliere(false);
        }
        RetirerCriteresSelectionAbsRet();
    };
    e.SurRendre = [](F&) { DefinirVueStatAbsenceRetard(kVueStatAucune); };
    return e;
}();

// Column widths by width class 1 to 10; columns 3 and 4 alike.
constexpr std::array<int, 10> kLargeursFiliereStatFiliere = {280, 300, 320, 350, 390, 440, 500, 600, 600, 600};
constexpr std::array<int, 10> kLargeursEffectifStatFiliere = {40, 50, 65, 88, 100, 130, 160, 180, 180, 180};
constexpr std::array<int, 10> kLargeursBandesStatFiliere = {110, 120, 150, 170, 190, 220, 250, 300, 300, 300};
constexpr std::array<int, 10> kPoliceGrandeStatFiliere = {8, 8, 8, 9, 10, 10, 10, 10, 10, 10};
constexpr std::array<int, 10> kPoliceNormaleStatFiliere = {6, 7, 7, 7, 8, 8, 8, 8, 8, 8};
constexpr std::array<int, 10> kHauteurLigneStatFiliere = {16, 17, 18, 19, 20, 20, 20, 20, 20, 20};

// Title row 0 spans the two count columns; the stream and headcount titles span both rows.
void DessinerTitresStatFiliere(TVyxCustomList* liste, int col, int row, TRect& r, int colonne) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TCanvas& c = liste->Canvas();
    TRect t = r;
    sl->EtendreCelluleFusionnee(NomsColonnesStatFiliere[colonne], col + 1, row, t);
    c.Brush.Color = liste->FixedColor();
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    const char* cle = nullptr;
    switch (colonne) {
    case 0: cle = "TvlAffStatFiliereAbsFiliere"; break;
    case 1: cle = "TvlAffStatFiliereAbsEffectif"; break;
    case 2: cle = row == 0 ? "TvlAffStatFiliereAbsNbElevesAbsents" : "TvlAffStatFiliereAbsDe4A10DJ"; break;
    default: cle = row == 0 ? "TvlAffStatFiliereAbsNbElevesAbsents" : "TvlAffStatFiliereAbsSupA10DJ"; break;
    }
    DessinerTexteCellule(c, t, 2, 0, TraduireCle(cle), kTitreStatFiliere);
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

void DessinerCelluleStatFiliere(TVyxCustomList* liste, int colonne, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Font.SetStyle(colonne == 0 ? fsBold : 0);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    c.Brush.Color = choisie ? clHighlight : clWhite;
    c.FillRect(r);
    const LigneStatFiliere* l = row >= liste->FixedRows() ? LigneStatFiliereALaPosition(uint32_t(row - liste->FixedRows() + 1)) : nullptr;
    if (!l) return;
    DessinerTexteCellule(c, r, 5, 2, TexteLigneStatFiliere(*l, colonne), colonne == 0 ? kTexteStatFiliere : kNombreStatFiliere);
}

void DessinerTotauxStatFiliere(TVyxCustomList* liste, TRect& r, int colonne) {
    std::string t;
    switch (colonne) {
    case 0: t = TraduireCle("TvlAffStatFiliereAbsTotal"); break;
    case 1: StatFiliereTotalTexteColEffectif(t); break;
    case 2: StatFiliereTotalTexteColNbElevesAbsentsDe4A10DJ(t); break;
    default: StatFiliereTotalTexteColNbElevesAbsentsSupA10DJ(t); break;
    }
    DessinerCelluleGrasRecap(liste->Canvas(), r, t, kFondTotalRecap, colonne == 0 ? kTexteStatFiliere : kNombreStatFiliere);
}

void LierListeStatFiliere(TVyxSortedStringList* l) {
    l->SurAccederAuPremier = [l](TObject*, TListCoord c) { return AllerALaLigneStatFiliere(uint32_t(c.Y - l->Liste->FixedRows() + 1)); };
    l->SurAvancer = [](TObject*, TListCoord) { return AvancerLigneStatFiliere(); };
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [](TObject*) {};
}

TVyxPanel* PanneauChiffreStatFiliere(TVyxPanel* parent, const char* nom) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBevelOuter(TBevelCut::bvLowered);
    p->SetColor(clWhite);
    p->SetAlignment(TAlignment::taRightJustify);
    return p;
}

} // namespace

TFicheAffichageStatFiliereAbs::TFicheAffichageStatFiliereAbs(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageStatFiliereAbs");
    SetBorderStyle(TFormBorderStyle::bsNone);
    PanelAffichageStatFiliereAbs = vcl::Child<TVyxPanel>(this, "PanelAffichageStatFiliereAbs");
    PanelAffichageStatFiliereAbs->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageStatFiliereAbs->SetAlign(TAlign::alClient);
    ListeStatFiliere = vcl::Child<TVyxSortedStringList>(PanelAffichageStatFiliereAbs, "ListeStatFiliere");
    ListeTotalStatFiliere = vcl::Child<TVyxSortedStringList>(PanelAffichageStatFiliereAbs, "ListeTotalStatFiliere");
    PanelBas = vcl::Child<TVyxPanel>(PanelAffichageStatFiliereAbs, "PanelBas");
    PanelBas->SetBevelOuter(TBevelCut::bvNone);
    LabelNbTotalDJ = vcl::Child<TLabel>(PanelBas, "LabelNbTotalDJ");
    LabelNbTotalDJ->SetCaption(TraduireCle("TvlAffStatFiliereAbsLibelleTotalDJ"));
    PanelNbTotalDJ = PanneauChiffreStatFiliere(PanelBas, "PanelNbTotalDJ");
    LabelTauxRANonRecevable = vcl::Child<TLabel>(PanelBas, "LabelTauxRANonRecevable");
    LabelTauxRANonRecevable->SetCaption(TraduireCle("TvlAffStatFiliereAbsLibelleTauxRANonRecevable"));
    PanelTauxRANonRecevable = PanneauChiffreStatFiliere(PanelBas, "PanelTauxRANonRecevable");
    TVyxSortedStringList* l = ListeStatFiliere;
    l->SetNombreTris(1);
    LierListeStatFiliere(l);
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    l->Liste->OnMouseMove = [this](TObject*, TShiftState etat, int x, int y) { ListeStatFiliereMouseMove(etat, x, y); };
    l->Liste->ShowHint = true;
    // the columns' hints are shown over the title rows
    l->Liste->ShowVyxHint = true;
    TVyxSortedStringList* tot = ListeTotalStatFiliere;
    tot->SetNombreTris(0);
    LierListeStatFiliere(tot);
    tot->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeSurTrierColonnes(); };
    tot->Liste->SetFixedColor(clBtnFace);
    tot->Liste->SetScrollBars(TScrollStyle::ssNone);
}

TFicheAffichageStatFiliereAbs::~TFicheAffichageStatFiliereAbs() = default;

void TFicheAffichageStatFiliereAbs::FormCreate() {
    TVyxSortedStringList* tot = ListeTotalStatFiliere;
    tot->SupprimerColonnes();
    const std::array<std::pair<const char*, int>, 4> colonnes = {{{"1", 100}, {"2", 50}, {"3", 100}, {"4", 100}}};
    for (size_t p = 0; p < colonnes.size(); ++p) {
        const int colonne = int(p);
        tot->AjouterColonne(
            colonnes[p].first, colonnes[p].second,
            [colonne](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTotauxStatFiliere(liste, r, colonne); }, nullptr,
            nullptr, TEditionColonne(), "");
    }
    tot->Liste->SetRowCount(1);
    tot->Liste->SetFixedRows(1);
    tot->Liste->SetFixedCols(0);
}

void TFicheAffichageStatFiliereAbs::DeclarerColonnesStatFiliere() {
    TVyxSortedStringList* l = ListeStatFiliere;
    l->ViderSelection();
    l->SupprimerColonnes();
    const uint8_t mode = StatFiliereAbs.Comptabilisation;
    const char* bande = mode == kComptageDJCalculees ? "TvlAffStatFiliereAbsCalculees4A10"
                        : mode == kComptageDJBulletin ? "TvlAffStatFiliereAbsBulletin4A10"
                                                      : "TvlAffStatFiliereAbsBrutes4A10";
    const char* plus = mode == kComptageDJCalculees ? "TvlAffStatFiliereAbsCalculeesSupA10"
                       : mode == kComptageDJBulletin ? "TvlAffStatFiliereAbsBulletinSupA10"
                                                     : "TvlAffStatFiliereAbsBrutesSupA10";
    const std::array<const char*, kNombreColonnesStatFiliere> hints = {"EcnAffStatFiliereAbsFiliere", "EcnAffStatFiliereAbsEffectif", bande, plus};
    for (int colonne = 0; colonne < kNombreColonnesStatFiliere; ++colonne) {
        l->AjouterColonne(
            NomsColonnesStatFiliere[colonne], 100,
            [colonne](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) { DessinerTitresStatFiliere(liste, col, row, r, colonne); },
            nullptr,
            [colonne](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                DessinerCelluleStatFiliere(liste, colonne, row, r, etat);
            },
            TEditionColonne(), TraduireCle(hints[size_t(colonne)]));
    }
    // the two count columns share the upper title row
    l->Liste->FusionnerCellule(NomsColonnesStatFiliere[2], 1, 0);
    l->Liste->FusionnerCellule(NomsColonnesStatFiliere[3], 1, 0);
    if (l->Liste->RowCount() < 2) l->Liste->SetRowCount(2);
    l->Liste->SetFixedRows(2);
    l->Liste->SetFixedCols(1);
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri"));
    l->DefinirColonneTri(1, ColonneTriStatFiliere.empty() ? std::string(NomsColonnesStatFiliere[0]) : ColonneTriStatFiliere);
}

void TFicheAffichageStatFiliereAbs::ListeSurTrierColonnes() {
    const std::string nom = ListeStatFiliere->LireColonneTri(1).substr(0, 30);
    TrierStatFiliere(nom);
    ColonneTriStatFiliere = nom;
    ListeStatFiliere->Invalidate();
}

void TFicheAffichageStatFiliereAbs::ListeStatFiliereMouseMove(TShiftState etat, int x, int y) {
    TVyxSortedStringList* l = ListeStatFiliere;
    AfficherInfoFantomeListeTriee(l, etat, x, y, [l](int colonne, int ligne, std::string& nom) {
        nom = l->LireNomColonneAffichee(colonne);
        std::string hint;
        if (const LigneStatFiliere* r = ligne >= 1 ? LigneStatFiliereALaPosition(uint32_t(ligne)) : nullptr; r && nom == NomsColonnesStatFiliere[0])
            hint = TexteLigneStatFiliere(*r, 0);
        l->Liste->SetHint(hint);
    });
}

void AfficherStatFiliereAbs(QWidget* hote) { ecranStatFiliere.Afficher(hote); }
void RetirerStatFiliereAbs() { ecranStatFiliere.Retirer(); }
TFicheAffichageStatFiliereAbs* FicheStatFiliereAbs() { return afficheeStatFiliere ? ficheStatFiliere : nullptr; }

void ActualiserStatFiliereAbs() {
    TFicheAffichageStatFiliereAbs* f = FicheStatFiliereAbs();
    if (!f || actualisationStatFiliere) return;
    actualisationStatFiliere = true;
    StatFiliereAbs.Comptabilisation = SelectionsAbsences[kCriteresStatistiquesAbsences].Comptabilisation;
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"),
                              [] { ConstruireStatFiliereAbs(SelectionsAbsences[kCriteresStatistiquesAbsences]); });
    f->DeclarerColonnesStatFiliere();
    f->ListeStatFiliere->DefinirNombreLignes(int(CompterLignesStatFiliere()), 2, 0);
    f->ListeStatFiliere->Invalidate();
    f->ListeTotalStatFiliere->Invalidate();
    std::string texte;
    StatFiliereTexteTotalDemiJournees(texte);
    f->PanelNbTotalDJ->SetCaption(texte + " ");
    StatFiliereTexteTauxRANonRecevable(texte);
    f->PanelTauxRANonRecevable->SetCaption(texte + " ");
    actualisationStatFiliere = false;
}

void DisposerStatFiliereAbs() {
    TFicheAffichageStatFiliereAbs* f = FicheStatFiliereAbs();
    if (!f) return;
    AdapterTailleEcran(false);
    const TDispositionFenetrePrincipale* d = DispositionFenetrePrincipale;
    const size_t largeur = size_t(std::clamp(d ? d->ClasseLargeur : 4, 1, 10) - 1);
    const size_t hauteur = size_t(std::clamp(d ? d->ClasseHauteur : 4, 1, 10) - 1);
    const int police = GrandesPolices ? kPoliceGrandeStatFiliere[largeur] : kPoliceNormaleStatFiliere[largeur];
    const int ligne = kHauteurLigneStatFiliere[hauteur];
    const int ascenseur = d && d->LargeurAscenseur > 0 ? d->LargeurAscenseur : 17;
    TVyxSortedStringList* l = f->ListeStatFiliere;
    TVyxSortedStringList* tot = f->ListeTotalStatFiliere;
    const std::array<int, kNombreColonnesStatFiliere> largeurs = {kLargeursFiliereStatFiliere[largeur], kLargeursEffectifStatFiliere[largeur],
                                                                  kLargeursBandesStatFiliere[largeur], kLargeursBandesStatFiliere[largeur]};
    int somme = 0;
    for (int c = 0; c < kNombreColonnesStatFiliere; ++c) {
        if (c < l->Liste->ColCount()) l->Liste->EcrireLargeurCol(c, largeurs[size_t(c)]);
        if (c < tot->Liste->ColCount()) tot->Liste->EcrireLargeurCol(c, largeurs[size_t(c)]);
        somme += largeurs[size_t(c)] + l->Liste->ListLineWidth();
    }
    for (TVyxSortedStringList* x : {l, tot}) {
        x->Liste->Font().SetSize(police);
        x->Liste->SetDefaultRowHeight(ligne);
    }
    QWidget* panneau = static_cast<QWidget*>(f->PanelAffichageStatFiliereAbs)->parentWidget();
    const int h = panneau ? panneau->height() : f->PanelAffichageStatFiliereAbs->Height();
    const int hauteurBas = 2 * (ligne + 6) + 4;
    const int hauteurTotal = ligne + 2;
    const int propre = l->Liste->RowCount() * (ligne + 1) + 22;
    const int disponible = std::max(0, h - hauteurBas - hauteurTotal - 2);
    const bool defile = propre > disponible;
    l->Liste->SetScrollBars(defile ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
    const int large = somme + 4 + (defile ? ascenseur : 0);
    const int haut = defile ? disponible : propre;
    l->SetBounds(0, 0, large, haut);
    tot->SetBounds(0, haut + 1, large, hauteurTotal);
    f->PanelBas->SetBounds(0, haut + 1 + hauteurTotal + 1, large, hauteurBas);
    // the two figures under the table, each beside its caption
    const int libelle = largeurs[0] + largeurs[1], chiffre = std::max(60, largeurs[2]);
    f->LabelNbTotalDJ->SetBounds(4, 4, libelle - 8, ligne + 4);
    f->PanelNbTotalDJ->SetBounds(libelle, 2, chiffre, ligne + 4);
    f->LabelTauxRANonRecevable->SetBounds(4, ligne + 10, libelle - 8, ligne + 4);
    f->PanelTauxRANonRecevable->SetBounds(libelle, ligne + 8, chiffre, ligne + 4);
    l->Disposer();
    tot->Disposer();
    if (TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard()) hote->PanelMessagePasDVyx->SetVisible(false);
}

void InitialiserStatFiliereAbs() {
    StatFiliereAbs = ContexteStatFiliereAbs{};
    ColonneTriStatFiliere = NomsColonnesStatFiliere[0];
    pileStatFiliere = std::make_unique<TPile>();
    TVueCoquille v;
    v.Activer = [](QWidget* hote, int32_t) { AfficherStatFiliereAbs(hote); };
    v.Desactiver = [] { RetirerStatFiliereAbs(); };
    v.Actualiser = [](int32_t) { ActualiserStatFiliereAbs(); };
    v.Redimensionner = [] { DisposerStatFiliereAbs(); };
    InscrireVueStatAbsenceRetard(kVueTauxFiliere, std::move(v));
}

void FinaliserStatFiliereAbs() {
    ecranStatFiliere.Finaliser();
    RendrePanneauxStatFiliere();
    LibererTableStatFiliere();
    StatFiliereAbsActif = nullptr;
    pileStatFiliere.reset();
    ColonneTriStatFiliere = NomsColonnesStatFiliere[0];
}

// ---- the printout's source -------------------------------------------------------------------------

SourceImpStatFiliere SourceEcranStatFiliere() {
    SourceImpStatFiliere s;
    TFicheAffichageStatFiliereAbs* f = FicheStatFiliereAbs();
    if (!f || !StatFiliereAbsActif || !StatFiliereAbs.Lignes) return s;
    StatFiliereSauverPosition();
    for (uint32_t p = 1; AllerALaLigneStatFiliere(p); ++p) {
        auto& l = s.Filieres.emplace_back();
        StatFiliereTexteColFiliere(l[0]);
        StatFiliereTexteColEffectif(l[1]);
        StatFiliereTexteColNbElevesAbsentsDe4A10DJ(l[2]);
        StatFiliereTexteColNbElevesAbsentsSupA10DJ(l[3]);
    }
    StatFiliereRestaurerPosition();
    StatFiliereTotalTexteColEffectif(s.Totaux[0]);
    StatFiliereTotalTexteColNbElevesAbsentsDe4A10DJ(s.Totaux[1]);
    StatFiliereTotalTexteColNbElevesAbsentsSupA10DJ(s.Totaux[2]);
    s.TotalDemiJournees = f->PanelNbTotalDJ->Caption();
    StatFiliereTexteTauxRANonRecevable(s.TexteTaux);
    const ContexteStatFiliereAbs& c = StatFiliereAbs;
    s.Taux = c.Absences == 0 ? 0 : double(c.RegleesNonRecevables) * 100 / c.Absences;
    if (const TFicheCriteresSelectionAbsRet* cr = FicheCriteresSelectionAbsRet()) {
        s.GenreFiliere = cr->ComboChoixGenreFiliere->currentIndex();
        s.Comptage = win::FromQString(cr->ComboChoixComptabilisation->currentText());
    }
    if (FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(s.Periode);
    return s;
}

bool LancerImpStatFiliereAbs(bool requeteSeule) {
    if (!FicheStatFiliereAbs() || VueStatAbsenceRetard() != kVueTauxFiliere) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpStatFiliereAbs>(std::function<SourceImpStatFiliere()>(SourceEcranStatFiliere));
}

} // namespace tvl
