#include "controls/ModulesControls.h"

#include <QGuiApplication>
#include <memory>

#include "controls/AffichageEnListe.h"
#include "controls/DialogueOuvertureBase.h"
#include "controls/FichesSurDemande.h"
#include "controls/PanelElevesEcrans.h"
#include "controls/Patienc2.h"
#include "controls/Ressources.h"
#include "controls/RegistreCoquille.h"
#include "controls/RessourcesListes.h"
#include "controls/Traduction.h"
#include "controls/VclDialogue.h"
#include "controls/VclObDom.h"
#include "controls/VclSaisie.h"
#include "controls/VclSelec.h"
#include "foundation/ServicesApplication.h"
#include "platform/vcl/Forms.h"
#include "recordstore/CrochetsReseau.h"

namespace tvl {

namespace {

std::unique_ptr<TPatience2> gAttenteReseau;

// The data layers (record files, tables, base files) reach the windows through one struct:
// messages, questions and wait windows.
void InstallerFenetresDonnees() {
    ControlesDonnees.AfficherMessage = [](const std::string& texte, const std::string& titre) {
        AfficherMessage(true, texte, titre, gmSimple, mbOK);
    };
    ControlesDonnees.AfficherMessageDeGenre = [](const std::string& texte, const std::string& titre, uint8_t genre) {
        AfficherMessage(true, texte, titre, genre, mbOK);
    };
    ControlesDonnees.AfficherMessageTemporise = [](const std::string& texte, int32_t delai) {
        AfficherMessageTemporise(texte, "", static_cast<uint32_t>(std::max(0, delai)), gmSimple, mbOK);
    };
    ControlesDonnees.DemanderConfirmation = [](const std::string& texte) {
        return AfficherMessage(true, texte, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
    };
    ControlesDonnees.OuvrirAttente = [](const std::string& texte) {
        if (!gAttenteReseau) gAttenteReseau = std::make_unique<TPatience2>(nullptr, texte);
        gAttenteReseau->Texte->SetCaption(texte);
        gAttenteReseau->Show();
        gAttenteReseau->Repaint();
    };
    // The tables' kinds, buttons and answers are those of the boxes.
    ControlesDonnees.MessageAvecBoutons = [](const std::string& texte, uint8_t genre, uint8_t boutons) {
        return AfficherMessage(true, texte, "", genre, boutons);
    };
    ControlesDonnees.FermerAttente = [] { gAttenteReseau.reset(); };
    ControlesDonnees.PatienterPendantProcedure = [](const std::string& texte, const std::function<void()>& procedure) {
        PatienterPendantProcedure(texte, procedure);
    };
    // the key read as it is now, not as the last event left it: the user holds it while the base opens
    ControlesDonnees.MajusculeEnfoncee = [] { return bool(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier); };
}

// The wait window dies here: what refers to it goes first (the record-file layer puts the rest back
// at its own end).
void RetirerFenetresDonnees() {
    ControlesDonnees = {};
    gAttenteReseau.reset();
}

// The services of the application (verification, collection of temporaries, caches) run each time
// the event loop has nothing left to do.
void BrancherServicesSurOisivete() {
    vcl::Application().OnIdle = [](bool& fini) {
        TServicesApplication::ExecuterServices();
        fini = true;
    };
    vcl::Application().InstallIdle();
}

void DebrancherServicesDeOisivete() { vcl::Application().OnIdle = nullptr; }

constexpr Module kModules[] = {
    {"ServicesSurOisivete", BrancherServicesSurOisivete, DebrancherServicesDeOisivete},
    {"RegistreCoquille", InitialiserRegistreCoquille, FinaliserRegistreCoquille},
    {"Ressources", InitialiserRessources, FinaliserRessources},
    {"VclDialogue", InitialiserDialogue, FinaliserDialogue},
    {"DialogueOuvertureBase", InitialiserDialogueOuvertureBase, FinaliserDialogueOuvertureBase},
    {"VclSaisie", InitialiserSaisie, nullptr},
    {"ControlesDonnees", InstallerFenetresDonnees, RetirerFenetresDonnees},
    {"RessourcesListes", InitialiserRessourcesListes, FinaliserRessourcesListes},
    {"AffichageEnListe", InitialiserAffichageEnListe, FinaliserAffichageEnListe},
    {"FichesSurDemande", nullptr, LibererFichesEnAttente},
    {"VclSelec", InitialiserSelection, nullptr},
    {"VclObDom", InitialiserObjetDomaine, nullptr},
    {"PanelElevesEcrans", InitialiserPanelElevesEcrans, FinaliserPanelElevesEcrans},
};
} // namespace

ListeModules ModulesControls() { return kModules; }

} // namespace tvl
