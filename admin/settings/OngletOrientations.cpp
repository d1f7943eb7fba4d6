/*
 * Plugs the orientation page into the settings window and offers its sub-pages as menu commands.
 * Initialisation registers the opener and closer of the tab, then the sub-menu, then one command
 * per row of the table. A command opens the settings window on this tab and passes on the sub-page
 * number it carries.
 */
#include "admin/settings/OngletOrientations.h"

#include <string>

#include "admin/AccesDroits.h"
#include "admin/settings/ParametresGeneraux.h"
#include "controls/RegistreCoquille.h"
#include "guidance/settings/EcnParametreOrientation.h"
#include "tables/EtatBase.h"

namespace tvl {

namespace {

const std::string kSousMenuOrientation = std::string(kMenuParametres) + "/" + "FenMenuParametresOrientation";

struct EntreeOrientation {
    const char* Id;
    const char* Libelle;
    int32_t SousPage;
};
constexpr EntreeOrientation kEntreesOrientation[] = {
    {"CmdParametresOrientationNiveaux", "FenCmdParametresOrientationNiveaux", ppoNiveaux},
    {"CmdParametresOrientationSpecialites", "FenCmdParametresOrientationSpecialites", ppoSpecialites},
    {"CmdParametresOrientationEtablissements", "FenCmdParametresOrientationEtablissements",
     ppoEtablissements},
};

} // namespace

void InitialiserOngletOrientations() {
    // No PeutFermer is given, so this tab never prevents leaving it or closing the window.
    EnregistrerOngletParametres(opOrientations, {[](QWidget* hote, int32_t sousPage) {
                                                     return AfficherParametreOrientation(hote, sousPage);
                                                 },
                                                 [] { FermerParametreOrientation(); }});
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterSousMenuParametres(kSousMenuOrientation, opOrientations);
    // Ranks follow the order of the table: 10, 11, then 12.
    int32_t ordre = 10;
    // chaque entrée ouvre l'onglet sur sa sous-page, que porte son étiquette
    for (const EntreeOrientation& e : kEntreesOrientation)
        r.AjouterCommande({e.Id, e.Libelle, kSousMenuOrientation, ordre++, e.SousPage, -1, 0,
                           [](int32_t sousPage) { OuvrirParametresGeneraux(opOrientations, sousPage); },
                           [] { return BaseChargee() && AutoriseAccesOrientation(); }});
}

void FinaliserOngletOrientations() {
    // The page is closed while its callbacks are still registered; the empty registration then
    // takes the tab out of use.
    FermerParametreOrientation();
    EnregistrerOngletParametres(opOrientations, {});
}

} // namespace tvl
