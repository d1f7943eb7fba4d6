// La liste des modules de l'impression : les crochets qu'elle consomme sont remis à leur état sûr à
// la fin, jamais au début (un fournisseur de cette couche qui démarre plus tôt perdrait son
// installation).
#include "print/ModulesPrint.h"

#include "basefile/EditionsPourDonnees.h"
#include "controls/NotesPourEcrans.h"
#include "print/CoquillePourImpression.h"
#include "print/NotesPourImpression.h"
#include "print/WebPourImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/device/CourrielBulletin.h"
#include "print/device/DestinatairesBulletin.h"
#include "print/device/EnTeteEtablissement.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/ChoixDate.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/engine/GestionnaireColonnes.h"
#include "print/engine/VclQrReport.h"
#include "print/options/ParamImpBulletin.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

namespace {
void FinaliserCrochetsImpression() {
    NotesEcrans = {};
    WebImpression = {};
    NotesImpression = {};
    LibererTableEleves();
    LibererDestinataires();
    CoquilleImpression = {};
    SystemeImprimante = {};
    ImprimantePanneau = {};
}

void FinaliserCrochetsDialoguesImpression() {
}

// Les réglages d'imprimante d'un fichier ".imp" plus ancien, gardés par l'imprimante du processus ;
// les impressions prendront ce poste quand elles auront leur dossier.
void InstallerReglagesImprimantes() {
    EditionsDonnees.GarderReglageImprimante = [](const uint8_t* reglage, size_t taille) {
        VyxPrinter().GarderReglagesImprimante(reglage, taille);
    };
}
void RetirerReglagesImprimantes() { EditionsDonnees.GarderReglageImprimante = [](const uint8_t*, size_t) {}; }

constexpr Module kModules[] = {
    {"CrochetsImpression", nullptr, FinaliserCrochetsImpression},
    {"CrochetsDialoguesImpression", nullptr, FinaliserCrochetsDialoguesImpression},
    {"ProprietesImpression", InitialiserProprietesImpression, FinaliserProprietesImpression},
    {"ChoixDateEcrans", InitialiserChoixDateEcrans, nullptr},
    {"ParamImpBulletin", InitialiserParamImpBulletin, FinaliserParamImpBulletin},
    {"ReglagesImprimantes", InstallerReglagesImprimantes, RetirerReglagesImprimantes},
    {"EnTeteEtablissement", InscrireLogoIntegre, nullptr},
};
} // namespace

ListeModules ModulesPrint() { return kModules; }

} // namespace tvl
