// Le fichier d'un document PDF et le message de l'impression sans imprimante.
#include "print/dialogs/SortiePdf.h"

#include <QStandardPaths>

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/dialogs/VclDlgs.h"

namespace tvl {

std::string ChoisirFichierPdf(const std::string& nomParDefaut) {
    TVyxSaveDialog boite(nullptr, true);
    boite.setObjectName("BoiteEnregistrerPdf");
    boite.Title = TraduireCle("ImpressionEnregistrerPdf");
    boite.Filter = TraduireCle("ImpressionFiltrePdf") + "|*.pdf";
    boite.DefaultExt = "pdf";
    boite.InitialDir = vcl::QStringToAnsi(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    boite.FileName = nomParDefaut;
    if (!boite.Execute()) return std::string();
    return boite.FileName;
}

void AnnoncerAucuneImprimante() {
    AfficherMessage(true, TraduireCle("ImpressionAucuneImprimante"), "", gmInformation, mbOK);
}

} // namespace tvl
