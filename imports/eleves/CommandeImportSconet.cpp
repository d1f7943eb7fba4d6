/*
 * Runs the pupils import as a menu command and closes it off. When the staging base does not
 * report an abandon, the run is entered in the base's history and its report is shown; the current
 * view is refreshed either way. The registered entry carries a condition that wants both a loaded
 * base and the right to administrative imports.
 */
#include "imports/eleves/CommandeImportSconet.h"

#include <memory>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "imports/eleves/BaseDbXMLSconetTVL.h"
#include "imports/eleves/EcransImportSconet.h"
#include "tables/TvlInformationBase.h"

namespace tvl {

namespace {
constexpr uint8_t kGenreHistoriqueImportSconet = 6;
} // namespace

// Both options off also gives "2", the same text as the update alone.
std::string TexteHistoriqueImportSconet(bool importerNouveaux, bool mettreAJour) {
    if (importerNouveaux && mettreAJour) return "0";
    return importerNouveaux ? "1" : "2";
}

bool ImporterElevesDepuisSconet() {
    auto base = std::make_unique<TBaseDbXMLSconetTVL>();
    bool abandon = false;
    base->Importer(abandon);
    if (!abandon) {
        AjouterInformationBase(kGenreHistoriqueImportSconet,
                               TexteHistoriqueImportSconet(base->ImporterNouveauxEleves, base->MettreAJourEleves), double(Maintenant()));
        EcransImportSconet.AfficherBilan(base->Bilan);
    }
    // The options and the report belong to the staging base, so it is destroyed only after the
    // history entry and the report have used them.
    base.reset();
    ActualiserVueCourante(true, 1);
    return !abandon;
}

void InitialiserCommandeImportSconet() {
    RegistreCoquille().AjouterCommande({kCmdImporterElevesDepuisSconet, "ImpCmdImporterElevesDepuisSconet", kMenuEchanges, 75, 0, -1, 0,
                                        [](int32_t) { ImporterElevesDepuisSconet(); },
                                        [] { return BaseChargee() && AdministrationEcrans.AutoriseImportAdministratif(); }});
}

void FinaliserCommandeImportSconet() {}

} // namespace tvl
