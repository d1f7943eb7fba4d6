#include "app/ModulesApp.h"

#include <QColorDialog>

#include "app/FenetresBase.h"
#include "app/FicheGlobale.h"
#include "app/FicheMenus.h"

#include "controls/CoquillePourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/AffichagePeriode.h"
#include "dialogs/ListeMatieres.h"
#include "foundation/ServicesApplication.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/Collation.h"
#include "recordstore/NetBases.h"
#include "platform/rtl/Stream.h"
#include "tables/CrochetsTables.h"
#include "tables/EtatBase.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "controls/EmploiDuTempsPourEcrans.h"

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
    EmploiDuTempsEcrans.VerifierImportAutomatique();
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

// The settings blocks the screens register with the shell go into the user's settings file beside
// the base, read when the base opens and written when the user leaves it.
void InscrireBlocsParametresCoquille() {
    for (const TBlocParametres& b : RegistreCoquille().BlocsParametres()) {
        auto lire = [lire = b.Lire](const uint8_t* octets, size_t taille, uint16_t version) {
            rtl::MemoryStream flux(std::vector<uint8_t>(octets, octets + taille));
            return lire && lire(flux, version);
        };
        auto ecrire = [ecrire = b.Ecrire](FluxBase& flux) {
            rtl::MemoryStream contenu;
            if (ecrire) ecrire(contenu);
            if (!contenu.Bytes().empty()) flux.Ecrire(contenu.Bytes().data(), static_cast<uint32_t>(contenu.Bytes().size()));
        };
        AjouterBlocParametresUtilisateurOctets(b.Cle, b.Version, std::move(lire), std::move(ecrire), b.ParDefaut);
    }
}

void RetirerBlocsParametresCoquille() {
    for (const TBlocParametres& b : RegistreCoquille().BlocsParametres()) RetirerBlocParametresUtilisateur(b.Cle);
}

void InitialiserCoquille() {
    InscrireBlocsParametresCoquille();
    CoquilleEcrans.ChoixCouleurOffert = [] { return true; };
    CoquilleEcrans.ChoisirCouleur = ChoisirCouleur;
    // the supervisor is built in and cannot be deleted: the user logged in as "SPR" is it
    CoquilleDonnees.EstSuperviseurConnecte = [] { return win::CompareIgnoreCase1252(CodeUtilisateurCourant, "SPR") == 0; };
    CoquilleEcrans.RafraichissementMenus = RafraichissementParDefaut;
    vcl::Application().OnException = SignalerExceptionGestionnaire;
    // whenever the message queue is empty: the services, then the menus
    vcl::Application().OnIdle = [](bool& fini) {
        TServicesApplication::ExecuterServices();
        CoquilleEcrans.RafraichissementMenus();
        fini = true;
    };
    vcl::Application().InstallIdle();
}

void FinaliserCoquille() {
    RetirerBlocsParametresCoquille();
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
