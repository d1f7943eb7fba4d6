#pragma once
// The entry panel of the item selected in the news list: message, optional question, publication
// period and audience, and the check that validates it for publication. Every change is written at
// once, to the item and to the list's row.
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "controls/TexteRicheCorrige.h"
#include "controls/VclBtns.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "web/ListeInfosDiversesPourSaisies.h"
#include "web/PeriodesInfosDiverses.h"

namespace tvl {

class TFicheAffInternetSaisiesInformationsDiverses : public vcl::TForm {
public:
    TFicheAffInternetSaisiesInformationsDiverses();
    ~TFicheAffInternetSaisiesInformationsDiverses() override;

    TVyxPanel* PanelSaisie;
    TVyxPanel* EditTitre;
    TTexteRicheCorrige* EditCorpsMessage;
    TVyxPanel* EditSignataire;
    QGroupBox* GroupBoxReponse;
    vcl::TCheckBox* CheckBoxReponse;
    QRadioButton* RadioButtonOuiNon;
    QRadioButton* RadioButtonEnumere;
    QRadioButton* RadioButtonTextuelle;
    vcl::TButton* ButtonEnumere;
    TVyxPanel* PanelEnumere;
    vcl::TLabel* LabelEnumere;
    vcl::TLabel* LabelOptionEnumere;
    TVyxPanel* EditTitreQuestion;
    TVyxPanel* EditTailleReponse;
    QGroupBox* GroupBoxPublication;
    TListeCalendrier* ComboPeriode;
    vcl::TDateTimePicker* SaisieDateDebut;
    vcl::TDateTimePicker* SaisieDateFin;
    TCustomDomaine* DomainePublication;
    vcl::TButton* ButtonClasse;
    TVyxPanel* PanelPublic;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesSelectionnees;
    vcl::TLabel* LabelGroupes;
    vcl::TLabel* LabelGroupesSelectionnes;
    vcl::TCheckBox* CheckBoxSeraPublie;
    TVyxSpeedButton* BoutonImagePublication;
    vcl::TLabel* LabelChampsObligatoires;

    QImage ImageInfoNonPub, ImageInfoPubAtt, ImageInfoPub;
    bool SaisieAutorisee = false;
    bool EnCours = false;
    bool CorpsEnEdition = false;
    std::unique_ptr<TPeriodePublicationInfoDiverse> Periode;

    void Actualiser(bool visible);
    void AfficherPublication();
    void AfficherPublic();
    void AfficherEnumere();
    void ActualiserCorrecteur();

    void EditTitreClick();
    void CorpsCommence();
    void CorpsTermine();
    void EditSignataireClick();
    void EditTitreQuestionClick();
    void EditTailleReponseClick();
    void CheckBoxReponseClick();
    void RadioButtonOuiNonClick();
    void RadioButtonTextuelleClick();
    void RadioButtonEnumereClick();
    void ButtonEnumereClick();
    void ButtonClasseClick();
    void CheckBoxSeraPublieClick();
    void PeriodeModifiee(const PeriodeDates& periode);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The row selected and the item under the items table's cursor; false (the panel emptied, the
    // list giving the notice) when another station deleted it.
    bool LigneEtItem(LigneInfoDiverseTravail& ligne);
    void ChangerGenre(uint8_t genre);
    void Suivant(uint8_t touche);
    void AfficherGenre(const LigneInfoDiverseTravail* l, bool reponse, bool active);
};

extern TFicheAffInternetSaisiesInformationsDiverses* FicheAffInternetSaisiesInformationsDiverses;

void SaisiesInfosDiversesAncrer(QWidget* panneau);
void SaisiesInfosDiversesRetirer();
// Refills the panel from the selected row; nothing while the body is being typed.
void SaisiesInfosDiversesActualiser(bool visible);
void SaisiesInfosDiversesActualiserCorrecteur();
// The body is being typed in place: the list refuses another selection meanwhile.
bool SaisiesInfosDiversesCorpsEnEdition();
// Title, audience and body filled (the pending audience choice counted while one is open).
bool SaisiesInfosDiversesSaisieComplete();
// The answer list given to the selected item and its row (0 none).
void InformationDiverseAffecterEnumere(uint32_t enumere);

// What the panel and the dialog share: an answer length typed, ignored (false) when not an integer,
// else brought into 10 .. 1000.
bool TailleReponseSaisie(const std::string& texte, int32_t& taille);
// "(" count "/" total ")" of the audience labels; the totals leave out historical classes and the
// unnamed default group.
std::string CompteClassesInfosDiverses(uint32_t nombre);
std::string CompteGroupesInfosDiverses(uint32_t nombre);
// The audience labels of the panel and of the dialog for `classes` classes and `groupes` groups;
// with neither, `panneau` shows the text of `cleAucune`.
void AfficherPublicInfosDiverses(TVyxPanel* panneau, vcl::TLabel* libClasses, vcl::TLabel* compteClasses, vcl::TLabel* libGroupes,
                                 vcl::TLabel* compteGroupes, uint32_t classes, uint32_t groupes, const char* cleAucune);
// The caption of the publication check for a row's state and dates, today being `aujourdhui`.
std::string LibellePublicationInfoDiverse(int32_t etat, double debut, double fin, double aujourdhui);
const char* GlyphePublicationInfoDiverse(int32_t etat, double debut, double fin, double aujourdhui);
double AujourdhuiInfosDiverses();
// The glyphs "InfoPub" and "InfoPubAtt" where the program gives none.
void InscrireGlyphesInfosDiverses();

void InitialiserSaisiesInfosDiverses();
void FinaliserSaisiesInfosDiverses();

} // namespace tvl
