/*
 * Registers the two commands that import the staff extract and fills the screen slots the import
 * calls: file dialog, correspondence screen and report printing. The import engine reaches these
 * screens only through EcransImportStsWeb, so InitialiserCommandeImportStsWeb has to run before
 * either command is used. One command works in the open base; the other builds a new base and
 * offers to save it.
 */
#include "imports/structures/CommandeImportStsWeb.h"

#include <QApplication>

#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "imports/structures/TransfertStsWeb.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/dialogs/VclDlgs.h"
#include "timetable/FicheCorrespondanceVyx.h"

namespace tvl {

namespace {

// The file dialog with its five boxes, all ticked.
bool ChoisirFichierStsWeb(const std::string& dossier, std::string& chemin, ChoixDonneesStsWeb& choix) {
    TCheckBoxOpenDialog d(QApplication::activeWindow());
    d.InitialDir = dossier;
    d.Filter = TraduireCle("StsWebFiltreFichiers");
    d.Title = TraduireCle("StsWebTitreDialogue");
    d.GroupBoxParametre->setTitle(vcl::AnsiToQString(TraduireCle("StsWebDonneesARecuperer")));
    d.SetNombreDeParametre(5);
    d.PanelHautVisible = false;
    // Same order in both arrays: cases[i] receives the answer to the box labelled libelles[i].
    // Parametre03, for instance, is index 2, the classes.
    bool* cases[] = {&choix.Mef, &choix.Enseignants, &choix.Classes, &choix.Services, &choix.Groupes};
    const char* libelles[] = {"StsWebCaseMef", "StsWebCaseEnseignants", "StsWebCaseClasses", "StsWebCaseServices", "StsWebCaseGroupes"};
    for (size_t i = 0; i < 5; ++i) {
        d.Parametres[i]->setObjectName(QString("Parametre0%1").arg(i + 1));
        d.Parametres[i]->SetCaption(TraduireCle(libelles[i]));
        d.Parametres[i]->SetChecked(true);
    }
    // A cancelled dialog returns before chemin and choix are written, so the caller's values stay
    // as they were.
    if (!d.Execute()) return false;
    chemin = d.FileName;
    for (size_t i = 0; i < 5; ++i) *cases[i] = d.Parametres[i]->Checked();
    return true;
}

// Hooks are given for teachers and subjects only; the classes and groups screens receive the same
// structure without a creation function of their own.
ImportPourCorrespondance ImportCorrespondanceStsWeb() {
    ImportPourCorrespondance i;
    i.ImporterProfesseurs = CreerProfesseursStsWebSansCorrespondant;
    i.ImporterMatieres = CreerMatieresStsWebSansCorrespondant;
    return i;
}

} // namespace

void InitialiserCommandeImportStsWeb() {
    InitialiserTransfertStsWeb();
    EcransImportStsWeb.ChoisirFichier = ChoisirFichierStsWeb;
    EcransImportStsWeb.MettreEnCorrespondanceRessources = [](uint8_t genre) {
        return OuvrirCorrespondanceVyx(genre, kModeCorrespondanceStsWeb, ImportCorrespondanceStsWeb());
    };
    EcransImportStsWeb.AfficherBilan = [](const std::vector<LigneBilanImprimee>& lignes) { ImprimerBilanImport(lignes, "StsWebBilanTitre"); };
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterCommande({kCmdImporterDonneesStsWeb, "ImpCmdImporterDonneesStsWeb", kMenuEchanges, 76, 0, -1, 0,
                       [](int32_t) {
                           // The result is ignored here: the view is refreshed after an abandoned
                           // import too.
                           ImporterDepuisExtraitPersonnel(true);
                           ActualiserVueCourante(true, 1);
                       },
                       [] { return BaseChargee() && AdministrationEcrans.AutoriseImportAdministratif(); }});
    // a build needs no open base: the construction assistant runs it
    r.AjouterCommande({kCmdConstruireBaseStsWeb, "ImpCmdConstruireBaseStsWeb", kMenuEchanges, 77, 0, -1, 0,
                       [](int32_t) {
                           // Saving is offered only when the construction succeeded; after an
                           // abandon, the import has already dropped the new base.
                           if (ImporterDepuisExtraitPersonnel(false)) EnregistrerBaseSous({});
                           ActualiserVueCourante(false, 0);
                       },
                       [] { return AdministrationEcrans.EstAdministrateurEnModification(); }});
}

void FinaliserCommandeImportStsWeb() {}

} // namespace tvl
