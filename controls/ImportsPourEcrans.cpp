/*
 * Defines the ImportsEcrans table that screens call through, and the fallbacks behind its default
 * slots: a folder choice built on ChoisirDossierSimple, and a mail refusal that warns and then
 * answers false.
 */
#include "controls/ImportsPourEcrans.h"

#include <QApplication>
#include <QFileDialog>

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

ImportsPourEcrans ImportsEcrans;

std::string ChoisirDossierFichiersNotes(const std::string& propose) {
    return ChoisirDossierSimple(TraduireCle("TvlFichierChoisirDossierNotes"), propose, "DialogueDossierFichiersNotes");
}

std::string ChoisirDossierSimple(const std::string& titre, const std::string& propose, const char* nom) {
    QFileDialog d(QApplication::activeWindow(), win::ToQString(titre), QString::fromStdString(propose));
    d.setObjectName(nom);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setFileMode(QFileDialog::Directory);
    // Cancelling and accepting without a selection both give an empty string, so callers need one
    // test. The emptiness check also protects front() below, which needs at least one entry.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().front().toStdString();
}

bool EnvoiCourrierImpossible() {
    AfficherMessage(true, TraduireCle("EcnCtrlsParametresInternetInvalides"), "", gmAlerte, mbOK);
    return false;
}

} // namespace tvl
