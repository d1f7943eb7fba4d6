#pragma once
// The notebook entry screen: a week grid (a teacher's or a class's), the occurrence picked on it, and
// that occurrence's entry: title, category, content, publication, attached files and links, and in
// the lower panel the work to do. An entry exists from its first change until a refresh finds it
// empty. The form is made at each docking; its background panel is lent to the notebook view.
#include <QComboBox>
#include <QGroupBox>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TGrilleZoom;
class TListeTAFSaisieCahier;

// Kept for the whole run, read by the notebook's recaps and printouts.
struct EtatSaisieCahier {
    uint32_t CoursSelectionneCahier = 0;
    uint32_t CoursAfficheParProfesseur = 0;
    uint32_t CoursAfficheParClasse = 0;
    uint32_t CahierDeTexteCopie = 0;
    double DateAfficheeCahier = 0;
    bool SaisieParClasse = false;
    bool SaisieCahierAffichee = false;
};
EtatSaisieCahier& EtatCahier();

class TFicheAffSaisieCahier : public vcl::TForm {
public:
    // parClasse: the grid shows a class's courses, else a teacher's.
    explicit TFicheAffSaisieCahier(bool parClasse, QWidget* owner = nullptr);
    ~TFicheAffSaisieCahier() override;

    TVyxPanel* PanelFond;
    TVyxPanel* PanelTitre;
    vcl::TLabel* LAbelTitreAffichage;
    TVyxPanel* PanelNomProfesseur;
    QComboBox* CBChoixCombo;
    TVyxPanel* PanelBoutonsAffichage;
    TVyxPanel* PanelDate;
    vcl::TDateTimePicker* SaisieDate;
    TObjetDomaine* ObjetDomaine;
    TVyxPanel* PanelGrilleEtNavigation;
    TVyxPanel* PanelGrilleVYXProf;
    TVyxPanel* PanelNavigation;
    vcl::TButton* BtnPrecedent;
    vcl::TButton* BtnSuivant;
    TVyxPanel* PanelGrilleEtCDT;
    TVyxPanel* PanelTitreCahier;
    vcl::TButton* BtnInfosDiverses;
    TVyxPanel* PanelDetailCDT;
    QGroupBox* GroupBoxCDT;
    vcl::TLabel* LabelTitre;
    vcl::TCustomEdit* EditTitre;
    vcl::TLabel* LabelCategorie;
    QComboBox* CBCategorie;
    vcl::TButton* BtnCategorieCDT;
    vcl::TLabel* LabelContenu;
    TVyxPanel* PanelMemo;
    vcl::TMemo* MemoContenu;
    TVyxPanel* PanelPieceJointe;
    vcl::TLabel* LabelPieceJointe;
    vcl::TButton* BtnPieceJointe;
    vcl::TLabel* ListePieceJointe;
    TVyxPanel* PanelSiteInternet;
    vcl::TLabel* LabelSiteInternet;
    vcl::TButton* BtnSiteInternet;
    vcl::TLabel* ListeSiteInternet;
    // The lower panel: its title and the place of the work list.
    TVyxPanel* PanelListeTAF;
    TVyxPanel* PanelTitreTAF;
    TVyxPanel* PanelPublication;
    vcl::TCheckBox* CBPublie;
    vcl::TButton* BtnPublie;
    vcl::TLabel* LabelPublication;
    std::unique_ptr<TGrilleZoom> GrilleVyxProf;

    bool ParClasse() const { return parClasse_; }
    // The shown entry (0 none), teacher, class, and the occurrence's date.
    uint32_t CahierAffiche() const { return cahier_; }
    uint32_t ProfesseurAffiche() const { return professeur_; }
    uint32_t ClasseAffichee() const { return classe_; }
    double DateSeance() const { return dateSeance_; }
    int32_t SemaineChoisie() const { return semaine_; }
    double DateSeanceSuivante() const { return dateSuivante_; }
    double DateSeancePrecedente() const { return datePrecedente_; }
    bool SeanceEnLectureSeule() const;
    // The date picker's choice, as its close-up gives it: a day that is not worked is refused.
    void ChoisirDate(double date);

    void Actualiser(bool reconstruireGrille);
    void ActualiserAffichageCahierDeTexteDuCoursSelectionne();
    void Disposer();
    // The grid's clicked course was taken (a click, or the class grid's own choice).
    void PrendreCoursGrille(uint32_t cours);

    // Handlers.
    void EditTitreClick();
    void ValiderTitre(const std::string& texte);
    void ValiderContenu(const std::string& texte);
    void CBCategorieChange();
    void BtnCategorieCDTClick();
    void BtnPieceJointeClick();
    void BtnSiteInternetClick();
    void CBPublieClick();
    void BtnPrecedentClick();
    void BtnSuivantClick();
    void CBChoixComboChange();
    void ChoisirSemaine();

    // The typed title or content stored, as any action does first; true when something was typed.
    bool TerminerSaisie();
    // The user may change the shown occurrence's entry.
    bool SaisieOuverte() const;
    // The shown entry forgotten (it was deleted).
    void OublierCahier() { cahier_ = 0; }
    // The work list of the lower panel, and its rows freed when the screen leaves.
    TListeTAFSaisieCahier* ListeTravaux() const;
    void LibererTravaux();
    // After the course or the entry changed: caption, entry, navigation, access, display.
    void ActualiserApresChoix();

private:
    void RemplirChoix();
    void RemplirCategories();
    // The picker shows the date, as the program sets it.
    void MontrerDate(double date);
    void PlacerDateSurSemaine();
    void PlacerSemaineSurDate();
    void ActualiserTitreCahier();
    void ActualiserNavigationCours();
    void ActualiserAccesSaisieCahier();
    void ActualiserPublicationCahier();
    // Without an entry, the occurrence's entry created with that title; false when none is there.
    bool CreerCahierAffiche(const std::string& titre);
    // 0 files, 1 links.
    void OuvrirPiecesJointes(uint8_t nature);
    void AllerASeance(uint32_t cours, double date);

    struct Donnees;
    std::unique_ptr<Donnees> d_;
    bool parClasse_;
    uint32_t cahier_ = 0, professeur_ = 0, classe_ = 0;
    double dateSeance_ = 0, dateSuivante_ = 0, datePrecedente_ = 0;
    uint32_t coursSuivant_ = 0, coursPrecedent_ = 0;
    int32_t semaine_ = 1;
    bool enRemplissage_ = false, enCategorie_ = false, enTerminaison_ = false, reglageDate_ = false;
    // The combo box's teachers or classes, the category box's categories (0 first), by item.
    std::vector<uint32_t> choix_, categories_;
    friend struct SaisieCahierInterne;
};

// The notebook view's routines for the screen (its host panel; parClasse from its current tab).
void AfficherSaisieCahier(QWidget* hote, bool parClasse);
void RetirerSaisieCahier();
void ActualiserSaisieCahier(bool reconstruireGrille);
void DisposerSaisieCahier();
TFicheAffSaisieCahier* FicheSaisieCahier();
// The class grid chose a course while the screen is docked per class.
void SelectionnerCoursGrilleClasse();

// The Edit menu's commands on the shown entry, and their rules.
bool PeutCopierCahierDeTexte();
bool PeutCollerCahierDeTexte();
bool PeutSupprimerCahierDeTexte();
void CopierCahierDeTexte();
void CollerCahierDeTexte();
void SupprimerCahierDeTexteAffiche();
inline constexpr char kCmdCopierCahierDeTexte[] = "CmdCopierCahierDeTexte";
inline constexpr char kCmdCollerCahierDeTexte[] = "CmdCollerCahierDeTexte";
inline constexpr char kCmdSupprimerCahierDeTexte[] = "CmdSupprimerCahierDeTexte";

// The labels of the files, and of the links, attached to the shown entry, joined by " , ".
std::string LireDocumentsCahier();
std::string LireSitesCahier();

// The grid week of a date, as the entry screen finds the entry of a lesson (1 before the grid).
int32_t SemaineCahierDeLaDate(double date);

// The entry printout's request as the screen stands, per class or per teacher.
struct DemandeImpCdTSaisie;
DemandeImpCdTSaisie DemandeImpCdTSaisieDeLEcran(bool parClasse);

void InitialiserSaisieCahier();
void FinaliserSaisieCahier();

} // namespace tvl
