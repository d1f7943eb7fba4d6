#pragma once
// The averages observed by orientation, view 2 of the guidance statistics host: for a level and a
// guidance step, each orientation's lowest, average and highest of its pupils' averages, subject by
// subject or class by class, with a general row below. It only shows; the figures are
// tables/orientation/TvlAffStatMoyenneOrientation's, read as values. Its printout reads the same.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "controls/VueCoquille.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/orientation/TvlAffStatMoyenneOrientation.h"

namespace tvl {

class TFicheStatMoyenneOrientation : public vcl::TForm {
public:
    explicit TFicheStatMoyenneOrientation(QWidget* owner = nullptr);
    ~TFicheStatMoyenneOrientation() override;

    TVyxPanel* PanelAffichageStatMoyenneOrientation;
    TVyxPanel* PanelTitre;
    vcl::TLabel* LabelTitre;
    QComboBox* ComboGenreOrientation;
    TVyxPanel* PanelBoutons;
    vcl::TLabel* LabelDonnees;
    TVyxPanel* PanelMoyenne;
    QGroupBox* GBChoixDesClasses;
    QComboBox* ComboNiveau;
    QGroupBox* GBChoixDesMatieres;
    vcl::TLabel* LabelMatieres;
    vcl::TLabel* LabelMatieresChoisies;
    QPushButton* BtnSelectionMatieres;
    TVyxPanel* PanelListes;
    vcl::TLabel* LabelListes;
    QComboBox* ComboOrdonnee;
    TVyxSortedStringList* ListeMoyennes;
    TVyxSortedStringList* ListeMoyenneGenerale;

    // The levels of the level chooser and the kinds of the step chooser's rows, in order.
    std::vector<uint32_t> Niveaux;
    std::vector<uint8_t> Genres;
    // The figures shown.
    StatMoyennesOrientation Stat;

    uint32_t NiveauCourant() const;
    uint8_t GenreCourant() const;
    bool ParClasse() const { return ComboOrdonnee->currentIndex() == 1; }
    // The lists' title by subject or by class; empty when nothing is shown.
    std::string TitreMoyenne() const;
    std::vector<std::string> CodesOrientations() const;

    void ComboNiveauChange(int entree);
    void ComboOrdonneeChange(int entree);
    void ComboGenreOrientationChange(int entree);
    void BtnSelectionMatieresClick();
    void Actualiser();
    void Redimensionner();
    // The hint of a cell of one of the lists (empty on the first column and the title rows).
    std::string Bulle(bool generale, int colonne, int rangee) const;

private:
    void RemplirEtapes();
    void DeclarerColonnes();
    void AfficherResultats();
    void MettreTitreMoyenne();
    int courante_ = -1, sauvee_ = -1;
};

extern TFicheStatMoyenneOrientation* FicheStatMoyenneOrientation;

// What the statistics host calls for its view 2.
void AfficherStatMoyennesOrientation(QWidget* panneau, int32_t valeur = 0);
void FermerStatMoyennesOrientation();
void ActualiserStatMoyennesOrientation(int32_t argument = 0);
void RetaillerStatMoyennesOrientation();
bool StatMoyennesOrientationAffichee();

void InitialiserStatMoyenneOrientation();
void FinaliserStatMoyenneOrientation();

} // namespace tvl
