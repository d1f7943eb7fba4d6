/*
 * Manages the links between pupil groups and classes by passing each operation to the shared
 * two-member relation unit, where A is the group and B the class. The functions here fix the order
 * of the arguments and set the search key in the current record. The load step also reads the
 * group memberships, to remove the links of groups that have pupils in the school year.
 */
#include "tables/structure/TvlRelationGroupeClasse.h"

#include <set>

#include "tables/structure/CalendrierPeriodes.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {

namespace {
constexpr uint32_t kIndexClasseRelationGroupeClasse = 3;
TUniteRelations& U_RelationGroupeClasse() { return UniteRelationsGroupesClasses(); }
// A neighbour without a current-record function counts as having none selected, which is 0.
uint32_t CourantRelationGroupeClasse(const TableVoisine* t) { return t->NumeroCourant ? t->NumeroCourant() : 0; }
} // namespace

TUniteTable& UniteRelationsGroupeClasse() { return U_RelationGroupeClasse().Unite; }
RelationGroupeClasse& RelationGroupeClasseCourante() { return U_RelationGroupeClasse().Courante(); }
void RelationsGroupeClasseInitialiserEnregistrement(RelationGroupeClasse& r) { U_RelationGroupeClasse().Unite.InitialiserEnregistrement(&r); }
TVL_DEFINIR_FAMILLE(RelationsGroupeClasse, U_RelationGroupeClasse().Unite)

bool CreerRelationGroupeClasse(uint32_t classe, uint32_t groupe) { return U_RelationGroupeClasse().Creer(classe, groupe); }
// B is passed first because the creation takes the class before the group.
bool CreerRelationGroupeClasseCourante() { return CreerRelationGroupeClasse(CourantRelationGroupeClasse(U_RelationGroupeClasse().B), CourantRelationGroupeClasse(U_RelationGroupeClasse().A)); }
void SupprimerRelationGroupeClasse() { U_RelationGroupeClasse().Supprimer(); }

void SupprimerRelationGroupeClasseDe(uint32_t classe, uint32_t groupe) {
    // The current record serves as the search key, so its members are overwritten even when no
    // link matches; nothing is deleted in that case.
    RelationGroupeClasse& r = RelationGroupeClasseCourante();
    r.B = classe;
    r.A = groupe;
    if (U_RelationGroupeClasse().Unite.Chercher(kIndexClasseRelationGroupeClasse)) SupprimerRelationGroupeClasse();
}

void SupprimerRelationsGroupeClasseDeClasse(uint32_t classe) { U_RelationGroupeClasse().SupprimerRelationsDeB(classe); }
void SupprimerRelationsGroupeClasseDuGroupe(uint32_t groupe) {
    if (U_RelationGroupeClasse().Unite.Table()) U_RelationGroupeClasse().SupprimerRelationsDeA(groupe);
}

void SupprimerRelationsGroupesAvecEleves() {
    TTableStockage* appartenances = UniteRelationsGroupeEleve().Table();
    if (!U_RelationGroupeClasse().Unite.Table() || !appartenances) return;
    // The year is taken as 365 days, both ends included. With a first day of 100 it runs to 464: a
    // membership from 50 to 99 is outside, one starting on 464 is inside.
    const double debut = LireCalendrier().PremierJour, fin = debut + 364;
    // The groups are gathered in a first walk, so that the second needs one lookup a link and a
    // group with many pupils is held once.
    std::set<uint32_t> avecEleves;
    ParcourirNumeros(appartenances, [&] {
        const RelationGroupeEleve& r = RelationGroupeEleveCourante();
        if (r.DateDebut <= fin && r.DateFin >= debut) avecEleves.insert(r.Groupe);
        return false;
    });
    ParcourirNumeros(U_RelationGroupeClasse().Unite.Table(), [&] {
        if (avecEleves.count(RelationGroupeClasseCourante().A)) SupprimerRelationGroupeClasse();
        return false;
    });
}

bool PourChaqueClasseDuGroupe(RappelGroupeClasse rappel, void* donnees) { return U_RelationGroupeClasse().ParcourirB(rappel, donnees); }
bool PourChaqueGroupeDeLaClasse(RappelGroupeClasse rappel, void* donnees) { return U_RelationGroupeClasse().ParcourirA(rappel, donnees); }

} // namespace tvl
