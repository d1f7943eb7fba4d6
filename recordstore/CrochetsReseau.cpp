/*
 * Repeats a caller's attempt on a busy file until it settles or the user gives up, and puts the
 * data layers' ports back to their defaults. The wait takes its pace from a shared setting and
 * talks to the user through the ControlesDonnees port.
 */
#include "recordstore/CrochetsReseau.h"

#include <chrono>
#include <thread>

#include "objectdb/Traduction.h"

namespace tvl {

RythmeAttente RythmeAttenteReseau;

void ReinitialiserCrochetsReseau() {
    ControlesDonnees = {};
    TablesDonnees = {};
    FichierBaseDonnees = {};
    CoquilleDonnees = {};
    RythmeAttenteReseau = {};
}

bool AttendreReseau(const std::function<int(int32_t)>& essai, const std::string& texteAttente) {
    int r = essai(0);
    if (r != 0) return r > 0;
    using Horloge = std::chrono::steady_clock;
    using Ms = std::chrono::milliseconds;
    // A zero or negative pace becomes 1 ms, so that the loop still sleeps between attempts.
    const int32_t pas = RythmeAttenteReseau.PasMs > 0 ? RythmeAttenteReseau.PasMs : 1;
    auto debut = Horloge::now();
    bool fenetre = false;
    for (;;) {
        // the window only shows once the wait is long enough for a person to see it
        if (!fenetre && !texteAttente.empty() && Horloge::now() - debut >= Ms(2 * pas)) {
            fenetre = true;
            ControlesDonnees.OuvrirAttente(texteAttente);
        }
        const auto avant = Horloge::now();
        r = essai(pas);
        if (r != 0) break;
        // an attempt that could not wait still paces the retries
        const auto ecoule = Horloge::now() - avant;
        if (ecoule < Ms(pas)) std::this_thread::sleep_for(Ms(pas) - ecoule);
        if (Horloge::now() - debut >= Ms(RythmeAttenteReseau.QuestionApresMs)) {
            // r is still 0 here, so a refusal, or a port with nobody to ask, ends the wait with
            // False.
            const bool continuer = ControlesDonnees.DemanderConfirmation && ControlesDonnees.DemanderConfirmation(TraduireCle("netfileCont"));
            if (!continuer) break;
            // The count restarts, so the next question comes a full QuestionApresMs after this
            // answer.
            debut = Horloge::now();
        }
    }
    if (fenetre && ControlesDonnees.FermerAttente) ControlesDonnees.FermerAttente();
    return r > 0;
}

} // namespace tvl
