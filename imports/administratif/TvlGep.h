#pragma once
// The import of the ministry's older administrative database: a folder of dBase tables F_*.DBF
// turned into school data of the base, to build a new base or to bring chosen kinds of data into
// the open one. The plan is a small graph of headings (kinds of data) over files and other
// headings, each link mandatory or optional; the run reads each file once, in dependency order,
// with its own reader, then updates the whole base.
//
// The run is one change: the caller holds the mark of the base (tables/EtatBase.h) and comes back
// to it when the run throws, so that a refused value leaves the base as it was.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tables/LectureDBase.h"

namespace tvl {

// The choice flags of the import (one process-wide byte, set by the source chooser).
constexpr uint8_t kGepConstruction = 0x01;
constexpr uint8_t kGepAbsences = 0x02;
constexpr uint8_t kGepNouveauxEleves = 0x04;
constexpr uint8_t kGepMAJEleves = 0x08;
constexpr uint8_t kGepOrientations = 0x10;
constexpr uint8_t kGepNouveauxProfesseurs = 0x20;
constexpr uint8_t kGepMAJProfesseurs = 0x40;
uint8_t& ChoixImportGep();

// A reader is called once per live record of its file; True stops the file.
using LecteurGep = bool (*)(const FichierDBase& fichier);

// The readers by name, registered by the units that build them; a file whose reader is not built
// makes its heading unusable (its data box stays disabled).
void EnregistrerLecteurGep(const std::string& nom, LecteurGep lecteur);
LecteurGep LecteurGepDeNom(const std::string& nom);

struct EtapeGep {
    uint8_t Genre = 0;     // 0 heading, 1 file
    bool Present = false;  // a file found on disk; a heading chosen
    std::string Nom;       // at most 30 characters
    std::string Description;
    std::string Lecteur;   // the reader's name, empty for a heading
    std::string Chemin;    // the file's full path, with the letter case found on disk
    bool HorsDossier = false; // found in a parent of the chosen folder
    bool Depliee = false;
    uint8_t Categorie = 0;
    uint32_t Ordre = 0; // headings: the count of entries so far; files: that count + 2000
};

struct LienGep {
    bool Obligatoire = false;
    size_t Dependant = 0, Prerequis = 0; // entries, by their rank in insertion order
    uint8_t Categorie = 0;
};

struct PlanGep {
    std::string Dossier;
    std::vector<EtapeGep> Etapes; // in insertion order
    std::vector<LienGep> Liens;   // in insertion order
    uint32_t NombreEtapes = 0;
    uint32_t FichiersTrouves = 0;
    bool Construction = false; // built while the chooser builds a base: its entries expanded
};
PlanGep& PlanImportGep();

// The plan for the current choice flags in that folder; True when it is the construction plan.
bool GepPreparerPlan(const std::string& dossier, bool construction);
// One entry; refused silently (false) when its category already holds that name.
bool GepAjouterEtape(bool fichier, const std::string& nom, const std::string& description, uint8_t categorie,
                     const std::string& lecteur);
// Nothing when one of the two entries is missing.
void GepAjouterLien(bool obligatoire, const std::string& dependant, const std::string& prerequis, uint8_t categorie);

// Queries of the chooser, on an entry (its rank in insertion order).
bool GepEtapeIncomplete(size_t etape);
bool GepAUnLienObligatoire(size_t etape);
bool GepEtapeUtilisable(size_t etape);
uint32_t GepCompterRubriques();
// The prerequisites of an entry in link order, with whether each link is mandatory.
std::vector<std::pair<size_t, bool>> GepPrerequis(size_t etape);
// Every reader of the heading's files (its heading prerequisites' too) is built.
bool GepLecteursConstruits(size_t etape);
// Every reader of the plan of these choice flags is built.
bool GepLecteursDuChoixConstruits(uint8_t choix);

// The largest file read: above it a file is refused without being read.
constexpr uint64_t kTailleMaxFichierGep = 512ull * 1024 * 1024;
// True, after a message, when a present file cannot be opened (or is too large to be read).
bool GepVerifierFichiers();

// A run stopped: the file, its record and the reason (a value that does not convert names its
// field). The caller comes back to its mark and says it.
class EchecImportGep : public std::runtime_error {
public:
    EchecImportGep(const std::string& fichier, int32_t enregistrement, const std::string& raison);
    std::string Fichier;
    int32_t Enregistrement;
    std::string Raison;
};

// The run of the plan. Throws EchecImportGep when a file cannot be read or a value does not convert,
// and lets through any other exception of a reader.
void GepExecuterImport();
// The open days of the week counted again and the places of the week with them.
void GepMettreAJourSemaine();

// ---- What the readers share during a run

// The end report: counts by kind (a translation key), then each record left out with its file and
// record and the reason.
struct BilanImportGep {
    struct Compte {
        int32_t Crees = 0, Trouves = 0, MisAJour = 0, Ecartes = 0;
    };
    std::map<std::string, Compte> Comptes;
    struct Detail {
        std::string Texte, Source;
    };
    std::vector<Detail> Details;
};

struct EtatImportGep {
    std::string CodeEtablissement; // of the import (F_UAA), written into the pupils
    uint32_t PlusPetiteSemaine = 0xFFFFFFFF;
    bool SemaineOuverteTrouvee = false;
    // Teachers this import created (record numbers): the only ones its clean-up may delete.
    std::set<uint32_t> ProfesseursCrees;
    // The teachers of F_IND not created yet, by agent number: a teacher is made when the file first
    // needs it (a class, a service, the staff), or at the end of the run when it is to be kept; so
    // that the same folder read again makes and deletes nothing.
    struct ProfesseurEnAttente {
        std::string Nom, Prenom, Civilite, Adresse1, Adresse2, CodePostal, Ville, Telephone, Numen;
    };
    std::map<std::string, ProfesseurEnAttente> ProfesseursEnAttente;
    // The files read, in their order.
    std::vector<std::string> FichiersLus;
    BilanImportGep Bilan;
    // The file being read and its current record, for the report.
    const FichierDBase* Fichier = nullptr;
    std::string NomFichier;
    // What the pupils' readers stage for the run (imports/administratif/GepEleves.cpp).
    std::shared_ptr<struct ElevesLusGep> Eleves;
};
EtatImportGep& EtatGep();
// Back to an empty state (the start of every run).
void ReinitialiserEtatGep();

// One more of a kind (a translation key) in the report.
void CompterGep(const char* genre, int32_t BilanImportGep::Compte::*champ);
// A record left out, with its reason, under the file and record being read.
void EcarterGep(const char* genre, const std::string& raison);

// The steps of other Parts that the run calls, each a safe "nothing to do" until built.
struct EtapesImportGep {
    // Empties the base's table of the old database's hour sequences (before its absences).
    std::function<void()> ViderSequencesGep = [] {};
    // The statistics of every test recomputed.
    std::function<void()> RecalculerStatistiquesDevoirs = [] {};
    // The date of the earliest test of the base, 0 when it has none.
    std::function<double()> DatePremierDevoir = [] { return 0.0; };
    // At the end of the files, before the clean-up: the teachers still waiting are made (all of
    // them when keep is set, else none).
    std::function<void(bool garder)> TerminerProfesseurs = [](bool) {};
};
EtapesImportGep& EtapesGep();

// The texts of a field, trimmed as the readers use them.
std::string ChampGep(const FichierDBase& f, const char* champ);

void InitialiserTvlGep();
void FinaliserTvlGep();

} // namespace tvl
