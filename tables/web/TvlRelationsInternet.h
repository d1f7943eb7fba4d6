#pragma once
// The relation tables of two members: for the web publication an agenda event to classes, to
// groups and to teachers, and an information item to classes; and a group to the classes its
// pupils are drawn from. One family: the same record, indexes and routines, each with its own
// tag, numbers and commands.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/CrochetsTables.h"
#include "tables/UniteTable.h"

namespace tvl {

struct RelationInternet {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t A; // record number of the first member in its table
    uint32_t B; // record number of the second member
};
static_assert(sizeof(RelationInternet) == 16 && offsetof(RelationInternet, A) == 8 && offsetof(RelationInternet, B) == 12);

// The tables of the members that are not built here: the classes installed by their own unit, the
// others found by their tag.
extern TableVoisine TableClassesInternet;
extern TableVoisine TableGroupesInternet;
extern TableVoisine TableProfesseursInternet;
extern TableVoisine TableInfosDiversesInternet;

class TUniteRelations {
public:
    TUniteRelations(DescriptionTable description, TableVoisine* a, TableVoisine* b);

    TUniteTable Unite;
    TableVoisine* A;
    TableVoisine* B;
    // Runs once the relation to delete is found inside the bracket, before the deletion is journalled.
    std::function<void()> AvantSuppression;

    RelationInternet& Courante() { return Courant<RelationInternet>(Unite); }
    bool Creer(uint32_t b, uint32_t a);
    void CreerDuTableau(LongSet& ensemble, uint32_t a);
    void Supprimer();
    void SupprimerDuTableau(LongSet& ensemble);
    // Each B of the current A (each A of the current B), made current in its table, until the
    // callback answers True; the cursors of the three tables are kept.
    bool ParcourirB(bool (*rappel)(void*), void* donnees);
    uint32_t NombreB();
    bool ParcourirA(bool (*rappel)(void*), void* donnees);
    // Deletes every relation of that A (of that B), each under its own command.
    void SupprimerRelationsDeA(uint32_t a);
    void SupprimerRelationsDeB(uint32_t b);

private:
    bool CreerDansCrochet(uint32_t b, uint32_t a);
    std::vector<uint32_t> Relations(uint32_t index, uint32_t premier);
    bool Parcourir(uint32_t index, uint32_t premier, TableVoisine& autre, bool (*rappel)(void*), void* donnees);
};

TUniteRelations& UniteRelationsEvenementClasse();
TUniteRelations& UniteRelationsEvenementGroupe();
TUniteRelations& UniteRelationsEvenementProfesseur();
TUniteRelations& UniteRelationsInfoDiverseClasse();
TUniteRelations& UniteRelationsGroupesClasses(); // A the group, B the class
DescriptionTable DescriptionRelationsInternet(const char* tag);

using RappelRelation = bool (*)(void* donnees);

// The routines under each table's words.
#define TVL_DECLARER_RELATIONS(Mot, MembreA, MembresA, MembreB, MembresB)             \
    TVL_DECLARER_FAMILLE(Relations##Mot)                                                \
    void Relations##Mot##InitialiserEnregistrement(RelationInternet& r);                \
    bool CreerRelation##Mot(uint32_t b, uint32_t a);                                    \
    void CreerRelations##Mot##DuTableau(LongSet& ensemble, uint32_t a);                 \
    void SupprimerRelation##Mot();                                                      \
    void SupprimerRelations##Mot##DuTableau(LongSet& ensemble);                         \
    bool MembreA##Parcourir##MembresB(RappelRelation rappel, void* donnees);            \
    uint32_t MembreA##Nombre##MembresB();                                               \
    bool MembreB##Parcourir##MembresA(RappelRelation rappel, void* donnees);

TVL_DECLARER_RELATIONS(EvenementClasse, Evenement, Evenements, Classe, Classes)
TVL_DECLARER_RELATIONS(EvenementGroupe, Evenement, Evenements, Groupe, Groupes)
TVL_DECLARER_RELATIONS(EvenementProfesseur, Evenement, Evenements, Professeur, Professeurs)
TVL_DECLARER_RELATIONS(InfoDiverseClasse, InfoDiverse, InfosDiverses, Classe, Classes)

// The name under which these tables follow the classes' record events: a deleted class (not an
// archived one) takes its web publication records, the information items (".IRC", commands 0x78)
// then the agenda events (".IEC", commands 0x80) published to it, first of its cascade.
inline constexpr const char* kAbonneRelationsInternet = "RelationsInternet";

void InitialiserRelationsInternet();
void FinaliserRelationsInternet();

} // namespace tvl
