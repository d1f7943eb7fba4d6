#include "app/ModulesApp.h"

#include <QColorDialog>

#include "app/FenetresBase.h"
#include "app/FicheGlobale.h"
#include "app/FicheMenus.h"

#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/ListeMatieres.h"
#include "foundation/ServicesApplication.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/Collation.h"
#include "recordstore/NetBases.h"
#include "tables/CrochetsTables.h"

namespace tvl {

namespace {

// A handler threw: the user is told in French, the trace keeps it, and the loop goes on.
void SignalerExceptionGestionnaire(std::exception_ptr e) {
    std::string texte = TraduireCle("CoquilleErreurInattendue");
    if (texte.empty()) texte = "CoquilleErreurInattendue";
    texte += "\n" + vcl::TApplication::ExceptionMessage(e);
    TraceurParDefaut()->TracerLigne(texte);
    AfficherMessage(true, texte, "", gmAlerte, mbOK);
}

// The menu form's idle work that the shell itself knows: the forms handed back are freed, then
// the automatic import is checked. The menu form puts its own in place, which does the same first.
void RafraichissementParDefaut() {
    LibererFichesOuvertes();
    EmploiDuTempsCoquille.VerifierImportAutomatique();
}

// The colour of the reference subjects: the shared colour dialog, opened on the current colour.
bool ChoisirCouleur(uint32_t& couleur) {
    TFicheGlobale* g = FicheGlobale();
    if (!g) return false;
    QColorDialog* d = g->DialogueCouleur();
    d->setCurrentColor(vcl::ToQColor(vcl::TColor(couleur)));
    if (d->exec() != QDialog::Accepted) return false;
    couleur = uint32_t(vcl::FromQColor(d->currentColor()));
    return true;
}

void InitialiserCoquille() {
    CoquilleListeMatieres.ChoisirCouleur = ChoisirCouleur;
    // the supervisor is built in and cannot be deleted: the user logged in as "SPR" is it
    UtilisateursTables.EstSuperviseurConnecte = [] { return win::CompareIgnoreCase1252(CodeUtilisateurCourant, "SPR") == 0; };
    CoquilleEcrans.RafraichissementMenus = RafraichissementParDefaut;
    vcl::Application().OnException = SignalerExceptionGestionnaire;
    // whenever the message queue is empty: the services, then the menus
    vcl::Application().OnIdle = [](bool& fini) {
        TServicesApplication::ExecuterServices();
        if (CoquilleEcrans.RafraichissementMenus) CoquilleEcrans.RafraichissementMenus();
        fini = true;
    };
    vcl::Application().InstallIdle();
}

void FinaliserCoquille() {
    vcl::Application().OnIdle = nullptr;
    vcl::Application().OnException = nullptr;
    CoquilleEcrans = {};
}

constexpr Module kModules[] = {
    {"Coquille", InitialiserCoquille, FinaliserCoquille},
    {"FenetrePrincipale", InitialiserFenetrePrincipale, FinaliserFenetrePrincipale},
    {"FenetresBase", InstallerFenetresArchives, nullptr},
};

} // namespace

ListeModules ModulesApp() { return kModules; }

} // namespace tvl
