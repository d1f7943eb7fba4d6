#pragma once
// The teachers' roll call: a teacher, or school-life staff on a teacher's behalf, picks a day and a
// lesson of the teacher's week (or one of his classes or groups), sees one row per pupil and one
// column per slot of the day, and marks absences, lateness, exclusions from course and infirmary
// visits slot by slot; the "called" box records that the lesson was called that week. It is mode 2 of
// the absence page and never stands alone.
//
// One form, several files: the screen itself (SaisieAbsRetParProf.cpp), the choices of lesson, class
// or group, day, teacher and display with the slot range and its bars (ChoixAppel.cpp), the list's
// drawing and marking (ListeAppel.cpp). The state shared with the rows, the day window and the call
// sheets is EtatAppel() (schoollife/rollcall/EtatAppel.h).
#include <QImage>
#include <QPoint>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/GrilleLibellee.h"
#include "controls/VclBtns.h"
#include "controls/VclGrille.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/Domaine.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace tvl {

class TGrilleZoom;
class TCurseurDP;
struct LigneAppel;

// The slot that carries a row's open/closed padlock on today's roll call (0 none): its last absent
// slot, when its latest absence reaches it and began before now.
int32_t CreneauIconeAppel(const LigneAppel& ligne);

class TFicheSaisieAbsRetParProf : public vcl::TForm {
public:
    explicit TFicheSaisieAbsRetParProf(QWidget* owner = nullptr);
    ~TFicheSaisieAbsRetParProf() override;

    // ---- Controls
    TVyxPanel* PanelSaisieAbsences;  // docked into the absence page's host
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelBoutonsAffichage;  // the absence page's buttons, borrowed while docked
    TVyxPanel* PanelNomProfesseur;
    QComboBox* CBChoixProfesseur;
    TVyxPanel* PanelTitreAffichage;
    vcl::TLabel* LAbelTitreAffichage;
    TVyxPanel* PanelSaisieBorne;
    vcl::TLabel* LabelCreneau;
    QComboBox* CBBorneInf;
    vcl::TLabel* LabelA;
    QComboBox* CBBorneSup;
    TVyxPanel* PanelChoixDate;
    vcl::TLabel* LabelAppelDu;
    vcl::TDateTimePicker* SaisieDate;
    TVyxPanel* PanelAppel;
    vcl::TCheckBox* CBAppel;
    TVyxPanel* PanelGrillesEtListe;  // the teacher's week or the pick lists, then the roll-call list
    TVyxPanel* PanelGrilleVYXProf;
    TVyxPanel* PanelListeClassesEtGroupes;
    TVyxPanel* PanelTitreClasse;
    TVyxSortedStringList* ListeDesClasses;
    TVyxPanel* PanelTitreGroupe;
    TVyxSortedStringList* ListeDesGroupes;
    QGroupBox* GroupJourDeSaisie;
    QRadioButton* RBVeille;
    QRadioButton* RBJour;
    TVyxPanel* PanelAffichageAvecCours;
    QRadioButton* RBAffichageVyx;
    QRadioButton* RBAffichageClasseGroupe;
    TVyxPanel* PanelSurListe;
    QRadioButton* RBAbsence;
    QRadioButton* RBRetard;
    QRadioButton* RBExclusion;
    QRadioButton* RBInfirmerie;
    vcl::TLabel* LabelRBAbsence;
    vcl::TLabel* LabelRBRetard;
    vcl::TLabel* LAbelRBExclusion;
    vcl::TLabel* LabelRBInfirmerie;
    TVyxPanel* PanelDureeRetard;
    vcl::TLabel* LabelMin;
    QComboBox* CBMotifExclusion;
    TVyxPanel* PanelBitAbsence;
    TVyxPanel* PanelBitExclusion;
    TVyxSpeedButton* BtnIconeExlcusion;
    TVyxPanel* PanelBtnInfirmerie;
    TVyxSpeedButton* BtnSignalerInfirmerie;
    TVyxSpeedButton* BtnAfficherVyxEleve;
    TVyxSpeedButton* BtnAffRecap;
    TVyxPanel* PanelOuvertureAbsence;
    TVyxPanel* PanelListe;
    TVyxSortedStringList* ListeAbsenceEtRetard;
    TVyxPanel* PanelFondListe;
    TVyxPanel* PanelLegende;
    vcl::TLabel* LabelIndicatif;
    TVyxSpeedButton* BtnIndicatif;
    TVyxPanel* BarreInf;
    TVyxPanel* BarreSup;
    TVyxPanel* PanelBorneInf;
    TCurseurDP* CurseurInf;
    vcl::TLabel* LabelHeureInf;
    TVyxPanel* PanelBorneSup;
    TCurseurDP* CurseurSup;
    vcl::TLabel* LabelHeureSup;
    TVyxPanel* PanelGrilleVYXEleve;
    vcl::TLabel* LabelTitreVyxEleve;
    TVyxPanel* PanelBas1;
    TVyxSpeedButton* BtnAfficherAstuce;
    TVyxPanel* PanelTexte;
    vcl::TLabel* LabelAstuce1;
    vcl::TLabel* LabelAstuce2;
    vcl::TLabel* LabelAstuce3;

    // ---- Form state
    std::unique_ptr<TGrilleZoom> GrilleVyxProf;  // the teacher's week
    // One button per row, whatever the number of rows; created and freed by difference.
    std::vector<TVyxPanel*> PanelsBoutonsLignes;
    std::vector<TVyxSpeedButton*> BoutonsLignes;
    // Per row: the slot that carries the open/closed icon of the row's latest absence, 0 none.
    std::vector<int32_t> CreneauxIcone;
    // The drag over a row's slots.
    bool Glisse = false;
    int32_t PremierCreneauGlisse = 0;
    int32_t DernierCreneauGlisse = 0;
    bool GlisseMarque = true;        // marking, else unmarking
    int32_t LigneGlisse = -1;        // the list row pressed
    int32_t LigneCourante = -1;      // the list row of the first selected pupil
    int32_t LignePrecedente = -1;    // redrawn when the selection moves
    // The slider being dragged: 0 none, 1 lower bound, 2 upper bound.
    int32_t BorneGlissee = 0;
    // The absence grid's weeks and reasons as they were before the screen opened.
    TypeDomaineHebdomadaire SemainesAvantAppel;
    bool SemainesSauvees = false;
    uint32_t MotifAbsenceAvantAppel = 0;
    uint32_t MotifRetardAvantAppel = 0;
    // The screen sets a control itself: its handler waits.
    bool MiseAJourCBAppel = false;
    bool MiseAJourAffichage = false;
    std::vector<uint32_t> MotifsExclusion;  // the reasons of CBMotifExclusion's items 1..n

    // ---- The screen (SaisieAbsRetParProf.cpp)
    void FormCreate();
    void FormDestroy();
    void PanelSaisieAbsencesPreResize();
    void AppelConfirmerAppelTermine();
    void AppelRemplirComboHeures();
    void AppelRemplirMotifsExclusion();
    void AppelActualiserListe();
    void AppelRedimensionner();
    void AppelAjouterAbsencePlage();
    void RBSignalerClick(QRadioButton* bouton);
    void LabelSignalerClick(vcl::TLabel* label);
    void PanelBitAbsenceClick();
    void BtnBitRetardClick();
    void BtnBitExclusionClick();
    void PanelDureeRetardClick();
    void CBMotifExclusionDrawItem(vcl::TCanvas& c, int indice, const vcl::TRect& r, bool choisi);
    void CBMotifExclusionCloseUp();
    void CBAppelClick();
    void BtnAfficherVyxEleveClick();
    void BtnAffRecapClick();
    void ActualiserBoutonSurFermetureFenetreRecapAbsence();
    // The information window of the current pupil's absences at the chosen course's subject: its
    // object and caption; where the user last left it.
    void AfficherRecapAbsence();
    void FermerRecapAbsence();
    void ActualiserRecapAbsence();
    QPoint PositionRecapAbsence;
    void BtnAfficherAstuceClick();
    void RecalculerLargeurColonnes();
    void PanelListeResize();
    // The row buttons follow the number of rows.
    void AjusterBoutonsLignes(int32_t nombre);
    void LibererBoutonsLignes();
    // The name as the title shows it: the name part at most 31 characters, the whole at most 47.
    static std::string NomProfesseurAppel(uint32_t professeur);
    void DeclarerListeChoix(TVyxSortedStringList& liste, const char* colonne, bool classes);
    // The chosen day's button in 10 points, the other in 8.
    void PoliceBoutonsJour();
    // The week grid and the day window show which lessons are called.
    void RafraichirGrillesAppel();
    bool MiseAJourDate = false;  // the screen sets the date picker itself

    // ---- Choices and slot range (ChoixAppel.cpp)
    void GrilleVyxProfSurGrilleMouseDown(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y,
                                         TCoordonneeGrille cellule);
    void GrilleVyxProfDrawCell(vcl::TCanvas& c, int32_t colonne, int32_t ligne, const vcl::TRect& r);
    TSeparateurGrille GrilleVyxProfSurRequeteSeparateurGrille(TDirectionCadre direction, TCoordonneeGrille cellule);
    bool ListeDesClassesSurAccederAuPremier(TListCoord cellule);
    bool ListeDesClassesSurAvancer(TListCoord cellule);
    void ListeDesClassesSurSauverPointeurs();
    void ListeDesClassesSurRestaurerPointeurs();
    void ListeDesClassesSurSelection();
    bool ListeDesGroupesSurAccederAuPremier(TListCoord cellule);
    bool ListeDesGroupesSurAvancer(TListCoord cellule);
    void ListeDesGroupesSurSauverPointeurs();
    void ListeDesGroupesSurRestaurerPointeurs();
    void ListeDesGroupesSurSelection();
    void PanelListeClassesEtGroupesPostResize();
    void RBChoixJourClick(QRadioButton* bouton);
    void SaisieDateCloseUp();
    void CBChoixProfesseurChange();
    void AppelRemplirComboProfesseurs();
    void RBModeAffichageClick();
    void AppelAdapterModeAffichage();
    void ActualiserLesLimitesDesBornes();
    void ListeAbsenceEtRetardTopLeftChanged();
    void AppelActualiserBornes(bool forcer);
    void CBBorneInfChange();
    void CBBorneSupChange();
    void CurseurInfMouseDown(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y);
    void CurseurInfMouseMove(vcl::TShiftState etat, int x, int y);
    void CurseurInfMouseUp(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y);
    void CurseurSupMouseDown(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y);
    void CurseurSupMouseMove(vcl::TShiftState etat, int x, int y);
    void CurseurSupMouseUp(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y);
    void AppelActualiserTitres();
    void SuivreJourDuCours();
    // The common end of a change of day; without the list for the creation, which builds it after.
    void ChangerJourAppel();
    void ChangerJourAppelSansListe();
    // The bars, their handles and hour labels put on the range's columns.
    void PlacerBarresAppel();
    // After a combo or a slider moved a bound.
    void ApresChangementBornes();
    QPoint PointListeAppel(QWidget* source, int x, int y) const;
    std::vector<uint32_t> ProfesseursCombo;  // the teachers of CBChoixProfesseur's items
    // The teacher's week grid's events bound to the screen.
    void InstallerGrilleProfesseur();

    // ---- The list: drawing and marking (ListeAppel.cpp)
    void AppelDeclarerColonnes();
    void AppelDefinirNombreLignes();
    void AppelDessinerTitreColonne(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
    void AppelDessinerNom(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
    void AppelDessinerCreneau(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
    void AppelDessinerMarge(TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat);
    void AppelSaisirSurCreneaux(int32_t premier, int32_t dernier, bool plageEntiere, bool modifier);
    void AppelSaisirPlageEleve();
    void AppelBasculerPassageInfirmerie(int32_t place, int32_t fin, int32_t debutFenetre, bool modifier,
                                        uint32_t classe, uint32_t groupe, QPoint point, int32_t finFenetre);
    void AppelApresSaisie(bool reconstruire);
    void AppelActualiserBoutonsLignes();
    void AppelPlacerBoutonsLignes();
    void ReactualiserLaLigne(int32_t ligne);
    bool ListeAbsenceEtRetardSurAccederAuPremier(TListCoord cellule);
    bool ListeAbsenceEtRetardSurAvancer(TListCoord cellule);
    void ListeAbsenceEtRetardSurSauverPointeurs();
    void ListeAbsenceEtRetardSurRestaurerPointeurs();
    void ListeAbsenceEtRetardSurSelection();
    int ListeAbsenceEtRetardSurParseur(const std::string& texte);
    void ListeAbsenceEtRetardMouseDown(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y);
    void ListeAbsenceEtRetardMouseMove(vcl::TShiftState etat, int x, int y);
    void ListeAbsenceEtRetardMouseUp(vcl::TMouseButton bouton, vcl::TShiftState etat, int x, int y);
    void ListeAbsenceEtRetardMouseLeave();
    void ListeAbsenceEtRetardKeyDown(uint16_t& touche, vcl::TShiftState etat);
    void BtnMultiSaisieClick(TVyxSpeedButton* bouton);
};

// The screen's notion of now: for staff on a day that is not worked, the nearest worked day at
// midnight.
double AppelAujourdhui();
// The course as the question names it: its subject, start and end; empty for no course.
std::string LibelleCoursAppel(uint32_t cours);
// The course's called flag of the week put to that state (never flipped); false when the course
// does not exist or the change was refused.
bool DefinirAppelCours(uint32_t cours, int32_t semaine, bool fait);

// The form while it exists (shown, or waiting among the open forms), else null.
TFicheSaisieAbsRetParProf* FicheSaisieAbsRetParProf();

// The four routines of mode 2 of the absence page, and the menu's whole-range mark.
void AppelActiver(QWidget* hote);
void AppelDesactiver();
// Only while the screen is the page's current view.
void AppelActualiserListe();
void AppelRedimensionner();
void AppelAjouterAbsencePlage();

void InitialiserSaisieAppel();
void FinaliserSaisieAppel();

} // namespace tvl
