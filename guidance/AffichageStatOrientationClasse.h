#pragma once
// The orientation rates by class or level, view 1 of the guidance statistics host: for the pupils
// of the classes (or teachers) selected at the left, the statistics of the upper step chosen in the
// step chooser and, when a second one is chosen, of the lower step, each as a list of the model's
// shown rubriques beside a list of percentages. Level buttons unfold the groups; a click on a
// subtotal row unfolds or folds its group. The rows are tables/orientation/StatOrientationClasse's.
#include <QComboBox>
#include <QToolButton>
#include <array>
#include <cstdint>

#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "controls/VueCoquille.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/orientation/StatOrientationClasse.h"

namespace tvl {

// One step's pair of lists with its panel, title, level buttons and message.
struct PanneauEtapeStatOrientation {
    TVyxPanel* Panel = nullptr;
    TVyxPanel* PanelBoutons = nullptr;
    vcl::TLabel* Titre = nullptr;
    vcl::TLabel* Message = nullptr;
    TVyxStringList* Liste = nullptr;
    TVyxStringList* Pourcentages = nullptr;
};

class TFicheAffichageStatOrientationClasse : public vcl::TForm {
public:
    explicit TFicheAffichageStatOrientationClasse(QWidget* owner = nullptr);
    ~TFicheAffichageStatOrientationClasse() override;

    TVyxPanel* PanelAffichageStatOrientationClasse;
    TVyxPanel* PanelTitreOrientationClasse;
    vcl::TLabel* LabelTitreOrientationClasse;
    vcl::TLabel* LabelModeleOrientation;
    QComboBox* CBModeleOrientation;
    QToolButton* BtnLieuNaissance;
    TVyxPanel* PanelGauche;
    QComboBox* CBChoixListe;
    QWidget* PanelRessources;
    QWidget* PanelEtapes;
    TVyxPanel* PanelDroite;
    PanneauEtapeStatOrientation Haut, Bas;
    // BtnStatNiv1, BtnStatNiv2, BtnStatNiv3, BtnStatNiv4, BtnStatNiv2Bis, BtnStatNiv3Bis
    std::array<QToolButton*, 6> BoutonsNiveaux{};
    QToolButton* SButtonParamOrientation;

    TypeStatOrientation Stat;
    std::vector<uint32_t> Modeles; // the models of the combo, in name order
    bool Construction = false;

    void CBChoixListeChange(int index);
    void CBModeleOrientationChange(int index);
    void BtnLieuNaissanceClick();
    void BtnStatNivClick(int niveau);
    void SButtonParamOrientationClick();
    void Actualiser();
    void Calculer();
    void Redimensionner();
    void RemplirModeles();
    // The widths of the upper list's columns kept for the chosen model.
    void ColonnesRetaillees();
    void AppliquerModele(TVyxStringList* liste);
    void RemettreNombresLignes();

private:
    void DeclarerColonnes(PanneauEtapeStatOrientation& p, uint8_t etape);
    void MontrerRessources();
    void Cliquer(PanneauEtapeStatOrientation& p, uint8_t etape, int x, int y);
    void PlacerBoutonsNiveaux();
    void DisposerPanneau(PanneauEtapeStatOrientation& p, int x, int y, int w, int h, bool haut);
public:
    QMetaObject::Connection suiviClasses_;
};

extern TFicheAffichageStatOrientationClasse* FicheAffichageStatOrientationClasse;

void AfficherStatOrientationClasse(QWidget* hote, int32_t argument = 0);
void FermerStatOrientationClasse();
void ActualiserStatOrientationClasse(int32_t argument = 0);
void RetaillerStatOrientationClasse();
// The refresh behind the wait window.
void RecalculerStatOrientationClasse();
bool StatOrientationClasseAffichee();

// What outlives the screen: the list mode (0 classes, 1 teachers) and the chosen model (record
// number, 0 none).
int ModeListeStatOrientation();
uint32_t ModeleChoisiStatOrientation();
void DefinirModeleChoisiStatOrientation(uint32_t modele);
// The width of a rubrique for the display size (0 to 9) as the lists use it: the one kept during
// the run, else the model's.
uint32_t LargeurRubriqueStatOrientation(const ModeleOrientation& m, uint32_t modele, int rubrique, int taille);
int TailleAffichageStatOrientation();

void InitialiserAffichageStatOrientationClasse();
void FinaliserAffichageStatOrientationClasse();

} // namespace tvl
