#pragma once
// The printout of the report-card checking list: one line per row (all the rows in the list's sort
// order, or the selected ones), the responsible, class, pupil, subject and marks, and a mark in
// every column where an item is still missing; the guidance columns of the period's phase only. The
// print command opens it while the checking sheet is shown; an empty list prints nothing and says so.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "recordstore/Stockage.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// One printed line; the missing items in the order: subject A, B, C; council 1, 2, 3; school life;
// phase-1 family request and council opinion; phase-2 family request and council opinion.
struct LigneImpVerification {
    uint32_t Numero;
    ShortString<30> Qui;
    ShortString<30> Classe;
    ShortString<30> Eleve;
    ShortString<30> Matiere;
    ShortString<20> Notes;
    uint8_t Manquants[11];
};

// The phase of the period for guidance: 1 (second trimester, first semester), 2 (third
// trimester, second semester, the year), 0 otherwise.
int PhaseOrientationPeriode(uint32_t periode);

class TFicheImpVerificationBull : public vcl::TForm {
public:
    explicit TFicheImpVerificationBull(QWidget* owner = nullptr);
    ~TFicheImpVerificationBull() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    // Left by the creation when there is nothing to print: the dispatcher shows it instead.
    std::string Erreur;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Buttons 1 (preview) and 2 (print); true when the report says it printed.
    bool Imprimer(bool apercu);
    // The lines the last run built (for the tests: they are freed after each run).
    uint32_t LignesConstruites = 0;

private:
    void ConstruireLignes();
    TTableStockage* lignes_ = nullptr;
    int phase_ = 0;
    bool noirEtBlanc_ = false;
};

// The print command while the checking sheet is shown: with requeteSeule only whether there is a
// printout; otherwise the form is opened (or the empty-list message shown). False when the sheet is
// not shown.
bool LancerImpressionVerificationBulletins(bool requeteSeule);

void InitialiserImpVerificationBulletins();
void FinaliserImpVerificationBulletins();

} // namespace tvl
