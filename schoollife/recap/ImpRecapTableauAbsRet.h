#pragma once
// The printout of the day table of absences and lateness: the table laid out on landscape pages as
// blocks of pupils down the page and chunks of day columns across it (eleven days beside the four
// counts on the first chunk, fifteen on the others), each page composed row by row on a fixed grid of
// 33 columns and drawn cell by cell: merged titles, two-row pupil cells, half-day cells with their
// colours and thick lines where the dates break. Opened by the print command while the table is the
// recaps host's view, with what the table shows as its request; it reads no screen.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLImprimante;

// Below that many rows a page holds the fixed rows of the first block and no pupil.
inline constexpr uint32_t kLignesParPageMinRecapTableau = 19;
inline constexpr int kCellulesRecapTableau = 15;
inline constexpr int kColonnesRecapTableau = 33;

// One printed row of a page (its kind in `TypeLigne`: "TitrePage", "Statut", "Critere", "CritereFin",
// "TitreMois", "TitreJour", "TotalEleve", "Eleve", "Legende", empty for a spacer). Cell k (1 to 15)
// is index k - 1.
struct LigneImpRecapTableau {
    uint32_t Numero;
    int32_t Bloc, Tranche;
    ShortString<250> TypeLigne, Texte1, Texte2, Texte3;
    std::array<ShortString<50>, kCellulesRecapTableau> Cellules1, Cellules2;
    std::array<uint32_t, kCellulesRecapTableau> Couleurs1, Couleurs2;
    std::array<uint8_t, kCellulesRecapTableau> RuptureAvant, RuptureApres, CelluleRemplie;
};

// A day column of the table.
struct JourImpRecapTableau {
    std::string Jour;               // the day of the month
    std::string Mois;               // "mmmm yyyy"
    bool FinDeMois = false;         // the last column, or the next one in another month
    uint32_t JoursDuMoisAvant = 0;  // the columns just before it in its month
    bool RuptureAvant = false;      // the previous column is not the day before
};

// A half-day's code (0 none, 1 absence with a reason, 2 without, 3 lateness, 4 both) and colour.
struct CaseImpRecapTableau {
    uint8_t Code[2] = {0, 0};
    uint32_t Couleur[2] = {0xFFFFFF, 0xFFFFFF};
};

struct EleveImpRecapTableau {
    std::string Nom, Classes;
    std::array<std::string, 4> Comptes;  // empty when 0
    std::vector<CaseImpRecapTableau> Cases;  // one per day column
};

// What the table shows when the print command is given.
struct DemandeImpressionRecapTableau {
    double DateDebut = 0, DateFin = 0;
    uint8_t GenreStatut = 0;
    std::string TexteStatut;  // the status combo's text
    std::string LibelleCouleurClaire, LibelleCouleurFoncee;
    // The legend's symbols and texts: with a reason, without, lateness, both.
    std::array<std::string, 8> Legende;
    uint32_t ClassesChoisies = 0, ClassesTotal = 0;
    // Chosen reasons in use, their total in use, and the names of the chosen ones in use in the
    // selection's order.
    uint32_t MotifsAbsenceChoisis = 0, MotifsAbsenceTotal = 0;
    std::vector<std::string> NomsMotifsAbsence;
    uint32_t MotifsRetardChoisis = 0, MotifsRetardTotal = 0;
    std::vector<std::string> NomsMotifsRetard;
    std::vector<JourImpRecapTableau> Jours;
    std::vector<EleveImpRecapTableau> Eleves;
    std::string TotalEleves, TotalClasses;
    std::array<std::string, 4> TotalComptes;
    // The text of each code (index 0 empty).
    std::array<std::string, 5> TextesCodes;
};

// The two colours of the status samples for a status kind (weak, strong).
std::array<uint32_t, 2> CouleursStatutRecapTableau(uint8_t genreStatut);

// The pages' rows, `lignesParPage` a page, handed one by one to `ajouter` numbered from 1; none for
// an empty table or a page below `kLignesParPageMinRecapTableau` rows.
void RemplirLignesRecapTableau(const DemandeImpressionRecapTableau& d, uint32_t lignesParPage, bool detailAbsence,
                               bool detailRetard, const std::function<void(const LigneImpRecapTableau&)>& ajouter);

class TFicheImpRecapTableauAbsRet : public vcl::TForm {
public:
    explicit TFicheImpRecapTableauAbsRet(DemandeImpressionRecapTableau demande, QWidget* owner = nullptr);
    ~TFicheImpRecapTableauAbsRet() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxOptions = nullptr;
    QCheckBox* DetailAbsence = nullptr;
    QCheckBox* DetailRetard = nullptr;
    DemandeImpressionRecapTableau Demande;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview), 2 (print) and the PDF one; true when the report printed.
    bool Imprimer(bool apercu);

private:
    void Dessiner(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    TLignesImpression<LigneImpRecapTableau> lignes_;
};

// The table's request as it stands, and the print command's answer while the table is the view
// shown: with requeteSeule only whether it is concerned; otherwise the form opened
// (RecapTableauEcran.cpp).
DemandeImpressionRecapTableau DemandeImpressionRecapTableauEcran();
bool LancerImpressionRecapTableauAbsRet(bool requeteSeule);

void InitialiserImpRecapTableauAbsRet();
void FinaliserImpRecapTableauAbsRet();

} // namespace tvl
