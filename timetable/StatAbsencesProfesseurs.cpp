/*
 * Counts, per subject or per teacher, the places of course planned in a period and those lost or
 * replaced through teacher absences, then shows them in a grid. The period, the mode and the
 * selection are program-wide variables, and the counted rows sit in one shared vector that the
 * grid's paint callbacks read directly. A change of period, mode or selection therefore has to be
 * followed by the form's refresh, which recounts, resizes the list and lays the page out again.
 * The anchored-screen descriptor near the end ties this to the page's life: showing it picks a
 * default period and counts, withdrawing it frees the rows. The initialising function must run
 * before the page is opened, since it registers the page and prepares the selection sets.
 */
#include "timetable/StatAbsencesProfesseurs.h"

#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclListe.h"
#include "controls/VclObDom.h"
#include "dialogs/ReglagesListeSelection.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "platform/vcl/Builder.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlAnnulationCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

namespace tvl {

int32_t ModeStatistiquesAbsencesProfesseurs = kStatParProfesseur;
PeriodeDates PeriodeStatistiquesAbsencesProfesseurs;
SelectionAbsencesProfesseurs SelectionStatistiqueAbsencesProfesseurs;

namespace {

// Rows of the last count, sorted by label. Both the screen and its cell painters work on this one
// vector, so an index into it holds only until the next count or release.
std::vector<LigneStatAbsencesProfesseurs> lignes;
// The selection that was followed before this screen installed its own; kept so that finalisation
// can put it back.
SelectionAbsencesProfesseurs* SelectionSuivieAvant_ = nullptr;

// Personal when the reason's kind says so; any other reason, or none, is administrative.
bool EstMotifPersonnel(uint32_t motif) {
    const std::optional<ApercuMotifAbsenceProfesseur> m = ApercuMotifAbsenceProfesseurDe(motif);
    return m && m->Genre == kGenreMotifPersonnel;
}

// The calendar places of week w, its first day to its seventh.
void BornesSemaine(int32_t w, int32_t& debut, int32_t& fin) {
    // Weeks are numbered from 1 at the grid's origin: week 3 starts at the origin plus 14 days.
    const double jour = OrigineGrille() + 7.0 * (w - 1);
    debut = int32_t(ConvertirDateEnPlace(jour));
    // Both bounds are inclusive, so the end is the place just before the first place of the
    // following week.
    fin = int32_t(ConvertirDateEnPlace(jour + 7)) - 1;
}

// The calendar places of a course's occurrence in week w.
void PlacesSeance(const Cours& c, int32_t w, int32_t& debut, int32_t& fin) {
    debut = int32_t(ConvertirPlaceSemaineEnPlace(int32_t(c.Place), w));
    // A duration of 0 is taken as 1, so that the last place never falls before the first. With
    // Place 10 and Duree 4 the occurrence runs from week place 10 to 13, each end then being
    // converted for week w.
    fin = int32_t(ConvertirPlaceSemaineEnPlace(int32_t(c.Place + std::max(c.Duree, 1u)) - 1, w));
}

// One occurrence hidden by the current teacher absence, counted on the row.
void CompterSeanceAbsente(const SeanceCours& s, LigneStatAbsencesProfesseurs& ligne) {
    // The absence comes from the table's current record, not from a parameter: the traversal that
    // calls this must be standing on the absence that hides the session.
    const uint32_t absence = StockageNumeroRecordCourant(UniteAbsencesProfesseurs().Table());
    const AbsenceProfesseur a = AbsenceProfesseurCourante();
    // A session that this absence does not cancel adds nothing to the row, even if their places
    // overlap.
    if (!EstCoursAnnuleParAbsence(s.Cours, s.Semaine, absence)) return;
    const std::optional<Cours> cours = LireEnregistrement<Cours>(s.Cours);
    if (!cours) return;
    int32_t debut = 0, fin = 0;
    PlacesSeance(*cours, s.Semaine, debut, fin);
    // Intersection of the session and the absence, both ends included. A session on places 100 to
    // 103 and an absence from 102 to 110 give 102 to 103; when the two do not meet, de is greater
    // than a_ and the count is 0 without converting the bounds to unsigned.
    const int32_t de = std::max(debut, a.PremierePlace), a_ = std::min(a.DernierePlace, fin);
    const int32_t cachees = de <= a_ ? int32_t(CompterPlacesSeanceEntre(s.Cours, uint32_t(de), uint32_t(a_))) : 0;
    // The absence as it lies in the week: from the week's start or to its end when it runs over.
    int32_t semaineDebut = 0, semaineFin = 0;
    BornesSemaine(s.Semaine, semaineDebut, semaineFin);
    // Substitutes are looked up week by week, so an absence of several weeks is cut to this one
    // before they are compared with it.
    const int32_t absDebut = std::max(a.PremierePlace, semaineDebut), absFin = std::min(a.DernierePlace, semaineFin);
    int32_t perdues = 0, remplacees = 0, couvertes = 0;
    for (uint32_t substitut : ListerSubstitutsEnSemaine(s.Cours, s.Semaine)) {
        const std::optional<Cours> r = LireEnregistrement<Cours>(substitut);
        if (!r) continue;
        int32_t rd = 0, rf = 0;
        PlacesSeance(*r, s.Semaine, rd, rf);
        // A substitute that does not touch the absence within this week is left out. One that
        // touches it, even partly, counts for its whole Duree.
        if (rf < absDebut || rd > absFin) continue;
        const int32_t duree = int32_t(r->Duree);
        (r->Statut == kCoursPermanence ? perdues : remplacees) += duree;
        // Supervised periods (kCoursPermanence) count as lost and the other substitutes as
        // replaced, but both cover hidden places, so neither is counted again as uncovered below.
        couvertes += duree;
    }
    // Hidden places that no substitute covers are lost as well. With 4 places hidden, a
    // replacement of 2 and a permanence of 1, the covered total is 3, so the lost places go from 1
    // to 2 and the row gains 2 lost and 2 replaced. When the substitutes cover as much or more,
    // nothing is added or taken away.
    if (couvertes < cachees) perdues += cachees - couvertes;
    if (EstMotifPersonnel(a.Motif)) {
        ligne.PerduesPersonnel += perdues;
        ligne.RemplaceesPersonnel += remplacees;
        // The total is rebuilt from the two running sums after each session, so it equals their
        // sum whatever the number of absences counted.
        ligne.TotalPersonnel = ligne.PerduesPersonnel + ligne.RemplaceesPersonnel;
    } else {
        ligne.PerduesAdministratif += perdues;
        ligne.RemplaceesAdministratif += remplacees;
        ligne.TotalAdministratif = ligne.PerduesAdministratif + ligne.RemplaceesAdministratif;
    }
}

// Adapter for the session traversals, which take a plain function and an untyped pointer: donnees
// must be the address of a LigneStatAbsencesProfesseurs that lives until the traversal ends. It
// returns false so that the traversal goes on to the next session, where the searches below return
// true once they have found what they need.
bool CompterDansLigne(const SeanceCours& s, void* donnees) {
    CompterSeanceAbsente(s, *static_cast<LigneStatAbsencesProfesseurs*>(donnees));
    return false;
}

// Builds the row label as the surname, then the first name after a space. Without a first name
// there is no trailing space, and without a record the label is empty.
std::string NomPrenomProfesseur(uint32_t professeur) {
    const std::optional<Professeur> p = LireEnregistrement<Professeur>(professeur);
    if (!p) return {};
    const std::string prenom = p->Prenom.Texte();
    return prenom.empty() ? p->Nom.Texte() : p->Nom.Texte() + " " + prenom;
}

void CalculerParMatiere(double d0, double d1, uint32_t p0, uint32_t p1) {
    const LongSet& matieres = SelectionStatistiqueAbsencesProfesseurs.Matieres;
    // LongSet is indexed from 1 to Nombre inclusive, here and in the teacher count.
    for (uint32_t i = 1; i <= matieres.Nombre; ++i) {
        const uint32_t matiere = matieres[i];
        bool tenue = false;
        // Only asks whether the subject has a course between the dates: the callback returns true
        // at the first one. A subject without any, or whose record cannot be read, gets no row.
        ParcourirCoursDeMatiereEntreDates(matiere, [&] { return tenue = true; }, true, d0, d1);
        const std::optional<Matiere> m = LireEnregistrement<Matiere>(matiere);
        if (!tenue || !m) continue;
        LigneStatAbsencesProfesseurs ligne;
        ligne.Libelle.Affecter(m->Libelle.Texte());
        ligne.Cle = matiere;
        ligne.Prevues = int32_t(CompterPlacesMatiere(matiere, p0, p1));
        AbsencesParcourirSeancesDeLaMatiere(matiere, CompterDansLigne, &ligne, d0, d1);
        // The row is copied in only once its sessions are counted. It is kept even if no absence
        // was found, with its planned places and zeros elsewhere.
        lignes.push_back(ligne);
    }
}

void CalculerParProfesseur(double d0, double d1, uint32_t p0, uint32_t p1) {
    const LongSet& professeurs = SelectionStatistiqueAbsencesProfesseurs.Professeurs;
    for (uint32_t i = 1; i <= professeurs.Nombre; ++i) {
        const uint32_t professeur = professeurs[i];
        // Holds the verdict on the last course visited: replacement courses give false and let the
        // search continue, the first course of another kind gives true and ends it.
        bool enseigne = false;
        // A teacher who only gives replacement courses in the period gets no row.
        ParcourirSeancesProfesseur(
            professeur, [&](int32_t) { return enseigne = CoursCourant().Statut != kCoursRemplacement; }, p0, p1, true);
        if (!enseigne) continue;
        LigneStatAbsencesProfesseurs ligne;
        ligne.Libelle.Affecter(NomPrenomProfesseur(professeur));
        ligne.Cle = professeur;
        // The planned places use the place bounds p0 and p1, while the absence traversal that
        // follows takes the dates d0 and d1. Both pairs describe the same whole days and have to
        // be changed together.
        ligne.Prevues = int32_t(CompterPlacesOuvreesProfesseur(professeur, p0, p1, true));
        ProfesseurParcourirSeancesAbsentes(professeur, CompterDansLigne, &ligne, d0, d1);
        lignes.push_back(ligne);
    }
}

} // namespace

// Replaces the shared rows with those of the current global period and selection; only the mode is
// passed in. Any mode other than kStatParMatiere counts per teacher.
void StatistiquesAbsencesProfesseursCalculer(int32_t mode) {
    // Emptied before the checks, so that an early return leaves no rows from an earlier period.
    lignes.clear();
    const PeriodeDates periode = PeriodeStatistiquesAbsencesProfesseurs;
    const int32_t ppj = PlacesParJourGrille();
    // Without places in a day, with an end before the start, or with no absence table to read, the
    // result is simply an empty list.
    if (ppj <= 0 || periode.Fin < periode.Debut || !UniteAbsencesProfesseurs().Table()) return;
    const double d0 = std::trunc(periode.Debut), d1 = std::trunc(periode.Fin);
    // The last day is counted whole: p1 is its final place. With 20 places a day and a last day
    // starting at place 80, p1 is 80 + 20 - 1 = 99.
    const uint32_t p0 = ConvertirDateEnPlace(d0), p1 = ConvertirDateEnPlace(d1) + uint32_t(ppj) - 1;
    if (mode == kStatParMatiere) CalculerParMatiere(d0, d1, p0, p1);
    else CalculerParProfesseur(d0, d1, p0, p1);
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneStatAbsencesProfesseurs& a, const LigneStatAbsencesProfesseurs& b) {
        // Equal labels, such as two teachers with the same name, are separated by their key, so
        // their order does not depend on the order of the selection.
        const int32_t c = ComparerChaineCourte(&a.Libelle, &b.Libelle, sizeof(a.Libelle));
        return c != 0 ? c < 0 : a.Cle < b.Cle;
    });
}

// Gives the live vector, not a copy: a new count or a release changes what the caller sees, and
// references to single rows must not be kept across either.
const std::vector<LigneStatAbsencesProfesseurs>& LignesStatistiquesAbsencesProfesseurs() { return lignes; }

// Swapping with an empty temporary hands the memory back, which clear() alone is not bound to do.
void StatistiquesAbsencesProfesseursLiberer() { std::vector<LigneStatAbsencesProfesseurs>().swap(lignes); }

// Tells the view whether there is anything to show: rows that have only planned places are not
// counted.
uint32_t StatistiquesAbsencesProfesseursCompterLignesAvecAbsences() {
    return uint32_t(std::count_if(lignes.begin(), lignes.end(), [](const LigneStatAbsencesProfesseurs& l) {
        return l.PerduesPersonnel || l.RemplaceesPersonnel || l.TotalPersonnel || l.PerduesAdministratif ||
               l.RemplaceesAdministratif || l.TotalAdministratif;
    }));
}

// The column numbers are the positions in kColonnesStat. Columns 0 and 1 hold the label, so they
// fall to the default with any number out of range.
int32_t PlacesColonneStatAbsencesProfesseurs(const LigneStatAbsencesProfesseurs& l, int colonne) {
    switch (colonne) {
    case 2: return l.Prevues;
    case 3: return l.PerduesPersonnel;
    case 4: return l.RemplaceesPersonnel;
    case 5: return l.TotalPersonnel;
    case 6: return l.PerduesAdministratif;
    case 7: return l.RemplaceesAdministratif;
    case 8: return l.TotalAdministratif;
    default: return 0;
    }
}

// A zero is written as a dash, so that the cells holding hours stand out in the grid.
std::string TexteHeuresStatAbsencesProfesseurs(int32_t places) {
    if (places == 0) return "-";
    std::string t;
    FormaterDureeDePlaces(places, t);
    return t;
}

TypeDomaineHebdomadaire SemainesDePeriodeStatistiques(const PeriodeDates& periode) {
    TypeDomaineHebdomadaire semaines{};
    const double o = OrigineGrille();
    // Rounding down, rather than toward zero, keeps days before the origin out of week 1: the day
    // before it gives floor(-1/7) + 1 = 0. A period from origin + 6 to origin + 7 gives weeks 1
    // and 2.
    const int32_t a = int32_t(std::floor((std::trunc(periode.Debut) - o) / 7)) + 1;
    const int32_t b = int32_t(std::floor((std::trunc(periode.Fin) - o) / 7)) + 1;
    // Weeks outside 1 to 54 are dropped; a period that ends before the origin gives an empty set.
    for (int32_t w = std::max(a, 1); w <= b && w <= 54; ++w) semaines.Ajouter(w);
    return semaines;
}

PeriodeDates PeriodeDesSemainesStatistiques(int32_t a, int32_t b) {
    const CalendrierBase c = LireCalendrier();
    const double o = OrigineGrille();
    // Weeks 2 to 3 run from origin + 7 to origin + 20, fourteen days with both ends included. If
    // the weeks lie wholly outside the school year, the clamping puts the start after the end, and
    // the count then returns no rows.
    return {std::max(o + 7.0 * (a - 1), std::trunc(c.PremierJour)), std::min(o + 7.0 * b - 1, std::trunc(c.DernierJour))};
}

// ---- The view ------------------------------------------------------------------------------------

namespace {

constexpr vcl::TColor kOrangeTitre = 0x0000CCFF; // RGB 255, 204, 0
constexpr int kLignesTitre = 3;
constexpr int kLargeurAffichage = 716;
constexpr int kHauteurLigne = 18;
// The order matters: the position in this table is also the column number used for the widths, the
// title texts, the merged cells and the figures.
constexpr const char* kColonnesStat[9] = {"ColNomMatiere",    "ColNomProfesseur", "ColNomHeuresPrevues",
                                          "ColNomHPerduesMP", "ColNomHRemplMP",   "ColNomHTotalMP",
                                          "ColNomHPerduesMA", "ColNomHRemplMA",   "ColNomHTotalMA"};
// Starting widths: Disposer later sets columns 3 to 8 to kLargeurHeures. As only one of the two
// label columns is shown, the visible width becomes 150 + 65 + 6 x 80 = 695.
constexpr int kLargeursStat[9] = {150, 150, 65, 85, 85, 85, 85, 85, 85};
// The width class's hour columns: the nine columns fit the 716 pixels of the display.
constexpr int kLargeurHeures = 80;

std::string Texte(const char* cle) { return TraduireCle(cle); }

// The header text of a column on a title row; empty where a merged cell's text is drawn by another.
std::string TexteTitre(int colonne, int ligne) {
    if (colonne <= 1)
        return Texte(ModeStatistiquesAbsencesProfesseurs == kStatParMatiere ? "EcnAffStatAbsenceProfesseurMatiere"
                                                                            : "EcnAffStatAbsenceProfesseurProfesseur");
    if (colonne == 2) return Texte("EcnAffStatAbsenceProfesseurHeuresPrevues");
    if (ligne == 0) return Texte("EcnAffStatAbsenceProfesseurHeuresDAbsence");
    if (ligne == 1) return Texte(colonne <= 5 ? "EcnAffStatAbsenceProfesseurMotifPersonnel" : "EcnAffStatAbsenceProfesseurMotifAdministratif");
    static const char* const kBas[3] = {"EcnAffStatAbsenceProfesseurPerdues", "EcnAffStatAbsenceProfesseurRemplacees",
                                        "EcnAffStatAbsenceProfesseurTotales"};
    // The three lower titles repeat under each kind of reason: column 4 and column 7 both give
    // index 1, the replaced hours.
    return Texte(kBas[(colonne - 3) % 3]);
}

// The right and bottom edges of a cell, or of the merged cell it belongs to: each cell of a merged
// cell paints the whole of it, the last one painted leaves it framed.
void Cadrer(vcl::TCanvas& c, const vcl::TRect& r) {
    c.Pen.Color = vcl::clGray;
    c.MoveTo(r.Left, r.Bottom - 1);
    c.LineTo(r.Right - 1, r.Bottom - 1);
    c.LineTo(r.Right - 1, r.Top - 1);
}

} // namespace

// Creates the controls and connects them, without placing them or counting anything: positions
// come from Disposer and figures from Actualiser, once the screen is shown.
TFicheAffStatAbsenceProfesseur::TFicheAffStatAbsenceProfesseur(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAffStatAbsenceProfesseur");
    PanelAffStatAbsenceProfesseur = vcl::Child<TVyxPanel>(this, "PanelAffStatAbsenceProfesseur");
    PanelTitre = vcl::Child<TVyxPanel>(PanelAffStatAbsenceProfesseur, "PanelTitre");
    PanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitre->SetColor(kOrangeTitre);
    PanelTitre->Font().SetStyle(vcl::fsBold);
    PanelTitre->SetCaption(" " + Texte("EcnAffStatAbsenceProfesseurTitre"));
    PanelDates = vcl::Child<TVyxPanel>(PanelAffStatAbsenceProfesseur, "PanelDates");
    PanelChoix = vcl::Child<TVyxPanel>(PanelAffStatAbsenceProfesseur, "PanelChoix");
    RadioButtonProfesseur = new QRadioButton(vcl::AnsiToQString(Texte("EcnAffStatAbsenceProfesseurParProfesseur")), PanelChoix);
    RadioButtonProfesseur->setObjectName("RadioButtonProfesseur");
    RadioButtonMatiere = new QRadioButton(vcl::AnsiToQString(Texte("EcnAffStatAbsenceProfesseurParMatiere")), PanelChoix);
    RadioButtonMatiere->setObjectName("RadioButtonMatiere");
    BtnSelectionProfesseur = vcl::Child<TVyxSpeedButton>(PanelChoix, "BtnSelectionProfesseur").Caption("...");
    BtnSelectionProfesseur->SetHint(Texte("EcnAffStatAbsenceProfesseurSelectionProfesseur"));
    LabelProfesseur = vcl::Child<vcl::TLabel>(PanelChoix, "LabelProfesseur");
    BtnSelectionMatiere = vcl::Child<TVyxSpeedButton>(PanelChoix, "BtnSelectionMatiere").Caption("...");
    BtnSelectionMatiere->SetHint(Texte("EcnAffStatAbsenceProfesseurSelectionMatiere"));
    LabelMatiere = vcl::Child<vcl::TLabel>(PanelChoix, "LabelMatiere");
    PanelDomaine = vcl::Child<TVyxPanel>(PanelAffStatAbsenceProfesseur, "PanelDomaine");
    DomaineStatistique = vcl::Child<TObjetDomaine>(PanelDomaine, "DomaineStatistique");
    PanelAffichageStatAbsenceProfesseur = vcl::Child<TVyxPanel>(PanelAffStatAbsenceProfesseur, "PanelAffichageStatAbsenceProfesseur");
    PanelAffichageStatAbsenceProfesseur->SetColor(vcl::clWhite);
    ListeStatAbsence = vcl::Child<TVyxStringList>(PanelAffichageStatAbsenceProfesseur, "ListeStatAbsence");
    LabelAucuneAbsenceProfesseur = vcl::Child<vcl::TLabel>(PanelAffichageStatAbsenceProfesseur, "LabelAucuneAbsenceProfesseur");
    LabelAucuneAbsenceProfesseur->SetCaption(Texte("EcnAffStatAbsenceProfesseurAucuneAbs"));
    LabelAucuneAbsenceProfesseur->Font().SetStyle(vcl::fsBold);
    LabelAucuneAbsenceProfesseur->hide();

    (ModeStatistiquesAbsencesProfesseurs == kStatParMatiere ? RadioButtonMatiere : RadioButtonProfesseur)->setChecked(true);
    // Connected after the initial check, which therefore triggers no count. A change of mode
    // toggles both buttons, and only the one being checked reacts, so there is a single recount.
    for (QRadioButton* b : {RadioButtonMatiere, RadioButtonProfesseur})
        QObject::connect(b, &QRadioButton::toggled, this, [this](bool coche) {
            if (coche) RadioButtonMatiereClick();
        });
    BtnSelectionMatiere->OnClick = [this](vcl::TObject*) { BtnSelectionMatiereClick(); };
    BtnSelectionProfesseur->OnClick = [this](vcl::TObject*) { BtnSelectionProfesseurClick(); };

    PreparerChoixSemainesAnnee(*DomaineStatistique, meDomaineCommeListe, {});
    DomaineStatistique->SetAfficherTotal(false);
    DomaineStatistique->SurPreModificationDomaine = [this](vcl::TObject*, int) {
        // Before the weeks change, the last one selected is remembered, for SemainesChangees to
        // fall back on if the user clears them all. With weeks 10 to 12 selected, week 12 is kept.
        memorisees_ = {};
        if (TCustomDomaine* d = DomaineStatistique->LireDomaine(1))
            if (const int32_t w = TMethodesDomaine::DerniereSemaine(d->Domaine)) memorisees_.Ajouter(w);
    };
    DomaineStatistique->SurPostModificationDomaine = [this](vcl::TObject*, int) { SemainesChangees(); };
    DeclarerListe();
    // Lowered last: until then RadioButtonMatiereClick ignores any call.
    initialisation_ = false;
}

void TFicheAffStatAbsenceProfesseur::DeclarerListe() {
    auto* l = ListeStatAbsence;
    l->SupprimerColonnes();
    l->SetOptions(0);
    l->SetVyxOptions(TVyxOptions(0));
    l->SetFixedCols(0);
    l->SetFixedRows(kLignesTitre);
    l->SetDefaultRowHeight(kHauteurLigne);
    // the header's merged cells draw their own edges: no relief line across them
    l->Ctl3D = false;
    l->SetScrollBars(TScrollStyle::ssBoth);
    l->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    l->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    // Each painter captures i by value and uses it, not the grid's col, to know which figure or
    // title it draws.
    for (int i = 0; i < 9; ++i) {
        l->AjouterColonne(
            kColonnesStat[i], kLargeursStat[i],
            [i](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
                auto* sl = static_cast<TVyxStringList*>(liste);
                auto& c = liste->Canvas();
                vcl::TRect t = r;
                // Widens the rectangle to the whole merged cell, so that background, text and
                // frame are drawn for the group and not for one column's share of it.
                sl->EtendreCelluleFusionnee(kColonnesStat[i], col + 1, row, t);
                c.Brush.Color = liste->FixedColor();
                c.FillRect(t);
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetColor(vcl::clBlack);
                DessinerTexteCentreMultiligne(c, t, TexteTitre(i, row), true);
                Cadrer(c, t);
            },
            nullptr,
            [i](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                auto& c = liste->Canvas();
                // Grid rows include the title rows: with three of them, grid row 3 is the first
                // counted row.
                const int k = row - liste->FixedRows();
                const auto& ls = LignesStatistiquesAbsencesProfesseurs();
                // a chosen row shows its label white on the highlight colour
                const bool choisie = i <= 1 && (etat & gdSelected);
                c.Brush.Color = choisie ? vcl::clHighlight : vcl::clWhite;
                c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
                c.Font.SetStyle(0);
                c.FillRect(r);
                // The grid's row count and the vector change at different moments, as Actualiser
                // recounts before it resizes the list. A row past the end is painted as an empty
                // cell.
                if (k >= 0 && size_t(k) < ls.size()) {
                    const LigneStatAbsencesProfesseurs& ligne = ls[size_t(k)];
                    if (i <= 1) {
                        DessinerTexteCellule(c, r, 3, 2, ligne.Libelle.Texte(), vcl::DT_LEFT | vcl::DT_SINGLELINE);
                    } else {
                        DessinerTexteCellule(c, r, 3, 2, TexteHeuresStatAbsencesProfesseurs(PlacesColonneStatAbsencesProfesseurs(ligne, i)), vcl::DT_CENTER | vcl::DT_SINGLELINE);
                    }
                }
                Cadrer(c, r);
            },
            nullptr, "");
    }
    // Cells of one title row that receive the same number form one merged cell: all six on the top
    // row, 3 to 5 and 6 to 8 on the middle row, and each column by itself on the bottom row.
    for (int i = 3; i < 9; ++i) {
        l->FusionnerCellule(kColonnesStat[i], 1, 0);
        l->FusionnerCellule(kColonnesStat[i], i <= 5 ? 1 : 2, 1);
        l->FusionnerCellule(kColonnesStat[i], i, 2);
    }
}

void TFicheAffStatAbsenceProfesseur::RadioButtonMatiereClick() {
    if (initialisation_) return;
    ModeStatistiquesAbsencesProfesseurs = RadioButtonMatiere->isChecked() ? kStatParMatiere : kStatParProfesseur;
    Actualiser();
}

// The dialog works directly on the global selection, and the recount takes place only when it
// returns true. The teacher button follows the same pattern.
void TFicheAffStatAbsenceProfesseur::BtnSelectionMatiereClick() {
    if (SelectionnerMatieresDansListe(SelectionStatistiqueAbsencesProfesseurs.Matieres)) Actualiser();
}

void TFicheAffStatAbsenceProfesseur::BtnSelectionProfesseurClick() {
    if (SelectionnerProfesseursDansListe(SelectionStatistiqueAbsencesProfesseurs.Professeurs, false)) Actualiser();
}

void TFicheAffStatAbsenceProfesseur::DefinirSemainesDePeriode() {
    if (TCustomDomaine* d = DomaineStatistique->LireDomaine(1))
        d->DefinirDomaine(SemainesDePeriodeStatistiques(PeriodeStatistiquesAbsencesProfesseurs));
}

// Turns the weeks picked on the strip into the global period. A period is one unbroken range, so
// picking weeks 5 and 9 gives 5 to 9, and the filled range is written back to the strip. The count
// is not started here: Actualiser does it, called by the callback given to the period panel when
// the page is shown.
void TFicheAffStatAbsenceProfesseur::SemainesChangees() {
    TCustomDomaine* d = DomaineStatistique->LireDomaine(1);
    if (!d) return;
    TypeDomaineHebdomadaire semaines = d->Domaine;
    if (semaines.EstVide()) semaines = memorisees_;
    const int32_t a = TMethodesDomaine::PremiereSemaine(semaines), b = TMethodesDomaine::DerniereSemaine(semaines);
    // Reached when nothing was remembered either: the period stays as it was.
    if (a == 0 || b == 0) return;
    PeriodeStatistiquesAbsencesProfesseurs = PeriodeDesSemainesStatistiques(a, b);
    TypeDomaineHebdomadaire plage{};
    for (int32_t w = a; w <= b; ++w) plage.Ajouter(w);
    d->DefinirDomaine(plage);
    if (PanelPeriodeAbsenceAncre) ActualiserPanelPeriodeAbsence(PeriodeStatistiquesAbsencesProfesseurs);
}

// Brings the whole page in line with the global state. The order counts: the rows are computed
// first, the list is then sized from them, and the layout comes last because it depends on the
// number of rows and on the visible columns.
void TFicheAffStatAbsenceProfesseur::Actualiser() {
    DefinirSemainesDePeriode();
    PatienterPendantProcedure(Texte("EcnAffStatAbsenceProfesseurPatienter"),
                              [] { StatistiquesAbsencesProfesseursCalculer(ModeStatistiquesAbsencesProfesseurs); });
    // If no row has an absence the list is given no rows at all, even though the vector may hold
    // some, and Disposer shows the message instead.
    lignesAffichees_ = StatistiquesAbsencesProfesseursCompterLignesAvecAbsences() > 0 ? int(LignesStatistiquesAbsencesProfesseurs().size()) : 0;
    ListeStatAbsence->DefinirNombreLignes(lignesAffichees_, 0, 0);
    const bool parMatiere = ModeStatistiquesAbsencesProfesseurs == kStatParMatiere;
    BtnSelectionMatiere->SetEnabled(parMatiere);
    BtnSelectionProfesseur->SetEnabled(!parMatiere);
    LabelMatiere->setVisible(true);
    LabelProfesseur->setVisible(true);
    ListeStatAbsence->AfficherColonneNommee("ColNomMatiere", parMatiere);
    ListeStatAbsence->AfficherColonneNommee("ColNomProfesseur", !parMatiere);
    // The full set is taken as one less than the table's count, with a guard so that an empty
    // table does not wrap the unsigned value. A count of 40 gives 39: choosing 39 shows the text
    // for all, choosing 12 shows (12 / 39).
    const uint32_t matieres = MatieresCompter() > 0 ? MatieresCompter() - 1 : 0;
    const uint32_t choisies = SelectionStatistiqueAbsencesProfesseurs.Matieres.Nombre;
    LabelMatiere->SetCaption(choisies == matieres ? "(" + Texte("EcnAffStatAbsenceProfesseurTous") + ")"
                                                  : "(" + std::to_string(choisies) + " / " + std::to_string(matieres) + ")");
    const uint32_t professeurs = ProfesseursCompterNonHistoriques();
    const uint32_t choisis = SelectionStatistiqueAbsencesProfesseurs.Professeurs.Nombre;
    LabelProfesseur->SetCaption(choisis == professeurs ? "(" + Texte("EcnAffStatAbsenceProfesseurTous") + ")"
                                                       : "(" + std::to_string(choisis) + " / " + std::to_string(professeurs) + ")");
    ListeStatAbsence->Invalidate();
    Disposer();
}

void TFicheAffStatAbsenceProfesseur::Disposer() {
    QWidget* hote = PanelAffStatAbsenceProfesseur->parentWidget();
    // The panel is laid out in the host it has been moved to. While it still belongs to the form
    // there is no host size to follow.
    if (!hote || hote == this) return;
    const int w = std::max(0, hote->width() - 10), h = std::max(0, hote->height() - 10);
    PanelAffStatAbsenceProfesseur->SetBounds(5, 5, w, h);
    PanelTitre->SetBounds(0, 0, w, 22);
    PanelChoix->SetBounds(0, 22, 460, 52);
    RadioButtonProfesseur->setGeometry(6, 4, 130, 20);
    BtnSelectionProfesseur->SetBounds(140, 4, 22, 20);
    LabelProfesseur->SetBounds(168, 7, 120, 16);
    RadioButtonMatiere->setGeometry(6, 28, 130, 20);
    BtnSelectionMatiere->SetBounds(140, 28, 22, 20);
    LabelMatiere->SetBounds(168, 31, 120, 16);
    PanelDates->SetBounds(460, 22, std::max(0, w - 460), 52);
    PanelDomaine->SetBounds(0, 76, w, 40);
    DomaineStatistique->SetBounds(0, 0, w, 40);
    // The week strip ends at 76 + 40 = 116; the grid starts 8 pixels lower.
    const int haut = 124;
    PanelAffichageStatAbsenceProfesseur->SetBounds(0, haut, std::min(w, kLargeurAffichage), std::max(0, h - haut));
    auto* l = ListeStatAbsence;
    for (int i = 3; i < 9; ++i) l->EcrireLargeurColonneNommee(kColonnesStat[i], kLargeurHeures);
    // a host narrower than the columns leaves the list to be scrolled, not cut off by its panel
    const int largeur = std::min(l->CalculerLargeurTotale() + 4, PanelAffichageStatAbsenceProfesseur->Width());
    // Each title row takes its height plus one pixel of grid line: 3 x 19 = 57.
    const int titres = kLignesTitre * (kHauteurLigne + 1);
    if (lignesAffichees_ == 0) {
        // Below 695 pixels the columns no longer fit, and 17 pixels are added for the horizontal
        // scroll bar. The empty list is then 57 + 8 + 17 = 82 high instead of 65, and the message
        // sits 10 pixels under it.
        const bool etroite = largeur < kLargeursStat[0] + kLargeursStat[2] + 6 * kLargeurHeures;
        const int hauteur = titres + 8 + (etroite ? 17 : 0);
        l->SetBounds(0, 0, largeur, hauteur);
        LabelAucuneAbsenceProfesseur->SetBounds(0, hauteur + 10, 400, 16);
        LabelAucuneAbsenceProfesseur->show();
    } else {
        l->SetBounds(0, 0, largeur, std::max(0, h - haut));
        LabelAucuneAbsenceProfesseur->hide();
    }
}

namespace {

// Describes to the anchoring helper how the page is created, shown, withdrawn, refreshed and
// resized. The form's panel is hidden on creation and appears only once it is shown in a host.
TEcranAncre<TFicheAffStatAbsenceProfesseur> ecranStatAbsencesProfesseurs = [] {
    using F = TFicheAffStatAbsenceProfesseur;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelAffStatAbsenceProfesseur};
    e.HoteFacultatif = true;
    e.SuivreTailleHote = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.PanelAffStatAbsenceProfesseur->hide(); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        PeriodeDates& p = PeriodeStatistiquesAbsencesProfesseurs;
        // Both dates at zero mean that no period was chosen yet, and the week of the current day
        // is taken. Withdrawing the page does not reset the period, so a later opening finds the
        // last one used.
        if (p.Debut == 0 && p.Fin == 0) {
            TypeDomaineHebdomadaire semaine{};
            DomaineSemaineDuJour(semaine);
            DomaineDonnerDates(semaine, p.Debut, p.Fin);
        }
        // The callback keeps a reference to the form, so the period panel must not outlive it;
        // SurRetirer removes that panel when the page is withdrawn.
        AfficherPanelPeriodeAbsence(f.PanelDates, p, vcl::clBlack, [&f](TFichePeriodeAbsence*, const PeriodeDates& nouvelle) {
            PeriodeStatistiquesAbsencesProfesseurs = nouvelle;
            f.Actualiser();
        });
        f.PanelAffStatAbsenceProfesseur->show();
        f.Actualiser();
    };
    e.SurRetirer = [](F& f) {
        f.PanelAffStatAbsenceProfesseur->hide();
        // The rows are freed once the panel is hidden; the next showing counts them again through
        // Actualiser.
        StatistiquesAbsencesProfesseursLiberer();
        RetirerPanelPeriodeAbsence();
        DeselectionnerVueRessource();
    };
    e.SurActualiser = [](F& f, int32_t) { f.Actualiser(); };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    // what the figures count, changed by another station, an import or the timetable's screens: the
    // absences and their reasons, the courses, their teachers, cancellations and substitutes
    e.TablesSuivies = {".ABP", ".MAP", ".COU", ".RCP", ".ANC", ".RCR"};
    return e;
}();

} // namespace

TFicheAffStatAbsenceProfesseur* FicheStatAbsencesProfesseurs() { return ecranStatAbsencesProfesseurs.FicheAffichee(); }
void OuvrirStatAbsencesProfesseurs(QWidget* hote) { ecranStatAbsencesProfesseurs.Afficher(hote); }
void FermerStatAbsencesProfesseurs() { ecranStatAbsencesProfesseurs.Retirer(); }
void ActualiserStatAbsencesProfesseurs() { ecranStatAbsencesProfesseurs.Actualiser(); }
void DisposerStatAbsencesProfesseurs() { ecranStatAbsencesProfesseurs.Redimensionner(); }

void InitialiserStatAbsencesProfesseurs() {
    TVueCoquille page;
    page.Activer = [](QWidget* h, int32_t) { OuvrirStatAbsencesProfesseurs(h); };
    page.Desactiver = FermerStatAbsencesProfesseurs;
    page.Actualiser = [](int32_t) { ActualiserStatAbsencesProfesseurs(); };
    page.Redimensionner = DisposerStatAbsencesProfesseurs;
    InscrirePageDonneeProfesseur(kPageStatAbsencesProfesseurs, std::move(page));
    // Both sets are initialised before their address is handed over for following, which returns
    // the selection followed until then.
    LongSetInitialiser(SelectionStatistiqueAbsencesProfesseurs.Matieres);
    LongSetInitialiser(SelectionStatistiqueAbsencesProfesseurs.Professeurs);
    SelectionSuivieAvant_ = SuivreSelectionAbsencesProfesseurs(&SelectionStatistiqueAbsencesProfesseurs);
}

void FinaliserStatAbsencesProfesseurs() {
    // The screen goes first, because its painters read the rows that are freed next.
    ecranStatAbsencesProfesseurs.Finaliser();
    StatistiquesAbsencesProfesseursLiberer();
    ModeStatistiquesAbsencesProfesseurs = kStatParProfesseur;
    PeriodeStatistiquesAbsencesProfesseurs = {};
    // The former selection is put back before the two sets are freed, so that the following never
    // points at released sets.
    SuivreSelectionAbsencesProfesseurs(SelectionSuivieAvant_);
    SelectionSuivieAvant_ = nullptr;
    LongSetLiberer(SelectionStatistiqueAbsencesProfesseurs.Matieres);
    LongSetLiberer(SelectionStatistiqueAbsencesProfesseurs.Professeurs);
}

} // namespace tvl
