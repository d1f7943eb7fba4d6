// The marks answer the screens from their start: the dates of a pupil's marks that bound his
// changes of class or group, whether he has marks over a span, the general average shown or hidden
// on every report-card template, and the levels of the special periods that the settings screen edits.
#include "marks/ModulesMarks.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "controls/NotesPourEcrans.h"
#include "dialogs/EcnSaisieChaine.h"
#include "tables/NotesPourDonnees.h"
#include "print/NotesPourImpression.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "people/OngletsNotesOrientation.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "basefile/EnteteBase.h"
#include "marks/EcnDefinitionOrdreMatiere.h"
#include "marks/fiche/TvlAffBilanAnnuel.h"
#include "marks/fiche/EcnAffichagePhoto.h"
#include "marks/fiche/EcnAffAppreciationBulletin.h"
#include "marks/EcnInfosCreationService.h"
#include "marks/ReponsesInfo.h"
#include "marks/appreciations/EcnAppreciation.h"
#include "marks/appreciations/EcnParamAppreciation.h"
#include "marks/verification/TvlVerificationBulletin.h"
#include "marks/verification/EcnVerificationBulletin.h"
#include "marks/verification/EcnImpBulletinsVerificationDesBulletins.h"
#include "marks/impressions/EcnImpBilanAnnuel.h"
#include "marks/impressions/EcnImpNotesSaisieParRessource.h"
#include "marks/impressions/EcnImpAppreciationBulletin.h"
#include "marks/releves/impression/ImpressionReleve.h"
#include "marks/impressions/EcnImpBulletinClient.h"
#include "marks/impressions/EcnImpAppPiedBulletin.h"
#include "marks/devoirs/ImpNotesListeDesDevoirs.h"
#include "marks/impressions/EcnImpAppreciationReleve.h"
#include "marks/examens/EcnAffectationAutoMaitriseBrevet.h"
#include "marks/examens/ExportBrevet.h"
#include "marks/examens/CommandesBrevet.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/LanceurBulletins.h"
#include "marks/bulletins/MiseEnPageBulletin.h"
#include "marks/bulletins/EcnAffBulletinClient.h"
#include "marks/bulletins/EcnAffSaisieBulletin.h"
#include "marks/bulletins/EcnAffAppPiedBulletin.h"
#include "marks/bulletins/EcnAffBulletin.h"
#include "marks/bulletins/EtatsEcransBulletin.h"
#include "marks/bulletins/EcnBulletin.h"
#include "marks/devoirs/EcnExtractionDevoir.h"
#include "marks/devoirs/EcnLstDevoir.h"
#include "marks/bulletins/EcnImpressionBulletin.h"
#include "marks/perso/EcnPersoBulletin.h"
#include "marks/modeles/EcnAffMaquetteBulletin.h"
#include "marks/examens/EcnAffDonneesServiceClasse.h"
#include "marks/examens/EcnAffJeuxCoefficients.h"
#include "marks/examens/EcnAffResultatSimulation.h"
#include "marks/examens/EcnAffResultatSimulationDefinition.h"
#include "marks/examens/EcnAffectationMatiereBrevet.h"
#include "marks/examens/TvlAffJeuxCoefficients.h"
#include "tables/notes/TvlJeuCoefficient.h"
#include "tables/notes/TvlRelationEleveJeuCoefficient.h"
#include "marks/saisie/CopieTableauNotes.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/releves/EcnAffSaisieReleve.h"
#include "marks/releves/EcnMaquetteReleve.h"
#include "marks/releves/EcnAppreciationReleve.h"
#include "marks/releves/EcnAffReleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/notes/TvlDevoir.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlRelationNiveauPeriode.h"

namespace tvl {

namespace {

// Fills NotesEcrans, the table of functions through which the screens ask about marks without
// calling the marks code directly. An entry is the answering function itself when its arguments
// already fit, or a small lambda that adapts them. InitialiserJeuxCoefficientsEcrans fills further
// entries of the same table.
void InitialiserNotesEcrans() {
    auto& n = NotesEcrans;
    n.DerniereDateAvant = [](uint32_t eleve, double d) { return NotesDEleveDerniereDateAvantDe(eleve, d); };
    n.ProchaineDateApres = [](uint32_t eleve, double d) { return NotesDEleveProchaineDateApresDe(eleve, d); };
    n.DerniereDateGroupe = [](uint32_t eleve, uint32_t groupe, double d) { return NotesDEleveDerniereDateGroupeDe(eleve, groupe, d); };
    n.ProchaineDateGroupe = [](uint32_t eleve, uint32_t groupe, double d) {
        return NotesDEleveProchaineDateGroupeDe(eleve, groupe, d);
    };
    // The tables give a count and the screens get a yes or no, so one mark between the two dates
    // is enough.
    n.ANotes = [](uint32_t eleve, double debut, double fin) { return NotesDEleveCompterEleveEntreDates(eleve, debut, fin) != 0; };
    // The year's label as the base keeps it ("2026-2027"), for report cards and list titles.
    n.LibelleAnneeScolaire = [] { return ParametresBaseCourante().LibelleAnnee.Texte(); };
    n.MatiereCompterMatieresNotees = MatiereCompterMatieresNotees;
    n.ProfesseurCompterMatieresNotees = ProfesseurCompterMatieresNotees;
    n.GroupeCompterMatieresNotees = GroupeCompterMatieresNotees;
    n.ClasseCompterMatieresNotees = ClasseCompterMatieresNotees;
    n.DernierDevoirGroupe = RecupererDateDernierDevoirGroupe;
    // One pass over the templates with one of two visitors. The choice is made before the walk,
    // and the null context means that the visitors get no data of their own.
    n.AfficherMoyenneGeneraleBulletins = [](bool afficher) {
        BulletinsParcourir(afficher ? BulletinAfficherMoyenneGenerale : BulletinMasquerMoyenneGenerale, nullptr);
    };
    n.TesterImpressionBulletins = [](bool requete) { return TesterImpressionBulletins(0, requete); };
    n.NiveauxPeriode = [](uint32_t periode) {
        std::vector<uint32_t> niveaux;
        // The walk takes a function and an untyped pointer, so the address of niveaux travels as
        // that pointer and the visitor casts it back to the same vector type. The visitor returns
        // false each time so that the walk goes on to the next level; a period without levels
        // gives an empty vector.
        PeriodeParcourirNiveauxDe(
            periode,
            [](void* p) {
                static_cast<std::vector<uint32_t>*>(p)->push_back(RelationPeriodeNiveauCourante().Niveau);
                return false;
            },
            &niveaux);
        return niveaux;
    };
    n.CreerRelationPeriodeNiveau = RelationPeriodeNiveauCreer;
    n.SupprimerRelationPeriodeNiveau = [](uint32_t periode, uint32_t niveau) { RelationPeriodeNiveauRetirer(periode, niveau); };
    n.RelationPeriodeNiveauProtegee = RelationPeriodeNiveauEstParDefaut;
    n.CoupleBrevetBlancFixe = [](uint32_t niveau) {
        // The period is not an argument: it is the periods table's current record, so the caller
        // must stand on the right period before asking. The test is the one
        // RelationPeriodeNiveauProtegee makes with the period given.
        return RelationPeriodeNiveauEstParDefaut(NumeroCourant(UnitePeriodes()), niveau);
    };
    // The weighted general average of the period shown, with the class given when the pupil was in
    // it over the period (else each test's class), in hundredths; -1 when it is not a number.
    n.MoyenneGenerale = [](uint32_t eleve, uint32_t ressource) -> int32_t {
        const SelectionPeriode& sel = AffichagePeriodes.Selection;
        const std::vector<uint32_t> classes = ClassesDeLEleveEntreDates(eleve, sel.DateDebut, sel.DateFin);
        // For a pupil who was in classes 12 and 15 over the span, ressource 15 is kept while
        // ressource 20 becomes 0, which leaves the class open.
        const uint32_t classe = std::find(classes.begin(), classes.end(), ressource) != classes.end() ? ressource : 0;
        const TNote m = MoyenneGeneraleEleve(ContexteCalculAffiche(), eleve, 0, classe).Ponderee;
        // An average of 12.75 gives 12 * 100 + 75 = 1275, so a plain integer carries both
        // decimals. The numeric test comes first because a TNote can also hold something other
        // than a number, which has no units or hundredths to read.
        return NoteEstNumerique(m) ? int32_t(NoteUnites(m)) * 100 + NoteCentiemes(m) : -1;
    };
}

// A teacher's password or web password is typed in the one-line entry dialog, as a coefficient
// set's name is; abandoned, nothing.
void InitialiserSaisieTexteDonnees() {
    NotesDonnees.SaisirTexte = [](int genre, int longueur) -> std::optional<std::string> {
        std::string texte;
        // An abandoned entry returns nullopt and not an empty string, so the caller can tell it
        // from a typed text and leave the stored one as it is.
        if (!SaisirChaine(genre, texte, longueur, true)) return std::nullopt;
        return texte;
    };
}

// Whether a test's link to a class (or to a class's part of a group) still has pupils on the
// test's date: the period selection keeps only such tests.
void InitialiserDevoirsSelection() {
    auto& d = DevoirsSelectionPeriodes;
    d.ClasseAEleves = ClasseAEleveALaDate;
    d.ElevesDeClasseDansGroupe = [](uint32_t classe, uint32_t groupe, double date) {
        // The class is passed as a one-element list, since the function takes several; a pupil of
        // the group who comes from another class does not count.
        if (classe != 0) return GroupeAEleveDansClasses(groupe, {classe}, date);
        // A group taught without a class: its pupils of any class.
        std::vector<uint32_t> eleves;
        // GroupeListerElevesEntreDates works on the current group, so SurEnregistrement goes to
        // groupe around the call. The test's date serves as both bounds, which narrows the span to
        // that one day.
        SurEnregistrement(UniteGroupes(), groupe, [&] { GroupeListerElevesEntreDates(eleves, date, date); });
        return !eleves.empty();
    };
}

// The period the report cards print: the period shown, as a trimester or semester when it is one;
// the pictures their general row draws.
void InitialiserImpressionBulletins() {
    InscrireImagesEvolutionBulletin();
    NotesDonnees.BulletinImprimeSansDevoir = [](bool sousServices) {
        // The services part of a fresh print request supplies the starting values, then
        // LireOptionsImpressionBulletins reads the options over them. This is done again at each
        // call, so no old copy of the options is kept here.
        SelectionServicesBulletin s = DemandeImpressionBulletins{}.Services;
        LireOptionsImpressionBulletins(s);
        return sousServices ? s.SousServicesSansDevoir : s.SansDevoir;
    };
    NotesImpression.Periode = [] {
        TPeriodeImprimee p;
        // AffichagePeriodes is read when the printing asks, not when this function is registered,
        // so the answer follows the period shown at that moment. The dates are filled for whatever
        // period it is; Genre and Numero keep their defaults unless one of the tests below
        // matches.
        const uint32_t periode = AffichagePeriodes.PeriodeAffichee;
        p.Debut = AffichagePeriodes.Selection.DateDebut;
        p.Fin = AffichagePeriodes.Selection.DateFin;
        const uint8_t genre = GenreDuMot(GenrePeriode(periode));
        const int rang = RangPeriodeDansGenre(periode);
        // Trimesters keep their rank as number: the second one, with genre 1 and rang 2, gives
        // Numero 2. A rank outside 1 to 3 leaves the defaults.
        if (genre == 1 && rang >= 1 && rang <= 3) {
            p.Genre = 2;
            p.Numero = rang;
        } else if (genre == 2 && rang >= 1 && rang <= 2) {
            // Semesters share Genre 2 with the trimesters and are told apart by Numero, which goes
            // on after 3: the second semester gives 3 + 2 = 5. Numbers 1 to 3 are thus trimesters,
            // 4 and 5 semesters.
            p.Genre = 2;
            p.Numero = 3 + rang;
        }
        return p;
    };
}

// What the pupils' screens and the services tab ask of the coefficient sets.
int CompterJeuxClasse(uint32_t classe) {
    int nombre = 0;
    // Counts by walking the class's sets for the period that PeriodeJeuxCoefficients gives, with
    // the counter's address as the walk's context.
    JeuxCoefficientsParcourirClasseDe(
        classe, PeriodeJeuxCoefficients(),
        [](void* p) {
            // This raises nombre itself, reached through the untyped context. Returning false lets
            // the walk go on, as a count needs to see every set.
            ++*static_cast<int*>(p);
            return false;
        },
        &nombre);
    return nombre;
}

void InitialiserJeuxCoefficientsEcrans() {
    auto& n = NotesEcrans;
    // The test for class 0 comes first and spares the walk; for a real class, a single set is
    // enough to make the answer false.
    n.JeuCoefficientsSansObjet = [](uint32_t classe) { return classe == 0 || CompterJeuxClasse(classe) == 0; };
    n.LibelleJeuCoefficientsDeEleve = [](uint32_t eleve) {
        return LibelleJeuCoefficients(JeuCoefficientsDeEleveDonne(eleve, PeriodeJeuxCoefficients()));
    };
    n.JeuxCoefficientsCompterClasse = CompterJeuxClasse;
    n.BasculerJeuCoefficientsEleve = BasculerJeuCoefficientsEleve;
    n.ChoisirJeuCoefficientsEleve = ChoisirJeuCoefficientsEleve;
    n.RafraichirJeuxCoefficients = RafraichirJeuxCoefficients;
    n.AfficherSousVuesServiceClasse = OuvrirDonneesServiceClasse;
    n.DesactiverSousVuesServiceClasse = FermerDonneesServiceClasse;
    // the edit menu's change of the set of the pupils selected in the screen
    TCommandeCoquille c;
    c.Id = "CmdChangerJeuCoefficientElevesSelection";
    c.Libelle = "EcnAffJeuxCoefficientsCmdChangerJeu";
    c.Menu = "MenuEdition";
    c.Ordre = 40;
    // The integer passed to the command is not used; the pupils are those selected in the screen.
    c.Executer = [](int32_t) { ChangerJeuCoefficientsElevesSelection(); };
    c.Active = [] {
        const TFicheAffichageJeuxCoefficients* f = FicheAffichageJeuxCoefficients;
        // The order of the tests counts: f can be null, so it is checked before its list is read.
        // The command is active when the screen is open, ProfesseurConnecte is at most 1, there is
        // at least one set and at least one pupil line is selected.
        return JeuxCoefficientsOuverts() && f && ProfesseurConnecte <= 1 && !JeuxCoefficientsEcran.Jeux.empty() &&
               f->ListeJeuEleve->NombreLignesSelectionnees() > 0;
    };
    RegistreCoquille().AjouterCommande(c);
}

// The editing screens' start-up values, once at program start.
void InitialiserEtatsEcransBulletin_() { InitialiserEtatsEcransBulletin(true); }

// The marks tab on the tab bar, once its screens (marks entry, tests list) are registered.
// No user is logged in at start: the transcript view follows the user's right when it opens.

// Marks and averages are shown only to a user whose rights give access to the marks and results.
void InitialiserOngletNotes() {
    TVueCoquille v = VueOngletNotes();
    // The right is asked for whenever the view's access is checked, not once here: at this point
    // no user is logged in, so an answer taken now would hold for nobody.
    v.Autorisee = [] { return AdministrationEcrans.AutoriseAccesNotesResultats(); };
    // The view is moved into the registry, so Autorisee has to be set before this line and v is
    // not to be used after it.
    RegistreCoquille().AjouterVueOnglet(kOngletNotes, 0x0080FF80, std::move(v));
}

// Each entry gives a module's name, its start function and its end function, null when it has
// none. The place of a line counts: OngletNotes stands after AffichageNotes and EcranListeDevoirs,
// whose screens its tab needs registered, and a new module goes below those it relies on.
// InitialiserInfosCreationService sets its table pointer to null without freeing a table, so the
// start functions belong before any merge defines one.
constexpr Module kModules[] = {
    {"NotesEcrans", InitialiserNotesEcrans, nullptr},
    {"DefinitionOrdreMatiere", InitialiserDefinitionOrdreMatiere, FinaliserDefinitionOrdreMatiere},
    {"DevoirsSelection", InitialiserDevoirsSelection, nullptr},
    {"SaisieTexteDonnees", InitialiserSaisieTexteDonnees, nullptr},
    {"BilanAnnuel", InitialiserBilanAnnuel, FinaliserBilanAnnuel},
    {"ExportBrevet", InitialiserExportBrevet, FinaliserExportBrevet},
    {"AffectationAutoMaitriseBrevet", InitialiserAffectationAutoMaitriseBrevet, FinaliserAffectationAutoMaitriseBrevet},
    {"InfosCreationService", InitialiserInfosCreationService, FinaliserInfosCreationService},
    {"ReponsesInfo", InitialiserReponsesInfo, FinaliserReponsesInfo},
    {"ImpressionBulletins", InitialiserImpressionBulletins, nullptr},
    {"LanceurBulletins", InitialiserLanceurBulletins, FinaliserLanceurBulletins},
    {"OngletBulletins", InitialiserOngletBulletins, FinaliserOngletBulletins},
    {"EcranImpressionBulletins", InitialiserEcranImpressionBulletins, FinaliserEcranImpressionBulletins},
    {"PersoBulletin", InitialiserPersoBulletin, FinaliserPersoBulletin},
    {"ChoixVuesBulletin", InitialiserChoixVuesBulletin, FinaliserChoixVuesBulletin},
    {"EtatsEcransBulletin", InitialiserEtatsEcransBulletin_, FinaliserEtatsEcransBulletin},
    {"AffichageBulletin", InscrireAffichageBulletin, FinaliserAffichageBulletin},
    {"AffectationMatiereBrevet", InitialiserAffectationMatiereBrevet, FinaliserAffectationMatiereBrevet},
    {"JeuxCoefficientsEcran", InitialiserJeuxCoefficientsEcran, FinaliserJeuxCoefficientsEcran},
    {"DonneesServiceClasse", InitialiserDonneesServiceClasse, FinaliserDonneesServiceClasse},
    {"JeuxCoefficientsEcrans", InitialiserJeuxCoefficientsEcrans, nullptr},
    {"DefinitionSimulations", InitialiserDefinitionSimulationsEcran, FinaliserDefinitionSimulationsEcran},
    {"Simulations", InitialiserSimulationsEcran, FinaliserSimulationsEcran},
    {"CommandesBrevet", InitialiserCommandesBrevet, FinaliserCommandesBrevet},
    {"AffichageNotes", InitialiserAffichageNotes, FinaliserAffichageNotes},
    {"CopieTableauNotes", InitialiserCopieTableauNotes, nullptr},
    {"EcranListeDevoirs", InitialiserEcranListeDevoirs, FinaliserEcranListeDevoirs},
    {"ImpNotesListeDesDevoirs", InitialiserImpNotesListeDesDevoirs, FinaliserImpNotesListeDesDevoirs},
    {"PagesReleve", InitialiserPagesReleve, FinaliserPagesReleve},
    {"MaquetteReleveEcran", InitialiserMaquetteReleveEcran, FinaliserMaquetteReleveEcran},
    {"AppreciationReleveEcran", InitialiserAppreciationReleveEcran, FinaliserAppreciationReleveEcran},
    {"AffichageReleveEcran", InitialiserAffichageReleveEcran, FinaliserAffichageReleveEcran},
    {"OngletNotes", InitialiserOngletNotes, nullptr},
    {"VerificationBulletin", InitialiserVerificationBulletin, FinaliserVerificationBulletin},
    {"EcranVerificationBulletin", InitialiserEcranVerificationBulletin, FinaliserEcranVerificationBulletin},
    {"ImpVerificationBulletins", InitialiserImpVerificationBulletins, FinaliserImpVerificationBulletins},
    {"SaisieBulletinClient", InitialiserSaisieBulletinClient, FinaliserSaisieBulletinClient},
    {"AffichagePhoto", InitialiserAffichagePhoto, FinaliserAffichagePhoto},
    {"EcranAppreciationBulletin", InitialiserEcranAppreciationBulletin, FinaliserEcranAppreciationBulletin},
    {"AssistantAppreciation", InitialiserAssistantAppreciation, FinaliserAssistantAppreciation},
    {"EditionAppreciations", InitialiserEditionAppreciations, FinaliserEditionAppreciations},
    {"SaisiePiedBulletin", InitialiserSaisiePiedBulletin, FinaliserSaisiePiedBulletin},
    {"SectionMaquettes", InitialiserSectionMaquettes, FinaliserSectionMaquettes},
    {"ImpressionReleves", InitialiserImpressionReleves, FinaliserImpressionReleves},
    {"ExtractionDevoir", InitialiserExtractionDevoir, FinaliserExtractionDevoir},
    {"ImpBulletinClient", InitialiserImpBulletinClient, FinaliserImpBulletinClient},
    {"ImpBilanAnnuel", InitialiserImpBilanAnnuel, FinaliserImpBilanAnnuel},
    {"ImpNotesSaisieParRessource", InitialiserImpNotesSaisieParRessource, FinaliserImpNotesSaisieParRessource},
    {"ImpAppPiedBulletin", InitialiserImpAppPiedBulletin, FinaliserImpAppPiedBulletin},
    {"ImpAppreciationReleve", InitialiserImpAppreciationReleve, FinaliserImpAppreciationReleve},
    {"ImpAppreciationBulletin", InitialiserImpAppreciationBulletin, FinaliserImpAppreciationBulletin},
};

} // namespace

// The array is a constant with static storage, so the list returned stays valid for as long as the
// program runs.
ListeModules ModulesMarks() { return kModules; }

} // namespace tvl
