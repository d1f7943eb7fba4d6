#pragma once
// The multi-year history: for each pupil, school year and reference subject the pupil's and the
// class's annual averages of an earlier year, with the subject, teacher, class, level and
// establishment they were obtained in. A group record stands for (pupil, year, reference subject);
// when several subjects, teachers or classes were merged into it, it keeps only what they share and
// each of them has a detail record pointing at it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ValeursNotes.h"
#include "tables/UniteTable.h"

namespace tvl {

struct EnregistrementHistorique {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Groupe;   // Ident of the group record; a group record holds its own
    uint8_t EstGroupe; // 1 group record, 0 detail
    uint8_t Reserve[3];
    uint32_t Annee;    // first calendar year of the school year
    uint32_t Eleve;    // record numbers, 0 none
    uint32_t Matiere;
    uint32_t MetaMatiere;
    uint32_t Professeur;
    uint32_t Etablissement;
    uint32_t Classe;
    uint32_t Niveau;
    uint32_t Nombre;   // values averaged into the two averages
    TNote MoyenneEleve;
    TNote MoyenneClasse;
};
static_assert(offsetof(EnregistrementHistorique, Groupe) == 8 && offsetof(EnregistrementHistorique, EstGroupe) == 12 && offsetof(EnregistrementHistorique, Annee) == 16 &&
              offsetof(EnregistrementHistorique, Nombre) == 48 && offsetof(EnregistrementHistorique, MoyenneClasse) == 54 && sizeof(EnregistrementHistorique) == 56);

constexpr uint32_t kTailleHistorique = 52;

constexpr uint32_t CM_CREER_HISTORIQUE = 0x805E0100;
constexpr uint32_t CM_MODIFIER_HISTORIQUE = 0x805E0200;
constexpr uint32_t CM_MODIFIER_GROUPE_HISTORIQUE = 0x805E0201;
constexpr uint32_t CM_MODIFIER_CLASSE_HISTORIQUE = 0x805E0202;
constexpr uint32_t CM_MODIFIER_METAMATIERE_HISTORIQUE = 0x805E0203;
constexpr uint32_t CM_MODIFIER_NIVEAU_HISTORIQUE = 0x805E0204;
constexpr uint32_t CM_MODIFIER_ELEVE_HISTORIQUE = 0x805E0205;
constexpr uint32_t CM_MODIFIER_PROFESSEUR_HISTORIQUE = 0x805E0206;
constexpr uint32_t CM_SUPPRIMER_HISTORIQUE = 0x805E0300;
constexpr uint32_t CM_SUPPRIMER_HISTORIQUE_CLASSE = 0x805E0301;

TVL_DECLARER_UNITE(EnregistrementHistorique, Historiques, HistoriqueCourant)

// The family under the names the base loader uses.
void HistoriquesDefinir();
void HistoriquesLiberer();
void HistoriquesDeclarer();
uint32_t HistoriquesTailleDisque(uint32_t nombre);
// Every record, or those listed, in group order (a group record before its details).
void HistoriquesSauver(FluxBase& flux, const std::vector<uint32_t>* idents);
void HistoriquesRecalerCompteur();
bool HistoriquesTrouverParCle(uint32_t cle);
bool HistoriqueAllerAuGroupe();
// The current record's group record's teacher, subject (0 when mixed); cursor kept.
uint32_t HistoriqueLireProfesseurDuGroupe();
uint32_t HistoriqueLireMatiereDuGroupe();
bool HistoriqueExistePourClasseEtAnnee(uint32_t annee, uint32_t classe);

// ---------------------------------------------------------------- years
// "2007 - 2008" for 2007.
std::string LibelleAnneeHistorique(uint32_t annee);
// The label of the pupil's most recent year, empty when he has none; cursor kept.
std::string LireAnneeHistoriqueEleve(uint32_t eleve);
// The distinct years of the group records, ascending.
std::vector<int32_t> HistoriquesAnnees();
uint32_t HistoriquesCompterAnnees();
// Of the classes table's current class.
uint32_t ClasseCompterAnneesHistoriques();
std::string HistoriqueLibelleAnnee();
// The labels of HistoriquesAnnees joined by ", ".
std::string HistoriquesLibellesAnnees();
// The calendar year of a date (a day number); 1 for a date that has none.
int32_t AnneeDeDate(double date);
// The base's first day of the school year falls in the year after (two years after) the date's.
bool EstAnneePrecedente(double date);
bool EstAvantAnneePrecedente(double date);

// ---------------------------------------------------------------- mutators
// A zeroed record.
void HistoriqueInitialiser(EnregistrementHistorique& r);
// A new record with the fields given and a new ident; False, the counter given back, when the store
// refuses it (a key of index 2 already held).
bool HistoriqueCreer(const EnregistrementHistorique& r);
// The fields given over the current record, its file key and ident kept.
bool HistoriqueModifier(const EnregistrementHistorique& r);
bool HistoriqueModifierGroupe(uint32_t ident);
// False for a record number its table does not hold (0 is always taken).
bool HistoriqueModifierClasse(uint32_t classe);
bool HistoriqueModifierMetaMatiere(uint32_t metaMatiere);
bool HistoriqueModifierNiveau(uint32_t niveau);
bool HistoriqueModifierEleve(uint32_t eleve);
bool HistoriqueModifierProfesseur(uint32_t professeur);
void HistoriqueSupprimer();
// The history of a class for one year (-1 every year), in one bracket; a 4EME class takes its
// pupils' annual appraisals of that level without service with it, and the historical pupils,
// teachers and classes left without history go too.
void HistoriqueSupprimerClasse(uint32_t classe, int64_t annee);

// One archived row merged into the history of the base given (its group made, extended or split).
struct LigneHistorique {
    uint32_t Annee = 0;
    uint32_t Eleve = 0, Matiere = 0, MetaMatiere = 0, Professeur = 0, Etablissement = 0, Classe = 0, Niveau = 0;
    TNote MoyenneEleve = kNoteSansValeur;
    TNote MoyenneClasse = kNoteSansValeur;
};
// `base`: the base whose history receives the row, the current one for the duration (-1: the
// current base).
void HistoriqueAjouterLigne(const LigneHistorique& ligne, int base = -1);
// The stored average weighted by its count, with the new value at 1.00, on 20 without rounding; a
// stored average that is not a number gives the new value.
TNote HistoriqueCumulerNotes(TNote stockee, TNote nouvelle, uint32_t poids);

// ---------------------------------------------------------------- walks
// The callback gets its data with the record current and stops the walk by answering True; the
// next record is found first, so that it may delete the current one. `annee` -1: every year;
// `tous` False: group records only.
using RappelHistorique = bool (*)(void* donnees);
bool HistoriquesParcourirAnnee(RappelHistorique rappel, void* donnees, int64_t annee, bool tous);
// Of the current record of the pupils, classes, teachers, subjects, levels, reference subjects table.
bool EleveParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous);
bool ClasseParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous);
bool ProfesseurParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous);
bool MatiereParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous);
bool NiveauParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous);
bool MetaMatiereParcourirHistoriques(RappelHistorique rappel, void* donnees, int64_t annee, bool tous);
// The detail records of the current record's group.
bool HistoriqueParcourirDetails(RappelHistorique rappel, void* donnees);

// Whether the record (a record number) is still referred to by the history; cursors kept.
bool EleveAHistorique(uint32_t eleve);
bool ProfesseurAHistorique(uint32_t professeur);
bool ClasseAHistorique(uint32_t classe);
bool NiveauAHistorique(uint32_t niveau);
bool MetaMatiereAHistorique(uint32_t metaMatiere);
bool MatiereAHistorique(uint32_t matiere);
bool EtablissementAHistorique(uint32_t etablissement);
// The name of the class of a pupil's most recent history record; empty without one.
std::string ClasseHistoriqueEleve(uint32_t eleve);

// A homonym's history moved to the record that replaces it (pupil, teacher, class).
void EleveRemplacerDansHistoriques(uint32_t de, uint32_t vers);
void ProfesseurRemplacerDansHistoriques(uint32_t de, uint32_t vers);
void ClasseRemplacerDansHistoriques(uint32_t de, uint32_t vers);
// Of the current subject, class.
void MatiereReporterMetaMatiereHistoriques(uint32_t metaMatiere);
void ClasseReporterNiveauHistoriques(uint32_t niveau);

// The years the history of a base slot holds, and that slot's annual appraisals of the 4EME level.
std::vector<int32_t> HistoriquesAnneesDeBase(int base);
int32_t NombreAppreciationsQuatriemeDeBase(int base);

} // namespace tvl
