/*
 * Shows one pupil's day as a one-column grid lent to a host panel, and paints absences, lates,
 * exclusions and infirmary visits over the lessons. JourEleveOuvrir fills the single shared state
 * before ecranJourEleve makes the form, because FormCreate reads pupil, day and week from it;
 * JourEleveChanger points the existing grid at new values instead. The marks come from the current
 * roll-call row, looked up by one-based slot of the day. Nothing here checks that this row belongs
 * to the pupil in the state, so the caller must move both together.
 */
#include "schoollife/rollcall/JourEleve.h"

#include <QPointer>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/MarquesGrille.h"
#include "controls/Traduction.h"
#include "lessons/TvlGrille.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclPanel.h"
#include "foundation/Couleurs.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/rollcall/ImagesAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"

namespace tvl {

namespace {

// Red goes in the low byte and blue in the high one: (255, 204, 102) gives 0x0066CCFF.
constexpr vcl::TColor RvbJourEleve(int r, int g, int b) { return vcl::TColor(r | (g << 8) | (b << 16)); }
constexpr vcl::TColor kCouleurAbsenceJourEleve = RvbJourEleve(255, 204, 102);
constexpr vcl::TColor kCouleurRetardJourEleve = RvbJourEleve(64, 32, 192);
constexpr vcl::TColor kGrisAbsencesJourEleve = RvbJourEleve(128, 128, 128);

// Holds the grid and the absence button. The host shows just PanelGrilleVYXEleve, so the form
// itself can stay hidden while its panel is in use.
class TFicheVyxJourEleve : public vcl::TForm {
public:
    explicit TFicheVyxJourEleve(QWidget* owner = nullptr);

    TVyxPanel* Separateur1;
    TVyxPanel* Separateur2;
    // Lent to the host panel while shown: a host freed first takes them with it.
    QPointer<TVyxPanel> PanelGrilleVYXEleve;
    // Moved onto the grid's cells by FormCreate, so it can be destroyed along with them; the
    // pointer then becomes null and must be tested before use.
    QPointer<TVyxPanel> PanelOuvertureAbsence;
    QPointer<TVyxSpeedButton> BtnOuvertureAbsence;
    std::unique_ptr<TGrilleZoom> GrilleVyxJournee;

    void FormCreate();
    void LireDerniereAbsence();
    void LibererGrilleVyxJournee();
    void GrilleVYXEleveDrawCell(vcl::TCanvas& c, int32_t colonne, int32_t ligne, const vcl::TRect& r);
    void AppliquerAffichage();

private:
    void PlacerBoutonOuverture(int32_t placeSemaine, const vcl::TRect& r);
    void DessinerVisite(vcl::TCanvas& c, int32_t placeSemaine, int32_t ligne, const vcl::TRect& r);
    void DessinerSanction(vcl::TCanvas& c, int32_t creneau, const vcl::TRect& r);
};

// One window for the program.
struct EtatJourEleve {
    bool Affiche = false;
    uint32_t Eleve = 0;
    // Counted from 0: the first place of the day is Jour times the places per day, while the grid
    // itself is given Jour + 1.
    int32_t Jour = 0;     // rank among the open weekdays
    int32_t Semaine = 0;
    TFicheVyxJourEleve* Fiche = nullptr;
    // The pupil's latest absence, read when the form is made: its end place (-1 while open) and
    // the end an open one is counted to.
    uint32_t DerniereAbsence = 0;
    // Also -1 when there is no absence at all, so DerniereAbsence must be tested before reading
    // this as "still open".
    int32_t FinDerniereAbsence = -1;
    int32_t FinCalculeeDerniereAbsence = -1;
};

// Created on first call, which lets the initialiser of ecranJourEleve take addresses inside it
// during program start.
EtatJourEleve& EtatFenetreJourEleve() {
    static EtatJourEleve e;
    return e;
}

// At least 1, because CreneauJourEleve divides by it.
int32_t PlacesJourEleve() { return std::max(1, PlacesParJourGrille()); }

// The current row's slot for a place of the week.
int32_t CreneauJourEleve(uint32_t place) { return int32_t(place % uint32_t(PlacesJourEleve())) + 1; }

// The half-day mark of the pupil's exclusion from the establishment over the slot: the run of
// excluded slots holding it begins (1), ends (3), both (4) within the day, or goes on across it
// (2); 0 when the slot is not excluded. What comes before or after the day is not known here.
uint8_t CodeSanctionJourEleve(int32_t creneau, int32_t* debut = nullptr, int32_t* fin = nullptr) {
    // The two outputs are written only when the slot is excluded; on 0 the caller's own values
    // stay.
    const std::vector<int32_t>& exclu = LigneAppelCourante().CreneauxExclusionEtablissement;
    if (!CreneauDans(exclu, creneau)) return 0;
    int32_t a = creneau, b = creneau;
    while (CreneauDans(exclu, a - 1)) --a;
    while (CreneauDans(exclu, b + 1)) ++b;
    if (debut) *debut = a;
    if (fin) *fin = b;
    // With 10 slots a day: slots 3 to 5 give 4, slots 6 to 10 give 1, slots 1 to 5 give 3, and the
    // whole day gives 2. A run touching the edge of the day is not taken to begin or end there.
    const bool commence = a > 1, finit = b < PlacesJourEleve();
    return commence && finit ? 4 : commence ? 1 : finit ? 3 : 2;
}

// The pupil is exempted over some slot of the course.
bool DispenseDuCoursJourEleve(uint32_t cours) {
    // A course that cannot be read counts as not exempted.
    const std::optional<Cours> k = LireEnregistrement<Cours>(cours);
    if (!k) return false;
    const std::vector<int32_t>& dispense = LigneAppelCourante().CreneauxDispense;
    for (uint32_t i = 0; i < k->Duree; ++i)
        if (CreneauDans(dispense, CreneauJourEleve(k->Place + i))) return true;
    return false;
}

// Makes the empty panels and the hidden button. Nothing about the pupil is read here: the grid
// comes with FormCreate, once the state is filled.
TFicheVyxJourEleve::TFicheVyxJourEleve(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheVyxJourEleve");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    SetCaption(TraduireCle("EcnAffJourEleveTitre"));
    resize(220, 560);
    auto panneau = [](QWidget* parent, const char* nom, vcl::TAlign a) {
        TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
        p->SetBevelOuter(TBevelCut::bvNone);
        p->SetAlign(a);
        return p;
    };
    Separateur1 = panneau(this, "Separateur1", vcl::TAlign::alTop);
    Separateur1->SetHeight(2);
    Separateur2 = panneau(this, "Separateur2", vcl::TAlign::alTop);
    Separateur2->SetHeight(2);
    PanelGrilleVYXEleve = panneau(this, "PanelGrilleVYXEleve", vcl::TAlign::alClient);
    PanelOuvertureAbsence = panneau(PanelGrilleVYXEleve, "PanelOuvertureAbsence", vcl::TAlign::alNone);
    PanelOuvertureAbsence->SetBounds(0, 0, 16, 16);
    PanelOuvertureAbsence->SetColor(vcl::clScrollBar);
    PanelOuvertureAbsence->Tag = 7;
    PanelOuvertureAbsence->Hide();
    BtnOuvertureAbsence = vcl::Child<TVyxSpeedButton>(PanelOuvertureAbsence, "BtnOuvertureAbsence");
    BtnOuvertureAbsence->SetAlign(vcl::TAlign::alClient);
    BtnOuvertureAbsence->Flat = true;
    BtnOuvertureAbsence->Tag = 6;
}

// Needs the pupil table to be on the shown pupil, since the caption is taken from EleveCourant;
// SurCreer sees to that.
void TFicheVyxJourEleve::FormCreate() {
    EtatJourEleve& e = EtatFenetreJourEleve();
    // When this set of weeks is not empty it replaces the week given to JourEleveOuvrir: week 53
    // if it is the sole one, otherwise the first of the set.
    const TypeDomaineHebdomadaire& semaines = SemainesGrilleAbsence();
    // the year's last days fall in a week 53, which the first-week walk does not reach
    TypeDomaineHebdomadaire derniere{};
    derniere.Ajouter(53);
    if (semaines == derniere) e.Semaine = 53;
    else if (!semaines.EstVide()) e.Semaine = TMethodesDomaine::PremiereSemaine(semaines);
    Position = vcl::TPosition::poScreenCenter;
    std::string titre = TraduireCle("EcnAffJourEleveVyxDe") + " " + EleveCourant().Prenom.Texte();
    // The opening words and first name are cut to 32 characters plus a space, so a long first name
    // still leaves 25 of the 58 for the surname. With a 40-character beginning, the surname starts
    // at the 34th.
    titre = titre.substr(0, 32) + " ";
    titre = titre.substr(0, 33) + EleveCourant().Nom.Texte();
    SetCaption(titre.substr(0, 58));

    LibererGrilleVyxJournee();
    GrilleZoomCreer(GrilleVyxJournee, PanelGrilleVYXEleve, false, 0, e.Eleve, e.Semaine, 1, UsageGrille::JourEleve);
    // The handlers below capture this raw pointer; they are stored on the grid itself and so go
    // with it.
    TGrilleZoom* g = GrilleVyxJournee.get();
    g->setObjectName("GrilleVyxJournee");
    // freed with a host freed first: the reference goes, nothing is freed twice
    QObject::connect(g, &QObject::destroyed, this, [this] { (void)GrilleVyxJournee.release(); });
    g->SetMargeDroite(2);
    g->SetMargeBasse(8);
    AppliquerAffichage();
    g->OnDrawCell = [this, g](vcl::TObject*, int colonne, int ligne, const vcl::TRect& r) {
        GrilleVYXEleveDrawCell(g->PanelCellules()->Canvas(), colonne, ligne, r);
    };
    g->SurRequeteSeparateurGrille = [g](vcl::TObject*, TDirectionCadre, TCoordonneeGrille c) {
        return g->TypeSeparateur(c.X, c.Y);
    };
    g->SurGrilleMouseMove = [](vcl::TObject*, vcl::TShiftState, int, int, TCoordonneeGrille) {};
    // The grid calls these while it draws its lessons. They read the state and the current row at
    // each call, so a change of pupil or day needs no new wiring.
    ReponsesGrille& h = g->Reponses;
    h.RetardSurGrille = JourEleveRetardSurGrille;
    h.ExclusionSurGrille = JourEleveExclusionSurGrille;
    h.PassageInfirmerieSurGrille = JourEleveInfirmerieSurGrille;
    h.CouleurPlace = [](uint32_t place, vcl::TColor& couleur) {
        couleur = CouleurPlaceJourEleve(place);
        return true;
    };
    // The lesson block shows an exclusion from it; the cells draw those at no lesson.
    h.ExclusionDuCours = [](uint32_t cours, int32_t& premiere, int32_t& longueur) {
        const EtatJourEleve& e = EtatFenetreJourEleve();
        return e.Eleve != 0 && EleveExclusionPendantCoursDetail(cours, e.Eleve, e.Semaine, longueur, premiere);
    };
    // The grid asks by place of the week, the row knows slots of the day, hence the conversion.
    h.MarqueAppel = [](uint32_t place) { return CodeSanctionJourEleve(CreneauJourEleve(place)); };
    h.DispenseDuCours = DispenseDuCoursJourEleve;
    h.NombreElevesAffiches = [] { return int32_t(EtatFenetreJourEleve().Eleve != 0 ? 1 : 0); };
    // Placed on the cells' panel so that the cell rectangles received in drawing can be used
    // directly as the button's coordinates.
    PanelOuvertureAbsence->SetParent(g->PanelCellules());
    LireDerniereAbsence();
}

// The day, the pupil and the fortnight of the week on the grid, one day column without titles.
void TFicheVyxJourEleve::AppliquerAffichage() {
    TGrilleZoom* g = GrilleVyxJournee.get();
    if (!g) return;
    const EtatJourEleve& e = EtatFenetreJourEleve();
    GrilleZoomAllerSemaine(*g, e.Semaine, 0);
    g->ChangerPremierJour(e.Jour + 1);
    GrilleZoomDefinirEleve(*g, e.Eleve);
    // Row count and visible rows are bounded apart: 0 places give 0 rows with 1 visible, and 60
    // places give 60 rows with 48 visible.
    const int32_t places = std::max(0, PlacesParJourGrille());
    g->SetRowCount(places);
    g->SetVisibleRow(std::clamp(places, 1, 48));
    g->SetColCount(1);
    g->SetVisibleCol(1);
    g->SetTitreColonnes({});
    // Comes after the row and column counts, which the sizing depends on.
    g->Dimensionner();
    g->RafraichirGrille();
}

void TFicheVyxJourEleve::LireDerniereAbsence() {
    EtatJourEleve& e = EtatFenetreJourEleve();
    // Cleared before any early return, so a pupil without an absence, or one not found, does not
    // keep the previous pupil's.
    e.DerniereAbsence = 0;
    e.FinDerniereAbsence = -1;
    e.FinCalculeeDerniereAbsence = -1;
    TTableStockage* eleves = UniteEleves().Table();
    TTableStockage* absences = UniteAbsences().Table();
    if (e.Eleve == 0 || !eleves || !absences) return;
    // Both tables have a current record that other code shares. These guards put the positions
    // back on every way out, including the early returns.
    TPositionSauvee gardeEleves(eleves), gardeAbsences(absences);
    if (!StockageAllerAuRecord(eleves, e.Eleve)) return;
    // Takes no argument: it answers for the current pupil, so the move just above must have
    // succeeded.
    const uint32_t derniere = EleveDerniereAbsence();
    if (derniere == 0 || !StockageAllerAuRecord(absences, derniere)) return;
    e.DerniereAbsence = derniere;
    const uint32_t fin = AbsenceCourante().PlaceFin;
    e.FinDerniereAbsence = fin == kPlaceOuverte ? -1 : int32_t(fin);
    // Works on the current absence too, so it must be read before the guards restore the position.
    e.FinCalculeeDerniereAbsence = int32_t(AbsenceDonnerPlaceFin());
}

void TFicheVyxJourEleve::LibererGrilleVyxJournee() {
    // the open/close button lives on the grid: it comes back before the grid goes
    if (PanelOuvertureAbsence) {
        // If the lent panel died with its host, the form takes the button instead. When the grid
        // is already gone there is nothing to move away from.
        if (GrilleVyxJournee) PanelOuvertureAbsence->SetParent(PanelGrilleVYXEleve ? static_cast<QWidget*>(PanelGrilleVYXEleve.data()) : this);
        PanelOuvertureAbsence->Hide();
    }
    GrilleZoomLiberer(GrilleVyxJournee);
}

// Paints one cell: the grid's own drawing first, then the marks over it. A mark drawn before
// DessinerCelluleZoom would be covered.
void TFicheVyxJourEleve::GrilleVYXEleveDrawCell(vcl::TCanvas& c, int32_t colonne, int32_t ligne, const vcl::TRect& r) {
    TGrilleZoom* g = GrilleVyxJournee.get();
    if (!g) return;
    g->DessinerCelluleZoom(c, r, colonne, ligne);
    const EtatJourEleve& e = EtatFenetreJourEleve();
    if (e.Eleve == 0) return;
    const int32_t ppj = PlacesJourEleve();
    // Three numberings meet here. With 10 places a day, day 2 and row 3: p is 23 in the week, the
    // slot s is 4, and the date comes from the place in the year.
    const int32_t p = e.Jour * ppj + ligne;
    const double date = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(p, e.Semaine));
    c.Pen.Width = 1;
    // Closed half-days, days before the calendar begins and holidays are hatched and get no mark,
    // whatever the row holds for that slot.
    if (EstDemiJourneeNonOuvree(p) || date < LireCalendrier().PremierJour || EstJourFeriePlaceSemaine(p, e.Semaine)) {
        HachurerRectangle(c, r, 4, vcl::clBlack, vcl::clWhite);
    } else {
        const LigneAppel& l = LigneAppelCourante();
        const int32_t s = ligne + 1;
        // An absence wins over a late on the same slot. The marks further down are independent and
        // can be added to either.
        if (CreneauDans(l.CreneauxAbsence, s)) {
            c.Brush.Style = vcl::TBrushStyle::bsSolid;
            c.Brush.Color = kCouleurAbsenceJourEleve;
            c.FillRect(r);
            PlacerBoutonOuverture(p, r);
        } else if (CreneauDans(l.CreneauxRetard, s)) {
            DessinerRetardCellule(c, r, false, kCouleurRetardJourEleve, g, colonne, ligne);
        }
        // Only where the pupil has no lesson: within a lesson the block shows the exclusion
        // itself, through ExclusionDuCours, and it would appear twice.
        if (CreneauDans(l.CreneauxExclusion, s) && TrouverCoursEleveAPlace(e.Eleve, p, e.Semaine) == 0)
            DessinerExclusionEleveGrille(c, r, ligne, ConvertirPlaceSemaineEnPlace(p, e.Semaine), e.Eleve);
        if (CreneauDans(l.CreneauxInfirmerie, s)) DessinerVisite(c, p, ligne, r);
        DessinerSanction(c, s, r);
    }
    // Set again because the marks change the brush, as the absence fill does, and the midday line
    // comes next.
    c.Brush.Color = g->GrilleColor();
    if (ligne == PremierePlaceApresMidiGrille()) DessinerLigneMidi(c, r, r.Top - 2);
}

// Called for every absent cell, but places the button on just one: the cell where the latest
// absence ends. It never hides the button; that is left to JourEleveChanger and
// LibererGrilleVyxJournee.
void TFicheVyxJourEleve::PlacerBoutonOuverture(int32_t placeSemaine, const vcl::TRect& r) {
    const EtatJourEleve& e = EtatFenetreJourEleve();
    if (e.DerniereAbsence == 0) return;
    const bool ouverte = e.FinDerniereAbsence < 0;
    // a new glyph repaints the button over the grid, which is painting now: only when it changes
    if (BtnOuvertureAbsence->property("glypheOuverte") != QVariant(ouverte)) {
        BtnOuvertureAbsence->SetGlyph(ImageAppel(ouverte ? "OUVERTE" : "FERME").toImage());
        BtnOuvertureAbsence->setProperty("glypheOuverte", ouverte);
    }
    if (!BtnOuvertureAbsence->Hint().empty()) BtnOuvertureAbsence->SetHint(std::string());
    const int32_t fin = ouverte ? e.FinCalculeeDerniereAbsence : e.FinDerniereAbsence;
    // The stored end is a place in the year, so the cell's place in the week is converted before
    // comparing. A negative end means none is known.
    if (fin < 0 || ConvertirPlaceSemaineEnPlace(placeSemaine, e.Semaine) != uint32_t(fin)) return;
    TVyxPanel* b = PanelOuvertureAbsence;
    // Centred at the foot of the cell: with Left 0, width 100, Bottom 40 and a 16 by 16 button, it
    // goes to 42, 24.
    const int gauche = r.Left + (r.Width() - b->Width()) / 2, haut = r.Bottom - b->Height();
    // Moved and shown only when needed, since this runs inside the grid's painting and each change
    // could cause another one.
    if (b->Left() != gauche || b->Top() != haut) b->SetBounds(gauche, haut, b->Width(), b->Height());
    if (!b->Visible()) b->Show();
}

// The visit mark over every row of the day that the same visit covers.
void TFicheVyxJourEleve::DessinerVisite(vcl::TCanvas& c, int32_t placeSemaine, int32_t ligne, const vcl::TRect& r) {
    uint32_t visite = 0, autre = 0;
    if (!JourEleveInfirmerieSurGrille(uint32_t(placeSemaine), visite)) return;
    const int32_t ppj = PlacesJourEleve();
    // The search stays within rows 0 to ppj - 1. Slots are taken modulo the day, so one step
    // further would wrap round to the other end of the same day. Comparing the visit numbers keeps
    // two adjoining visits as two marks.
    int32_t debut = ligne, fin = ligne;
    while (debut > 0 && JourEleveInfirmerieSurGrille(uint32_t(placeSemaine - (ligne - debut) - 1), autre) && autre == visite) --debut;
    while (fin + 1 < ppj && JourEleveInfirmerieSurGrille(uint32_t(placeSemaine + (fin - ligne) + 1), autre) && autre == visite) ++fin;
    const int h = r.Height();
    // Each row draws the whole mark from its own position, assuming equal heights. For a visit on
    // rows 2 to 4 with h = 20, row 3 (60 to 80) gives 40 to 100, and rows 2 and 4 give the same
    // rectangle.
    DessinerPassageInfirmerie(c, vcl::Rect(r.Left, r.Top - (ligne - debut) * h, r.Right, r.Bottom + (fin - ligne) * h));
}

// The sanction mark over the run of slots excluded from the establishment that holds the slot.
void TFicheVyxJourEleve::DessinerSanction(vcl::TCanvas& c, int32_t creneau, const vcl::TRect& r) {
    // Both are replaced by the bounds of the run when code is not 0, so every slot of the run
    // computes the same rectangle.
    int32_t debut = creneau, fin = creneau;
    const uint8_t code = CodeSanctionJourEleve(creneau, &debut, &fin);
    if (code == 0) return;
    const int h = r.Height();
    DessinerAppelDemiJournee(c, vcl::Rect(r.Left, r.Top - (creneau - debut) * h, r.Right, r.Bottom + (fin - creneau) * h), code);
}

// The grid panel fills its host; on leaving it comes back without its grid, and the form waits
// among the open forms until the next opening.
TEcranAncre<TFicheVyxJourEleve> ecranJourEleve = [] {
    using F = TFicheVyxJourEleve;
    // The helper works on the state's own Fiche and Affiche, which the functions below read to
    // know whether a day is shown.
    TEcranAncre<F> e(&EtatFenetreJourEleve().Fiche, &EtatFenetreJourEleve().Affiche);
    e.HoteFacultatif = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        TTableStockage* eleves = UniteEleves().Table();
        // Held in a pointer because the table may be missing. It lives until the end of the
        // handler, so the pupil stays current throughout FormCreate and the former position comes
        // back afterwards.
        std::unique_ptr<TPositionSauvee> garde = eleves ? std::make_unique<TPositionSauvee>(eleves) : nullptr;
        const uint32_t eleve = EtatFenetreJourEleve().Eleve;
        if (eleves && eleve != 0) StockageAllerAuRecord(eleves, eleve);
        f.FormCreate();
    };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        f.PanelGrilleVYXEleve->SetParent(hote);
        f.PanelGrilleVYXEleve->SetAlign(vcl::TAlign::alClient);
    };
    e.SurRendre = [](F& f) {
        // The panel returns to the form before the grid is freed; it is null if the host was
        // destroyed first.
        if (f.PanelGrilleVYXEleve) f.PanelGrilleVYXEleve->SetParent(&f);
        f.LibererGrilleVyxJournee();
    };
    return e;
}();

} // namespace

void JourEleveOuvrir(QWidget* hote, uint32_t eleve, int32_t jourOuvre, int32_t semaine) {
    EtatJourEleve& e = EtatFenetreJourEleve();
    // Day and week are not compared: for a pupil already shown, a change of day goes through
    // JourEleveChanger. Pupil 0 never stops here.
    if (eleve != 0 && eleve == e.Eleve && e.Affiche) return;
    // another pupil: his day is made on a new form
    ecranJourEleve.Retirer();
    // Written before Afficher, as the creation it triggers reads these three fields.
    e.Jour = jourOuvre;
    e.Eleve = eleve;
    e.Semaine = semaine;
    ecranJourEleve.Afficher(hote);
}

// Keeps the form and grid, and does nothing when no day is shown.
void JourEleveChanger(uint32_t eleve, int32_t jourOuvre, int32_t semaine) {
    EtatJourEleve& e = EtatFenetreJourEleve();
    if (!e.Affiche || !e.Fiche) return;
    e.Eleve = eleve;
    e.Jour = jourOuvre;
    e.Semaine = semaine;
    // Painting can show the button but not hide it, so it would stay at its old cell if the new
    // day does not contain the end of the absence.
    if (e.Fiche->PanelOuvertureAbsence) e.Fiche->PanelOuvertureAbsence->Hide();
    // the screen comes back here after each mark, which may have made or closed his latest absence
    e.Fiche->LireDerniereAbsence();
    e.Fiche->AppliquerAffichage();
}

void JourEleveFermer() {
    // The pupil is forgotten only if the screen was really withdrawn.
    if (ecranJourEleve.Retirer()) EtatFenetreJourEleve().Eleve = 0;
}

bool JourEleveAffiche() { return EtatFenetreJourEleve().Affiche; }

// The form keeps ownership. The pointer must not be kept by the caller, since closing or opening
// another pupil frees the grid.
TCustomGrilleZoom* GrilleJourEleve() {
    const EtatJourEleve& e = EtatFenetreJourEleve();
    return e.Affiche && e.Fiche ? e.Fiche->GrilleVyxJournee.get() : nullptr;
}

// With 10 places a day, place 23 is looked up as slot 4. The day part is dropped, so a place of
// another weekday gets the shown day's answer.
bool JourEleveRetardSurGrille(uint32_t place) { return CreneauDans(LigneAppelCourante().CreneauxRetard, CreneauJourEleve(place)); }

bool JourEleveExclusionSurGrille(uint32_t place) {
    return CreneauDans(LigneAppelCourante().CreneauxExclusion, CreneauJourEleve(place));
}

bool JourEleveInfirmerieSurGrille(uint32_t place, uint32_t& visite) {
    const LigneAppel& l = LigneAppelCourante();
    const int32_t rang = RangCreneau(l.CreneauxInfirmerie, CreneauJourEleve(place));
    // The visits run parallel to the slots, by the same rank. If that list is shorter, the result
    // is still true but visite is 0, so the return value, not visite, tells whether the slot is
    // marked.
    visite = rang >= 0 && size_t(rang) < l.PassagesInfirmerie.size() ? l.PassagesInfirmerie[size_t(rang)] : 0;
    return rang >= 0;
}

// Same precedence as in the cell drawing, absence before late; other slots get a lightened grey.
uint32_t CouleurPlaceJourEleve(uint32_t place) {
    const LigneAppel& l = LigneAppelCourante();
    const int32_t s = CreneauJourEleve(place);
    if (CreneauDans(l.CreneauxAbsence, s)) return kCouleurAbsenceJourEleve;
    if (CreneauDans(l.CreneauxRetard, s)) return kCouleurRetardJourEleve;
    return EclaircirCouleur(kGrisAbsencesJourEleve, 20);
}

} // namespace tvl
