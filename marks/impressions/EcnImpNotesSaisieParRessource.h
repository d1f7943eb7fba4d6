#pragma once
// The marks tables printout: for each service chosen on the panel (the selected rows of the service
// chooser, every service of its list, or every service of the base), the table of its pupils'
// marks as the marks screen shows it, cut into pages across and down (TableauxNotesImpression.h).
// The listing of the marks view (by subject, teacher, class, group, or class and group) is the
// printout's mode, each with its own stored options. The print command opens it while the marks
// screen is shown; the screen shows the same grid afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "marks/impressions/TableauxNotesImpression.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace tvl {

class TQRVCLImprimante;

// The stored options, with their defaults.
struct OptionsImpNotesSaisie {
    bool BAlternerCouleurFond = false;
    bool BSousMatiereDevoir = true;
    bool BMatiereDevoir = false;
    bool BCoeffDevoir = true;
    bool BDevoirFacultatif = true;
    bool BCommentaireDevoir = true;
    bool BTableauVierge = false;
    bool BMoyennesEleves = true;
    bool BServicesSansDevoir = false;
    bool BTableauAvecDonnees = true;
    bool BCompleterColVides = false;
    bool BElargirColonnes = false;
    int32_t IdxCBoxNbMaxColParPage = 19;
};

// The options tree of a mode (1 subjects, 2 teachers, 3 classes, 4 groups, other class and group);
// null for the class-and-group listing outside the default teacher's mode.
const char* NomImpressionNotesSaisie(uint8_t mode);

class TFicheImpNotesSaisieParRessource : public vcl::TForm {
public:
    explicit TFicheImpNotesSaisieParRessource(QWidget* owner = nullptr);
    ~TFicheImpNotesSaisieParRessource() override;

    // Set at creation when the listing has nothing to print.
    std::string Erreur;
    uint8_t Mode = 0;
    OptionsImpNotesSaisie Options;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptionDeListe = nullptr;
    QGroupBox* GroupBoxTitreDevoir = nullptr;
    QGroupBox* GroupBoxOptionDuTableau = nullptr;
    QLabel* LabelNbMaxColParPage = nullptr;
    QLabel* LabelGestionColonnes = nullptr;
    QCheckBox* CheckBoxAlternerCouleurFond = nullptr;
    QCheckBox* CheckBoxCompleterColVides = nullptr;
    QComboBox* ComboBoxNbMaxColParPage = nullptr;
    QCheckBox* CheckBoxElargirColonnes = nullptr;
    QCheckBox* CheckBoxSousMatiere = nullptr;
    QCheckBox* CheckBoxCoeffDevoir = nullptr;
    QCheckBox* CheckBoxDevoirFacultatif = nullptr;
    QCheckBox* CheckBoxCommentDevoir = nullptr;
    QCheckBox* CheckBoxMatiere = nullptr;
    QCheckBox* CheckBoxServicesSansDevoir = nullptr;
    QCheckBox* CheckBoxMoyennesEleves = nullptr;
    QRadioButton* RadioButtonTabNotesAvecDonnees = nullptr;
    QRadioButton* RadioButtonTabNotesVierges = nullptr;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    // The services of each source, in print order.
    std::vector<uint32_t> ServicesAImprimer(TRessourceImpression source) const;

    // What the last run did, and the services it printed (for the tests).
    ResultatPassage DernierPassage;
    std::vector<uint32_t> ServicesImprimes;
    std::vector<PageImprimeeNotes> Pages;

private:
    void ChargerOptions();
    void MontrerOptions();
    void Remplir(uint32_t lignesParPage);
    void DessinerFixe(const ColonneFixeTableauNotes& colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                      vcl::TCanvas& c, vcl::TRect& rect, const PageImprimeeNotes& page);
    void DessinerDevoir(uint32_t indice, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c,
                        vcl::TRect& rect, const PageImprimeeNotes& page);
    DocumentTableauxNotes lignes_;
    bool noirEtBlanc_ = false;
};

// The print command while the marks screen is shown.
bool LancerImpressionNotesSaisie(bool requeteSeule);

void InitialiserImpNotesSaisieParRessource();
void FinaliserImpNotesSaisieParRessource();

} // namespace tvl
