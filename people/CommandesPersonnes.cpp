#include "people/CommandesPersonnes.h"

#include <functional>
#include <string>
#include <vector>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatEcransImpression.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "people/EcnChoixCombo.h"
#include "people/FichiersNotesProfesseurs.h"
#include "people/pupils/EcnEleve.h"
#include "people/pupils/photos/EcnAttributionPhoto.h"
#include "people/pupils/photos/EcnTrombinoscope.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/vcl/Forms.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

namespace {

constexpr char kMenuIdentifiantsEleves[] = "MenuEleves/MenuIdentifiantsEleves";
constexpr char kMenuSupprimerPhotos[] = "MenuEdition/MenuSupprimerPhotos";
constexpr char kMenuAttribuerPhotos[] = "MenuEdition/MenuAttribuerPhotos";
constexpr char kMenuExporterPhotos[] = "MenuEdition/MenuExporterPhotos";
constexpr char kMenuMotDePasseEnseignantProfesseurs[] = "MenuEdition/MenuMotDePasseEnseignantProfesseurs";

bool Modification() { return BaseChargee() && AdministrationEcrans.AccesModification(); }

// La vue de ressources montrée est celle-ci, et elle a une sélection.
bool VueAvecSelection(int vue) { return VueRessourceCourante == vue && SelectionRessources[vue].Nombre() > 0; }

// Les fiches des professeurs : l'administrateur en modification, ou le droit de les modifier.
bool DroitFichesProfesseurs() {
    return Modification() && !ModeEnseignant() &&
           (AdministrationEcrans.EstAdministrateur() || AdministrationEcrans.AutoriseModifFicheProfesseur());
}

bool DroitGenerationFichiersNotes() { return Modification() && !ModeEnseignant() && AdministrationEcrans.AutoriseGenerationFichierNotes(); }

LongSet CopieSelectionCommandesPersonnes(int vue) {
    LongSet e{};
    LongSetInitialiser(e);
    for (uint32_t n : SelectionRessources[vue].OrdreSelection()) LongSetAjouter(n, e);
    return e;
}

bool ConfirmerCommandesPersonnes(const std::string& question) {
    return AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) == vcl::mrYes;
}

void AjouterCommande(const char* id, const char* libelle, const char* menu, int32_t ordre, std::function<void(int32_t)> executer,
                     std::function<bool()> active) {
    TCommandeCoquille c;
    c.Id = id;
    c.Libelle = libelle;
    c.Menu = menu;
    c.Ordre = ordre;
    c.Executer = std::move(executer);
    c.Active = std::move(active);
    RegistreCoquille().AjouterCommande(c);
}

// ---------------------------------------------------------------- identifiants des élèves

void InscrireIdentifiantsEleves() {
    // ils changent ce que la fiche de l'élève garde : le droit de la modifier
    const auto active = [] {
        return Modification() && VueAvecSelection(kVueRessourceEleves) && (EstAdministrateurEnModification() || AutoriseModifFicheEleve());
    };
    AjouterCommande("CmdAffecterLeNomCommeIdentifiantEleve", "PplCmdIdentifiantNomEleve", kMenuIdentifiantsEleves, 1,
                    [](int32_t) { ConfirmerLoginSelection(0); }, active);
    AjouterCommande("CmdAffecterPremieresLettreNomEtPrenomEleve", "PplCmdIdentifiantInitialesEleve", kMenuIdentifiantsEleves, 2,
                    [](int32_t) { ConfirmerLoginSelection(1); }, active);
    AjouterCommande("CmdAffecterUnIdentifiantAleatoireEleve", "PplCmdIdentifiantAleatoireEleve", kMenuIdentifiantsEleves, 3,
                    [](int32_t) { ConfirmerLoginSelection(2); }, active);
    AjouterCommande("CmdModifierMotDePasseAleatoireEleve", "PplCmdMotDePasseAleatoireEleve", kMenuIdentifiantsEleves, 4,
                    [](int32_t) { ConfirmerMotDePasseAleatoireSelection(); }, active);
}

// ---------------------------------------------------------------- photos

void InscrireSuppressionPhotos() {
    struct Suppression {
        const char* Id;
        const char* Libelle;
        std::string (*Question)();
        int Vue;
        bool Professeurs;
        bool (*Supprimer)(const LongSet&);
    };
    const Suppression suppressions[] = {
        {"CmdSupprimerPhotosElevesSelectionnes", "PplCmdSupprimerPhotosEleves", [] { return TraduireCle("PplQuestionSupprimerPhotosEleves"); },
         kVueRessourceEleves, false, SupprimerPhotosTableauEleves},
        {"CmdSupprimerPhotosElevesClassesSelectionnees", "PplCmdSupprimerPhotosElevesClasses",
         [] { return TraduireCle("PplQuestionSupprimerPhotosElevesClasses"); }, kVueRessourceClasses, false, SupprimerPhotosElevesTableauClasses},
        {"CmdSupprimerPhotosProfesseursClassesSelectionnees", "PplCmdSupprimerPhotosProfesseursClasses",
         [] { return TraduireCle("PplQuestionSupprimerPhotosProfesseursClasses"); }, kVueRessourceClasses, true, SupprimerPhotosProfesseursTableauClasses},
        {"CmdSupprimerPhotosElevesGroupesSelectionnes", "PplCmdSupprimerPhotosElevesGroupes",
         [] { return TraduireCle("PplQuestionSupprimerPhotosElevesGroupes"); }, kVueRessourceGroupes, false, SupprimerPhotosElevesTableauGroupes},
        {"CmdSupprimerPhotosProfesseursSelectionnes", "PplCmdSupprimerPhotosProfesseurs", [] { return TraduireCle("PplQuestionSupprimerPhotosProfesseurs"); },
         kVueRessourceProfesseurs, true, SupprimerPhotosTableauProfesseurs},
    };
    int32_t ordre = 1;
    for (const Suppression& s : suppressions) {
        const int vue = s.Vue;
        const bool professeurs = s.Professeurs;
        const auto supprimer = s.Supprimer;
        const auto question = s.Question;
        AjouterCommande(
            s.Id, s.Libelle, kMenuSupprimerPhotos, ordre++,
            [vue, supprimer, question](int32_t) {
                if (SelectionRessources[vue].Nombre() == 0 || !ConfirmerCommandesPersonnes(question())) return;
                LongSet e = CopieSelectionCommandesPersonnes(vue);
                supprimer(e);
                LongSetLiberer(e);
                RafraichirTrombinoscope();
                ActualiserVueCourante(false, 0);
            },
            [vue, professeurs] {
                if (!Modification() || !VueAvecSelection(vue)) return false;
                return professeurs ? DroitFichesProfesseurs() : AutoriseModifPhotoEleve();
            });
    }
}

// Les photos d'un dossier attribuées d'après les noms des fichiers, et l'export des photos rangées.
void InscrireAttributionPhotos() {
    struct Entree {
        const char* Id;
        const char* Libelle;
        const char* Menu;
        int Genre;
        bool Exporter;
    };
    const Entree entrees[] = {
        {"CmdAttribuerPhotosEleves", "PplCmdAttribuerPhotosEleves", kMenuAttribuerPhotos, 0, false},
        {"CmdAttribuerPhotosProfesseurs", "PplCmdAttribuerPhotosProfesseurs", kMenuAttribuerPhotos, 1, false},
        {"CmdExporterPhotosEleves", "PplCmdExporterPhotosEleves", kMenuExporterPhotos, 0, true},
        {"CmdExporterPhotosProfesseurs", "PplCmdExporterPhotosProfesseurs", kMenuExporterPhotos, 1, true},
    };
    for (const Entree& e : entrees) {
        const int genre = e.Genre;
        const bool exporter = e.Exporter;
        AjouterCommande(
            e.Id, e.Libelle, e.Menu, genre + 1, [genre, exporter](int32_t) { OuvrirAttributionPhotos(genre, exporter); },
            [genre] { return Modification() && (genre == 1 ? DroitFichesProfesseurs() : AutoriseModifPhotoEleve()); });
    }
}

// ---------------------------------------------------------------- mots de passe des professeurs

void InscrireMotsDePasseProfesseurs() {
    TCommandeCoquille c;
    c.Id = "CmdAffecterMotDePasseAleatoireProfesseurs";
    c.Libelle = "PplCmdMotDePasseAleatoireProfesseurs";
    c.Menu = kMenuMotDePasseEnseignantProfesseurs;
    c.Ordre = 1;
    c.Onglets = 1u << kOngletDonnees;
    c.Executer = [](int32_t) {
        OuvrirAffectationMotDePasseAleatoire();
        ActualiserVueCourante(false, 0);
    };
    c.Active = [] {
        return BaseChargee() && !ModeEnseignant() && AdministrationEcrans.EstAdministrateurEnModification() &&
               VueRessourceCourante == kVueRessourceProfesseurs;
    };
    RegistreCoquille().AjouterCommande(c);
}

// ---------------------------------------------------------------- fichiers de notes des professeurs

void InscrireFichiersNotes() {
    const auto vueProfesseurs = [] { return VueRessourceCourante == kVueRessourceProfesseurs; };
    AjouterCommande("CmdGenererFichierProfesseurConnecte", "PplCmdFichierNotesProfesseurConnecte", kMenuEchanges, 40,
                    [](int32_t) { GenererFichierProfesseurConnecte(); },
                    [] { return Modification() && ProfesseurIndividuelConnecte(); });
    AjouterCommande("CmdGenererFichiersProfesseursSelectionnes", "PplCmdFichiersNotesProfesseursSelectionnes", kMenuEchanges, 41,
                    [](int32_t) { GenererFichiersProfesseursSelectionnes(); },
                    [] { return DroitGenerationFichiersNotes() && VueAvecSelection(kVueRessourceProfesseurs); });
    AjouterCommande("CmdGenererFichiersTousProfesseurs", "PplCmdFichiersNotesProfesseursExtraits", kMenuEchanges, 42,
                    [](int32_t) { GenererFichiersTousProfesseurs(); },
                    [vueProfesseurs] { return DroitGenerationFichiersNotes() && vueProfesseurs(); });
    AjouterCommande("CmdGenererFichiersProfesseursNonHistoriques", "PplCmdFichiersNotesProfesseursNonHistoriques", kMenuEchanges,
                    43, [](int32_t) { GenererFichiersProfesseursNonHistoriques(); },
                    [vueProfesseurs] { return DroitGenerationFichiersNotes() && vueProfesseurs(); });
    // les rubriques des familles, entre les marqueurs du menu des échanges : le numéro de la rubrique
    RegistreCoquille().AjouterRepondeur(
        kCmdFichiersNotesFamille,
        {"FichiersNotesProfesseurs", [vueProfesseurs] { return DroitGenerationFichiersNotes() && vueProfesseurs(); },
         [](int32_t sousFamille) {
             if (sousFamille > 0) GenererFichiersProfesseursSousFamille(uint32_t(sousFamille));
         }});
}

} // namespace

void InscrireCommandesPersonnes() {
    InscrireIdentifiantsEleves();
    InscrireSuppressionPhotos();
    InscrireAttributionPhotos();
    InscrireFichiersNotes();
    InscrireMotsDePasseProfesseurs();
}

} // namespace tvl
