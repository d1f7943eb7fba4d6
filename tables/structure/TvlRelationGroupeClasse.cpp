#include "tables/structure/TvlRelationGroupeClasse.h"

#include <set>

#include "tables/structure/CalendrierPeriodes.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"

namespace tvl {

namespace {
constexpr uint32_t kIndexClasse = 3;
TUniteRelations& U() { return UniteRelationsGroupesClasses(); }
uint32_t Courant(const TableVoisine* t) { return t->NumeroCourant ? t->NumeroCourant() : 0; }
} // namespace

TUniteTable& UniteRelationsGroupeClasse() { return U().Unite; }
RelationGroupeClasse& RelationGroupeClasseCourante() { return U().Courante(); }
void RelationsGroupeClasseInitialiserEnregistrement(RelationGroupeClasse& r) { U().Unite.InitialiserEnregistrement(&r); }
TVL_DEFINIR_FAMILLE(RelationsGroupeClasse, U().Unite)

bool CreerRelationGroupeClasse(uint32_t classe, uint32_t groupe) { return U().Creer(classe, groupe); }
bool CreerRelationGroupeClasseCourante() { return CreerRelationGroupeClasse(Courant(U().B), Courant(U().A)); }
void SupprimerRelationGroupeClasse() { U().Supprimer(); }

void SupprimerRelationGroupeClasseDe(uint32_t classe, uint32_t groupe) {
    RelationGroupeClasse& r = RelationGroupeClasseCourante();
    r.B = classe;
    r.A = groupe;
    if (U().Unite.Chercher(kIndexClasse)) SupprimerRelationGroupeClasse();
}

void SupprimerRelationsGroupeClasseDeClasse(uint32_t classe) { U().SupprimerRelationsDeB(classe); }
void SupprimerRelationsGroupeClasseDuGroupe(uint32_t groupe) {
    if (U().Unite.Table()) U().SupprimerRelationsDeA(groupe);
}

void SupprimerRelationsGroupesAvecEleves() {
    TTableStockage* appartenances = UniteRelationsGroupeEleve().Table();
    if (!U().Unite.Table() || !appartenances) return;
    const double debut = LireCalendrier().PremierJour, fin = debut + 364;
    std::set<uint32_t> avecEleves;
    ParcourirNumeros(appartenances, [&] {
        const RelationGroupeEleve& r = RelationGroupeEleveCourante();
        if (r.DateDebut <= fin && r.DateFin >= debut) avecEleves.insert(r.Groupe);
        return false;
    });
    ParcourirNumeros(U().Unite.Table(), [&] {
        if (avecEleves.count(RelationGroupeClasseCourante().A)) SupprimerRelationGroupeClasse();
        return false;
    });
}

bool PourChaqueClasseDuGroupe(RappelGroupeClasse rappel, void* donnees) { return U().ParcourirB(rappel, donnees); }
bool PourChaqueGroupeDeLaClasse(RappelGroupeClasse rappel, void* donnees) { return U().ParcourirA(rappel, donnees); }

} // namespace tvl
