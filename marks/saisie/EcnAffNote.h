#pragma once
// The marks screen: the marks of one teaching service, one row per pupil and one column per test,
// the pupils' averages, bonus, rank and count at the left and the class averages in a strip under
// the grid. Docked in the marks tab beside the service chooser; every mark typed is written at once
// and the row and the class strip are computed again by the marks model.
#include <array>
#include <cstdint>
#include <string>

#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "marks/saisie/TvlAffNote.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class QComboBox;

namespace tvl {

class TFicheAffichageNote : public vcl::TForm {
public:
    TFicheAffichageNote();
    ~TFicheAffichageNote() override;

    TVyxPanel* PanelNote;
    TVyxPanel* PanelTitre;
    vcl::TButton* BtnCreer;
    TVyxPanel* PanelTitreNote;
    vcl::TButton* BtnOrdreChronologique;
    vcl::TButton* BtnOrdreChronologiqueInverse;
    vcl::TButton* BtnParametresAffichage;
    vcl::TButton* BtnOutil;
    TVyxPanel* PanelAfficherColonnesSousServices;
    vcl::TButton* BtnAfficherColonnesSousServices;
    TVyxPanel* PanelGrilleNote;
    TVyxSortedStringList* ListeEleves;
    TVyxStringList* ListeMoyennes;
    TVyxPanel* PanelMoyenneClasse;
    vcl::TLabel* LabelMessage;
    TVyxPanel* StatusBarInfos;
    vcl::TLabel* StatusTexte;
    vcl::TLabel* StatusDevoir;
    TVyxPanel* PanelOptions;
    // The tools panel: its bar with BtnDetacher, and the host of the service sheet under it.
    TVyxPanel* PanelOptionsTop;
    TVyxPanel* PanelOptionsClient;
    vcl::TButton* BtnDetacher;
    TVyxPanel* PanelMessage;
    vcl::TLabel* SBMessage;
    QComboBox* CBTitreEleve;

    GrilleNotes Grille;
    // The service shown (0 none) and what the title and the buttons say of it.
    uint32_t Service = 0;
    bool SaisieAutorisee = false;
    bool AfficherBrute = true;
    std::array<bool, 3> ColonnesPeriodes{};
    bool ColonneBonus = false;
    // The title at the host's size classes 5 and above, 4, and below 4; the one of the host's
    // class is shown, again whenever the host is resized.
    std::array<std::string, 3> TitresNote;
    void FixerTitreNote(const std::array<std::string, 3>& titres);
    void AppliquerTitreNote();

    void ConstruireColonnesNotes();
    void ConstruireBandeMoyennes();
    void DisposerGrilleNotes();
    // The grid row (from the fixed rows) of a work-table row, and back; -1 when none.
    int LigneGrilleDe(size_t ligne) const;
    bool AllerALaLigne(int ligneGrille);
    // The test column index of a declared column number, -1 for another column.
    int ColonneDevoirDuNumero(int numero) const;
    int NumeroPremiereColonneDevoir() const;
    void RepeindreLigneEtBande(int ligneGrille);

    // The service sheet docked in the tools panel, or shown as its own window in detached mode, as
    // the tools button says; FicheServiceIci while this screen holds it.
    void PlacerFicheService();
    void RetirerFicheService();
    bool FicheServiceIci() const { return ficheServiceIci_; }
    // The tools panel shown exactly while the sheet is docked in it, then the screen laid out.
    void SuivreFicheService();
    // The strip's test cells follow the grid's scroll, and the other way round.
    void AlignerDefilement(bool depuisBande);

    void GrilleMouseDown(vcl::TMouseButton b, vcl::TShiftState s, int x, int y);
    void GrilleMouseMove(vcl::TShiftState s, int x, int y);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool ficheServiceIci_ = false;
    bool alignement_ = false;
};

extern TFicheAffichageNote* FicheAffichageNote;

// The screen's state kept between its activations.
struct EtatAffichageNotes {
    bool Ancre = false;
    bool OrdreChronologique = false;
    bool ColonnesSousServices = true;
    std::string NomColonneTri = "NomEleveAffNote";
};
extern EtatAffichageNotes EtatNotes;

void AfficherNotesDansPanneau(QWidget* hote);
void RetirerNotesDuPanneau();
void ActiverAffichageNotes();
void DesactiverAffichageNotes();
void ActualiserAffichageNotes();
void RecalculerAffichageNotes();
void DisposerAffichageNotes();
void ActualiserMessageNotes();

// The edit routines of the test columns and of the bonus column.
void SaisirNoteCellule(TVyxCustomList* liste, int col, int row, bool& continuer, TypeToucheDeValidation& direction);
void SaisirBonusCellule(TVyxCustomList* liste, int col, int row, bool& continuer, TypeToucheDeValidation& direction);

// The colour of the period of that rank in its scheme (1 to 3) in the grid's titles.
vcl::TColor CouleurPeriodeNotes(int rang);

void InitialiserAffichageNotes();
void FinaliserAffichageNotes();

} // namespace tvl
