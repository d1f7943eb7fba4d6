// The choices made on the roll-call screen before and between marks: the lesson, class or group,
// the day, the teacher, the display, and the slot range with its bars, sliders and combos.
#include <QComboBox>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/rollcall/CurseurDP.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/JourEleve.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "schoollife/rollcall/SaisieAbsRetParProf.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

using namespace vcl;

namespace {

// The teachers table's index of the current teachers first, by name and first name.
constexpr uint32_t kIndexProfesseursCourants = 7;

// Maps a slot number to the list's column name, and takes out-of-range numbers too: with 10 slots
// a day, 0 gives the names column, 3 gives ColPas3 and 11 gives the margin.
std::string NomColonneCreneau(int32_t k) {
    const int32_t ppj = PlacesParJourGrille();
    if (k <= 0) return "ColNomEleve";
    if (k > ppj) return "ColMarge";
    return "ColPas" + std::to_string(k);
}

// Slots count from 1 in this code while the label functions count places from 0, hence the minus
// one here and in LibelleFin.
std::string LibelleDebut(int32_t creneau) {
    std::string t;
    RecupererLibelleHeureDebut(creneau - 1, t);  // slot P + 1 gives the day's end
    return t;
}

std::string LibelleFin(int32_t creneau) {
    std::string t;
    RecupererLibelleFinPlace(creneau - 1, t);
    return t;
}

// The slot of the present time of day, from 1: 0 before the day's first slot, P + 1 after its last
// (the place that holds no slot's time is the previous day's last, which would put the morning's
// range at the end of the day).
int32_t CreneauPresentJournee() {
    const double maintenant = AppelAujourdhui();
    // The date is a number of days, so its fractional part is the time of day: 0.5 is noon.
    const double heure = maintenant - std::floor(maintenant);
    // A place found counts from 0 and is shifted to a slot from 1, so place 3 gives slot 4. A
    // negative result means the time lies in no slot, and the end lookup below then tells before
    // the day from after it.
    const int32_t c = PlaceDeHeure(heure);
    if (c >= 0) return c + 1;
    return PlaceFinDeHeure(heure) == 0 ? 0 : PlacesParJourGrille() + 1;
}

void ViderSelectionListe(TVyxSortedStringList* l) {
    if (l && l->Liste) l->Liste->ViderSelection();
}

} // namespace

// ---------------------------------------------------------------- the teacher's week

void TFicheSaisieAbsRetParProf::InstallerGrilleProfesseur() {
    TGrilleZoom* g = GrilleVyxProf.get();
    if (!g) return;
    // the grid's own press (the chosen course) first
    auto clic = g->SurGrilleMouseDown;
    // The handler already installed is kept in clic and runs first, because
    // GrilleVyxProfSurGrilleMouseDown reads the chosen lesson from the grids' state. Install once
    // per grid: a second call would wrap this handler in another and handle each press twice.
    g->SurGrilleMouseDown = [this, clic](TObject* o, TMouseButton b, TShiftState s, int x, int y, TCoordonneeGrille c) {
        if (clic) clic(o, b, s, x, y, c);
        GrilleVyxProfSurGrilleMouseDown(b, s, x, y, c);
    };
    // The grid draws its cell first; the hatching and the midday line then go over it.
    g->OnDrawCell = [this, g](TObject*, int colonne, int ligne, const TRect& r) {
        TCanvas& c = g->PanelCellules()->Canvas();
        g->DessinerCelluleZoom(c, r, colonne, ligne);
        GrilleVyxProfDrawCell(c, colonne, ligne, r);
    };
    g->SurRequeteSeparateurGrille = [this](TObject*, TDirectionCadre d, TCoordonneeGrille c) {
        return GrilleVyxProfSurRequeteSeparateurGrille(d, c);
    };
    g->show();
}

void TFicheSaisieAbsRetParProf::GrilleVyxProfSurGrilleMouseDown(TMouseButton, TShiftState, int, int, TCoordonneeGrille) {
    EtatSaisieAppel& e = EtatAppel();
    const uint32_t nouveau = EtatGrilles().CoursChoisiProfesseur;
    if (nouveau != e.Cours) {
        // The question is asked only when moving from one lesson to another with a roll call
        // pending, not when the choice is merely cleared.
        if (nouveau != 0 && e.AppelEnAttente && e.Cours != 0) {
            const std::string question =
                TraduireCle("EcnAffSaisieAbsRetParProfConfirmerAppel") + " " + LibelleCoursAppel(e.Cours) + " ?";
            if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) == mrYes) {
                // Still uses the old e.Cours: the roll call confirmed is that of the lesson being
                // left, so this must come before the new number is stored.
                DefinirAppelCours(e.Cours, e.Semaine, true);
                RafraichirGrillesAppel();
            }
        }
        // The pending mark is dropped whatever the answer, so that a refused confirmation is not
        // asked again for the next lesson.
        e.AppelEnAttente = false;
        e.Cours = nouveau;
        e.ModeListe = kListeAppelCours;
        // Needs e.Cours already set, and must precede the list's refresh so that the pupils are
        // listed for the lesson's own day.
        SuivreJourDuCours();
        if (e.AvecEmploiDuTemps) {
            ListeAbsenceEtRetard->Liste->ViderSelection();
            if (JourEleveAffiche()) JourEleveChanger(0, JourOuvreAppel(), e.Semaine);
        }
        AppelActualiserListe();
    }
    // Done even when the same lesson is pressed again, which puts the range back on that lesson's
    // hours.
    AppelActualiserBornes(false);
}

// The week grid offers every lesson of the week, not only the roll-call day's: a lesson chosen on
// another day becomes the roll-call day, so that its pupils are those of that day and every mark
// carries the lesson's own date and hours.
void TFicheSaisieAbsRetParProf::SuivreJourDuCours() {
    EtatSaisieAppel& e = EtatAppel();
    // With no lesson, or one whose record cannot be read, the roll-call day stays as it is.
    const auto c = e.Cours ? LireEnregistrement<Cours>(e.Cours) : std::nullopt;
    if (!c) return;
    // The lesson's place counts within the week; it is combined with the current week and turned
    // into a date, whose time is cut off to compare whole days.
    const double jour = std::floor(ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c->Place), e.Semaine)));
    if (jour == e.Jour) return;
    e.Jour = jour;
    e.IndiceJour = CalculerIndiceJourDate(jour);
    if (SaisieDate && !ModeEnseignant()) {
        // The flag is up only while the code itself writes the picker's date, which marks the
        // change as not coming from the user.
        MiseAJourDate = true;
        SaisieDate->SetDate(jour);
        MiseAJourDate = false;
    }
    if (ModeEnseignant()) {
        // Any day other than today counts as Veille here, so the RBVeille button is checked even
        // for a lesson several days away.
        e.Veille = jour != std::floor(AppelAujourdhui());
        if (RBJour && RBVeille) (e.Veille ? RBVeille : RBJour)->setChecked(true);
    }
    // The new day may have other half-days worked, so the limits are computed again before the
    // title is written.
    ActualiserLesLimitesDesBornes();
    AppelActualiserTitres();
}

void TFicheSaisieAbsRetParProf::GrilleVyxProfDrawCell(TCanvas& c, int32_t colonne, int32_t ligne, const TRect& r) {
    TGrilleZoom* g = GrilleVyxProf.get();
    const int32_t ppj = PlacesParJourGrille();
    if (!g || ppj <= 0 || colonne < 0 || ligne < 0 || ligne >= ppj) return;
    // Place of the cell counted from the week's start, with PremierJour counting from 1. With 10
    // slots a day and PremierJour 1, column 2 and row 3 give place 23, and 23 / 10 gives day 2 for
    // the date below.
    const int32_t place = (colonne + g->PremierJour() - 1) * ppj + ligne;
    const double date = EtatGrilles().PremiereDateSemaine + ConvertirJourOuvreEnDecalage(place / ppj);
    // Hatched when the half-day is not worked, when the day is a public holiday, or when the date
    // comes before the calendar's first day.
    if (EstDemiJourneeNonOuvree(place) || EstJourFeriePlaceSemaine(place, EtatAppel().Semaine) ||
        date < LireCalendrier().PremierJour)
        HachurerRectangle(c, r, 4, clBlack, clWhite);
    // The row index counts from 0, so the blue line lies on top of the first afternoon row and
    // separates it from the morning.
    if (ligne == PremierePlaceApresMidiGrille()) {
        c.Pen.Color = clBlue;
        c.Pen.Width = 2;
        c.MoveTo(r.Left, r.Top + 1);
        c.LineTo(r.Right, r.Top + 1);
        // The canvas is shared by the cells drawn next, so the pen goes back to its thin width.
        c.Pen.Width = 1;
    }
}

TSeparateurGrille TFicheSaisieAbsRetParProf::GrilleVyxProfSurRequeteSeparateurGrille(TDirectionCadre, TCoordonneeGrille cellule) {
    return GrilleVyxProf ? GrilleVyxProf->TypeSeparateur(cellule.X, cellule.Y) : TSeparateurGrille::ssPlein;
}

// ---------------------------------------------------------------- classes and groups

// The pick lists draw their rows from the tables by row number: no cursor to walk.
bool TFicheSaisieAbsRetParProf::ListeDesClassesSurAccederAuPremier(TListCoord) { return true; }
bool TFicheSaisieAbsRetParProf::ListeDesClassesSurAvancer(TListCoord) { return true; }
void TFicheSaisieAbsRetParProf::ListeDesClassesSurSauverPointeurs() {}
void TFicheSaisieAbsRetParProf::ListeDesClassesSurRestaurerPointeurs() {}
bool TFicheSaisieAbsRetParProf::ListeDesGroupesSurAccederAuPremier(TListCoord) { return true; }
bool TFicheSaisieAbsRetParProf::ListeDesGroupesSurAvancer(TListCoord) { return true; }
void TFicheSaisieAbsRetParProf::ListeDesGroupesSurSauverPointeurs() {}
void TFicheSaisieAbsRetParProf::ListeDesGroupesSurRestaurerPointeurs() {}

namespace {
// Gives the number behind the first selected row, or 0 for no list, no selection or a row outside
// the table. Fixed rows are not data: with one of them, selected row 3 reads entry 2. The table
// must therefore be in the list's row order.
uint32_t ChoixDeListe(TVyxSortedStringList* l, const std::vector<ClasseOuGroupeAppel>& t) {
    if (!l || l->Liste->NombreLignesSelectionnees() == 0) return 0;
    const int i = l->Liste->LigneSelectionnee(1) - l->Liste->FixedRows();
    return i >= 0 && i < int(t.size()) ? t[size_t(i)].Numero : 0;
}

// A row of one pick list chosen: the other list loses its selection, and the class or group is listed.
void ChoisirClasseOuGroupe(TFicheSaisieAbsRetParProf& f, bool groupe) {
    TVyxSortedStringList* liste = groupe ? f.ListeDesGroupes : f.ListeDesClasses;
    const int mode = groupe ? kListeAppelGroupe : kListeAppelClasse;
    const uint32_t choix = ChoixDeListe(liste, groupe ? GroupesAppel() : ClassesAppel());
    // Choosing what is already listed does nothing, and so does an empty selection, such as the
    // one left when the other list is chosen.
    if (choix == 0 || (EtatAppel().ModeListe == mode && EtatAppel().ClasseOuGroupe == choix)) return;
    // Called while the state still describes the list being left; the new choice is stored only
    // afterwards.
    f.AppelConfirmerAppelTermine();
    ViderSelectionListe(groupe ? f.ListeDesClasses : f.ListeDesGroupes);
    EtatAppel().ClasseOuGroupe = choix;
    EtatAppel().ModeListe = mode;
    // The limits come before the list, whose refresh then finds them up to date.
    f.ActualiserLesLimitesDesBornes();
    f.AppelActualiserListe();
}
} // namespace

void TFicheSaisieAbsRetParProf::ListeDesClassesSurSelection() { ChoisirClasseOuGroupe(*this, false); }
void TFicheSaisieAbsRetParProf::ListeDesGroupesSurSelection() { ChoisirClasseOuGroupe(*this, true); }

// Stacks title, list, title, list, and gives both lists the same height. With a height of 306 and
// titles of 20, each list gets (306 - 40 - 6) / 2 = 130, and the second title starts at 20 + 130 +
// 3 = 153. A panel too small gives lists of height 0, not a negative one.
void TFicheSaisieAbsRetParProf::PanelListeClassesEtGroupesPostResize() {
    const int largeur = PanelListeClassesEtGroupes->Width();
    const int moitie =
        std::max(0, (PanelListeClassesEtGroupes->Height() - PanelTitreClasse->Height() - PanelTitreGroupe->Height() - 6) / 2);
    int y = 0;
    PanelTitreClasse->SetBounds(0, y, largeur, PanelTitreClasse->Height());
    y += PanelTitreClasse->Height();
    ListeDesClasses->SetBounds(0, y, largeur, moitie);
    y += moitie + 3;
    PanelTitreGroupe->SetBounds(0, y, largeur, PanelTitreGroupe->Height());
    y += PanelTitreGroupe->Height();
    ListeDesGroupes->SetBounds(0, y, largeur, moitie);
}

// ---------------------------------------------------------------- the day

void TFicheSaisieAbsRetParProf::RBChoixJourClick(QRadioButton* bouton) {
    // The two day buttons count only while the date picker's panel is hidden; otherwise the day
    // comes from SaisieDateCloseUp.
    if (!bouton || !PanelChoixDate->isHidden()) return;
    EtatSaisieAppel& e = EtatAppel();
    AppelConfirmerAppelTermine();
    // A new day starts with nothing listed: the class or group, both selections and the list mode
    // are cleared together so that they agree.
    e.ClasseOuGroupe = 0;
    ViderSelectionListe(ListeDesClasses);
    ViderSelectionListe(ListeDesGroupes);
    e.ModeListe = kListeAppelRien;
    PoliceBoutonsJour();
    const double aujourdhui = std::floor(AppelAujourdhui());
    // the previous worked day is always the one before today, however often the button is pressed
    e.Veille = bouton->property("Tag").toInt() == 0;
    e.Jour = e.Veille ? DonnerDernierJourTravaille(aujourdhui) : aujourdhui;
    ChangerJourAppel();
}

void TFicheSaisieAbsRetParProf::SaisieDateCloseUp() {
    EtatSaisieAppel& e = EtatAppel();
    const double choisi = std::floor(SaisieDate->Date());
    // The picked date is moved to a worked day, so e.Jour does not take the raw choice.
    const double jour = std::floor(AdministrationEcrans.DonnerJourOuvreProche(true, choisi));
    MiseAJourDate = true;
    SaisieDate->SetDate(jour);
    MiseAJourDate = false;
    // Tested after the picker is rewritten: when a day off leads back to the current day, the
    // picker still shows the corrected date, while the list and the selections stay.
    if (jour == e.Jour) return;
    AppelConfirmerAppelTermine();
    e.ClasseOuGroupe = 0;
    ViderSelectionListe(ListeDesClasses);
    ViderSelectionListe(ListeDesGroupes);
    e.ModeListe = kListeAppelRien;
    e.Jour = jour;
    ChangerJourAppel();
}

// Brings all that depends on e.Jour into line with it, except the pupils' list. The caller sets
// e.Jour first; ChangerJourAppel adds the list's refresh.
void TFicheSaisieAbsRetParProf::ChangerJourAppelSansListe() {
    EtatSaisieAppel& e = EtatAppel();
    e.IndiceJour = CalculerIndiceJourDate(e.Jour);
    // Weeks count from 1 at the grid's origin: days 0 to 6 give week 1, and day 15 gives floor(15
    // / 7) + 1 = 3.
    e.Semaine = int32_t(std::floor((e.Jour - OrigineGrille()) / 7)) + 1;
    // The absence grid's weeks are replaced, not added to, so that its cells are then allocated
    // for this single week.
    SemainesGrilleAbsence() = TypeDomaineHebdomadaire{};
    SemainesGrilleAbsence().Ajouter(e.Semaine);
    GrilleAbsenceAllouerCellules(GrilleEcranAbsences(), 1);
    if (GrilleVyxProf) AfficherSemaineGrille(*GrilleVyxProf, e.Semaine, e.Jour);
    // The lesson belonged to the previous day, so it is dropped before the bounds are computed;
    // otherwise they could still take its hours.
    e.Cours = 0;
    if (JourEleveAffiche()) JourEleveChanger(0, JourOuvreAppel(), e.Semaine);
    ActualiserLesLimitesDesBornes();
    // Reads the limits computed just above, so the two calls keep this order.
    AppelActualiserBornes(false);
    AppelActualiserTitres();
}

void TFicheSaisieAbsRetParProf::ChangerJourAppel() {
    ChangerJourAppelSansListe();
    AppelActualiserListe();
}

// ---------------------------------------------------------------- the teacher

void TFicheSaisieAbsRetParProf::CBChoixProfesseurChange() {
    EtatSaisieAppel& e = EtatAppel();
    const int i = CBChoixProfesseur->currentIndex();
    // The combo's row is the index into ProfesseursCombo, so both must be filled together.
    // Choosing the teacher already current does nothing.
    if (i < 0 || i >= int(ProfesseursCombo.size()) || ProfesseursCombo[size_t(i)] == e.Professeur) return;
    AppelConfirmerAppelTermine();
    e.ClasseOuGroupe = 0;
    e.Professeur = ProfesseursCombo[size_t(i)];
    // The classes and groups depend on the teacher, so they are collected again before the two
    // pick lists are declared over them.
    ClassesGroupesAppelRemplir();
    DeclarerListeChoix(*ListeDesClasses, "ColNomClasse", true);
    DeclarerListeChoix(*ListeDesGroupes, "ColNomGroupe", false);
    if (GrilleVyxProf) AfficherProfesseurGrille(*GrilleVyxProf, e.Professeur);
    e.Cours = 0;
    AppelActualiserListe();
}

void TFicheSaisieAbsRetParProf::AppelRemplirComboProfesseurs() {
    CBChoixProfesseur->clear();
    ProfesseursCombo.clear();
    TTableStockage* t = UniteProfesseurs().Table();
    if (!t) return;
    // The walk below moves the table's current record, so its position is saved beforehand.
    TPositionSauvee position(t);
    int choisi = -1;
    for (bool ok = StockageAllerAuPremier(t, kIndexProfesseursCourants); ok;
         ok = StockageAllerAuSuivant(t, kIndexProfesseursCourants)) {
        const uint32_t numero = StockageNumeroRecordCourant(t);
        const auto p = LireEnregistrement<Professeur>(numero);
        if (!p) continue;
        // The index puts the current teachers first, so the first archived one ends the walk; a
        // continue would only read the rest for nothing.
        if (p->Historique != 0) break;
        if (p->Nom.Texte().empty()) continue;  // the default teacher
        // Taken before the number is appended, so the size is the row this teacher is about to
        // get.
        if (numero == EtatAppel().Professeur) choisi = int(ProfesseursCombo.size());
        ProfesseursCombo.push_back(numero);
        CBChoixProfesseur->addItem(AnsiToQString(p->Nom.Texte() + " " + p->Prenom.Texte()));
    }
    // If the teacher in the state is not listed, the first one takes over in the state as well, so
    // that the combo and the roll call name the same person. With no teacher at all the index
    // stays -1 and no row is selected.
    if (choisi < 0 && !ProfesseursCombo.empty()) {
        choisi = 0;
        EtatAppel().Professeur = ProfesseursCombo.front();
    }
    CBChoixProfesseur->setCurrentIndex(choisi);
}

// ---------------------------------------------------------------- the display

void TFicheSaisieAbsRetParProf::RBModeAffichageClick() {
    if (MiseAJourAffichage) return;
    EtatSaisieAppel& e = EtatAppel();
    const bool cours = RBAffichageVyx->isChecked();
    // Both radio buttons may lead here for one change; only a real switch of display goes on.
    if (cours == e.AffichageCours) return;
    AppelConfirmerAppelTermine();
    e.ClasseOuGroupe = 0;
    e.Cours = 0;
    // The grid's chosen lesson is cleared along with e.Cours, because a press in the grid compares
    // the two to detect a new choice.
    EtatGrilles().CoursChoisiProfesseur = 0;
    ViderSelectionListe(ListeDesClasses);
    ViderSelectionListe(ListeDesGroupes);
    e.ModeListe = kListeAppelRien;
    e.AffichageCours = cours;
    ActualiserLesLimitesDesBornes();
    AppelAdapterModeAffichage();
    BtnAffRecap->SetVisible(e.AffichageCours);
}

// Shows either the teacher's week or the class and group lists. In the week display the range
// comes from the lesson, so the hour combos are hidden and the sliders disabled; in the other
// display the user sets it.
void TFicheSaisieAbsRetParProf::AppelAdapterModeAffichage() {
    const bool cours = EtatAppel().AffichageCours;
    PanelGrilleVYXProf->SetVisible(cours);
    PanelListeClassesEtGroupes->SetVisible(!cours);
    PanelSaisieBorne->SetVisible(!cours);
    // The lists' heights are computed again now that their panel is shown.
    if (!cours) PanelListeClassesEtGroupesPostResize();
    LAbelTitreAffichage->SetVisible(ModeEnseignant() || cours);
    for (TCurseurDP* c : {CurseurInf, CurseurSup}) c->SetEnabled(!cours);
    for (TLabel* l : {LabelHeureInf, LabelHeureSup}) {
        l->SetEnabled(!cours);
        l->SetCursor(cours ? crDefault : crHandPoint);
    }
    AppelActualiserListe();
}

// ---------------------------------------------------------------- the range's limits and bars

namespace {

// The x of a column's left edge as the list shows it (the slot columns scrolled away taken off).
int XColonneAppel(TVyxStringList* l, int32_t k) {
    int x = l->LireAbscisseColonneNommee(NomColonneCreneau(k));
    // Each slot column scrolled off takes its width plus one pixel of grid line: with the third
    // slot leftmost and columns 40 wide, later columns move 82 pixels left. Column 0, the names,
    // does not scroll.
    if (k >= 1)
        for (int32_t s = 1; s < std::min(k, int32_t(l->LeftCol())); ++s) x -= l->LireLargeurColonneNommee(NomColonneCreneau(s)) + 1;
    return x;
}

// The column under x, as slots count (0 the names, P + 1 the margin); -1 outside every column.
int32_t ColonneAppelSous(TVyxStringList* l, int x) {
    const int32_t ppj = PlacesParJourGrille();
    for (int32_t k = 0; k <= ppj + 1; ++k) {
        // A column scrolled away is not on screen, yet XColonneAppel would still give it an x
        // among the visible ones, and it could be returned in their place.
        if (k >= 1 && k < l->LeftCol()) continue;
        const int gauche = XColonneAppel(l, k);
        const int largeur = l->LireLargeurColonneNommee(NomColonneCreneau(k));
        // The extra pixel covers the grid line, so no gap lies between neighbours; a column of
        // width 0 is never hit.
        if (largeur > 0 && x >= gauche && x < gauche + largeur + 1) return k;
    }
    return -1;
}

// Column 0 holds the names, so the first slot column is at least 1.
int32_t PremiereColonneVisible(TVyxStringList* l) { return std::max(1, l->LeftCol()); }

// The last slot column (or the margin) wholly in view.
int32_t DerniereColonneVisible(TVyxStringList* l) {
    const int32_t ppj = PlacesParJourGrille();
    const int droite = l->LargeurClient();
    // Stays 0 when not even the first visible slot fits in the width.
    int32_t derniere = 0;
    for (int32_t k = PremiereColonneVisible(l); k <= ppj + 1; ++k) {
        if (XColonneAppel(l, k) + l->LireLargeurColonneNommee(NomColonneCreneau(k)) > droite) break;
        derniere = k;
    }
    return derniere;
}

} // namespace

// Works out two ranges: PremierPermis to DernierPermis, from the half-days worked, and BorneBasse
// to BorneHaute, within which the bars are placed. With 10 slots and 4 in the morning, a day with
// only the morning worked gives permitted slots 1 to 4 and an upper bound of 5; with only the
// afternoon, slots start at 5.
void TFicheSaisieAbsRetParProf::ActualiserLesLimitesDesBornes() {
    EtatSaisieAppel& e = EtatAppel();
    TVyxStringList* l = ListeAbsenceEtRetard->Liste;
    const int32_t ppj = PlacesParJourGrille();
    const int32_t s = PremierePlaceApresMidiGrille();  // the last morning slot, counted from 1
    const int32_t j = JourOuvreAppel();
    const bool matin = j >= 0 && s > 0 && !EstDemiJourneeNonOuvree(j * ppj);
    const bool apresMidi = j >= 0 && s < ppj && !EstDemiJourneeNonOuvree(j * ppj + s);
    // Before the list has a width and columns, its visible columns mean nothing, so the bounds
    // cover the whole half-days.
    const bool mesuree = l->LargeurClient() > 0 && l->ColCount() > 1;
    if (matin) {
        e.PremierPermis = 1;
        e.BorneBasse = mesuree ? PremiereColonneVisible(l) : 1;
    } else e.PremierPermis = e.BorneBasse = s + 1;
    if (apresMidi) {
        e.DernierPermis = ppj;
        e.BorneHaute = mesuree ? std::min(ppj + 1, DerniereColonneVisible(l) + 2) : ppj + 1;
    } else {
        e.DernierPermis = s;
        e.BorneHaute = s + 1;
    }
    // Keeps at least one slot between the bounds. With neither half-day worked, in the same
    // example, both start at 5 and the upper one becomes 6.
    if (e.BorneHaute <= e.BorneBasse) e.BorneHaute = std::min(ppj + 1, e.BorneBasse + 1);
}

void TFicheSaisieAbsRetParProf::ListeAbsenceEtRetardTopLeftChanged() {
    EtatSaisieAppel& e = EtatAppel();
    TVyxStringList* l = ListeAbsenceEtRetard->Liste;
    // Scrolling moves only the bounds of the view; the permitted slots depend on the day and stay.
    e.BorneBasse = PremiereColonneVisible(l);
    e.BorneHaute = std::min(PlacesParJourGrille() + 1, std::max(e.BorneBasse + 1, DerniereColonneVisible(l)));
    AppelPlacerBoutonsLignes();
    // Forced, so the range is not derived from the present time again: merely scrolling must not
    // replace the hours chosen.
    AppelActualiserBornes(true);
}

void TFicheSaisieAbsRetParProf::PlacerBarresAppel() {
    EtatSaisieAppel& e = EtatAppel();
    TVyxStringList* l = ListeAbsenceEtRetard->Liste;
    // The bars start under the header row and run down to the bottom of the list.
    const int haut = l->LireHauteurLigne(0) + 2;
    const int hauteur = std::max(1, l->HauteurClient() - l->LireHauteurLigne(0) - 2);
    BarreInf->SetBounds(std::max(0, XColonneAppel(l, e.Premier) - 3), haut, 2, hauteur);
    BarreSup->SetBounds(std::max(0, XColonneAppel(l, e.Limite) - 3), haut, 2, hauteur);
    // The lower handle ends at its bar and the upper one starts at its own, so the two lie on the
    // outer sides of the range and do not cover each other.
    PanelBorneInf->SetLeft(std::max(0, BarreInf->Left() - PanelBorneInf->Width()));
    PanelBorneInf->SetTop(1);
    PanelBorneSup->SetLeft(std::max(0, BarreSup->Left() - 2));
    PanelBorneSup->SetTop(1);
    if (e.AffichageCours) {
        LabelHeureInf->SetCaption(TraduireCle("EcnAffSaisieAbsRetParProfDebut"));
        LabelHeureSup->SetCaption(TraduireCle("EcnAffSaisieAbsRetParProfFin"));
    } else {
        LabelHeureInf->SetCaption(LibelleDebut(e.Premier));
        LabelHeureSup->SetCaption(LibelleDebut(e.Limite));
    }
    // Raised above their sibling widgets, which would otherwise hide them.
    for (QWidget* w : std::initializer_list<QWidget*>{BarreInf, BarreSup, PanelBorneInf, PanelBorneSup}) w->raise();
}

// Sets the range, from Premier inclusive to Limite exclusive: from the lesson in the week display
// or when forced, otherwise around the present time. It then shows, places and mirrors it in the
// combos.
void TFicheSaisieAbsRetParProf::AppelActualiserBornes(bool forcer) {
    EtatSaisieAppel& e = EtatAppel();
    // An upper bound of 0 means the limits have not been computed yet.
    if (e.BorneHaute == 0) return;
    const int32_t ppj = PlacesParJourGrille();
    bool visibles = false;
    if (forcer || (e.AffichageCours && CompterCours() > 0)) {
        const auto c = e.Cours != 0 ? LireEnregistrement<Cours>(e.Cours) : std::nullopt;
        if (c && ppj > 0) {
            visibles = true;
            // With 10 slots a day, a lesson at place 23 lasting 2 gives Premier 4 and Limite 6.
            // One at place 28 lasting 2 ends at place 30, whose remainder is 0, so its limit
            // becomes 11, the end of that day, and not the start of the next.
            e.Premier = int32_t(c->Place % uint32_t(ppj)) + 1;
            const int32_t fin = int32_t((c->Place + c->Duree) % uint32_t(ppj));
            e.Limite = fin == 0 ? ppj + 1 : fin + 1;
        }
    } else {
        // With no more than one slot between the bounds there is nothing to adjust, so the bars
        // stay hidden.
        visibles = e.BorneHaute != e.BorneBasse && e.BorneHaute != e.BorneBasse + 1;
        // The default range is two slots starting at the present one, pushed inside the bounds.
        // With bounds 1 and 11, slot 4 gives 4 to 6, while slot 10 gives 9 to 11.
        const int32_t s = CreneauPresentJournee();
        if (s < e.BorneBasse) {
            e.Premier = e.BorneBasse;
            e.Limite = e.BorneBasse + 2;
        } else if (s > e.BorneHaute - 2) {
            e.Premier = e.BorneHaute - 2;
            e.Limite = e.BorneHaute;
        } else {
            e.Premier = s;
            e.Limite = s + 2;
        }
        // Premier is clamped first because Limite's lower limit depends on it: this keeps at least
        // one slot in the range, and the limit at P + 1 at most.
        e.Premier = std::clamp(e.Premier, 1, ppj);
        e.Limite = std::clamp(e.Limite, e.Premier + 1, ppj + 1);
    }
    // Without pupil rows there is nothing to mark, so the bars are hidden whatever the range.
    if (LignesAppelNombre() == 0) visibles = false;
    for (QWidget* w : std::initializer_list<QWidget*>{BarreInf, BarreSup, PanelBorneInf, PanelBorneSup}) w->setVisible(visibles);
    if (visibles || forcer) PlacerBarresAppel();
    if (!e.AffichageCours) {
        // The first combo starts at slot 1 and the second at slot 2, hence the different offsets:
        // a range of 4 to 6 selects rows 3 and 4.
        CBBorneInf->setCurrentIndex(e.Premier - 1);
        CBBorneSup->setCurrentIndex(e.Limite - 2);
    }
}

void TFicheSaisieAbsRetParProf::AppelRemplirComboHeures() {
    const int32_t ppj = PlacesParJourGrille();
    CBBorneInf->clear();
    CBBorneSup->clear();
    for (int32_t s = 1; s <= ppj; ++s) CBBorneInf->addItem(AnsiToQString(LibelleDebut(s)));
    for (int32_t s = 2; s <= ppj; ++s) CBBorneSup->addItem(AnsiToQString(LibelleDebut(s)));
    // The last limit is the day's end, P + 1, so it takes the end label of the last slot. Both
    // combos thus have P rows.
    CBBorneSup->addItem(AnsiToQString(LibelleFin(ppj)));
    CBBorneInf->setCurrentIndex(0);
    CBBorneSup->setCurrentIndex(0);
}

// Common end of each change made by the user: bars, combos, row buttons, title and list are
// brought to the new Premier and Limite.
void TFicheSaisieAbsRetParProf::ApresChangementBornes() {
    PlacerBarresAppel();
    if (!EtatAppel().AffichageCours) {
        CBBorneInf->setCurrentIndex(EtatAppel().Premier - 1);
        CBBorneSup->setCurrentIndex(EtatAppel().Limite - 2);
    }
    AppelActualiserBoutonsLignes();
    AppelActualiserTitres();
    ListeAbsenceEtRetard->Liste->Invalidate();
}

void TFicheSaisieAbsRetParProf::CBBorneInfChange() {
    EtatSaisieAppel& e = EtatAppel();
    e.Premier = CBBorneInf->currentIndex() + 1;
    // The bound just changed wins and the other one gives way: choosing 6 with a limit of 5 moves
    // the limit to 7. The last slot still leaves room for P + 1.
    if (e.Premier >= e.Limite) e.Limite = e.Premier + 1;
    ApresChangementBornes();
}

void TFicheSaisieAbsRetParProf::CBBorneSupChange() {
    EtatSaisieAppel& e = EtatAppel();
    e.Limite = CBBorneSup->currentIndex() + 2;
    // The reverse of the first combo: the limit is kept and the start moves back. The smallest
    // limit is 2, so the start stays at 1 or more.
    if (e.Premier >= e.Limite) e.Premier = e.Limite - 1;
    ApresChangementBornes();
}

// The pointer over a handle, in the list's coordinates, 5 pixels lower.
QPoint TFicheSaisieAbsRetParProf::PointListeAppel(QWidget* source, int x, int y) const {
    // The handle and the list have their own coordinates, so the point passes through the
    // screen's.
    return ListeAbsenceEtRetard->Liste->mapFromGlobal(source->mapToGlobal(QPoint(x, y + 5)));
}

void TFicheSaisieAbsRetParProf::CurseurInfMouseDown(TMouseButton bouton, TShiftState, int, int) {
    // BorneGlissee tells which bound is dragged: 1 for the lower, 2 for the upper, 0 for none. In
    // the week display the lesson fixes the hours, so no drag starts.
    if (bouton == TMouseButton::mbLeft && !EtatAppel().AffichageCours) BorneGlissee = 1;
}

void TFicheSaisieAbsRetParProf::CurseurInfMouseMove(TShiftState, int x, int y) {
    if (BorneGlissee != 1) return;
    EtatSaisieAppel& e = EtatAppel();
    TVyxStringList* l = ListeAbsenceEtRetard->Liste;
    const QPoint p = PointListeAppel(CurseurInf, x, y);
    const int32_t a = ColonneAppelSous(l, p.x());
    const int32_t premiere = PremiereColonneVisible(l);
    // True only when the pointer is over a column the bound may take: the bar then follows the
    // pointer smoothly. Otherwise PlacerBarresAppel snaps it to the edge of the slot kept.
    bool suit = false;
    if (a < 0) e.Premier = premiere;
    else if (a <= premiere) e.Premier = std::max(premiere, e.BorneBasse);
    else if (a < e.BorneBasse) e.Premier = e.BorneBasse;
    else if (a >= e.Limite) e.Premier = e.Limite - 1;
    else {
        e.Premier = a;
        suit = true;
    }
    if (suit) {
        BarreInf->SetLeft(std::max(0, p.x()));
        PanelBorneInf->SetLeft(std::max(0, BarreInf->Left() - PanelBorneInf->Width()));
    } else PlacerBarresAppel();
}

void TFicheSaisieAbsRetParProf::CurseurInfMouseUp(TMouseButton, TShiftState, int, int) {
    if (BorneGlissee != 1) return;
    // Cleared first, so that later moves no longer drag; the bar then settles on its column's edge
    // and the combos catch up.
    BorneGlissee = 0;
    ApresChangementBornes();
}

void TFicheSaisieAbsRetParProf::CurseurSupMouseDown(TMouseButton bouton, TShiftState, int, int) {
    if (bouton == TMouseButton::mbLeft && !EtatAppel().AffichageCours) BorneGlissee = 2;
}

void TFicheSaisieAbsRetParProf::CurseurSupMouseMove(TShiftState, int x, int y) {
    if (BorneGlissee != 2) return;
    EtatSaisieAppel& e = EtatAppel();
    TVyxStringList* l = ListeAbsenceEtRetard->Liste;
    const QPoint p = PointListeAppel(CurseurSup, x, y);
    const int32_t a = ColonneAppelSous(l, p.x());
    const int32_t premiere = PremiereColonneVisible(l);
    bool suit = false;
    // Outside every column the limit goes to the upper bound, where the lower handle would go to
    // the first visible slot.
    if (a < 0) e.Limite = e.BorneHaute;
    else if (a < premiere) e.Limite = std::min(PlacesParJourGrille() - premiere + 1, e.BorneHaute);
    else if (a > e.Premier) {
        if (a > e.BorneHaute) e.Limite = e.BorneHaute;
        else {
            // The column under the pointer becomes the exclusive limit: over slot 6 the range ends
            // with slot 5, and over the margin it runs to the day's end.
            e.Limite = a;
            suit = true;
        }
    } else e.Limite = e.Premier + 1;
    // Whatever the case above, the range keeps at least one slot after Premier.
    e.Limite = std::max(e.Limite, e.Premier + 1);
    if (suit) {
        BarreSup->SetLeft(std::max(0, p.x()));
        PanelBorneSup->SetLeft(std::max(0, BarreSup->Left() - 2));
    } else PlacerBarresAppel();
}

void TFicheSaisieAbsRetParProf::CurseurSupMouseUp(TMouseButton, TShiftState, int, int) {
    if (BorneGlissee != 2) return;
    BorneGlissee = 0;
    ApresChangementBornes();
}

// ---------------------------------------------------------------- the title

void TFicheSaisieAbsRetParProf::AppelActualiserTitres() {
    const EtatSaisieAppel& e = EtatAppel();
    static const char* const kCles[] = {"EcnAffSaisieAbsRetParProfCochezAbsents", "EcnAffSaisieAbsRetParProfCochezRetard",
                                        "EcnAffSaisieAbsRetParProfCochezExclus", "EcnAffSaisieAbsRetParProfCochezInfirmerie"};
    // The clamp keeps the index within the four keys, even for a mode outside 0 to 3.
    std::string texte = TraduireCle(kCles[std::clamp(e.ModeSaisie, 0, 3)]);
    if (e.ModeListe != kListeAppelRien && e.AffichageCours) {
        const std::string pour = TraduireCle("EcnAffSaisieAbsRetPourLeCours");
        // In teacher mode the instruction comes before the lesson's words; otherwise they replace
        // it.
        texte = ModeEnseignant() ? texte + " " + pour : pour;
        // Limite is exclusive, so the end hour shown is that of the slot before it: a range of 4
        // to 6 reads from the start of slot 4 to the end of slot 5.
        texte += " " + LibelleDebut(e.Premier) + " " + TraduireCle("EcnAffSaisieAbsRetParProfA") + " " + LibelleFin(e.Limite - 1);
    } else if (e.ModeListe == kListeAppelRien && !ModeEnseignant()) texte.clear();
    LAbelTitreAffichage->SetCaption("  " + texte);
    // Shifts a day number counted from 1 to an index from 0: 1 gives 0 and 7 gives 6.
    const int jour = (JourDeLaSemaine(e.Jour) + 6) % 7;  // Sunday first
    LabelAppelDu->SetCaption(TraduireCle("EcnAffSaisieAbsRetParProfAppelDu") + " " + Reglages().NomsLongsJours[jour]);
}

} // namespace tvl
