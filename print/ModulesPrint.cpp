// La liste des modules de l'impression : les crochets qu'elle consomme sont remis à leur état sûr à
// la fin, jamais au début (un fournisseur de cette couche qui démarre plus tôt perdrait son
// installation).
#include "print/ModulesPrint.h"

#include "controls/NotesPourEcrans.h"
#include "print/CoquillePourImpression.h"
#include "print/NotesPourImpression.h"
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
    NotesImpression = {};
    LibererTableEleves();
    LibererDestinataires();
    CoquilleImpression = {};
    SystemeImprimante = {};
    ImprimantePanneau = {};
}

void FinaliserCrochetsDialoguesImpression() {
}

constexpr Module kModules[] = {
    {"CrochetsImpression", nullptr, FinaliserCrochetsImpression},
    {"CrochetsDialoguesImpression", nullptr, FinaliserCrochetsDialoguesImpression},
    {"ProprietesImpression", InitialiserProprietesImpression, FinaliserProprietesImpression},
    {"ChoixDateEcrans", InitialiserChoixDateEcrans, nullptr},
    {"ParamImpBulletin", InitialiserParamImpBulletin, FinaliserParamImpBulletin},
    {"EnTeteEtablissement", InscrireLogoIntegre, nullptr},
};
} // namespace

ListeModules ModulesPrint() { return kModules; }

} // namespace tvl
