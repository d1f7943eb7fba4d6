#pragma once
// What each folder adds to the application shell, registered from its own module start: tab views
// and resource sub-views, commands and their responders, settings blocks, lists of deletion hooks
// and "is used" tests, and the shell's hooks that one folder alone provides. No central file lists
// them; the shell reads this registry. Everything runs on the main thread.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/CoquillePourEcrans.h"
#include "controls/TableVues.h"
#include "controls/VueCoquille.h"
#include "foundation/LongSet.h"
#include "platform/rtl/Stream.h"

namespace tvl {

constexpr int kNombreOnglets = 13;       // 0 (none) to 12
constexpr int kNombreVuesRessources = 10; // 0 (none) to 9

// The menus of the menu form that several folders fill; a command names one as its menu path, or
// a sub-menu under it ("MenuParametres/MenuParametresAbsences").
inline constexpr char kMenuDebogage[] = "MenuDebogage";
inline constexpr char kMenuEchanges[] = "MenuEchanges";
inline constexpr char kMenuParametres[] = "MenuParametres";
inline constexpr char kMenuEleves[] = "MenuEleves";
inline constexpr char kMenuAide[] = "MenuAide";
inline constexpr char kMenuUtilitaires[] = "MenuUtilitaires";
// The tabs of the settings dialog, 0 (establishment) to 8 (families).
constexpr int kNombreOngletsParametres = 9;
// The slot of the exchanges menu between the two family markers: one sub-menu per teachers' family
// that has headings, each heading run with its record number as tag. Its handler or responder comes
// from the folder that writes the teachers' marks files.
inline constexpr char kCmdFichiersNotesFamille[] = "CmdFichiersNotesFamille";

// A menu command as data. Shared commands (select all, delete the selection, print, ...) leave
// Executer empty and dispatch to the responders registered under their id.
struct TCommandeCoquille {
    std::string Id;          // stable name, e.g. "CmdImporterCourrier"
    std::string Libelle;     // key of the caption, or the quoted text
    std::string Menu;        // menu path, levels separated by "/"
    int32_t Ordre = 0;       // place in its menu
    int32_t Tag = 0;
    int32_t Bouton = -1;     // slot on the tool bar, -1 for none
    uint32_t Onglets = 0;    // bit n: visible on tab n; 0: on every tab
    std::function<void(int32_t tag)> Executer;
    std::function<bool()> Active; // empty: always enabled
};

// A screen's answer to a shared command: the first registered whose test holds runs.
struct TRepondeurCoquille {
    std::string Proprietaire;
    std::function<bool()> Concerne;
    std::function<void(int32_t tag)> Executer;
};

// A block of the per-base user settings file: read from the stream of its own block, written, or
// set to its defaults when the file has none.
struct TBlocParametres {
    std::string Cle;
    uint16_t Version = 1;
    std::function<bool(rtl::Stream& flux, uint16_t version)> Lire;
    std::function<void(rtl::Stream& flux)> Ecrire;
    std::function<void()> ParDefaut;
    // The block this one is written right after, when that one is registered too (either first).
    std::string Apres;
};



class TRegistreCoquille {
public:
    // --- Views. False for a number out of range or already taken.
    bool AjouterVueOnglet(int numero, uint32_t couleur, TVueCoquille vue);
    bool AjouterVueRessource(int numero, TVueCoquille vue);
    // Puts another view in a resource number (one without Activer leaves it free) and gives back
    // the one it held: tests watch a view this way once every number is taken.
    TVueCoquille RemplacerVueRessource(int numero, TVueCoquille vue);
    // The same for a tab, the view taking that colour (tests watch a tab once every number is taken).
    TVueCoquille RemplacerVueOnglet(int numero, uint32_t couleur, TVueCoquille vue);
    // The registered view, or the neutral one.
    const TVueCoquille& VueOnglet(int numero) const;
    const TVueCoquille& VueRessource(int numero) const;
    bool OngletEnregistre(int numero) const;
    // Registered, and open to the logged-in user.
    bool OngletAutorise(int numero) const;
    bool VueRessourceEnregistree(int numero) const;
    uint32_t CouleurOnglet(int numero) const; // 0 when unregistered
    // Routines run when a base is loaded (the views' tables are set up) and when it is closed.
    void AjouterInitialisationVues(std::function<void()> routine);
    void AjouterFermetureVues(std::function<void()> routine);
    void InitialiserVues() const;
    void FermerVues() const;

    // --- Forms created at start-up under the wait window, in registration order (the main window
    // first); a creation that sets the application's main form makes it the window shown.
    void AjouterCreationDemarrage(std::function<void()> creer);
    void ExecuterCreationsDemarrage() const;

    // --- Commands. False for an empty or already used id.
    bool AjouterCommande(TCommandeCoquille commande);
    const TCommandeCoquille* Commande(const std::string& id) const;
    // Every command, in registration order.
    const std::vector<TCommandeCoquille>& Commandes() const { return commandes_; }
    // The commands of a menu path, in their order.
    std::vector<const TCommandeCoquille*> CommandesDuMenu(const std::string& menu) const;
    // A second responder of the same owner for the same command takes the first one's place.
    bool AjouterRepondeur(const std::string& idCommande, TRepondeurCoquille repondeur);
    // A printout answering the print command: lancer(true) tells whether its screen is shown,
    // lancer(false) opens it.
    bool AjouterRepondeurImpression(const std::string& proprietaire, bool (*lancer)(bool requeteSeule));
    // Runs the command: its handler, else the first responder concerned. False when nothing ran.
    bool Executer(const std::string& id, int32_t tag = 0) const;
    // For a command whose handler asks the screens first: some responder is concerned now; the
    // first concerned run (false when none).
    bool RepondeurConcerne(const std::string& id) const;
    bool ExecuterRepondeur(const std::string& id, int32_t tag = 0) const;
    // A command is shown when it has a handler or a responder; enabled when shown and its rule holds.
    bool Visible(const std::string& id) const;
    bool Active(const std::string& id) const;

    // --- Settings sub-menus: each is bound to one tab of the settings dialog, and its commands carry
    // the sub-page they open as their tag; the menu form ticks the one last opened on that tab.
    // False for an empty path or a tab out of range.
    bool AjouterSousMenuParametres(const std::string& menu, int onglet);
    // The tab a settings sub-menu is bound to, -1 for any other menu.
    int OngletSousMenuParametres(const std::string& menu) const;

    // --- Settings blocks, in registration order. False for an empty or already used key.
    bool AjouterBlocParametres(TBlocParametres bloc);
    const std::vector<TBlocParametres>& BlocsParametres() const { return blocs_; }

    // --- Lists of hooks under a name ("SuppressionService", "SuppressionNiveau", ...): every
    // routine runs, in registration order; a test list answers True when one of them does.
    void AjouterCrochet(const std::string& liste, std::function<void(uint32_t numero)> routine);
    void AppelerCrochets(const std::string& liste, uint32_t numero) const;
    void AjouterTest(const std::string& liste, std::function<bool(uint32_t numero)> test);
    bool UnTestVrai(const std::string& liste, uint32_t numero) const;
    size_t NombreCrochets(const std::string& liste) const;

    // --- Single owners: a folder claims a hook of the shell by name before installing it; a second
    // claim by another folder is refused (it would silently replace the first).
    bool ReserverCrochet(const std::string& crochet, const std::string& proprietaire);
    std::string ProprietaireCrochet(const std::string& crochet) const;

    // Everything registered goes (end of the program, tests).
    void Vider();

private:
    // A tab's colour is its entry's.
    TTableVues<kNombreOnglets> onglets_;
    TTableVues<kNombreVuesRessources> ressources_;
    std::vector<std::function<void()>> initialisations_, fermetures_, creations_;
    std::vector<TCommandeCoquille> commandes_;
    std::vector<std::pair<std::string, TRepondeurCoquille>> repondeurs_;
    std::vector<TBlocParametres> blocs_;
    std::vector<std::pair<std::string, int>> sousMenusParametres_;
    std::vector<std::pair<std::string, std::function<void(uint32_t)>>> crochets_;
    std::vector<std::pair<std::string, std::function<bool(uint32_t)>>> tests_;
    std::vector<std::pair<std::string, std::string>> proprietaires_;
};

// The program's registry.
TRegistreCoquille& RegistreCoquille();

// Module start and end: the hooks back to their defaults, the registry emptied.
void InitialiserRegistreCoquille();
void FinaliserRegistreCoquille();

} // namespace tvl
