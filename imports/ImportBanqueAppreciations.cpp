#include "imports/ImportBanqueAppreciations.h"

#include <QApplication>

#include "basefile/EnteteBase.h"
#include "basefile/FichiersAnnexes.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheRechercheFichiers.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "recordstore/CoquillePourDonnees.h"
#include "tables/TvlInformationBase.h"
#include "tables/notes/BanqueAppreciations.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ModeAcces.h"

namespace tvl {

namespace {

// The teacher whose bank is exchanged: one teacher's own file, else the common bank (the default
// teacher record owns nothing).
uint32_t ProprietaireBanque() { return ProfesseurIndividuelConnecte() ? ProfesseurConnecte : 0; }

uint32_t TaillesBanque() { return FamillesGeneriquesNombre() + AppreciationsGeneriquesNombre(); }

void Informer(const std::string& texte) { AfficherMessage(true, texte, TraduireCle("ImpBanqueAppreciationsTitre"), gmInformation, mbOK); }

std::string FiltreApp() { return TraduireCle("ImpBanqueAppreciationsFichiers") + " (*.app)|*.app"; }

std::string DossierBase() {
    const TFichier* e = EntreeCourante();
    return e ? e->Repertoire() : std::string();
}

void ImporterChoisi() {
    const auto chemin = CoquilleDonnees.ChoisirFichier(TraduireCle("ImpBanqueAppreciationsChoixImport"), DossierBase(), FiltreApp());
    if (chemin) ImporterBanqueAppreciations(*chemin);
}

void ExporterChoisi() {
    const auto chemin = CoquilleDonnees.ChoisirEnregistrement(TraduireCle("ImpBanqueAppreciationsChoixExport"), DossierBase(), FiltreApp(),
                                                              NomFichierBanqueProposee() + ".app");
    if (chemin) ExporterBanqueAppreciations(*chemin);
}

// The teachers selected in the teachers' list, outside teacher mode.
bool ProfesseursSelectionnes() {
    return BaseChargee() && UniteFamillesGeneriques().Table() && !ModeEnseignant() && VueRessourceCourante == kVueRessourceProfesseurs &&
           SelectionRessources[kVueRessourceProfesseurs].Nombre() > 0;
}

void ExporterSelectionnes() {
    if (!ProfesseursSelectionnes()) return;
    std::vector<uint32_t> professeurs;
    const LongSet& e = SelectionRessources[kVueRessourceProfesseurs].Ensemble();
    for (uint32_t i = 1; i <= e.Nombre; ++i) professeurs.push_back(e[i]);
    const std::string dossier =
        ChoisirDossierSimple(TraduireCle("ImpBanqueAppreciationsChoixDossier"), DossierBase(), "DialogueDossierBanquesAppreciations");
    if (!dossier.empty()) ExporterBanquesProfesseurs(dossier, professeurs);
}

} // namespace

bool ExporterBanquesProfesseurs(const std::string& dossier, const std::vector<uint32_t>& professeurs) {
    const bool nomsCourts = Entete.Reglages[10] != 0;
    int32_t total = 0;
    size_t fichiers = 0;
    std::string refus;
    for (uint32_t p : professeurs) {
        const std::string chemin = dossier + "/" + NomFichierBanqueProfesseur(p, nomsCourts) + ".app";
        int32_t nombre = -1;
        EcrireFichierAppreciations(chemin, nombre, p);
        if (nombre < 0) {
            refus += "\r\n" + TraduireCle("ImpBanqueAppreciationsNonEcrite") + " " + chemin;
            continue;
        }
        total += nombre;
        ++fichiers;
    }
    Informer(std::to_string(total) + " " + TraduireCle("ImpBanqueAppreciationsExporteesDans") + " " + std::to_string(fichiers) + " " +
             TraduireCle("ImpBanqueAppreciationsFichiersDuDossier") + " " + dossier + refus);
    return refus.empty();
}

bool BanqueAppreciationsModifiable() { return BaseChargee() && AccesEnModification() && UniteFamillesGeneriques().Table(); }

bool ImporterBanqueAppreciations(const std::string& chemin) {
    // asked here too: the file search reaches it without the menu's rule
    if (!BanqueAppreciationsModifiable()) {
        Informer(TraduireCle("ImpBanqueAppreciationsConsultation"));
        return false;
    }
    const uint32_t avant = TaillesBanque();
    EchecChargementAnnexe = false;
    const bool lu = LireFichierAppreciations(chemin, true, ProprietaireBanque());
    // a refused file has said why
    if (EchecChargementAnnexe) return false;
    const uint32_t apres = TaillesBanque();
    if (apres > avant)
        Informer(std::to_string(apres - avant) + " " + TraduireCle("TvlFichierImportAppreciations"));
    else
        Informer(TraduireCle("TvlFichierAucunImportAppreciations") + ", " + TraduireCle("TvlFichierExplicationAucunImport1") + " " +
                 chemin + " " + TraduireCle("TvlFichierExplicationAucunImport2"));
    AjouterInformationBase(0, "5", double(Maintenant()));
    return lu;
}

bool ExporterBanqueAppreciations(const std::string& chemin) {
    if (!BaseChargee() || !UniteFamillesGeneriques().Table()) return false;
    int32_t nombre = -1;
    EcrireFichierAppreciations(chemin, nombre, ProprietaireBanque());
    if (nombre < 0) {
        Informer(TraduireCle("ImpBanqueAppreciationsNonEcrite") + " " + chemin);
        return false;
    }
    Informer(std::to_string(nombre) + " " + TraduireCle("ImpBanqueAppreciationsExportees") + " " + AvecExtension(chemin, ".app"));
    return true;
}

std::string NomFichierBanqueProposee() {
    if (ProprietaireBanque() != 0) return NomFichierBanqueProfesseur(ProprietaireBanque(), false);
    const TFichier* e = EntreeCourante();
    return e ? AvecExtension(NomAffichageBase(e->NomFichier()), "") : std::string();
}

void InitialiserImportBanqueAppreciations() {
    ImportsEcrans.ImportAppreciationsOffert = [] { return true; };
    ImportsEcrans.ImporterFichierAppreciations = [](const std::string& chemin) { ImporterBanqueAppreciations(chemin); };
    TRegistreCoquille& r = RegistreCoquille();
    r.AjouterCommande({"CmdRechercherFichierAppreciations", "FenCmdRechercherFichierAppreciations", "MenuFichier", 31, 0, -1, 0,
                       [](int32_t) { OuvrirRechercheFichiers(1, QApplication::activeWindow()); }, BanqueAppreciationsModifiable});
    r.AjouterCommande({"CmdImporterApp", "ImpCmdImporterApp", kMenuEchanges, 60, 0, -1, 0, [](int32_t) { ImporterChoisi(); },
                       BanqueAppreciationsModifiable});
    r.AjouterCommande({"CmdExporterApp", "ImpCmdExporterApp", kMenuEchanges, 61, 0, -1, 0, [](int32_t) { ExporterChoisi(); },
                       [] { return BaseChargee() && UniteFamillesGeneriques().Table() != nullptr; }});
    r.AjouterCommande({"CmdExporterAppreciationsProfSelectionnes", "ImpCmdExporterAppreciationsProfSelectionnes", kMenuEchanges, 62,
                       0, -1, 0, [](int32_t) { ExporterSelectionnes(); }, ProfesseursSelectionnes});
}

void FinaliserImportBanqueAppreciations() {
    const ImportsPourEcrans d;
    ImportsEcrans.ImportAppreciationsOffert = d.ImportAppreciationsOffert;
    ImportsEcrans.ImporterFichierAppreciations = d.ImporterFichierAppreciations;
}

} // namespace tvl
