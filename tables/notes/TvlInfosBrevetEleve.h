#pragma once
// The national-exam information of the final-year pupils (".IBE"): per pupil at most one record with
// the subject in which his A2 language level is assessed, an optional subject, the A2 and B2I
// evaluations and the opinion given for the exam. Records are made on the first assignment and when
// a class joins the level "3EME"; they go with the pupil, when the class leaves that level, and
// through the verifier when their pupil or A2 subject is gone. The B2I evaluation and the pupil's
// B2I holder byte follow each other.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "recordstore/VerificateurNetQa.h"
#include "tables/UniteTable.h"

namespace tvl {

struct InfosBrevetEleve {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Eleve;              // record numbers; 0 none
    uint32_t MatiereA2;
    uint32_t MatiereOptionnelle; // loaded, saved and converted only
    uint8_t EvaluationA2;        // 0 not filled, 1 acquired, 2 not acquired, 3 absent
    uint8_t EvaluationB2I;       // 0 not filled, 1 complete, 2 partial, 3 absent, 4 not evaluated
    uint8_t AvisBrevet;          // 0 not filled, 1 favourable, 2 must prove himself
    uint8_t Reserve;
};
static_assert(sizeof(InfosBrevetEleve) == 24 && offsetof(InfosBrevetEleve, Eleve) == 8 &&
              offsetof(InfosBrevetEleve, MatiereA2) == 12 && offsetof(InfosBrevetEleve, MatiereOptionnelle) == 16 &&
              offsetof(InfosBrevetEleve, EvaluationA2) == 20 && offsetof(InfosBrevetEleve, Reserve) == 23);

constexpr uint32_t kTailleInfosBrevetEleve = 20;

constexpr uint32_t CM_CREER_INFOS_BREVET_ELEVE = 0x80990100;
constexpr uint32_t CM_MODIFIER_MATIERE_A2_INFOS_BREVET_ELEVE = 0x80990201;
constexpr uint32_t CM_AFFECTER_LV1_MATIERE_A2_ELEVES_DU_TABLEAU = 0x80990203;
constexpr uint32_t CM_MODIFIER_EVALUATION_A2_INFOS_BREVET_ELEVE = 0x80990206;
constexpr uint32_t CM_MODIFIER_EVALUATION_A2_ELEVES_DU_TABLEAU = 0x80990207;
constexpr uint32_t CM_MODIFIER_EVALUATION_B2I_INFOS_BREVET_ELEVE = 0x80990208;
constexpr uint32_t CM_MODIFIER_EVALUATION_B2I_ELEVES_DU_TABLEAU = 0x80990209;
constexpr uint32_t CM_MODIFIER_AVIS_BREVET_INFOS_BREVET_ELEVE = 0x8099020A;
constexpr uint32_t CM_MODIFIER_AVIS_BREVET_ELEVES_DU_TABLEAU = 0x8099020B;
constexpr uint32_t CM_SUPPRIMER_INFOS_BREVET_ELEVE = 0x80990300;

// Removes a record whose A2 subject or pupil is gone, with its description in the error tree.
class TVerificateurInfosBrevetEleve : public TVerificateurNetQa {
    TVL_CLASSE(TVerificateurInfosBrevetEleve)
public:
    using TVerificateurNetQa::TVerificateurNetQa;
    bool VerifierArticle(TErreur*& erreur) override;
};
// The verifier of the table as last registered; nullptr before.
TVerificateurInfosBrevetEleve* VerificateurInfosBrevetEleve();

TVL_DECLARER_UNITE(InfosBrevetEleve, InfosBrevetEleve, InfosBrevetEleveCourant)
void InfosBrevetEleveDefinir();
void InfosBrevetEleveLiberer();
void InfosBrevetEleveDeclarer();
uint32_t InfosBrevetEleveTailleDisque(uint32_t nombre);
// The ident counter raised to the highest ident held (the base marked modified when it moves).
void InfosBrevetEleveAjusterCompteur();

// Texts of the values: a value without a label gives "TvlConstNonRempli" when `nonRempli` is set,
// else an empty text. Short labels ("MS", "ME"...) follow the base's choice of the exam's codes.
void LibelleEvaluationA2(uint8_t valeur, bool nonRempli, std::string& texte);
void LibelleEvaluationB2I(uint8_t valeur, bool nonRempli, std::string& texte);
void LibelleAvisBrevet(uint8_t valeur, bool nonRempli, std::string& texte);
// The two-letter codes of the export file; empty for a value without one.
std::string CodeEvaluationA2(uint8_t valeur);
std::string CodeEvaluationB2I(uint8_t valeur);

// The pupil's record made current; False when he has none.
bool InfosBrevetEleveChercher(uint32_t eleve);
// Of the pupils table's current pupil, 0 without a record; cursor kept.
uint8_t LireEvaluationA2EleveCourant();
uint8_t LireEvaluationB2IEleveCourant();
uint8_t LireAvisBrevetEleveCourant();
uint32_t LireMatiereA2EleveCourant();

// The A2 subject the listed pupils with a record share (that of the first listed pupil's record),
// 0 as soon as two differ or when the first has none.
uint32_t MatiereA2CommuneEleves(const LongSet& eleves);
// The values held by the listed pupils that have a record, as bits 0..7.
uint8_t EvaluationsA2Eleves(const LongSet& eleves);
uint8_t EvaluationsB2IEleves(const LongSet& eleves);
uint8_t AvisBrevetEleves(const LongSet& eleves);
// The current pupil's first foreign language: among the subjects of his services over the school
// year whose reference subject is "LV1", the one of his options, else the first; 0 when none.
uint32_t DonnerMatiereLV1EleveCourant();

// Mutators of the current record, each journalled; False when nothing was written.
bool ModifierMatiereA2InfosBrevet(uint32_t matiere);
bool ModifierEvaluationA2InfosBrevet(uint8_t valeur);
bool ModifierAvisBrevetInfosBrevet(uint8_t valeur);
// False when the value is the current one; otherwise the pupil's B2I holder byte follows (2 holder
// for a complete evaluation, 1 not holder).
bool ModifierEvaluationB2IInfosBrevet(uint8_t valeur);

// False, the ident counter given back, when the pupil or the subject (0 allowed) does not exist, or
// when the pupil has a record already. The new record is current.
bool CreerInfosBrevetEleve(uint32_t eleve, uint32_t matiereA2);
void SupprimerInfosBrevetEleveCourant();

// For the pupils table's current pupil: his record changed, or made first (no A2 subject but for
// the first one).
bool AffecterMatiereA2EleveCourant(uint32_t matiere);
bool AffecterEvaluationA2EleveCourant(uint8_t valeur);
bool AffecterEvaluationB2IEleveCourant(uint8_t valeur);
bool AffecterAvisBrevetEleveCourant(uint8_t valeur);

// For a set of pupils, under one command and one bracket; the set gives back the pupils changed.
void AffecterLV1MatiereA2Eleves(LongSet& eleves);
void AffecterEvaluationA2Eleves(LongSet& eleves, uint8_t valeur);
void AffecterEvaluationB2IEleves(LongSet& eleves, uint8_t valeur);
void AffecterAvisBrevetEleves(LongSet& eleves, uint8_t valeur);

// The classes table's current class moves from one level to another (record numbers): leaving
// "3EME" its pupils of the school year lose their records, joining it they get one each.
void ClasseChangerNiveauInfosBrevet(uint32_t ancienNiveau, uint32_t nouveauNiveau);

// A pupil of an older base whose last class of the school year takes the exam gets his record, with
// his first language as A2 subject and a complete B2I evaluation when he holds the certificate.
void EleveActualiserDonneesBrevet(uint32_t eleve);

using RappelInfosBrevet = bool (*)(void* donnees);
// Every record in record-number order, each current; the first True stops. Cursor kept.
bool InfosBrevetEleveParcourir(RappelInfosBrevet rappel, void* donnees);

} // namespace tvl
