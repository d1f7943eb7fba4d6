#pragma once
// Le petit calendrier modal où de nombreux écrans demandent une date. Cinq dispositions (modes 0 à 4)
// ajoutent au calendrier un bouton "Aucune date", un bouton "Immédiat", deux choix d'affectation ou deux
// lignes de commentaire. La date rendue vaut 0 pour aucune date et 1 pour immédiat.
#include <QCalendarWidget>
#include <QRadioButton>
#include <functional>
#include <string>

#include "controls/VclPanel.h"
#include "foundation/DateHeure.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheChoixDate : public vcl::TForm {
public:
    TFicheChoixDate();

    QCalendarWidget* Calendrier;
    TVyxPanel* PanelAucune;
    vcl::TButton* BtnOk;
    vcl::TButton* BtnCancel;
    TVyxPanel* Bouton1;
    TVyxPanel* PanelCoches;
    vcl::TLabel* LabelTitreCoche;
    QRadioButton* Coche1;
    QRadioButton* Coche2;
    TVyxPanel* PanelComment;
    vcl::TLabel* Comment1;
    vcl::TLabel* Comment2;

    TDateTime DateChoisie = 0;
    int32_t CocheChoisie = 0;

    void BtnOkClick();
    void PanelAucuneClick();
    void Bouton1Click();
    void CocheMouseUp(int32_t tag);
    TDateTime DateCalendrier() const;
    // Faux quand la date est hors des bornes du calendrier.
    bool DefinirDateCalendrier(TDateTime d);
};

extern TFicheChoixDate* FicheChoixDate;

bool PreparerFicheChoixDate(const std::string& titre, vcl::TPoint position, int32_t mode, TDateTime dateMin,
                            TDateTime dateMax, const std::string& commentaire1, const std::string& commentaire2);
bool ChoisirDate(const std::string& titre, vcl::TPoint position, TDateTime& date, TDateTime dateMin, TDateTime dateMax,
                 int32_t mode, const std::string& commentaire1 = {}, const std::string& commentaire2 = {});
// Pose le calendrier dans les écrans des couches du dessous qui en demandent un.
void InitialiserChoixDateEcrans();
bool ChoisirDateAvecCoche(const std::string& titre, vcl::TPoint position, TDateTime& date, TDateTime dateMin,
                          TDateTime dateMax, int32_t& coche, int32_t mode);
// Le calendrier et sa portée : « à toutes les classes cochées » (1) ou « aux classes sélectionnées » (2).
bool ChoisirDateEtPortee(const std::string& titre, vcl::TPoint position, TDateTime& date, int32_t& portee);

} // namespace tvl
