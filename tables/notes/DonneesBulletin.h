#pragma once
// What a report card says, figure by figure: the data of one pupil's report card, or of a class's
// general report card, for the period shown, and the text each cell shows. The report-card screen
// and the print engine each own one TDonneesBulletin and hand it to every operation, which works on
// that instance only. Every table cursor an operation moves is put back before it returns.
//
// A print run that builds the cards of a whole class holds a GardeFiguresClasses
// (tables/notes/MoyennesClasses.h) around the run, so that each (class, period, service) figure and each
// pupil's average is computed once for the run, not once per card.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "tables/notes/MoyennesEleves.h"

namespace tvl {

// One line of figures: line 0 of a row is its service, lines 1..n its sub-services.
struct LigneNotesBulletin {
    uint32_t Ligne = 0;            // 0 main line, else the sub-service
    uint8_t SousService = 0;
    uint32_t Cible = 0;            // subject (main line) or sub-service
    uint32_t Professeur = 0;
    TNote MoyenneEleve = kNoteSansValeur;
    TNote MoyenneClasse = kNoteSansValeur;
    TNote MoyenneBasse = kNoteSansValeur, MoyenneHaute = kNoteSansValeur;
    TNote MoyenneAnnuelle = kNoteSansValeur;
    TNoteCumul Points = kNoteSansValeur;
    std::array<TNote, 2> Rappels{kNoteSansValeur, kNoteSansValeur};
    int16_t Coefficient = 256;
    int32_t Heures = 0;            // hour-grid places a week, when the template shows the hours
    int32_t NombreNotes = 0;
    int32_t NombreDevoirs = 0;
    uint8_t NonSelectionnee = 0;   // the printout would leave it out
    uint32_t Rang = 0;
    int32_t Hauteur = 1;
    std::array<std::vector<std::string>, 3> Appreciations;
    std::array<uint32_t, 3> RecordsAppreciations{};
    std::array<uint32_t, 3> ProfesseursAppreciations{}; // the service the appraisal belongs to
    uint8_t Evolution = 0;
};

// One row of the grid: a main service with its lines.
struct ServiceBulletin {
    uint32_t Service = 0;
    int32_t Ordre = -1, SousOrdre = 1;
    uint32_t Regroupement = 0, Matiere = 0;
    int32_t Hauteur = 1;
    int32_t LignesRegroupement = 0;
    int32_t SousServices = 0;
    uint8_t ProfesseursAffiches = 0, HeuresAffichees = 0;
    uint8_t EstRegroupe = 0, AfficherSousServices = 0, AfficherMoyennesSousServices = 0;
    uint8_t MoyenneMatiereAffichee = 1, MoyenneRegroupementAffichee = 0;
    uint8_t ProfesseursDifferents = 0, ProfesseurResponsable = 0;
    uint8_t AfficherEnseignantsSousServices = 0, AfficherEnseignantsSurMemeLigne = 0;
    uint8_t AfficherSousMatiereEtEnseignant = 0, AfficherSousMatieres = 0;
    uint8_t Facultatif = 0, AppreciationParSousService = 0, Modifiable = 0;
    std::vector<uint32_t> Professeurs;
    std::vector<LigneNotesBulletin> Lignes;    // [0] the service itself
    bool AvecLigneRegroupement = false;        // the grouping-average line below
    LigneNotesBulletin LigneRegroupement;
};

struct AppreciationGeneraleBulletin {
    uint8_t Genre = 0;                         // 1..3 council, 4..6 comments, 7 school life
    int32_t Hauteur = 1;
    uint32_t Record = 0;
    std::vector<std::string> Lignes;
    uint8_t Modifiable = 0;
};

// A guidance row: kinds 1 and 2 the family's requests (ranks 1 to 4), 3 the council's opinion, 4
// the decision (rank 1); the pupil's entry of that kind and rank, when he has one.
struct OrientationBulletin {
    uint8_t Genre = 0;
    int32_t Rang = 0;
    uint32_t Record = 0;                   // the entry in the pupils' guidance table, 0 none
    uint32_t Orientation = 0, Specialite = 0, Option = 0, Commentaire = 0;
    uint8_t Avis = 0;
    std::string TexteCommentaire;
    std::vector<std::string> Lignes;       // the comment, wrapped
    int32_t Hauteur = 1;
    uint32_t Mot = 0;                      // kept for the printout, unused here
};

struct RubriqueDonneesBulletin {
    std::string Titre;
    uint8_t Affichee = 0;
    int16_t Largeur = 0;
    uint16_t Periodes = 0;
};

// The printout's choices of which services it prints (the screen shows every service).
struct SelectionServicesBulletin {
    bool SansDevoir = false;          // services without any test
    bool SansNote = false;            // services where the pupil has no marked test
    bool SansAppreciation = false;    // services without an appraisal
    bool CoefficientZero = false;     // services of coefficient zero
    bool SousServicesCoefficientZero = false;
    bool ServicesSansNote = false;    // the print settings' own choice
    // A line without marks is printed when one of the pupil's tests in it carries an annotation
    // chosen here, in the order of kAnnotationsSelection; services, then sub-services.
    std::array<bool, 5> Annotations{};
    std::array<bool, 5> AnnotationsSousServices{};
    // The sub-services' own choices, as the services' above.
    bool SousServicesSansDevoir = false, SousServicesSansNote = false, SousServicesSansAppreciation = false;
    // Annotations are not printed: a line whose average is an annotation prints it empty.
    bool SansAnnotations = false;
};
// Absent, not marked, exempt, unfit, not handed in.
constexpr std::array<TNote, 5> kAnnotationsSelection{kNoteAbsent, kNoteNonNote, kNoteDispense, kNoteInapte, kNoteNonRendu};

struct TDonneesBulletin {
    // The period and mode the card was built for.
    ContexteCalcul Contexte;
    int32_t Heures = 0;
    TNote MoyenneGeneraleAnnuelle = kNoteSansValeur;
    TNote MoyenneGeneraleEleve = kNoteSansValeur;
    TNote MoyenneGeneraleClasse = kNoteSansValeur;
    TNote MoyenneGeneraleBasse = kNoteSansValeur, MoyenneGeneraleHaute = kNoteSansValeur;
    uint8_t EvolutionGenerale = 0;
    std::array<TNote, 2> RappelsGeneraux{kNoteSansValeur, kNoteSansValeur};
    uint32_t RangGeneral = 0;
    int32_t Colonnes = 0;
    float DemiJourneesAbsence = 0, DemiJourneesInjustifiees = 0;
    int32_t Retards = 0, CoursManques = 0, Punitions = 0, Sanctions = 0;
    int32_t ColonnesAppreciation = 0, LignesConseil = 0, GenresOrientation = 0, LignesCommentaires = 0;
    std::array<uint8_t, 26> Affichages{};      // [0] is flag 1
    std::string Titre1, Titre2;
    // From the class record: its level, then the council date and the report cards' date of the
    // period (whole days), both 0 when the period has no rank in its scheme.
    std::array<int32_t, 3> DonneesClasse{};
    uint8_t GenreNotation = 0;
    uint8_t EvolutionAffichee = 0, EvolutionAutomatique = 0;
    std::array<RubriqueDonneesBulletin, 3> RubriquesAppreciation;
    std::array<RubriqueDonneesBulletin, 6> GenresAppreciationGenerale;
    // The seven guidance kinds with their fixed titles, shown when the template shows the kind and
    // it applies to the period.
    std::array<RubriqueDonneesBulletin, 7> RubriquesOrientation;
    RubriqueDonneesBulletin VieScolaire;
    // Road-safety, IT and first-aid certificates: title, shown, the template's periods as value.
    struct Attestation {
        std::string Titre;
        uint8_t Affichee = 0;
        int16_t Valeur = 0;
        uint8_t Active = 0;
    };
    std::array<Attestation, 3> Attestations;
    std::vector<ServiceBulletin> Services;
    std::vector<AppreciationGeneraleBulletin> AppreciationsGenerales;
    std::vector<OrientationBulletin> Orientations;
    uint32_t Classe = 0, Eleve = 0, Periode = 0, Bulletin = 0;
    uint8_t PourImpression = 0;
    std::array<int16_t, 3> CoefficientsPeriodes{256, 256, 256};
    uint8_t CoefficientsDifferents = 0;
    uint8_t MasquerAutres = 0;
    uint8_t ImprimerPhoto = 0;
    // The pupil's photo as its JPEG bytes: read only for a printed card whose template prints it.
    std::vector<uint8_t> Photo;
    TNoteCumul TotalPoints = 0;
    uint8_t PointsAffiches = 0;
    // Why the last build gave no card (empty when it gave one).
    std::string Motif;
    // The printout's choice of services.
    SelectionServicesBulletin Selection;
    // Set by the screen while it is open: wraps a text at the width of its appraisal column
    // (1..3, 0 a general appraisal, kColonneOrientation a guidance comment). Unset, each stored
    // line of a subject's appraisal stays one line, and a general appraisal or a comment is one line.
    std::function<std::vector<std::string>(const std::string& texte, int colonne)> Envelopper;
    // The row and line positioned by AllerLigneBulletin.
    int32_t RangCourant = -1, LigneCourante = 0;
};

// The column Envelopper is given for a guidance comment.
constexpr int kColonneOrientation = 4;

// Column bits of the grid.
enum : int32_t {
    kColBulletinService = 1 << 0, kColBulletinHeures = 1 << 1, kColBulletinCoefficient = 1 << 2,
    kColBulletinDevoirs = 1 << 3, kColBulletinRang = 1 << 4, kColBulletinEvolution = 1 << 5,
    kColBulletinAnnuelle = 1 << 6, kColBulletinRappel1 = 1 << 7, kColBulletinRappel2 = 1 << 8,
    kColBulletinPoints = 1 << 9, kColBulletinEleve = 1 << 10, kColBulletinClasse = 1 << 11,
    kColBulletinBasse = 1 << 12, kColBulletinHaute = 1 << 13, kColBulletinAppreciation1 = 1 << 14,
    kColBulletinAppreciation2 = 1 << 15, kColBulletinAppreciation3 = 1 << 16,
};

// Builds the instance for the pupil in the class for the period shown; False (and the
// reason in Motif) when the class has no template for the period or the pupil no service.
bool PreparerBulletinEleve(TDonneesBulletin& d, const ContexteCalcul& contexte, uint32_t eleve, uint32_t classe,
                           bool pourImpression);
// For the period the screens show.
bool PreparerBulletinEleve(TDonneesBulletin& d, uint32_t eleve, uint32_t classe, bool pourImpression);
// The general report card of the class. `vierge`: the template's appraisal structure whole (the
// blank-card run); otherwise one appraisal column and one council row of the class card's own.
bool PreparerBulletinClasse(TDonneesBulletin& d, const ContexteCalcul& contexte, uint32_t classe,
                            bool pourImpression, bool vierge);
void LibererBulletin(TDonneesBulletin& d);
void CreerTablesBulletin(TDonneesBulletin& d);
// The user may enter that appraisal on the card of the pupil (0: the class's card) in the class.
// The school life's (heading 7): modification mode without a connected teacher. The others need
// the card's right first; then, without a service, the council's right for headings 1 to 3; with
// a service, a named teacher types his own services' appraisals, another's only under the right to
// change other teachers' appraisals. Asked when the card is built and again before each write.
bool DroitSaisieAppreciationBulletin(uint32_t eleve, uint32_t classe, uint32_t service, int32_t genre);

// Positions on line n (0 the main line) of the row.
void AllerLigneBulletin(TDonneesBulletin& d, int32_t n, int32_t rang);
// The system's button-face colour, which greys a line the printout leaves out.
constexpr uint32_t kCouleurLigneNonSelectionnee = 0x8000000F;
// kCouleurLigneNonSelectionnee for such a line of the current row, else 0.
uint32_t CouleurLigneBulletin(const TDonneesBulletin& d, int32_t n);
bool AllerLigneRegroupementService(const TDonneesBulletin& d, int32_t rang);
int32_t NombreLignesLibelleService(int32_t sousLignes, const ServiceBulletin& s);
int32_t NombreLignesSousServices(int32_t sousLignes, const ServiceBulletin& s);
int32_t CompterColonnesAppreciation(const TDonneesBulletin& d);
int32_t CompterAppreciationsConseil(const TDonneesBulletin& d);
int32_t CompterCommentaires(const TDonneesBulletin& d);
int32_t CompterOrientations(const TDonneesBulletin& d);
uint8_t VieScolaireAffichee(const TDonneesBulletin& d);
// 210 with two appraisal columns, 180 with three, else 255.
int32_t LongueurMaxAppreciation(const TDonneesBulletin& d);

// Texts of line n of the current row.
std::string LireTitreColonneAppreciation(const TDonneesBulletin& d, int i);
std::string LireLigneAppreciation(const TDonneesBulletin& d, int colonne, int32_t n);
std::string LireLigneAppreciationGenerale(const TDonneesBulletin& d, int32_t rang, int32_t n);
// The lines of the general appraisal of that kind (1..7) for the card's pupil (none on a class
// card), class and period, wrapped by Envelopper when set, else one line; `record` its record, 0
// when there is none; `hauteur` its number of lines, at least 1. What an entry calls after it
// stored the text, to give the row its lines again.
std::vector<std::string> ChargerLignesAppreciationGenerale(TDonneesBulletin& d, uint32_t& record, int32_t& hauteur, uint8_t genre);
// Of guidance row `rang`: n > 0 its comment's line n (from 1), n = 0 the whole comment.
std::string LireLigneOrientation(const TDonneesBulletin& d, int32_t rang, int32_t n);
std::string LireLibelleOrientation(const TDonneesBulletin& d, int32_t rang);
std::string LireLibelleSpecialite(const TDonneesBulletin& d, int32_t rang);
std::string LireTexteOrientation(const TDonneesBulletin& d, int32_t rang);
// The council's opinion, long or short.
std::string LireAvisOrientation(const TDonneesBulletin& d, int32_t rang, bool long_);
std::string LireNomClasseBulletin(const TDonneesBulletin& d);
std::string LireLibelleLigne(const TDonneesBulletin& d, int32_t n);
// The long label when asked and not blank, else the short one.
std::string LireLibelleMatiereBulletin(const TDonneesBulletin& d, bool long_);
// With the average of the order's grouping line when it is shown and asked for.
std::string LireLibelleRegroupement(const TDonneesBulletin& d, bool avecMoyenne);
std::string LireEvolutionLigne(const TDonneesBulletin& d, int32_t n);
std::string LireEvolutionGenerale(const TDonneesBulletin& d);
// The printout would leave the line out (the screen greys it).
bool LigneNonSelectionnee(const TDonneesBulletin& d, int32_t n);
std::string LireEnseignantsService(const TDonneesBulletin& d);
std::string LireMoyenneEleveLigne(const TDonneesBulletin& d, int32_t n);
std::string LireMoyenneAnnuelleLigne(const TDonneesBulletin& d, int32_t n);
std::string LireRappelLigne(const TDonneesBulletin& d, int32_t n, int rappel);
std::string LireMoyenneClasseLigne(const TDonneesBulletin& d, int32_t n);
std::string LireMoyenneBasseLigne(const TDonneesBulletin& d, int32_t n);
std::string LireMoyenneHauteLigne(const TDonneesBulletin& d, int32_t n);
std::string LirePointsLigne(const TDonneesBulletin& d, int32_t n);
std::string LireCoefficientLigne(const TDonneesBulletin& d, int32_t n);
std::string LireNombreDevoirsLigne(const TDonneesBulletin& d, int32_t n);
std::string LireRangLigne(const TDonneesBulletin& d, int32_t n);
// Hours and minutes a week; empty when 0.
std::string LireHeuresLigne(const TDonneesBulletin& d, int32_t n);
// The teacher's civility padded with blanks to 21 characters, then his name (51 at most).
std::string LireEnseignantLigne(const TDonneesBulletin& d, int32_t n);
std::string LireMoyenneGeneraleEleve(const TDonneesBulletin& d);
std::string LireMoyenneGeneraleAnnuelle(const TDonneesBulletin& d);
std::string LireMoyenneGeneraleClasse(const TDonneesBulletin& d);
std::string LireRappelMoyenneGenerale(const TDonneesBulletin& d, int rappel);
std::string LireRangEleve(uint32_t rang);
std::string LireTotalPoints(const TDonneesBulletin& d);

std::string TexteAbsencesBulletin(const TDonneesBulletin& d, bool avecLibelle);
std::string TexteAbsencesInjustifiees(const TDonneesBulletin& d);
std::string TexteCoursManquesBulletin(const TDonneesBulletin& d);
std::string TexteRetardsBulletin(const TDonneesBulletin& d, bool avecLibelle);
std::string TextePunitionsBulletin(const TDonneesBulletin& d, bool avecLibelle);
std::string TexteSanctionsBulletin(const TDonneesBulletin& d, bool avecLibelle);

// Half-days as a report card counts them: to the nearest, an exact half to the even neighbour;
// 1 for a count above 0 that rounds to 0.
int32_t ArrondirDemiJournees(float demiJournees);

} // namespace tvl
