#pragma once
// The agenda page of the web tab: a month grid where each event is a coloured bar on one line of
// every day it spans, the month picker, and the modal entry of one event.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/web/AgendaEvenements.h"
#include "web/TableauMensuel.h"

namespace tvl {

class TFichePeriodeMensuelle;

void AfficherAgendaInternet(QWidget* hote);
void MasquerAgendaInternet();
void SaisirAgendaInternet();
void SupprimerAgendaInternet();
bool CreerAgendaInternetPossible();
bool ModifierAgendaInternetPossible();
bool SupprimerAgendaInternetPossible();

// A time typed in place: its two-digit text when it is a whole number from 0 to the maximum (23 for an
// hour, 59 for a minute), else false.
bool ValeurHeureAgenda(const std::string& tape, int maximum, std::string& affichee);
// After a start change (debutChange) or an end change: an end before the start takes the start's
// hour and minute, or the start the end's.
void ControlerHeureAgenda(bool debutChange, int& heureDebut, int& minuteDebut, int& heureFin, int& minuteFin);
// The refusal of a creation or a move, as the grid shows it ("\n\r" between its two lines).
std::string MessageRefusEvenementAgenda(bool existant, double debut, double fin, const PlacementEvenementAgenda& p);

class TFicheAffInternetAgenda;

// The agenda's month grid: lunch column only, five lines a day, list mode.
class TTableauAgenda : public TTableauMensuel {
public:
    TTableauAgenda(QWidget* parent, const ParametresTableauMensuel& p, TFicheAffInternetAgenda* fiche);
    void RemplirElements() override;
    void SaisirElement() override;
    void MettreAJourBoutons() override;
    void MouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y) override;

    // The events of the last fill, in start-date order, and those that found no line.
    const std::vector<LigneEvenementAgenda>& Evenements() const { return evenements_; }
    const std::vector<LigneEvenementAgenda>& SansLigne() const { return sansLigne_; }
    // The events without a line marked in the band of that day: their first day, or the grid's first
    // day for those begun before it.
    std::vector<LigneEvenementAgenda> SansLigneDuJour(TDateTime jour) const;
    const LigneEvenementAgenda* EvenementDe(uint32_t numero) const;
    void OublierClicBande() { clicBande_ = false; }

protected:
    void DessinerBandeJour(vcl::TCanvas& c, const vcl::TRect& bande, TDateTime date) override;

private:
    // The entry of the selected event (or a new one on the selected day) and its writing.
    void SaisirEtEnregistrer();
    void ListerSansLigne(TDateTime jour);

    TFicheAffInternetAgenda* fiche_;
    std::vector<LigneEvenementAgenda> evenements_, sansLigne_;
    bool clicBande_ = false;
};

class TFicheAffInternetAgenda : public vcl::TForm {
public:
    TFicheAffInternetAgenda();
    ~TFicheAffInternetAgenda() override;

    TVyxPanel* PanelAgenda;
    TVyxPanel* TitreInternetAgenda;
    vcl::TLabel* LabelNonPublie;
    vcl::TLabel* LabelTitre;
    vcl::TLabel* LabelPeriode;
    TVyxPanel* PanelPeriode;
    TVyxPanel* PanelBoutons;
    vcl::TButton* BoutonCreer;
    vcl::TButton* BoutonModifier;
    vcl::TButton* BoutonSupprimer;

    QPointer<TTableauAgenda> Tableau;
    QPointer<TFichePeriodeMensuelle> Periode;

    void FormCreate();
    void PanelAgendaPreResize();
    void BoutonCreerClick();
    void BoutonModifierClick();
    void BoutonSupprimerClick();
    void CreerTableau();
    void LibererTableau();
    // The buttons' row laid out in the panel's width.
    void PlacerTitre();
};

extern TFicheAffInternetAgenda* FicheAffInternetAgenda;

class TFicheAffInternetSaisieEvenement : public vcl::TForm {
public:
    TFicheAffInternetSaisieEvenement();
    ~TFicheAffInternetSaisieEvenement() override;

    TVyxPanel* PanelSaisieMenu;
    TVyxPanel* EditTitre;
    vcl::TDateTimePicker* SaisieDateDebut;
    vcl::TDateTimePicker* SaisieDateFin;
    TVyxPanel* EditDebutHeure;
    TVyxPanel* EditDebutMinute;
    TVyxPanel* EditFinHeure;
    TVyxPanel* EditFinMinute;
    vcl::TCheckBox* CheckBoxSansHoraire;
    TVyxPanel* PanelCouleur;
    TVyxPanel* PanelMemo;
    vcl::TLabel* EditCommentaire;
    TVyxPanel* PanelPublicConcerne;
    vcl::TButton* ButtonClasse;
    TVyxPanel* PanelClasseGroupe;
    vcl::TLabel* LabelClasses;
    vcl::TLabel* LabelClassesSelectionnees;
    vcl::TLabel* LabelGroupes;
    vcl::TLabel* LabelGroupesSelectionnes;
    vcl::TButton* ButtonProfesseur;
    TVyxPanel* PanelProfesseur;
    vcl::TLabel* LabelProfesseurs;
    vcl::TLabel* LabelProfesseursSelectionnees;
    vcl::TCheckBox* CheckBoxPublie;
    TVyxSpeedButton* BoutonImagePublication;
    vcl::TButton* ButtonValider;
    vcl::TButton* ButtonAnnuler;

    QImage ImageInfo, ImageInfoNonPub;
    uint32_t Evenement = 0, IdentEvenement = 0;
    bool Modifiable = false;
    std::string Titre, Commentaire;

    void EditTitreMouseUp();
    void ControlerHeure(bool debutChange);
    void EditDebutHeureMouseUp();
    void EditDebutMinuteMouseUp();
    void EditFinHeureMouseUp();
    void EditFinMinuteMouseUp();
    void EditCommentaireMouseUp();
    void CheckBoxSansHoraireClick();
    void PanelCouleurClick();
    void ButtonValiderClick();
    void ButtonAnnulerClick();
    void SaisieDateDebutChange();
    void SaisieDateFinChange();
    void ButtonClasseClick();
    void ButtonProfesseurClick();
    void CheckBoxPublieClick();

    // The classes and groups, then the teachers, shown; with no counts for a new event.
    void AfficherPublic(bool sansCompte);
    // The dialog's values, as the table writes them.
    SaisieEvenementAgenda Valeurs() const;
    void AfficherTitre();
    void AfficherCommentaire();
    void AfficherGlyphe();

private:
    // An hour or a minute typed over its panel; true when the entry ended by moving on.
    bool SaisirHeure(TVyxPanel* panel, int maximum, bool debut);
    bool sansCompte_ = false;
};

extern TFicheAffInternetSaisieEvenement* FicheAffInternetSaisieEvenement;

// The entry of one event (0: a new one on that date): the modal result of the dialog.
int32_t SaisirEvenement(uint32_t evenement, TDateTime date);

void InitialiserAgendaInternet();
void FinaliserAgendaInternet();

} // namespace tvl
