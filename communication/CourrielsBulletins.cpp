// The mail of the report-card run: the parameters are taken and the connection opened once for the
// run, so that a refused connection stops the run before anything is printed; then one message per
// copy on that connection. The recipient's name stays out of the mail's headers: only the address
// goes to the envelope, checked as a plain address.
#include "communication/CourrielsBulletins.h"

#include <memory>
#include <string>

#include "communication/mail/CourrierHtml.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "platform/net/SmtpMail.h"

namespace tvl {

namespace {

std::unique_ptr<TCourrierHtml> gCourrier;

} // namespace

void InitialiserCourrielsBulletins() {
    CommunicationBulletins.Connecter = [] {
        gCourrier = std::make_unique<TCourrierHtml>();
        if (!gCourrier->Connecter()) {
            gCourrier.reset();
            return false;
        }
        return true;
    };
    CommunicationBulletins.Envoyer = [](const std::string& adresse, const std::string&, const std::string& sujet,
                                        const std::vector<std::string>& corps) {
        if (!gCourrier || !net::PlainAddress(adresse)) return false;
        gCourrier->AdresseDestinataire = adresse;
        gCourrier->Sujet = sujet;
        gCourrier->Lignes = corps;
        return gCourrier->Envoyer();
    };
    CommunicationBulletins.Deconnecter = [] {
        if (gCourrier) gCourrier->Deconnecter();
        gCourrier.reset();
    };
}

void FinaliserCourrielsBulletins() { gCourrier.reset(); }

} // namespace tvl
