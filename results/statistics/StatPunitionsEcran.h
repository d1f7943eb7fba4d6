#pragma once
// The punishment (or sanction) statistics on screen: the lines (classes and their reasons) down the
// left, one column per nature, the number per pupil on the right, the natures' totals at the bottom
// and the general number per pupil in the corner. The period comes from the docked period chooser or
// the week selector, the classes from the class pick list. Docked in the statistics tab's
// punishments and sanctions pages (the type fixed by the page) and in the discipline tab's
// statistics page (the type fixed by the user's rights, or chosen when he holds both).
#include <QComboBox>
#include <QGroupBox>
#include <string>

#include "controls/VclBtns.h"
#include "controls/VclListe.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "results/statistics/StatPunitions.h"

namespace tvl {

// Who hosts the screen, which fixes its type.
enum class HoteStatPunition : uint8_t { Discipline, OngletPunitions, OngletSanctions };

class TFicheAffStatPunitionSanction : public vcl::TForm {
public:
    explicit TFicheAffStatPunitionSanction(QWidget* owner = nullptr);
    ~TFicheAffStatPunitionSanction() override;

    TVyxPanel* PanelAffStatPunitionSanction;
    TVyxPanel* PanelTitre;
    vcl::TLabel* Label1;
    QComboBox* CBTypeStatistique;
    TVyxPanel* PanelDates;
    TVyxPanel* PanelDomaineEtTitre;
    TObjetDomaine* DomaineStatistique;
    QGroupBox* GBCritere;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClasseChoisie;
    TVyxSpeedButton* BtnClasse;
    TVyxPanel* PanelTitre2;
    TVyxPanel* PanelTitreEcrit;
    TVyxSpeedButton* BtnDeploiement;
    TVyxPanel* PanelAffichageStatPunitionSanction;
    TVyxStringList* ListeClasseMotif;
    TVyxStringList* ListeStatistiques;
    TVyxStringList* ListeTotalHrz;
    TVyxStringList* ListeTotalVert;
    TVyxPanel* LabelTotal;
    TVyxPanel* MoyenneTotGeneral;
    TVyxPanel* PanelAucunesDonnees;

    DonneesStatPunitionSanction Donnees;
    HoteStatPunition Hote = HoteStatPunition::Discipline;
    // The natures' records in display order, one column each.
    std::vector<uint32_t> Natures;

    void ChoisirTitreEtType();
    void DeclarerColonnes();
    void BtnDeploiementClick();
    void ClicLigne(int row);
    void BtnClasseClick();
    void CBTypeStatistiqueChange(int index);
    void DomaineAvantModification();
    void DomaineApresModification();
    void DefinirSemainesSelonPeriode();
    void Disposer();
    void ActualiserBouton();
    // The hint of a count cell (column of the nature's display position, row of the grid).
    std::string BulleCompte(int col, int row);

private:
    size_t ligneSauvee_ = 0;
    bool selectionEnCours_ = false;
    int colonnesDeclarees_ = -1;
    bool typeDeclare_ = true;
};

extern TFicheAffStatPunitionSanction* FicheAffStatPunitionSanction;
extern bool StatPunitionSanctionAffichee;

// The host is told by the statistics tab's page shown: its punishments page, its sanctions page,
// otherwise the discipline tab.
void AfficherStatPunitionSanction(QWidget* hote);
void AfficherStatPunitionSanctionDans(QWidget* hote, HoteStatPunition genre);
void RetirerStatPunitionSanction();
void ActualiserStatPunitionSanction();
void RetaillerStatPunitionSanction();

void InitialiserEcranStatPunitions();
void FinaliserEcranStatPunitions();

} // namespace tvl
