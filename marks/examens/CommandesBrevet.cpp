/*
 * Registers the exam commands of the menus and runs them. InitialiserCommandesBrevet gives each
 * command a function to execute and a predicate that enables it; the executing functions test the
 * same right again, so a call that does not come from an enabled menu entry is refused with a
 * message. Pupil commands work on the current selection, filtered to the final-year pupils, while
 * automatic assignment works on the final-year classes. Simulations open in the results tab when
 * it takes them, otherwise in a window kept in one file-level pointer, which is freed when the
 * base's views close or at finalisation.
 */
#include "marks/examens/CommandesBrevet.h"

#include <QDialog>
#include <QResizeEvent>
#include <functional>
#include <string>
#include <vector>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/ImportsPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/ResultatsPourEcrans.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicheEnregistrerSousCommente.h"
#include "foundation/LongSet.h"
#include "marks/examens/EcnAffResultatSimulation.h"
#include "marks/examens/EcnAffectationAutoMaitriseBrevet.h"
#include "marks/examens/ExportBrevet.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "recordstore/ControlesPourDonnees.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/UniteTable.h"

namespace tvl {

// The window of the simulations opened from the marks menu: the container docked in its one panel,
// the classes list at its left.
class TFicheSimulations : public vcl::TForm {
public:
    // Closing empties the simulations but only hides the form, so the file-level pointer stays
    // valid and the next opening reuses the window.
    TFicheSimulations() {
        setObjectName("FicheSimulations");
        SetCaption(TraduireCle("EcnCommandesBrevetSimulations"));
        PanelSimulations = vcl::Child<QWidget>(this, "PanelSimulations");
        OnClose = [](QObject*, vcl::TCloseAction& action) {
            FermerSimulations();
            action = vcl::TCloseAction::caHide;
        };
    }
    QWidget* PanelSimulations;

protected:
    // The panel takes the form's new size first, then the simulations docked in it are laid out
    // again.
    void resizeEvent(QResizeEvent* e) override {
        vcl::TForm::resizeEvent(e);
        PanelSimulations->setGeometry(rect());
        RedimensionnerSimulations();
    }
};

namespace {

// Null until the window is first needed, and null again after FermerFicheSimulations; a hidden
// window still counts as existing.
TFicheSimulations* ficheSimulationsCommandesBrevet = nullptr;

bool EnModificationCommandesBrevet() { return ModeAcces == kAccesModification && BaseChargee(); }

bool AutoriseAffectationBrevetCommandesBrevet() { return EnModificationCommandesBrevet() && AdministrationEcrans.AutoriseModifFichesBrevets(); }
// Export and simulations need a loaded base but not modification mode, unlike the commands that
// assign values.
bool AutoriseExportCommandesBrevet() { return BaseChargee() && AdministrationEcrans.AutoriseExportNotanet(); }
bool AutoriseSimulationsCommandesBrevet() { return BaseChargee() && AdministrationEcrans.AutoriseAccesSimulations(); }
// The B2I evaluation has its own right; the other three kinds share the one that also governs
// automatic assignment.
bool AutoriseInfoCommandesBrevet(InfoBrevet info) {
    if (!EnModificationCommandesBrevet()) return false;
    return info == InfoBrevet::EvaluationB2I ? AdministrationEcrans.AutoriseSaisieB2i() : AdministrationEcrans.AutoriseModifFichesBrevets();
}
// The selected pupils of a final-year class over the year: the exam information is theirs alone.
std::vector<uint32_t> ElevesDeTroisiemeCommandesBrevet() {
    // Stays empty when the pupils' view is not the current one or the pupils' table is absent.
    std::vector<uint32_t> eleves;
    TTableStockage* te = UniteEleves().Table();
    if (VueRessourceCourante != kVueRessourceEleves || !te) return eleves;
    // The loop below moves the table's current record, so the position is saved first; te was
    // tested for null above.
    TPositionSauvee position(te);
    // The class test reads the current pupil, so it may run only after the move succeeded. With
    // 12, 15 and 18 selected, 15 not reachable and 18 in another level, the result is {12}.
    for (uint32_t e : SelectionRessources[kVueRessourceEleves].OrdreSelection())
        if (StockageAllerAuRecord(te, e) && EleveCourantEstEnTroisieme()) eleves.push_back(e);
    return eleves;
}
// Rebuilds the filtered list at each call, so the cost of asking whether a menu entry is enabled
// grows with the selection.
bool ElevesSelectionnesCommandesBrevet() { return !ElevesDeTroisiemeCommandesBrevet().empty(); }

// The constant false lets a caller show the message and return its own failure in one statement.
bool RefuserCommandesBrevet() {
    AfficherMessage(true, TraduireCle("EcnCommandesBrevetRefus"), "", gmInformation, mbOK);
    return false;
}

void LibererExportCommandesBrevet() {
    LignesExportBrevetLiberer();
    FichesIncompletesLiberer();
}

// The pupils' menu's entries: what they set, its value (the command's tag) and its caption.
struct EntreeInfoBrevetCommandesBrevet {
    const char* Id;
    const char* Libelle;
    const char* Menu;
    InfoBrevet Info;
    // Handed on to the assigning function; 0 for the A2 subject, whose function takes no value.
    uint8_t Valeur;
};
constexpr char kSousMenuA2CommandesBrevet[] = "MenuEleves/MenuElevesBrevet/MenuElevesBrevetA2";
constexpr char kSousMenuB2ICommandesBrevet[] = "MenuEleves/MenuElevesBrevet/MenuElevesBrevetB2I";
constexpr char kSousMenuAvisCommandesBrevet[] = "MenuEleves/MenuElevesBrevet/MenuElevesBrevetAvis";
constexpr EntreeInfoBrevetCommandesBrevet kEntreesInfoBrevetCommandesBrevet[] = {
    {"CmdAffecterLV1MatiereA2Eleves", "EcnCommandesBrevetLV1MatiereA2", kMenuElevesBrevet, InfoBrevet::MatiereA2, 0},
    {"CmdEvaluationA2AcquisEleves", "TvlConstA2Total", kSousMenuA2CommandesBrevet, InfoBrevet::EvaluationA2, 1},
    {"CmdEvaluationA2NonAcquisEleves", "TvlConstA2Partiel", kSousMenuA2CommandesBrevet, InfoBrevet::EvaluationA2, 2},
    {"CmdEvaluationA2AbsentEleves", "TvlConstA2Absent", kSousMenuA2CommandesBrevet, InfoBrevet::EvaluationA2, 3},
    {"CmdEvaluationB2ICompleteEleves", "TvlConstB2ITotal", kSousMenuB2ICommandesBrevet, InfoBrevet::EvaluationB2I, 1},
    {"CmdEvaluationB2IPartielleEleves", "TvlConstB2IPartiel", kSousMenuB2ICommandesBrevet, InfoBrevet::EvaluationB2I, 2},
    {"CmdEvaluationB2IAbsentEleves", "TvlConstB2IAbsent", kSousMenuB2ICommandesBrevet, InfoBrevet::EvaluationB2I, 3},
    {"CmdEvaluationB2INonEvalueEleves", "TvlConstB2INonEvalue", kSousMenuB2ICommandesBrevet, InfoBrevet::EvaluationB2I, 4},
    {"CmdAvisBrevetFavorableEleves", "TvlConstAvisBrevetFavorable", kSousMenuAvisCommandesBrevet, InfoBrevet::Avis, 1},
    {"CmdAvisBrevetDoitFaireSesPreuvesEleves", "TvlConstAvisBrevetDoitFaireSesPreuves", kSousMenuAvisCommandesBrevet, InfoBrevet::Avis, 2},
};

void AjouterCommandesBrevet(const char* id, const char* libelle, const char* menu, int32_t ordre, int32_t tag,
                            std::function<void(int32_t)> executer, std::function<bool()> active) {
    RegistreCoquille().AjouterCommande({id, libelle, menu, ordre, tag, -1, 0, std::move(executer), std::move(active)});
}

} // namespace

// Record numbers of the classes, empty when a table is absent or the level is not found.
std::vector<uint32_t> ClassesDeTroisieme() {
    std::vector<uint32_t> classes;
    if (!UniteNiveaux().Table() || !UniteClasses().Table()) return classes;
    uint32_t niveau = 0;
    {
        // The inner block ends this guard before the walk through the classes begins.
        TPositionSauvee position(UniteNiveaux().Table());
        if (NiveauTrouverParLibelle("3EME")) niveau = NumeroCourant(UniteNiveaux());
    }
    if (niveau == 0) return classes;
    TPositionSauvee position(UniteClasses().Table());
    NiveauParcourirClasses(
        niveau,
        [](void* p) {
            // The callback captures nothing, so the result list reaches it through the untyped
            // pointer, which must be the address of this very vector type.
            static_cast<std::vector<uint32_t>*>(p)->push_back(NumeroCourant(UniteClasses()));
            return false;
        },
        &classes);
    return classes;
}

bool ExporterNotanetDepuisMenu() {
    if (!AutoriseExportCommandesBrevet()) return RefuserCommandesBrevet();
    // When the other export is offered it takes over entirely: nothing is built or released here.
    if (ImportsEcrans.ExportNotanetOffert()) return ImportsEcrans.OuvrirExportNotanet();
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("EcnAffectationAutoMaitriseBrevetTraitement"), ConstruireExportBrevet);
    std::string chemin;
    OuvrirEnregistrerSousCommente(1, chemin);
    // The form pointer may be null, and an accepted dialog with an empty path counts as a cancel.
    const bool choisi = FicheEnregistrerSousCommente && FicheEnregistrerSousCommente->result() == QDialog::Accepted && !chemin.empty();
    // A negative result is a failure, whereas 0 still counts as written; without a chosen path the
    // writer is not called.
    const bool ecrit = choisi && ExporterBrevetVersFichier(chemin) >= 0;
    // The lists were built before the path was asked, so they are released on a cancel or a failed
    // write as well.
    LibererExportCommandesBrevet();
    return ecrit;
}

// Mode 0 is the A2 level and 1 the opinion, as the two menu commands pass them.
bool AffecterBrevetAutomatiquementDepuisMenu(uint8_t mode) {
    if (!AutoriseAffectationBrevetCommandesBrevet()) return RefuserCommandesBrevet();
    return OuvrirAffectationAutoMaitriseBrevet(mode, ClassesDeTroisieme());
}

// Returns false when refused, when no selected pupil is in the final year, or when the set is
// empty after the assignment.
bool AffecterInfoBrevetElevesSelectionnes(InfoBrevet info, uint8_t valeur) {
    if (!AutoriseInfoCommandesBrevet(info)) return RefuserCommandesBrevet();
    const std::vector<uint32_t> troisieme = ElevesDeTroisiemeCommandesBrevet();
    if (troisieme.empty()) return false;
    LongSet eleves{};
    LongSetInitialiser(eleves);
    for (uint32_t e : troisieme) LongSetAjouter(e, eleves);
    switch (info) {
    case InfoBrevet::MatiereA2: AffecterLV1MatiereA2Eleves(eleves); break;
    case InfoBrevet::EvaluationA2: AffecterEvaluationA2Eleves(eleves, valeur); break;
    case InfoBrevet::EvaluationB2I: AffecterEvaluationB2IEleves(eleves, valeur); break;
    case InfoBrevet::Avis: AffecterAvisBrevetEleves(eleves, valeur); break;
    }
    // The set held at least one pupil before the switch, so a zero count here comes from the
    // assigning function. It must be read before the set is released.
    const bool change = eleves.Nombre > 0;
    LongSetLiberer(eleves);
    // The refresh callback is optional, and runs even when nothing changed.
    if (auto& actualiser = SelectionRessources[kVueRessourceEleves].Actualiser) actualiser();
    return change;
}

bool OuvrirSimulationsDepuisMenu() {
    if (!AutoriseSimulationsCommandesBrevet()) return RefuserCommandesBrevet();
    // the results tab's page holds them where it is built
    if (ResultatsEcrans.AfficherPageSimulations()) return true;
    if (!ficheSimulationsCommandesBrevet) {
        ficheSimulationsCommandesBrevet = new TFicheSimulations;
        ficheSimulationsCommandesBrevet->SetBounds(0, 0, 1000, 560);
    }
    ficheSimulationsCommandesBrevet->Show();
    OuvrirSimulations(ficheSimulationsCommandesBrevet->PanelSimulations);
    // Showing a hidden window again at the same size need not produce a resize event, so the
    // layout is asked for explicitly.
    RedimensionnerSimulations();
    return true;
}

// Null when the window was never opened or has been freed.
vcl::TForm* FicheSimulations() { return ficheSimulationsCommandesBrevet; }

// The simulations are closed while their panel still exists, since deleting the form destroys it.
// Resetting the pointer makes a second call harmless, which matters because both the base's
// closing and the finalisation call this.
void FermerFicheSimulations() {
    if (!ficheSimulationsCommandesBrevet) return;
    FermerSimulations();
    delete ficheSimulationsCommandesBrevet;
    ficheSimulationsCommandesBrevet = nullptr;
}

void InitialiserCommandesBrevet() {
    // the window goes with the base it shows
    RegistreCoquille().AjouterFermetureVues(FermerFicheSimulations);
    AjouterCommandesBrevet("CmdExporterNotanet", "EcnCommandesBrevetExporterNotanet", kMenuEchanges, 60, 0,
            [](int32_t) { ExporterNotanetDepuisMenu(); }, AutoriseExportCommandesBrevet);
    AjouterCommandesBrevet("CmdAffecterNiveauA2Automatique", "EcnAffectationAutoMaitriseBrevetTitreFicheA2", kMenuNotes, 10, 0,
            [](int32_t) { AffecterBrevetAutomatiquementDepuisMenu(0); }, AutoriseAffectationBrevetCommandesBrevet);
    AjouterCommandesBrevet("CmdAffecterAvisBrevetAutomatique", "EcnAffectationAutoMaitriseBrevetTitreFicheAvis", kMenuNotes, 11, 1,
            [](int32_t) { AffecterBrevetAutomatiquementDepuisMenu(1); }, AutoriseAffectationBrevetCommandesBrevet);
    AjouterCommandesBrevet("CmdSimulations", "EcnCommandesBrevetSimulations", kMenuNotes, 20, 0, [](int32_t) { OuvrirSimulationsDepuisMenu(); },
            AutoriseSimulationsCommandesBrevet);
    // The table's order is the menu order: its ten entries take 60 to 69, so inserting a row
    // shifts those after it.
    int32_t ordre = 60;
    for (const EntreeInfoBrevetCommandesBrevet& e : kEntreesInfoBrevetCommandesBrevet) {
        const InfoBrevet info = e.Info;
        const uint8_t valeur = e.Valeur;
        // The handler uses the captured value and ignores the tag it receives. The entry is
        // enabled only with both the right and at least one final-year pupil selected.
        AjouterCommandesBrevet(e.Id, e.Libelle, e.Menu, ordre++, valeur, [info, valeur](int32_t) { AffecterInfoBrevetElevesSelectionnes(info, valeur); },
                [info] { return AutoriseInfoCommandesBrevet(info) && ElevesSelectionnesCommandesBrevet(); });
    }
}

void FinaliserCommandesBrevet() { FermerFicheSimulations(); }

} // namespace tvl
