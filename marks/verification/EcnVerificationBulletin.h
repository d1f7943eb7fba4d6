#pragma once
// The checking sheet of the report-cards tab: above the list, the period chooser, the level, class
// and teacher filters (hidden for a teacher in teacher mode) and the button that resumes an
// interrupted check; the title counts the rows, in red when the check was interrupted; the list
// shows one row per responsible and pupil with what is missing, sorted on the column chosen. The
// print command prints the list while the sheet is shown.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

namespace tvl {

class TVyxPanel;
class TVyxSortedStringList;
namespace vcl {
class TButton;
}

// The filters and the sort column: they outlive the sheet.
struct FiltresVerificationBulletin {
    uint32_t Niveau = 0, Classe = 0, Professeur = 0;  // positions in their name indexes, 0 for all
    std::string ColonneTri = "ColVerifProfesseur";
};
extern FiltresVerificationBulletin FiltresVerification;

class TFicheVerificationBulletin : public QWidget {
public:
    TFicheVerificationBulletin();
    ~TFicheVerificationBulletin() override;

    TVyxPanel* PanelVerificationBulletin = nullptr;
    TVyxPanel* PanelTitre = nullptr;
    TVyxPanel* PanelTitreSup = nullptr;
    TVyxPanel* PanelPeriode = nullptr;
    QComboBox* ComboNiveau = nullptr;
    QComboBox* ComboClasse = nullptr;
    QComboBox* ComboProf = nullptr;
    vcl::TButton* BtnRelancerVerification = nullptr;
    QLabel* PanelTitreInf = nullptr;
    TVyxPanel* PanelFenetreVerification = nullptr;
    TVyxSortedStringList* ListeVerification = nullptr;
    // Shown while the right button is held on a group title.
    QLabel* PanneauBulle = nullptr;

    // The positions offered after the first item of each list.
    std::vector<uint32_t> Niveaux, Classes, Professeurs;
    // The selected rows, as positions in the results' sort order.
    std::vector<uint32_t> LignesSelectionnees;

    void RemplirComboNiveau();
    void RemplirComboClasse();
    void RemplirComboProf();
    void InitialiserListeVerification();
    void ComboNiveauChange(int index);
    void ComboClasseChange(int index);
    void ComboProfChange(int index);
    void AfficherTitreVerification();
    void AfficherResultatsVerification();
    void PanelTitreSupPreResize();
    void PanelFenetreVerificationPreResize();
    // Type-ahead on the sort column: the row position, or -1.
    int ListeVerificationSurParseur(const std::string& texte);

private:
    bool remplissage_ = false;
};

extern TFicheVerificationBulletin* FicheVerificationBulletin;

void AfficherVerificationBulletin(QWidget* hote);
void RetirerVerificationBulletin();
void LancerVerification(bool depuisLeDebut);
void RedimensionnerVerificationBulletin();
bool VerificationBulletinAffichee();

void InitialiserEcranVerificationBulletin();
void FinaliserEcranVerificationBulletin();

} // namespace tvl
