#pragma once
// What the data layers (record files, tables, base files) need of the layers above them, as
// structs of routines named after their provider and their consumer. Each member's initialiser is
// the safe default for a program without windows: messages go nowhere, questions answer No, wait
// windows are not shown. A default-constructed struct is that state; the record-file layer puts
// them back at its finalisation.
#include <cstdint>
#include <functional>
#include <string>

namespace tvl {

class FluxFichier;

// The wait window with a counter shown by the changes of many records at once. Unset: nothing shown.
struct AttenteComptee {
    std::function<void(const std::string& texte, uint32_t nombre)> Montrer;
    std::function<void()> Decompter;
    std::function<void()> Cacher;
};

// Messages, questions and wait windows of the data layers; installed by controls at its start.
struct FenetresPourDonnees {
    // A plain message with an OK button, shown at once.
    std::function<void(const std::string& texte, const std::string& titre)> AfficherMessage =
        [](const std::string&, const std::string&) {};
    // A plain message that closes by itself after the delay.
    std::function<void(const std::string& texte, int32_t delaiMs)> AfficherMessageTemporise = [](const std::string&, int32_t) {};
    // A Yes/No question; True for Yes.
    std::function<bool(const std::string& texte)> DemanderConfirmation = [](const std::string&) { return false; };
    // The wait window shown while an open is repeated, and its closing.
    std::function<void(const std::string& texte)> OuvrirAttente = [](const std::string&) {};
    std::function<void()> FermerAttente = [] {};
    // Runs the procedure under a wait window with the text.
    std::function<void(const std::string& texte, const std::function<void()>& procedure)> PatienterPendantProcedure =
        [](const std::string&, const std::function<void()>& p) { p(); };
    AttenteComptee Attente;
    // A message of a genre with buttons (the tables' kinds and buttons); the answer 6 is yes.
    // Unset: nothing is shown and the answer is no.
    std::function<int(const std::string& texte, uint8_t genre, uint8_t boutons)> MessageAvecBoutons;
};
extern FenetresPourDonnees FenetresDonnees;

// The users base (tables/BaseUtilisateurs) for the record-file layer.
struct UtilisateursPourReseau {
    // The logged-in user is the supervisor or a member of an administration group.
    std::function<bool()> EstAdministrateur = [] { return false; };
    // The users base's reader (nullptr stream: only complete the defaults) and writer
    // (tables/BaseUtilisateurs). The reader answers False when the file is damaged: the users base
    // is then left empty and the file untouched. Empty: nothing read or written.
    std::function<bool(FluxFichier* flux, const std::function<void()>& rappel)> LireBaseUtilisateurs;
    std::function<void(FluxFichier& flux)> EcrireBaseUtilisateurs;
    // The user's display settings: reader, writer and defaults when the file is missing
    // (tables/ParametresUtilisateur). Empty: nothing read, written or set.
    std::function<void(FluxFichier& flux)> LecteurParametres;
    std::function<void(FluxFichier& flux)> EcrivainParametres;
    std::function<void()> ParametresParDefaut;
};
extern UtilisateursPourReseau UtilisateursReseau;

// The opening of a base (basefile/OuvertureBase) for the record-file layer and the tables.
struct FichierBasePourReseau {
    // Flags the current base as modified (list of bases, base-file component) after a change.
    std::function<void()> MarquerBaseModifiee = [] {};
    // The main file's header reader and writer; empty means "do nothing".
    std::function<void(FluxFichier& flux)> LecteurEnTete;
    std::function<void(FluxFichier& flux)> EcrivainEnTete;
};
extern FichierBasePourReseau FichierBaseReseau;

// The application shell for the record-file layer (nothing fills it yet: a program without shell).
struct CoquillePourReseau {
    // Asks the application to end.
    std::function<void()> DemanderFinApplication = [] {};
    // Told when this station may no longer write to the shared base until it is opened again (its
    // memory no longer matches the files); the shell turns the screens to consultation.
    std::function<void()> SurConsultationForcee = [] {};
};
extern CoquillePourReseau CoquilleReseau;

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

// Puts every struct above and the pacing back to their defaults (finalisation, tests).
void ReinitialiserCrochetsReseau();

} // namespace tvl
