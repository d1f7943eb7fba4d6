#pragma once
// What the screens ask of the dialogs: the pickers, the column catalogue and its editor, the family
// column, the period chooser docked in a list's title and the docked pupil panel. The dialogs fill it
// from their module start; unset, the safe answers: nothing is chosen, shown or kept.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace tvl {

class TVyxStringList;
class TVyxSortedStringList;

// The family column's title while no family is shown ("Famille").
std::string TitreFamilleParDefaut();

struct DialoguesPourEcrans {
    // The pickers: True and the chosen record when the user validates; unset or False: nothing chosen.
    // A civility (the small list, where one may also be created).
    std::function<bool(QWidget* sur, uint32_t& civilite)> ChoisirCivilite = [](QWidget*, uint32_t&) { return false; };
    // A teacher's civility, the first civility standing for "none".
    std::function<bool(QWidget* ancre, uint32_t& civilite)> ChoisirCiviliteProfesseur = [](QWidget*, uint32_t&) { return false; };
    std::function<bool(QWidget* ancre, uint32_t& profil)> ChoisirAutorisation = [](QWidget*, uint32_t&) { return false; };
    std::function<bool(QWidget* ancre, uint32_t& discipline)> ChoisirDiscipline = [](QWidget*, uint32_t&) { return false; };
    // A nationality.
    std::function<bool(QWidget* sur, uint32_t& pays)> ChoisirPays = [](QWidget*, uint32_t&) { return false; };
    std::function<bool(QWidget* sur, uint32_t& situation)> ChoisirSituation = [](QWidget*, uint32_t&) { return false; };
    std::function<bool(QWidget* sur, uint32_t& categorie)> ChoisirCategorie = [](QWidget*, uint32_t&) { return false; };
    std::function<bool(QWidget* sous, uint32_t& fonction)> ChoisirFonction = [](QWidget*, uint32_t&) { return false; };
    // The checked disciplines of the selection dialog.
    std::function<bool(QWidget* sous, std::vector<uint32_t>& disciplines)> SelectionnerDisciplines =
        [](QWidget*, std::vector<uint32_t>&) { return false; };
    // The classes' picker is there; by default not, and the pupils' list chooses in its own list.
    std::function<bool()> ChoixClassesOffert = [] { return false; };
    // A class for pupils: the chosen line (1: no class) and the class.
    std::function<bool(QWidget* sur, int& ligne, uint32_t& classe)> ChoisirClasses = [](QWidget*, int&, uint32_t&) { return false; };
    // A firm (mode 1); the guardians' file (line 1: none).
    std::function<bool(QWidget* sur, uint32_t& entreprise)> ChoisirEntreprise = [](QWidget*, uint32_t&) { return false; };
    std::function<bool(QWidget* sur, int& ligne, uint32_t& responsables)> ChoisirResponsables =
        [](QWidget*, int&, uint32_t&) { return false; };
    // The level of the ASSR or of the B2i in the levels list: the line (1: level 0).
    std::function<bool(QWidget* sur, int& ligne)> ChoisirNiveauASSR = [](QWidget*, int&) { return false; };
    std::function<bool(QWidget* sur, int& ligne)> ChoisirNiveauB2I = [](QWidget*, int&) { return false; };
    // A regime (0: the "none" line), a subject for an option (0: the "none" line).
    std::function<bool(QWidget* ancre, uint32_t& regime)> ChoisirRegime = [](QWidget*, uint32_t&) { return false; };
    std::function<bool(QWidget* ancre, uint32_t& matiere)> ChoisirMatiere = [](QWidget*, uint32_t&) { return false; };
    // While an in-place entry lasts (true, then false at its end), the Cancel and OK buttons of the
    // picklist window, when it exists, stop being those of Escape and Enter; nothing by default.
    std::function<void(bool suspendre)> SuspendreBoutons = [](bool) {};
    // The picklist window, when it exists, now lists this many rows; nothing by default.
    std::function<void(int32_t lignes)> DefinirNombreLignesListe = [](int32_t) {};
    // The selection window of the regimes, when it shows, is filled again; nothing by default.
    std::function<void()> PreparerSelectionRegimes = [] {};
    // The classes of which the current teacher becomes (or stops being) head teacher; by default nothing.
    std::function<bool(QWidget* ancre)> AffecterClassesPrincipales = [](QWidget*) { return false; };
    // The teachers ticked in the teachers' selection dialog, those given ticked at its opening: True and
    // the set replaced when validated; by default nothing is chosen.
    std::function<bool(QWidget* ancre, std::vector<uint32_t>& professeurs)> CocherProfesseursParmi =
        [](QWidget*, std::vector<uint32_t>&) { return false; };
    // The extraction of teachers by equivalent subjects; by default nothing.
    std::function<void()> ExtraireProfesseurs = [] {};

    // The column editor is there; by default not, and its button stays hidden.
    std::function<bool()> ChoixColonnesOffert = [] { return false; };
    // The column editor, modal, for the current view; by default nothing.
    std::function<void()> ChoisirColonnes = [] {};
    // The catalogue of a list's columns, by kind of list; by default the columns keep their
    // declaration and nothing is kept of the user's changes.
    std::function<void(uint8_t genre, TVyxStringList& liste)> AppliquerCatalogue = [](uint8_t, TVyxStringList&) {};
    // The rank of each column of the list that the catalogue knows.
    std::function<void(uint8_t genre, const TVyxStringList& liste)> EcrireRangs = [](uint8_t, const TVyxStringList&) {};
    // A column's width for the window's current width class.
    std::function<void(uint8_t genre, const std::string& nom, int largeur)> EcrireLargeur = [](uint8_t, const std::string&, int) {};
    // A column's short and long titles; False when the catalogue does not know it (the default).
    std::function<bool(uint8_t genre, const std::string& nom, std::string& court, std::string& longue)> TitresColonne =
        [](uint8_t, const std::string&, std::string&, std::string&) { return false; };
    // Sets (activer) or clears the bits of the mask of a catalogue line (1 shown in the choice, 2 shown).
    std::function<void(uint8_t genre, const std::string& nom, bool activer, uint8_t masque)> ModifierDrapeaux =
        [](uint8_t, const std::string&, bool, uint8_t) {};
    // The pupils list's own catalogue lines: order, width, short and long labels (empty: the column's keys).
    std::function<void(const std::string& nom, uint32_t ordre)> EcrireOrdreColonneEleves = [](const std::string&, uint32_t) {};
    std::function<void(const std::string& nom, int largeur)> EcrireLargeurColonneEleves = [](const std::string&, int) {};
    std::function<std::pair<std::string, std::string>(const std::string& nom)> LibellesColonneEleves =
        [](const std::string&) { return std::pair<std::string, std::string>(); };
    // The guardians list's columns as the user arranged them, and their rank and width kept after a
    // move or a resize; by default the declaration.
    std::function<void(TVyxSortedStringList& liste)> AppliquerColonnesResponsables = [](TVyxSortedStringList&) {};
    std::function<void(const TVyxSortedStringList& liste)> MemoriserColonnesResponsables = [](const TVyxSortedStringList&) {};

    // The family column: the family shown for a kind (1 teachers, 2 classes, 3 pupils), else "Famille".
    std::function<std::string(uint8_t genre)> TitreColonneFamille = [](uint8_t) { return TitreFamilleParDefaut(); };
    // The pupils list's title of that column.
    std::function<std::string()> TitreColonneFamilleEleves = [] { return TitreFamilleParDefaut(); };
    // The sub-family of the view's current element in the family shown; empty by default.
    std::function<std::string()> LibelleFamille = [] { return std::string(); };
    // The choice of the sub-families of the view's selected elements; True validated, False by default.
    std::function<bool()> ChoisirFamilles = [] { return false; };
    // The labels of the families of a kind, by rank; none by default.
    std::function<std::vector<std::string>(uint8_t genre)> Familles = [](uint8_t) { return std::vector<std::string>{}; };
    // The family of that rank (from 1) becomes the one the column shows; False when it does not exist (the default).
    std::function<bool(uint8_t genre, int rang)> AllerAFamille = [](uint8_t, int) { return false; };
    std::function<bool(int rang)> AllerAFamilleEleves = [](int) { return false; };
    // The period chooser docked in the host (in the given list form: 0 ordinary, 1 of the report
    // cards, 3 of the marks), removed, laid out again to the width of its content (to the right, or
    // to the left). The chooser is there; by default not, and the title has no period.
    std::function<bool()> PeriodeOfferte = [] { return false; };
    std::function<void(QWidget* hote, uint8_t forme)> AncrerPeriode = [](QWidget*, uint8_t) {};
    std::function<void()> RetirerPeriode = [] {};
    std::function<void(bool versLaDroite)> DisposerPeriode = [](bool) {};

    // The docked pupil panel: docked into the host's control (nothing when docked already), undocked.
    std::function<void(QWidget* hote)> AfficherPanelEleves = [](QWidget*) {};
    std::function<void()> RetirerPanelEleves = [] {};
    // Refreshed, its rows computed again when asked.
    std::function<void(bool reconstruire)> ActualiserPanelEleves = [](bool) {};
    // Laid out again after the main window or the host changed size.
    std::function<void()> DimensionnerPanelEleves = [] {};
    // Its list's selection mode, after a host docked it or changed its page.
    std::function<void(bool toutes)> ConfigurerOptionsPanelEleves = [](bool) {};
    // The panel is docked in some host; False by default.
    std::function<bool()> PanelElevesAncre = [] { return false; };
    // The pupil (record number) of the i-th selected row of its list, counted from 1 in row order;
    // 0 when there is no such row (the default).
    std::function<uint32_t(int i)> EleveDeLigneSelectionnee = [](int) { return 0u; };
    // Its list's selection emptied, when the panel exists.
    std::function<void()> ViderSelectionPanelEleves = [] {};
};
extern DialoguesPourEcrans DialoguesEcrans;

} // namespace tvl
