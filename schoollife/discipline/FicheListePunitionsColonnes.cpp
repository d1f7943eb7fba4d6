// The punishment list's columns: their three titled blocks and the done-date column, the kind's
// cells (greyed by kind, the state pictures), the hints, and the in-place editors, each writing
// through the punishments table and rebuilding the rows it changed.
#include <QColor>
#include <QCursor>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "controls/AdministrationPourEcrans.h"
#include "controls/InfoFantomeListe.h"
#include "controls/VclDessin.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/DatesExecutionPunitions.h"
#include "schoollife/discipline/EditionEnPlacePunitions.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "schoollife/discipline/OutilsPunitions.h"
#include "schoollife/discipline/SelectionPersonnelPunition.h"
#include "tables/communication/PublipostageDiscipline.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TextesPunitions.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"

namespace tvl {

using namespace vcl;

namespace {
namespace FicheListePunitionsColonnesLocal {

// Fill for the cells that CelluleGrise says do not apply to the punishment's kind.
constexpr TColor kGris = 0x00E1E1E1;
// DT_NOPREFIX keeps an ampersand in a name as a plain character instead of turning it into an
// underline under the next letter.
constexpr uint32_t kGauche = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// Blocks: the bit of BlocsListePunition each column follows.
enum Bloc : int {
    // These two values are not bit numbers: BlocDeplie treats a negative block as shown whatever
    // the saved byte holds.
    kFixe = kBlocFixeListeDiscipline,
    kAucun = kSansBlocListeDiscipline,
    // From here on the values are shift counts into BlocsListePunition, which is kept in the
    // user's settings, so renumbering them would change what an already saved byte means. The
    // default 15 is 1 + 2 + 4 + 8, that is all four bits set.
    kNotification = 0,
    kProgrammation = 1,
    kPublipostage = 2,
    kRealisation = 3
};
// The in-place editors, numbered for the columns' table.
namespace Editions {
// The last field of a kColonnes row holds one of these numbers, and EditerCellule casts it back
// before Editer switches on it. A new editor therefore needs a value here, a column that names it
// and a case in Editer.
enum Edition : int { Aucune, DateDemande, Motif, Demandeur, Duree, DateExecution, HeureExecution, Surveillant, Lieu, LettreType, SMSType, DateRealisation };
}
using Edition = Editions::Edition;

// The widths in size classes 1 to 10.
using Largeurs = std::array<int, 10>;
constexpr Largeurs kClasse = kLargeursClasseListeDiscipline;
constexpr Largeurs kEleve = kLargeursEleveListeDiscipline;
// Index 0 is size class 1: a date column is 50 wide in classes 1 and 2, 60 in class 3 and 70 from
// class 4 up.
constexpr Largeurs kDates = {50, 50, 60, 70, 70, 70, 70, 70, 70, 70};
constexpr Largeurs kGenre = {80, 80, 80, 80, 80, 80, 80, 80, 80, 80};
constexpr Largeurs kMotif = {80, 80, 90, 90, 90, 90, 90, 90, 90, 90};
constexpr Largeurs kPersonnes = {75, 75, 85, 85, 85, 85, 85, 85, 90, 90};
constexpr Largeurs kDuree = {50, 60, 70, 70, 70, 70, 70, 70, 70, 70};
constexpr Largeurs kHeure = {40, 40, 45, 45, 45, 45, 45, 45, 45, 45};
constexpr Largeurs kLieu = {80, 80, 100, 100, 100, 100, 100, 100, 100, 100};
constexpr Largeurs kModeles = {60, 60, 60, 70, 70, 70, 70, 70, 70, 70};
constexpr Largeurs kPictos = {32, 32, 32, 32, 32, 32, 32, 32, 35, 35};

namespace E = Editions;
// name, width, widths, block, hidden folded, title, title size, hidden for a teacher, centred,
// closes its block, editor
constexpr ColonneListeDiscipline kColonnes[] = {
    {"ColNomClasse", 80, kClasse, kFixe, false, "EcnAffListePunitionColClasse", 0, false, false, false, E::Aucune},
    {"ColNomEleve", 120, kEleve, kFixe, false, "EcnAffListePunitionColNom", 0, false, false, false, E::Aucune},
    {"ColEffectuee", 25, kPictos, kAucun, false, "EcnAffListePunitionColEtat", 7, false, false, false, E::Aucune},
    {"ColDateDemandePunition", 80, kDates, kNotification, true, "EcnAffListePunitionColDate", 0, false, true, false, E::DateDemande},
    {"ColGenrePunition", 120, kGenre, kNotification, false, "EcnAffListePunitionColPunition", 0, false, false, false, E::Aucune},
    {"ColMotifPunition", 80, kMotif, kNotification, false, "EcnAffListePunitionColMotif", 0, false, false, false, E::Motif},
    {"ColDemandeurPunition", 80, kPersonnes, kNotification, true, "EcnAffListePunitionColDemandeur", 0, false, false, false, E::Demandeur},
    {"ColDureePunition", 75, kDuree, kNotification, true, "EcnAffListePunitionColHeureDuree", 8, false, true, true, E::Duree},
    {"ColDateExecution", 60, kDates, kProgrammation, false, "EcnAffListePunitionColDate", 0, false, true, false, E::DateExecution},
    {"ColHeureExecution", 60, kHeure, kProgrammation, false, "EcnAffListePunitionColHeure", 0, false, true, false, E::HeureExecution},
    {"ColSurveillant", 60, kPersonnes, kProgrammation, true, "EcnAffListePunitionColSurveillant", 0, false, false, false, E::Surveillant},
    {"ColLieu", 50, kLieu, kProgrammation, true, "EcnAffListePunitionColLieu", 0, false, false, true, E::Lieu},
    {"ColLettreType", 60, kModeles, kPublipostage, true, "TvlConstLettreType", 0, true, false, false, E::LettreType},
    {"ColLettre", 50, kPictos, kPublipostage, false, nullptr, 0, true, false, false, E::Aucune},
    {"ColSMSType", 60, kModeles, kPublipostage, true, "EcnAffListePunitionColSMS", 8, true, false, false, E::SMSType},
    {"ColSMS", 60, kPictos, kPublipostage, false, nullptr, 0, true, false, true, E::Aucune},
    // the done-date column has no title block: its bit alone shows it
    {"ColDateRealisation", 60, kDates, kRealisation, true, "EcnAffListePunitionColRealiseeLe", 0, false, true, false, E::DateRealisation},
};

// The test for a negative block must come first, since shifting by a negative count is undefined.
// With the byte at 5 (binary 101), blocks 0 and 2 are expanded and block 1 is folded, because (5
// >> 1) & 1 is 0.
bool BlocDeplie(int bloc) { return bloc < 0 || (BlocsListePunition >> bloc) & 1u; }

// Whole days, so that comparing with a truncated date ignores the time of day. The
// AujourdhuiPeriodes hook, when set, takes the place of the clock.
double Aujourdhui() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : double(Maintenant())); }

// A date of 0 means none and gives an empty text, not the calendar's day zero.
std::string Jour(double d) { return d > 0 ? DateEnTexteCourt(TDateTime(d)) : std::string(); }

// Zero or negative minutes give an empty text, so a punishment without a duration shows a blank
// cell.
std::string Duree(int32_t minutes) {
    std::string t;
    if (minutes > 0) FormaterDureeDeMinutes(minutes, t);
    return t;
}

// The place is counted from 0 within the day; TexteHeure subtracts 1 from its stored rank before
// calling.
std::string HeureDebut(int32_t placeDuJour) {
    std::string t;
    RecupererLibelleHeureDebut(placeDuJour, t);
    return t;
}

// The unit of Duree depends on the kind. An exclusion stores a number of timetable places,
// converted to minutes here and preceded by its start hour; the other kinds store minutes
// directly, and homework has no duration. The cell passes "/" as separator and the hint passes
// "-".
std::string TexteDuree(const LignePunition& l, const char* separateur) {
    if (l.Genre == kGenrePunitionDevoir) return {};
    if (l.Genre == kGenrePunitionExclusion)
        return HeureDebut(int32_t(l.PlaceJourExclusion)) + separateur + Duree(ConvertirPlacesEnMinutes(int32_t(l.Duree)));
    return Duree(int32_t(l.Duree));
}

// Heure is a rank counted from 1, with 0 for no hour chosen: a stored 1 asks for the label of
// place 0, the first of the day.
std::string TexteHeure(const LignePunition& l) { return l.Heure > 0 ? HeureDebut(int32_t(l.Heure) - 1) : std::string(); }

// "   lundi 5 octobre " with the leading blanks asked.
std::string DateLongue(double d, int blancs) {
    // The count must not be negative, as the cast to size_t would turn it into a huge length; the
    // hints pass 3 and 4.
    return std::string(size_t(blancs), ' ') + FormaterDateHeure("dddd d mmmm", TDateTime(d)) + " ";
}

// Which kinds leave a cell empty and grey.
bool CelluleGrise(const LignePunition& l, const std::string& nom) {
    // An exclusion keeps its duration cell but has no state, execution date or done date. Homework
    // is the reverse: it keeps those three and loses the duration. Neither has an hour, a
    // supervisor or a place. Editer refuses the same combinations, so a change here needs its
    // counterpart there.
    const uint32_t g = l.Genre;
    if (nom == "ColEffectuee" || nom == "ColDateExecution" || nom == "ColDateRealisation") return g == kGenrePunitionExclusion;
    if (nom == "ColDureePunition") return g == kGenrePunitionDevoir;
    if (nom == "ColHeureExecution" || nom == "ColSurveillant" || nom == "ColLieu")
        return g == kGenrePunitionExclusion || g == kGenrePunitionDevoir;
    return false;
}

// Cells are found by the column names of kColonnes, so a renamed column must be renamed here too.
// The picture columns ColEffectuee, ColLettre and ColSMS match no test and end on the empty text.
std::string TexteCellule(const LignePunition& l, const std::string& nom) {
    if (nom == "ColNomClasse") return l.NomClasse.Texte();
    if (nom == "ColNomEleve") return l.NomEleve.Texte();
    if (nom == "ColDateDemandePunition") return Jour(l.DateDemande);
    if (nom == "ColGenrePunition") return l.LibelleNature.Texte();
    if (nom == "ColMotifPunition") return l.LibelleMotif.Texte();
    if (nom == "ColDemandeurPunition") return l.NomDemandeur.Texte();
    if (nom == "ColDureePunition") return TexteDuree(l, "/");
    // The kind is tested here as well as in CelluleGrise, so whoever asks for the text alone gets
    // nothing for an exclusion even if the row carries a date.
    if (nom == "ColDateExecution") return l.Genre == kGenrePunitionExclusion ? std::string() : Jour(l.DateExecution);
    if (nom == "ColHeureExecution") return TexteHeure(l);
    if (nom == "ColSurveillant") return l.NomSurveillant.Texte();
    if (nom == "ColLieu") return l.LibelleLieu.Texte();
    if (nom == "ColLettreType") return l.LibelleLettreType.Texte();
    if (nom == "ColSMSType") return l.LibelleSMSType.Texte();
    if (nom == "ColDateRealisation") return l.Genre == kGenrePunitionExclusion ? std::string() : Jour(l.DateRealisation);
    return {};
}

// ---- pictures (drawn here: any pictures with these roles will do)

enum class Pictogramme { Realisee, NonRealisee, Programmee, Depassee };

QImage Dessiner(Pictogramme p) {
    QImage img(14, 14, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting; transparent
    // lets the cell's background show around the drawing.
    img.fill(Qt::transparent);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing);
    switch (p) {
    case Pictogramme::Realisee:
        g.setPen(QPen(QColor(0, 140, 0), 2.4));
        g.drawPolyline(QPolygon({QPoint(2, 7), QPoint(5, 11), QPoint(12, 3)}));
        break;
    case Pictogramme::NonRealisee:
        g.setPen(QPen(QColor(200, 0, 0), 2.4));
        g.drawLine(3, 3, 11, 11);
        g.drawLine(11, 3, 3, 11);
        break;
    case Pictogramme::Programmee:
    case Pictogramme::Depassee: {
        // Both states share one clock drawing and differ by colour alone: blue while the date is
        // still to come or is today, red once it has passed.
        const QColor c = p == Pictogramme::Programmee ? QColor(0, 70, 200) : QColor(210, 0, 0);
        g.setPen(QPen(c, 1.6));
        g.drawEllipse(QRectF(1.5, 1.5, 11, 11));
        g.drawLine(7, 7, 7, 3);
        g.drawLine(7, 7, 10, 8);
        break;
    }
    }
    return img;
}

const QImage& Image(Pictogramme p) {
    // Drawn once, on the first call, then shared. The array is indexed by the enum's value, so its
    // order must stay that of Pictogramme.
    static const QImage images[] = {Dessiner(Pictogramme::Realisee), Dessiner(Pictogramme::NonRealisee), Dessiner(Pictogramme::Programmee),
                                    Dessiner(Pictogramme::Depassee)};
    return images[int(p)];
}

// ---- in-place editors

using Ensemble = EnsemblePunitionsEnPlace;

// Makes the punishment the current record. The PunitionModifier... calls take no punishment number
// and act on that record, so each of them must follow a successful call of this one.
bool AllerALaPunition(uint32_t punition) { return AllerALaPunitionEnPlace(punition); }

// Each target changed by `modifier` (a punishment that cannot be read or refuses is passed over),
// then their rows reloaded.
template <class Modifier>
void SurLaSelection(const std::vector<uint32_t>& cibles, Modifier modifier) {
    // Moving to each target first lets the modifier read PunitionCourante() and write without
    // being given the record.
    for (uint32_t p : cibles)
        if (AllerALaPunition(p)) modifier(p);
    // The reload runs once, after the loop, and covers all the targets, including those that were
    // passed over.
    Ensemble e(cibles);
    RechargerPunitionsListe(e.e);
}

void Editer(TFicheAffListePunition& f, Edition editeur, const LignePunition& l, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    // The row is a prepared copy for display, so the record is read again for the values the
    // choosers start from. If it can no longer be read, nothing is edited.
    const auto punition = LireEnregistrement<Punition>(l.Punition);
    if (!punition) return;
    const uint32_t g = l.Genre;
    switch (editeur) {
    case E::DateDemande: {
        // The table pointer is tested before its records are counted. Once the timetable holds
        // courses, the request date of an exclusion cannot be edited here; without courses it can.
        const bool avecCours = UniteCours().Table() && StockageNombreRecords(UniteCours().Table()) > 0;
        if (g == kGenrePunitionExclusion && avecCours) return;
        const auto date = SaisirDatePunitionEnPlace(liste, col, row, touche, l.DateDemande);
        if (!date) return;
        // The date typed is moved to a nearby open day before it is written, so the cell may end
        // up showing another day than the one entered.
        const double ouvre = std::trunc(AdministrationEcrans.DonnerJourOuvreProche(true, *date));
        // a calendar with no open day answers 0: a request keeps its date
        if (ouvre <= 0) return;
        // The form is refreshed when the move and the write have both succeeded; a refused change
        // leaves the row as it was. The other single-punishment cases follow the same chain.
        if (AllerALaPunition(l.Punition) && PunitionModifierDateDemande(ouvre)) f.ApresModificationEnPlace(l.Punition);
        return;
    }
    case E::Motif: {
        // Starts as the present reason and is replaced by the chooser, so cancelling leaves the
        // record untouched.
        uint32_t objet = punition->ObjetDossier;
        if (!SelectionnerObjetDossier(liste->Controle(), 0, objet)) return;
        if (AllerALaPunition(l.Punition) && PunitionModifierObjetDossier(objet)) f.ApresModificationEnPlace(l.Punition);
        return;
    }
    case E::Demandeur: {
        // The requester is either a staff member or a teacher, held in two separate numbers; both
        // are written together so that the old one does not remain beside the new.
        uint32_t agent = 0, professeur = 0;
        if (!ChoisirPersonnePunitionEnPlace(punition->AgentDemandeur, punition->ProfesseurDemandeur, agent, professeur)) return;
        if (AllerALaPunition(l.Punition) && PunitionModifierDemandeur(agent, professeur)) f.ApresModificationEnPlace(l.Punition);
        return;
    }
    case E::Duree: {
        if (g == kGenrePunitionDevoir) return;
        // For an exclusion this column edits the start place and not the length: the chooser
        // offers hour labels, and the length in places stays as it is.
        if (g == kGenrePunitionExclusion) {
            if (!SelectionnerLibelleHeure(liste->Controle())) return;
            // The chooser leaves its answer in the shared list of chosen lines, so it must be read
            // right after the dialog closes. The first line counts, and an empty list becomes rank
            // 0, which stops the edit.
            const std::vector<int> choisies = LignesChoisies();
            const int rang = choisies.empty() ? 0 : choisies.front();
            if (rang <= 0) return;
            // The rank counts from 1 within the day of the request. Rank 1 gives the place of that
            // day's start, and rank 3 gives that place plus 2.
            const int32_t place = int32_t(ConvertirDateEnPlace(std::trunc(l.DateDemande))) + rang - 1;
            if (AllerALaPunition(l.Punition) && PunitionModifierPlaceExclusion(place)) f.ApresModificationEnPlace(l.Punition);
            return;
        }
        const int32_t minutes = ChoisirDureeEnPlace(liste->Controle());
        // Zero or less means no duration was chosen, so a duration cannot be cleared from this
        // cell.
        if (minutes <= 0) return;
        if (AllerALaPunition(l.Punition) && PunitionModifierDuree(minutes)) f.ApresModificationEnPlace(l.Punition);
        return;
    }
    case E::DateExecution: {
        if (g == kGenrePunitionExclusion) return;
        const auto date = SaisirDatePunitionEnPlace(liste, col, row, touche, l.DateExecution);
        if (!date) return;
        // This editor works on a group of punishments derived from the clicked one, where the
        // request date, reason, requester, duration and supervisor editors change the clicked one
        // alone.
        const std::vector<uint32_t> cibles = PunitionsCiblesEnPlace(l.Punition);
        // The date is checked once against all the targets before the first write, and it is the
        // returned date that is written, not the one typed.
        const auto retenue = DateExecutionVerifieeEnPlace(uint8_t(g), cibles, *date);
        if (!retenue) return;
        SurLaSelection(cibles, [&](uint32_t) {
            // The guard above covered the clicked row; the targets can be of other kinds, so each
            // one's kind is read again from the current record and exclusions are left alone.
            if (NaturePunitionGenreDe(PunitionCourante().Nature) != kGenrePunitionExclusion) PunitionModifierDateExecution(*retenue);
        });
        return;
    }
    case E::HeureExecution: {
        if (g == kGenrePunitionExclusion || g == kGenrePunitionDevoir) return;
        const std::vector<uint32_t> cibles = PunitionsCiblesEnPlace(l.Punition);
        // The rank counts from 1, as TexteHeure expects when it reads Heure back; 0 or less means
        // nothing was chosen.
        const int32_t rang = ChoisirHeureExecutionEnPlace(liste->Controle(), uint8_t(g), cibles);
        if (rang <= 0) return;
        SurLaSelection(cibles, [&](uint32_t) {
            const uint8_t genre = NaturePunitionGenreDe(PunitionCourante().Nature);
            // Exclusions and homework among the targets are skipped, which keeps an hour from
            // being written behind a grey cell.
            if (genre != kGenrePunitionExclusion && genre != kGenrePunitionDevoir) PunitionModifierPlaceExecution(rang);
        });
        return;
    }
    case E::Surveillant: {
        if (g == kGenrePunitionExclusion || g == kGenrePunitionDevoir) return;
        uint32_t agent = 0, professeur = 0;
        // The supervisor follows the requester's pattern, with a staff number and a teacher
        // number, and applies to the clicked punishment only.
        if (!ChoisirPersonnePunitionEnPlace(punition->AgentSurveillant, punition->ProfesseurSurveillant, agent, professeur)) return;
        if (AllerALaPunition(l.Punition) && PunitionModifierSurveillant(agent, professeur)) f.ApresModificationEnPlace(l.Punition);
        return;
    }
    case E::Lieu: {
        if (g == kGenrePunitionExclusion || g == kGenrePunitionDevoir) return;
        // Holds the clicked punishment's place at first, then the one chosen; the modifier below
        // captures it by reference and writes the same place to each target that accepts it.
        uint32_t lieu = punition->Lieu;
        if (!EditerEtSelectionnerLieuDossier(liste->Controle(), lieu)) return;
        SurLaSelection(PunitionsCiblesEnPlace(l.Punition), [&](uint32_t) {
            const uint8_t genre = NaturePunitionGenreDe(PunitionCourante().Nature);
            if (genre != kGenrePunitionExclusion && genre != kGenrePunitionDevoir) PunitionModifierLieu(lieu);
        });
        return;
    }
    case E::DateRealisation: {
        if (g == kGenrePunitionExclusion) return;
        // The chooser receives the whole row, and an empty answer leaves every target unchanged.
        const auto choisie = ChoisirDateRealisationEnPlace(liste, col, row, l);
        if (!choisie) return;
        SurLaSelection(PunitionsCiblesEnPlace(l.Punition), [&](uint32_t) {
            if (NaturePunitionGenreDe(PunitionCourante().Nature) != kGenrePunitionExclusion) PunitionModifierDateReport(*choisie);
        });
        return;
    }
    case E::LettreType:
        // The chooser is given the categories that suit this kind and the present letter, and the
        // writing is handed to it as a callback. Its true result is what triggers the form's
        // refresh.
        if (ChoisirModeleListeDiscipline(liste->Controle(), false, CategoriesChoixDiscipline(GenrePublipostageDiscipline::Punitions, uint8_t(g)),
                                         punition->CourrierEnvoye, [&](uint32_t m) { return AllerALaPunition(l.Punition) && PunitionModifierLettreType(m); }))
            f.ApresModificationEnPlace(l.Punition);
        return;
    case E::SMSType:
        // Tested before the chooser opens: a pupil for whom SMS are not authorised gets no
        // template.
        if (EleveSansSMSAutoriseDe(l.Eleve)) return;
        if (ChoisirModeleListeDiscipline(liste->Controle(), true, 0, punition->SMSEnvoye,
                                         [&](uint32_t m) { return AllerALaPunition(l.Punition) && PunitionModifierSMSType(m); }))
            f.ApresModificationEnPlace(l.Punition);
        return;
    case E::Aucune: return;
    }
}

} // namespace FicheListePunitionsColonnesLocal
} // namespace

namespace C = FicheListePunitionsColonnesLocal;

// The span points at a constant array with static storage, so callers may keep it for the life of
// the program.
std::span<const ColonneListeDiscipline> ColonnesListePunitions() { return C::kColonnes; }

void TFicheAffListePunition::PreparerImagesListePunitions() {
    // Assigning a QImage shares its pixels until one side is modified, so these members cost no
    // second drawing.
    ImageReal = C::Image(C::Pictogramme::Realisee);
    ImageNonReal = C::Image(C::Pictogramme::NonRealisee);
    ImageProg = C::Image(C::Pictogramme::Programmee);
    ImageRENORE = C::Image(C::Pictogramme::Depassee);
    ImageHensb = LoadResource("IMAGEHENSB", TResourceType::Bitmap);
}

// ---------------------------------------------------------------- cells

bool TFicheAffListePunition::DessinerCelluleDuGenre(TCanvas& c, TRect& r, const LignePunition& l, const ColonneListeDiscipline& colonne) {
    // Returning true means the cell is finished; false leaves the text to the shared list's
    // drawing.
    const std::string nom = colonne.Nom;
    if (C::CelluleGrise(l, nom)) {
        c.Brush.Color = C::kGris;
        c.FillRect(r);
        // These two cells can still hold a name or a place although the kind greys them, so the
        // text is drawn over the grey. The other grey cells stay blank.
        if (nom == "ColSurveillant" || nom == "ColLieu") DessinerTexteCellule(c, r, 2, 0, C::TexteCellule(l, nom), C::kGauche);
        return true;
    }
    if (nom == "ColEffectuee") {
        // The recorded state wins over the dates: 2 is not done, 1 is done. Otherwise the
        // execution date decides, and without one the cell has no picture. The comparison is
        // strict, so a punishment planned for today still shows as scheduled and turns overdue
        // tomorrow.
        if (l.Etat == 2) CentrerImageDiscipline(c, r, C::Image(C::Pictogramme::NonRealisee));
        else if (l.Etat == 1) CentrerImageDiscipline(c, r, C::Image(C::Pictogramme::Realisee));
        else if (l.DateExecution > 0)
            CentrerImageDiscipline(c, r, C::Image(C::Aujourdhui() > std::trunc(l.DateExecution) ? C::Pictogramme::Depassee : C::Pictogramme::Programmee));
        return true;
    }
    // Marks in red a punishment done on another day than planned. Days are compared without their
    // time: planned on the 5th and done later on the 5th keeps the normal colour, done on the 6th
    // turns red. The colour is set on the canvas before returning false, so the text drawn next
    // uses it.
    if (nom == "ColDateRealisation" && l.DateRealisation > 0 && l.DateExecution > 0 && std::trunc(l.DateRealisation) != std::trunc(l.DateExecution))
        c.Font.SetColor(clRed);
    return false;
}

std::string TFicheAffListePunition::TexteCellule(const LignePunition& l, const std::string& nom) { return C::TexteCellule(l, nom); }

void TFicheAffListePunition::EditerCellule(int editeur, const LignePunition& l, TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche) {
    C::Editer(*this, C::Edition(editeur), l, liste, col, row, touche);
}

// ---------------------------------------------------------------- blocks

void TFicheAffListePunition::MarquerBlocs() {
    // The order of the buttons is the order of bits 0 to 2. A button is down when its block is
    // folded, hence the negation. Bit 3, the done-date column, has no button here.
    int bit = 0;
    for (TVyxSpeedButton* b : {BtnAfficherBloc1, BtnAfficherBloc2, BtnAfficherBloc3}) b->SetDown(!C::BlocDeplie(bit++));
}

void TFicheAffListePunition::PlacerBoutonsBlocs() {
    int bit = 0;
    for (TVyxSpeedButton* b : {BtnAfficherBloc1, BtnAfficherBloc2, BtnAfficherBloc3}) {
        // Collects the right edge of the block's rightmost displayed column; -1 stands for a block
        // with no column on screen.
        int droite = -1;
        for (const ColonneListeDiscipline& col : C::kColonnes)
            if (col.Bloc == bit && ListePunitions->EstColonneNommeeAffichee(col.Nom))
                droite = std::max(droite, ListePunitions->LireAbscisseColonneNommee(col.Nom) + ListePunitions->LireLargeurColonneNommee(col.Nom));
        // A column at 300 that is 75 wide ends at 375, so a button 16 wide goes to 375 - 16 - 2 =
        // 357. The result is held at 0 or more, and a block without visible columns leaves its
        // button where it was.
        if (droite >= 0) b->SetLeft(std::max(0, droite - b->Width() - 2));
        ++bit;
    }
}

// ---------------------------------------------------------------- hints

std::string TFicheAffListePunition::TexteBulleDuGenre(const LignePunition& l, const std::string& nom) {
    // These hints repeat the cell's text, which stays readable in full when the column is too
    // narrow for it.
    if (nom == "ColNomClasse" || nom == "ColNomEleve" || nom == "ColMotifPunition" || nom == "ColDemandeurPunition" || nom == "ColSurveillant" ||
        nom == "ColLieu" || nom == "ColLettreType" || nom == "ColSMSType")
        return C::TexteCellule(l, nom);
    if (nom == "ColEffectuee") {
        // The tests follow the order used for drawing the pictures and must stay in step with it.
        // One case goes further: with no state and no execution date the cell is empty, but the
        // hint says the punishment is still to be scheduled.
        if (l.Genre == kGenrePunitionExclusion) return {};
        if (l.Etat == 2) return TraduireCle("EcnAffListePunitionPunitionNonEffectuee");
        if (l.Etat == 1) return TraduireCle("EcnAffListePunitionPunitionEffectuee");
        if (l.DateExecution > 0)
            return TraduireCle(C::Aujourdhui() > std::trunc(l.DateExecution) ? "EcnAffListePunitionPunitionDateDepassee"
                                                                              : "EcnAffListePunitionPunitionProgrammee");
        return TraduireCle("EcnAffListePunitionPunitionAProgrammer");
    }
    if (nom == "ColDateDemandePunition") return l.DateDemande > 0 ? C::DateLongue(l.DateDemande, 3) : std::string();
    // DateLongue knows nothing of kinds, so exclusions are ruled out here.
    if (nom == "ColDateExecution") return l.DateExecution > 0 && l.Genre != kGenrePunitionExclusion ? C::DateLongue(l.DateExecution, 4) : std::string();
    if (nom == "ColGenrePunition") {
        std::string t;
        // The hint gives the label of the kind, while the cell shows the label of the nature.
        PunitionDonnerLibelleGenre(uint8_t(l.Genre), true, t);
        return t;
    }
    if (nom == "ColDureePunition") return C::TexteDuree(l, "-");
    // TexteHeure does not look at the kind, so the grey cells have to be excluded here; TexteDuree
    // just above handles homework by itself.
    if (nom == "ColHeureExecution") return C::CelluleGrise(l, nom) ? std::string() : C::TexteHeure(l);
    if (nom == "ColDateRealisation") return C::TexteCellule(l, nom);
    return {};
}

std::string TFicheAffListePunition::InfoFantomeDuGenre(const LignePunition& l) {
    std::string t;
    PunitionDonnerLibelleGenre(uint8_t(l.Genre), true, t);
    // Reads as the kind's label, the translated linking word and the pupil's name, with the blanks
    // added here between them.
    return t + " " + TraduireCle("EcnAffListePunitionDe") + " " + l.NomEleve.Texte();
}

} // namespace tvl
