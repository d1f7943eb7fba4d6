// The school-life list's columns: those of each display choice over the column catalogue (kind 18),
// the two-row heading with its group titles, the cells' drawing and hints, the editing actions in
// place, the deletion, the sort and the typed search.
#include <QCursor>
#include <algorithm>
#include <array>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/DialoguesPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/EditionDesListes.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/SaisieMemo.h"
#include "foundation/Couleurs.h"
#include "foundation/Domaine.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/FicheListeAbsRet.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

using namespace vcl;

namespace {

// The catalogue lookups, flag changes, rank writes and width writes below all pass this kind, so a
// column has to exist under it to get a caption or keep a width.
constexpr uint8_t kGenreColonnesFicheListeAbsRet = 18;
constexpr uint32_t kFormatGaucheFicheListeAbsRet = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatCentreFicheListeAbsRet = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
// TColor stores blue in the high byte, but with three equal components the order makes no
// difference.
constexpr TColor kGrisFicheListeAbsRet = 0x00E2E2E2;  // RGB(226, 226, 226)
// The pupils table's index of names.
constexpr uint32_t kIndexNomsElevesAbsRet = 2;

// What a click in a column's cell starts. Aucune gives the column no handler and leaves it not
// editable; Grille leaves the list for the grid and needs no right to edit; the others change the
// record and are refused unless Modifiable() holds.
enum class ActionColonneAbsRet { Aucune, Grille, Motif, Duree, Regle, Recevable, HorsEtab, Sante, Bulletin, Commentaire };

// Nom is the key that the catalogue, the titles, the cell texts and the greying all compare, so a
// renamed column has to change in each of those places. Largeur is the width declared before the
// catalogue is applied.
struct ColonneFicheListeAbsRet {
    const char* Nom;
    int Largeur;
    ActionColonneAbsRet Action;
};

using A = ActionColonneAbsRet;
// The mixed list, so a column's action may not suit each row: Duree acts on lateness rows alone
// and Bulletin on absence rows alone. The editors check the row's kind themselves and leave the
// others untouched.
constexpr ColonneFicheListeAbsRet kColonnesChoix0[] = {
    {"ColAbsenceEleveAouR", 20, A::Grille},       {"ColAbsenceEleveNomEleve", 148, A::Grille}, {"ColAbsenceEleveClasseEleve", 60, A::Grille},
    {"ColAbsenceEleveRegimeEleve", 60, A::Grille}, {"ColAbsenceEleveDateAbsence", 210, A::Grille}, {"ColAbsenceEleveMotif", 148, A::Motif},
    {"ColAbsenceEleveHeures", 60, A::Duree},      {"ColAbsenceEleveMatiere", 60, A::Aucune},   {"ColAbsenceEleveOuverture", 60, A::Aucune},
    {"ColAbsenceEleveDJBrute", 60, A::Aucune},    {"ColAbsenceEleveDJCalc", 60, A::Aucune},    {"ColAbsenceEleveDJBull", 60, A::Bulletin},
    {"ColAbsenceEleveRece", 60, A::Recevable},    {"ColAbsenceEleveHorsEtab", 60, A::HorsEtab}, {"ColAbsenceEleveSante", 60, A::Sante},
    {"ColAbsenceEleveRegle", 60, A::Regle}};
constexpr ColonneFicheListeAbsRet kColonnesChoix1[] = {
    {"ColAbsenceEleveNomEleve", 148, A::Grille},   {"ColAbsenceEleveClasseEleve", 60, A::Grille}, {"ColAbsenceEleveRegimeEleve", 60, A::Grille},
    {"ColAbsenceEleveDateAbsence", 210, A::Grille}, {"ColAbsenceEleveMotif", 148, A::Motif},     {"ColAbsenceEleveHeures", 60, A::Aucune},
    {"ColAbsenceEleveOuverture", 60, A::Aucune},   {"ColAbsenceEleveDJBrute", 60, A::Aucune},    {"ColAbsenceEleveDJCalc", 60, A::Aucune},
    {"ColAbsenceEleveDJBull", 60, A::Bulletin},    {"ColAbsenceEleveRece", 60, A::Recevable},    {"ColAbsenceEleveHorsEtab", 60, A::HorsEtab},
    {"ColAbsenceEleveSante", 60, A::Sante},        {"ColAbsenceEleveRegle", 60, A::Regle}};
constexpr ColonneFicheListeAbsRet kColonnesChoix2[] = {
    {"ColAbsenceEleveNomEleve", 180, A::Grille}, {"ColAbsenceEleveClasseEleve", 180, A::Grille}, {"ColAbsenceEleveRegimeEleve", 60, A::Grille},
    {"ColAbsenceEleveDateAbsence", 180, A::Grille}, {"ColAbsenceEleveHeures", 60, A::Duree},   {"ColAbsenceEleveMatiere", 180, A::Aucune},
    {"ColAbsenceEleveMotif", 180, A::Motif},     {"ColAbsenceEleveRegle", 180, A::Regle}};
constexpr ColonneFicheListeAbsRet kColonnesChoix3[] = {
    {"ColAbsenceEleveNomEleve", 180, A::Grille}, {"ColAbsenceEleveClasseEleve", 160, A::Grille}, {"ColAbsenceEleveRegimeEleve", 180, A::Grille},
    {"ColAbsenceEleveDateAbsence", 180, A::Grille}, {"ColAbsenceEleveRegle", 60, A::Regle}};
// The subject column opens the grid here, while in choices 0 and 2 it does nothing.
constexpr ColonneFicheListeAbsRet kColonnesChoix4[] = {
    {"ColAbsenceEleveNomEleve", 180, A::Grille}, {"ColAbsenceEleveClasseEleve", 70, A::Grille}, {"ColAbsenceEleveDateAbsence", 220, A::Grille},
    {"ColAbsenceEleveDuree", 90, A::Aucune},     {"ColAbsenceEleveMatiere", 90, A::Grille},     {"ColAbsenceEleveAccompagnateur", 150, A::Aucune},
    {"ColAbsenceEleveCommentaire", 220, A::Commentaire}};
// The reason column opens the grid here instead of the reason chooser, as EditerMotifAbsRetListe
// handles absences and lateness and no other kind.
constexpr ColonneFicheListeAbsRet kColonnesChoix5[] = {
    {"ColAbsenceEleveNomEleve", 180, A::Grille}, {"ColAbsenceEleveClasseEleve", 70, A::Grille}, {"ColAbsenceEleveDateAbsence", 220, A::Grille},
    {"ColAbsenceEleveMotif", 220, A::Grille}};

// A view on one of the constant arrays above; it owns nothing and stays valid because those arrays
// last as long as the program.
struct ColonnesDuChoixAbsRet {
    const ColonneFicheListeAbsRet* Debut;
    size_t Nombre;
};
// Any value outside 1..5 gets the columns of choice 0, so the result is never an empty list.
ColonnesDuChoixAbsRet ColonnesDuChoix(int choix) {
    switch (choix) {
    case 1: return {kColonnesChoix1, std::size(kColonnesChoix1)};
    case 2: return {kColonnesChoix2, std::size(kColonnesChoix2)};
    case 3: return {kColonnesChoix3, std::size(kColonnesChoix3)};
    case 4: return {kColonnesChoix4, std::size(kColonnesChoix4)};
    case 5: return {kColonnesChoix5, std::size(kColonnesChoix5)};
    default: return {kColonnesChoix0, std::size(kColonnesChoix0)};
    }
}

// Every column name of kind 18, in the catalogue's default order.
constexpr const char* kNomsColonnesFicheListeAbsRet[] = {
    "ColAbsenceEleveAouR",   "ColAbsenceEleveNomEleve", "ColAbsenceEleveClasseEleve", "ColAbsenceEleveRegimeEleve",
    "ColAbsenceEleveResponsable", "ColAbsenceEleveDateAbsence", "ColAbsenceEleveMotif", "ColAbsenceEleveHeures",
    "ColAbsenceEleveMatiere", "ColAbsenceEleveOuverture", "ColAbsenceEleveDJBrute", "ColAbsenceEleveDJCalc",
    "ColAbsenceEleveDJBull", "ColAbsenceEleveRece", "ColAbsenceEleveHorsEtab", "ColAbsenceEleveSante",
    "ColAbsenceEleveRegle",  "ColAbsenceEleveDuree", "ColAbsenceEleveAccompagnateur", "ColAbsenceEleveCommentaire"};

// Gives the translation key of the heading's hint, not its text, or null when the column has none.
// The hours column has one hint for absences (1), one for lateness (2) and a general one for the
// other choices.
const char* HintColonneAbsRet(const std::string& nom, int choix) {
    if (nom == "ColAbsenceEleveHeures")
        return choix == 1 ? "EcnAffGrilleAbsenceEleveHintHCoursAbsence" : choix == 2 ? "EcnAffGrilleAbsenceEleveHintHCoursRetard"
                                                                                      : "EcnAffGrilleAbsenceEleveHintHCours";
    if (nom == "ColAbsenceEleveOuverture") return "EcnAffGrilleAbsenceEleveAbsOuverte";
    if (nom == "ColAbsenceEleveDJBrute") return "EcnAffGrilleAbsenceEleveHintDJBrutes";
    if (nom == "ColAbsenceEleveDJCalc") return "EcnAffGrilleAbsenceEleveHintDJCalc";
    if (nom == "ColAbsenceEleveDJBull") return "EcnAffGrilleAbsenceEleveHintDJBul";
    if (nom == "ColAbsenceEleveRece") return "EcnAffGrilleAbsenceEleveHintRecevable";
    if (nom == "ColAbsenceEleveHorsEtab") return "EcnAffGrilleAbsenceEleveHintHorsEtab";
    if (nom == "ColAbsenceEleveSante") return "EcnAffGrilleAbsenceEleveHintMotifSante";
    if (nom == "ColAbsenceEleveRegle") return "EcnAffGrilleAbsenceEleveHintRegle";
    return nullptr;
}

// This test and the next decide three things together: the cells greyed outside absences, the
// cells drawn centred, and the title chosen for a merged heading group.
bool EstDemiJourneeAbsRet(const std::string& nom) {
    return nom == "ColAbsenceEleveDJBrute" || nom == "ColAbsenceEleveDJCalc" || nom == "ColAbsenceEleveDJBull";
}
bool EstStatutAbsRet(const std::string& nom) {
    return nom == "ColAbsenceEleveRece" || nom == "ColAbsenceEleveHorsEtab" || nom == "ColAbsenceEleveSante";
}

// The cells a kind does not fill: grey and empty.
bool CelluleSansObjet(const LigneListeAbsRet& l, const std::string& nom) {
    // Hours belong to absences and lateness, so in the mixed list a meal row shows this cell grey.
    if (nom == "ColAbsenceEleveHeures") return l.Genre != kLigneAbsRetAbsence && l.Genre != kLigneAbsRetRetard;
    if (EstDemiJourneeAbsRet(nom) || EstStatutAbsRet(nom) || nom == "ColAbsenceEleveOuverture") return l.Genre != kLigneAbsRetAbsence;
    if (nom == "ColAbsenceEleveMotif") return l.Genre == kLigneAbsRetRepas;
    // A column not named above counts as filled for each kind; one that some kind leaves without
    // meaning has to be added here to turn grey.
    return false;
}

// The size class handed to the cell and date texts, kept within 1..10: a stored 0 becomes 1 and a
// 12 becomes 10. Without a main window layout it is 4.
int ClasseTailleFicheListeAbsRet() { return DispositionFenetrePrincipale ? std::clamp(DispositionFenetrePrincipale->ClasseLargeur, 1, 10) : 4; }

// The defaults are what a row without a reason shows: a white square and no text. Existe separates
// a reason that was found from one whose record could not be read, which the hint needs before it
// joins code and label.
struct MotifVuFicheListeAbsRet {
    TColor Couleur = clWhite;
    std::string Libelle, Code;
    bool Existe = false;
};
// The row's reason number has no meaning without its kind: absences and boarding rows look it up
// among the absence reasons, lateness rows among the lateness reasons. Zero, another kind or a
// record that cannot be read gives the defaults.
MotifVuFicheListeAbsRet MotifDeLaLigneAbsRet(const LigneListeAbsRet& l) {
    MotifVuFicheListeAbsRet m;
    if (l.Motif == 0) return m;
    if (l.Genre == kLigneAbsRetAbsence || l.Genre == kLigneAbsRetInternat) {
        if (const auto r = LireEnregistrement<MotifAbsence>(l.Motif)) m = {TColor(r->Couleur), r->Libelle.Texte(), r->Code.Texte(), true};
    } else if (l.Genre == kLigneAbsRetRetard) {
        if (const auto r = LireEnregistrement<MotifRetard>(l.Motif)) m = {TColor(r->Couleur), r->Libelle.Texte(), r->Code.Texte(), true};
    }
    return m;
}

std::string NomPrenomAbsRet(uint32_t eleve) {
    std::string t;
    LireNomPrenomEleve(eleve, t);
    return t;
}

// The row's record made current in its own table.
bool AllerALaSourceAbsRet(const LigneListeAbsRet& l) {
    // The modifying functions and the XxxCourante() readers work on the table's current record, so
    // this has to succeed right before them. A kind with no case here, such as boarding, returns
    // false and its edit is dropped.
    TUniteTable* u = nullptr;
    switch (l.Genre) {
    case kLigneAbsRetAbsence: u = &UniteAbsences(); break;
    case kLigneAbsRetRetard: u = &UniteRetards(); break;
    case kLigneAbsRetRepas: u = &UniteAbsencesRepas(); break;
    case kLigneAbsRetInfirmerie: u = &UnitePassagesInfirmerie(); break;
    default: return false;
    }
    return u->Table() && StockageAllerAuRecord(u->Table(), l.Source);
}

// The row under a list row, read again (an edit must not rely on the drawing's copy).
std::optional<LigneListeAbsRet> LigneEditee(TVyxCustomList* liste, int row) {
    // List rows count the heading and positions start at 1: with two fixed rows, list row 2 is
    // position 2 - 2 + 1 = 1. Heading rows give 0 or less and are refused before the conversion to
    // unsigned, which would turn -1 into a huge position.
    const int p = row - liste->FixedRows() + 1;
    return p >= 1 ? LigneAbsRetALaPosition(uint32_t(p)) : std::nullopt;
}

// An edit's end: the rows again, the edited rows kept selected.
void ApresEditionAbsRet() {
    TFicheListeAbsRet* f = FicheListeAbsRet();
    if (!f) return;
    // The selection is kept by record and not by position, as an edit can move rows in the sort or
    // take them out of the list. It therefore has to be memorised before the rebuild and restored
    // after it.
    ListeAbsRetMemoriserSelection();
    f->Reconstruire();
    ListeAbsRetRestaurerSelection();
    f->ActualiserTitre();
    f->Disposer();
}

// The pupil of the row, in his class at the row's start, shown in the grid at the row's week.
void OuvrirGrilleAbsRet(const LigneListeAbsRet& l) {
    // The class filter, the pupil, the week and the entry kind are shared state, and all of them
    // are set before the mode changes at the end, so that the grid opens on the right pupil and
    // week.
    LongSet& classes = FiltreClassesGrilleAbsRet();
    LongSetVider(classes);
    // A pupil with no class on that date leaves the filter empty.
    if (const uint32_t classe = LireClasseEleveALaDate(l.Eleve, l.Debut)) {
        LongSetAjouter(classe, classes);
        SelectionRessources[kVueRessourceClasses].Remplacer(classe);
    }
    SelectionRessources[kVueRessourceGroupes].Vider();
    SelectionRessources[kVueRessourceEleves].Remplacer(l.Eleve);
    ElevesCourants().assign(1, l.Eleve);
    // Weeks are numbered from 1 and places run on from week to week: with 50 places a week, place
    // 120 gives 120 / 50 + 1 = week 3. The minimum of 1 prevents a division by zero.
    const int32_t parSemaine = std::max(1, PlacesParSemaineGrille());
    VieScolaire.Semaines.Vider();
    VieScolaire.Semaines.Ajouter(l.PlaceDebut / parSemaine + 1);
    switch (l.Genre) {
    // Meal absences open the grid in absence entry. A kind without a case, such as boarding, keeps
    // the entry kind already in force.
    case kLigneAbsRetAbsence:
    case kLigneAbsRetRepas: EtatAbsRet().GenreSaisie = kSaisieAbsence; break;
    case kLigneAbsRetRetard: EtatAbsRet().GenreSaisie = kSaisieRetard; break;
    case kLigneAbsRetInfirmerie: EtatAbsRet().GenreSaisie = kSaisieInfirmerie; break;
    default: break;
    }
    SelectionnerModeAbsences(kModeGrilleAbsences);
}

void EditerMotifAbsRetListe(TVyxCustomList* liste, const LigneListeAbsRet& l) {
    uint32_t motif = 0;
    if (l.Genre == kLigneAbsRetAbsence) {
        // The chooser and the confirmation come before the record is made current, so nothing they
        // do to the table's position can send the change to another record. Giving up at either
        // step leaves the record and the list as they were.
        if (!SelectionnerMotifAbsence(liste->Controle(), motif)) return;
        if (!MotifDispenseConfirmeAbsRet(motif)) return;
        if (!AllerALaSourceAbsRet(l) || !AbsenceModifierMotif(motif, true)) return;
    } else if (l.Genre == kLigneAbsRetRetard) {
        if (!SelectionnerMotifRetard(liste->Controle(), motif)) return;
        if (!AllerALaSourceAbsRet(l) || !RetardModifierMotif(motif)) return;
    } else {
        return;
    }
    ApresEditionAbsRet();
}

// Applies to lateness rows, where the row's Heures field holds the minutes that are entered and
// written back.
void EditerDureeAbsRet(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, const LigneListeAbsRet& l) {
    if (l.Genre != kLigneAbsRetRetard) return;
    std::string texte = std::to_string(l.Heures);
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdEntier, col, row, 3, true, false, TesterToucheEntree, touche, texte)) return;
    int32_t minutes = 0;
    // Text that is not a whole number, or a negative one, is written as 0 minutes: both "abc" and
    // "-5" end as 0. The report-card entry below differs, as it gives up on text it cannot read.
    if (!EssayerTexteEnEntier(texte, minutes) || minutes < 0) minutes = 0;
    if (AllerALaSourceAbsRet(l) && RetardModifierDuree(minutes)) ApresEditionAbsRet();
}

void EditerBulletinAbsRet(TFicheListeAbsRet& f, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche,
                          const LigneListeAbsRet& l) {
    if (l.Genre != kLigneAbsRetAbsence) return;
    // The value is stored in hundredths and shown as a decimal, so 150 stands for one and a half.
    // The comma becomes a point both before the entry and after it, because the number is parsed
    // with a point whichever sign was typed.
    std::string texte = TexteCentiemesAbsRet(int32_t(l.DJBulletin));
    std::replace(texte.begin(), texte.end(), ',', '.');
    const TRect r = liste->CalculerRectangleCellule(col, row);
    if (!SaisirNombreDansRectangle(liste->Controle(), TTypeDonnee::tdReel, r, "#0.00", false, true, true, TesterToucheEntree, touche, texte,
                                   false))
        return;
    std::replace(texte.begin(), texte.end(), ',', '.');
    double valeur = 0;
    if (!EssayerTexteEnReel(texte, valeur)) return;
    // The stored value stays within 0..9900 hundredths: 120 typed becomes 99 and is kept as 9900.
    valeur = std::clamp(valeur, 0.0, 99.0);
    // The conversion to integer cuts off decimals, and a product can fall just below the whole
    // number: 1.15 * 100 comes to 114.99999999999999, which would be stored as 114. The small
    // addition brings it back to 115.
    if (!AllerALaSourceAbsRet(l) || !AbsenceModifierDJBulletin(int32_t(valeur * 100 + 1e-6))) return;
    // no wait window for one field; the rows come back unsorted, so they are sorted again and the
    // chosen rows chosen again, lest another record stand under the selection
    ListeAbsRetMemoriserSelection();
    LignesAbsRetConstruire();
    f.DefinirNombreLignes();
    ListeAbsRetRestaurerSelection();
    liste->Invalidate();
}

// The comment exists on infirmary visits alone; the memo opens under the row and a cancelled entry
// writes nothing.
void EditerCommentaireAbsRet(TVyxCustomList* liste, int row, const LigneListeAbsRet& l) {
    if (l.Genre != kLigneAbsRetInfirmerie) return;
    std::string texte = l.Commentaire;
    // Column 0 serves only to find the bottom edge of the row; the horizontal place comes from the
    // mouse.
    const TRect cellule = liste->CalculerRectangleCellule(0, row);
    const QPoint bas = liste->Controle()->mapToGlobal(QPoint(0, cellule.Bottom));
    // The memo is 300 wide and ends at the pointer: with the pointer at x = 800 it runs from 500
    // to 800.
    const int gauche = QCursor::pos().x() - 300;
    if (!SaisirMemo(TraduireCle("EcnAffListeAbsRetEleveCommentaire"), gauche, bas.y(), 300, texte, int(kLongueurCommentairePassage))) return;
    // The comment is kept on a single line. Each break character becomes its own space, so a
    // carriage return with a line feed leaves two.
    std::replace(texte.begin(), texte.end(), '\r', ' ');
    std::replace(texte.begin(), texte.end(), '\n', ' ');
    // A text made of nothing but spaces is stored as empty, so clearing the memo and blanking it
    // come to the same.
    if (texte.find_first_not_of(' ') == std::string::npos) texte.clear();
    if (AllerALaSourceAbsRet(l) && ModifierCommentairePassageInfirmerie(texte)) ApresEditionAbsRet();
}

// Inverts the value just read from the record and not the row's copy, so a list that lags behind
// the table still toggles what is stored. It returns false when the kind has no such mark or the
// change was not made, and the caller then skips the rebuild.
bool BasculerAbsRet(ActionColonneAbsRet action, const LigneListeAbsRet& l) {
    if (!AllerALaSourceAbsRet(l)) return false;
    switch (action) {
    case A::Regle:
        if (l.Genre == kLigneAbsRetAbsence) return AbsenceModifierReglement(!AbsenceCourante().Regle);
        if (l.Genre == kLigneAbsRetRetard) return RetardModifierReglement(!RetardCourant().Regle);
        if (l.Genre == kLigneAbsRetRepas) return ModifierReglementAbsenceRepas(!AbsenceRepasCourante().Regle);
        return false;
    case A::Recevable: return l.Genre == kLigneAbsRetAbsence && AbsenceModifierRecevabilite(!AbsenceCourante().Recevable);
    case A::HorsEtab: return l.Genre == kLigneAbsRetAbsence && AbsenceModifierHorsEtablissement(!AbsenceCourante().HorsEtablissement);
    case A::Sante: return l.Genre == kLigneAbsRetAbsence && AbsenceModifierCauseSante(!AbsenceCourante().CauseSante);
    default: return false;
    }
}

// Builds the click handler of one column. The action is captured by value because the handler
// outlives this call, and the form is looked up at each click, since it may no longer exist.
TEditionColonne EditionAbsRet(ActionColonneAbsRet action) {
    if (action == A::Aucune) return nullptr;
    return [action](TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
        // Set before any exit, so that every path through the handler leaves it false.
        continuer = false;
        TFicheListeAbsRet* f = FicheListeAbsRet();
        const std::optional<LigneListeAbsRet> l = LigneEditee(liste, row);
        if (!f || !l) return;
        // Tested before the right to edit: opening the grid changes no record, so users who may
        // only consult can still do it.
        if (action == A::Grille) return OuvrirGrilleAbsRet(*l);
        if (!f->Modifiable()) return;
        switch (action) {
        case A::Motif: return EditerMotifAbsRetListe(liste, *l);
        case A::Duree: return EditerDureeAbsRet(liste, col, row, touche, *l);
        case A::Bulletin: return EditerBulletinAbsRet(*f, liste, col, row, touche, *l);
        case A::Commentaire: return EditerCommentaireAbsRet(liste, row, *l);
        // The four toggles arrive here: settled, admissible, outside the school and health.
        default:
            if (BasculerAbsRet(action, *l)) ApresEditionAbsRet();
            return;
        }
    };
}

// With lateness alone in the list, the date and hours columns take titles for the start and the
// duration; the other titles do not depend on the choice.
std::string TitreColonneAbsRet(const std::string& nom, int choix) {
    if (choix == 2 && nom == "ColAbsenceEleveDateAbsence") return TraduireCle("EcnAffGrilleAbsRetEleveDebutRetard");
    if (choix == 2 && nom == "ColAbsenceEleveHeures") return TraduireCle("EcnAffGrilleAbsRetEleveDuree");
    return LignesAbsRetTitreColonne(nom);
}

// The catalogue's short caption of a column, for a title its long caption does not fit.
std::string LibelleCourtAbsRet(const std::string& nom) {
    if (!CatalogueColonnesListes) return {};
    // The lookup moves the catalogue's current row; the guard puts it back, so drawing a heading
    // does not disturb code that is working on that row.
    TPositionSauvee garde(CatalogueColonnesListes);
    return ChercherColonneListe(kGenreColonnesFicheListeAbsRet, nom) ? LigneCouranteColonnes().LibelleCourt.Texte() : std::string();
}

// Draws one heading cell, or the whole merged area it belongs to. The list must really be a
// TVyxStringList, as the cast below is not checked.
void DessinerTitreAbsRetListe(TVyxCustomList* liste, int col, int row, TRect& r, const std::string& nom, int choix) {
    auto* sl = static_cast<TVyxStringList*>(liste);
    TRect t = r;
    // Widens t to the merged area and returns the cell's merge code, 0 when it has none.
    // FusionnerTitres sets these codes, so they have to be up to date before a heading is painted.
    const int groupe = sl->EtendreCelluleFusionnee(nom, col + 1, row, t);
    TCanvas& c = liste->Canvas();
    c.Brush.Color = liste->FixedColor();
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    std::string texte = TitreColonneAbsRet(nom, choix);
    if (row == 0 && groupe != 0) {
        // The half-day title depends on how many of its columns are shown, so the displayed ones
        // are counted: with one of the three hidden, the title for 2 is asked for.
        int n = 0;
        for (int p = 1; sl->LireNumeroColonneAffichee(p) > 0; ++p)
            if (EstDemiJourneeAbsRet(sl->LireNomColonneAffichee(p))) ++n;
        texte = EstDemiJourneeAbsRet(nom) ? LignesAbsRetTitreGroupeDemiJournees(std::min(n, 3)) : LignesAbsRetTitreGroupeStatuts();
    } else {
        // a group member's own caption, and a caption over both rows, may take two lines
        const bool deuxLignes = liste->FixedRows() == 2;
        const bool membre = deuxLignes && row == 1 && groupe != 0;
        // With two heading rows a caption may wrap, so half its width is enough. For a cell 60
        // wide outside any group, 52 are usable: a caption of 100 needs 50 and stays, one of 110
        // needs 55 and gives way to the short one. With a single heading row the caption of 100
        // would be shortened too. If the catalogue has no short caption, the long one stays.
        const int besoin = deuxLignes ? c.TextWidth(texte) / 2 : c.TextWidth(texte);
        if (besoin > t.Width() - (membre ? 10 : 8))
            if (const std::string court = LibelleCourtAbsRet(nom); !court.empty()) texte = court;
    }
    DessinerTexteCentreMultiligne(c, t, texte, liste->isEnabled());
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

void DessinerCelluleAbsRetListe(TFicheListeAbsRet& f, TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etat,
                                const std::string& nom) {
    TCanvas& c = liste->Canvas();
    // On a selected row the colours already set on the canvas are kept; the others are set to
    // black on white, since the cell drawn before may have left its own colours there.
    const bool choisie = etat & gdSelected;
    if (!choisie) {
        c.Brush.Color = clWhite;
        c.Font.SetColor(clBlack);
    }
    // Clears the bold that a previous cell may have left on the shared canvas.
    c.Font.SetStyle(0);
    c.FillRect(r);
    const LigneListeAbsRet* l = f.LigneDeLaRangee(row);
    if (!l) return;
    // Comes after the selection colours and covers them, so a cell without meaning stays grey even
    // on a selected row.
    if (CelluleSansObjet(*l, nom)) {
        c.Brush.Color = kGrisFicheListeAbsRet;
        c.FillRect(r);
        return;
    }
    if (nom == "ColAbsenceEleveRegle") {
        // The comparison relies on the numeric order of the kinds: those up to meals can be
        // settled, those after never show the tick. A kind inserted in that order would change who
        // gets one.
        if (l->Regle && l->Genre <= kLigneAbsRetRepas && !f.ImageCoche.isNull())
            c.Draw(r.Left + (r.Width() - f.ImageCoche.width()) / 2, r.Top + (r.Height() - f.ImageCoche.height()) / 2, f.ImageCoche);
        return;
    }
    if (nom == "ColAbsenceEleveMotif") {
        const MotifVuFicheListeAbsRet m = MotifDeLaLigneAbsRet(*l);
        // The square leaves 2 pixels above and below: a row 20 high gives a side of 16. The
        // maximum keeps a very low row from giving a negative side.
        const int cote = std::max(0, r.Height() - 4);
        const TRect carre = Rect(r.Left + 2, r.Top + 2, r.Left + 2 + cote, r.Top + 2 + cote);
        c.Brush.Color = m.Couleur;
        c.FillRect(carre);
        TRect reste = r;
        reste.Left = carre.Right + 2;
        // On a selected row the reason's colour fills the rest of the cell in place of the
        // selection colour, so the text colour is chosen again to contrast with it.
        if (choisie) {
            c.Brush.Color = m.Couleur;
            c.FillRect(reste);
            c.Font.SetColor(CouleurTexteContrastee(m.Couleur));
        }
        DessinerTexteCellule(c, reste, 0, 0, m.Libelle, kFormatGaucheFicheListeAbsRet);
        return;
    }
    const bool gras = nom == "ColAbsenceEleveNomEleve" || nom == "ColAbsenceEleveClasseEleve" || nom == "ColAbsenceEleveRegimeEleve" ||
                      nom == "ColAbsenceEleveDateAbsence";
    if (gras) c.Font.SetStyle(fsBold);
    uint32_t format = kFormatGaucheFicheListeAbsRet;
    // The open-absence mark is red even on a selected row, as this colour is set after the
    // selection's.
    if (nom == "ColAbsenceEleveOuverture") {
        c.Font.SetStyle(fsBold);
        c.Font.SetColor(clRed);
        format = kFormatCentreFicheListeAbsRet;
    } else if (EstStatutAbsRet(nom) || EstDemiJourneeAbsRet(nom) || nom == "ColAbsenceEleveHeures" || nom == "ColAbsenceEleveAouR") {
        format = kFormatCentreFicheListeAbsRet;
    }
    DessinerTexteCellule(c, r, 2, 0, LignesAbsRetTexteCellule(*l, nom, ClasseTailleFicheListeAbsRet()), format);
}

} // namespace

// ---------------------------------------------------------------- rights and rows

bool TFicheListeAbsRet::Modifiable() const {
    // Editing needs all three: access that is not consultation, the right to enter absences, and a
    // mode other than the teacher's. It decides the list's options, the edits in place and the
    // deletion.
    return !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AutoriseSaisieAbsences() && !ModeEnseignant();
}

const LigneListeAbsRet* TFicheListeAbsRet::LigneDeLaRangee(int rangee) {
    const int p = rangee - ListeAbsRet->Liste->FixedRows() + 1;
    if (p < 1) return nullptr;
    // A row is drawn cell by cell, so this spares one read per column, and a row that was not
    // found is remembered as well. The position is the only key: code that reorders the rows has
    // to set PositionLue back to 0, or the old row is drawn. The pointer returned is good until
    // another position is read.
    if (PositionLue != uint32_t(p)) {
        LigneLue = LigneAbsRetALaPosition(uint32_t(p));
        PositionLue = uint32_t(p);
    }
    return LigneLue ? &*LigneLue : nullptr;
}

// ---------------------------------------------------------------- the catalogue

void TFicheListeAbsRet::AdapterCatalogue() {
    // Changes the shared catalogue to suit the choice. Choice 4 leaves it as it is.
    const int choix = ChoixListeAbsRet();
    if (choix == 4 || !CatalogueColonnesListes) return;
    const uint8_t g = kGenreColonnesFicheListeAbsRet;
    // Every column is made available first and the unwanted ones withdrawn after, so those that
    // the previous choice had withdrawn come back.
    for (const char* nom : kNomsColonnesFicheListeAbsRet) ModifierDrapeauxColonneListe(g, nom, true, kColonneDisponible);
    // No column list above declares the guardian column, so it is withdrawn whatever the choice.
    ModifierDrapeauxColonneListe(g, "ColAbsenceEleveResponsable", false, kColonneDisponible);
    std::vector<const char*> retirees;
    if (choix == 1) retirees = {"ColAbsenceEleveAouR", "ColAbsenceEleveMatiere"};
    if (choix == 2)
        retirees = {"ColAbsenceEleveAouR", "ColAbsenceEleveOuverture", "ColAbsenceEleveDJBrute", "ColAbsenceEleveDJCalc",
                    "ColAbsenceEleveDJBull", "ColAbsenceEleveRece", "ColAbsenceEleveHorsEtab", "ColAbsenceEleveSante"};
    for (const char* nom : retirees) ModifierDrapeauxColonneListe(g, nom, false, kColonneDisponible);
    const std::string libelle = choix == 2 ? TraduireCle("EcnAffGrilleAbsRetEleveDuree") : TraduireCle("TvlConstHeures") + " " + TraduireCle("TvlConstCours");
    TPositionSauvee garde(CatalogueColonnesListes);
    // The hours column's captions follow the choice, cut to 5 and 21 characters, and the changed
    // row has to be written while it is still the current one. LibelleCourtAbsRet reads the short
    // one back for narrow headings.
    if (ChercherColonneListe(g, "ColAbsenceEleveHeures")) {
        LigneCouranteColonnes().LibelleCourt.Affecter(std::string_view(libelle).substr(0, 5));
        LigneCouranteColonnes().LibelleLong.Affecter(std::string_view(libelle).substr(0, 21));
        StockageModifierRecord(CatalogueColonnesListes);
    }
}

void TFicheListeAbsRet::AppliquerCatalogue() {
    auto* l = ListeAbsRet->Liste;
    // The list is hidden while its columns change and shown again only if it was not hidden
    // itself. In Qt, isHidden() stays false for a widget whose parent alone is hidden, whereas
    // isVisible() would then make the list look hidden and leave it so.
    const bool cachee = ListeAbsRet->isHidden();
    ListeAbsRet->hide();
    AppliquerCatalogueAListe(kGenreColonnesFicheListeAbsRet, l);
    FusionnerTitres();
    if (!cachee) ListeAbsRet->show();
    ListeAbsRet->ReplacerCurseurs();
}

// Recomputes the merge codes from the columns shown and their present order. It has to run again
// after each move or catalogue change, since a group covers neighbouring columns.
void TFicheListeAbsRet::FusionnerTitres() {
    auto* l = ListeAbsRet->Liste;
    if (l->FixedRows() != 2) return;
    std::vector<std::string> affichees;
    for (int p = 1; l->LireNumeroColonneAffichee(p) > 0; ++p) affichees.push_back(l->LireNomColonneAffichee(p));
    // Both heading rows are cleared for each column, hidden ones included, so no code from the
    // former order stays behind.
    for (int k = 1; k <= l->LireNombreColonnes(); ++k) {
        l->FusionnerCellule(l->LireNomColonne(k), 0, 0);
        l->FusionnerCellule(l->LireNomColonne(k), 0, 1);
    }
    // In the second row each member gets a code of its own, from 101 up, so that neighbouring
    // captions do not merge: three half-day and three status columns take 101 to 106. In the first
    // row the members share groupe + 1, and the added 1 keeps group 0 apart from the 0 that means
    // no merging.
    int rang = 100;
    for (int groupe : {int(kGroupeDemiJourneesAbsRet), int(kGroupeStatutsAbsRet)}) {
        const GroupeTitreAbsRet t = LignesAbsRetGroupeTitre(groupe, affichees);
        if (t.Code == 0) continue;
        // Premier is an index from 0 into the displayed columns, and the second test keeps a group
        // from running past the last of them.
        for (int i = t.Premier; i < t.Premier + t.Nombre && i < int(affichees.size()); ++i) {
            l->FusionnerCellule(affichees[size_t(i)], groupe + 1, 0);
            l->FusionnerCellule(affichees[size_t(i)], ++rang, 1);
        }
    }
}

void TFicheListeAbsRet::ColonneDeplacee() {
    // The new order is written to the catalogue first; the headings are then merged again, as the
    // move may have split a group or brought it together.
    DialoguesEcrans.EcrireRangs(kGenreColonnesFicheListeAbsRet, *ListeAbsRet->Liste);
    FusionnerTitres();
    ListeAbsRet->Invalidate();
}

void TFicheListeAbsRet::LargeurColonneChangee(int numero) {
    if (!CatalogueColonnesListes) return;
    const std::string nom = ListeAbsRet->LireNomColonne(numero);
    TPositionSauvee garde(CatalogueColonnesListes);
    if (!ChercherColonneListe(kGenreColonnesFicheListeAbsRet, nom)) return;
    // Widths are kept per screen width class, with indexes 0 to 9, so a width set on one screen
    // size leaves the others alone. Without a layout, class 0 is used.
    const int classe = DispositionFenetrePrincipale ? ClasseLargeurEcran(*DispositionFenetrePrincipale) : 0;
    if (classe < 0 || classe >= 10) return;
    LigneCouranteColonnes().Largeurs[classe] = ListeAbsRet->LireLargeurColonne(numero);
    StockageModifierRecord(CatalogueColonnesListes);
    Disposer();
}

void TFicheListeAbsRet::SButtonEditerColonnesAbsencesElevesClick() {
    // An entry still open in a cell is ended first; when this call returns true the click is
    // dropped and the column editor does not open.
    if (TerminerChampSaisieActif(false)) return;
    OuvrirEditionDesListesAbsences();
    AppliquerCatalogue();
    Disposer();
}

// ---------------------------------------------------------------- columns

void TFicheListeAbsRet::DeclarerColonnes() {
    // The selection goes before the columns it was made with. The drawing and heading functions
    // capture the choice, so this has to run again whenever the choice changes.
    ListeAbsRet->ViderSelection();
    ListeAbsRet->SupprimerColonnes();
    const int choix = ChoixListeAbsRet();
    const ColonnesDuChoixAbsRet cols = ColonnesDuChoix(choix);
    for (size_t i = 0; i < cols.Nombre; ++i) {
        const ColonneFicheListeAbsRet& col = cols.Debut[i];
        const std::string nom = col.Nom;
        // choice 1 lists the hours without their entry
        const char* hint = HintColonneAbsRet(nom, choix);
        ListeAbsRet->AjouterColonne(
            nom, col.Largeur,
            [nom, choix](TVyxCustomList* l, int c, int row, TRect& r, TListVyxDrawState) { DessinerTitreAbsRetListe(l, c, row, r, nom, choix); },
            nullptr,
            [this, nom](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) {
                DessinerCelluleAbsRetListe(*this, l, row, r, etat, nom);
            },
            EditionAbsRet(col.Action), hint ? TraduireCle(hint) : std::string());
        // Matches EditionAbsRet, which gives a null handler for Aucune: such a column is not
        // offered for editing.
        ListeAbsRet->DefinirColonneNommeeEditable(nom, col.Action != A::Aucune);
    }
    auto* l = ListeAbsRet->Liste;
    // Choices 0 and 1 hold the half-day and status columns, whose group titles need a second
    // heading row. The other choices have one.
    const int fixes = choix <= 1 ? 2 : 1;
    // The row count is raised first if needed, so that the fixed rows never outnumber the rows.
    // The final count adds the heading: 30 rows of data under two heading rows make 32.
    if (l->RowCount() < fixes) l->SetRowCount(fixes);
    l->SetFixedRows(fixes);
    l->SetRowCount(fixes + int(LignesAbsRetNombre()));
    l->SetFixedCols(0);
    l->Ctl3D = false;
    ListeAbsRet->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    ListeAbsRet->DefinirLibelleTri(2, TraduireCle("TvlConstTri2A"));
    const auto [tri1, tri2] = ColonnesTriAbsRet(choix);
    ListeAbsRet->DefinirColonneTri(1, tri1);
    ListeAbsRet->DefinirColonneTri(2, tri2);
    // Without the right to edit, all four options go, multiple selection included.
    l->SetVyxOptions(Modifiable() ? TVyxOptions(AvecMultiSelec | AvecSuppression | AvecModification | AvecDeplacement) : TVyxOptions(0));
    ListeAbsRet->Invalidate();
    // Comes last because the catalogue acts on the declared columns, and because merging the
    // titles does nothing until the two fixed rows are set.
    AppliquerCatalogue();
}

// ---------------------------------------------------------------- list events

void TFicheListeAbsRet::BrancherListe() {
    auto* l = ListeAbsRet;
    // The list may move to a row only if a record is read there; headings and rows past the end
    // give null and stop it.
    l->SurAccederAuPremier = [this](TObject*, TListCoord c) { return LigneDeLaRangee(c.Y) != nullptr; };
    l->SurAvancer = [this](TObject*, TListCoord c) { return LigneDeLaRangee(c.Y) != nullptr; };
    // Nothing to save or restore: the rows are reached by position, not through a table's current
    // record.
    l->SurSauverPointeurs = [](TObject*) {};
    l->SurRestaurerPointeurs = [](TObject*) {};
    l->SurSelection = [this](TObject*) { SurSelection(); };
    l->SurRequeteSuppression = [this](TObject*, TListCoord) { return Modifiable(); };
    l->SurSuppression = [this](TObject*) { SurSuppression(); };
    // Changing the sort columns and reversing the direction both lead to a full sort, which reads
    // the sort columns from the list again.
    l->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { SurTrierColonnes(); };
    l->SurInverserTri = [this](TObject*, TypeTrisChanges) { SurTrierColonnes(); };
    l->SurAccederInfoFantome = [this](TObject*, int col, int row) { return SurAccederInfoFantome(col, row); };
    l->SurParseur = [this](TObject*, const std::string& texte) { return SurParseur(texte); };
    l->OnColumnMoved = [this](TObject*, int, int) { ColonneDeplacee(); };
    l->SurTailleColonneChangee = [this](TObject*, int numero) { LargeurColonneChangee(numero); };
    l->Liste->OnMouseMove = [this](TObject*, TShiftState etat, int x, int y) {
        AfficherInfoFantomeListeTriee(ListeAbsRet, etat, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = ListeAbsRet->LireNomColonneAffichee(colonne);
            std::string texte;
            // A negative row becomes position 0 instead of wrapping to a huge unsigned number.
            if (const auto l = LigneAbsRetALaPosition(uint32_t(std::max(0, ligne)))) {
                if (nom == "ColAbsenceEleveNomEleve") texte = NomPrenomAbsRet(l->Eleve);
                else if (nom == "ColAbsenceEleveMotif") {
                    const MotifVuFicheListeAbsRet m = MotifDeLaLigneAbsRet(*l);
                    if (m.Existe) texte = m.Code + " - " + m.Libelle;
                } else if (nom == "ColAbsenceEleveRegimeEleve" || nom == "ColAbsenceEleveCommentaire")
                    texte = LignesAbsRetTexteCellule(*l, nom, ClasseTailleFicheListeAbsRet());
            }
            // Set even when empty, so the hint of the previous cell does not linger over a column
            // that has none.
            ListeAbsRet->Liste->SetHint(texte);
        });
    };
}

void TFicheListeAbsRet::SurSelection() {
    ActualiserNombreSelection();
    if (ListeAbsRet->NombreLignesSelectionnees() > 0)
        if (const auto l = LigneAbsRetALaPosition(uint32_t(ListeAbsRet->LigneSelectionnee(1)))) {
            SelectionRessources[kVueRessourceEleves].Courant = l->Eleve;
            if (TTableStockage* te = UniteEleves().Table()) StockageAllerAuRecord(te, l->Eleve);
            AllerALaSourceAbsRet(*l);
        }
    // Called with an empty selection too, so the contacts follow when the last row is deselected.
    AfficherContactsEtResponsables();
}

void TFicheListeAbsRet::SurSuppression() {
    if (!Modifiable() || ListeAbsRet->NombreLignesSelectionnees() == 0) return;
    // several rows chosen: all of them go, after the question that counts them
    if (ListeAbsRet->NombreLignesSelectionnees() > 1) return ListeAbsRetSupprimerSelection();
    if (AfficherMessage(true, TraduireCle("TvlConstSupprimerSelection"), "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    // The row is read after the question has been answered, and its kind then picks the table to
    // delete from. A kind without a case, such as boarding, leaves everything as it was.
    const auto l = LigneAbsRetALaPosition(uint32_t(ListeAbsRet->LigneSelectionnee(1)));
    if (!l) return;
    switch (l->Genre) {
    case kLigneAbsRetAbsence: AbsencesSupprimerParNumero(l->Source); break;
    case kLigneAbsRetRetard: RetardsSupprimerParNumero(l->Source); break;
    case kLigneAbsRetRepas: SupprimerAbsenceRepasNumero(l->Source); break;
    case kLigneAbsRetInfirmerie: SupprimerPassageInfirmerieNumero(l->Source); break;
    default: return;
    }
    // The selection is emptied and not restored as after an edit: its record is gone, and the same
    // position would now designate another row.
    ListeAbsRet->ViderSelection();
    Reconstruire();
    ActualiserTitre();
    ActualiserNombreSelection();
    Disposer();
}

void TFicheListeAbsRet::SurTrierColonnes() {
    // The order matters: the selection is memorised while the positions still match, the cached
    // row is dropped because its position now holds another one, and only then are the records
    // found again at their new places.
    ListeAbsRetMemoriserSelection();
    LignesAbsRetTrier(ListeAbsRet->LireColonneTri(1), ListeAbsRet->LireColonneTri(2), false);
    PositionLue = 0;
    LigneLue.reset();
    ListeAbsRetRestaurerSelection();
    ListeAbsRet->Invalidate();
}

// Returns the display position to jump to, or -1 when no name matches or no pupil from there on
// has a row. The guard puts the pupils table back where it was.
int TFicheListeAbsRet::SurParseur(const std::string& texte) {
    TTableStockage* te = UniteEleves().Table();
    if (!te) return -1;
    TPositionSauvee garde(te);
    if (!ElevesTrouverParNomSeul(texte)) return -1;
    // from the pupil found on, in name order, the first who has rows
    for (bool suite = true; suite; suite = StockageAllerAuSuivant(te, kIndexNomsElevesAbsRet)) {
        // Tested before moving on, so the pupil found is tried first; position 0 means he has no
        // row. If he has none and the next pupil's first row is at position 12, the result is 12.
        if (const uint32_t p = PremierePositionEleveAbsRet(StockageNumeroRecordCourant(te))) return int(p);
    }
    return -1;
}

std::string TFicheListeAbsRet::SurAccederInfoFantome(int, int row) {
    // This row number counts the heading, unlike the position used by the mouse hint in
    // BrancherListe, so it goes through LigneEditee.
    const auto l = LigneEditee(ListeAbsRet->Liste, row);
    if (!l) return {};
    return NomPrenomAbsRet(l->Eleve) + " -- " + LignesAbsRetTexteDate(*l, ClasseTailleFicheListeAbsRet());
}

} // namespace tvl
