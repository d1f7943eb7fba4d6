/*
 * Copies the web publication settings out of the class records into plain values, either for a
 * whole list in index order or for one class by record number. Both go through the same
 * conversion, so a page can refresh one row without reading the list again.
 */
#include "tables/web/ClassesPublicationInternet.h"

#include <algorithm>

#include "recordstore/Stockage.h"
#include "tables/UniteTable.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {

namespace {

// The classes' unique name index (TvlClasses.cpp).
constexpr uint32_t kIndexNomClassesPublicationInternet = 2;

ClassePublicationInternet ValeursClassePublicationInternet(const Classe& c, uint32_t numero) {
    ClassePublicationInternet v;
    v.Classe = numero;
    v.Nom = c.Nom.Texte();
    v.Genre = c.GenreNotation;
    std::copy(c.PublierBulletins, c.PublierBulletins + 3, v.PublierBulletins);
    std::copy(c.DatesBulletins, c.DatesBulletins + 3, v.DatesBulletins);
    std::copy(c.PublierSaisieOrientations, c.PublierSaisieOrientations + 3, v.PublierOrientations);
    std::copy(c.DatesSaisieOrientations, c.DatesSaisieOrientations + 6, v.DatesOrientations);
    return v;
}

} // namespace

std::vector<ClassePublicationInternet> LireClassesPublicationInternet() {
    std::vector<ClassePublicationInternet> lignes;
    TTableStockage* t = UniteClasses().Table();
    if (!t) return lignes;
    // The second condition drops classes with an empty name and historical ones. The last callback
    // returns false after each row so that the walk goes on to the end.
    ParcourirIndex(
        t, kIndexNomClassesPublicationInternet, false, false, [] { return true; },
        [] { return ClasseCourante().Nom.Longueur != 0 && !ClasseCourante().Historique; },
        [&] {
            lignes.push_back(ValeursClassePublicationInternet(ClasseCourante(), StockageNumeroRecordCourant(UniteClasses().Table())));
            return false;
        });
    return lignes;
}

bool LireClassePublicationInternet(uint32_t classe, ClassePublicationInternet& valeurs) {
    // Read by number without the list's filter; valeurs is left untouched when the record cannot
    // be read.
    const auto c = LireEnregistrement<Classe>(classe);
    if (!c) return false;
    valeurs = ValeursClassePublicationInternet(*c, classe);
    return true;
}

} // namespace tvl
