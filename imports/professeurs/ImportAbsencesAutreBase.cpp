/*
 * Imports the absences of another base into the open one, directly or through a copy. The menu
 * command checks the rights, asks for a file and passes it to ImporterAbsencesAutreBaseChoisie,
 * which picks the route: a base with missing table files or one in use goes through a ".sav" copy,
 * the others are read in place. Both routes end in ImporterAbsencesFichier, which asks for
 * confirmation, reports the outcome and refreshes the view.
 */
#include "imports/professeurs/ImportAbsencesAutreBase.h"

#include <QApplication>
#include <QFileDialog>
#include <filesystem>
#include <optional>

#include "basefile/AbsencesAutreBase.h"
#include "basefile/OuvertureBase.h"
#include "basefile/VerrouBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ControlesPourDonnees.h"

namespace fs = std::filesystem;

namespace tvl {

namespace {

void InformerAbsencesAutreBase(const std::string& texte) { AfficherMessage(true, texte, "", gmInformation, mbOK); }

// Shared end of both routes. The lambda is the question put to the user with the day it receives,
// and only Oui answers true. A message may come with success or with failure, so it is shown apart
// from the test on Importe, and the view is refreshed only when something was imported.
bool ImporterAbsencesFichier(const std::string& chemin, bool verrouiller) {
    const IssueAbsencesAutreBase issue = LireEtAppliquerAbsencesAutreBase(chemin, verrouiller, [](double jour) {
        return AfficherMessage(true,
                               TraduireCle("TvlFichierDesAbsencesOuvertesOntEteImportees") + " " + FormaterDateHeure("dd/mm/yyyy", jour) +
                                   " ?",
                               "", gmConfirmation, uint8_t(mbOui | mbNon)) == vcl::mrYes;
    });
    if (!issue.Message.empty()) InformerAbsencesAutreBase(issue.Message);
    if (issue.Importe) ActualiserVueCourante(false, 0);
    return issue.Importe;
}

} // namespace

bool ImporterAbsencesDUneBase(const std::string& chemin) { return ImporterAbsencesFichier(chemin, true); }

bool ImporterAbsencesDUneBaseOccupee(const std::string& chemin) {
    // Only the extension changes, so the copy lands beside the source: "autre.tvl" gives
    // "autre.sav".
    const std::string copie = AvecExtension(chemin, ".sav");
    bool ecrite = false;
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("ImpAbsencesAutreBaseGeneration"),
                                               [&] { ecrite = EcrireCopieAutreBaseOccupee(chemin, copie); });
    if (!ecrite) {
        InformerAbsencesAutreBase(TraduireCle("TvlFusionFichierProfProblemeImport"));
        return false;
    }
    // The copy is read with verrouiller at false, unlike the direct route, which passes true for
    // the base itself.
    return ImporterAbsencesFichier(copie, false);
}

// Serves both as the menu entry's condition and as the guard at the start of the command.
bool ImportAbsencesAutreBaseAutorise() { return BaseChargee() && AdministrationEcrans.EstAdministrateurEnModification(); }

namespace {

// Gives nullopt when the user cancels or selects nothing. The dialog opens in the folder of the
// current entry, or with an empty folder when there is none.
std::optional<std::string> ChoisirAutreBaseAbsences() {
    const TFichier* e = EntreeCourante();
    QFileDialog d(QApplication::activeWindow(), win::ToQString(TraduireCle("ImpAbsencesAutreBaseChoix")),
                  QString::fromStdString(e ? e->Repertoire() : std::string()));
    d.setObjectName("DialogueImportAbsencesAutreBase");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    // the filter's text up to its Windows pattern part
    std::string filtre = TraduireCle("EcnMultiBasesOpenDialogTvlFilter");
    // A filter such as "Bases|*.TVL" is cut to "Bases"; a text without a bar is kept whole.
    if (const auto barre = filtre.find('|'); barre != std::string::npos) filtre.resize(barre);
    d.setNameFilter(win::ToQString(filtre));
    d.selectFile("*.TVL");
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return win::ProgramPath(d.selectedFiles().front().toStdString());
}

// The base is held by another station: its lock cannot be taken.
bool AutreBaseOccupee(const std::string& chemin) {
    TVerrouFichier essai;
    // Only EnUsage means that the base is occupied; another failure to lock does not send the
    // import through the copy.
    const ResultatVerrou r = essai.Prendre(CheminVerrou(chemin));
    return r == ResultatVerrou::EnUsage;
}

// Some of the base's table files are missing: the user says whether to go on, through a copy.
bool AccepterAutreBaseIncomplete(int32_t manquants) {
    std::string texte = TraduireCle("TvlPreferenceFichiersmanquants");
    // Puts the number of missing files in place of the first "%s"; a translation without that mark
    // is shown as it is.
    if (const auto s = texte.find("%s"); s != std::string::npos) texte.replace(s, 2, std::to_string(manquants));
    return AfficherMessage(true, texte, TraduireCle("TvlPreferenceBaseTavelinIncomplete"), gmConfirmation, uint8_t(mbOui | mbNon)) ==
           vcl::mrYes;
}

} // namespace

bool ImporterAbsencesAutreBaseChoisie(const std::string& chemin) {
    // The open base cannot be its own source. This refusal and the empty path return false without
    // a message.
    if (chemin.empty() || fs::path(chemin) == fs::path(CheminBase)) return false;
    int32_t manquants = 0;
    // Missing files are tested before the lock: once the user accepts, the copy route is taken
    // whether or not the base is in use. Other results of the check do not stop the import here.
    if (VerifierFichierBase(chemin, true, manquants) == kFichiersTablesManquants) {
        if (!AccepterAutreBaseIncomplete(manquants)) return false;
        return ImporterAbsencesDUneBaseOccupee(chemin);
    }
    if (AutreBaseOccupee(chemin)) return ImporterAbsencesDUneBaseOccupee(chemin);
    return ImporterAbsencesDUneBase(chemin);
}

void CommandeImporterAbsencesAutreBase() {
    // Checked again here because the command function can also be called without going through the
    // menu entry.
    if (!ImportAbsencesAutreBaseAutorise()) return;
    const std::optional<std::string> chemin = ChoisirAutreBaseAbsences();
    if (chemin) ImporterAbsencesAutreBaseChoisie(*chemin);
}

void InitialiserImportAbsencesAutreBase() {
    RegistreCoquille().AjouterCommande({"CmdImporterAbsencesAutreBase", "ImpCmdImporterAbsencesAutreBase", "MenuFichier", 25, 0, -1, 0,
                                        [](int32_t) { CommandeImporterAbsencesAutreBase(); }, ImportAbsencesAutreBaseAutorise});
}

void FinaliserImportAbsencesAutreBase() {}

} // namespace tvl
