// The list under the pupil absence grid: the shown pupils' records of the entry kind in the selected
// week, edited in place, and the text operations that the recaps and letters share. The letter and
// SMS columns are declared here; communication draws and edits them (EnvoisListeAbsRet.h).
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/EtatFenetre.h"
#include "controls/Patience.h"
#include "controls/Ressources.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/Couleurs.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EnvoisListeAbsRet.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/SaisiePassageInfirmerie.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "schoollife/absence/LignesAbsRet.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/ReglesAbsences.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {

using namespace vcl;

namespace {

// DT_VCENTER works only together with DT_SINGLELINE, so the two stay paired in the three formats.
// DT_NOPREFIX draws an ampersand in a name or a reason as it is, instead of underlining the next
// letter.
constexpr uint32_t kFormatListeAbsRet = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatDroiteAbsRet = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatCentreAbsRet = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
// A TColor holds blue, green and red from its high byte to its low one, so 0x0000FFFF is full
// green and full red, which is yellow.
constexpr TColor kJauneSemaineAbsRet = 0x0000FFFF;

// A column of the list: its name, its widths by size class 1 to 6, its titles (row 1 key; the group
// of row 0 it stands under, 0 when the title spans both rows; the group's key, "" for the week), its
// hint and, for the sending columns, the image of its row 1 title (none when it has a key).
struct ColonneAbsRet {
    // The name identifies a column only within its entry kind: "4" is the course hours of an
    // absence, the subject of a lateness and the reason of an exclusion. A test on a name has to
    // test the kind as well.
    const char* Nom;
    // Indexed by size class minus one; classes above 6 use the last width.
    std::array<int, 6> Largeurs;
    const char* Titre;
    // The number also goes to the list as the merge number of row 0, so neighbouring columns with
    // the same number share one heading cell. Two unrelated groups of one list must not have the
    // same number.
    int Groupe;
    const char* TitreGroupe;
    const char* Hint;
    // Defaulted so that the tables below can leave it out; a column without an image draws its
    // title text.
    const char* Image = nullptr;
};

// Width sets shared by columns of several tables: changing one resizes the columns that name it.
constexpr std::array<int, 6> kEtroite{34, 36, 38, 40, 44, 48}, kChiffre{40, 42, 46, 50, 56, 60},
    kNomAbsRet{110, 120, 130, 150, 160, 170}, kMotifAbsRet{100, 110, 120, 140, 160, 180};

// The array's order is the order in which the columns are declared, not that of their names: "6",
// the settled mark, comes after "12". Editing, drawing and hints find a column by its name, so a
// row can be moved here without touching them, whereas renaming one means changing those tests
// too.
const ColonneAbsRet kColonnesAbsences[] = {
    {"1", kNomAbsRet, "EcnAffGrilleAbsenceEleveNom", 1, "", ""},
    {"2", {110, 120, 140, 200, 220, 240}, "EcnAffGrilleAbsenceEleveDate", 1, "", ""},
    {"3", kMotifAbsRet, "EcnAffGrilleAbsenceEleveMotif", 1, "", ""},
    {"4", kChiffre, "EcnAffGrilleAbsenceEleveHeuresCours", 0, "", "EcnAffGrilleAbsenceEleveHintHCours"},
    {"5", kEtroite, "EcnAffGrilleAbsRetEleveOuv", 0, "", "EcnAffGrilleAbsenceEleveHintAbsOuverte"},
    {"7", kChiffre, "EcnAffGrilleAbsenceEleveDemiJourBrut", 2, "EcnAffGrilleAbsenceEleveNDemiJournee", "EcnAffGrilleAbsenceEleveHintDJBrutes"},
    {"8", kChiffre, "EcnAffGrilleAbsenceEleveDemiJourCal", 2, "EcnAffGrilleAbsenceEleveNDemiJournee", "EcnAffGrilleAbsenceEleveHintDJCalc"},
    {"9", kChiffre, "EcnAffGrilleAbsenceEleveJourBul", 2, "EcnAffGrilleAbsenceEleveNDemiJournee", "EcnAffGrilleAbsenceEleveHintDJBul"},
    {"10", kChiffre, "EcnAffGrilleAbsenceEleveRecevable", 3, "EcnAffGrilleAbsenceEleveStatuts", "EcnAffGrilleAbsenceEleveHintRecevable"},
    // "établissement" on the title's second line, whole
    {"11", {60, 62, 66, 70, 76, 82}, "EcnAffGrilleAbsenceEleveHorsEtablissement", 3, "EcnAffGrilleAbsenceEleveStatuts", "EcnAffGrilleAbsenceEleveHintHorsEtab"},
    {"12", kChiffre, "EcnAffGrilleAbsenceEleveSante", 3, "EcnAffGrilleAbsenceEleveStatuts", ""},
    {"6", kEtroite, "EcnAffGrilleAbsRetEleveRA", 0, "", "EcnAffGrilleAbsenceEleveHintAbsReglee"},
};
// The numbers do not match those of the absences: here "3" is the duration and "5" the reason,
// while "6" is the settled mark in both tables.
const ColonneAbsRet kColonnesRetards[] = {
    {"1", kNomAbsRet, "EcnAffGrilleAbsRetEleveNom", 1, "", ""},
    {"2", {90, 100, 110, 120, 130, 140}, "EcnAffGrilleAbsRetEleveDebutRetard", 1, "", ""},
    {"3", kChiffre, "EcnAffGrilleAbsRetEleveDuree", 0, "", ""},
    {"4", kMotifAbsRet, "EcnAffGrilleAbsRetEleveMatiere", 0, "", ""},
    {"5", kMotifAbsRet, "EcnAffGrilleAbsRetEleveMotif", 0, "", ""},
    {"6", kEtroite, "EcnAffGrilleAbsRetEleveRA", 0, "", ""},
};
const ColonneAbsRet kColonnesExclusions[] = {
    {"1", {130, 140, 150, 150, 160, 170}, "EcnAffGrilleAbsRetEleveNom", 1, "", ""},
    {"2", {130, 140, 150, 150, 160, 170}, "EcnAffGrilleAbsRetEleveDate", 1, "", ""},
    {"3", {50, 55, 60, 60, 65, 70}, "EcnAffGrilleAbsRetEleveDuree", 0, "", ""},
    {"4", {160, 180, 200, 200, 220, 240}, "EcnAffGrilleAbsRetEleveMotif", 4, " ", ""},
};
// These names are words, so the tests on "1" to "12" do not match them; the pupil's name column is
// tested as "ColInfNom" next to "1".
const ColonneAbsRet kColonnesInfirmerie[] = {
    {"ColInfNom", {130, 140, 150, 150, 160, 170}, "EcnAffGrilleAbsRetEleveNom", 1, "", ""},
    {"ColInfDate", {160, 180, 200, 200, 220, 240}, "EcnAffGrilleAbsRetEleveDate", 1, "", ""},
    {"ColInfDuree", {50, 55, 60, 60, 65, 70}, "EcnAffGrilleAbsRetEleveDuree", 0, "", ""},
    {"ColInfAccomp", {160, 180, 200, 200, 220, 240}, "EcnAffGrilleAbsRetEleveAccompagnateur", 0, "", ""},
    {"ColInfComm", {160, 180, 200, 200, 220, 240}, "EcnAffGrilleAbsRetEleveCommentaire", 0, "", ""},
};

// The letter and SMS columns after those of the absences or of the lateness (names of the lateness
// where they differ); letters in group 5, SMS in group 6.
constexpr std::array<int, 6> kModeleEnvoi{64, 70, 76, 84, 92, 100}, kDateEnvoi{52, 54, 56, 60, 64, 70};
// These continue after groups 1 to 4 of the tables above and have to differ from them, since the
// sending columns are declared in the same list and merged by these numbers.
constexpr int kGroupeCourriersAbsRet = 5, kGroupeSMSAbsRet = 6;
// One sending column for both kinds: the whole description is that of the absences, and a lateness
// replaces only the name (and, for the immediate SMS, the hint) in a copy made when the columns
// are declared.
struct ColonneEnvoi {
    ColonneEnvoiAbsRet Genre;
    ColonneAbsRet Absence;
    const char* NomRetard;
};
// The names move with the kind because the lateness table stops at "6": the letter type is "13"
// for an absence and "7" for a lateness, while "7" in the absences is the raw half-days. The entry
// kind is therefore needed to look one up.
const ColonneEnvoi kColonnesEnvoi[] = {
    {ColonneEnvoiAbsRet::LettreType,
     {"13", kModeleEnvoi, "EcnAffGrilleAbsenceEleveLettreType", kGroupeCourriersAbsRet, "EcnAffGrilleAbsenceEleveCourrierAEnvoyer", ""},
     "7"},
    {ColonneEnvoiAbsRet::Echeance,
     {"14", kDateEnvoi, "EcnAffGrilleAbsenceEleveEcheance", kGroupeCourriersAbsRet, "EcnAffGrilleAbsenceEleveCourrierAEnvoyer", ""},
     "8"},
    {ColonneEnvoiAbsRet::EnvoiLettre,
     {"ColPubli", kEtroite, "", kGroupeCourriersAbsRet, "EcnAffGrilleAbsenceEleveCourrierAEnvoyer", "EcnAffGrilleAbsenceEleveHintEnvoiImmediat",
      "ENVELOPPE"},
     "ColPubli"},
    {ColonneEnvoiAbsRet::SMSType,
     {"16", kModeleEnvoi, "EcnAffGrilleAbsRetEleveSMSType", kGroupeSMSAbsRet, "EcnAffGrilleAbsRetEleveSMSAEnvoyer", ""},
     "16"},
    {ColonneEnvoiAbsRet::EnvoiSMS,
     {"ColPubliSMS", kEtroite, "", kGroupeSMSAbsRet, "EcnAffGrilleAbsRetEleveSMSAEnvoyer",
      "EcnAffGrilleAbsRetEleveHintEnvoiSMSImmediatAbsence", "ENVOISMS"},
     "ColPubliSMS"},
};

// What communication registered for those columns.
EnvoisListeAbsRet& EnvoisInscrits() {
    // A local static is built at the first call, so the registration can run before or after other
    // static objects are built. The reference is to the single shared instance, which the
    // registration replaces as a whole.
    static EnvoisListeAbsRet e;
    return e;
}
bool EstColonneSMS(ColonneEnvoiAbsRet c) { return c == ColonneEnvoiAbsRet::SMSType || c == ColonneEnvoiAbsRet::EnvoiSMS; }

// The sending column of that name for the entry kind, or none.
const ColonneEnvoi* ColonneEnvoiNommee(uint8_t genre, const std::string& nom) {
    // The comparison below treats every kind but absence as lateness, so the other kinds have to
    // leave first.
    if (genre != kSaisieAbsence && genre != kSaisieRetard) return nullptr;
    for (const ColonneEnvoi& c : kColonnesEnvoi)
        if (nom == (genre == kSaisieAbsence ? c.Absence.Nom : c.NomRetard)) return &c;
    return nullptr;
}

// A view of one of the constant tables above: it owns nothing and stays valid for the whole run.
struct ColonnesDuGenre {
    const ColonneAbsRet* Debut;
    size_t Nombre;
};
ColonnesDuGenre ColonnesAbsRet(uint8_t genre) {
    switch (genre) {
    case kSaisieRetard: return {kColonnesRetards, std::size(kColonnesRetards)};
    case kSaisieExclusion: return {kColonnesExclusions, std::size(kColonnesExclusions)};
    case kSaisieInfirmerie: return {kColonnesInfirmerie, std::size(kColonnesInfirmerie)};
    // Absences come through here, and so would an unexpected kind, which means a caller gets a
    // usable table in every case.
    default: return {kColonnesAbsences, std::size(kColonnesAbsences)};
    }
}

int ClasseTailleAbsRet() {
    // Before the main window has its layout the smallest class is used, so widths can be asked for
    // at any time.
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(c, 1, 9);
}
// Class 1 reads index 0, class 6 index 5, and classes 7 to 9 also index 5; the lower bound of the
// clamp keeps the index from going below 0.
int LargeurColonneAbsRet(const ColonneAbsRet& c) { return c.Largeurs[size_t(std::min(ClasseTailleAbsRet(), 6) - 1)]; }

size_t NombreElevesAbsRet() { return ElevesGrilleAbsence().size(); }

// The week's rows come first in order 1; a list row maps to the position row - fixed rows + 1.
const LigneEvenementEleve* LigneSemaine(const TVyxCustomList* l, int row) {
    // With the two heading rows, list row 2 gives position 1 and list row 1 gives 0. The test on n
    // comes before the unsigned conversion, which would turn a heading row's -1 into a huge
    // position.
    const int n = row - l->FixedRows() + 1;
    const LigneEvenementEleve* ligne = n >= 1 ? LigneEvenementALaPosition(kIndexEvenementsDansPeriode, uint32_t(n)) : nullptr;
    // The index goes on past the week's rows to those outside it, so a position that exists is not
    // enough: the flag must be set too. The result is null for headings, for rows past the end and
    // for rows outside the week, and callers test it.
    return ligne && ligne->DansPeriode ? ligne : nullptr;
}

// The row's source record and pupil made current.
bool AllerALaSourceEtALEleve(const LigneEvenementEleve& ligne) {
    // The mutators and the teacher's rights work on current records, so the edits call this first.
    // When the second move fails the source record may already be current, which is why callers
    // stop on false.
    if (!EvenementAllerALaSource(ligne)) return false;
    const uint32_t eleve = EleveDeLaLigneEvenement(ligne);
    // Pupil 0 means the row has none, and the table is tested before it is used.
    return eleve != 0 && UniteEleves().Table() && StockageAllerAuRecord(UniteEleves().Table(), eleve);
}

std::string NomEleveLigne(const LigneEvenementEleve& ligne) {
    std::string t;
    if (const uint32_t eleve = EleveDeLaLigneEvenement(ligne)) LireNomPrenomEleve(eleve, t);
    return t;
}


std::string DateCourte(double date) { return FormaterDateHeure("dd/mm", date); }
std::string JourEtDate(double date) { return FormaterDateHeure("ddd", date) + " " + FormaterDateHeure("dd/mm", date); }
std::string DebutDeCreneau(uint32_t place) { return AbsenceTexteHeureDebutDePlace(place); }
std::string FinDeCreneau(uint32_t place) { return AbsenceTexteHeureFinDePlace(place); }

// The defaults describe a row without a reason: the white square does not show on the white cell
// and both texts are empty. Existe tells that case from a reason whose label is empty.
struct MotifVu {
    TColor Couleur = clWhite;
    std::string Libelle, Code;
    bool Existe = false;
};
MotifVu MotifDeLaLigne(const LigneEvenementEleve& l) {
    MotifVu m;
    // The row holds a signed number; zero and below mean no reason, and the test keeps a negative
    // one out of the unsigned conversions below.
    if (l.Motif <= 0) return m;
    // Absence and lateness reasons are in separate tables, so the same number means two different
    // reasons and the row's kind selects the table. Other kinds, and a reason whose record is not
    // found, keep the defaults.
    if (l.Genre == kEvenementAbsence) {
        if (const auto r = LireEnregistrement<MotifAbsence>(uint32_t(l.Motif)))
            m = {TColor(r->Couleur), r->Libelle.Texte(), r->Code.Texte(), true};
    } else if (l.Genre == kEvenementRetard) {
        if (const auto r = LireEnregistrement<MotifRetard>(uint32_t(l.Motif)))
            m = {TColor(r->Couleur), r->Libelle.Texte(), r->Code.Texte(), true};
    }
    return m;
}

void DessinerTitreAbsRet(TVyxCustomList* l, int col, int row, TRect& r, const std::string& nom, const std::string& texte, bool semaine,
                         const char* image = nullptr) {
    // The cast is not checked at run time: the list passed has to be a TVyxStringList, as the one
    // inside ListeAbsRet is.
    auto* sl = static_cast<TVyxStringList*>(l);
    TRect t = r;
    // The drawing callback counts columns from 0 and the string list from 1, hence col + 1. The
    // rectangle grows to the whole merged cell, so each column of a group paints the same complete
    // title whichever one is repainted.
    sl->EtendreCelluleFusionnee(nom, col + 1, row, t);
    TCanvas& c = l->Canvas();
    c.Brush.Color = semaine ? kJauneSemaineAbsRet : l->FixedColor();
    c.FillRect(t);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    // An image is centred by half the space left on each axis. If the resource cannot be loaded,
    // the heading keeps its background and border only.
    if (image) {
        const QImage i = LoadResource(image, TResourceType::Bitmap);
        if (!i.isNull()) c.Draw(t.Left + (t.Width() - i.width()) / 2, t.Top + (t.Height() - i.height()) / 2, i);
    } else {
        DessinerTexteCentreMultiligne(c, t, texte, l->isEnabled());
    }
    // Only the bottom and right edges are drawn; the left neighbour's right edge closes the cell
    // on the other side, which avoids double lines.
    c.Pen.Color = clGray;
    c.MoveTo(t.Left, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Bottom - 1);
    c.LineTo(t.Right - 1, t.Top - 1);
}

// "Semaine du " first day " au " last day.
std::string TexteSemaineListeAbsRet() {
    // Weeks count from 1 and places from 0, so week 3 starts at place 2 times the places of a
    // week. A week of 0 is raised to 1, since 0 - 1 would wrap to a huge unsigned place.
    const int32_t semaine = std::max(1, EtatAbsRet().SemaineCourante);
    const double debut = ConvertirPlaceEnDate(uint32_t(semaine - 1) * uint32_t(PlacesParSemaineGrille()));
    // Dates are doubles counted in days, so adding 6 to the first day gives the seventh.
    return TraduireCle("EcnAffGrilleAbsRetEleveSemaineDu") + FormaterDateHeure("dd/mm/yyyy", debut) +
           TraduireCle("EcnAffGrilleAbsRetEleveSemaineAu") + FormaterDateHeure("dd/mm/yyyy", debut + 6);
}

// The reason cell: a square of the reason's colour, then its label (its short label in the yearly list).
void DessinerMotifAbsRet(TCanvas& c, const TRect& r, bool choisie, const MotifVu& m, const std::string& texte, int retrait) {
    c.Brush.Color = clWhite;
    c.FillRect(r);
    // The indent narrows the mark but not its height: in a cell 20 pixels high it is 16 by 16 with
    // no indent and 13 by 16 with an indent of 3. The lower bound of 0 keeps a very low row from
    // giving a reversed rectangle.
    const int cote = std::max(0, r.Height() - 4 - retrait);
    const TRect carre = Rect(r.Left + 2, r.Top + 2, r.Left + 2 + cote, r.Top + 2 + std::max(0, r.Height() - 4));
    c.Brush.Color = m.Couleur;
    c.FillRect(carre);
    TRect reste = r;
    reste.Left = carre.Right + 2;
    // A selected row is shown by filling the rest of the cell with the reason's own colour, not
    // with the list's highlight, so the text colour has to be chosen for contrast with it.
    c.Brush.Color = choisie ? m.Couleur : clWhite;
    c.FillRect(reste);
    c.Font.SetColor(choisie ? CouleurTexteContrastee(m.Couleur) : clBlack);
    DessinerTexteCellule(c, reste, 0, 0, texte, kFormatListeAbsRet);
}

// Every edit asks the entry right first and, for a connected teacher, his right on the record.
bool DroitSurLaLigne(const TFicheGrilleAbsRet& f, const LigneEvenementEleve& ligne, bool verifierProfesseur) {
    // Consultation access refuses even when the entry right is given, and both tests come before
    // any question about the teacher.
    if (!AdministrationEcrans.AutoriseSaisieAbsences() || AdministrationEcrans.AccesConsultation()) return false;
    if (!verifierProfesseur || !ModeEnseignant()) return true;
    // The teacher's tests take no row: they judge the current record. The caller must have made
    // the row's source current with AllerALaSourceEtALEleve, otherwise the answer would be about
    // another record.
    switch (ligne.Genre) {
    case kEvenementAbsence: return f.ProfesseurPeutModifierAbsence();
    case kEvenementRetard: return f.ProfesseurPeutModifierRetard();
    case kEvenementPunition: return f.ProfesseurPeutModifierExclusion();
    case kEvenementPassage: return f.ProfesseurPeutModifierPassage();
    default: return false;
    }
}

void ReconstruireApresModification(TFicheGrilleAbsRet& f) { f.ReconstruireListesAbsRet(); }

// A toggle column: the flag of the row's record inverted through its mutator.
TEditionColonne EditionBascule(bool (*modifier)(), bool verifierProfesseur, bool droitRequis = true) {
    // The returned function runs at a later click, when this call has long ended, so its settings
    // are captured by value.
    return [=](TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
        TFicheGrilleAbsRet* f = FicheGrilleAbsRet();
        const LigneEvenementEleve* ligne = LigneSemaine(l, row);
        if (!f || !ligne || !AllerALaSourceEtALEleve(*ligne)) return;
        if (droitRequis && !DroitSurLaLigne(*f, *ligne, verifierProfesseur)) return;
        if (AdministrationEcrans.AccesConsultation()) return;
        // The two lists are rebuilt only when the mutator returns true; after that the row pointer
        // read above must not be used any more, as it belongs to the old rows.
        if (modifier()) ReconstruireApresModification(*f);
    };
}

// These five helpers read the flag of the current record at the moment of the click and pass its
// opposite, so they are correct only after EditionBascule has made the row's source current. Going
// through the mutator rather than writing the field leaves the table's own rules in one place.
bool BasculerRecevable() { return AbsenceModifierRecevabilite(!AbsenceCourante().Recevable); }
bool BasculerHorsEtablissement() { return AbsenceModifierHorsEtablissement(!AbsenceCourante().HorsEtablissement); }
bool BasculerSante() { return AbsenceModifierCauseSante(!AbsenceCourante().CauseSante); }
bool BasculerRegleAbsence() { return AbsenceModifierReglement(!AbsenceCourante().Regle); }
bool BasculerRegleRetard() { return RetardModifierReglement(!RetardCourant().Regle); }

void EditerJoursBulletin(TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    TFicheGrilleAbsRet* f = FicheGrilleAbsRet();
    const LigneEvenementEleve* ligne = LigneSemaine(l, row);
    if (!f || !ligne || !AllerALaSourceEtALEleve(*ligne) || !DroitSurLaLigne(*f, *ligne, true)) return;
    // The row holds hundredths while the entry shows half-days: 150 becomes "1,50", then "1.50",
    // since the entry mask uses a point. What is typed is brought back to a point in the same way
    // before it is read.
    const int32_t actuel = ligne->DemiJourneesBulletin;
    std::string texte = TexteCentiemesAbsRet(actuel);
    std::replace(texte.begin(), texte.end(), ',', '.');
    const TRect r = l->CalculerRectangleCellule(col, row);
    if (!SaisirNombreDansRectangle(l->Controle(), TTypeDonnee::tdReel, r, "##0.00", false, true, true, TesterToucheEntree, touche,
                                   texte, false))
        return;
    std::replace(texte.begin(), texte.end(), ',', '.');
    // The value is in half-days and the record takes hundredths, hence the factor 100 below. The
    // tiny addition there makes up for binary rounding: 0.29 times 100 comes out just under 29 and
    // would be cut to 28 without it, while 1.239 is still cut to 123.
    double valeur = 0;
    // A text that is not a number, or a negative one, leaves the record as it was.
    if (!EssayerTexteEnReel(texte, valeur) || valeur < 0) return;
    // The row is looked up again by its list position and its source made current again, so
    // neither the pointer nor the cursors from before the entry are relied on when the change is
    // written.
    ligne = LigneSemaine(l, row);
    if (!ligne || !AllerALaSourceEtALEleve(*ligne)) return;
    // The entered half-days, their fraction beyond hundredths dropped.
    if (AbsenceModifierDJBulletin(int32_t(valeur * 100 + 1e-6))) ReconstruireApresModification(*f);
}

void EditerDureeRetard(TVyxCustomList* l, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    TFicheGrilleAbsRet* f = FicheGrilleAbsRet();
    // One pointer gathers three refusals: no window, consultation access, or a row that is not in
    // the week.
    const LigneEvenementEleve* ligne = f && !AdministrationEcrans.AccesConsultation() ? LigneSemaine(l, row) : nullptr;
    if (!ligne || !AllerALaSourceEtALEleve(*ligne)) return;
    std::string texte = std::to_string(std::max(0, RetardCourant().Duree));
    const TRect r = l->CalculerRectangleCellule(col, row);
    if (!SaisirNombreDansRectangle(l->Controle(), TTypeDonnee::tdEntier, r, "##0", false, true, true, TesterToucheEntree, touche,
                                   texte, false))
        return;
    int32_t minutes = 0;
    // An empty or unreadable entry counts as 0 minutes here, unlike the report half-days, where it
    // cancels the change.
    if (!EssayerTexteEnEntier(texte, minutes)) minutes = 0;
    ligne = LigneSemaine(l, row);
    if (!ligne || !AllerALaSourceEtALEleve(*ligne)) return;
    if (RetardModifierDuree(minutes > 0 ? minutes : 0)) ReconstruireApresModification(*f);
}

// The open mark: only the pupil's last absence is closed or reopened.
void EditerOuverture(TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    TFicheGrilleAbsRet* f = FicheGrilleAbsRet();
    const LigneEvenementEleve* ligne = LigneSemaine(l, row);
    if (!f || !ligne || !AllerALaSourceEtALEleve(*ligne) || !DroitSurLaLigne(*f, *ligne, true)) return;
    const uint32_t absence = uint32_t(ligne->Source);
    // The last absence is that of the current pupil, which the call above has just set. If the
    // pupil has absences 10 and then 12, a click on the row of 10 gives the message and changes
    // nothing.
    if (EleveDerniereAbsence() != absence) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveImpossibleOuvrirAbsence"), "", gmSimple, mbOK);
        return;
    }
    // For a connected teacher the mark stays read-only, even on an absence he may otherwise edit.
    if (ModeEnseignant()) return;
    // Looking for the pupil's last absence may have moved the absences table, so the clicked
    // record is made current again before its state is read.
    if (!StockageAllerAuRecord(UniteAbsences().Table(), absence)) return;
    // The state is read from the record and not from the row, so the click inverts what the table
    // holds now.
    if (AbsenceEstOuverte()) AbsenceFermer(0, true);
    else AbsenceOuvrir(true, false);
    ActualiserGrilleAbsRet(false);
}

// The reason choosers run the event loop, which repaints the list and moves the row store: the
// record is found again by its number before it is changed.
void EditerMotifAbsRet(TVyxCustomList* l, int row, bool& continuer, bool (*choisir)(QWidget*, uint32_t&), TUniteTable& unite,
                       bool (*modifier)(uint32_t)) {
    continuer = false;
    TFicheGrilleAbsRet* f = FicheGrilleAbsRet();
    const LigneEvenementEleve* ligne = LigneSemaine(l, row);
    if (!f || !ligne || !AllerALaSourceEtALEleve(*ligne) || !DroitSurLaLigne(*f, *ligne, true)) return;
    // Only this number is kept across the chooser; the row pointer is not read after it.
    const uint32_t source = uint32_t(ligne->Source);
    uint32_t motif = 0;
    if (!choisir(l->Controle(), motif)) return;
    // The order matters: the mutator changes whatever record is current, so it runs only once the
    // table is there and the move to the kept number has succeeded.
    if (!unite.Table() || !StockageAllerAuRecord(unite.Table(), source) || !modifier(motif)) return;
    // The units are compared by address to recognise the absences, whose grid is built again from
    // the records before the lists and headings are refreshed.
    if (&unite == &UniteAbsences()) GrilleAbsenceConstruire(GrilleEcranAbsences());
    ReconstruireApresModification(*f);
    f->ActualiserTitreEtJoursGrille();
    f->ActualiserFlechesJours();
    if (f->GrilleAbsRet) f->GrilleAbsRet->PanelCellules()->Invalidate();
}

// The visit's class and group for its companions: those of the course the pupil was following,
// else the single class or group selected, else the pupil's class that day.
void ClasseEtGroupePassage(const PassageInfirmerie& visite, uint32_t& classe, uint32_t& groupe) {
    // Both are cleared first because 0 for both is the sign, tested below, that the course gave
    // nothing.
    classe = groupe = 0;
    // The course is asked for without an argument, so it is that of the current visit: the caller
    // must have the visits table on the right record.
    if (const uint32_t cours = PassageInfirmerieCours()) {
        if (const auto c = LireEnregistrement<Cours>(cours)) {
            classe = c->Classe;
            groupe = c->Groupe;
        }
    }
    if (classe != 0 || groupe != 0) return;
    // The selection counts only when it holds exactly one item. With three classes selected there
    // is no way to tell which one is meant, and the pupil's own class on the day of the visit is
    // taken.
    const TSelectionRessource& selection = SelectionRessources.Courante();
    if (selection.Nombre() == 1 && GenreSelectionCourante() == kVueRessourceClasses) classe = selection.Premier();
    else if (selection.Nombre() == 1 && GenreSelectionCourante() == kVueRessourceGroupes) groupe = selection.Premier();
    else classe = LireClasseEleveALaDate(visite.Eleve, visite.HeureDepart);
}

// The visit window opens beside the companion's column, at the top of the list.
void EditerPassageAbsRet(TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    TFicheGrilleAbsRet* f = FicheGrilleAbsRet();
    const LigneEvenementEleve* ligne = LigneSemaine(l, row);
    if (!f || !ligne || !AllerALaSourceEtALEleve(*ligne) || !DroitSurLaLigne(*f, *ligne, true)) return;
    // The number is kept because the visits table has to be placed on this record twice below,
    // each time after calls that may have moved it.
    const uint32_t passage = uint32_t(ligne->Source);
    const std::string titre = TraduireCle("EcnAffSaisieAbsRetParProfModifPassage") + " " + NomEleveLigne(*ligne);
    if (!UnitePassagesInfirmerie().Table() || !StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), passage)) return;
    // A copy, not a reference: its pupil and time stay those of this visit while the next calls
    // read other tables.
    const PassageInfirmerie visite = PassageInfirmerieCourant();
    uint32_t classe = 0, groupe = 0;
    ClasseEtGroupePassage(visite, classe, groupe);
    double basse = 0, haute = 0;
    BornesJourneePassageInfirmerie(visite.HeureDepart, basse, haute);
    auto* liste = f->ListeAbsRet->Liste;
    const int position = liste->LirePositionAfficheeColonne(liste->LireNumeroColonne("ColInfAccomp"));
    // The displayed position counts from 1 and the cell rectangle from 0. If the companion's
    // column is not shown, the empty rectangle opens the window at the left of the list instead.
    const TRect cellule = position > 0 ? liste->CalculerRectangleCellule(position - 1, row) : TRect{};
    const QPoint coin = liste->Controle()->mapToGlobal(QPoint(cellule.Left, 0));
    const int haut = f->ListeAbsRet->mapToGlobal(QPoint(0, 0)).y();
    if (!StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), passage)) return;
    // The bounds are passed with the upper one first, the reverse of the order in which they were
    // filled; swapping them would compile without a warning. Any answer but a validated one leaves
    // the lists as they are.
    if (SaisirPassageInfirmerie(coin.x(), haut, groupe, false, false, titre, classe, haute, basse) != kPassageValide) return;
    ReconstruireApresModification(*f);
    f->ActualiserTitreEtJoursGrille();
    if (f->GrilleAbsRet) f->GrilleAbsRet->PanelCellules()->Invalidate();
}

// The reason brings its default statuses; an absence meeting one of the same reason is merged.
bool DonnerMotifAbsence(uint32_t motif) { return AbsenceModifierMotif(motif, true); }

void EditerMotifAbsenceAbsRet(TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
    // The three reason editors differ only by chooser, unit and mutator, and these have to belong
    // together: the row's source number is looked up in the unit given here, and the same number
    // in another table is another record.
    EditerMotifAbsRet(l, row, continuer, SelectionnerMotifAbsence, UniteAbsences(), DonnerMotifAbsence);
}

void EditerMotifRetardAbsRet(TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
    EditerMotifAbsRet(l, row, continuer, SelectionnerMotifRetard, UniteRetards(), RetardModifierMotif);
}

// The exclusion's reason is a behaviour object of the pupil file, or none.
void EditerMotifExclusionAbsRet(TVyxCustomList* l, int, int row, TypeToucheDeValidation&, bool& continuer) {
    // The lambda captures nothing, so it converts to the plain function pointer that is expected,
    // and it supplies the chooser's extra argument.
    EditerMotifAbsRet(
        l, row, continuer, [](QWidget* ancre, uint32_t& objet) { return SelectionnerObjetDossier(ancre, 0, objet); }, UnitePunitions(),
        PunitionModifierObjetDossier);
}

// The text of a cell, as drawn and as hinted.
std::string TexteCelluleAbsRet(uint8_t genre, const std::string& nom, const LigneEvenementEleve& l) {
    // Columns drawn by other means, such as the reason, the open mark and the settled mark of an
    // absence, match no case and give an empty text.
    std::string t;
    if (nom == "1" || nom == "ColInfNom") return NomEleveLigne(l);
    switch (genre) {
    case kSaisieAbsence:
        // With two or more pupils the name column is shown and the dates take their short form;
        // for a single pupil they are written in full.
        if (nom == "2") t = TexteDatesLigneAbsRet(l, NombreElevesAbsRet() >= 2);
        else if (nom == "4") TexteHeuresCoursLigneAbsRet(l, t);
        else if (nom == "7") TexteDemiJourneesBrutesLigneAbsRet(l, t);
        else if (nom == "8") TexteDemiJourneesCalculeesLigneAbsRet(l, t);
        else if (nom == "9") TexteJoursBulletinLigneAbsRet(l, t);
        else if (nom == "10" || nom == "11" || nom == "12") {
            const bool oui = nom == "10" ? l.Recevable : nom == "11" ? l.HorsEtablissement : l.Sante;
            t = TraduireCle(oui ? "EcnAffGrilleAbsenceEleveOui" : "EcnAffGrilleAbsenceEleveNon");
        }
        break;
    case kSaisieRetard:
        if (nom == "2") t = TexteDateRetardDePlace(l.Place);
        else if (nom == "3") {
            // The duration is not taken from the row but read from the lateness record by its
            // number, without moving the table's cursor explicitly; a record that is not found
            // leaves the cell empty.
            if (const auto r = LireEnregistrement<Retard>(uint32_t(l.Source))) t = RetardTexteDuree(r->Duree);
        } else if (nom == "4" && l.Matiere > 0) t = LireLibelleMatiere(uint32_t(l.Matiere));
        break;
    case kSaisieExclusion:
        if (nom == "2") t = TexteDateLigneExclusion(l);
        else if (nom == "3") t = l.DureePunition.Texte();
        else if (nom == "4") t = TexteMotifLigneExclusion(l);
        break;
    case kSaisieInfirmerie:
        // The visit's texts were prepared when the row was built, so nothing is read from the
        // tables here.
        if (nom == "ColInfDate") t = l.TextePassage.Texte();
        else if (nom == "ColInfDuree") t = l.DureePassage.Texte();
        else if (nom == "ColInfAccomp") t = l.Accompagnateur.Texte();
        else if (nom == "ColInfComm") t = l.Commentaire.Texte();
        break;
    default: break;
    }
    return t;
}

void DessinerCelluleAbsRet(const TFicheGrilleAbsRet* f, uint8_t genre, const std::string& nom, TVyxCustomList* l, int col, int row,
                           TRect& r, TListVyxDrawState etat) {
    TCanvas& c = l->Canvas();
    const bool choisie = etat & gdSelected;
    // The cell is cleared before any test, so each early return below leaves an empty cell and not
    // the previous drawing.
    TFicheGrilleAbsRet::EffacerCelluleAbsRet(c, r, choisie);
    const LigneEvenementEleve* ligne = f ? LigneSemaine(l, row) : nullptr;
    if (!ligne) return;
    if (const ColonneEnvoi* envoi = ColonneEnvoiNommee(genre, nom)) {
        // The drawing belongs to what communication registered; until then the cell stays blank.
        if (EnvoisInscrits().Dessiner) EnvoisInscrits().Dessiner(envoi->Genre, l, col, r, *ligne, choisie);
        return;
    }
    const bool motif = (genre == kSaisieAbsence && nom == "3") || (genre == kSaisieRetard && nom == "5");
    if (motif) return f->DessinerMotifLigneAbsRet(c, r, *ligne, choisie, false);
    // The test by order relies on absence and lateness having the lowest kind codes, so a new kind
    // must not be numbered among them.
    if (nom == "6" && genre <= kSaisieRetard) return f->DessinerRegleLigneAbsRet(c, r, *ligne);
    if (genre == kSaisieAbsence && nom == "5") return f->DessinerOuvertureLigneAbsRet(c, r, *ligne);
    const std::string texte = TexteCelluleAbsRet(genre, nom, *ligne);
    uint32_t format = kFormatListeAbsRet;
    if (nom == "1" || nom == "ColInfNom" || (genre == kSaisieRetard && nom == "4")) c.Font.SetStyle(fsBold);
    if (genre == kSaisieAbsence) {
        if (nom == "4" || nom == "7" || nom == "8" || nom == "9") format = kFormatDroiteAbsRet;
        if (nom == "10" || nom == "11" || nom == "12") format = kFormatCentreAbsRet;
        // Red takes priority over the selection's white: a report value that does not agree stays
        // visible on a selected row.
        if (nom == "9") c.Font.SetColor(!JoursBulletinConformes(*ligne) ? clRed : choisie ? clWhite : clBlack);
    }
    DessinerTexteCellule(c, r, 2, 0, texte, format);
}

} // namespace

// Classes 4 and up: the dates then begin with their leading word.
bool GrandEcranAbsRet() { return ClasseTailleAbsRet() > 3; }

// The new set replaces the former one as a whole. The columns shown do not change by themselves:
// they follow at the next DeclarerColonnesListeAbsRet.
void InscrireEnvoisListeAbsRet(EnvoisListeAbsRet envois) { EnvoisInscrits() = std::move(envois); }
EnvoisListeAbsRet& EnvoisListeAbsRetInscrits() { return EnvoisInscrits(); }

bool LettresListeAbsRetOffertes() {
    // Either right is enough for the letter columns, but without a registered drawing function
    // they are not offered at all.
    return EnvoisInscrits().Dessiner && (AdministrationEcrans.AutorisePublipostage() || AdministrationEcrans.AutoriseEnvoiSMSAbsences());
}

bool SMSListeAbsRetOfferts() {
    // The function that tells whether SMS are offered is tested before it is called, as it may not
    // have been registered.
    return EnvoisInscrits().Dessiner && EnvoisInscrits().SMSOfferts && EnvoisInscrits().SMSOfferts() &&
           AdministrationEcrans.AutoriseEnvoiSMSAbsences();
}

// ---------------------------------------------------------------- rows

void TFicheGrilleAbsRet::ConstruireLignesAbsRet() {
    // In consultation and for a connected teacher, only the weeks they may see.
    TypeDomaineHebdomadaire visibles{};
    // Null means no filter, so every week is kept. Otherwise it points to the local variable
    // above, which is why that is declared outside the branches: it must live until the rows are
    // filled.
    const TypeDomaineHebdomadaire* filtre = nullptr;
    // The teacher's case is tested first, so his weeks apply even if the access is also a
    // consultation one.
    if (ModeEnseignant()) {
        visibles = SemainesConsultablesProfesseur();
        filtre = &visibles;
    } else if (AdministrationEcrans.AccesConsultation()) {
        visibles = SemainesConsultablesConsultation();
        filtre = &visibles;
    }
    LignesEvenementsRemplirGrille(EtatAbsRet().GenreSaisie, ElevesGrilleAbsence(), filtre);
}

void TFicheGrilleAbsRet::ReconstruireListesAbsRet() {
    // The rows must be complete before the refresh, which takes the sizes of both lists and the
    // state of the open/close button from them and from the tables.
    PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [this] { ConstruireLignesAbsRet(); });
    ActualiserListesAbsRet();
}

// ---------------------------------------------------------------- shared cells

void TFicheGrilleAbsRet::DessinerMotifLigneAbsRet(TCanvas& c, const TRect& r, const LigneEvenementEleve& ligne, bool choisie,
                                                  bool court) const {
    const MotifVu m = MotifDeLaLigne(ligne);
    // The short form shows the reason's code with a mark 3 pixels narrower; the long form shows
    // the label.
    DessinerMotifAbsRet(c, r, choisie, m, court ? m.Code : m.Libelle, court ? 3 : 0);
}

void TFicheGrilleAbsRet::EffacerCelluleAbsRet(TCanvas& c, const TRect& r, bool choisie) {
    // On a selected row the brush and text colours set by the list are kept, so its highlight is
    // what fills the cell.
    if (!choisie) {
        c.Brush.Color = clWhite;
        c.Font.SetColor(clBlack);
    }
    // The canvas is shared by all cells: without this reset the bold of a name or of the open mark
    // would carry over to the next cell.
    c.Font.SetStyle(0);
    c.FillRect(r);
}

void TFicheGrilleAbsRet::DessinerRegleLigneAbsRet(TCanvas& c, const TRect& r, const LigneEvenementEleve& ligne) const {
    if (ligne.Regle && !ImageCoche.isNull())
        c.Draw(r.Left + (r.Width() - ImageCoche.width()) / 2, r.Top + (r.Height() - ImageCoche.height()) / 2, ImageCoche);
}

void TFicheGrilleAbsRet::DessinerOuvertureLigneAbsRet(TCanvas& c, const TRect& r, const LigneEvenementEleve& ligne) const {
    // Other kinds, and an absence that has an end, leave the cell empty.
    if (ligne.Genre != kEvenementAbsence || ligne.PlaceFin != kPlaceOuverte) return;
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clRed);
    DessinerTexteCellule(c, r, 0, 0, TraduireCle("EcnAffGrilleAbsRetEleveO"), kFormatCentreAbsRet);
}

std::string TFicheGrilleAbsRet::TexteMotifLigneAbsRet(const LigneEvenementEleve& ligne) const {
    const MotifVu m = MotifDeLaLigne(ligne);
    // The hint pairs both texts, for example "MED - Medical" for a reason with code MED. A row
    // without a reason gives an empty hint rather than a lone dash.
    return m.Existe ? m.Code + " - " + m.Libelle : std::string();
}

// ---------------------------------------------------------------- columns

void TFicheGrilleAbsRet::DeclarerColonnesListeAbsRet() {
    ListeAbsRet->ViderSelection();
    ListeAbsRet->SupprimerColonnes();
    const uint8_t genre = EtatAbsRet().GenreSaisie;
    const bool plusieurs = NombreElevesAbsRet() >= 2;
    const ColonnesDuGenre cols = ColonnesAbsRet(genre);
    // A working copy, since sending columns are added to it. The elements hold pointers to string
    // literals, so copying them is cheap and they remain valid.
    std::vector<ColonneAbsRet> declarees(cols.Debut, cols.Debut + cols.Nombre);
    if (genre == kSaisieAbsence || genre == kSaisieRetard) {
        // Both offers are worked out once and then applied to each column, so a group is declared
        // whole or not at all.
        const bool lettres = LettresListeAbsRetOffertes(), sms = SMSListeAbsRetOfferts();
        for (const ColonneEnvoi& e : kColonnesEnvoi) {
            if (!(EstColonneSMS(e.Genre) ? sms : lettres)) continue;
            // Copied because the name and hint change for a lateness; the constant table has to
            // keep those of the absences.
            ColonneAbsRet c = e.Absence;
            if (genre == kSaisieRetard) {
                c.Nom = e.NomRetard;
                if (e.Genre == ColonneEnvoiAbsRet::EnvoiSMS) c.Hint = "";
            }
            declarees.push_back(c);
        }
    }
    // Row 1 needs a merge number of its own per column, otherwise neighbours would be joined there
    // too. The lateness name and date both get 1 in row 0, which joins them under the week, then
    // 101 and 102 in row 1, which keeps their titles apart. Starting at 100 stays clear of the
    // group numbers.
    int rangLigne1 = 100;
    for (const ColonneAbsRet& col : declarees) {
        const std::string nom = col.Nom;
        // The pupils' column only with several pupils, for absences.
        if (genre == kSaisieAbsence && nom == "1" && !plusieurs) continue;
        // An empty key is not translated: such a column shows its image instead.
        const std::string titre = *col.Titre ? TraduireCle(col.Titre) : std::string();
        const char* image = col.Image;
        // The week's heading is left empty here because its text is worked out at each drawing, so
        // it follows the current week without new columns.
        const std::string groupe = col.Groupe == 1 ? std::string() : TraduireCle(col.TitreGroupe);
        const bool semaine = col.Groupe == 1;
        const int numero = col.Groupe;
        // Left empty, it marks the column as read-only: the declaration further down derives the
        // editable state from it.
        TEditionColonne edition;
        if (genre == kSaisieAbsence) {
            if (nom == "3") edition = EditerMotifAbsenceAbsRet;
            else if (nom == "5") edition = EditerOuverture;
            else if (nom == "9") edition = EditerJoursBulletin;
            else if (nom == "10") edition = EditionBascule(BasculerRecevable, true);
            else if (nom == "11") edition = EditionBascule(BasculerHorsEtablissement, true);
            else if (nom == "12") edition = EditionBascule(BasculerSante, true);
            else if (nom == "6") edition = EditionBascule(BasculerRegleAbsence, false);
        } else if (genre == kSaisieRetard) {
            if (nom == "3") edition = EditerDureeRetard;
            else if (nom == "5") edition = EditerMotifRetardAbsRet;
            else if (nom == "6") edition = EditionBascule(BasculerRegleRetard, false, false);
        } else if (genre == kSaisieExclusion) {
            if (nom == "4") edition = EditerMotifExclusionAbsRet;
        } else if (genre == kSaisieInfirmerie) {
            if (nom == "ColInfDate" || nom == "ColInfDuree" || nom == "ColInfAccomp" || nom == "ColInfComm") edition = EditerPassageAbsRet;
        }
        // Sending columns are recognised last, by kind and name, and their editing is handed to
        // what communication registered. That is looked up at the click, so a later registration
        // is taken into account.
        if (const ColonneEnvoi* envoi = ColonneEnvoiNommee(genre, nom)) {
            edition = [this, colonne = envoi->Genre](TVyxCustomList* l, int c, int row, TypeToucheDeValidation&, bool& continuer) {
                continuer = false;
                const LigneEvenementEleve* ligne = LigneSemaine(l, row);
                if (ligne && EnvoisInscrits().Editer) EnvoisInscrits().Editer(colonne, l, c, row, *ligne);
            };
        }
        // The drawing functions run long after this loop, so names and titles are captured by
        // value. The image is a pointer to a literal and needs no copy.
        ListeAbsRet->AjouterColonne(
            nom, LargeurColonneAbsRet(col),
            [nom, titre, groupe, semaine, numero, image](TVyxCustomList* l, int c, int row, TRect& r, TListVyxDrawState) {
                // Row 0 shows the group's text or the week. A column without a group draws its own
                // title in both rows, over the rectangle widened by DessinerTitreAbsRet.
                if (row == 0 && numero != 0)
                    DessinerTitreAbsRet(l, c, row, r, nom, semaine ? TexteSemaineListeAbsRet() : groupe, semaine);
                else DessinerTitreAbsRet(l, c, row, r, nom, titre, false, image);
            },
            nullptr,
            [this, genre, nom](TVyxCustomList* l, int c, int row, TRect& r, TListVyxDrawState etat) {
                DessinerCelluleAbsRet(this, genre, nom, l, c, row, r, etat);
            },
            edition, *col.Hint ? TraduireCle(col.Hint) : std::string());
        if (numero != 0) {
            ListeAbsRet->Liste->FusionnerCellule(nom, numero, 0);
            ListeAbsRet->Liste->FusionnerCellule(nom, ++rangLigne1, 1);
        }
        ListeAbsRet->DefinirColonneNommeeEditable(nom, bool(edition));
    }
    auto* l = ListeAbsRet->Liste;
    // LigneSemaine subtracts this count to find a row's position, and the headings use rows 0 and
    // 1: the number must match the one passed with the row count in ActualiserListesAbsRet.
    l->SetFixedRows(2);
    l->SetFixedCols(0);
    // The merged titles draw their own edges: no relief line across them.
    l->Ctl3D = false;
    // The user cannot sort this list: its order is that of the week index, on which the conversion
    // from list row to event row depends.
    ListeAbsRet->SetNombreTris(0);
    const bool saisie = SaisieGrilleAbsRetAutorisee();
    const bool envois = (genre == kSaisieAbsence || genre == kSaisieRetard) && (LettresListeAbsRetOffertes() || SMSListeAbsRetOfferts());
    // Entry rights give both editing and deletion. Someone who may only send letters or SMS gets
    // editing alone, so the sending cells react but no record can be deleted from the list;
    // otherwise neither is offered.
    l->SetVyxOptions(saisie ? TVyxOptions(AvecSuppression | AvecModification) : envois ? TVyxOptions(AvecModification) : TVyxOptions(0));
    InstallerSaisieGrille(saisie);

    ListeAbsRet->SurAccederAuPremier = [this](TObject*, TListCoord c) { return ListeAbsRetSurAccederAuPremier(c); };
    ListeAbsRet->SurAvancer = [this](TObject*, TListCoord c) { return ListeAbsRetSurAvancer(c); };
    // The cells read their row's values and move no cursor: nothing to keep around the walk.
    ListeAbsRet->SurSauverPointeurs = [](TObject*) {};
    ListeAbsRet->SurRestaurerPointeurs = [](TObject*) {};
    ListeAbsRet->SurRequeteSuppression = [this](TObject*, TListCoord c) { return ListeAbsRetSurRequeteSuppression(c); };
    ListeAbsRet->SurSuppression = [this](TObject*) { ListeAbsRetSurSuppression(); };
    ListeAbsRet->SurAccederInfoFantome = [this](TObject*, int col, int row) { return ListeAbsRetSurAccederInfoFantome(col, row); };
    l->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState s, int x, int y) { ListeAbsRetMouseDown(b, s, x, y); };
    l->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) { ListeAbsRetMouseMove(s, x, y); };
}

// ---------------------------------------------------------------- refresh

void TFicheGrilleAbsRet::ActualiserListesAbsRet() {
    const int dansSemaine = int(LignesEvenementsCompterDansPeriode());
    ListeAbsRet->DefinirNombreLignes(dansSemaine, 2, 0);
    auto* l = ListeAbsRet->Liste;
    // Rows that fit below the headings, a row taking its height plus one pixel of line: 210 pixels
    // with rows of 20 give 210 / 21 = 10, less 2 headings, so 8. The condition guards the
    // division.
    const int visibles = l->DefaultRowHeight() + 1 > 0 ? (l->ClientHeight() / (l->DefaultRowHeight() + 1)) - l->FixedRows() : 0;
    // Scrolls to the end so that the last rows show: 12 rows with 8 visible give 2 + 12 - 8 = 6 as
    // first row, and rows 6 to 13 are on screen. When everything fits, the scroll position is left
    // alone.
    if (dansSemaine > visibles && visibles > 0) l->EcrirePremiereLigneVisible(l->FixedRows() + dansSemaine - visibles);
    ListeTotaliteAbsRet->DefinirNombreLignes(int(LignesEvenementsNombre()), 2, 0);
    PanelListePreResize();
    RetaillerPanelListeTotalisteAbsRet();
    // The single shown pupil's last absence, which the grid's open/close button works on.
    EtatGrilleAbsRet& e = EtatAbsRet();
    // The state is cleared first, so several pupils, a closed table or a pupil without absences
    // all end as "no last absence"; -1 then stands for no end.
    e.DerniereAbsence = 0;
    e.DebutDerniereAbsence = 0;
    e.FinDerniereAbsence = -1;
    e.FinCalculeeDerniereAbsence = -1;
    if (NombreElevesAbsRet() == 1 && UniteEleves().Table() && UniteAbsences().Table()) {
        // The two tables' positions are kept around the moves below, so a refresh does not change
        // the current pupil or absence for the rest of the screen.
        TPositionSauvee eleves(UniteEleves().Table());
        TPositionSauvee absences(UniteAbsences().Table());
        if (StockageAllerAuRecord(UniteEleves().Table(), ElevesGrilleAbsence().front())) {
            const uint32_t derniere = EleveDerniereAbsence();
            if (derniere && StockageAllerAuRecord(UniteAbsences().Table(), derniere)) {
                e.DerniereAbsence = derniere;
                e.DebutDerniereAbsence = int32_t(AbsenceCourante().PlaceDebut);
                // The recorded end and the calculated one are kept apart: an open absence has -1
                // in the first and still a real last place in the second.
                e.FinDerniereAbsence = AbsenceCourante().PlaceFin == kPlaceOuverte ? -1 : int32_t(AbsenceCourante().PlaceFin);
                e.FinCalculeeDerniereAbsence = int32_t(AbsenceDonnerPlaceFin());
            }
        }
    }
    ActualiserTitreListeTotalite();
    // Comes after the state above has been filled, since the button works on that last absence.
    ActualiserBoutonOuvertureAbsence();
    ListeAbsRet->Invalidate();
    ListeTotaliteAbsRet->Invalidate();
}

// ---------------------------------------------------------------- list events

// The cells read their row by its number: the walk only says whether the row exists.
bool TFicheGrilleAbsRet::ListeAbsRetSurAccederAuPremier(TListCoord cellule) { return LigneSemaine(ListeAbsRet->Liste, cellule.Y); }

// Moving on needs no cursor either: the row asked for exists or it does not, by the same test as
// for the first.
bool TFicheGrilleAbsRet::ListeAbsRetSurAvancer(TListCoord cellule) { return LigneSemaine(ListeAbsRet->Liste, cellule.Y); }

bool TFicheGrilleAbsRet::ListeAbsRetSurRequeteSuppression(TListCoord cellule) {
    if (AdministrationEcrans.AccesConsultation()) return false;
    // Outside a teacher's connection the answer does not depend on the row. A teacher is judged on
    // the record itself, which therefore has to be made current first.
    if (!ModeEnseignant()) return true;
    const LigneEvenementEleve* ligne = LigneSemaine(ListeAbsRet->Liste, cellule.Y);
    if (!ligne || !AllerALaSourceEtALEleve(*ligne)) return false;
    return DroitSurLaLigne(*this, *ligne, true);
}

void TFicheGrilleAbsRet::ListeAbsRetSurSuppression() {
    if (ListeAbsRet->NombreLignesSelectionnees() == 0) return;
    // Asked before the row is read: the message box lets other events run, and a row pointer
    // obtained earlier might no longer be good.
    if (AfficherMessage(true, TraduireCle("TvlConstSupprimerSelection"), "", gmConfirmation, mbOui | mbNon) != mrYes) return;
    // The selected line is already a position from 1 among the week's rows, so the heading rows
    // are not subtracted as LigneSemaine does.
    const LigneEvenementEleve* ligne = LigneEvenementALaPosition(kIndexEvenementsDansPeriode, uint32_t(ListeAbsRet->LigneSelectionnee(1)));
    if (!ligne || !AllerALaSourceEtALEleve(*ligne)) return;
    const uint32_t source = uint32_t(ligne->Source);
    // Absences and lateness are deleted as current records, hence the move above; punishments and
    // visits are deleted by number. Deletion by the wrong route would hit whatever record happens
    // to be current.
    switch (ligne->Genre) {
    case kEvenementAbsence: AbsenceSupprimer(); break;
    case kEvenementRetard: RetardSupprimer(); break;
    case kEvenementPunition: PunitionsSupprimerParNumero(source); break;
    case kEvenementPassage: SupprimerPassageInfirmerieNumero(source); break;
    default: return;
    }
    // The selection is dropped before the rebuild, as its line numbers would then point at other
    // rows.
    ListeAbsRet->ViderSelection();
    // The grid is built again from the records, then limited to the displayed weeks, and the lists
    // follow.
    GrilleAbsenceConstruire(GrilleEcranAbsences());
    if (GrilleAbsRet) GrilleAbsenceAppliquerSemaines(*GrilleAbsRet, SemainesGrilleAbsence());
    ReconstruireApresModification(*this);
    ActualiserFlechesJours();
}

std::string TFicheGrilleAbsRet::ListeAbsRetSurAccederInfoFantome(int, int row) {
    const LigneEvenementEleve* ligne = LigneSemaine(ListeAbsRet->Liste, row);
    if (!ligne) return {};
    std::string horaires;
    TexteHorairesLigneAbsRet(*ligne, horaires);
    // The name and the times are joined in one line, for instance a name, two dashes, then the day
    // and hours given by TexteHorairesLigneAbsRet.
    return NomEleveLigne(*ligne) + " -- " + horaires;
}

// The right button on a row's reason makes it the reason of the next entries.
void TFicheGrilleAbsRet::ListeAbsRetMouseDown(TMouseButton bouton, TShiftState, int x, int y) {
    if (bouton != TMouseButton::mbRight) return;
    auto* l = ListeAbsRet->Liste;
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, i);
    // Points outside the cells and the heading rows are ignored.
    if (c.X < 0 || c.Y < l->FixedRows()) return;
    const int position = c.X + 1;
    if (position != (NombreElevesAbsRet() >= 2 ? 3 : 2)) return;
    const LigneEvenementEleve* choisie = LigneSemaine(l, c.Y);
    if (!choisie) return;
    const LigneEvenementEleve& ligne = *choisie;
    switch (EtatAbsRet().GenreSaisie) {
    case kSaisieAbsence: MotifAbsenceChoisiGrille() = ligne.Motif; break;
    case kSaisieRetard: MotifRetardChoisiGrille() = ligne.Motif; break;
    // The exclusion's object is read from the punishment record, not from the row; if the record
    // is not found the current choice stays. An infirmary visit has no reason to take over and
    // leaves before the combo is refilled.
    case kSaisieExclusion:
        if (const auto p = LireEnregistrement<Punition>(uint32_t(ligne.Source))) EtatAbsRet().ObjetExclusionCourant = p->ObjetDossier;
        break;
    default: return;
    }
    RemplirComboMotifsAbsence();
}

void TFicheGrilleAbsRet::ListeAbsRetMouseMove(TShiftState etat, int x, int y) {
    const uint8_t genre = EtatAbsRet().GenreSaisie;
    AfficherInfoFantomeListeTriee(ListeAbsRet, etat, x, y, [this, genre](int colonne, int ligne, std::string& nom) {
        // Columns are looked up by displayed position, so the name stays right when the columns
        // stand in another order or the pupils' column is absent. The line is a position from 1
        // and is used directly in the index.
        nom = ListeAbsRet->LireNomColonneAffichee(colonne);
        std::string texte;
        const LigneEvenementEleve* l = LigneEvenementALaPosition(kIndexEvenementsDansPeriode, uint32_t(ligne));
        if (l && l->DansPeriode) {
            const bool motif = (genre == kSaisieAbsence && nom == "3") || (genre == kSaisieRetard && nom == "5");
            if (motif) {
                texte = TexteMotifLigneAbsRet(*l);
            } else if (genre == kSaisieInfirmerie) {
                if (nom == "ColInfComm") texte = l->Commentaire.Texte();
            } else if (genre == kSaisieAbsence && (nom == "1" || nom == "2")) {
                // These two columns repeat their cell's text, which lets a name or dates wider
                // than the column be read in full.
                texte = TexteCelluleAbsRet(genre, nom, *l);
            } else if (genre == kSaisieAbsence && nom == "16" && !l->SMSPossible) {
                texte = TraduireCle("EcnAffGrilleAbsRetEleveAucunDestinataire");
            }
        }
        // Set in every case: an empty text removes the hint of the cell the mouse has just left.
        ListeAbsRet->Liste->SetHint(texte);
    });
    // The double-click cursor over a sending cell that reacts.
    auto* l = ListeAbsRet->Liste;
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, i);
    bool cliquable = false;
    if (c.X >= 0 && c.Y >= l->FixedRows() && EnvoisInscrits().Cliquable) {
        const ColonneEnvoi* envoi = ColonneEnvoiNommee(genre, ListeAbsRet->LireNomColonneAffichee(c.X + 1));
        const LigneEvenementEleve* ligne = envoi ? LigneSemaine(l, c.Y) : nullptr;
        // Only the two immediate sending columns can react; the letter type, its due date and the
        // SMS type keep the normal cursor.
        cliquable = ligne && (envoi->Genre == ColonneEnvoiAbsRet::EnvoiLettre || envoi->Genre == ColonneEnvoiAbsRet::EnvoiSMS) &&
                    EnvoisInscrits().Cliquable(envoi->Genre, *ligne);
    }
    // The default is restored on each move away, otherwise the double-click cursor would stay over
    // the other cells.
    l->SetCursor(cliquable ? TCursor(crDoubleClic) : crDefault);
}

// ---------------------------------------------------------------- layout

void TFicheGrilleAbsRet::PanelListePreResize() {
    const int classe = ClasseTailleAbsRet();
    auto* l = ListeAbsRet->Liste;
    l->Font().SetSize(TaillePoliceListe(classe));
    l->SetDefaultRowHeight(HauteurLigneListe(classe));
    ListeTotaliteAbsRet->Font().SetSize(8);
    const uint8_t genre = EtatAbsRet().GenreSaisie;
    const ColonnesDuGenre cols = ColonnesAbsRet(genre);
    // Columns that were not declared, such as the pupils' name with a single pupil, are passed
    // over: a column number of 0 means the list does not have it.
    for (size_t i = 0; i < cols.Nombre; ++i)
        if (ListeAbsRet->LireNumeroColonne(cols.Debut[i].Nom) > 0)
            ListeAbsRet->EcrireLargeurColonneNommee(cols.Debut[i].Nom, LargeurColonneAbsRet(cols.Debut[i]));
    // The same for the sending columns, under the name they have in the current kind; their width
    // is that of the absence description in both cases.
    for (const ColonneEnvoi& e : kColonnesEnvoi) {
        const char* nom = genre == kSaisieRetard ? e.NomRetard : e.Absence.Nom;
        if ((genre == kSaisieAbsence || genre == kSaisieRetard) && ListeAbsRet->LireNumeroColonne(nom) > 0)
            ListeAbsRet->EcrireLargeurColonneNommee(nom, LargeurColonneAbsRet(e.Absence));
    }
    const int besoin = ListeAbsRet->CalculerLargeurTotale() + 24;
    // The list is no wider than its columns need and leaves 3 pixels on each side of the panel. In
    // a panel 800 wide, columns needing 600 in all give 600, and 900 give 794.
    const int largeur = std::max(0, std::min(besoin, PanelListe->Width() - 6));
    const int hauteur = std::max(0, PanelListe->Height() - 6);
    // Alignment is removed before the bounds are set, as an aligned control takes its place from
    // its parent and would ignore them.
    ListeAbsRet->SetAlign(TAlign::alNone);
    // On the full screen the list is centred: 600 in a panel of 800 starts at 100. Otherwise it
    // stays 3 pixels from the left.
    ListeAbsRet->SetBounds(PleinEcran ? (PanelListe->Width() - largeur) / 2 : 3, 3, largeur, hauteur);
    ListeAbsRet->Disposer();
}

// ---------------------------------------------------------------- texts

std::string TexteCentiemesAbsRet(int32_t n) {
    // The sign is set aside because -5 / 100 is 0 in integers and would lose it. So -5 gives
    // "-0,05", 150 gives "1,50", and the added zero keeps two decimals.
    const int32_t a = n < 0 ? -n : n;
    std::string t = std::to_string(a / 100) + "," + (a % 100 < 10 ? "0" : "") + std::to_string(a % 100);
    return n < 0 ? "-" + t : t;
}

void TexteDatesAbsenceCourante(std::string& texte) {
    // An open absence that runs on to today's end of the day reads as one day.
    const bool ouverte = AbsenceEstOuverte();
    // Dates carry the time in their fraction; the floor leaves the day, so the two ends can be
    // compared as days.
    const double debut = std::floor(ConvertirPlaceEnDate(AbsenceCourante().PlaceDebut));
    if (ouverte && debut == std::floor(ConvertirPlaceEnDate(AbsenceDonnerPlaceFin()))) {
        const std::string a = TraduireCle("EcnAffGrilleAbsRetEleveA");
        texte = (GrandEcranAbsRet() ? TraduireCle("EcnAffGrilleAbsRetEleveLe") + " " : std::string()) + AbsenceTexteDateDebut() + " " +
                TraduireCle("EcnAffGrilleAbsRetEleveDe") + " " + AbsenceTexteHeureDebut() + " " + a + " " + AbsenceTexteHeureFin();
        return;
    }
    texte = AbsenceTextePeriode(GrandEcranAbsRet());
}

void TexteDatesAbsenceCouranteCourt(std::string& texte) { texte = TexteDatesAbsenceCouranteCourte(GrandEcranAbsRet()); }

// The same texts as for the current absence, but taken from the row's own values, so drawing the
// list moves no table cursor.
std::string TexteDatesLigneAbsRet(const LigneEvenementEleve& l, bool court) {
    const bool grand = GrandEcranAbsRet();
    const bool ouverte = l.PlaceFin == kPlaceOuverte;
    if (court) {
        std::string texte = grand ? TraduireCle("EcnAffGrilleAbsRetEleveDu") + " " : std::string();
        texte += AbsenceTexteDateDePlace(l.Place);
        // An open absence leaves here because kPlaceOuverte is a marker and not a place that can
        // be turned into a date. The long form below compares with the effective end for the same
        // reason.
        if (ouverte) return texte + " " + TraduireCle("EcnAffGrilleAbsRetEleveOuverte");
        return texte + " " + TraduireCle("EcnAffGrilleAbsRetEleveAu") + " " + AbsenceTexteDateDePlace(l.PlaceFin);
    }
    // An open absence that runs on to today's end of the day reads as one day.
    if (ouverte && std::floor(ConvertirPlaceEnDate(l.Place)) == std::floor(ConvertirPlaceEnDate(l.PlaceFinEffective))) {
        const std::string a = TraduireCle("EcnAffGrilleAbsRetEleveA");
        return (grand ? TraduireCle("EcnAffGrilleAbsRetEleveLe") + " " : std::string()) + AbsenceTexteDateDePlace(l.Place) + " " +
               TraduireCle("EcnAffGrilleAbsRetEleveDe") + " " + AbsenceTexteHeureDebutDePlace(l.Place) + " " + a + " " +
               AbsenceTexteHeureFinDePlace(l.PlaceFinEffective);
    }
    // Both leading words are passed, as the choice between a single day and a period is made by
    // the called function; on a narrow window both are empty.
    const std::string le = grand ? TraduireCle("EcnAffGrilleAbsRetEleveLe") + " " : std::string();
    const std::string du = grand ? TraduireCle("EcnAffGrilleAbsRetEleveDu") + " " : std::string();
    return AbsenceTextePeriodeDePlaces(l.Place, ouverte ? kPlaceOuverte : l.PlaceFin, le, du);
}

// Zero and negative counts show a dash rather than an empty duration.
std::string TexteHeuresCoursAbsRet(int32_t places) {
    std::string texte;
    if (places > 0) FormaterDureeDePlaces(places, texte);
    else texte = "-";
    return texte;
}
std::string TexteNombreAbsRet(int32_t n) { return n ? std::to_string(n) : "-"; }
// Only an exact 0 gives the dash: 5 hundredths are written "0,05".
std::string TexteCentiemesOuTiretAbsRet(int32_t centiemes) { return centiemes ? TexteCentiemesAbsRet(centiemes) : "-"; }

void TexteHeuresCoursLigneAbsRet(const LigneEvenementEleve& l, std::string& texte) { texte = TexteHeuresCoursAbsRet(l.PlacesCours); }
void TexteDemiJourneesBrutesLigneAbsRet(const LigneEvenementEleve& l, std::string& texte) {
    texte = TexteNombreAbsRet(l.DemiJourneesBrutes);
}
void TexteDemiJourneesCalculeesLigneAbsRet(const LigneEvenementEleve& l, std::string& texte) {
    texte = TexteCentiemesOuTiretAbsRet(l.DemiJourneesCalculees);
}
void TexteJoursBulletinLigneAbsRet(const LigneEvenementEleve& l, std::string& texte) {
    texte = TexteCentiemesOuTiretAbsRet(l.DemiJourneesBulletin);
}

// The row last reached's, as the screen tests read the table.
bool JoursBulletinConformes() { return JoursBulletinConformes(LigneEvenementCourante()); }

bool JoursBulletinConformes(const LigneEvenementEleve& l) {
    // The report value agrees when it equals the calculated one, both being in hundredths.
    if (l.DemiJourneesBulletin == l.DemiJourneesCalculees) return true;
    // The raw count is in whole half-days, hence the factor: with the option on, 2 raw half-days
    // accept a report value of 200 even if the calculation gives 150. With the option off that row
    // is shown in red.
    return AdministrationDonnees.DJBruteBulletin() && l.DemiJourneesBulletin == 100 * l.DemiJourneesBrutes;
}

std::string TexteJourEtDateAbsRet(double date) { return JourEtDate(date); }
void TexteDateRetardCourant(std::string& texte) { texte = TexteDateRetardDePlace(RetardCourant().Place); }

void TexteJourDateLigneAbsRet(const LigneEvenementEleve& l, std::string& texte) { texte = JourEtDate(ConvertirPlaceEnDate(l.Place)); }

void TexteHeureDebutLigneAbsRet(const LigneEvenementEleve& l, std::string& texte) { texte = DebutDeCreneau(l.Place); }

void TexteDateExclusionCourante(std::string& texte) {
    const int32_t place = PunitionCourante().PlaceExclusion;
    // A negative place means the punishment has no place to show; it is tested before the unsigned
    // conversion, which would make it a huge one.
    texte = place < 0 ? std::string() : JourEtDate(ConvertirPlaceEnDate(uint32_t(place))) + "-" + DebutDeCreneau(uint32_t(place));
}

void TexteMotifExclusionCourante(std::string& texte) {
    // Cleared first, so a punishment whose object is 0 or not found does not keep the caller's
    // former text.
    texte.clear();
    if (const auto o = LireEnregistrement<ObjetDossier>(PunitionCourante().ObjetDossier)) texte = o->Libelle.Texte();
}

// The row's version reads the punishment by its number, so it does not depend on which punishment
// is current.
std::string TexteDateLigneExclusion(const LigneEvenementEleve& l) {
    const auto p = LireEnregistrement<Punition>(uint32_t(l.Source));
    if (!p || p->PlaceExclusion < 0) return {};
    const uint32_t place = uint32_t(p->PlaceExclusion);
    return JourEtDate(ConvertirPlaceEnDate(place)) + "-" + DebutDeCreneau(place);
}

std::string TexteMotifLigneExclusion(const LigneEvenementEleve& l) {
    const auto p = LireEnregistrement<Punition>(uint32_t(l.Source));
    // Two readings in a chain: without the punishment there is no object number to look for, and
    // either failure ends in an empty text.
    const auto o = p ? LireEnregistrement<ObjetDossier>(p->ObjetDossier) : std::nullopt;
    return o ? o->Libelle.Texte() : std::string();
}

void TexteHorairesLigneAbsRet(const LigneEvenementEleve& l, std::string& texte) {
    const std::string a = TraduireCle("EcnAffGrilleAbsenceEleveA");
    const std::string debut = DateCourte(ConvertirPlaceEnDate(l.Place));
    // Keeps the first five characters, enough for an hour such as "08h30"; a shorter text is kept
    // whole and an empty one stays empty.
    const auto heure = [](std::string h) { return h.substr(0, 5); };
    if (l.Genre == kEvenementRetard) {
        texte = TraduireCle("EcnAffGrilleAbsRetEleveLeMinuscule") + " " + debut + " " + a + " " + heure(DebutDeCreneau(l.Place));
        return;
    }
    // Exclusions and visits show only their start, so the end place is read for absences alone.
    if (l.Genre != kEvenementAbsence) {
        texte = debut + " " + a + " " + heure(DebutDeCreneau(l.Place));
        return;
    }
    // Tested before the end is converted, since the open marker is not a date.
    if (l.PlaceFin == kPlaceOuverte) {
        texte = TraduireCle("EcnAffGrilleAbsRetEleveDebuteeLe") + " " + debut + " " + a + " " + heure(DebutDeCreneau(l.Place));
        return;
    }
    const std::string fin = DateCourte(ConvertirPlaceEnDate(l.PlaceFin));
    // The days are compared as they are written, day and month. On one day the date is given once
    // with both hours; otherwise each hour stands next to its own date. The end hour is that of
    // the end of the last place, not of its start.
    if (fin == debut)
        texte = debut + " " + TraduireCle("EcnAffGrilleAbsenceEleveDe") + " " + heure(DebutDeCreneau(l.Place)) + " " + a + " " +
                heure(FinDeCreneau(l.PlaceFin));
    else
        texte = debut + " " + a + " " + heure(DebutDeCreneau(l.Place)) + " " + TraduireCle("EcnAffGrilleAbsenceEleveAu") + " " + fin +
                " " + a + " " + heure(FinDeCreneau(l.PlaceFin));
}

} // namespace tvl
