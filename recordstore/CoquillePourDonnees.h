#pragma once
// What the data layers (record files, tables, base files) need of the application shell: its
// dialogs for the base files and the archives, its state, and the end of the program. The shell
// fills it at start-up. Each slot's initialiser is safe for a program without shell: messages go
// to the data layers' message window, questions answer No (the question about unsaved changes
// answers Cancel, which closes nothing), file dialogs are cancelled, access is granted, the
// archive form is not shown, the base's name and the recent bases go nowhere.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "recordstore/ControlesPourDonnees.h"

namespace tvl {

enum class Reponse3 { Oui, Non, Annuler };

// The archive-name dialog's answer.
struct ChoixNomArchive {
    std::string Chemin;
    // photos, letter templates, letters sent, attached documents
    std::array<bool, 4> Options{};
};

// The logged-in user is the supervisor. The form with a variable asks once and keeps the answer
// there; a variable that already holds one is answered from it.
struct TEstSuperviseurConnecte : std::function<bool()> {
    using std::function<bool()>::function;
    using std::function<bool()>::operator=;
    using std::function<bool()>::operator();
    bool operator()(std::optional<bool>& retenu) const;
};

struct CoquillePourDonnees {
    // Asks the application to end.
    std::function<void()> DemanderFinApplication = [] {};
    // Told when this station may no longer write to the shared base until it is opened again (its
    // memory no longer matches the files); the shell turns the screens to consultation.
    std::function<void()> SurConsultationForcee = [] {};
    // The services (record numbers) that the other stations' changes, just applied, created, rewrote
    // or deleted; the shell refreshes the view that shows one of them. Nothing without shell.
    std::function<void(const std::vector<uint32_t>& services)> RafraichirServicesModifies = [](const std::vector<uint32_t>&) {};
    // The logged-in user is the supervisor; False without shell.
    TEstSuperviseurConnecte EstSuperviseurConnecte = [] { return false; };

    // A plain message with the OK button.
    std::function<void(const std::string& texte, const std::string& titre)> AfficherMessage =
        [](const std::string& texte, const std::string& titre) { ControlesDonnees.AfficherMessage(texte, titre); };
    // A Yes/No question; True for Yes.
    std::function<bool(const std::string& texte, const std::string& titre)> DemanderOuiNon =
        [](const std::string&, const std::string&) { return false; };
    std::function<Reponse3(const std::string& texte)> DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Annuler; };
    // The save dialog of a base: the chosen path, nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& titre, const std::string& dossier, const std::string& nom)>
        ChoisirFichierEnregistrement = [](const std::string&, const std::string&, const std::string&) { return std::nullopt; };
    // The password dialog of an opening (consultation: its consultation mode); True when granted.
    std::function<bool(bool consultation)> AutoriserAccesBase = [](bool) { return true; };
    // The shell is told the base's shown name, and the recent bases take a path.
    std::function<void(const std::string& nom)> AfficherNomBase = [](const std::string&) {};
    std::function<void(const std::string& chemin)> MemoriserBaseRecente = [](const std::string&) {};
    // The shell's after-close clean-ups of the module data that follows the base; none without shell.
    std::function<void()> LibererDonneesModules = [] {};
    // The automatic copy for this session (an older base's setting, or the defaults a base is given):
    // the menu form's timer on or off, every (index + 1) × 5 minutes, the user's own choice kept;
    // nothing without the menu form.
    std::function<void(bool active, int index)> AppliquerSauvegardeAutomatique = [](bool, int) {};

    // The archives' open dialog: a file, or nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& titre, const std::string& dossier, const std::string& filtre)>
        ChoisirFichier = [](const std::string&, const std::string&, const std::string&) { return std::nullopt; };
    // The archives' save dialog (the base to restore into).
    std::function<std::optional<std::string>(const std::string& titre, const std::string& dossier, const std::string& filtre,
                                             const std::string& nom)>
        ChoisirEnregistrement = [](const std::string&, const std::string&, const std::string&, const std::string&) { return std::nullopt; };
    // The archive-name dialog with its four boxes.
    std::function<std::optional<ChoixNomArchive>(const std::string& titre, const std::string& dossier, const std::string& filtre,
                                                 const std::string& nom)>
        ChoisirNomArchive = [](const std::string&, const std::string&, const std::string&, const std::string&) { return std::nullopt; };
    // The archive form: shown with its caption and its bar's maximum, advanced, hidden.
    std::function<void(const std::string& titre, int maximum)> MontrerProgression = [](const std::string&, int) {};
    std::function<void()> AvancerProgression = [] {};
    std::function<void()> CacherProgression = [] {};
};
extern CoquillePourDonnees CoquilleDonnees;

} // namespace tvl
