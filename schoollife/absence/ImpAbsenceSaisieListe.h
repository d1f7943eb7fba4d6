#pragma once
// The printout of the school-life list: the absences and lateness, absences, lateness, meal
// absences or infirmary visits the list shows (all its rows or its selection), one line per entry
// grouped by pupil, in the columns chosen from the list's print catalogue, optionally one table per
// class of the current class selection, each class on its own pages. Opened by the print command
// while the list is the absence page's shown mode.
//
// The printed lines, their texts computed once, go into a line table that the report reads by
// position: each page starts with four title lines (heading, blank, two rows of column titles).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/SqueletteImpression.h"
#include "schoollife/absence/LignesAbsRet.h"
#include "tables/ShortString.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLImprimante;

// The flags of a printed line.
// The second line of a doubled line only draws its guardian cell: the others lie under the first's.
enum : uint8_t { kLigneImpAbsPremiere = 1, kLigneImpAbsDerniere = 2, kLigneImpAbsDouble = 4, kLigneImpAbsSuiteDouble = 8 };

// One printed line. On title lines the texts hold the column titles; on the heading line the pupil
// text holds the class heading and the last status text the period.
struct LigneImpAbsenceSaisie {
    uint32_t Numero;
    ShortString<10> Marque; // "TITREPAGE", "TITRECOL1", "TITRECOL2", "LIGNE", empty for a blank line
    uint8_t Drapeaux;       // kLigneImpAbs...
    uint8_t Genre;          // the row's kind (kLigneAbsRet...)
    ShortString<1> AouR;
    ShortString<45> Eleve;
    ShortString<30> Classe;
    ShortString<45> Responsable;
    ShortString<20> TelFixe, TelPortable;
    ShortString<40> Date;
    ShortString<28> MotifAbsence, MotifRetard;
    uint32_t CouleurMotifAbsence, CouleurMotifRetard;
    ShortString<30> Heures, Matiere, Ouverture, DJBrutes, DJCalculees, DJBulletin;
    ShortString<50> Recevable, HorsEtablissement, Sante, Regime, DureeInfirmerie;
    ShortString<255> Accompagnateur, Commentaire;
    uint8_t Regle;
};

// The list modes 0..4 (the shared display choice): the window title, the page-title key and its
// default, the footer key.
struct ModeImpAbsenceSaisie {
    const char* CleTitreFenetre;
    const char* OptionTitrePage;
    const char* CleTitrePageDefaut;
    const char* OptionPiedDePage;
};
const ModeImpAbsenceSaisie& ModeImpressionAbsenceSaisie(int mode);

// Whether column n (1..20 of the print catalogue) may be printed in a mode; the class column not
// with one table per class.
bool ColonneImpAbsenceSaisieDisponible(int colonne, int mode, bool unTableauParClasse);

// The text of an infirmary visit's duration: "?" without a return, else "45min", "1h05".
std::string TexteDureeImpAbsenceSaisie(double depart, double retour);

// How the rows become lines.
struct ReglesLignesImpAbsence {
    uint32_t LignesParPage = 0;
    bool AvecAbsencesRA = true;  // the rows settled administratively too
    bool AvecResponsable = false; // the guardian column is printed
    bool ParClasse = false;      // one table per class: the heading names the class, the page is filled
    std::string Periode;         // the label of the list's period
};
// The lines of the rows, in their order, after those already in `lignes`: each page starts with its
// four title lines; a pupil's consecutive rows form a group (an absence and another kind do not);
// a single-line group of a pupil with two guardians takes two rows when the guardian column is
// printed, both on one page.
void AjouterLignesImpAbsenceSaisie(std::vector<LigneImpAbsenceSaisie>& lignes, const std::vector<LigneListeAbsRet>& rangs,
                                   const ReglesLignesImpAbsence& regles);

// What the list gives the printout when it opens it; a caller without the list gives it itself.
struct DemandeImpAbsenceSaisie {
    int Mode = 0;                                  // the list's display choice, 0..4
    std::vector<uint32_t> PositionsSelectionnees;  // the list's selected rows, in selection order
    std::string Periode;                           // the list's period label
    std::vector<ColonneEcran> ColonnesListe;       // the columns the list shows, in its order
    // The request the list's rows were built for, and those rows in display order (the selected
    // positions count in them); one table per class builds its rows for the request's classes.
    DemandeLignesAbsRet Lignes;
    std::vector<LigneListeAbsRet> Rangs;
};

class TFicheImpAbsenceSaisieListe : public vcl::TForm {
public:
    explicit TFicheImpAbsenceSaisieListe(DemandeImpAbsenceSaisie demande, QWidget* owner = nullptr);
    ~TFicheImpAbsenceSaisieListe() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::unique_ptr<TColonnesImpressionListe> Colonnes;
    QGroupBox* GroupBoxOptions = nullptr;
    QCheckBox* UneClasseParTableau = nullptr;
    QCheckBox* CheckBoxAvecAbsencesRA = nullptr;
    // Left by the creation when the list has no row: said instead of showing the form.
    std::string Erreur;

    const DemandeImpAbsenceSaisie Demande;
    const int Mode; // the list's display choice when the form was created
    bool ImprimerUneClasseParTableau = false;
    bool AvecAbsencesRA = true;
    // The ten page-title and footer texts, two a mode.
    std::string TitresPage[5], PiedsDePage[5];
    // What the last print or preview did.
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLImprimante1ChkSelectionClick();
    void QRVCLImprimante1ChkToutClick();
    void UneClasseParTableauClick();
    void CheckBoxAvecAbsencesRAClick();
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview), 2 (print) and the PDF one; true when the report printed.
    bool Imprimer(bool apercu);

    // The lines of the rows chosen (selection or all, or one table per class), P lines a page,
    // into the line table (created by the caller).
    void ConstruireLignes(uint32_t lignesParPage);
    // The lines the last building made.
    const std::vector<LigneImpAbsenceSaisie>& Lignes() const { return construites_; }

private:
    void ChargerOptions();
    void AppliquerDisponibilite(bool rendreClasse = false);
    bool ColonneImprimee(int code) const;
    void DessinerCellule(int code, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    void DessinerTitre(int code, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, vcl::TRect& rect);
    void DessinerTitreGroupe(int groupe, const std::string& texte, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c,
                             const vcl::TRect& rect);

    TLignesImpression<LigneImpAbsenceSaisie> lignes_;
    std::vector<LigneImpAbsenceSaisie> construites_;
    std::vector<int> codesImprimes_; // the codes of the printed columns, in page order
    bool noirEtBlanc_ = false;
    bool enRemplissage_ = false;
    bool premiereUtilisation_ = false; // no settings saved yet: the list's shown columns are printed
    // The merged group titles of the row being drawn.
    int32_t ligneGroupes_ = -1;
    vcl::TRect rectGroupes_[2];
    bool groupeOuvert_[2] = {false, false};
};

// The print command's answer while the list is shown: with requeteSeule only whether it is
// concerned; otherwise the form opened with the list's request, or the reason it is not. The list
// answers it (FicheListeAbsRet.cpp).
bool LancerImpressionAbsenceSaisieListe(bool requeteSeule);

void InitialiserImpAbsenceSaisieListe();
void FinaliserImpAbsenceSaisieListe();

} // namespace tvl
