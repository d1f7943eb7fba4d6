#pragma once
// The guidance entry screen: for the pupils of the current selection, the family requests of both
// steps with the council's answer to each, the council opinion and decision, the definitive decision
// after an appeal and the effective orientation, in eight lists. With several pupils a cell shows a
// value only when all of them share it. View 1 of the guidance area's chooser, and the page
// "Fiche Orientation" of the pupil file, for the file's pupil.
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "tables/orientation/SaisieOrientation.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace tvl {

// The eight lists, in this order.
enum ListeOrientation : int {
    kListeDemandeFamilleT2,
    kListeReponseT2,
    kListeDemandeFamilleT3,
    kListeReponseT3,
    kListeAvisConseil,
    kListeDecisionConseil,
    kListeDecisionDefinitive,
    kListeOrientationEffective,
    kNombreListesOrientation
};
// The role of a column.
enum class RoleColonneOrientation {
    Orientation,
    Nature,
    Specialite,
    Option,
    Commentaire,
    Etablissement,
    Zone,
    Reponse
};

class TFicheAffichageSaisieOrientation : public vcl::TForm {
public:
    explicit TFicheAffichageSaisieOrientation(QWidget* owner = nullptr);
    ~TFicheAffichageSaisieOrientation() override;

    TVyxPanel* PanelAffichageOrientation;
    QLabel* PanelTitreOrientation;
    // In the title, right: the floating photo of the first selected pupil shown or hidden.
    QToolButton* BtnPhoto;
    QWidget* PanelFenetreOrientation;
    QWidget* PanelsInfosEleve;
    QLabel* LabelTitreAP;
    QLabel* LabelClasseAP;
    QLabel* LabelFormationAP;
    QLabel* LabelOptionsAP;
    // The previous year's establishment, hidden when it is this year's.
    QLabel* LabelEtab;
    QLabel* LabelTitre;
    QLabel* LabelFormation;
    QLabel* LabelClasse;
    QLabel* LabelOptions;
    QLabel* LabelAbsence;
    QScrollArea* ScrollBox1;
    QWidget* PanelListes;
    // The labels over the columns and left of the lists.
    struct TitreColonne {
        QLabel* Libelle;
        int Liste;
        std::string Colonne;
    };
    std::vector<TitreColonne> TitresColonnes;
    std::vector<std::pair<QLabel*, int>> TitresListes;
    // The panels "1" to "4" left of the rows of each family list, by list (first step, second step).
    std::array<std::array<QLabel*, 4>, 2> NumerosRangees{};
    QGroupBox* GroupBoxT2;
    QGroupBox* GroupBoxT3;
    QGroupBox* GroupBoxAppel;
    QWidget* PanelOrientationEffective;
    QWidget* PanelReport;
    QCheckBox* CBAppel;
    QPushButton* BtnReport;
    std::array<TVyxSortedStringList*, kNombreListesOrientation> Listes{};

    // What the lists show: the selected pupils (the first one loaded in the working record) and the
    // level of the first selected class.
    std::vector<uint32_t> Eleves;
    std::vector<ImageOrientationEleve> Images;
    uint32_t NumeroClasse = 0;
    uint32_t Niveau = 0;
    bool Remplissage = false;
    // The row last selected or edited (list, wish from 1): its orientation is the screen's current one.
    int ListeCourante = -1;
    uint32_t VoeuCourant = 0;
    // One pupil: his second-step wish 1 differs from his council opinion in its orientation, nature,
    // speciality or option.
    bool OrientationDiffere = false, NatureDiffere = false, SpecialiteDiffere = false, OptionDiffere = false;
    // The hint of a cell: a comment's whole text, or the difference for row 0 of the second step.
    std::string BulleCellule(int liste, const std::string& colonne, int rangee) const;

    // The kind of a list and the wish of its row (from 0).
    static uint8_t GenreListe(int liste);
    static int LignesListe(int liste);
    void Recharger();
    void Remplir();
    void Invalider();
    bool SaisieInterdite() const;
    // The text a cell shows, with whether it is greyed; what the lists draw.
    std::string TexteCellule(int liste, RoleColonneOrientation role, int rangee, bool& grise) const;
    // The edit of a cell: the preconditions, its picker, the change for every pupil.
    void Editer(int liste, RoleColonneOrientation role, int rangee);
    void SupprimerRangee(int liste, int rangee);
    void CocherAppel();
    void Reporter();
    void BtnPhotoClick();
    void Disposer();
};

extern TFicheAffichageSaisieOrientation* FicheAffichageSaisieOrientation;

void ActiverSaisieOrientation(QWidget* hote, int32_t argument);
void DesactiverSaisieOrientation();
void ActualiserSaisieOrientation();
void RedimensionnerSaisieOrientation();
// What the guidance settings pages preselect when they open beside a shown entry screen: the level of
// its class, and the orientation of its current row (the first selected pupil's); 0 without.
bool SaisieOrientationAffichee();
uint32_t NiveauSaisieOrientation();
uint32_t OrientationCouranteSaisieOrientation();

void InitialiserAffichageSaisieOrientation();
void FinaliserAffichageSaisieOrientation();

} // namespace tvl
