#pragma once
// The coefficient-set screen of one class: every service with its standard coefficient and its
// coefficient in each set of the period, the pupils under each column, and the pupils with their
// set. An administrator in modification creates, renames and deletes sets and enters coefficients;
// with no teacher connected the pupils' sets are changed from the pupils list. It is the second
// sub-view of the class-services container (EcnAffDonneesServiceClasse).
#include <QComboBox>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheAffichageJeuxCoefficients : public vcl::TForm {
public:
    explicit TFicheAffichageJeuxCoefficients(QWidget* owner = nullptr);
    ~TFicheAffichageJeuxCoefficients() override;

    TVyxPanel* PanelJeuxCoefficients;
    TVyxPanel* PanelGaucheTitreJeuxCoefficients;
    vcl::TLabel* LabelTitreJeuxCoefficients;
    vcl::TLabel* LabelClasse;
    QComboBox* ComboClasse;
    TVyxPanel* PanelDroitTitreJeuxCoefficients;
    TVyxPanel* PanelAffichageJeuxCoefficients;
    TVyxPanel* PanelGaucheJeuxCoefficients;
    TVyxStringList* ListeJeuxCoefficients;
    TVyxPanel* PanelTitreListeTotal;
    TVyxStringList* ListeTotal;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BtnCreer;
    vcl::TButton* BtnSupprimer;
    TVyxPanel* PanelDroitJeuxCoefficients;
    TVyxStringList* ListeJeuEleve;
    TVyxPanel* PanelCommentaire;
    vcl::TLabel* LabelCommentaire;
    vcl::TLabel* LabelAucuneDonnee;

    // 0 none, 3 the standard column, from 4 a set column.
    int ColonneSelectionnee = 0;
    // -1 none, 0 the standard, else a set record.
    int64_t JeuSelectionne = -1;
    // The pupils to select again once the lists are declared (record numbers).
    std::vector<uint32_t> ElevesGardes;

    void FormCreate();
    void RemplirComboClasse();
    void ComboClasseChange();
    // The lists declared again for the class's data.
    void DeclarerListes();
    void Reconstruire();
    void ListeJeuxCoefficientsMouseDown(int x, int y);
    void BtnCreerClick();
    void BtnSupprimerClick();
    void Disposer();
    // The pupils selected in the pupils list (record numbers).
    std::vector<uint32_t> ElevesSelectionnes() const;
    // The pupil of a data row of the pupils list changes set; True when it changed.
    bool ChangerJeuEleve(int ligne);
    void EditerCoefficient(int col, int row, bool standard);
    void ActualiserBoutons();
};

extern TFicheAffichageJeuxCoefficients* FicheAffichageJeuxCoefficients;

void OuvrirJeuxCoefficients(QWidget* hote);
void FermerJeuxCoefficients();
void RafraichirJeuxCoefficients();
void RedimensionnerJeuxCoefficients();
bool JeuxCoefficientsOuverts();

// The current pupil's set: the one set and none in turn, or the choice among the class's sets.
bool BasculerJeuCoefficientsEleve(uint32_t classe);
bool ChoisirJeuCoefficientsEleve(QWidget* liste, uint32_t classe, int lignes);
// The menu command on the pupils selected in the screen.
void ChangerJeuCoefficientsElevesSelection();

// The small choice of a set: "Standard" then the class's sets for the period. The chosen row (0
// the standard, i the i-th set), -1 when closed without a choice.
class TFicheChoixJeuCoefficients : public vcl::TForm {
public:
    TFicheChoixJeuCoefficients(const std::string& titre, const std::vector<std::string>& lignes, QWidget* owner = nullptr);
    QWidget* Liste;
    int Choix = -1;
};
int ChoisirJeuDansListe(const std::string& titre, uint32_t classe, uint32_t periode);

void InitialiserJeuxCoefficientsEcran();
void FinaliserJeuxCoefficientsEcran();

} // namespace tvl
