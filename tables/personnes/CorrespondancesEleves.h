#pragma once
// The matching of an import's pupils with the base's: when an importer does not find a pupil of its
// source by its own key, a proposal names the base pupil that may be the same person (by national
// or GEP number, or by identity in the class the import gives him), as one row of the
// correspondence table. Meanwhile the import's data of each proposed pupil waits in the import data
// stores instead of the base. Once the user has accepted or refused each row (the correspondence
// screen), AppliquerCorrespondancesEleves puts an accepted pupil's data on the base pupil and
// creates a new pupil from a refused one's. The stores are process-wide record tables of the
// record store, as the staging stores are; no window here.
//
// Nothing is dropped without a word: a proposal or an image refused by the unique identity key
// (two pupils of the source with the same name, first name and birth date), and a refused
// proposal whose pupil cannot be created, are listed for the importer to report.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

struct Eleve;
struct Responsables;
struct TelephoneEleve;

struct LigneCorrespondanceEleve {
    ShortString<25> Nom;    // the import's
    ShortString<25> Prenom; // the import's
    double DateNaissance;   // the import's
    uint32_t Eleve;         // the proposed pupil
    uint8_t Accepte;        // 1 accepted (every row starts so)
};

// A phone of TelephonesImport has the pupils' phone layout (TelephoneEleve), its Eleve the owner.
struct LigneOptionImport {
    uint8_t Genre; // 1 option of the year, 0 of the previous year
    uint32_t Matiere;
    uint32_t Proprietaire;
    int32_t Rang; // 1 to 12
};

struct LigneGroupeImport {
    uint32_t Groupe;
    uint32_t Proprietaire;
    double Debut;
    double Fin;
};

struct LigneClasseImage {
    uint32_t Image;
    uint32_t Classe; // 0: none
};

// The owner of a phone, option or group link: the image's record number for a new pupil, the base
// pupil's for an update.
extern TTableStockage* CorrespondancesEleves; // LigneCorrespondanceEleve, unique (name, first name, date)
extern TTableStockage* ImagesEleves;          // Eleve, unique (name, first name, date)
extern TTableStockage* TelephonesImport;      // TelephoneEleve
extern TTableStockage* OptionsImport;         // LigneOptionImport
extern TTableStockage* GroupesImport;         // LigneGroupeImport
extern TTableStockage* ResponsablesImport;    // Responsables
extern TTableStockage* ClassesImages;         // LigneClasseImage, unique image

constexpr uint32_t kIndexCorrespondancesIdentite = 1;
constexpr uint32_t kIndexImagesIdentite = 1;
constexpr uint32_t kIndexClassesImagesImage = 1;

// Why an import's pupil is reported by the matching.
enum class MotifSignalementCorrespondance {
    IdentiteEnDouble, // a proposal (or its image) with the identity of an earlier one of the source
    CreationRefusee,  // a refused proposal whose new pupil could not be created
    MiseAJourRefusee, // an accepted proposal whose data or identity the base pupil refused
};

struct SignalementCorrespondanceEleve {
    MotifSignalementCorrespondance Motif;
    std::string Nom;
    std::string Prenom;
    double DateNaissance;
    uint32_t ElevePropose; // the base pupil of the proposal
};

// Frees a previous correspondence table (its reports with it) and creates an empty one.
bool CreerCorrespondancesEleves();
void LibererCorrespondancesEleves();
uint32_t NombreCorrespondancesEleves();
// Created with the first proposal, freed together (by the screen's end, or by an importer that
// shows none).
bool CreerDonneesImportEleves();
void LibererDonneesImportEleves();
bool DonneesImportElevesExistent();

// The running GEP import's establishment code (8 characters), with which GEP numbers are searched;
// empty outside such an import.
extern std::string CodeEtablissementGEPEnCours;

// A proposal by national number (not tried further when given, found or not), else by GEP number
// (0: none). Names as the importer gives them, compared byte for byte. True when a row names a
// pupil: also when the row was refused for its identity, then reported. The pupils table is left on
// the proposed pupil.
bool ProposerEleveParNumero(const std::string& nom, const std::string& prenom, int32_t numeroGEP,
                            const std::string& numeroNational, double dateNaissance);
// A proposal by identity in `classe` (a class record number) over the school year: first the
// first pupil of that name and first name; when he is none, the first of that name with that birth
// date. `numeroNational` is not used.
bool ProposerEleveParIdentite(const std::string& nom, const std::string& prenom, uint32_t classe,
                              const std::string& numeroNational, double dateNaissance);

// A proposal of that base pupil (a record number), for an importer whose own rule designates him.
// The pupils table is left on him.
bool ProposerEleve(uint32_t eleve, const std::string& nom, const std::string& prenom, double dateNaissance);

// Adds the image of the pupil just proposed, with the class for his creation when refused. False
// when ImagesEleves refuses its identity (reported unless its proposal already was), or when there
// are no stores.
bool AjouterImageEleve(const Eleve& image, uint32_t classe);

// An image of that identity waits in ImagesEleves (names compared as the pupils table's index does).
bool ImageEleveEnAttente(const std::string& nom, const std::string& prenom, double dateNaissance);
// A row of CorrespondancesEleves has that identity (the import's, as proposed).
bool PropositionEleveEnAttente(const std::string& nom, const std::string& prenom, double dateNaissance);

// The record number in ImagesEleves of the image just added (the owner of its phones, options and
// group links); 0 when there is none.
uint32_t DerniereImageEleve();

// The staged data of an image, added to its store: false (0) without stores or when refused.
uint32_t AjouterResponsablesImport(const Responsables& image);
bool AjouterTelephoneImport(const TelephoneEleve& telephone);
bool AjouterOptionImport(const LigneOptionImport& option);
bool AjouterGroupeImport(const LigneGroupeImport& groupe);
// The first guardians record of the base identical to the image (ResponsablesIdentiques); 0 for
// none. Cursor kept.
uint32_t ChercherResponsablesIdentiques(const Responsables& image);

// The reports gathered since the correspondence table was created.
const std::vector<SignalementCorrespondanceEleve>& SignalementsCorrespondancesEleves();

// The importer that ran the matching; the texts and the effects of validation follow it. Gep: the
// import of the older administrative database, whose running choice flags (ImportGEPEnCours) say
// which of its two modes apply. Texte: the text import assistant, whose images refer to their
// guardians by a record number of ResponsablesImport (0: none) and own their phones, options and
// group links by the image's record number. EmploiDuTemps: the timetable product's import, whose
// running choice flags (ImportVyxEnCours) say which of its two modes apply.
enum class ModeCorrespondanceEleves { Sconet, Gep, Texte, EmploiDuTemps };

// What the running import of the older administrative database gives the matching; nullptr outside
// such an import, when its choice flags count as empty. Its run sets it before its first proposal
// and clears it after the screen. Owners of the stores' phones and options: the base pupil's record
// number in the update mode, the image's in the new-pupils mode; group links are the image's.
struct ImportGEPPourCorrespondances {
    bool NouveauxEleves = false;  // the new-pupils option
    bool MiseAJourEleves = false; // the pupil-update option
    bool Responsables = false;    // the plan's heading "Responsables" chosen
    bool Scolarite = false;       // the plan's heading "Scolarité" chosen
    // Its set of base pupils (Idents) not met in its files, and the update run's one.
    LongSet* ElevesHorsGEP = nullptr;
    LongSet* ElevesHorsGEPMAJ = nullptr;
    // Its staging store of guardians holds a record.
    bool ResponsablesLus = false;
    // Its staging row of new pupils of that name and first name (the first in that store's first
    // index): true with the row's class (a record number of the base); the row deleted.
    std::function<bool(const std::string& nom, const std::string& prenom, uint32_t& classe)> ClasseNouvelEleve =
        [](const std::string&, const std::string&, uint32_t&) { return false; };
    std::function<void(const std::string& nom, const std::string& prenom)> RetirerNouvelEleve = [](const std::string&,
                                                                                                   const std::string&) {};
};
extern ImportGEPPourCorrespondances* ImportGEPEnCours;

// The running timetable product's import: its choice flags, nullptr outside such an import (they
// count as empty then). Its staged pupil rows (ImportEleves) name their image by NumeroImage; a
// refused new pupil is made in the base class of his staged class, and his row then names him.
struct ImportVyxPourCorrespondances {
    bool NouveauxEleves = false;  // the new-pupils choice
    bool MiseAJourEleves = false; // the pupil-update choice
};
extern ImportVyxPourCorrespondances* ImportVyxEnCours;

// How one row was settled: the pupil the import's data now belongs to (0 when his creation failed),
// for the importer to relink what it kept of the row's pupil (previous year, options, guardians).
struct IssueCorrespondanceEleve {
    uint32_t Ligne;        // record number in CorrespondancesEleves
    uint32_t Image;        // record number in ImagesEleves
    uint32_t ElevePropose;
    bool Acceptee;
    uint32_t EleveRetenu;
};

// What an accepted row of the pupils extract writes onto the base pupil's record: what the image
// fills in, the other first names cleaned, the sex and the repeating flag always.
void FusionnerImageEleveSconet(const Eleve& image, Eleve& eleve);
// The text import's merge: the pupils extract's, and the certificate levels and first-aid flag
// always, the web login, password and company when filled, the pupil put in the extraction.
void FusionnerImageEleveTexte(const Eleve& image, Eleve& eleve);
// A guardians image onto a record: each guardian the image names (name or first name) writes its
// filled fields; a named second guardian clears the first's one-guardian mark.
void FusionnerImageResponsables(const Responsables& image, Responsables& r);

// Validation: rows and images walked together in record order; nothing when there is no image. A
// refused row's failed creation, and an accepted row's refused rewrite (another pupil holds the
// identity), are reported and the walk goes on. In the Gep mode, with both options the update's
// effect comes first, then the new pupils'.
std::vector<IssueCorrespondanceEleve> AppliquerCorrespondancesEleves(ModeCorrespondanceEleves mode);

void InitialiserCorrespondancesEleves();
void FinaliserCorrespondancesEleves();

} // namespace tvl
