/*
 * Copies a list's shown columns and selected rows into plain values that stay valid after the list
 * changes or goes away.
 */
#include "controls/ListeMontree.h"

#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"

namespace tvl {

std::vector<ColonneEcran> ColonnesMontreesListe(TVyxSortedStringList* liste) {
    std::vector<ColonneEcran> v;
    if (!liste) return v;
    for (int p = 1; p <= liste->Liste->ColCount(); ++p) {
        const std::string nom = liste->LireNomColonneAffichee(p);
        // The width is asked by column number, not by display position, so p is converted first;
        // once columns have been reordered the two can differ.
        if (!nom.empty()) v.push_back({nom, liste->LireLargeurColonne(liste->LireNumeroColonneAffichee(p))});
    }
    return v;
}

std::vector<int32_t> LignesSelectionneesListe(TVyxSortedStringList* liste) {
    std::vector<int32_t> v;
    if (!liste) return v;
    for (int i = 1; i <= liste->NombreLignesSelectionnees(); ++i) v.push_back(liste->LigneSelectionnee(i));
    return v;
}

ListeMontree LireListeMontree(TVyxSortedStringList* liste) {
    ListeMontree m;
    if (!liste) return m;
    // Tells a built list with no selection from a missing list, whose vectors are empty as well.
    m.Construite = true;
    m.Selection = LignesSelectionneesListe(liste);
    m.Colonnes = ColonnesMontreesListe(liste);
    return m;
}

} // namespace tvl
