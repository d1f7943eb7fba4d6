// What the mail-merge runs share to send their letters.
#include "communication/mailmerge/SortiesCourriers.h"

#include <optional>

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "print/device/VyxPrinter.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

// A PDF path is enough by itself; the printer is asked only when pdf_ is empty.
bool TTravailImpressionRun::Possible() { return !pdf_.empty() || VyxPrinter().ImprimanteDisponible(); }

bool TTravailImpressionRun::Imprimer(const TTvlCourrier& lettre) {
    if (!lettre.Editeur() || echec_ || !Possible()) return false;
    // The path is set once per run, after the printer's former one is kept in pdfAvant_ for
    // Terminer. The return on a busy printer comes before pdfPose_ and echec_ change, so a later
    // letter can try again.
    if (!pdfPose_ && !pdf_.empty()) {
        TVyxPrinter& imprimante = VyxPrinter();
        if (imprimante.Printing()) return false;
        pdfAvant_ = imprimante.FichierPdf();
        imprimante.DefinirFichierPdf(pdf_);
        pdfPose_ = true;
    }
    if (travail_.Ajouter(lettre)) return true;
    // a printer busy with another job before this one opened is no failure of the run
    if (travail_.Pages() > 0 || !travail_.Erreur().empty()) echec_ = true;
    return false;
}

void TTravailImpressionRun::Terminer() {
    travail_.Terminer();
    // The former path comes back only once the job is closed. Clearing pdfPose_ then keeps the
    // destructor from restoring it a second time after an explicit call.
    if (pdfPose_) VyxPrinter().DefinirFichierPdf(pdfAvant_);
    pdfPose_ = false;
}

void AnnoncerCourrielRefuse(const std::string& adresse) {
    std::string texte = TraduireCle("EcnCtrlsEmailPasEnvoyeA") + " " + adresse;
    // lines 3 and 4 of that message speak of the report cards' run, which stops; this one goes on
    for (const char* cle : {"EcnCtrlsEmailPasEnvoyeLigne1", "EcnCtrlsEmailPasEnvoyeLigne2"}) texte += "\r\n" + TraduireCle(cle);
    AfficherMessage(true, texte, TraduireCle("EcnCtrlsEnvoiEmailImpossible"), gmAlerte, mbOK);
}

std::string RognerEspaces(const std::string& t) {
    const size_t d = t.find_first_not_of(' ');
    if (d == std::string::npos) return {};
    // For two spaces, "ab" and one space, d is 2 and the last kept index 3, so the length is 2.
    // Tabs are kept.
    return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

std::vector<DestinataireCourrier> DestinatairesCourrierEleve(const Eleve& eleve) {
    std::vector<DestinataireCourrier> r;
    const std::optional<Responsables> famille =
        eleve.Responsables ? LireEnregistrement<Responsables>(eleve.Responsables) : std::nullopt;
    // No reference and an unreadable record end alike, with one blank recipient. A record whose
    // two slots receive no letters gives an empty list instead.
    if (!famille) return {DestinataireCourrier{}};
    for (int32_t j = 1; j <= 2; ++j) {
        if (!ResponsableDestinataireCourrier(*famille, uint32_t(j))) continue;
        const BlocResponsable& b = famille->R[j - 1];
        DestinataireCourrier d;
        d.Numero = j;
        // An address made of spaces becomes empty here, so AvecMail is false for it.
        d.Email = RognerEspaces(b.Email.Texte());
        d.Nom = b.Nom.Texte();
        d.Prenom = b.Prenoms.Texte();
        d.Civilite = b.Civilite;
        d.AccepteEmail = b.AutorisationEmail != 0;
        r.push_back(d);
    }
    return r;
}

} // namespace tvl
