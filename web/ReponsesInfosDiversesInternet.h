#pragma once
// Who answered the current information item and how: a tree of everyone, the levels, the classes
// and groups and their pupils, with the count of each choice; an authorised user enters a pupil's
// choice (not one given on the web) and deletes answers for a whole branch.
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "marks/ReponsesInfo.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

void AfficherReponsesInfosDiverses(QWidget* hote);
void MasquerReponsesInfosDiverses();
// The tree rebuilt for the current item.
void ActualiserReponsesInfosDiverses();
void ActualiserParticipationsInfosDiverses();
// The text answers of the tree's selected row, shown beside it by the answers mode
// (web/ResumeReponsesInfosDiverses.cpp), which the tree calls when its selection changes.
void ActualiserTexteReponses();

// The widths of the layout for a host of that width: the answer columns' and the label column's.
struct LargeursReponsesInfosDiverses {
    int Colonne = 0;
    int Libelle = 0;
};
LargeursReponsesInfosDiverses CalculerLargeursReponsesInfosDiverses(int largeurHote, uint8_t genre, int barre);

class TFicheInternetReponsesInfosDiverses : public vcl::TForm {
public:
    explicit TFicheInternetReponsesInfosDiverses(QWidget* owner = nullptr);
    ~TFicheInternetReponsesInfosDiverses() override;

    TVyxPanel* PanelFenetreReponsesInfosDiverses;
    TVyxPanel* PanelTitreEleveParClasseEtGroupe;
    TVyxPanel* TitreSelectionListeEleveParClasseEtGroupe;
    TVyxPanel* TitreListeEleveParClasseEtGroupe;
    vcl::TLabel* LabelEleveParClasseEtGroupe;
    TVyxPanel* PanelListeReponsesInfosDiverses;
    TVyxSortedStringList* ListeReponsesInfosDiverses;
    TVyxPanel* PanelListeParticipationsInfosDiverses;
    TVyxStringList* ListeParticipationsInfosDiverses;
    TVyxPanel* PanelBoutonSupprimer;
    vcl::TButton* BoutonSupprimerReponses;
    vcl::TLabel* LabellSaisieSurInternet;
    QImage ImageCoche, ImageInternet, ImageEtablissement;

    // The item shown, its answer kind, and for a list its choices by rank.
    uint32_t Info = 0;
    uint8_t Genre = 0;
    bool ChoixMultiple = false;
    std::vector<std::string> Choix;
    // The rows shown, in the order walked.
    std::vector<LigneArbreReponsesInfo> Lignes;
    int Ordre = kOrdreArbreReponsesInfo;

    const LigneArbreReponsesInfo* LigneDe(int row) const;
    const LigneArbreReponsesInfo* LigneChoisie() const;
    // The answer columns' count: 2 for yes/no, the list's choices, none otherwise.
    int NombreColonnesReponses() const;
    // A pupil's choice may be entered: modification mode and the right to enter the news.
    static bool SaisiePermise();

    // The tree built for that item, the current one for 0.
    void Actualiser(uint32_t info = 0);
    void DeclarerColonnes();
    void DeclarerParticipations();
    // The rows read again from the tree, the selection kept on the row of that record number.
    void Relire(uint32_t garder);
    void Disposer();
    // The answer columns' first row made the tree's.
    void AlignerHauts();
    void SelectionnerLigne(int ligne);
    void RequeteModification(int col, int row, bool participations);
    void BoutonSupprimerInfosDiversesOnClick();
    void ActualiserBouton();

private:
    void DeclarerListe(TVyxCustomList* l);
};

extern TFicheInternetReponsesInfosDiverses* FicheInternetReponsesInfosDiverses;

void FinaliserReponsesInfosDiversesInternet();

} // namespace tvl
