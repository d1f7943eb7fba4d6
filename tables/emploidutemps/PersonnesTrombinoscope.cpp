/*
 * Turns a class or group record number into the list of people to show. Teachers come from a
 * collected set that is copied out and sorted by number. Pupils take two passes: a walk of the
 * class or group gathers their numbers in a set, then a walk of the name index puts them in order.
 */
#include "tables/emploidutemps/PersonnesTrombinoscope.h"

#include <algorithm>
#include <set>

#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

namespace {

// Reads the pupil from the pupil table's cursor, not from an argument; the set keeps a pupil met
// twice only once.
bool AjouterEleveVu(void* d) {
    static_cast<std::set<uint32_t>*>(d)->insert(StockageNumeroRecordCourant(UniteEleves().Table()));
    return false;
}

// The pupils in the order of the index of names, first names and birth dates.
std::vector<uint32_t> DansLOrdreDesNoms(const std::set<uint32_t>& eleves) {
    std::vector<uint32_t> ordre;
    TUniteTable& u = UniteEleves();
    if (!u.Table() || eleves.empty()) return ordre;
    // The index supplies the order, so nothing is sorted here: with pupils {3, 7, 9} and an index
    // running 9, 3, 12, 7, the result is 9, 3, 7.
    u.Parcourir(u.Description().IndexNom, [&] {
        const uint32_t e = StockageNumeroRecordCourant(u.Table());
        if (eleves.count(e)) ordre.push_back(e);
        return false;
    });
    return ordre;
}

} // namespace

std::vector<uint32_t> PersonnesTrombinoscope(GenreTrombinoscope genre, uint32_t ressource, double debut, double fin) {
    if (genre == GenreTrombinoscope::ProfesseursClasse) {
        LongSet ensemble{};
        LongSetInitialiser(ensemble);
        ClasseCollecterProfesseurs(ressource, ensemble);
        // The numbers must be copied before the set that holds them is released.
        std::vector<uint32_t> profs(ensemble.Valeurs, ensemble.Valeurs + ensemble.Nombre);
        LongSetLiberer(ensemble);
        std::sort(profs.begin(), profs.end());
        return profs;
    }
    const bool groupe = genre == GenreTrombinoscope::ElevesGroupe;
    TUniteTable& ur = groupe ? UniteGroupes() : UniteClasses();
    if (!ur.Table() || !UniteEleves().Table()) return {};
    // Saved before the first move, and restored only after the name walk in the return has
    // finished.
    TPositionSauvee pr(ur.Table()), pe(UniteEleves().Table());
    // The pupil walks below take no record number: they work from the class or group made current
    // here.
    if (!StockageAllerAuRecord(ur.Table(), ressource)) return {};
    std::set<uint32_t> eleves;
    if (groupe) GroupeParcourirEleves(AjouterEleveVu, &eleves, true, debut, fin);
    else ClasseParcourirEleves(AjouterEleveVu, &eleves, true, debut, fin);
    return DansLOrdreDesNoms(eleves);
}

} // namespace tvl
