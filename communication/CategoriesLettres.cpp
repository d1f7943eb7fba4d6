/*
 * Turns the node numbers of the letter category tree into their labels, and hands the screens this
 * lookup and a reader of letter templates through the hooks of CommunicationEcrans.
 */
#include "communication/CategoriesLettres.h"

#include "controls/CommunicationPourEcrans.h"
#include "objectdb/Traduction.h"
#include "tables/communication/TvlLettreType.h"

namespace tvl {

// Nodes 0, 14, 16, 21 and 23 are group headers with fixed text; the others go through the
// translation keys. A category offered under two groups has two nodes with one label, as 1 and 18
// do.
std::string LireLibelleNoeudCategorie(int32_t noeud) {
    switch (noeud) {
    case 0: return "Responsables";
    case 1: case 18: return TraduireCle("TvlLettreTypeAbsencesEtRetards");
    case 2: case 19: return TraduireCle("TvlLettreTypeAbsences");
    case 3: return TraduireCle("TvlLettreTypeAbsencesRepas");
    case 4: case 20: return TraduireCle("TvlLettreTypeRetards");
    case 5: return TraduireCle("TvlLettreTypePunitionsDevoirs");
    case 6: return TraduireCle("TvlLettreTypePunitionsRetenue");
    case 7: return TraduireCle("TvlLettreTypePunitionsExclusion");
    case 8: return TraduireCle("TvlLettreTypePunitionsTIG");
    case 9: return TraduireCle("TvlLettreTypePunitionsAutrePunition");
    case 10: return TraduireCle("TvlLettreTypePunitionsRecapitulatif");
    case 11: return TraduireCle("TvlLettreTypeSanctions");
    case 12: case 17: return TraduireCle("TvlLettreTypeDivers");
    case 13: return TraduireCle("TvlLettreTypeResponsables");
    case 14: return "Professeurs";
    case 15: return TraduireCle("TvlLettreTypeProfesseurs");
    case 16: return "Ma\xEEtres de stage";
    case 21: return "Personnels";
    case 22: return TraduireCle("TvlLettreTypePersonnels");
    // The byte EE is î in Latin-1, not UTF-8. The escape ends there because t isn't a hexadecimal
    // digit.
    case 23: return "Inspecteurs";
    case 24: return TraduireCle("TvlLettreTypeIPR");
    default: return {};
    }
}

// Until this has run, the two hooks don't lead here.
void InitialiserCategoriesLettres() {
    CommunicationEcrans.TexteCategorieLettreType = LireLibelleNoeudCategorie;
    // read as a value: the screens that ask keep the templates' cursor where it was
    CommunicationEcrans.LireLettreType = [](uint32_t lettre, std::string& nom, int32_t& categorie) {
        const auto r = LireEnregistrement<LettreType>(lettre);
        // When no record is found, nom and categorie keep the caller's values.
        if (!r) return false;
        nom = r->Libelle.Texte();
        categorie = r->Categorie;
        return true;
    };
}

} // namespace tvl
