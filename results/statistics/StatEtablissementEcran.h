#pragma once
// The establishment statistics on screen: one grid row per category of each shown rubric, one
// column per class of the chosen level (or per level for the whole establishment) with its count
// and percentage, the column headcounts under it and the category totals beside it. A dialog
// chooses the rubrics shown; the choice is kept in the per-base user settings.
#include <QComboBox>
#include <QGroupBox>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "results/statistics/StatEtablissement.h"

namespace tvl {

class TFicheAffStatEtablissement : public vcl::TForm {
public:
    explicit TFicheAffStatEtablissement(QWidget* owner = nullptr);
    ~TFicheAffStatEtablissement() override;

    TVyxPanel* PanelAffichageStatEtablissement;
    TVyxPanel* PanelTitre;
    TVyxPanel* PanelTitreEtNiveau;
    QComboBox* CBNiveau;
    TVyxPanel* PanelBouton;
    TVyxSpeedButton* BoutonParametres;
    TVyxPanel* PanelAffichage;
    TVyxPanel* PanelListes;
    TVyxStringList* ListeStat;
    TVyxStringList* ListeTotalClasse;
    TVyxPanel* PanelListes1;
    TVyxStringList* ListeTotal;

    DonneesStatEtablissement Donnees;
    // The levels of the combo's items from 1 (record numbers), the default level left out.
    std::vector<uint32_t> Niveaux;

    DemandeStatEtablissement Demande() const;
    void CBNiveauChange(int index);
    void DeclarerColonnes();
};

// The rubrics' visibility dialog: a box per rubric, one per pupil family.
class TFicheParamAffStatEtablissement : public vcl::TForm {
public:
    explicit TFicheParamAffStatEtablissement(const DonneesStatEtablissement& donnees, QWidget* owner = nullptr);

    TVyxPanel* PanelTitre;
    QGroupBox* GBIdentite;
    QGroupBox* GBResponsable;
    QGroupBox* GBScolarite;
    TVyxPanel* PanelDroit;
    QGroupBox* GBFamille;
    vcl::TButton* BtnFermer;
    // The rubric boxes by rubric (null where none), and the family boxes by family index.
    std::array<vcl::TCheckBox*, kNombreRubriquesStat> CasesRubriques{};
    std::vector<vcl::TCheckBox*> CasesFamilles;
    bool Modifie = false;

private:
    const DonneesStatEtablissement& donnees_;
    bool remplissage_ = false;
};

extern TFicheAffStatEtablissement* FicheAffStatEtablissement;
extern bool StatEtablissementAffichee;
// The combo's item last chosen: 0 the whole establishment, then the levels.
extern int IndexNiveauStat;
// The dialog while it is open (tests).
extern TFicheParamAffStatEtablissement* FicheParamAffStatEtablissement;

void AfficherStatEtablissement(QWidget* hote);
void RetirerStatEtablissement();
void ActualiserStatEtablissement();
void RetaillerStatEtablissement();
void OuvrirVisibiliteRubriques();

// A cell's two parts: the count padded on the left, and " (##.#)" or nothing when the count is 0.
std::pair<std::string, std::string> TexteCelluleStatEtablissement(int32_t nombre, double pourcentage, bool total);

void InitialiserEcranStatEtablissement();
void FinaliserEcranStatEtablissement();

} // namespace tvl
