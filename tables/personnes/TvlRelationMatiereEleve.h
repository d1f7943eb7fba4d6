#pragma once
// The pupils' subject options: for the previous and the current school year, each pupil's ordered
// list of at most 12 subjects. Inserting a subject at a rank moves the following ones down a rank;
// the subject pushed beyond rank 12 is dropped.
#include <cstdint>
#include <string>

#include "recordstore/VerificateurNetQa.h"
#include "tables/UniteTable.h"

namespace tvl {

struct RelationMatiereEleve {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Annee; // 0 previous year, 1 current year
    uint8_t Reserve[3];
    uint32_t Matiere; // record numbers
    uint32_t Eleve;
    int32_t Rang; // 1 to 12
};
static_assert(sizeof(RelationMatiereEleve) == 24 && offsetof(RelationMatiereEleve, Matiere) == 12 &&
              offsetof(RelationMatiereEleve, Rang) == 20);

constexpr uint32_t kTailleRelationMatiereEleve = 20;
constexpr int32_t kRangsOptions = 12;

constexpr uint32_t CM_CREER_RELATION_MATIERE_ELEVE = 0x802C0100;
constexpr uint32_t CM_MODIFIER_RELATION_MATIERE_ELEVE = 0x802C0200;
constexpr uint32_t CM_MODIFIER_NUMERO_MATIERE_RELATION_MATIERE_ELEVE = 0x802C0201;
constexpr uint32_t CM_SUPPRIMER_RELATION_MATIERE_ELEVE = 0x802C0300;

// Checks that each option's subject and pupil still exist; an option that lost one is reported and
// deleted.
class TVerificateurRelationsMatiereEleve : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurRelationsMatiereEleve)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};
// The verifier of the table as last registered; nullptr before.
TVerificateurRelationsMatiereEleve* VerificateurRelationsMatiereEleve();

TVL_DECLARER_UNITE(RelationMatiereEleve, RelationsMatiereEleve, RelationMatiereEleveCourante)
uint32_t RelationsMatiereEleveTailleDisque(uint32_t nombre);

// Inserts the subject at the rank of the pupil's list for the year (record numbers); rank 1
// without `garder` first empties the list. False when the subject or the pupil does not exist, when
// a subject was pushed beyond rank 12, or when the shift would repeat a subject.
bool CreerRelationMatiereEleve(uint32_t matiere, uint32_t eleve, int32_t rang, bool garder, uint8_t annee);
bool ModifierRelationMatiereEleve(const RelationMatiereEleve& image);
bool ModifierMatiereRelationMatiereEleve(uint32_t matiere);
void SupprimerRelationMatiereEleve();
void SupprimerOptionEleve(uint32_t matiere, uint32_t eleve, uint8_t annee);
// Of the current pupil.
void SupprimerOptionsEleve(uint8_t annee);
void RelationMatiereEleveVersAnneePrecedente();
void RelationMatiereEleveCopierVersAnneePrecedente();
bool RelationsMatiereEleveTrouverParRang(int32_t rang, uint32_t eleve);
bool RelationsMatiereEleveTrouver(int32_t rang, uint32_t matiere, uint32_t eleve, uint8_t annee);

using RappelOptions = bool (*)(void* donnees);
bool RelationsMatiereEleveParcourir(RappelOptions rappel, void* donnees);
// The current pupil's options of the year by rank, each subject current.
bool ParcourirMatieresDeEleve(RappelOptions rappel, void* donnees, uint8_t annee);
uint32_t EleveCompterOptions(uint8_t annee);
// The options of the current subject, each pupil current.
bool MatiereParcourirEleves(RappelOptions rappel, void* donnees, bool toutesAnnees, uint8_t annee);
bool EleveAOptionMatiere(uint32_t matiere, uint32_t eleve);
void LibelleAnneeRelationMatiereEleve(uint8_t annee, std::string& texte);

// After a load of an old base: the options of the empty subject or of no subject or pupil go.
void RelationsMatiereEleveVerifierApresChargement();

// Every option of the subject, of both years, each under its own command.
void SupprimerOptionsDeLaMatiere(uint32_t matiere);
// The name under which the options follow the subjects' record events: a deleted subject takes its
// pupils' options of both years.
inline constexpr const char* kAbonneOptions = "Options";

} // namespace tvl
