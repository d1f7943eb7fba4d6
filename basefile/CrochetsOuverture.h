#pragma once
// What opening, closing, creating and saving a base need of the application shell: its dialogs
// and its state, as one struct of routines that the shell fills at its start. Each member's
// initialiser is safe for a program without shell: messages go to the data layers' message
// window, questions answer No (the question about unsaved changes answers Cancel, which closes
// nothing), file dialogs are cancelled, access is granted; unset members are skipped.
#include <functional>
#include <optional>
#include <string>

#include "recordstore/CrochetsReseau.h"

namespace tvl {

enum class Reponse3 { Oui, Non, Annuler };

struct CoquillePourOuverture {
    // A plain message with the OK button.
    std::function<void(const std::string& texte, const std::string& titre)> AfficherMessage =
        [](const std::string& texte, const std::string& titre) { FenetresDonnees.AfficherMessage(texte, titre); };
    // A Yes/No question; True for Yes.
    std::function<bool(const std::string& texte, const std::string& titre)> DemanderOuiNon =
        [](const std::string&, const std::string&) { return false; };
    std::function<Reponse3(const std::string& texte)> DemanderOuiNonAnnuler = [](const std::string&) { return Reponse3::Annuler; };
    // The save dialog: the chosen path, nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& titre, const std::string& dossier, const std::string& nom)>
        ChoisirFichierEnregistrement = [](const std::string&, const std::string&, const std::string&) { return std::nullopt; };
    // The password dialog of an opening (consultation: its consultation mode); True when granted.
    std::function<bool(bool consultation)> AutoriserAccesBase = [](bool) { return true; };
    // The shell is told the base's shown name, and the recent bases take a path.
    std::function<void(const std::string& nom)> AfficherNomBase;
    std::function<void(const std::string& chemin)> MemoriserBaseRecente;
    // The base-level settings that an opening, a creation or a save-as put back to their defaults
    // (automatic backups, archiving).
    std::function<void()> ReinitialiserReglagesBase;
    // The shell's after-close clean-ups of the module data that follows the base.
    std::function<void()> LibererDonneesModules;
};
extern CoquillePourOuverture CoquilleOuverture;
// Puts it back to its defaults (the base files' finalisation).
void FinaliserCrochetsOuverture();

} // namespace tvl
