#pragma once
// The pupils of the school year: identity, contact, the situations of the previous and current
// years, dates of entry and exit, guardians, status, exam, company and internship master, the coded
// web and ENT logins and password, the week's meals and certificates. Historical pupils are kept
// from a former year. Three layouts on disk: the single-file base (624 bytes), its compact form of
// the teachers' marks files (472 bytes) and the per-table file (624 bytes), each with its older forms.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "foundation/LongSet.h"
#include "tables/CrochetsTables.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct SelectionPeriode;

class TTableauIndices;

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
    std::function<bool()> FormatCompact = [] { return false; }; // by default the whole layout
};
extern FichierBasePourEleves FichierBaseEleves;

// The pupils' loading links an older file's coefficient set through the marks' data port, takes a
// merged pupil's roll call when administration allows it, and its road-safety and IT levels when
// the connected profile may enter the general appraisals (the pupils' own mutators, the teachers'
// profiles); an old per-table record gets a generated ENT login.

// Shared by the pupil-selection panel and the class result graphs.
extern LongSet EnsembleEleves;

TVL_DECLARER_UNITE(Eleve, Eleves, EleveCourant)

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
// The next pupil in national-number order.
bool ElevesSuivantParNumeroNational();
bool ElevesTrouverParNumeroGEP(int32_t numero, const std::string& code);
bool ElevesTrouverParNomPrenomDate(const std::string& nom, const std::string& prenom, double date);
bool ElevesTrouverParNom(const std::string& nom);
bool ElevesTrouverParNomSeul(const std::string& nom);
uint32_t EleveHandleParIdent(uint32_t ident);
// Runs the action with the pupil of that Ident current, cursor kept; False when absent.
bool SurEleveParIdent(uint32_t ident, const std::function<void()>& action);
// The same with the pupil of that record number.
bool SurEleve(uint32_t eleve, const std::function<void()>& action);
// The current pupil's record number; 0 with none.
uint32_t NumeroEleveCourant();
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

// The change of one day's meals (0 Monday to 6 Sunday), journalled.
constexpr uint32_t CM_MODIFIER_REGIME_QUOTIDIEN_ELEVE = 0x802A0232;
constexpr uint32_t CM_MODIFIER_HISTORIQUE_ELEVE = 0x802A0214;
constexpr uint32_t CM_MODIFIER_STATUT_ELEVE = 0x802A0209;
constexpr uint32_t CM_MODIFIER_PRENOM_ELEVE = 0x802A0202;
constexpr uint32_t CM_MODIFIER_PRENOM2_ELEVE = 0x802A024C;
constexpr uint32_t CM_MODIFIER_PRENOM3_ELEVE = 0x802A024D;
constexpr uint32_t CM_MODIFIER_REGIME_HEBDOMADAIRE_ELEVE = 0x802A0234;
bool ModifierRegimeQuotidienEleve(uint8_t repas, int jour);
// Historical := flag and extracted := not flag.
bool ModifierHistoriqueEleve(bool historique);
// Not journalled: the extraction belongs to this station.
bool ModifierExtractionEleve(bool extrait);
bool ModifierExportTerminaleEleve(bool exporter);
void ModifierExportTerminaleDeLEleve(uint32_t eleve, bool exporter); // the cursor kept

// The orders: each answers whether the order was carried out without error.
bool ModifierTitulaireAFPSEleve(bool titulaire);
bool ModifierTitulaireAFPSEleveParHandle(uint32_t eleve, bool titulaire);
bool ModifierTitulaireAFPSTableauEleves(const TTableauIndices& eleves, bool titulaire);
bool ModifierRepasMidiTableauEleves(const TTableauIndices& eleves, bool ajouter);
bool ModifierRepasSoirTableauEleves(const TTableauIndices& eleves, bool ajouter);
// The meal of the current regime given to (or taken from) every pupil of that regime.
void ModifierRepasMidiSelonRegime();
void ModifierRepasSoirSelonRegime();

// Walks of the family's form: the first True answer of the action stops them; the cursor is kept.
using RappelEleve = bool (*)(void* donnees);
bool ElevesParcourirExtraits(RappelEleve rappel, void* donnees);
bool ElevesParcourirActuels(RappelEleve rappel, void* donnees);
// The pupils that refer to the current record of the other table.
bool MaitreDeStageParcourirEleves(RappelEleve rappel, void* donnees);
bool ResponsablesParcourirEleves(RappelEleve rappel, void* donnees);
bool LieuParcourirEleves(RappelEleve rappel, void* donnees);
bool PaysParcourirElevesAdresse(RappelEleve rappel, void* donnees);
bool PaysParcourirElevesNationalite(RappelEleve rappel, void* donnees);
bool EtablissementParcourirEleves(RappelEleve rappel, void* donnees);
bool MefParcourirEleves(RappelEleve rappel, void* donnees);
bool RegimeParcourirEleves(RappelEleve rappel, void* donnees);
bool EnumerationParcourirEleves(RappelEleve rappel, void* donnees);
// Actions for the walks: the data is a LongSet (a TTableauIndices for EleveAjouterPositionTableau).
bool EleveAjouterHandle(void* ensemble);
bool EleveAjouterPosition(void* ensemble);
bool EleveAjouterPositionTableau(void* tableau);
bool EleveAjouterIdent(void* ensemble);
// The period handed to the walk actions offered to other tables: the set they fill (record numbers)
// and its dates.
struct PeriodeCollecte {
    LongSet* Ensemble;
    double Debut;
    double Fin;
};
// The current pupil's groups, or classes, over the period added to its set.
bool EleveCollecterGroupes(void* periode);
bool EleveCollecterClasses(void* periode);
// The current pupil's record number added to the set when he has no photo file.
bool EleveAjouterSiSansPhoto(void* ensemble);

// The guardians of the current pupil's guardians record who accept SMS (0 to 2), and among them
// those whose mobile number is valid, or not (written beside the guardians' table, which includes
// this header).
uint32_t EleveCompterResponsablesSMS();
uint32_t EleveCompterResponsablesSMSValides();
uint32_t EleveCompterResponsablesSMSInvalides();
bool EleveSansSMSAutorise();
// The same for the pupil of that number, the pupils' cursor kept; true when he cannot be read.
bool EleveSansSMSAutoriseDe(uint32_t eleve);
// The pupils of the array with a valid SMS guardian, with none accepting SMS, with an invalid number.
uint32_t TableauElevesCompterAvecSMSValide(const TTableauIndices& eleves);
uint32_t TableauElevesCompterSansSMS(const TTableauIndices& eleves);
uint32_t TableauElevesCompterAvecSMSInvalide(const TTableauIndices& eleves);
// The head teachers set (0 to 2) of the pupil's class over the period.
uint32_t EleveCompterProfesseursPrincipaux(uint32_t eleve, const SelectionPeriode& periode);
// The pupils of the classes of the current level over the school year.
uint32_t NiveauCompterEleves();

// Counts over the current record of the guardians and of the internship masters.
uint32_t ResponsablesCompterEleves();
uint32_t ElevesDuMaitreCompterNommes();

// Predicates over an array of pupil record numbers (an empty array gives True).
bool TableauElevesTousAvecEntreprise(const TTableauIndices& eleves);
bool TableauElevesTousSansEntreprise(const TTableauIndices& eleves);
bool TableauElevesTousAvecMaitre(const TTableauIndices& eleves);
bool TableauElevesTousSansMaitre(const TTableauIndices& eleves);
bool TableauElevesMemeEntreprise(const TTableauIndices& eleves);
bool TableauElevesMemeMaitre(const TTableauIndices& eleves);
bool TableauElevesMemeRegime(const TTableauIndices& eleves);
bool TableauElevesMemeMEF(const TTableauIndices& eleves);
bool TableauElevesMemeDernierEtablissement(const TTableauIndices& eleves);
bool TableauElevesMemeNiveauB2I(const TTableauIndices& eleves);
bool TableauElevesMemeNiveauASSR(const TTableauIndices& eleves);
bool TableauElevesMemeStatut(const TTableauIndices& eleves);
bool TableauElevesMemeSexe(const TTableauIndices& eleves);
bool TableauElevesMemeRedoublant(const TTableauIndices& eleves);
bool TableauElevesMemeAFPS(const TTableauIndices& eleves);
bool TableauElevesMemeNationalite(const TTableauIndices& eleves);
bool TableauElevesMemeLieuNaissance(const TTableauIndices& eleves);
bool TableauElevesMemeDateEntree(const TTableauIndices& eleves);
bool TableauElevesMemeDateSortie(const TTableauIndices& eleves);
uint32_t TableauElevesCompterEntreprises(const TTableauIndices& eleves);

// Texts of the current pupil.
void FormaterNomEleveCourant(int format, std::string& texte);
void FormaterNomEleve(uint32_t eleve, int format, std::string& texte);
void NormaliserPrenom(const std::string& prenom, std::string& resultat);
void LirePrenomNormaliseEleveCourant(std::string& texte);
void LireNomPrenomEleveCourant(std::string& texte);
void LireNomPrenomEleve(uint32_t eleve, std::string& texte);
// The same, as a value (the records that name a pupil say so with it).
std::string DesignerEleve(uint32_t eleve);
void LireNomPrenomEleveALaPosition(uint32_t position, std::string& texte);
// Another pupil than `sauf` (a record number; 0: none) has a login that reads as `code` does.
bool LoginEleveUtiliseParAutre(const std::string& code, uint32_t sauf);
void LireLoginEleveCourant(std::string& texte);
void LireMotDePasseEleveCourant(std::string& texte);
void LireMotDePasseEleveCourantParLogin(std::string& texte);
void LireLoginENTEleveCourant(std::string& texte);
void LireLieuNaissanceEleveCourant(std::string& texte);
void LireRegimeEleveCourant(bool internesSeulement, bool parentheses, std::string& texte);
void LireDateSortieEleveCourant(std::string& texte);
void TexteNiveauASSR(uint8_t niveau, std::string& texte);
void TexteNiveauB2I(uint8_t niveau, std::string& texte);
void LireNiveauASSREleveCourant(std::string& texte);
void LireNiveauB2IEleveCourant(std::string& texte);
void LireAFPSEleveCourant(std::string& texte);
// The names of the pupil's classes over the period in the classes' name order, joined by ", "; a
// historical pupil's is the text kept for historical pupils.
void LireClassesEleveCourantEntreDates(std::string& texte, double debut, double fin);
void LireClassesEleveEntreDates(uint32_t eleve, std::string& texte, double debut, double fin);
// The one class over the period (a historical pupil's: the class the multi-year history keeps).
void LireClasseEleveCourantEntreDates(std::string& texte, double debut, double fin);
void LireNomClasseEleveCourantALaDate(std::string& texte, double date);
// The groups of the pupil within his last class membership that meets the period, joined by ", ".
void LireGroupesEleveCourantEntreDates(std::string& texte, double debut, double fin);
void LireIdentifiantsEleveCourant(std::string& texte);
// The pupils of the current internship master, or of the current guardians record.
void LireElevesDuMaitreDeStage(std::string& texte);
void LireIdentifiantsElevesDesResponsables(std::string& texte);

// The extraction: the run-time subset of pupils the lists show (historical pupils never join it).
void ElevesExtraireTout(bool valeur);
void ElevesExtraireTousLesEleves();
void ElevesViderExtraction();
void ElevesExtraireListe(const TTableauIndices& eleves, bool valeur);
void ElevesExtraireTableau(const TTableauIndices& eleves);
void ElevesRetirerDeLExtraction(const TTableauIndices& eleves);
void ElevesSortirDeLHistorique(const TTableauIndices& eleves);
// Extracted: the pupils with no class over the school year (historical ones never).
void ElevesExtraireSansClasse();
// The pupils without a photo file added to the set; then extracted alone.
constexpr uint32_t CM_REMPLIR_TABLEAU_ELEVES_SANS_PHOTO = 0x802A021D;
void ElevesRemplirTableauSansPhoto(LongSet& ensemble);
void ElevesExtraireSansPhoto();

// The conversions of a base of an older version: right after its file was read, and in the check
// pass once it is open. Each answers 0.
// `verifierStatuts`: the base loader's check-on-open (repair) flag; the statuses are then checked
// unless a file is being merged.
int ElevesConvertirApresLecture(bool verifierStatuts);
// A file older than the web logins: the current pupil, unless historical, gets a generated login
// and a random password of six characters.
void EleveAttribuerIdentifiants();
int ElevesConvertirApresChargement();
void ElevesSeparerPrenoms();
// Identifiers (coded texts), written beside the pupil's creation (TvlCreationEleve.cpp), which
// includes this header.
bool LoginEleveDejaUtilise(const std::string& login);
void GenererLoginEleve(std::string& login);
void GenererLoginEleveCourt(std::string& login);
void GenererLoginEleveAleatoire(std::string& login);
void GenererLoginENT(std::string& login);
void GenererCodeAleatoire(int longueur, std::string& code);
bool ModifierLoginEleve(const std::string& login);
// The coded password; a plain one (shorter than a code) is coded first.
bool ModifierMotDePasseEleve(const std::string& motDePasse, bool cache);
bool ModifierLoginENTEleve(const std::string& login);
// Trimmed, in capitals, coded.
bool ModifierLoginEleveEnClair(const std::string& login);
// The first names up to the first blank, up to the next one, and the rest; a blank as first
// character does not split.
void DecouperPrenoms(const std::string& prenoms, std::string& premier, std::string& second, std::string& reste);
// The meals on the base's working days, none on the others.
bool ModifierRegimeHebdomadaireEleve(uint8_t repas);
bool ModifierStatutEleve(uint32_t statut);

// The pupils' orders (TvlOrdresEleve.cpp, with the changes above that send them), declared here so
// that the table that starts them need not include them.
void InitialiserOrdresEleve();
void FinaliserOrdresEleve();

} // namespace tvl
