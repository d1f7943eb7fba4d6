#pragma once
// The pupils of the school year: identity, contact, the situations of the previous and current
// years, dates of entry and exit, guardians, status, exam, company and internship master, the coded
// web and ENT logins and password, the week's meals and certificates. Historical pupils are kept
// from a former year. Three layouts on disk: the single-file base (624 bytes), its compact form of
// the teachers' marks files (472 bytes) and the per-table file (624 bytes), each with its older forms.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/LongSet.h"
#include "tables/CrochetsTables.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct SituationEleve {
    uint32_t Mef;
    uint32_t Etablissement;
    uint32_t Regime;
    uint8_t Redoublant;
    uint8_t Reserve[3];
};

struct Eleve {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<25> Nom;
    ShortString<25> Prenom;
    ShortString<25> Prenom2;
    ShortString<25> Prenom3;
    ShortString<13> NumeroNational;
    double DateNaissance;
    uint32_t LieuNaissance;
    uint32_t Nationalite;
    uint8_t Sexe;
    ShortString<32> Adresse[4];
    ShortString<10> CodePostal;
    ShortString<32> Ville;
    uint32_t Pays;
    ShortString<60> Email;
    ShortString<20> Portable;
    uint8_t SmsAutorise;
    uint8_t EmailAutorise;
    SituationEleve AnneePrecedente;
    SituationEleve AnneeCourante;
    double DateEntree;
    double DateSortie;
    uint32_t Statut;
    uint32_t ClassePrecedente;
    uint32_t DernierEtablissement;
    uint32_t Responsables;
    uint32_t Libelles[2];
    uint8_t Orphelin;
    uint8_t PupilleNation;
    int32_t NumeroGEP;
    uint8_t ExportTerminale;
    uint8_t Extrait;
    uint8_t Appel;
    uint8_t Historique;
    uint32_t ExamenScolaire;
    uint8_t DrapeauExamen;
    uint8_t NiveauASSR; // 0 none, 1 level 1, 2 level 2, 3 both
    ShortString<8> CodeGEP;
    uint8_t NiveauB2I;  // 0 none, 1 school, 2 lower secondary, 3 upper secondary
    ShortString<36> LoginInternet; // coded
    ShortString<16> MotDePasse;    // coded
    uint8_t MotDePasseCache;
    uint32_t Entreprise;
    uint32_t MaitreStage;
    ShortString<36> LoginENT; // coded
    uint8_t Repas[7];         // bit 0 midday, bit 1 evening
    uint8_t Secourisme;
};
static_assert(offsetof(Eleve, Nom) == 8 && offsetof(Eleve, DateNaissance) == 128 && offsetof(Eleve, Adresse) == 145 &&
              offsetof(Eleve, Pays) == 324 && offsetof(Eleve, AnneePrecedente) == 412 && offsetof(Eleve, DateEntree) == 448 &&
              offsetof(Eleve, NumeroGEP) == 492 && offsetof(Eleve, LoginInternet) == 516 && offsetof(Eleve, Entreprise) == 572 &&
              offsetof(Eleve, LoginENT) == 580 && offsetof(Eleve, Secourisme) == 624 && sizeof(Eleve) == 632);

constexpr uint32_t kTailleEleveBase = 624;
constexpr uint32_t kTailleEleveCompact = 472;
constexpr uint32_t kTailleEleveTable = 624;

constexpr uint32_t CM_CREER_ELEVE_PAR_DEFAUT = 0x802A0000;
constexpr uint32_t CM_CREER_ELEVE = 0x802A0100;
constexpr uint32_t CM_MODIFIER_ELEVE = 0x802A0200;
constexpr uint32_t CM_SUPPRIMER_ELEVE = 0x802A0300;
constexpr uint32_t CM_SUPPRIMER_ELEVES_DU_TABLEAU = 0x802A0301;

// The tables a pupil refers to (record numbers in memory, Idents on disk), installed by their units.
extern TableVoisine LieuxEleves;          // .LIE
extern TableVoisine PaysEleves;           // .PAY
extern TableVoisine MefEleves;            // .MEF
extern TableVoisine EtablissementsEleves; // .ETA
extern TableVoisine RegimesEleves;        // .RGM
extern TableVoisine ClassesEleves;        // .CLA
extern TableVoisine ResponsablesEleves;   // .REP
extern TableVoisine ExamensEleves;        // .EXA
extern TableVoisine EntreprisesEleves;    // .ETR
extern TableVoisine MaitresStageEleves;   // .MDS

// What the pupils need of the base-file layer: the compact layout of the teachers' marks files.
struct FichierBasePourEleves {
    std::function<bool()> FormatCompact; // unset: the whole layout
};
extern FichierBasePourEleves FichierBaseEleves;

// What the pupils' loading asks of other units. Unset: no coefficient set is linked, the roll call
// and certificates of a merged pupil stay as they are, and a generated ENT login is empty.
struct ChargementPourEleves {
    std::function<void(uint32_t eleve, uint32_t identJeu)> LierJeuCoefficient;
    std::function<bool()> AutoriseModificationAppel;
    std::function<bool()> AutoriseCertifications;
    std::function<void(uint32_t eleve, uint8_t appel)> ModifierAppel;
    // Copies the road-safety and IT levels of the image where the pupil has none.
    std::function<void(uint32_t eleve, const struct Eleve& image)> CompleterCertifications;
    std::function<std::string()> GenererLoginENT; // clear text
};
extern ChargementPourEleves ChargementEleves;

// Shared by the pupil-selection panel and the class result graphs.
extern LongSet EnsembleEleves;

TUniteTable& UniteEleves();
DescriptionTable DescriptionEleves();
Eleve& EleveCourant();

TVL_DECLARER_FAMILLE(Eleves)
void ElevesInitialiserEnregistrement(Eleve& r);
void ElevesInitialiserEnregistrementDisque(uint8_t* disque);
void ElevesCreerParDefaut();
uint32_t ElevesTailleDisque(uint32_t nombre);
// The single-file layout and the memory record, both ways; references through the idents.
void ElevesFichierVersMemoire(const uint8_t* fichier, Eleve& r);
void ElevesMemoireVersFichier(const Eleve& r, uint8_t* fichier);
void ElevesFichierVersCompact(const uint8_t* fichier, uint8_t* compact);
void ElevesCompactVersFichier(const uint8_t* compact, uint8_t* fichier);
// The per-table file's converters (operation 2 is a deletion: nothing is done).
bool ElevesDisqueVersMemoire(const uint8_t* disque, Eleve& r, uint32_t cle, uint8_t operation);
void ElevesMemoireVersDisque(const Eleve& r, uint8_t* disque, uint32_t cle, uint8_t operation);

// Finders: they position the table, except the last three, which keep the cursor. The two searches
// by name answer whether a pupil was reached, the nearest after the key or the last one.
bool ElevesTrouverParCle(uint32_t cle);
bool ElevesTrouverParNumeroNational(const std::string& numero);
bool ElevesTrouverParNomPrenomDate(const std::string& nom, const std::string& prenom, double date);
bool ElevesTrouverParNom(const std::string& nom);
bool ElevesTrouverParNomSeul(const std::string& nom);
uint32_t EleveHandleParIdent(uint32_t ident);
uint32_t EleveIdentParHandle(uint32_t eleve);
bool EleveExiste(uint32_t eleve);

// Counts and tests on the current pupil.
uint32_t ElevesCompterExtraits();
uint32_t ElevesCompterHistoriques();
uint32_t ElevesCompterPresents();
int32_t ElevesCompterNonHistoriques();
bool EleveEstHistorique();
bool EleveASortie();
bool EleveEstTitulaireAFPS();
bool EleveMotDePasseMasque();
uint8_t EleveLireDrapeauExamen();
double EleveDateSortieParHandle(uint32_t eleve);

void InitialiserEleves();
void FinaliserEleves();

} // namespace tvl
