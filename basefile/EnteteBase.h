#pragma once
// The header of a base: every base-level parameter that is not a record of a table (school-year
// calendar, hour grid, establishment, consultation modes, settings words, parameter blocks, record
// counts and ident counters, logo), its byte-exact codecs for the single file and the main file,
// the defaults that replace what an older file lacks, and the small per-base services around them.
// Blocks whose fields belong to other parts of the program are kept byte for byte.
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "basefile/FichierBase.h"
#include "foundation/DateHeure.h"
#include "tables/CrochetsTables.h"
#include "tables/ShortString.h"

namespace tvl {

using LibellePlace = std::array<uint8_t, 24>;

// A consultation mode: its password coded by the program's coder (length byte and up to 16
// characters) and its access settings.
struct ModeConsultation {
    std::array<uint8_t, 17> MotDePasse{};
    std::array<uint8_t, 24> Acces{};
};

// Hour grid: 0 minutes per place, 1 places per hour, 2 hours per day, 3 places per day n, 4 days
// shown, 5 days shown × n, 6 places per week, 7 first place of the afternoon; then one byte per
// school week, 1 for a week A.
struct GrilleHoraire {
    std::array<int32_t, 8> Valeurs{};
    std::array<uint8_t, 52> SemainesA{};
};

// Per base slot.
struct ParametresBase {
    ShortString<40> NomBaseEnregistre{};
    // The first of the 16 reserved bytes: the base's SMS service switch, 1 on. Older files wrote
    // the 16 bytes as zeros, so they read it off.
    uint8_t ServiceSMS = 0;
    std::array<uint8_t, 15> Reserve{};
    double PremierJour = 0, DernierJour = 0, Date1 = 0, Date2 = 0;
    std::array<double, 6> DatesAnneeScolaire{};
    std::array<uint8_t, 14> DemiJournees{};
    ShortString<255> NomImprime{};
    std::array<uint8_t, 950> Coordonnees{};
    std::array<uint8_t, 20> Parametres20{};
    std::array<uint8_t, 7> JoursOuvres{};
    GrilleHoraire Grille;
    std::vector<LibellePlace> LibellesDebut{1}, LibellesFin{1};
    std::array<uint8_t, 624> ParametresEtablissement{};
    std::array<ModeConsultation, 2> Consultation{};
    ShortString<12> LibelleAnnee{};
    std::array<uint8_t, 24> Bloc24{};
    std::array<uint8_t, 16> HistoriqueResultats{};
    std::array<uint8_t, 56> ParametresDivers{};
    // DateCommunication: the date and time of the last update of the states of the SMS sent, 0 never.
    double DateCommunication = 0, DateEcritureEntete = 0, DateEcritureFichier = 0;
    std::array<int32_t, 4> ReglagesGrille{};
    std::array<uint8_t, 7> JoursSemaine{1, 1, 1, 1, 1, 1, 1};
};

// Settings of the automatic backups, carried by the main file.
struct ParametresSauvegarde {
    uint8_t Active = 0;
    int32_t Nombre = 0;
    std::string Dossier;
    int32_t DerniereCopie = 0;
    double DerniereDate = 0;
};

// Archiving settings, carried by the main file.
struct ParametresArchivage {
    uint8_t Drapeau = 0;
    double Date1 = 0;
    int32_t Nombre = 0;
    std::string Texte;
    double Date2 = 0;
    std::array<uint8_t, 3> Options{};
};

// Values the header carries for the whole process: those of the base most recently read.
struct ValeursEntete {
    std::array<uint16_t, 32> Reglages{}; // settings words of BlocVersion, by word number
    uint16_t IdentifiantBase = 0;
    uint16_t ProfesseurConnecte = 0;     // 0 none, 1 default teacher record, above 1 a teacher
    bool BaseProfesseur = false;
    std::array<uint8_t, 2> ParametreExamen{};
    std::array<uint8_t, 11> AffichageServices{};
    std::array<uint8_t, 19> ImpressionBulletins{};
    int32_t ParametreAbsences = 5;
    std::array<uint8_t, 17> FiltreImpressionServices{};
    std::array<uint8_t, 344> Parametres344{};
    std::array<uint16_t, 12> Supplementaires{};
    std::vector<uint8_t> Logo; // the bitmap stream, empty for none
    ParametresSauvegarde Sauvegarde;
    ParametresArchivage Archivage;
    // Read from a teacher marks file or an absence import: its base identifier and tests count.
    uint16_t IdentifiantFichierImporte = 0;
    uint16_t NombreDevoirsFichier = 0;
};

extern ParametresBase ParametresBases[kNombreBasesOuvertes];
extern ValeursEntete Entete;
extern int32_t NombresEnregistrements[kNombreBasesOuvertes][kNombreEmplacementsTables];
extern int32_t CompteursIdentsFichier[kNombreBasesOuvertes][kNombreEmplacementsTables];
ParametresBase& ParametresBaseCourante();
int32_t PlacesParJour();

// Reading modes that leave the open base as it is.
extern bool EstImportPartiel;
extern bool LectureAutreBase;
// The base-wide average by sub-subject of the last single-file header read: files from 1.0.10.0
// up to 2.0.0.0 carry it, and their period-service links take it.
extern bool MoyenneParSousMatiereFichierLu;

// The header ended before its last field.
class EFinEntete : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Result bits of a silent header check.
constexpr uint32_t kEnteteVersionRecente = 0x8;
constexpr uint32_t kEnteteInvalide = 0x200;

// Single-file header. The reader checks the marker and the version and answers whether the header
// was accepted; in silent mode it shows nothing and sets the result bits, else it shows the
// refusal. Nothing is allocated from a size that the remaining bytes cannot hold.
bool LireEnteteBase(FluxBase& flux, bool silencieux, uint32_t* resultat = nullptr);
void EcrireEnteteBase(FluxBase& flux);

// Main-file header. The reader answers False for a version above 9.0.1 (nothing more is read);
// a header cut short raises EFinEntete.
bool LireEnteteFichierPrincipal(FluxBase& flux);
void EcrireEnteteFichierPrincipal(FluxBase& flux);
// The main file's header as it would be written now, but with the write date it already holds:
// the bytes of the file when nothing of the header changed since it was read or written.
std::vector<uint8_t> ImageEnteteFichierPrincipalSansDate();
uint16_t LireIdentifiantBaseFichier(FluxBase& flux);

// Counter blocks of the file's version, into the current slots.
void ViderBlocCompteurs(int32_t* bloc);
void EcrireBlocCompteurs(FluxBase& flux, const int32_t* bloc);

// A fresh header: every value emptied (the defaults of a new base are administration's, see
// AdministrationPourDonnees), and the defaults of the fields an older file lacks.
void ViderParametresBase(ParametresBase& p);
void InitialiserValeursEntete();
// The current base's parameters emptied, then given their defaults (a new base, a base about to be
// read): the program's options the header carries keep their values.
void ParametresBaseParDefaut();
void InitialiserFiltreImpressionServices();
void InitialiserParametresSupplementaires();
void DeduireJoursOuvresDesDemiJournees();
// Rebuilds the count block of the current slot from the tables' record counts.
void CompterEnregistrementsTables();

// Stack of base numbers.
void EmpilerBaseCourante();
void DepilerBaseCourante();
void ViderComptesEnregistrements();

// The logo.
uint32_t TailleLogoEtablissement();

// Changes of the establishment's parameters, logo and print filter: a command of their own, an
// update bracket and the base marked modified.
bool ModifierParametresEtablissement(const std::array<uint8_t, 624>& bloc);
bool ModifierLogoEtablissement(const std::vector<uint8_t>& logo);
bool ModifierFiltreImpressionServices(const std::array<uint8_t, 17>& filtre);

// The clock of the header's dates: the foundation's, held here only so that tests can fix it.
struct HorlogeFichierBase {
    std::function<double()> Maintenant = [] { return double(tvl::Maintenant()); };
};
extern HorlogeFichierBase HorlogeBase;

void InitialiserEnteteBase();
void FinaliserEnteteBase();

} // namespace tvl
