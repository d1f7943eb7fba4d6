#pragma once
// The canteen menus page of the web tab: a month grid of the lunches and dinners with their dishes,
// the month picker, and the modal entry of one meal.
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "web/PeriodeMensuelle.h"
#include "web/TableauMensuel.h"

namespace tvl {

void AfficherMenusInternet(QWidget* hote);
void MasquerMenusInternet();
// The entry of the selected day's meal, as a double click does.
void SaisirMenuInternet();
void SupprimerMenuInternet();
// The state of the screen's three buttons, for the main menu.
bool CreerMenuInternetPossible();
bool ModifierMenuInternetPossible();
bool SupprimerMenuInternetPossible();
// The month shown and the grid's selected week (0: none), for the menus printout; false while the
// page is not shown.
bool PeriodeMenusInternet(int& annee, int& mois, int& semaine);

// The meal of that record number (0: a new one at that date) entered in its dialog: the modal result.
int SaisirRepas(uint32_t repas, double date);

void InitialiserMenusInternet();
void FinaliserMenusInternet();

class TFicheAffInternetMenus;

// The grid of the menus: text mode, six lines a day, one line per dish kind.
class TTableauMenus : public TTableauMensuel {
public:
    TTableauMenus(TFicheAffInternetMenus* ecran, QWidget* parent, const ParametresTableauMensuel& p);

    void RemplirElements() override;
    void SaisirElement() override;
    void MettreAJourBoutons() override;
    void EnregistrerJoursActifs(int repas, JoursTableauMensuel jours) override;

    // The ident of a meal shown, 0 for another number: record numbers are reused.
    uint32_t IdentDuRepas(uint32_t numero) const;

private:
    TFicheAffInternetMenus* ecran_;
    std::map<uint32_t, uint32_t> idents_;
};

class TFicheAffInternetMenus : public vcl::TForm {
public:
    TFicheAffInternetMenus();
    ~TFicheAffInternetMenus() override;

    TVyxPanel* PanelMenus;
    TVyxPanel* TitreInternetMenus;
    vcl::TLabel* LabelTitre;
    vcl::TLabel* LabelPeriode;
    TVyxPanel* PanelPeriode;
    vcl::TCheckBox* CheckBoxMidi;
    vcl::TCheckBox* CheckBoxSoir;
    TVyxPanel* TitreInternetMenusPublie;
    vcl::TLabel* LabelNonPublie;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BoutonCreer;
    vcl::TButton* BoutonModifier;
    vcl::TButton* BoutonSupprimer;
    // Made while the page is shown.
    QPointer<TTableauMenus> Tableau;
    std::unique_ptr<TFichePeriodeMensuelle> Periode;

    void FormCreate();
    void CreerTableauEtPeriode();
    void DetruireTableauEtPeriode();
    void PanelMenusPreResize();
    void CheckBoxClick(vcl::TCheckBox* coche);
    void BoutonCreerClick();
    void BoutonModifierClick();
    void BoutonSupprimerClick();
};
// The screen while shown, else null.
TFicheAffInternetMenus* FicheAffInternetMenus();

class TFicheAffInternetSaisieRepas : public vcl::TForm {
public:
    TFicheAffInternetSaisieRepas();

    vcl::TLabel* LabelTitre;
    vcl::TCustomEdit* EditNom;
    vcl::TLabel *LabelEntree, *LabelPlatPrincipal, *LabelAccompagnement, *LabelBoisson, *LabelFromage, *LabelDessert;
    TVyxPanel *EditEntree, *EditPlatPrincipal, *EditAccompagnement, *EditBoisson, *EditFromage, *EditDessert;
    vcl::TCheckBox* CheckBoxPublie;
    TVyxSpeedButton* BoutonImagePublication;
    vcl::TButton* ButtonValider;
    vcl::TButton* ButtonAnnuler;

    // The meal entered (0 a new one), its ident when the dialog opened, and its date.
    uint32_t Repas = 0, IdentRepas = 0;
    double Date = 0;
    // The resource of the publication glyph shown: "Info" or "InfoNonPub".
    std::string GlyphePublication;

    void EditNomChange();
    void EditEntreeOnClick();
    void EditPlatPrincipalOnClick();
    void EditAccompagnementOnClick();
    void EditBoissonOnClick();
    void EditFromageOnClick();
    void EditDessertOnClick();
    void ButtonValiderClick();
    void ButtonAnnulerClick();
    void CheckBoxPublieClick();
    // The dish list of that kind for the panel; its choice shown on OK.
    void ChoisirPlats(TVyxPanel* panneau, uint8_t plat);
    void MettreAJourValider();
    void MettreAJourGlyphe();
    // The panel's text, its hint the same so that a long list is never cut out of sight.
    static void AfficherPlats(TVyxPanel* panneau, const std::string& texte);

private:
    bool choixOuvert_ = false;
};
// The meal dialog, open or waiting to be freed; null once freed.
TFicheAffInternetSaisieRepas* FicheAffInternetSaisieRepas();

} // namespace tvl
