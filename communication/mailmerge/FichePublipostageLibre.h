#pragma once
// The free mail merge's dialog: one letter for each chosen recipient of the resource list the main
// window shows (pupils of the pupils, classes or groups list, teachers, guardians, internship
// supervisors, staff, inspectors), from a template of the kind's categories chosen in a list or from
// a letter written on the spot (and maybe saved as a template); previewed, printed, or printed and
// mailed. Closed with OK it runs the production behind the interruptible wait window.
#include <QByteArray>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/LongSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace tvl {

class TCadrePublipostageLibre;
class TCourrierHtml;
class TVyxPanel;
class TVyxSortedStringList;

class TFichePublipostage : public vcl::TForm {
public:
    TFichePublipostage();
    ~TFichePublipostage() override;

    uint8_t GenreDestinataire = 0;
    uint8_t ModeDestinataires = 0;
    int VueEleves = 0;  // 3 classes, 4 groups, 5 pupils, 0 another view
    uint32_t LettreTypeChoisie = 0;
    std::unique_ptr<TCourrierHtml> CourrierMail;
    const LongSet* ListeTransmise = nullptr;
    bool DestinataireSansDroit = false;
    bool CourrierLibre = false;
    QByteArray FluxCourrierLibre;
    // The mail session opened by "Imprimer / Mailer": the run may mail.
    bool AvecCourriel = false;
    // The template the free letter was saved as, 0 while unsaved.
    uint32_t LettreTypeEnregistree = 0;
    // The templates listed: label and record, by label.
    std::vector<std::pair<std::string, uint32_t>> Modeles;

    TVyxPanel* PanelHaut;
    QGroupBox* GroupBoxChoixEleve;
    QRadioButton *RdBtnSelection, *RdBtnExtrait, *RdnBtnElevesSelectionnes, *RdBtnTousLesEleves;
    TVyxPanel* Panel1;
    QLabel* LabelImprimante;
    QLabel* LabelNomImprimante;
    QLabel* LabelNCopie;
    QComboBox* ComboBoxNCopie;
    vcl::TButton* BtnConfigurer;
    TVyxPanel* Panel2;
    QGroupBox* GroupBoxCourrier;
    TVyxSortedStringList* ListeModeleCourrier;
    vcl::TButton* BtnRedigerAutreCourrier;
    QPlainTextEdit* MemoInfo;
    TVyxPanel* PanelFrame;
    TCadrePublipostageLibre* FrameCourrierLibre = nullptr;
    vcl::TButton *BtnFermer, *BtnApercu, *BtnImprimer, *BtnImprimerMailer;
    vcl::TButton *BitBtnChoisirLettreType, *BitBtnAnnuler, *BitBtnEnregistrerLettreType;

    void RemplirListeModeles(uint32_t categories);
    void ListeModeleCourrierSurSelection();
    void RdBtnSelectionMouseUp(int tag);
    void BtnConfigurerClick();
    void BtnRedigerAutreCourrierClick();
    void BitBtnChoisirLettreTypeClick();
    void BitBtnEnregistrerLettreTypeClick();
    void BtnApercuClick();
    void BtnImprimerClick();
    void BtnImprimerMailerClick();
    void FormClose();
    bool DestinatairesOntEmail();
    bool ImprimanteInstallee() const { return imprimante_; }

private:
    void Preparer();
    void DeclarerColonnes();
    void CopierLettreLibre();
    void PlacerBoutons();
    // The note beside the list: choose a template, or none of the kind exists.
    void DireModeles();
    bool imprimante_ = false;
    size_t ligne_ = 0;  // the list's pointer: the row its painters read
    size_t sauve_ = 0;
};

// Opens the dialog over the resource view shown, the set handed on to each pupil's merge.
void LancerPublipostageLibre(const LongSet& liste);

// The edit menu's "Publipostage" on the resource lists.
void InscrireBoutonPublipostageLibre();

} // namespace tvl
