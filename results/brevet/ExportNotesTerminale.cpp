/*
 * Runs the export in two separate calls: one computes the rows for the establishment number held
 * in the administration settings, the other writes the current content to a file. Writing does not
 * recompute, so the computation has to come first.
 */
#include "results/brevet/ExportNotesTerminale.h"

#include "basefile/FluxFichierBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"

namespace tvl {

namespace {
void MessageExportTerminale(const std::string& cle) {
    ControlesDonnees.AfficherMessageDeGenre(TraduireCle(cle), std::string(), kGenreMessageInformation);
}
} // namespace

void ExportTerminaleCalculer() { CalculerLignesExportTerminale(AdministrationEcrans.NumeroEtablissement()); }

bool ExportTerminaleEcrireFichier(const std::string& nomFichier) {
    // Both failures show their own message and return at once, so the success message is reached
    // only through Reussie.
    switch (EcrireFichierEnRemplacement(nomFichier, ContenuFichierExportTerminale())) {
    case EcritureRemplacement::CreationImpossible: MessageExportTerminale("TvlIDNBErreurCreation"); return false;
    case EcritureRemplacement::EcritureImpossible: MessageExportTerminale("TvlIDNBErreurEcriture"); return false;
    case EcritureRemplacement::Reussie: break;
    }
    MessageExportTerminale("TvlNotesTerminaleExportAReussi");
    return true;
}

} // namespace tvl
