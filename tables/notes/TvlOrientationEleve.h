#pragma once
// The pupils' guidance wishes: at each stage of the guidance procedure (1 to 6), a ranked list of
// wishes naming an orientation, a speciality, a receiving establishment, an option and a zone, with
// the class council's opinion, a comment and the way the entry arrived. One entry per pupil, stage
// and rank. The reference tables belong to the guidance subsystem.
#include <cstdint>
#include <functional>
#include <string>

#include "tables/UniteTable.h"

namespace tvl {

struct OrientationEleve {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t MarqueSuppression; // set only in a record read while merging: delete the matching entry
    uint8_t TypeOrientation;   // the stage, 1 to 6
    uint8_t Avis;              // low 7 bits: 0 none, 1 favourable, 2 reserved, 3 unfavourable, 4 very favourable
    uint8_t Origine;           // run-time only: 0 not given, 1 web space, 2 this program, 3 offline teachers' application
    uint32_t Eleve;            // record numbers, 0: none
    uint32_t Rang;
    uint32_t Orientation;
    uint32_t Specialite;
    uint32_t EtablissementAccueil;
    uint32_t Option;
    uint32_t Commentaire;
    uint32_t Zone;
};
static_assert(sizeof(OrientationEleve) == 44 && offsetof(OrientationEleve, Eleve) == 12 && offsetof(OrientationEleve, Zone) == 40);

constexpr uint32_t kTailleOrientationEleveDisque = 48;
constexpr uint32_t CM_CREER_ORIENTATIONELEVE_PAR_DEFAUT = 0x80550000;
constexpr uint32_t CM_CREER_ORIENTATIONELEVE = 0x80550100;
constexpr uint32_t CM_MODIFIER_ORIENTATIONELEVE = 0x80550200;
constexpr uint32_t CM_SUPPRIMER_ORIENTATIONELEVE = 0x80550300;

TVL_DECLARER_UNITE(OrientationEleve, OrientationsEleve, OrientationEleveCourante)

uint32_t OrientationsEleveTailleDisque(uint32_t nombre);
bool OrientationsEleveDisqueVersMemoire(const uint8_t* disque, OrientationEleve& r, uint32_t cle, uint8_t operation);
void OrientationsEleveMemoireVersDisque(const OrientationEleve& r, uint8_t* disque, uint32_t cle, uint8_t operation);

bool CreerOrientationEleve(uint32_t eleve, uint8_t type, uint32_t rang, uint8_t origine);
bool ModifierOrientationEleve(const OrientationEleve& image);
// The comment goes with the entry unless `avecCommentaire` says no, or a merge is running.
void SupprimerOrientationEleve(const bool* avecCommentaire = nullptr);
void EleveSupprimerOrientations();
// The same for a pupil by record number: SupprimerOrientationsDeLEleve, declared with the classes
// (TvlClasses.h), whose level change calls it.
using RappelOrientationEleve = bool (*)(void* donnees);
bool OrientationsEleveParcourir(RappelOrientationEleve rappel, void* donnees);
bool EleveParcourirOrientations(RappelOrientationEleve rappel, void* donnees);
bool OrientationsEleveTrouver(uint32_t eleve, uint32_t rang, uint8_t type);
bool OrientationEleveDerniereEtape(uint32_t eleve, uint32_t n);
uint32_t OrientationEleveDerniereOrientation(uint32_t eleve, uint32_t n);
uint32_t EleveCompterOrientations(uint8_t type);
uint32_t EleveCompterToutesOrientations();
uint32_t OrientationsEleveCompterDuProfesseur();
bool OrientationEleveSupprimerDemandes(void* code);
bool EstAvisFavorable();
void TexteAvisOrientation(uint8_t avis, std::string& texte);
void TexteAvisOrientationCourt(uint8_t avis, std::string& texte);
void TexteSourceOrientation(uint8_t origine, std::string& texte);
void OrientationsEleveDelierCommentaires(uint32_t& compteur);
void OrientationsEleveVerifierApresChargement();
void OrientationsEleveReparer();

} // namespace tvl
