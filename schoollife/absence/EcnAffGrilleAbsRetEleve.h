#pragma once
// The pupil absence grid: one school week of the shown pupils (one pupil, or the pupils of a class or
// group selection) as days by places, where absences are dragged and lateness, exclusions from
// course and infirmary visits clicked, one kind at a time. Beside it: the list of the shown pupils'
// records of that kind, the pupil's yearly recap, his missed meals of the week, the guardians' and
// contacts' telephone tabs and the photo window. It is mode 1 of the absence page and never stands
// alone.
//
// One form, several files: the screen itself (EcnAffGrilleAbsRetEleve.cpp), its drawing and day
// buttons (DessinGrilleAbsRet.cpp), mouse entry (SaisieGrilleAbsRet.cpp), the lists
// (ListeAbsRet.cpp, ListeTotaliteAbsRet.cpp), meals and boarding nights (RepasGrilleAbsRet.cpp).
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/GrilleLibellee.h"
#include "controls/VclBtns.h"
#include "controls/VclGrille.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QGroupBox;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace tvl {

struct LigneEvenementEleve;
class TGrilleZoom;
class TCustomGrilleZoom;

// What the grid, the lists and the mouse work on.
enum : uint8_t { kSaisieAbsence = 0, kSaisieRetard = 1, kSaisieExclusion = 2, kSaisieInfirmerie = 3 };

// The screen's state, one copy for the program (not per base and not per form), reset at start.
struct EtatGrilleAbsRet {
    uint8_t GenreSaisie = kSaisieAbsence;
    bool Affiche = false;           // the main panel is docked in the absence page
    int32_t SemaineCourante = 1;    // always the first week of the selected set
    int32_t OngletContacts = 1;     // 0 emergency contacts, 1 guardians
    bool ListeTotaliteVisible = false;
    int32_t ChoixGroupeClasse = 0;  // 0 classes, 1 groups
    // The single shown pupil's last absence: its record (0 none), start, end (-1 open) and computed
    // end, places.
    uint32_t DerniereAbsence = 0;
    int32_t DebutDerniereAbsence = 0;
    int32_t FinDerniereAbsence = -1;
    int32_t FinCalculeeDerniereAbsence = -1;
    // The shown pupil's boarding-absence record of each day of the week, 0 none.
    std::array<uint32_t, 7> NuitsInternat{};
    // One byte per open day of the week: bit 0 lunch missed, bit 1 dinner missed.
    std::array<uint8_t, 7> RepasManques{};
    // The pupil-file object given to new exclusions, 0 none. The current absence and lateness
    // reasons are the grid model's (MotifAbsenceChoisiGrille, MotifRetardChoisiGrille).
    uint32_t ObjetExclusionCourant = 0;
    bool Occupe = false;  // the open/close button works: presses on the grid are ignored
    bool OuvertureFermetureAutorisee = false;
    bool Actualisation = false;  // FormCreate or the full refresh runs: the combos' handlers wait
    // The photo button's state in the normal mode and in full screen.
    bool PhotoNormal = false;
    bool PhotoPleinEcran = false;
    // The SMS being sent.
    uint32_t ModeleSMS = 0;
    std::string TexteSMS;
};
EtatGrilleAbsRet& EtatAbsRet();

class TFicheGrilleAbsRet : public vcl::TForm {
public:
    explicit TFicheGrilleAbsRet(QWidget* owner = nullptr);
    ~TFicheGrilleAbsRet() override;

    // ---- Controls
    TVyxPanel* PanelFond;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelMessage;
    TVyxPanel* PanelFondListeEleves;
    TVyxPanel* PanelComboSurListe;
    TVyxPanel* PanelListeEleves;
    TVyxPanel* PanelCombos;
    QComboBox* CBChoixGroupeClasse;
    QComboBox* ComboClasses;
    TVyxPanel* PanelGrilleAbsences;
    TVyxPanel* PanelTitreGrille;
    TVyxPanel* PanelGrille;
    vcl::TLabel* LabelTitreGrille;
    QComboBox* ComboBoxSelection;
    TObjetDomaine* ObjetDomaineAbsRet;
    TVyxPanel* PanelOutils;  // the week selector's row: entry kind, contacts, buttons
    QGroupBox* BoxSaisieMotifs;
    QRadioButton* RBAbsence;
    QRadioButton* RBRetard;
    QRadioButton* RBExclusion;
    QRadioButton* RBInfirmerie;
    QComboBox* ComboMotifsAbsence;
    QTabWidget* PageNumeros;
    QWidget* TabContacts;
    QWidget* TabResponsables;
    TVyxPanel* PanelFondContacts;
    TVyxPanel* PanelFondResponsables;
    TVyxPanel* PanelBtnPleinEcrant;
    TVyxSpeedButton* BtnPleinEcran;
    QToolButton* BtnPhoto;  // a photo button the photo window keeps in step
    TVyxSpeedButton* BtnAfficherListeTotalite;
    TVyxPanel* PanelGrilleAbsRet;
    std::array<TVyxPanel*, 7> PanelFleche{};  // PanelFleche1..7
    std::array<TVyxSpeedButton*, 7> BtnFleche{};  // BtnFleche1..7
    TVyxPanel* PanelOuvertureAbsence;
    TVyxSpeedButton* BtnOuvertureAbsence;
    TVyxPanel* PanelRepas;
    std::array<TVyxPanel*, 7> PanelRepasJour{};  // PanelRepas1..7
    std::array<vcl::TCheckBox*, 7> cb_RepasMidi{};
    std::array<vcl::TCheckBox*, 7> cb_RepasSoir{};
    TVyxPanel* PanelGrilleInternat;
    TVyxPanel* PanelGaucheInternat;
    TVyxPanel* PanelSousListeGrilleInternat;
    TVyxStringList* ListeGrilleInternat;
    TVyxPanel* PanelListeTotalisteAbsRet;
    vcl::TLabel* LabelTitreListeTotaliteAbsRet;
    vcl::TLabel* LabelNombreAbsRet;
    TVyxStringList* ListeTotaliteAbsRet;
    TVyxPanel* PanelLegende;
    TVyxSpeedButton* BtnLegendeAppel;
    vcl::TLabel* LabelLegendeAppel;
    TVyxPanel* PanelListe;
    TVyxSortedStringList* ListeAbsRet;

    // ---- Form state
    std::unique_ptr<TGrilleZoom> GrilleAbsRet;
    QImage ImageCoche;  // the tick drawn in the lists ("CHECK", white transparent)
    int32_t DebutGlisse = 0, FinGlisse = 0;  // week places of the drag
    bool CelluleSaisissable = false;
    bool PremierDeplacement = false;
    bool PlageEnValidation = false;
    bool PleinEcran = false;
    QWidget* ParentAvantPleinEcran = nullptr;

    // ---- The screen (EcnAffGrilleAbsRetEleve.cpp)
    void FormCreate();
    void FormDestroy();
    void FormCloseQuery(bool& peutFermer);
    void FormKeyDown(uint16_t& touche, vcl::TShiftState etat);
    void CBChoixGroupeClasseChange();
    void ComboClassesChange();
    void ComboBoxSelectionClick();
    void RemplirComboSelection();
    void InitialiserSelecteurSemaines();
    void ObjetDomaineAbsRetSurPostModificationDomaine();
    std::string ObjetDomaineAbsRetSurAccederInfoFantome(int indice);
    vcl::TColor ObjetDomaineAbsRetSurCouleurCelluleActive(int semaine);
    vcl::TColor ObjetDomaineAbsRetSurCouleurCelluleInerte(int semaine);
    void BtnPleinEcranClick();
    void BtnPhotoClick();
    void PageNumerosChange();
    void ActualiserTitreEtJoursGrille();
    void ActualiserEnteteGrilleAbsence();
    void ActualiserEnteteGrilleAutres();
    void PanelGrilleAbsencesPreResize();
    void PlacerBoutonsPageDansTitre();
    void PanelTitreGrillePreResize();
    void PanelGrillePreResize();
    void PanelGrilleAbsRetPreResize();
    void PanelGrilleAbsRetPostResize();
    void PanelSousListeGrilleInternatPostResize();
    // The full refresh; rechargerSemaines also moves the grid to the selected weeks.
    void Actualiser(bool rechargerSemaines);
    // The class or group chosen in the combos becomes the selection of its kind.
    void AppliquerChoixClasseOuGroupe();
    // The two combos over the pupil column, as wide as it less 5 pixels, 150 at most.
    void DisposerCombosGrilleAbsRet();
    // The grid header of the entry kind; the full-screen title reads the key.
    void ActualiserEnteteGrilleAbsenceSelonGenre();
    void DisposerEnteteGrilleAbsRet(const char* cleTitre);
    // The lists' rows of the shown pupils and the entry kind, rebuilt.
    void ConstruireLignesGrilleAbsRet();
    void LibererGrilleEtBoutons();

    // ---- Drawing and day buttons (DessinGrilleAbsRet.cpp)
    void CreerGrilleAbsRet();
    void DimensionnerGrilleAbsRet();
    void GrilleAbsRetDrawCell(vcl::TCanvas& c, int32_t colonne, int32_t ligne, const vcl::TRect& r);
    TSeparateurGrille GrilleAbsRetSurRequeteSeparateurGrille(TDirectionCadre direction, TCoordonneeGrille cellule);
    void CouleurMotifCellule(int32_t placeSemaine, vcl::TColor& couleur) const;
    vcl::TColor CouleurBlocCours(int32_t placeSemaine) const;
    vcl::TColor CouleurCadreBlocCours() const;
    bool RetardSurGrille(int32_t placeSemaine) const;
    bool ExclusionSurGrille(int32_t placeSemaine) const;
    bool PassageInfirmerieSurGrille(int32_t placeSemaine, uint32_t& visite) const;
    void InvaliderPlageCellules(TCustomGrilleZoom& grille, int32_t premiere, int32_t derniere);
    void ActualiserFlechesJours();
    void ActualiserVisibiliteFlechesJours();
    bool JourEntierementAbsent(int32_t jour) const;
    // The open/close button over the cell of the last absence's end, when it may show there.
    void PlacerBoutonOuverture(int32_t colonne, int32_t ligne, const vcl::TRect& r);
    // 0 with the room in the course blocks, 4 without it.
    uint8_t OptionBlocsGrilleAbsRet() const;
    // The one shown pupil's exclusion mark over its places of the day, from the cell at that row.

    // ---- Mouse entry (SaisieGrilleAbsRet.cpp)
    void GrilleAbsRetSurGrilleMouseDown(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y,
                                        TCoordonneeGrille cellule);
    void GrilleAbsRetSurGrilleMouseMove(vcl::TShiftState etat, int x, int y, TCoordonneeGrille cellule);
    void GrilleAbsRetSurGrilleMouseUp(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y,
                                      TCoordonneeGrille cellule);
    void GrilleAbsRetSurGrilleRightClick(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y,
                                         TCoordonneeGrille cellule);
    // Installs or removes the grid's mouse events and the reason combo's events.
    void InstallerSaisieGrille(bool saisieAutorisee);
    void RBChoixDeSaisieClick(QRadioButton* bouton);
    void RemplirComboMotifsAbsence();
    void ComboMotifsAbsenceClick();
    void ComboMotifsAbsenceDrawItem(vcl::TCanvas& c, int indice, const vcl::TRect& r, bool choisi);
    void ComboKeyPress(char& touche);
    void BtnFlecheClick(TVyxSpeedButton* bouton);
    bool AjouterAbsenceSurJournee(int32_t jour);
    void BtnOuvertureAbsenceDblClick();
    void SaisirAbsencePlageCourante();
    bool VerifierSaisieApresAbsenceOuverte(int32_t place);
    bool PlaceAccessibleProfesseur(int32_t placeSemaine) const;
    bool ProfesseurPeutModifierAbsence() const;
    bool ProfesseurPeutModifierRetard() const;
    bool ProfesseurPeutModifierExclusion() const;
    bool ProfesseurPeutModifierPassage() const;
    bool EleveDansClasseOuGroupeALaDate(double date) const;

    // ---- The list of the shown pupils' records (ListeAbsRet.cpp)
    void DeclarerColonnesListeAbsRet();
    void ActualiserListesAbsRet();
    bool ListeAbsRetSurAccederAuPremier(TListCoord cellule);
    bool ListeAbsRetSurAvancer(TListCoord cellule);
    bool ListeAbsRetSurRequeteSuppression(TListCoord cellule);
    void ListeAbsRetSurSuppression();
    std::string ListeAbsRetSurAccederInfoFantome(int colonne, int ligne);
    void ListeAbsRetMouseDown(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y);
    void ListeAbsRetMouseMove(vcl::TShiftState etat, int x, int y);
    void PanelListePreResize();

    // ---- The yearly recap (ListeTotaliteAbsRet.cpp)
    void DeclarerColonnesListeTotalite();
    void RetaillerPanelListeTotalisteAbsRet();
    void BtnAfficherListeTotaliteClick();
    bool ListeTotaliteAbsRetSurAccederAuPremier(TListCoord cellule);
    bool ListeTotaliteAbsRetSurAvancer(TListCoord cellule);
    void ListeTotaliteAbsRetSurSelection();
    void ListeTotaliteAbsRetMouseMove(vcl::TShiftState etat, int x, int y);
    // The yearly list's title and total.
    void ActualiserTitreListeTotalite();

    // ---- Meals and boarding nights (RepasGrilleAbsRet.cpp)
    void ChargerRepasSemaine();
    void AfficherRepasSemaine();
    void cb_RepasMidiMouseUp(vcl::TCheckBox* boite);
    void cb_RepasSoirMouseUp(vcl::TCheckBox* boite);
    void PanelRepasPreResize(int32_t jour);  // PanelRepas1PreResize..PanelRepas7PreResize
    void DeclarerColonnesInternat();
    void AjusterColonnesInternat();
    void ChargerNuitsInternatSemaine();
    void ListeGrilleInternatMouseDown(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y);

    // --- Mouse entry, its helpers and state (SaisieGrilleAbsRet.cpp)
    // The cell's place of the week, -1 out of the day.
    int32_t PlaceSemaineDeCellule(TCoordonneeGrille cellule) const;
    // An entry may start there: a worked half-day, and no holiday when one week is selected.
    bool PlaceSaisissable(int32_t placeSemaine) const;
    std::string LibelleMotifCombo(uint32_t motif) const;
    // The lateness, exclusion or visit toggle at the place for every shown pupil.
    void BasculerPlace(int32_t placeSemaine);
    void ReconstruireApresSaisie();
    // Hidden, then placed and enabled by the drawing only when the last absence allows it (the lists'
    // refresh calls it).
    void ActualiserBoutonOuvertureAbsence();
    std::vector<uint32_t> MotifsCombo;  // the reasons of the combo's items 1..n
    bool SaisieActive = false;  // the grid's events take entries
    QObject* FiltreToucheMotifs = nullptr;
    QMetaObject::Connection ConnexionComboMotifs;

    // --- the lists' rows (ListeAbsRet.cpp)
    // The shown pupils' rows of the entry kind; a teacher or a consulting user gets only the weeks
    // he may see.
    void ConstruireLignesAbsRet();
    // The rows again under the wait window, then both lists.
    void ReconstruireListesAbsRet();
    // A row's cells that the yearly list shares with the week's list: the reason's square and label
    // (its short label, the square narrower), the settled tick, the open mark.
    void DessinerMotifLigneAbsRet(vcl::TCanvas& c, const vcl::TRect& r, const LigneEvenementEleve& ligne, bool choisie, bool court) const;
    void DessinerRegleLigneAbsRet(vcl::TCanvas& c, const vcl::TRect& r, const LigneEvenementEleve& ligne) const;
    void DessinerOuvertureLigneAbsRet(vcl::TCanvas& c, const vcl::TRect& r, const LigneEvenementEleve& ligne) const;
    // A data cell emptied before it is drawn: white with black text unless its row is chosen.
    static void EffacerCelluleAbsRet(vcl::TCanvas& c, const vcl::TRect& r, bool choisie);
    // A row's reason as "short label - label"; empty without one.
    std::string TexteMotifLigneAbsRet(const LigneEvenementEleve& ligne) const;
};

// The grid takes entries: the base in modification, the absence-entry right, and a connected
// teacher's profile allowing it.
bool SaisieGrilleAbsRetAutorisee();

// The form while it exists (shown, or waiting among the open forms), else null.
TFicheGrilleAbsRet* FicheGrilleAbsRet();
// The four routines of mode 1 of the absence page.
void AfficherGrilleAbsRet(QWidget* hote);
void MasquerGrilleAbsRet();
// Only while the screen is the page's current view.
void ActualiserGrilleAbsRet(bool rechargerSemaines);
void RedimensionnerGrilleAbsRet();
bool GrilleAbsRetAffichee();

// The text operations of the lists (ListeAbsRet.cpp, ListeTotaliteAbsRet.cpp), used by the recaps,
// the follow-up printouts and the letters too; each writes into its text.
void TexteDatesAbsenceCourante(std::string& texte);
void TexteDatesAbsenceCouranteCourt(std::string& texte);
// The same from an absence row: the short form, or the long one (an open absence ending today as one
// day, by the end the fill found).
std::string TexteDatesLigneAbsRet(const LigneEvenementEleve& ligne, bool court);
void TexteHeuresCoursLigneAbsRet(const LigneEvenementEleve& ligne, std::string& texte);
void TexteDemiJourneesBrutesLigneAbsRet(const LigneEvenementEleve& ligne, std::string& texte);
void TexteDemiJourneesCalculeesLigneAbsRet(const LigneEvenementEleve& ligne, std::string& texte);
void TexteJoursBulletinLigneAbsRet(const LigneEvenementEleve& ligne, std::string& texte);
// The report-card half-days agree with the computed ones (or the raw ones where they count); the
// forms without a row here read the row last reached (LignesEvenementsAllerALaPosition).
bool JoursBulletinConformes(const LigneEvenementEleve& ligne);
bool JoursBulletinConformes();
void TexteDateRetardCourant(std::string& texte);
void TexteJourDateLigneAbsRet(const LigneEvenementEleve& ligne, std::string& texte);
void TexteHeureDebutLigneAbsRet(const LigneEvenementEleve& ligne, std::string& texte);
void TexteDateExclusionCourante(std::string& texte);
void TexteMotifExclusionCourante(std::string& texte);
// The same from an exclusion row, its record read by number.
std::string TexteDateLigneExclusion(const LigneEvenementEleve& ligne);
std::string TexteMotifLigneExclusion(const LigneEvenementEleve& ligne);
void TexteHorairesLigneAbsRet(const LigneEvenementEleve& ligne, std::string& texte);
void TexteDatesLigneTotalite(const LigneEvenementEleve& ligne, std::string& texte);
void TexteDatesLigneTotalite(std::string& texte);
// Hundredths as a number with two decimals after a comma (ListeAbsRet.cpp).
std::string TexteCentiemesAbsRet(int32_t centiemes);
// The same texts from their values (ListeAbsRet.cpp): course places as a duration, a count, hundredths,
// each "-" for 0; a day as short weekday and "dd/mm".
std::string TexteHeuresCoursAbsRet(int32_t places);
std::string TexteNombreAbsRet(int32_t n);
std::string TexteCentiemesOuTiretAbsRet(int32_t centiemes);
std::string TexteJourEtDateAbsRet(double date);
// A main window at least 900 pixels wide: the dates begin with their leading word.
bool GrandEcranAbsRet();

// The pupils listed by the docked pupil panel (the class or group selection's), record numbers.
std::vector<uint32_t> ElevesDeLaSelectionGrilleAbsRet();
// The class filter of the school-life screens, which the class combo fills.
LongSet& FiltreClassesGrilleAbsRet();
// The class or group pick lists of the school-life screens: the kind chosen (0 classes, 1 groups)
// becomes the selection's, and the second list gets "all" then the classes or groups, the one
// remembered chosen; the item chosen there (0 all) becomes the selection of its kind.
void RemplirComboClassesOuGroupes(int choix, QComboBox* combo);
void AppliquerComboClassesOuGroupes(int choix, int element);
// The glyphs of the day buttons and of the open/close button (DessinGrilleAbsRet.cpp).
void InscrireGlyphesDessinGrilleAbsRet();
// The open or closed padlock of an absence, wherever one is shown.
QImage DessinerCadenasAbsRet(bool ouvert);
// The telephone tabs of the absence screens, emergency contacts then guardians, their captions left
// to the screen.
QTabWidget* CreerOngletsNumerosAbsRet(QWidget* parent, QWidget*& contacts, QWidget*& responsables);
// The exclusion mark of the pupil's exclusion covering the place, over the rows of a one-place-a-row
// day column from the row of the cell r (row ligne); nothing when he has none there. Cursors kept.
void DessinerExclusionEleveGrille(vcl::TCanvas& c, const vcl::TRect& r, int32_t ligne, uint32_t place, uint32_t eleve);

void InitialiserGrilleAbsRet();
void FinaliserGrilleAbsRet();

} // namespace tvl
