#pragma once
// The templates sheet of the report-cards tab: two views in one host (the template editor and the
// templates per class and period), chosen by two toggle buttons, the last one remembered.
#include <QWidget>
#include <cstdint>

class QToolButton;

namespace tvl {

extern int VueMaquettesCourante;   // 0 none, 1 the editor, 2 per period
extern int VueMaquettesMemorisee;  // shown at the next opening

class TFicheAffichageMaquetteBulletin : public QWidget {
public:
    TFicheAffichageMaquetteBulletin();
    QWidget* PanelAffichageMaquetteBulletin = nullptr;
    QWidget* PanelBoutonsBulletin = nullptr;
    QToolButton* BtnAffModele = nullptr;
    QToolButton* BtnAffPerso = nullptr;
    void BtnAffichageClick(int tag);
    void PoserBoutons();
};

extern TFicheAffichageMaquetteBulletin* FicheAffichageMaquetteBulletin;

void InitialiserVuesMaquettes();
void ChangerVueMaquettes(int vue, int32_t argument);
void DesactiverVuesMaquettes();
void SelectionnerVueMaquettes(int vue);
void AfficherSectionMaquettes(QWidget* hote);
void RetirerSectionMaquettes();
void ActualiserSectionMaquettes(int32_t argument);
void RedimensionnerSectionMaquettes();

void InitialiserSectionMaquettes();
void FinaliserSectionMaquettes();

} // namespace tvl
