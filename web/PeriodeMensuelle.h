#pragma once
// The month and week picker of the web screens: never shown itself, its two panels are moved into
// panels of the screen that uses it. A picker made without a period shares one remembered period with
// every other such picker, so the screens reopen on the month last chosen.
#include <QComboBox>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/VclBtns.h"
#include "controls/VclPanel.h"
#include "foundation/DateHeure.h"
#include "platform/vcl/Forms.h"

namespace tvl {

using TRappelPeriodeMensuelle = std::function<void(int annee, int mois, int semaine)>;

// The entries of the month list from the range's first month to its last: "Septembre 2026".
std::vector<std::string> MoisDePeriodeMensuelle(TDateTime premiere, TDateTime derniere);
// The entries of the week list of a month: from the Monday of the week holding the 1st, while the
// Monday lies in the month (the first week always): "Du 28 sept. au 4 oct.".
std::vector<std::string> SemainesDePeriodeMensuelle(int annee, int mois);
// The period brought inside the range: before it, the first month and week 1; after it, the last.
void BornerPeriodeMensuelle(TDateTime premiere, TDateTime derniere, int& annee, int& mois, int& semaine);

// The period shared by the pickers made without one; the current month and week 1 at start.
struct PeriodeMensuelleRetenue {
    int annee = 0, mois = 0, semaine = 1;
};
PeriodeMensuelleRetenue& PeriodeRetenue();

class TFichePeriodeMensuelle : public vcl::TForm {
public:
    // With year, month and week all 0 the remembered period is taken and every change written back.
    TFichePeriodeMensuelle(QWidget* owner, QWidget* hoteMois, QWidget* hoteSemaine, TDateTime premiere,
                           TDateTime derniere, int annee, int mois, int semaine, TRappelPeriodeMensuelle rappel);
    ~TFichePeriodeMensuelle() override;

    TVyxPanel* PanelPeriodeMensuelle;
    TVyxSpeedButton* BoutonDecMois;
    QComboBox* ComboPeriodeMensuelle;
    TVyxSpeedButton* BoutonIncMois;
    TVyxPanel* PanelPeriodeHebdomadaire;
    TVyxSpeedButton* BoutonDecSemaine;
    QComboBox* ComboPeriodeHebdomadaire;
    TVyxSpeedButton* BoutonIncSemaine;

    int AnneeChoisie() const { return annee_; }
    int MoisChoisi() const { return mois_; }
    int SemaineChoisie() const { return semaine_; }

    void ComboPeriodeMensuelleChange();
    void BoutonDecMoisClick();
    void BoutonIncMoisClick();
    void ComboPeriodeHebdomadaireChange();
    void BoutonDecSemaineClick();
    void BoutonIncSemaineClick();

private:
    void RemplirSemaines();
    void Signaler();
    TDateTime premiere_, derniere_;
    int annee_ = 0, mois_ = 0, semaine_ = 1;
    bool avecSemaine_ = false, retenir_ = false, remplissage_ = false;
    TRappelPeriodeMensuelle rappel_;
    QPointer<TVyxPanel> gardeMois_, gardeSemaine_;
};

} // namespace tvl
