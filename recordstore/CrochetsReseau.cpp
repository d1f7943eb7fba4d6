#include "recordstore/CrochetsReseau.h"

#include <chrono>
#include <thread>

#include "objectdb/Traduction.h"

namespace tvl {

std::function<void(const std::string&, const std::string&)> ReseauAfficherMessage;
std::function<void(const std::string&, int32_t)> ReseauAfficherMessageTemporise;
std::function<bool(const std::string&)> ReseauDemanderConfirmation;
std::function<void(const std::string&)> ReseauOuvrirAttente;
std::function<void()> ReseauFermerAttente;
std::function<void(const std::string&, const std::function<void()>&)> ReseauPatienterPendantProcedure;
std::function<bool()> ReseauUtilisateurEstAdministrateur;
std::function<void()> ReseauDemanderFinApplication;
std::function<void()> ReseauSurConsultationForcee;
std::function<void()> MarquerBaseModifiee;
RythmeAttente RythmeAttenteReseau;

void ReinitialiserCrochetsReseau() {
    ReseauAfficherMessage = [](const std::string&, const std::string&) {};
    ReseauAfficherMessageTemporise = [](const std::string&, int32_t) {};
    ReseauDemanderConfirmation = [](const std::string&) { return false; };
    ReseauOuvrirAttente = [](const std::string&) {};
    ReseauFermerAttente = [] {};
    ReseauPatienterPendantProcedure = [](const std::string&, const std::function<void()>& p) { p(); };
    ReseauUtilisateurEstAdministrateur = [] { return false; };
    ReseauDemanderFinApplication = [] {};
    ReseauSurConsultationForcee = [] {};
    MarquerBaseModifiee = [] {};
    RythmeAttenteReseau = RythmeAttente{};
}

bool AttendreReseau(const std::function<int(int32_t)>& essai, const std::string& texteAttente) {
    int r = essai(0);
    if (r != 0) return r > 0;
    using Horloge = std::chrono::steady_clock;
    using Ms = std::chrono::milliseconds;
    const int32_t pas = RythmeAttenteReseau.PasMs > 0 ? RythmeAttenteReseau.PasMs : 1;
    auto debut = Horloge::now();
    bool fenetre = false;
    for (;;) {
        // the window only shows once the wait is long enough for a person to see it
        if (!fenetre && !texteAttente.empty() && Horloge::now() - debut >= Ms(2 * pas)) {
            fenetre = true;
            if (ReseauOuvrirAttente) ReseauOuvrirAttente(texteAttente);
        }
        const auto avant = Horloge::now();
        r = essai(pas);
        if (r != 0) break;
        // an attempt that could not wait still paces the retries
        const auto ecoule = Horloge::now() - avant;
        if (ecoule < Ms(pas)) std::this_thread::sleep_for(Ms(pas) - ecoule);
        if (Horloge::now() - debut >= Ms(RythmeAttenteReseau.QuestionApresMs)) {
            const bool continuer = ReseauDemanderConfirmation && ReseauDemanderConfirmation(TraduireCle("netfileCont"));
            if (!continuer) break;
            debut = Horloge::now();
        }
    }
    if (fenetre && ReseauFermerAttente) ReseauFermerAttente();
    return r > 0;
}

} // namespace tvl
