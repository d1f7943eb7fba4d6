#pragma once
// The menu form: the menus and the tool bar built from the commands that the folders registered,
// their state refreshed at idle time, the File commands over the base files, the recent bases,
// the backup timer and its choice of intervals, and the capture of the main window into a PNG.
// The file dialogs and the questions of the base files are this form's.
#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;

namespace tvl {

class TEcranPrincipal;

class TFicheMenus : public QObject {
public:
    explicit TFicheMenus(TEcranPrincipal* fenetre);
    ~TFicheMenus() override;

    QMenuBar* BarreMenus;
    QToolBar* BarreOutils;
    QMenu* MenuBasesRecentes;
    QTimer* TimerSauvegarde;
    QComboBox* ComboIntervalle;
    bool SauvegardeAutomatique = true;
    std::vector<std::string> BasesRecentes;

    // The menus and buttons again from the registry.
    void ConstruireMenus();
    // The idle work: forms freed, the automatic import checked, the window following the base,
    // each command shown and enabled by its rule, a stored click replayed, a capture asked taken.
    void Rafraichir();
    void ActualiserCommandes();
    QAction* Action(const std::string& id) const;
    QMenu* Menu(const std::string& chemin) const;

    // Runs a command as a click does; what it throws becomes a message.
    void ExecuterCommande(const std::string& id, int32_t tag);

    // The exchanges menu: between its two family markers, one entry per teachers' family that has
    // headings, its tag the family's record number. Rebuilt with the menus and at idle whenever the
    // families changed (another base, a family named again, its first heading made or its last gone).
    QAction* MarqueurFamillesDebut = nullptr;
    QAction* MarqueurFamillesFin = nullptr;
    void ReconstruireMenuFamillesProfesseurs();

    void MemoriserBaseRecente(const std::string& chemin);
    void RafraichirMenusBasesRecentes();
    void OuvrirBaseRecente(const std::string& chemin);

    // The timer's run: the temporary copy beside the base, unless switched off; skipped while a
    // file dialog is open or an entry is typed in place.
    void SauvegarderBase();
    void ChoisirIntervalle(int index);
    // An older base's setting, for this session: the copy on or off, the interval shown and used
    // (the user's own choice stays for the next start).
    void AppliquerSauvegardeAutomatique(bool active, int index);
    void ReglerSauvegardeAutomatique(bool active, int index);

    // Once idle, the main window goes into the PNG and the program ends.
    void DemanderCapture(const std::string& png);

private:
    TEcranPrincipal* fenetre_;
    std::map<std::string, QAction*> actions_;
    std::map<std::string, QMenu*> menus_;
    size_t nombreCommandes_ = 0;
    std::vector<std::pair<uint32_t, std::string>> familles_;
    std::string capture_;
};

TFicheMenus* FicheMenus();

// The open dialog: the chosen base (the program's form of its path), nothing when cancelled.
std::optional<std::string> ChoisirFichierOuverture(const std::string& titre, const std::string& dossier);

// The File commands.
void CmdNouveau();
void CmdOuvrir();
void CmdEnregistrer();
void CmdEnregistrerSous();
void CmdFermer();
void CmdQuitter();

// The main window and its menu form, created at start-up, freed at the end.
void CreerFenetrePrincipale();
void LibererFenetrePrincipale();

void InitialiserFenetrePrincipale();
void FinaliserFenetrePrincipale();

} // namespace tvl
