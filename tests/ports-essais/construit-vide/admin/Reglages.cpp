/*
 * Shows the year's two bounds only when the slot answers true.
 */
#include "tables/VieScolairePourDonnees.h"
void Afficher() {
    double d, f;
    if (VieScolaireDonnees.BornesAnnee(d, f)) Montrer(d, f);
}
