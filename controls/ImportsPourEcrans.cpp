#include "controls/ImportsPourEcrans.h"

#include <QApplication>
#include <QFileDialog>

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

ImportsPourEcrans ImportsEcrans;

std::string ChoisirDossierFichiersNotes(const std::string& propose) {
    QFileDialog d(QApplication::activeWindow(), win::ToQString(TraduireCle("TvlFichierChoisirDossierNotes")),
                  QString::fromStdString(propose));
    d.setObjectName("DialogueDossierFichiersNotes");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setOption(QFileDialog::ShowDirsOnly);
    d.setFileMode(QFileDialog::Directory);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().front().toStdString();
}

bool EnvoiCourrierImpossible() {
    AfficherMessage(true, TraduireCle("EcnCtrlsParametresInternetInvalides"), "", gmAlerte, mbOK);
    return false;
}

} // namespace tvl
