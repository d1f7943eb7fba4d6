#pragma once
// The list of the absence mail merge, the part of its screen that shows the rows (one absence,
// lateness or missed meal each, a header row per pupil in mode 4) and where the user decides, event
// by event, whether a letter or an SMS goes out, with which template, by which due date, and whether
// the event is settled. A decision is written at once into the event's own record and mirrored into
// its row; the list keeps nothing of its own but the sort pairs and the selected events, which survive
// rebuilds and openings.
#include <QMenu>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/LongSet.h"

namespace tvl {

// The sort columns (primary, secondary) of modes 2 and 3 together, of mode 1 and of mode 4.
struct PaireTriPublipostage {
    std::string Primaire, Secondaire;
};
extern std::array<PaireTriPublipostage, 3> TriPublipostage;
PaireTriPublipostage& TriDuModePublipostage(uint8_t mode);
// Per kind (absences, lateness, missed meals), the events whose rows are selected.
extern std::array<LongSet, 3> EvenementsSelectionnes;

// Accepted letter-template categories (bit n for category n) for a row of that kind, or for several
// rows (genre > 2).
uint32_t CategoriesLettresPublipostage(uint8_t mode, uint8_t genre);

// The commands on the rows, outside the list: each gathers the events of the rows it counts in three
// sets and calls the event tables' set routines once each. False when it found no row to change.
bool CocherLignesUrgentesPublipostage(bool valeur, bool sms);
bool CocherToutesLesLignesPublipostage(bool valeur, bool sms);
// The rows at those display positions (from 1).
bool CocherLignesPublipostage(const std::vector<uint32_t>& positions, bool valeur, bool sms);
void ReglerLignesPublipostage(const std::vector<uint32_t>& positions);
void ModifierLettreTypeLignesPublipostage(const std::vector<uint32_t>& positions, uint32_t lettre);
void ModifierEcheanceLignesPublipostage(const std::vector<uint32_t>& positions, double echeance);
void ModifierSMSTypeLignesPublipostage(const std::vector<uint32_t>& positions, uint32_t smsType);
// The due-date calendar at that point (screen coordinates), on the event's due date when it is a
// date not before today, else on today, today the earliest; the date chosen (1 at once, 0 none).
bool ChoisirEcheancePublipostage(const QPoint& coin, double echeance, double& date);
// The letter (sms false) or SMS flag of the row's event turned to the opposite of its stored value
// and mirrored in the row; false on a header row, on an SMS the row's guardians refuse, or on an
// event that is gone.
bool BasculerCochePublipostage(uint32_t position, bool sms);
// The settled mark of the row's event turned; false on a header row.
bool BasculerRegleePublipostage(uint32_t position);

class TListePublipostage : public TVyxPanel {
public:
    explicit TListePublipostage(QWidget* parent = nullptr);
    ~TListePublipostage() override;

    TVyxSortedStringList* ListePublipostage;
    QMenu* PopUpMultiSelection;

    // The screen's refresh, which rebuilds the rows; the list's own rebuild until a screen hosts it.
    std::function<void()> ActualiserListePublipostage;
    // Told after a tick, with the counts of ticked letters and SMS, so that the screen enables its
    // launch buttons.
    std::function<void(uint32_t courriers, uint32_t sms)> SurCompteurs;
    // The contacts panel is shown beside the list (the reason and follow-up columns are narrower).
    bool AvecContacts = false;

    // The columns of the current mode, the sort cursors on the mode's pair.
    void DeclarerColonnesPublipostage();
    // The rows again for the current mode and criteria, sorted by the mode's pair, then the
    // remembered events selected again.
    void Reconstruire();
    void ReselectionnerLignesPublipostage();
    void PanelListesPostResize(int largeurDisponible);

    void CocherLignesUrgentes(bool valeur, bool sms);
    void CocherToutesLesLignes(bool valeur, bool sms);
    void CocherLignesSelectionnees(bool valeur, bool sms);
    void ReglerLignesSelectionnees();
    void ModifierLettreTypeLignesSelectionnees();
    void ModifierEcheanceLignesSelectionnees();
    void ModifierSMSTypeLignesSelectionnees();

    void RemplirPopUpMultiSelection(int genre);
    void AfficherPopUp(int x, int y, int genre);
    void ClickerPopUpMultiSelection(int tag);
    void BtnAfficherPopUpClick();

    void ListePublipostageSurTrierColonnes();
    void ListePublipostageSurSelection();
    void ListePublipostageMouseUp(int x, int y);
    void ListePublipostageMouseMove(int x, int y);

    // The cell actions, on a grid row (the two title rows first).
    void ModifierCelluleReglee(int row);
    void ModifierCelluleEcheance(int row);
    void ModifierCelluleLettreType(int row);
    void ModifierCelluleSMSType(int row);
    // The follow-ups of the row's event, the details of the row's absence, in the information window.
    void OuvrirSuivisLigne(int row);
    void OuvrirDetailAbsenceLigne(int row);

    // Told after the selection changed, the rows table on the first selected row (the contacts
    // panel follows that row's pupil).
    std::function<void()> SurSelectionChangee;

    // Display positions (from 1) of the selected rows, in ascending order.
    std::vector<uint32_t> LignesSelectionnees() const;

private:
    void Compteurs();
    bool Consultation() const;
    vcl::TPoint PointDuPopUp(int x) const;
    void ReecrireEtRepeindre();
    int OuvrirInfosLigne(int row, const char* colonne, int genreInfos);
};

void InitialiserListePublipostage();
void FinaliserListePublipostage();

} // namespace tvl
