#pragma once
// Le choix de période : un petit panneau ancré dans l'en-tête de l'écran qui filtre par période
// (notes, services, bulletins, résultats, listes, courriers). Une liste de périodes et, pour une
// plage de dates, deux saisies de date ; chaque choix écrit l'état d'affichage partagé des
// périodes, recalcule la sélection et fait rafraîchir la vue courante. Un seul choix existe.
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclObDom.h"
#include "controls/VclPanel.h"
#include "dialogs/PeriodeAffichee.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl {

class TFicheAffichagePeriode : public vcl::TForm {
public:
    explicit TFicheAffichagePeriode(QWidget* owner = nullptr);

    TVyxPanel* PanelPeriode;
    vcl::TLabel* LabelDatesPeriode;
    TVyxPanel* PanelCBPeriode;
    TListeCalendrier* CBPeriode;
    TVyxPanel* PanelDates;
    vcl::TLabel* Label1;
    vcl::TDateTimePicker* SaisieDateDebutPeriode;
    vcl::TLabel* Label2;
    vcl::TDateTimePicker* SaisieDateFinPeriode;

    bool EnMiseAJour = false;
    int32_t IndiceChoixLibre = 0;
    uint8_t GenreAffiche = 3;
    bool DatesVisibles = false;
    uint8_t ModeListe = 0;
    uint8_t GenresProposes = 14;
    bool AfficherLibelleDates = false;

    void FixerModeListe(uint8_t mode);
    void FixerGenresProposes(uint8_t genres);
    void FixerGenreAffiche(uint8_t genre);
    void RemplirListePeriodes();
    void CBPeriodeChange(int i);
    void SaisieDateDebutPeriodeCloseUp();
    void SaisieDateFinPeriodeCloseUp();
    void AfficherSaisieDates(bool visible);

private:
    void ChoisirElement(SelectionPeriode avant);
};

extern TFicheAffichagePeriode* FicheAffichagePeriode;
bool PanelPeriodeAncre();

void AfficherPanelPeriode(QWidget* hote, uint8_t modeListe, bool libelleDates);
// Le démarrage du module : la sélection des périodes reçoit l'onglet courant et le choix ancré.
void InitialiserAffichagePeriode();
void RetirerPanelPeriode();
void DisposerPanelPeriode(bool versLaDroite, bool vertical);
void TexteSelectionPeriode(std::string& texte);
void TexteDatesSelection(const SelectionPeriode& selection, std::string& texte);

} // namespace tvl
