#pragma once
// The pupil-file dialog: creates one file per pupil given, or shows and modifies one file. Its date,
// category, reason and staff member in charge; by category the place, the victim and the witness;
// a comment. Without the right to change pupil files every field is read-only.
#include <QWidget>
#include <cstdint>
#include <vector>

#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "tables/viescolaire/TvlDossier.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

namespace tvl {

class TBoutonDialogue;
class TSaisieDateAnnee;
class TTexteRicheCorrige;

// `dossier` 0 creates; `debut` and `fin` bound the date when above 0 (else the school year).
vcl::TModalResult OuvrirDossier(const std::vector<uint32_t>& eleves, uint32_t dossier, double debut, double fin);
// The file view's creation row: a file for each selected pupil, dated within the view's period.
void NouveauDossierDepuisListe();
// The file of the file view's current row opened for its pupil, dated within the view's period; the
// list rebuilt whatever the answer.
void ModifierDossierLigne();

class TNewFicheCreationDossier : public vcl::TForm {
public:
    explicit TNewFicheCreationDossier(QWidget* owner = nullptr);
    ~TNewFicheCreationDossier() override;

    TVyxPanel* PanelBase;
    QLabel *LabelDate, *LabelCategorie;
    TSaisieDateAnnee* ChoixDate;
    QComboBox* ComboCategorie;
    TVyxPanel* PanelMotif;
    QLabel *LabelMotif, *LabelAgent;
    QComboBox* ComboObjet;
    QToolButton* BtnMotifs;
    QComboBox* ComboAgent;
    QGroupBox* GBContexte;
    TVyxPanel *PanelLieu, *PanelVictime, *PanelTemoin;
    QComboBox *ComboLieu, *ComboVictime, *ComboTemoin;
    QToolButton *BtnLieu, *BtnVictime, *BtnTemoin;
    TVyxPanel* PanelCommentaire;
    QLabel* LabelCommentaire;
    TTexteRicheCorrige* EditCommentaire;
    TVyxPanel* PanelBoutons;
    TVyxPanel* PanelBtnValdier;
    TBoutonDialogue *BtnValider, *BtnAnnuler;

    bool ModificationDossier = false;
    double DateMin = 0, DateMax = 0;

    void FormCreate();
    // The dialog made ready for those pupils and that file (0: a new one), the date within the bounds.
    void Preparer(const std::vector<uint32_t>& eleves, uint32_t dossier, double debut, double fin);
    void RemplirMotifsDossier();
    void ComboObjetSelect();
    void ComboObjetCloseUp();
    void BtnMotifsClick();
    void BtnLieuClick();
    void BtnVictimeClick();
    void BtnTemoinClick();

    // The category chosen (0 to 3), -1 none.
    int CategorieChoisie() const;
    // The reason of the chosen entry; 0 none.
    uint32_t MotifChoisi() const;
    // A category chosen, and a reason when the category has any.
    bool PeutValider() const;
    // The record each pupil's file receives, without its pupil.
    Dossier DossierPrepare() const;
    // One file per pupil created, or the file modified; how many were written.
    int Enregistrer();

private:
    void RemplirLieux(uint32_t choisi);
    void RemplirActeurs(uint32_t victime, uint32_t temoin);
    void RemplirAgents(uint32_t choisi);
    void MettreAJourEtats();
    void Disposer();
    std::vector<uint32_t> eleves_;
    uint32_t dossier_ = 0;
    uint32_t objet_ = 0; // the modified file's reason
    uint8_t publie_ = 0;
    bool droit_ = false;
    bool remplissage_ = false;
    // By entry: the records of the reasons (from entry 0), of the places, actors and staff (entry 0 none).
    std::vector<uint32_t> motifs_, lieux_, acteurs_, agents_;
};

} // namespace tvl
