#pragma once
// The subjects of each school exam (".REM"): for an exam and a reference subject, the national
// subject code, the subject's order in the exam, its coefficient and whether it is optional (only
// the points above 10.00 count) or out of the total. Unique by exam and subject. Built from the
// standard matrix (tables/notes/ExamensScolairesStandard.h) for a new base and rebuilt for bases older
// than 9.0.1.0; the exam points, the annual appraisals, the export and the choosers walk an exam's
// subjects here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

struct RelationExamenMetaMatiere {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Examen;      // record number of the school exam, 0 when unknown
    uint32_t MetaMatiere; // record number of the reference subject, 0 when unknown
    uint32_t Ordre;       // 1..16
    ShortString<3> Code;  // national subject code, "101"
    TNote Coefficient;    // 256 = 1.00
    uint8_t Facultative;  // only the points above 10.00 count
    uint8_t HorsTotal;    // not added into the exam points
};
static_assert(sizeof(RelationExamenMetaMatiere) == 28 && offsetof(RelationExamenMetaMatiere, Examen) == 8 &&
              offsetof(RelationExamenMetaMatiere, MetaMatiere) == 12 && offsetof(RelationExamenMetaMatiere, Ordre) == 16 &&
              offsetof(RelationExamenMetaMatiere, Code) == 20 && offsetof(RelationExamenMetaMatiere, Coefficient) == 24 &&
              offsetof(RelationExamenMetaMatiere, Facultative) == 26 && offsetof(RelationExamenMetaMatiere, HorsTotal) == 27);

constexpr uint32_t kTailleRelationExamenDisque = 24;

constexpr uint32_t CM_CREER_RELATIONS_EXAMEN_SCOLAIRE_METAMATIERE_PAR_DEFAUT = 0x801A0000;
constexpr uint32_t CM_CREER_RELATION_EXAMEN_SCOLAIRE_METAMATIERE = 0x801A0100;
constexpr uint32_t CM_MODIFIER_RELATION_EXAMEN_SCOLAIRE_METAMATIERE = 0x801A0200;
constexpr uint32_t CM_SUPPRIMER_RELATION_EXAMEN_SCOLAIRE_METAMATIERE = 0x801A0300;

TVL_DECLARER_UNITE(RelationExamenMetaMatiere, RelationsExamenMetaMatiere, RelationExamenMetaMatiereCourante)

// The relation of the exam and the reference subject (record numbers) made current; False when none.
bool RelationExamenMetaMatiereTrouver(uint32_t examen, uint32_t metaMatiere);
// The optional flag of their relation, False when none; cursor kept.
bool RelationExamenMetaMatiereEstFacultative(uint32_t metaMatiere, uint32_t examen);
// The current relation may be left without a mark: codes "106", "107", "108" in a college series
// (filière 0), "106", "107" in the others.
bool RelationExamenMetaMatiereAdmetNonNote();

using RappelRelationExamen = bool (*)(void* donnees);
// The relations of the current exam by order, each current with the reference-subjects cursor on
// its subject during the call; the next is taken before the call. Both cursors kept. The first True.
bool ExamenScolaireParcourirMetaMatieres(RappelRelationExamen rappel, void* donnees);
// Every relation in record-number order, as ExamensScolairesParcourir.
bool RelationsExamenMetaMatiereParcourir(RappelRelationExamen rappel, void* donnees);
// The reference subjects of the exams of the pupils whose class over the year is this one, in the
// order met, without the skills both out of the total and optional (B2I, A2). Cursors kept.
std::vector<uint32_t> MetaMatieresExamensClasse(uint32_t classe);

// Creates the relation of the subject and the exam (record numbers), or brings an existing one to
// the values given (written only when one differs). False, nothing created, when the exam or the
// subject does not exist, or when the insertion is refused (the ident counter given back).
bool CreerRelationExamenMetaMatiere(uint32_t metaMatiere, uint32_t examen, uint32_t ordre, const std::string& code,
                                    TNote coefficient, bool horsTotal, bool facultative);
// The current relation rewritten from the record, its file key and ident kept.
bool ModifierRelationExamenMetaMatiere(const RelationExamenMetaMatiere& r);
// A walk callback deleting the current relation; always False.
bool SupprimerRelationExamenMetaMatiereCourante(void* donnees = nullptr);
// The relations of the standard matrix for every standard exam and subject the base holds (exam by
// name and long name, reference subject by name).
void CreerRelationsExamenMetaMatiereParDefaut();

// After the tables are read: below 9.0.1.0, or while a conversion is running (older per-table
// files, Shift held at opening), every relation is deleted and the standard ones made again.
void RelationsExamenMetaMatiereConvertir();
void RelationsExamenMetaMatiereAjusterCompteur();

} // namespace tvl
