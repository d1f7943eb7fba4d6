#pragma once
// Les sous-pages des périodes de notation de l'onglet de l'année scolaire : périodes officielles
// (trimestres, semestres, période continue) et périodes personnalisées.
#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/VclSaisie.h"
#include "tables/structure/TvlPeriodes.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tvl {

class TVyxCustomList;
class TVyxStringList;

// La borne `indice` (0 à 5) du tableau des périodes prend la date (sans heure), puis ses voisines
// sont poussées d'un jour pour garder les trimestres et les semestres dans l'ordre ; chaque écriture
// passe par le modificateur journalisé.
void ModifierBornePeriodes(int indice, double date);

// La page des périodes personnalisées se montre ; cachée quand le professeur par défaut de la base
// est connecté.
bool PagePeriodesPersonnaliseesVisible();

class TPagePeriodesNotation : public QWidget {
public:
    explicit TPagePeriodesNotation(QWidget* parent = nullptr);
    // Relit les bornes depuis la base.
    void Actualiser();
    // Une date tapée et pas encore validée dans un des champs est lue et enregistrée.
    void Terminer();

    QGroupBox* GBInfosPeriode;
    QLabel* LabelSaisirDates;
    QLabel *PanelTitreTrimestre, *PanelTrimestre1, *PanelTrimestre2, *PanelTrimestre3;
    QLabel *TitreNotationSemestrielle, *PanelSemestre1, *PanelSemestre2;
    QLabel *TitreNotationContinue, *PanelPeriodeContinue;
    QLineEdit *Edit1trimDebut, *Edit1semDebut, *Edit1ContDebut;
    // Par indice de borne : Edit2trimDebut, Edit3trimDebut, Edit4trimDebut, Edit2semDebut,
    // Edit2semFin, Edit1ContFin.
    TSaisieDate* Bornes[6];
    QGroupBox* GBTypeNotation;
    QRadioButton *BtnTrimestre, *BtnSemestre, *BtnContinue;

    void BorneChange(int indice);
    void BtnTrimestreClick(int tag);

private:
    bool chargement_ = false;
};

class TPageHorsPeriodes : public QWidget {
public:
    explicit TPageHorsPeriodes(QWidget* parent = nullptr);
    ~TPageHorsPeriodes() override;
    // Relit la liste des périodes personnalisées.
    void Actualiser();
    // Les valeurs tapées sur la ligne de création sans que la période existe sont oubliées.
    void Terminer();

    QLabel *Commentaire1, *Commentaire11;
    TVyxStringList* ListePeriodes;
    QPushButton* BtnSupprimerSelection;

    void InitialiserListePeriodes();
    void ActualiserListePeriodes();
    void ActualiserSelectionPeriodes();
    void BtnSupprimerSelectionClick();
    // La période de la ligne de données (1 pour la première) ; 0 quand il n'y en a pas.
    uint32_t PeriodeDeLaLigne(int ligne) const;
    // La période de la dernière ligne choisie ; 0 sans choix.
    uint32_t PeriodeChoisie() const { return periodeChoisie_; }
    // Le nom, le début et la fin tapés sur la ligne de création.
    const Periode& PeriodeEnCreation() const { return enCreation_; }

private:
    bool AllerALaLigne(int row) const;
    void EffacerPeriodeEnCreation();
    void Supprimer(uint32_t periode);
    void SaisirNom(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void SaisirDebut(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void SaisirFin(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void SaisirNiveaux(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);

    Periode enCreation_{};
    uint32_t periodeChoisie_ = 0;
};

// Ce que la fermeture de l'onglet de l'année scolaire demande aux deux pages (nulles : rien).
void FermerPeriodesNotation(TPagePeriodesNotation* officielles, TPageHorsPeriodes* personnalisees);

} // namespace tvl
