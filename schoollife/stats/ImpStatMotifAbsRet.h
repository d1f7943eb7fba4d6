#pragma once
// The printouts of the statistics by reason, of absences (view 6) and of lateness (view 10): the
// classes block (their names, or the establishment's figure and each class's), the table of the
// reasons with their shares, and for absences the health, not receivable and inside shares. Every
// figure is a text the view's routines give. The radio's classes are the ones counted: for
// Extraction and Tout the statistics are built again for them, then for the view's own classes, so
// the view shows after the print what it showed before.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/FormateurColonne.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLImprimante;

// The kinds of printed rows.
enum : uint8_t {
    kEnteteImpStatMotif = 0,
    kNomsClassesImpStatMotif = 1,
    kMotifImpStatMotif = 2,
    kTitreImpStatMotif = 3,
    kRetraitImpStatMotif = 4,
    kClassesImpStatMotif = 5,
    kVideImpStatMotif = 6,
};

// A printed row; a class names row holds one line of the wrapped names, so the rows the names take
// are the rows the page reserves for them.
struct LigneImpStatMotif {
    uint32_t Numero = 0;
    uint8_t Genre = kVideImpStatMotif;
    ShortString<100> Texte;
    ShortString<40> TexteStatut;
    ShortString<20> Code;
    // wide enough for the column titles the header row carries, which twenty characters would cut
    ShortString<30> TauxClasse, TauxEtab;
    uint32_t CouleurMotif = 0x00FFFFFF;
    ShortString<30> Classe1, Classe2;
    ShortString<20> ChiffreClasse1, ChiffreClasse2;
    // kind 1: one line of the class names, as long as a cell's text may be
    ShortString<255> Noms;
    uint8_t Gras = 0;
    uint32_t CouleurTexte = 0;
    uint32_t CouleurFond = 0x00FFFFFF;
};

struct MotifImpStatMotif {
    uint32_t Couleur = 0x00FFFFFF;
    std::string Code, Libelle, TauxClasse, TauxEtab;
};

struct ClasseImpStatMotif {
    std::string Nom, Chiffre; // the figure already with its ": " lead, empty for a zero rate
};

// What the printout reads from the view, for the classes of the radio.
struct SourceImpStatMotif {
    bool Retards = false;
    std::vector<ClasseImpStatMotif> Classes;
    std::string ChiffreEtab;
    std::vector<MotifImpStatMotif> Motifs;
    // Health, not receivable, inside: the classes' share and the establishment's.
    std::array<std::array<std::string, 2>, 3> Statuts;
};

struct OptionsImpStatMotif {
    bool AvecTauxGlobal = true;
    bool AvecTauxParStatut = true; // absences only
    bool NoirEtBlanc = false;
};

// The printed rows, R to a page; `couperNoms` wraps the joined class names to the names' width, and a
// line longer than a row's names field goes on over the next rows, cut after a blank.
std::vector<LigneImpStatMotif> LignesImpStatMotif(const SourceImpStatMotif& source, const OptionsImpStatMotif& options, uint32_t parPage,
                                                  const std::function<std::vector<std::string>(const std::string&)>& couperNoms);

// What the view gives the printout at the opening.
struct DemandeImpStatMotif {
    bool Retards = false;
    std::string Periode;            // the period chooser's label
    std::vector<uint32_t> Classes;  // the classes of the view's statistics, by record number
    uint32_t NombreMotifs = 0;      // the view's rows; none: nothing to print
    // The figures for those classes, the view left as it was.
    std::function<SourceImpStatMotif(const std::vector<uint32_t>&)> Source;
    // The view still the current one.
    std::function<bool()> Courante;
};

class TFicheImpStatMotifAbsRet : public vcl::TForm {
public:
    explicit TFicheImpStatMotifAbsRet(DemandeImpStatMotif demande, QWidget* owner = nullptr);
    ~TFicheImpStatMotifAbsRet() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptions = nullptr;
    QCheckBox* CheckBoxAvecTauxGlobal = nullptr;
    QCheckBox* CheckBoxAvecTauxParStatut = nullptr;
    bool BAvecTauxGlobal = true, BAvecTauxParStatut = true;
    bool Retards = false;
    DemandeImpStatMotif Demande;
    std::string Erreur;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);
    // The rows into the row table (created by the caller), R to a page.
    void Remplir(uint32_t parPage);
    // The classes the checked radio names and counts.
    std::vector<uint32_t> ClassesAImprimer() const;
    TLignesImpression<LigneImpStatMotif>& Lignes() { return lignes_; }

private:
    const char* Cle() const { return Retards ? "impStatRetardMotif" : "impStatAbsenceMotif"; }
    void DessinerCellule(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);

    TLignesImpression<LigneImpStatMotif> lignes_;
};

// The print command's answer while view 6 or 10 is the statistics host's current view
// (StatMotifAbsRetEcran.cpp).
bool LancerImpStatMotifAbsRet(bool requeteSeule);

void InitialiserImpStatMotifAbsRet();
void FinaliserImpStatMotifAbsRet();

} // namespace tvl
