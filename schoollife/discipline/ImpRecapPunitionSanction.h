#pragma once
// The printout of the punishment and sanction recap: pupil after pupil, each on a page of his own,
// a heading with his class, a section per kind shown (its title with the period, its column titles,
// one framed block per punishment or sanction whose texts wrap over several rows, its count), the
// headings repeated with "(suite)" when a block goes on to the next page. The items are those the
// recap screen gathers (LignesRecapitulatifSanctions.h), in the order its lists are sorted.
//
// Opened by the print command while the recap screen is shown, with the screen's request; the batch
// of documents per pupil makes it with its own constructor and prints it pupil by pupil (mode 2
// silently). The printout reuses the recap's shared rows: the screen's request gives it back its own
// afterwards, whatever happened.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/FormateurColonne.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/ElevesLotImpression.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLBande;
class TQRVCLImprimante;

// A printed row's kind.
enum : uint8_t {
    kLigneRPSVide = 0,
    kLigneRPSEleve = 1,
    kLigneRPSSection = 2,
    kLigneRPSTitres = 3,
    kLigneRPSAucun = 4,
    kLigneRPSElement = 5,
    kLigneRPSNombre = 6,
};
enum : uint8_t { kSectionRPSPunitions = 0, kSectionRPSSanctions = 1 };
constexpr int kColonnesRPS = 7;

struct LigneImpRecapPunitionSanction {
    uint32_t Numero;
    uint8_t TypeLigne;
    uint8_t Section;
    // On the first row of an item's block on a page: the rows its frame covers; 0 otherwise.
    int32_t HauteurCadre;
    // 0 the date, or the whole width's text; 1 to 6 the other columns.
    std::array<ShortString<255>, kColonnesRPS> Textes;
};

// What one item prints: each column's whole text, 0 the date.
struct ElementImpRecapPunitionSanction {
    std::array<std::string, kColonnesRPS> Textes;
};

// One pupil's part: his heading ("Name First - Classe : 6A") and his items of each kind, in order.
struct EleveImpRecapPunitionSanction {
    std::string Entete;
    std::vector<ElementImpRecapPunitionSanction> Punitions, Sanctions;
};

// The lines of a text over the columns premiere to derniere (from 0), words kept whole where they fit;
// never empty.
using DecoupeImpRecapPunitionSanction = std::function<std::vector<std::string>(int premiere, int derniere, const std::string& texte)>;

struct ReglesImpRecapPunitionSanction {
    uint32_t LignesParPage = 0;
    uint8_t Genre = 0;          // the kinds shown (LignesRecapitulatifSanctions.h)
    std::string Periode;        // "du 01/09/2026 au 30/06/2027", after each section's name
    DecoupeImpRecapPunitionSanction Decouper;
};

// The pupil's rows after those already in `lignes`, his last page completed.
void AjouterEleveImpRecapPunitionSanction(std::vector<LigneImpRecapPunitionSanction>& lignes,
                                          const EleveImpRecapPunitionSanction& eleve, const ReglesImpRecapPunitionSanction& regles);

// What the printout takes from the recap screen, or from the batch each time it prints.
struct DemandeImpRecapPunitionSanction {
    std::vector<uint32_t> Selection;   // the pupils chosen, in their selection order
    std::vector<uint32_t> Extraction;  // the pupils of the classes chosen, in the panel's order
    uint8_t Genre = 0;
    // The column each of the screen's lists is sorted on, from 1; 0 leaves the order of the walk.
    int TriPunitions = 1, TriSanctions = 1;
    // Gives the recap screen its own rows back; none without the screen.
    std::function<void()> RetablirVue;
};
// The request without a recap screen: its kinds, bounded by the user's rights, each sorted on the date.
DemandeImpRecapPunitionSanction DemandeImpRecapPunitionSanctionSansEcran(const ElevesLotImpression& eleves);

// The kinds a user may see of those asked: a kind without its right is left out.
uint8_t GenreImpRecapPunitionSanction(uint8_t genre, bool droitPunitions, bool droitSanctions);

// The pupil's part as the recap gathers it over its period; none for a pupil gone.
bool LireEleveImpRecapPunitionSanction(uint32_t eleve, const DemandeImpRecapPunitionSanction& demande,
                                       EleveImpRecapPunitionSanction& resultat);

// "du <first day> au <last day>" of the recap's period.
std::string TextePeriodeImpRecapPunitionSanction();

class TFicheImpRecapPunitionSanction : public vcl::TForm {
public:
    // The print command's form (mode 0).
    explicit TFicheImpRecapPunitionSanction(DemandeImpRecapPunitionSanction demande, QWidget* owner = nullptr);
    // The batch's: mode 1 shows the options inside its run, mode 2 prints silently; `lot` gives the
    // pupils at each run, ImprimerSelection says which of its lists.
    TFicheImpRecapPunitionSanction(QWidget* owner, uint8_t mode, std::function<ElevesLotImpression()> lot);
    ~TFicheImpRecapPunitionSanction() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    // Left by the creation in mode 0 when no class chosen holds a pupil: said instead of the form.
    std::string Erreur;
    // Outside the normal mode: true prints the batch's selection, false its extraction.
    bool ImprimerSelection = true;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu) { return Imprimer(apercu ? 1 : 2, 0); }
    // The run: 1 preview, 2 print, 3 closes; `eleve` alone when given (the batch). True when pages
    // were prepared.
    bool Imprimer(uint32_t bouton, uint32_t eleve);
    // The pupils the checked radio chooses, in order: the list printed is the list counted.
    std::vector<uint32_t> ElevesAImprimer() const;
    const std::vector<LigneImpRecapPunitionSanction>& Lignes() const { return construites_; }
    uint8_t Mode() const { return mode_; }

private:
    void Construire();
    void DefinirLargeurs();
    std::vector<std::string> Decouper(int premiere, int derniere, const std::string& texte);
    void DessinerDate(TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    void DessinerTexte(TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect, int32_t colonne);

    DemandeImpRecapPunitionSanction demande_;
    std::function<ElevesLotImpression()> lot_;
    uint8_t mode_ = 0;
    uint32_t eleve_ = 0;
    TFormateurColonne formateur_;
    std::array<double, kColonnesRPS> largeurs_{};
    TLignesImpression<LigneImpRecapPunitionSanction> lignes_;
    std::vector<LigneImpRecapPunitionSanction> construites_;
};

// The print command's answer while the recap screen is shown (RecapitulatifSanctions.cpp).
bool LancerImpressionRecapPunitionSanction(bool requeteSeule);

} // namespace tvl
