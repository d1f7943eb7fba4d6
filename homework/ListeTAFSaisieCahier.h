#pragma once
// The work list of the notebook's entry screen: the work to learn and the work to do set at the shown
// occurrence, under one heading per genre. From a heading the user adds an item, empty or from a work
// model; its description and due date are typed in place (the date proposed is the next occurrence
// of the lesson), its files and links attached through the attachment dialog. Two items of one entry
// never share their description and due date.
//
// The entry screen creates the list in its lower panel, gives it its publication options once
// (DeclarerColonnesTravaux), the column widths at each layout (DisposerColonnesTravaux) and the shown
// occurrence at each display of the entry (ActualiserAffichageListeTravauxAFaireDuCahierDeTexte). The
// list calls the screen back to create the occurrence's entry (an empty title) and to display the
// entry again after a change. The rows are rebuilt at each display and freed when the screen leaves
// (LibererTableTravauxCahier).
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "foundation/Domaine.h"
#include "foundation/LongSet.h"
#include "platform/vcl/StdCtrls.h"
#include "recordstore/Stockage.h"

class QMenu;
class QWidget;

namespace tvl {

// The occurrence the entry screen shows.
struct SeanceAfficheeCahier {
    uint32_t Cahier = 0;     // the shown entry, 0 when the occurrence has none
    uint32_t Cours = 0;      // the selected occurrence's course, 0 when none
    TypeDomaineHebdomadaire Semaine{}; // the chosen week (one week)
    double Date = 0;         // the occurrence's date
    uint32_t Professeur = 0; // the shown teacher
    bool ParClasse = false;
    bool Consultation = false;    // the access mode is consultation
    bool SaisieAutorisee = false; // the user may enter the notebook (AutoriseSaisieCahierDeTexte)
};

// What the entry screen read of the web publication at its creation.
struct OptionsPublicationCahier {
    bool DocumentsPublies = false; // files may be published
    bool UrlPubliees = false;      // links may be published
    int32_t TailleMaxDocument = 0; // in thousands of bytes
    bool DocumentsAffiches = false;
    bool UrlAffichees = false;
};

// A row of the list in its temporary row table.
struct LigneTravailCahier {
    uint8_t Entete;       // 1 for the heading of a genre
    uint8_t Genre;        // 1 to learn, 2 to do
    uint8_t Reserve[2];
    uint32_t Travail;     // ".TAF" record, 0 for a heading and a new item
    int32_t Lignes;       // text lines of the row, at least 1
    int32_t JourEcheance; // whole day of the due date, 0 for a heading and a new item
    LongSet Documents;    // ".DOJ" records of the files
    LongSet Sites;        // ".DOJ" records of the links
};
static_assert(sizeof(LigneTravailCahier) == 48);

class TListeTAFSaisieCahier {
public:
    // The list, its hidden measuring memo and its popup go into the panel (the screen's PanelListeTAF,
    // under its PanelTitreTAF); they go with the panel, or with this object when it goes first.
    explicit TListeTAFSaisieCahier(QWidget* panneau);
    ~TListeTAFSaisieCahier();

    TVyxSortedStringList* ListeTAF = nullptr;
    vcl::TMemo* MemoDescription = nullptr;
    QMenu* PopupCreationElementTAF = nullptr;

    // Given by the screen: creates the occurrence's entry with an empty title and repaints the grid,
    // answering its record number (0 when refused); displays the entry again (which rebuilds this
    // list through ActualiserAffichageListeTravauxAFaireDuCahierDeTexte).
    std::function<uint32_t()> CreerCahierVide;
    std::function<void()> AfficherCahier;

    // At the screen's creation.
    void DeclarerColonnesTravaux(const OptionsPublicationCahier& options);
    // At the screen's layout: the panel's width, the main window's width class (1 to 6).
    void DisposerColonnesTravaux(int largeurPanneau, int classeLargeur);
    // At each display of the entry.
    void ActualiserAffichageListeTravauxAFaireDuCahierDeTexte(const SeanceAfficheeCahier& seance);
    // When the screen leaves.
    void LibererTableTravauxCahier();
    void ViderSelection();

    void ConstruireTravauxCahier(uint32_t cahier);
    void DefinirLignesTravaux();
    void AjusterLignesTravaux();
    bool ListeTravauxDeborde() const;
    int CompterLignesTexteTravail(const std::string& texte) const;

    // The current row's files and links (the printouts of the entered notebook read them too).
    void LireDocumentLigneTAF(int i, std::string& texte) const;
    void LireSiteLigneTAF(int i, std::string& texte) const;
    void LireDocumentsLigneTAF(std::string& texte) const;
    void LireSitesLigneTAF(std::string& texte) const;

    // 1-based positions in the list's order, 0 when absent.
    int PositionEnteteGenre(uint8_t genre) const;
    int PositionLigneTravail(uint32_t travail) const;
    void SelectionnerLigneTravail(uint32_t travail);

    // The creation popup for the genre, at the screen point; its items' click.
    void AfficherPopUp(int x, int y, uint8_t genre);
    void CliquerPopUpCreationElementTAF(int tag, const std::string& libelle);

    const SeanceAfficheeCahier& Seance() const { return seance_; }
    const OptionsPublicationCahier& Options() const { return options_; }
    TTableStockage* TableLignes() const { return lignes_; }

private:
    void CreerTableTravauxCahier();
    void AjouterLigne(uint8_t entete, uint8_t genre, uint32_t travail, int32_t lignes, int32_t jour);
    void AjouterLigneTravailNouveau(uint8_t genre);
    void RemplirPopUpCreationTravail(uint8_t genre);
    void AjusterLargeurDescription();
    std::vector<std::string> LignesTexte(const std::string& texte) const;
    // A copy of the row at that position of the list's order (its sets still the table's).
    const LigneTravailCahier* Ligne(int position) const;
    bool AllerALaLigne(int position);
    void PlacerTravailDeLaLigne();
    bool EditionPermise() const;
    bool CreationPermise() const;
    bool EditionRefusee(const LigneTravailCahier* l, bool avecCahier) const;
    int32_t SemaineChoisie() const;
    double DateEcheanceProposee() const;
    void Reafficher();
    bool DessinerEntete(TVyxCustomList* liste, int col, int row, vcl::TRect& r);
    void DessinerDescription(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
    void DessinerDate(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
    void DessinerAttaches(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat, bool fichiers);
    void EditerDescription(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void EditerDate(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void EditerAttaches(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer, bool fichiers);
    void SupprimerTravailSelectionne();
    void ListeTAFMouseUp(vcl::TMouseButton b, vcl::TShiftState s, int x, int y);
    void ListeTAFMouseMove(int x, int y);

    // The widgets go with the list when the panel outlives it.
    QPointer<QWidget> liste_, memo_, popup_;
    SeanceAfficheeCahier seance_;
    OptionsPublicationCahier options_;
    TTableStockage* lignes_ = nullptr;
    int nombreLignes_ = 0;
    int largeurPanneau_ = 0;
    int classeLargeur_ = 1;
    uint8_t genrePopup_ = 1;
    std::string descriptionEnAttente_;
    double echeanceEnAttente_ = 0;
};

// The due date of a copy of a work item pasted with its entry: as many occurrences after the new
// occurrence as the item was due after the copied one (a date off the working days takes the next
// occurrence, none or outside the year the new occurrence's own date). The screen's paste calls
// CopierTravauxCahier, which copies every work item of the copied entry with its documents' links.
double DateEcheanceTravailColle(uint32_t coursCopie, const TypeDomaineHebdomadaire& semaineCopie, double echeance,
                                uint32_t nouveauCours, const TypeDomaineHebdomadaire& nouvelleSemaine);
void CopierTravauxCahier(uint32_t cahierCopie, uint32_t nouveauCahier);

// The work given for the occurrence (the screen's BtnInfosDiverses): enabled with its hint when some
// work is due on the date for the course's subject, class and group (per teacher only his courses);
// a click opens the information window listing it, 500 wide, under the caption panel's right end
// (under the panel beside the grid when that end is less than 500 from the window's left); nothing
// to list shows "EcnAffSaisieCahierAucunTAFDonnePourAujourdhui". The teacher is the shown one per
// teacher, 0 per class. The window's answer (2 when it was already open).
void ActualiserBoutonTravailDonne(vcl::TButton* bouton, uint32_t cours, uint32_t professeur, double date);
int CliquerBoutonTravailDonne(QWidget* panelTitreCahier, QWidget* panelGrilleEtCDT, uint32_t cours, uint32_t professeur, double date);

} // namespace tvl
