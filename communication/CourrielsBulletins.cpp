// The mail of the report-card run: the settings are taken once for the run and the server is
// asked whether it answers, so that a refused connection stops the run before anything is
// printed; then one message per copy. The recipient's name stays out of the mail's headers: only
// the address goes to the envelope, checked as a plain address.
#include "communication/CourrielsBulletins.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "communication/CourrierHtml.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "platform/net/SmtpMail.h"

namespace tvl {

namespace {

std::unique_ptr<TCourrierHtml> gCourrier;

// Whether something listens on the server's port (no byte is sent).
bool ServeurRepond(const std::string& hote, int32_t port) {
    addrinfo indices{};
    indices.ai_socktype = SOCK_STREAM;
    addrinfo* liste = nullptr;
    if (getaddrinfo(hote.c_str(), std::to_string(port).c_str(), &indices, &liste) != 0 || !liste) return false;
    bool ok = false;
    for (addrinfo* a = liste; a && !ok; a = a->ai_next) {
        const int s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s < 0) continue;
        timeval delai{5, 0};
        setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, &delai, sizeof delai);
        ok = connect(s, a->ai_addr, a->ai_addrlen) == 0;
        close(s);
    }
    freeaddrinfo(liste);
    return ok;
}

} // namespace

void InitialiserCourrielsBulletins() {
    CommunicationBulletins.Connecter = [] {
        gCourrier = std::make_unique<TCourrierHtml>();
        const ReglagesCourrier r = LireReglagesCourrier();
        if (!gCourrier->Connecter() || !ServeurRepond(r.ServeurSmtp, r.PortSmtp)) {
            gCourrier.reset();
            return false;
        }
        return true;
    };
    CommunicationBulletins.Envoyer = [](const std::string& adresse, const std::string&, const std::string& sujet,
                                        const std::vector<std::string>& corps) {
        if (!gCourrier || !net::PlainAddress(adresse)) return false;
        gCourrier->Destinataire = adresse;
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
