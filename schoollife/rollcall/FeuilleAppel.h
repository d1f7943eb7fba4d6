#pragma once
// The call sheets: for one day, one sheet per lesson (a course held that day at its hour) with a
// heading naming the class or group, the date, the hours, the subject, the teachers and the room,
// then one line per expected pupil with what the school-life tables already hold for him during
// the lesson (absence, lateness, exclusion, infirmary visit), so that the roll can be called on
// paper. Opened from the attendance menu (the day, half-days, classes and order chosen in its
// panel) or by the print command while the roll call is shown (one sheet for that roll call).
//
// Every pupil of every lesson goes first into a list of lesson rows, sorted in the order asked; the
// printed lines, their texts computed once, go into a line table that the report reads by position.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tvl {

class TQRVCLImprimante;
class TSaisieDate;

// One pupil of one lesson.
struct LeconFeuilleAppel {
    ShortString<30> NomClasseOuGroupe;
    ShortString<30> Salle;
    ShortString<100> Professeurs;
    ShortString<100> Remplacement;
    ShortString<100> NomEleve;
    uint32_t Classe, Groupe, Cours, Eleve, Matiere; // record numbers, 0 none
    uint32_t PlaceDebut, PlaceFin;                  // places in the week: the first slot, just after the last
};

// A pupil is listed once in a class or group at one start: the order of that key.
struct AvantLeconFeuilleAppel {
    bool operator()(const LeconFeuilleAppel& a, const LeconFeuilleAppel& b) const;
};

enum : uint8_t { kLigneFeuilleBlanche = 0, kLigneFeuilleEleve = 1, kLigneFeuilleFermeture = 2 };

// One printed line: a pupil with his four texts and his lesson's heading, a blank line, or the
// line that closes a sheet (its text in Professeurs).
struct LigneFeuilleAppel {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<100> Eleve, Absence, Retard, Exclusion, Infirmerie;
    ShortString<30> NomClasseOuGroupe;
    uint32_t PlaceDebut, PlaceFin;
    ShortString<50> Matiere;
    ShortString<100> Professeurs, Remplacement;
    ShortString<30> Salle;
};

// How a sheet whose last line is line `lignes` ends, P lines a page: no free line, nothing; one,
// the closing line only; two, a blank line and the closing line; three or more, two blank lines,
// the closing line, then (unless it is the last sheet) blank lines to the page end, so that the
// next sheet starts a page.
struct FinFeuilleAppel {
    uint32_t Blanches = 0;
    bool Fermeture = false;
    uint32_t Remplissage = 0;
};
FinFeuilleAppel CalculerFinFeuilleAppel(uint32_t lignes, uint32_t parPage, bool derniere);

// The line table: line number (unique) and pupil name indexes.
class TLignesFeuilleAppel : public TLignesImpression<LigneFeuilleAppel> {
public:
    void Creer() override;
    TTableStockage* Table() const { return table_; }
};

class TFicheImpAbsenceFeuilleAppel : public vcl::TForm {
public:
    // modeAppel: the sheet of the roll call shown, without the option panel.
    explicit TFicheImpAbsenceFeuilleAppel(bool modeAppel, QWidget* owner = nullptr);
    ~TFicheImpAbsenceFeuilleAppel() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QWidget* PanelDonnee = nullptr;
    QLabel* LabelFeuilleAppel = nullptr;
    TSaisieDate* SaisieDate = nullptr;
    QCheckBox* CheckBoxMatin = nullptr;
    QCheckBox* CheckBoxApresMidi = nullptr;
    QLabel* LabelClasses = nullptr;
    QPushButton* BtnSelectionClasses = nullptr;
    QLabel* LabelClassesChoisies = nullptr;
    QCheckBox* CheckBoxParGroupe = nullptr;
    QRadioButton* RadioButtonParClasse = nullptr;
    QRadioButton* RadioButtonParHeure = nullptr;
    QRadioButton* RadioButtonParSalle = nullptr;
    // Left by the creation when the roll call has no row: shown instead of the form.
    std::string Erreur;

    const bool ModeAppel;
    double Date = 0;   // the chosen day, no time
    int IndexTri = 1;  // 1 class, 2 hour, 3 room
    bool Matin = true, ApresMidi = true, AvecGroupe = false;
    // What the last print or preview did.
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void SaisieDateCloseUp();
    void CheckBoxMatinClick();
    void CheckBoxApresMidiClick();
    void CheckBoxParGroupeClick();
    void RadioButtonParClasseClick();
    void RadioButtonParHeureClick();
    void RadioButtonParSalleClick();
    void BtnSelectionClassesClick();
    void AfficherClassesChoisies();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview), 2 (print) and the PDF one; true when the report printed.
    bool Imprimer(bool apercu);

    // The lessons gathered and the lines built, P lines a page, into the line table (created by
    // the caller); the lesson table lives only meanwhile.
    void ConstruireLignes(uint32_t lignesParPage);
    const TLignesFeuilleAppel& Lignes() const { return lignes_; }
    TLignesFeuilleAppel& Lignes() { return lignes_; }

private:
    void ChargerOptions();
    void RassemblerLeconsMenu();
    void RassemblerLeconsAppel();
    void AjouterLecon(const LeconFeuilleAppel& lecon);
    void AjouterLigneEleve(const LeconFeuilleAppel& lecon);
    void AjouterLigneVide();
    void FermerFeuille(const std::string& professeurs, uint32_t parPage, bool derniere);
    void DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);

    // the lessons of one building, in the order they were added, and their keys
    std::vector<LeconFeuilleAppel> lecons_;
    std::set<LeconFeuilleAppel, AvantLeconFeuilleAppel> listees_;
    TLignesFeuilleAppel lignes_;
    int32_t semaine_ = 0; // the chosen day's week
    bool enRemplissage_ = false;
};

// The print command's answer while the roll call is shown: with requeteSeule only whether it is
// concerned; otherwise the form opened, or the reason it is not.
bool LancerImpressionFeuilleAppel(bool requeteSeule);
// The attendance menu's command: the form of the chosen day.
bool OuvrirFeuillesAppel();

void InitialiserFeuilleAppel();
void FinaliserFeuilleAppel();

} // namespace tvl
