#pragma once
// What the record-file layer needs of the layers above it (message boxes, wait windows, the
// dictionary, the logged-in user), reached through function variables that the program installs
// at start-up. Each default is safe for a program without windows: messages go nowhere, questions
// answer No, wait windows are not shown and a key stands for its own text.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

// A plain message with an OK button, shown at once.
extern std::function<void(const std::string& texte, const std::string& titre)> ReseauAfficherMessage;
// A plain message that closes by itself after the delay.
extern std::function<void(const std::string& texte, int32_t delaiMs)> ReseauAfficherMessageTemporise;
// A Yes/No question; True for Yes.
extern std::function<bool(const std::string& texte)> ReseauDemanderConfirmation;
// The wait window shown while an open is repeated, and its closing.
extern std::function<void(const std::string& texte)> ReseauOuvrirAttente;
extern std::function<void()> ReseauFermerAttente;
// Runs the procedure under a wait window with the text.
extern std::function<void(const std::string& texte, const std::function<void()>& procedure)>
    ReseauPatienterPendantProcedure;
// The logged-in user is the supervisor or a member of an administration group.
extern std::function<bool()> ReseauUtilisateurEstAdministrateur;
// Asks the application to end.
extern std::function<void()> ReseauDemanderFinApplication;
// Told when this station may no longer write to the shared base until it is opened again (its
// memory no longer matches the files); the shell turns the screens to consultation.
extern std::function<void()> ReseauSurConsultationForcee;
// Flags the current base as modified (list of bases, base-file component) after a change.
extern std::function<void()> MarquerBaseModifiee;

// Pacing of the repeated opens of a shared file: a new attempt every PasMs, and after
// QuestionApresMs of waiting the user is asked whether to keep waiting. Settable for tests.
struct RythmeAttente {
    int32_t PasMs = 25;
    int32_t QuestionApresMs = 30000;
};
extern RythmeAttente RythmeAttenteReseau;

// Repeats the attempt until it succeeds or fails for good (attempt answers 1 success, 0 busy, -1
// failed for good; it may wait up to the given milliseconds for a holder to let go), showing the
// wait window with the text when it is not empty. True on success; False when the attempt failed
// for good or the user chose to stop waiting.
bool AttendreReseau(const std::function<int(int32_t attenteMs)>& essai, const std::string& texteAttente);

// Puts every hook back to its default (program end, tests).
void ReinitialiserCrochetsReseau();

} // namespace tvl
