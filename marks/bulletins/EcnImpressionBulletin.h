#pragma once
// The printing sheet of the report-cards tab: the classes list and the pupils panel docked beside
// it, a title counting the pupils chosen, the base's options on which subject lines the cards print
// (kept in the base's parameters, written at each change) and the button that runs the main menu's
// print command. Nothing is handed to the printing: it reads the current selection and the options.
#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tvl {

// The flag of the options block that a check box's tag stands for: tags 0 to 6 the services'
// boxes (even bytes 0 to 12), 7 to 13 the sub-services' (odd bytes 1 to 13), 14 to 17 bytes 15
// to 18; -1 for any other tag.
int OctetOptionDuTag(int tag);
// The byte of the two annotation radios.
constexpr int kOctetAnnotations = 14;
constexpr int kNombreCasesOptions = 18;

class TFicheImpressionBulletin : public QWidget {
public:
    TFicheImpressionBulletin();

    QWidget* PanelImpressionBulletin = nullptr;
    // The sheet's left column: the classes list above the pupils panel.
    QWidget* PanelListesImpression = nullptr;
    QLabel* PanelTitreImpression = nullptr;
    QWidget* PanelFenetreImpression = nullptr;
    QGroupBox* GroupBoxServices = nullptr;
    QGroupBox* GroupBoxSousServices = nullptr;
    QGroupBox* GroupBoxAnnotations = nullptr;
    QGroupBox* GBCoefficientZero = nullptr;
    QGroupBox* GBSansAppreciation = nullptr;
    // The check boxes by tag.
    std::array<QCheckBox*, kNombreCasesOptions> CasesOptions{};
    QRadioButton* RBAnnotation = nullptr;
    QRadioButton* RBSansAnnotation = nullptr;
    QPushButton* BtnImprimer = nullptr;

    // The controls from the base's options.
    void LireOptions();
    // The groups one under the other at the panel's height.
    void PanelFenetreImpressionPreResize();

private:
    void StockerOption(int octet, bool valeur);
    std::array<QGroupBox*, 5> Groupes() const;
};

// The instance while the sheet is shown or waiting in the open-forms registry.
extern TFicheImpressionBulletin* FicheImpressionBulletin;

void AfficherImpressionBulletins(QWidget* hote);
void RetirerImpressionBulletins();
void ActualiserImpressionBulletins();
void RedimensionnerImpressionBulletins();
// The title after every change of the pupils panel's selection.
void ActualiserTitreImpressionBulletins();
bool ImpressionBulletinsAffichee();

void InitialiserEcranImpressionBulletins();
void FinaliserEcranImpressionBulletins();

} // namespace tvl
