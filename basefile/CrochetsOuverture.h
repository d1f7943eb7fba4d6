#pragma once
// What opening, closing, creating and saving a base need of the windows and of the application
// shell, reached through function variables installed at start-up. Each default is safe for a
// program without windows: messages go to the message service, questions answer No (the question
// about unsaved changes answers Cancel, which closes nothing), file dialogs are cancelled, access
// is granted.
#include <functional>
#include <optional>
#include <string>

namespace tvl {

// A plain message with the OK button.
extern std::function<void(const std::string& texte, const std::string& titre)> AfficherMessageFichier;
// A Yes/No question; True for Yes.
extern std::function<bool(const std::string& texte, const std::string& titre)> DemanderOuiNonFichier;
enum class Reponse3 { Oui, Non, Annuler };
extern std::function<Reponse3(const std::string& texte)> DemanderOuiNonAnnulerFichier;
// The save dialog: the chosen path, nothing when cancelled.
extern std::function<std::optional<std::string>(const std::string& titre, const std::string& dossier, const std::string& nom)>
    ChoisirFichierEnregistrement;
// The password dialog of an opening (consultation: its consultation mode); True when granted.
extern std::function<bool(bool consultation)> AutoriserAccesBase;
// The shell is told the base's shown name, and the recent bases take a path.
extern std::function<void(const std::string& nom)> AfficherNomBase;
extern std::function<void(const std::string& chemin)> MemoriserBaseRecente;
// The base-level settings that an opening, a creation or a save-as put back to their defaults
// (automatic backups, archiving), and the defaults of a new base's parameters.
extern std::function<void()> ReinitialiserReglagesBase;
extern std::function<void()> ParametresBaseParDefaut;
// The ".sav" copy written on every sixth save.
extern std::function<void()> EcrireCopieSav;
// The shell's after-close clean-ups of the module data that follows the base.
extern std::function<void()> LibererDonneesModules;

void ReinitialiserCrochetsOuverture();

} // namespace tvl
