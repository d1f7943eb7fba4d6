#include "recordstore/CrochetsReseau.h"

#include <chrono>
#include <thread>

namespace tvl {

std::function<void(const std::string&, const std::string&)> ReseauAfficherMessage;
std::function<void(const std::string&, int32_t)> ReseauAfficherMessageTemporise;
std::function<bool(const std::string&)> ReseauDemanderConfirmation;
std::function<void(const std::string&)> ReseauOuvrirAttente;
std::function<void()> ReseauFermerAttente;
std::function<void(const std::string&, const std::function<void()>&)> ReseauPatienterPendantProcedure;
std::function<std::string(const std::string&)> TraduireCleReseau;
std::function<bool()> ReseauUtilisateurEstAdministrateur;
std::function<void()> ReseauDemanderFinApplication;
std::function<void()> ReseauSurConsultationForcee;
RythmeAttente RythmeAttenteReseau;

void ReinitialiserCrochetsReseau() {
    ReseauAfficherMessage = [](const std::string&, const std::string&) {};
    ReseauAfficherMessageTemporise = [](const std::string&, int32_t) {};
    ReseauDemanderConfirmation = [](const std::string&) { return false; };
    ReseauOuvrirAttente = [](const std::string&) {};
    ReseauFermerAttente = [] {};
    ReseauPatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
    TraduireCleReseau = [](const std::string& cle) { return cle; };
    ReseauUtilisateurEstAdministrateur = [] { return false; };
    ReseauDemanderFinApplication = [] {};
    ReseauSurConsultationForcee = [] {};
    RythmeAttenteReseau = RythmeAttente{};
}

std::string Tr(const std::string& cle) { return TraduireCleReseau ? TraduireCleReseau(cle) : cle; }

bool AttendreReseau(const std::function<int()>& essai, const std::string& texteAttente) {
    int r = essai();
    if (r != 0) return r > 0;
    using Horloge = std::chrono::steady_clock;
    const bool fenetre = !texteAttente.empty();
    if (fenetre && ReseauOuvrirAttente) ReseauOuvrirAttente(texteAttente);
    auto debut = Horloge::now();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(RythmeAttenteReseau.PasMs));
        r = essai();
        if (r != 0) break;
        if (Horloge::now() - debut >= std::chrono::milliseconds(RythmeAttenteReseau.QuestionApresMs)) {
            const bool continuer = ReseauDemanderConfirmation && ReseauDemanderConfirmation(Tr("netfileCont"));
            if (!continuer) break;
            debut = Horloge::now();
        }
    }
    if (fenetre && ReseauFermerAttente) ReseauFermerAttente();
    return r > 0;
}

} // namespace tvl
